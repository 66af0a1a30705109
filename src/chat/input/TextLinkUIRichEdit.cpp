/*
 * Turns the text services' link notifications and the pointer events into hover tracking, and a
 * click on a link into a message posted to the host window. OnTxNotify hands EN_LINK to
 * OnLinkNotify, while DoEvent feeds the same tracker, m_links, before the base handles the event.
 * A right button release arrives in MessageHandler and becomes a context menu event.
 */
#include "chat/input/TextLinkUIRichEdit.h"

#include <algorithm>

#include "chat/input/LinkAddress.h"
#include "duilib/UIlib.h"
#include "win32/Win32.h"

// The text services tell of the pointer over links only under ENM_LINK.
CTextLinkUIRichEdit::CTextLinkUIRichEdit() { SetEventMask(GetEventMask() | ENM_LINK); }

CTextLinkUIRichEdit::~CTextLinkUIRichEdit() = default;

LPCTSTR CTextLinkUIRichEdit::GetClass() const { return u"TextLinkRichEditUI"; }

LPVOID CTextLinkUIRichEdit::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(name, u"TextLinkRichEdit") == 0) return this;
  return CRichEditUI::GetInterface(name);
}

void CTextLinkUIRichEdit::DoInit() {
  CRichEditUI::DoInit();
  m_rightButtonWatch.Watch(m_pManager);
}

void CTextLinkUIRichEdit::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                     bool init) {
  CRichEditUI::SetManager(manager, parent, init);
  // Reads m_pManager, so it has to follow the base call that takes the new manager.
  m_rightButtonWatch.Watch(m_pManager);
}

SIZE CTextLinkUIRichEdit::EstimateTextSize(int width, bool pixels) {
  if (!m_pManager) {
    // This fallback ignores both arguments, and padding larger than the rectangle gives 0 rather
    // than a negative size.
    const RECT padding = GetTextPadding(true);
    const RECT& rc = GetPos();
    return SIZE{std::max<LONG>(0, rc.right - rc.left - padding.left - padding.right),
                std::max<LONG>(0, rc.bottom - rc.top - padding.top - padding.bottom)};
  }
  return GetTextSize(width, pixels);
}

void CTextLinkUIRichEdit::OnTxNotify(DWORD code, void* data) {
  if (code == EN_LINK && data) {
    OnLinkNotify(*static_cast<const ENLINK*>(data));
    return;
  }
  CRichEditUI::OnTxNotify(code, data);
}

void CTextLinkUIRichEdit::OnLinkNotify(const ENLINK& link) {
  HWND host = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  if (host && !IsWindow(host)) host = nullptr;
  // Called for every link message, not just clicks, so that the tracker keeps up with the pointer.
  const DuiLib::CDuiString linkText = m_links.OnLink(*this, link, host);
  // An address of a scheme that may not be opened never reaches the host.
  if (link.msg == WM_LBUTTONUP && !linkText.IsEmpty() && host &&
      IsOpenableLinkAddress(linkText.View())) {
    // Stored before posting, since the message carries only the control and is handled later;
    // another click before then replaces the address.
    m_sActionLinkerURL = linkText;
    PostMessageW(host, kMsgOpenLink, reinterpret_cast<WPARAM>(this), 0);
  }
}

void CTextLinkUIRichEdit::DoEvent(DuiLib::TEventUI& event) {
  if (!IsEnabled()) {
    CRichEditUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case DuiLib::UIEVENT_SETCURSOR:
      // The text services tell of the link under the pointer again from the base.
      m_links.OnSetCursor();
      m_bKeyboardActivation = false;
      break;
    case DuiLib::UIEVENT_MOUSEENTER: m_links.OnMouseEnter(); break;
    case DuiLib::UIEVENT_MOUSELEAVE: m_links.OnMouseLeave(); break;
    case DuiLib::UIEVENT_MOUSEMOVE: m_links.OnMouseMove(); break;
    case DuiLib::UIEVENT_KEYDOWN:
      // Worked out anew on each key press, so any other key clears it.
      m_bKeyboardActivation =
          m_bLinkTabNavigation && (event.chKey == VK_SPACE || event.chKey == VK_RETURN);
      if (GetKeyState(VK_CONTROL) < 0 && (event.chKey == u'C' || event.chKey == u'c') && m_pManager)
        m_pManager->SendNotify(this, DUI_MSGTYPE_KEYDOWNCOPYACTION, 0, 0);
      break;
    default: break;
  }
  CRichEditUI::DoEvent(event);
}

LRESULT CTextLinkUIRichEdit::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam,
                                            bool& handled) {
  if (uMsg == WM_RBUTTONUP && m_pManager) {
    const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The release may belong to another control in the window, so the one under the pointer must
    // be this edit.
    if (m_pManager->FindControl(pt) == this) {
      DuiLib::TEventUI event;
      event.Type = DuiLib::UIEVENT_CONTEXTMENU;
      event.pSender = this;
      event.ptMouse = pt;
      event.dwTimestamp = GetTickCount();
      event.lParam = reinterpret_cast<LPARAM>(this);
      Event(event);
    }
  }
  return CRichEditUI::MessageHandler(uMsg, wParam, lParam, handled);
}
