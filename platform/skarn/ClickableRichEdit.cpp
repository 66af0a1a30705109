#include "skarn/ClickableRichEdit.h"

#include <memory>

#include "duilib/PaintManagerUI.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace Skarn {

namespace {

bool PtIn(const RECT& rc, POINT pt) {
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

CClickableRichEdit::CClickableRichEdit() = default;

LPCTSTR CClickableRichEdit::GetClass() const { return u"ClickableRichEditUI"; }

LPVOID CClickableRichEdit::GetInterface(LPCTSTR name) {
  if (DuiLib::CompareNoCase(pt::WideView(name), u"ClickableRichEdit") == 0)
    return static_cast<CClickableRichEdit*>(this);
  return CRichEditUI::GetInterface(name);
}

void CClickableRichEdit::DoEvent(DuiLib::TEventUI& event) {
  if (!IsEnabled() || !m_pManager) {
    m_bPressed = false;
    CRichEditUI::DoEvent(event);
    return;
  }
  // The window's handlers may destroy the box (closing its window): nothing of it after them.
  std::weak_ptr<char> alive = AliveToken();
  switch (event.Type) {
    case DuiLib::UIEVENT_BUTTONDOWN:
    case DuiLib::UIEVENT_DBLCLICK: m_bPressed = PtIn(m_rcItem, event.ptMouse); break;
    case DuiLib::UIEVENT_BUTTONUP: {
      const bool click = m_bPressed && PtIn(m_rcItem, event.ptMouse);
      m_bPressed = false;
      if (click) {
        m_pManager->SendNotify(this, DUI_MSGTYPE_CLICKABLERICHEDITCLICK);
        if (alive.expired()) return;
      }
      break;
    }
    case DuiLib::UIEVENT_KEYDOWN:
      m_pManager->SendNotify(this, DUI_MSGTYPE_CLICKABLERICHEDITKEYDOWN, event.chKey, event.lParam);
      if (alive.expired()) return;
      break;
    default: break;
  }
  CRichEditUI::DoEvent(event);
}

}  // namespace Skarn
