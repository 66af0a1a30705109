#include "chat/input/TextLinkUIRichEdit.h"

#include <algorithm>

#include "chat/input/LinkAddress.h"
#include "duilib/UIlib.h"
#include "win32/Win32.h"

// The text services tell of the pointer over links only under ENM_LINK.
CTextLinkUIRichEdit::CTextLinkUIRichEdit() { SetEventMask(GetEventMask() | ENM_LINK); }

CTextLinkUIRichEdit::~CTextLinkUIRichEdit() {
  if (m_bFilterAdded && m_pManager) m_pManager->RemoveMessageFilter(&m_rightButtonWatch);
}

LPCTSTR CTextLinkUIRichEdit::GetClass() const { return u"TextLinkRichEditUI"; }

LPVOID CTextLinkUIRichEdit::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(name, u"TextLinkRichEdit") == 0) return this;
  return CRichEditUI::GetInterface(name);
}

// The right button's release reaches no control as an event of its own; the edit watches the
// window's messages for it.
void CTextLinkUIRichEdit::DoInit() {
  CRichEditUI::DoInit();
  if (m_pManager && !m_bFilterAdded)
    m_bFilterAdded = m_pManager->AddMessageFilter(&m_rightButtonWatch);
}

void CTextLinkUIRichEdit::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                     bool init) {
  if (m_bFilterAdded && m_pManager && m_pManager != manager) {
    m_pManager->RemoveMessageFilter(&m_rightButtonWatch);
    m_bFilterAdded = false;
  }
  CRichEditUI::SetManager(manager, parent, init);
  if (m_pManager && !m_bFilterAdded)
    m_bFilterAdded = m_pManager->AddMessageFilter(&m_rightButtonWatch);
}

RichTextSegment CTextLinkUIRichEdit::FindSegment(int start, int end,
                                                 const DuiLib::CDuiString& text) const {
  for (auto it = m_segments.rbegin(); it != m_segments.rend(); ++it)
    if (it->start == start && it->end == end && it->text.View() == text.View()) return *it;
  return RichTextSegment();
}

SIZE CTextLinkUIRichEdit::EstimateTextSize(int width, bool pixels) {
  if (!m_pManager) {
    const RECT padding = GetTextPadding(true);
    const RECT& rc = GetPos();
    return SIZE{std::max<LONG>(0, rc.right - rc.left - padding.left - padding.right),
                std::max<LONG>(0, rc.bottom - rc.top - padding.top - padding.bottom)};
  }
  return GetFitContentSize(width, pixels);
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
  if (host && IsWindow(host)) {
    ENLINK copy = link;
    SendMessageW(host, WM_NOTIFY, static_cast<WPARAM>(GetWindowLongPtrW(host, GWL_ID)),
                 reinterpret_cast<LPARAM>(&copy));
  }
  const long length = GetTextLength();
  const long start = std::clamp<long>(link.chrg.cpMin, 0, length);
  const long end = std::clamp<long>(link.chrg.cpMax, start, length);
  const DuiLib::CDuiString linkText = GetText().Mid(int(start), int(end - start));
  m_highlight = link.chrg;
  switch (link.msg) {
    case WM_SETCURSOR:
      m_bHovering = true;
      m_currentSegment = FindSegment(int(link.chrg.cpMin), int(link.chrg.cpMax), linkText);
      break;
    case WM_LBUTTONUP:
      // An address of a scheme that may not be opened never reaches the host.
      if (!linkText.IsEmpty() && host && IsWindow(host) && IsOpenableLinkAddress(linkText.View())) {
        m_sActionLinkerURL = linkText;
        PostMessageW(host, kMsgOpenLink, reinterpret_cast<WPARAM>(this), 0);
      }
      break;
    default: break;
  }
}

void CTextLinkUIRichEdit::LeaveLink() {
  m_bHovering = false;
  m_currentSegment = RichTextSegment();
  m_nLastNotifiedStart = m_nLastNotifiedEnd = -1;
  m_highlight = {-1, -1};
  if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_MOUSELEAVETEXTLINK, 0, 0);
}

void CTextLinkUIRichEdit::DoEvent(DuiLib::TEventUI& event) {
  if (!IsEnabled()) {
    CRichEditUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case DuiLib::UIEVENT_SETCURSOR:
      // The text services tell of the link under the pointer again from the base.
      m_bHovering = false;
      m_bKeyboardActivation = false;
      m_currentSegment = RichTextSegment();
      break;
    case DuiLib::UIEVENT_MOUSEENTER: m_bMouseInside = true; break;
    case DuiLib::UIEVENT_MOUSELEAVE:
      m_bMouseInside = false;
      if (m_bHovering) LeaveLink();
      break;
    case DuiLib::UIEVENT_MOUSEMOVE:
      if (!m_pManager || !m_bMouseInside) break;
      if (m_bHovering) {
        // Both bounds must change: the next link of a run of adjacent ones shares one.
        if (m_currentSegment.start != m_nLastNotifiedStart &&
            m_currentSegment.end != m_nLastNotifiedEnd) {
          m_nLastNotifiedStart = m_currentSegment.start;
          m_nLastNotifiedEnd = m_currentSegment.end;
          m_pManager->SendNotify(this, DUI_MSGTYPE_MOUSEENTERTEXTLINK, 0, 0);
        }
      } else if (HasHighlight()) {
        LeaveLink();
      }
      break;
    case DuiLib::UIEVENT_KEYDOWN:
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

LRESULT CTextLinkUIRichEdit::CRightButtonWatch::MessageHandler(UINT uMsg, WPARAM wParam,
                                                               LPARAM lParam, bool& handled) {
  handled = false;
  if (uMsg != WM_RBUTTONUP) return 0;
  return m_edit->MessageHandler(uMsg, wParam, lParam, handled);
}
