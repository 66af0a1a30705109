/*
 * A rich edit whose links come from added segments, with hover, click and Return leading to tool
 * tips or actions. Link notifications pass through the tracker, which names the current segment; a
 * click then posts either a segment action or an open-link message to the host window.
 * MessageHandler takes those messages up later, hands actions to the sink and checks addresses
 * before the base opens them. The posted messages carry only the edit's pointer, so the address
 * travels in m_sActionLinkerURL.
 */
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

CMarkdownUIRichEdit::~CMarkdownUIRichEdit() = default;

LPCTSTR CMarkdownUIRichEdit::GetClass() const { return u"MarkdownRichEditUI"; }

LPVOID CMarkdownUIRichEdit::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(name, u"MarkdownRichEdit") == 0) return this;
  return CRichEditUI::GetInterface(name);
}

void CMarkdownUIRichEdit::DoInit() {
  CRichEditUI::DoInit();
  m_linkWatch.Watch(m_pManager);
}

void CMarkdownUIRichEdit::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                     bool init) {
  CRichEditUI::SetManager(manager, parent, init);
  // Read after the base call, so the watch gets the manager the base has just set.
  m_linkWatch.Watch(m_pManager);
}

void CMarkdownUIRichEdit::ResetCharFormat() {
  SetSelAll();
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  GetSelectionCharFormat(cf);
  // For partly bold text the format comes back without CFM_BOLD in its mask, and the control
  // ignores attributes outside the mask. Adding the bits makes the cleared effects count for the
  // whole text; other mixed attributes stay untouched.
  cf.dwMask |= CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_UNDERLINETYPE;
  cf.dwEffects &= ~DWORD(CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT);
  cf.bUnderlineType = 0;
  cf.bAnimation = 0;
  cf.bRevAuthor = 0;
  cf.bUnderlineColor = 0;
  SetSelectionCharFormat(cf);
  // The selection that existed before the call is not restored.
  SetSelNone();
}

// Segments, link ranges and Tab navigation go together: AddSegment feeds all three, so all three
// are undone here.
void CMarkdownUIRichEdit::ClearSegments() {
  m_links.ClearSegments();
  ClearLinks();
  SetURLTabKeyNavigate(false);
}

void CMarkdownUIRichEdit::AddSegment(const RichTextSegment& segment) {
  m_links.AddSegment(segment);
  AddLinkRange(segment.start, segment.end);
  if (!IsURLTabKeyNavigate()) SetURLTabKeyNavigate(true);
}

bool CMarkdownUIRichEdit::IsRangeFree(int start, int end) const {
  const std::vector<RichTextSegment>& segments = m_links.GetSegments();
  // Both ends count as taken: beside a segment 5 to 9, the ranges 0 to 4 and 10 to 12 are free,
  // but 9 to 12 is not. With no segments every range is free.
  return std::all_of(segments.begin(), segments.end(),
                     [&](const RichTextSegment& s) { return start > s.end || end < s.start; });
}

SIZE CMarkdownUIRichEdit::GetNaturalSize(int width) {
  // Without a manager the size comes from the current position less the padding, never below zero,
  // and the width argument plays no part.
  if (!m_pManager) {
    const RECT padding = GetTextPadding(true);
    const RECT& rc = GetPos();
    return SIZE{std::max<LONG>(0, rc.right - rc.left - padding.left - padding.right),
                std::max<LONG>(0, rc.bottom - rc.top - padding.top - padding.bottom)};
  }
  // The text alone, as the text services measure it: callers add the inset themselves.
  return GetTextSize(width, true);
}

RichTextSegment CMarkdownUIRichEdit::GetFocusedSegment() const {
  const CHARRANGE focus = GetCurrentFocusRange();
  // The search needs matching text as well as bounds, so the link's text must already be stored as
  // the action address, as the Return key does before posting.
  return FindSegment(int(focus.cpMin), int(focus.cpMax), GetActionLinkerURL());
}

void CMarkdownUIRichEdit::SetToolTip(LPCTSTR text) {
  DuiLib::CDuiString tip(text ? text : u"");
  if (tip.GetLength() > kToolTipMax) {
    // The cut never splits a surrogate pair: a lone half would show as a box.
    int kept = kToolTipKept;
    const char16_t last = tip.View()[size_t(kept) - 1];
    // A high surrogate as the last kept unit means its low half falls to the cut, so one unit
    // fewer is kept.
    if (last >= 0xD800 && last <= 0xDBFF) --kept;
    tip = tip.Left(kept) + u"...";
  }
  CRichEditUI::SetToolTip(tip.GetData());
}

// Gives null for a window already destroyed, so callers must test the result before posting.
HWND CMarkdownUIRichEdit::HostWindow() const {
  HWND host = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  return host && IsWindow(host) ? host : nullptr;
}

void CMarkdownUIRichEdit::OpenPlainLink(const DuiLib::CDuiString& address) {
  HWND host = HostWindow();
  if (!host || !IsOpenableLinkAddress(address.View())) {
    // Clearing keeps an earlier link's address from being taken for the refused one.
    ClearActionLinkerURL();
    return;
  }
  m_sActionLinkerURL = address;
  PostMessageW(host, kMsgOpenLink, reinterpret_cast<WPARAM>(this), 0);
}

void CMarkdownUIRichEdit::OnTxNotify(DWORD code, void* data) {
  if (code == EN_LINK && data) {
    // Link notifications end here and are not passed to the base, which would otherwise act on
    // them too.
    OnLinkNotify(*static_cast<const ENLINK*>(data));
    return;
  }
  CRichEditUI::OnTxNotify(code, data);
}

void CMarkdownUIRichEdit::OnLinkNotify(const ENLINK& link) {
  HWND host = HostWindow();
  // This call must come before the segment is used: on WM_SETCURSOR it replaces the current
  // segment. A button release does not search, so it acts on the segment found by the last cursor
  // notification.
  const DuiLib::CDuiString linkText = m_links.OnLink(*this, link, host);
  const RichTextSegment& segment = m_links.GetCurrentSegment();
  if (link.msg == WM_SETCURSOR) {
    if (segment.kind >= 1 && segment.kind <= 4) SetToolTip(segment.link.GetData());
  } else if (link.msg == WM_LBUTTONUP && !linkText.IsEmpty() && host) {
    // Kind 0 takes the plain way, where a preset link wins over the visible text. The last message
    // argument is 0 for a click and 1 when the action came from the keyboard.
    if (segment.kind != 0) PostMessageW(host, kMsgSegmentAction, reinterpret_cast<WPARAM>(this), 0);
    else OpenPlainLink(m_sPresetLink.IsEmpty() ? linkText : m_sPresetLink);
  }
}

void CMarkdownUIRichEdit::DoEvent(DuiLib::TEventUI& event) {
  // A disabled edit does not feed the tracker, so no enter or leave notices arise from its events.
  if (!IsEnabled()) {
    CRichEditUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case DuiLib::UIEVENT_SETCURSOR:
      // The text services tell of the link under the pointer again from the base.
      if (m_bSegmentMode) SetToolTip(u"");
      // This has to run before the base call below: the base's link notification sets the hover
      // state again, and clearing afterwards would lose it.
      m_links.OnSetCursor();
      break;
    case DuiLib::UIEVENT_MOUSEENTER: m_links.OnMouseEnter(); break;
    case DuiLib::UIEVENT_MOUSELEAVE: m_links.OnMouseLeave(); break;
    case DuiLib::UIEVENT_MOUSEMOVE: m_links.OnMouseMove(); break;
    case DuiLib::UIEVENT_KEYDOWN:
      // Return on the link reached with Tab opens it as the base's open-link message, which
      // this edit's filter turns into the segment's action when the link has a kind.
      if (event.chKey == VK_RETURN && HasFocusedLink()) {
        if (HWND host = HostWindow()) {
          const CHARRANGE focus = GetCurrentFocusRange();
          m_sActionLinkerURL = GetText().Mid(int(focus.cpMin), int(focus.cpMax - focus.cpMin));
          PostMessageW(host, kMsgOpenLink, reinterpret_cast<WPARAM>(this), 0);
        }
        // Return is used up even when there is no host window, so the base does not handle the
        // same key as well.
        return;
      }
      break;
    default: break;
  }
  CRichEditUI::DoEvent(event);
}

LRESULT CMarkdownUIRichEdit::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam,
                                            bool& handled) {
  // The sender's pointer in wParam tells this edit's messages from those of other edits sharing
  // the window.
  const bool mine = wParam == reinterpret_cast<WPARAM>(this);
  if (uMsg == kMsgSegmentAction && mine) {
    if (m_pMessageSink) {
      m_pMessageSink->MessageHandler(uMsg, wParam, lParam, handled);
      // An action the sink leaves unhandled, or one without a sink, goes on to the base.
      if (handled) return 0;
    }
  } else if (uMsg == kMsgOpenLink && mine) {
    if (m_bSegmentMode) {
      // A focused link with a kind is posted again as a segment action and stops here; with kind 0
      // the stored address goes on to the scheme check.
      if (GetFocusedSegment().kind != 0) {
        if (HWND host = HostWindow())
          PostMessageW(host, kMsgSegmentAction, reinterpret_cast<WPARAM>(this), 1);
        handled = true;
        return 0;
      }
    } else if (!m_sPresetLink.IsEmpty()) {
      // Outside segment mode a preset link replaces whatever address was stored, and is then
      // checked like any other.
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
