/*
 * Passes every event on to the base container, and while enabled and attached to a manager first
 * turns mouse enter and leave into notifications.
 */
#include "controls/ChatImageContainerUI.h"

#include "duilib/PaintManagerUI.h"
#include "win32/Utf.h"

LPCTSTR CChatImageContainerUI::GetClass() const { return u"ChatImageContainerUI"; }

LPVOID CChatImageContainerUI::GetInterface(LPCTSTR name) {
  if (DuiLib::CompareNoCase(pt::WideView(name), u"ChatImageContainer") == 0)
    return static_cast<CChatImageContainerUI*>(this);
  // Other names go to the base, so the control still answers as a container.
  return CContainerUI::GetInterface(name);
}

void CChatImageContainerUI::DoEvent(DuiLib::TEventUI& event) {
  if (IsEnabled() && m_pManager) {
    if (event.Type == DuiLib::UIEVENT_MOUSEENTER)
      m_pManager->SendNotify(this, DUI_MSGTYPE_MOUSEENTER, 0, 0);
    else if (event.Type == DuiLib::UIEVENT_MOUSELEAVE)
      m_pManager->SendNotify(this, DUI_MSGTYPE_MOUSELEAVE, 0, 0);
  }
  CContainerUI::DoEvent(event);
}
