#include "chat/input/MarkdownUIRichEdit.h"

#include <algorithm>

#include "chat/input/LinkAddress.h"
#include "duilib/UIlib.h"
#include "win32/Win32.h"

// The text services tell of the pointer over links only under ENM_LINK. The link ranges of
// a text come only from its segments.
CMarkdownUIRichEdit::CMarkdownUIRichEdit() {
  ClearLinks();
  SetEventMask(GetEventMask() | ENM_LINK);
}

CMarkdownUIRichEdit::~CMarkdownUIRichEdit() {
  if (m_bFilterAdded && m_pManager) m_pManager->RemoveMessageFilter(&m_linkWatch);
}

LPCTSTR CMarkdownUIRichEdit::GetClass() const { return u"MarkdownRichEditUI"; }

LPVOID CMarkdownUIRichEdit::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(name, u"MarkdownRichEdit") == 0) return this;
  return CRichEditUI::GetInterface(name);
}

void CMarkdownUIRichEdit::DoInit() {
  CRichEditUI::DoInit();
  if (m_pManager && !m_bFilterAdded) m_bFilterAdded = m_pManager->AddMessageFilter(&m_linkWatch);
}

void CMarkdownUIRichEdit::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                     bool init) {
  if (m_bFilterAdded && m_pManager && m_pManager != manager) {
    m_pManager->RemoveMessageFilter(&m_linkWatch);
    m_bFilterAdded = false;
  }
  CRichEditUI::SetManager(manager, parent, init);
  if (m_pManager && !m_bFilterAdded) m_bFilterAdded = m_pManager->AddMessageFilter(&m_linkWatch);
}

void CMarkdownUIRichEdit::ResetCharFormat() {
  SetSelAll();
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  GetSelectionCharFormat(cf);
  cf.dwMask |= CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_UNDERLINETYPE;
  cf.dwEffects &= ~DWORD(CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT);
  cf.bUnderlineType = 0;
  cf.bAnimation = 0;
  cf.bRevAuthor = 0;
  cf.bUnderlineColor = 0;
  SetSelectionCharFormat(cf);
  SetSelNone();
}

void CMarkdownUIRichEdit::ClearSegments() {
  m_segments.clear();
  ClearLinks();
  SetURLTabKeyNavigate(false);
}

void CMarkdownUIRichEdit::AddSegment(const RichTextSegment& segment) {
  m_segments.push_back(segment);
  AddLinkRange(segment.start, segment.end);
  if (!IsURLTabKeyNavigate()) SetURLTabKeyNavigate(true);
}

RichTextSegment CMarkdownUIRichEdit::FindSegment(int start, int end,
                                                 const DuiLib::CDuiString& text) const {
  for (auto it = m_segments.rbegin(); it != m_segments.rend(); ++it)
    if (it->start == start && it->end == end && it->text.View() == text.View()) return *it;
  return RichTextSegment();
}

bool CMarkdownUIRichEdit::IsRangeFree(int start, int end) const {
  return std::all_of(m_segments.begin(), m_segments.end(),
                     [&](const RichTextSegment& s) { return start > s.end || end < s.start; });
}

SIZE CMarkdownUIRichEdit::GetNaturalSize(int width) {
  if (!m_pManager) {
    const RECT padding = GetTextPadding(true);
    const RECT& rc = GetPos();
    return SIZE{std::max<LONG>(0, rc.right - rc.left - padding.left - padding.right),
                std::max<LONG>(0, rc.bottom - rc.top - padding.top - padding.bottom)};
  }
  return GetFitContentSize(width, true);
}

RichTextSegment CMarkdownUIRichEdit::GetFocusedSegment() const {
  const CHARRANGE focus = GetCurrentFocusRange();
  return FindSegment(int(focus.cpMin), int(focus.cpMax), GetActionLinkerURL());
}

void CMarkdownUIRichEdit::SetToolTip(LPCTSTR text) {
  DuiLib::CDuiString tip(text ? text : u"");
  if (tip.GetLength() > kToolTipMax) tip = tip.Left(kToolTipKept) + u"...";
  CRichEditUI::SetToolTip(tip.GetData());
}

HWND CMarkdownUIRichEdit::HostWindow() const {
  HWND host = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  return host && IsWindow(host) ? host : nullptr;
}

void CMarkdownUIRichEdit::OpenPlainLink(const DuiLib::CDuiString& address) {
  HWND host = HostWindow();
  if (!host || !IsOpenableLinkAddress(address.View())) {
    ClearActionLinkerURL();
    return;
  }
  m_sActionLinkerURL = address;
  PostMessageW(host, kMsgOpenLink, reinterpret_cast<WPARAM>(this), 0);
}

void CMarkdownUIRichEdit::OnTxNotify(DWORD code, void* data) {
  if (code == EN_LINK && data) {
    OnLinkNotify(*static_cast<const ENLINK*>(data));
    return;
  }
  CRichEditUI::OnTxNotify(code, data);
}

void CMarkdownUIRichEdit::OnLinkNotify(const ENLINK& link) {
  HWND host = HostWindow();
  if (host) {
    ENLINK copy = link;
    SendMessageW(host, WM_NOTIFY, static_cast<WPARAM>(GetWindowLongPtrW(host, GWL_ID)),
                 reinterpret_cast<LPARAM>(&copy));
  }
  const long length = GetTextLength();
  const long start = std::clamp<long>(link.chrg.cpMin, 0, length);
  const long end = std::clamp<long>(link.chrg.cpMax, start, length);
  const DuiLib::CDuiString linkText = GetText().Mid(int(start), int(end - start));
  m_highlight = link.chrg;
  if (link.msg == WM_SETCURSOR) {
    m_bHovering = true;
    m_currentSegment = FindSegment(int(link.chrg.cpMin), int(link.chrg.cpMax), linkText);
    if (m_currentSegment.kind >= 1 && m_currentSegment.kind <= 4)
      SetToolTip(m_currentSegment.link.GetData());
  } else if (link.msg == WM_LBUTTONUP && !linkText.IsEmpty() && host) {
    if (m_currentSegment.kind != 0)
      PostMessageW(host, kMsgSegmentAction, reinterpret_cast<WPARAM>(this), 0);
    else OpenPlainLink(m_sPresetLink.IsEmpty() ? linkText : m_sPresetLink);
  }
}

void CMarkdownUIRichEdit::LeaveLink() {
  m_bHovering = false;
  m_currentSegment = RichTextSegment();
  m_nLastNotifiedStart = m_nLastNotifiedEnd = -1;
  m_highlight = {-1, -1};
  if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_MOUSELEAVELINK, 0, 0);
}

void CMarkdownUIRichEdit::DoEvent(DuiLib::TEventUI& event) {
  if (!IsEnabled()) {
    CRichEditUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case DuiLib::UIEVENT_SETCURSOR:
      // The text services tell of the link under the pointer again from the base.
      if (m_bSegmentMode) SetToolTip(u"");
      m_bHovering = false;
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
          m_pManager->SendNotify(this, DUI_MSGTYPE_MOUSEENTERLINK, 0, 0);
        }
      } else if (HasHighlight()) {
        LeaveLink();
      }
      break;
    case DuiLib::UIEVENT_KEYDOWN:
      // Return on the link reached with Tab opens it as the base's open-link message, which
      // this edit's filter turns into the segment's action when the link has a kind.
      if (event.chKey == VK_RETURN && HasFocusedLink()) {
        if (HWND host = HostWindow()) {
          const CHARRANGE focus = GetCurrentFocusRange();
          m_sActionLinkerURL = GetText().Mid(int(focus.cpMin), int(focus.cpMax - focus.cpMin));
          PostMessageW(host, kMsgOpenLink, reinterpret_cast<WPARAM>(this), 0);
        }
        return;
      }
      break;
    default: break;
  }
  CRichEditUI::DoEvent(event);
}

LRESULT CMarkdownUIRichEdit::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam,
                                            bool& handled) {
  const bool mine = wParam == reinterpret_cast<WPARAM>(this);
  if (uMsg == kMsgSegmentAction && mine) {
    if (m_pMessageSink) {
      m_pMessageSink->MessageHandler(uMsg, wParam, lParam, handled);
      if (handled) return 0;
    }
  } else if (uMsg == kMsgOpenLink && mine) {
    if (m_bSegmentMode) {
      if (GetFocusedSegment().kind != 0) {
        if (HWND host = HostWindow())
          PostMessageW(host, kMsgSegmentAction, reinterpret_cast<WPARAM>(this), 1);
        handled = true;
        return 0;
      }
    } else if (!m_sPresetLink.IsEmpty()) {
      m_sActionLinkerURL = m_sPresetLink;
    }
    // Whatever reaches the opener passes the scheme rule, however the message was posted.
    if (!IsOpenableLinkAddress(GetActionLinkerURL().View())) {
      ClearActionLinkerURL();
      handled = true;
      return 0;
    }
  }
  return CRichEditUI::MessageHandler(uMsg, wParam, lParam, handled);
}

LRESULT CMarkdownUIRichEdit::CLinkMessageWatch::MessageHandler(UINT uMsg, WPARAM wParam,
                                                               LPARAM lParam, bool& handled) {
  handled = false;
  if (uMsg != kMsgSegmentAction && uMsg != kMsgOpenLink) return 0;
  if (wParam != reinterpret_cast<WPARAM>(m_edit)) return 0;
  return m_edit->MessageHandler(uMsg, wParam, lParam, handled);
}
