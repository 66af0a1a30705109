// The text row's part in a selection across the rows of its list: the header labels a drag
// crosses, the body's characters between the points, the word under a double click, and
// what a copy of the list gathers from the row.
#include <algorithm>

#include "chat/input/RichTextMarking.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "skarn/NewAvatarUI.h"

namespace {

// The bits of the header labels the selection holds, in the order the copy gathers them.
constexpr UINT kSelectedSenderName = 0x1;
// CanMergeWithPrevious has no part here: these bits live in m_selectedLabels, which SelectContent
// writes and which HasContentSelection and GetSelectedContent read.
constexpr UINT kSelectedPostedIn = 0x2;
constexpr UINT kSelectedSessionName = 0x4;
constexpr UINT kSelectedTime = 0x8;
constexpr UINT kSelectedUnreadMark = 0x10;
// Runs parallel to HeaderLabels(): the bit at index i belongs to the label at index i there, so
// both lists must change together.
constexpr UINT kLabelBits[] = {kSelectedSenderName, kSelectedPostedIn, kSelectedSessionName,
                               kSelectedTime, kSelectedUnreadMark};
constexpr WCHAR kCopyLineBreak[] = u"\r\n";

long FindWordBreak(DuiLib::CRichEditUI* edit, WPARAM code, long position) {
  LRESULT result = position;
  edit->TxSendMessage(EM_FINDWORDBREAK, code, position, &result);
  return static_cast<long>(result);
}

// WB_CLASSIFY answers with a class in the low four bits and break flags above them; the mask drops
// the flags so that two characters compare by class alone.
int WordClass(DuiLib::CRichEditUI* edit, long position) {
  LRESULT result = 0;
  edit->TxSendMessage(EM_FINDWORDBREAK, WB_CLASSIFY, position, &result);
  return static_cast<int>(result) & 0xF;
}

bool RectsIntersect(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool PointInRect(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
         point.y < rect.bottom;
}

// A point above the rectangle stands for its first character, one below for its last.
POINT ClampIntoRect(const RECT& rect, POINT point) {
  if (point.y < rect.top) return {rect.left, rect.top};
  // Right and bottom lie outside the rectangle, hence the -1: with {10, 20, 110, 60} the point
  // (50, 70) becomes (109, 59).
  if (point.y >= rect.bottom) return {rect.right - 1, rect.bottom - 1};
  return {std::clamp(point.x, rect.left, rect.right - 1), point.y};
}

}  // namespace

// Entries may be null, so callers test each one before use.
std::vector<DuiLib::CLabelUI*> CTextMsgItemUI::HeaderLabels() const {
  return {m_pLbSendername, m_pLbPostedIn, m_pLbSessionname, m_pLbMsgtime, m_pLbMarkUnread};
}

// Looks each name up anew, and one missing control is enough for false. SelectContent and
// SelectAllContent rely on it before they use m_pEdit without a null test.
bool CTextMsgItemUI::HasAllControls() const {
  for (const WCHAR* name :
       {u"lb_sendername", u"lb_mark_unread", u"lb_msgtime", u"lb_msgtime_merged", u"lb_sessionname",
        u"lb_posted_in", u"edit_msg", u"avatar", u"win_text_msg_container", u"win_text_msg_body",
        u"btn_try_dec", u"win_msgheader", u"win_edit_msg_container", u"win_link_preview_container"})
    if (!const_cast<CTextMsgItemUI*>(this)->FindSubControl(name)) return false;
  return true;
}

bool CTextMsgItemUI::HasContentSelection() const {
  const std::vector<DuiLib::CLabelUI*> labels = HeaderLabels();
  // A bit counts only while its label is visible, since a label can be hidden after it was
  // selected.
  for (size_t i = 0; i < labels.size(); ++i)
    if (labels[i] && labels[i]->IsVisible() && (m_selectedLabels & kLabelBits[i])) return true;
  return m_pEdit && !m_pEdit->GetSelText().IsEmpty();
}

// Selects the body only; the bits in m_selectedLabels stay as they were.
void CTextMsgItemUI::SelectAllContent() {
  if (!HasAllControls()) return;
  m_pEdit->SetSelAll();
  SetListSelectionToItem(false);
}

// The request's flags are tested in a fixed order: clear, whole, reserved, word. A request with
// none of them is a drag between two points. The base class handles the request first, even when
// the row then returns early.
void CTextMsgItemUI::SelectContent(const DuiLib::tagContentSelect& request) {
  CMessageItemWithHeaderAndAvatar::SelectContent(request);
  if (!m_menusEnabled || !HasAllControls()) return;
  // Only the drag branch turns this on again at its end; the other branches leave it off.
  SetKeepFullLayout(false);
  const RECT body = m_pEdit->GetPos();
  // Sorting the points makes an upward drag work like a downward one, and the + 1 keeps a drag of
  // no length one pixel large. From (40, 90) to (10, 30) the span is {10, 30, 41, 91}.
  const RECT span{std::min(request.ptStart.x, request.ptEnd.x),
                  std::min(request.ptStart.y, request.ptEnd.y),
                  std::max(request.ptStart.x, request.ptEnd.x) + 1,
                  std::max(request.ptStart.y, request.ptEnd.y) + 1};
  // The last condition ignores x: a drag that runs beside the body but spans its full height still
  // takes the text.
  const bool touched = RectsIntersect(span, body) || PointInRect(body, request.ptStart) ||
                       PointInRect(body, request.ptEnd) ||
                       (span.top <= body.top && span.bottom >= body.bottom);
  const std::vector<DuiLib::CLabelUI*> labels = HeaderLabels();
  if (request.bClear) {
    m_selectedLabels = 0;
    m_pEdit->SetSelNone();
  } else if (request.bWhole) {
    // The sender name and time bits are set without a look at visibility, because the readers of
    // the bits test that again.
    m_selectedLabels = kSelectedSenderName | kSelectedTime;
    for (size_t i : {1u, 2u, 4u})
      if (labels[i] && labels[i]->IsVisible()) m_selectedLabels |= kLabelBits[i];
    m_pEdit->SetSelAll();
  } else if (request.bReserved) {
    SelectAllContent();
  } else if (request.bWord) {
    if (!touched) {
      m_pEdit->SetSelNone();
      return;
    }
    // The word is sought at the end point. The range between the breaks is then narrowed to the
    // run of characters of the same class around p. With left 10, right 16, p 12 and another class
    // from 14 on, the selection becomes 10 to 14.
    const long p = m_pEdit->CharFromPos(request.ptEnd);
    const long left = FindWordBreak(m_pEdit, WB_LEFT, p);
    const long right = FindWordBreak(m_pEdit, WB_RIGHTBREAK, p);
    const int cls = WordClass(m_pEdit, p);
    long start = left;
    for (long i = p - 1; i >= left; --i)
      if (WordClass(m_pEdit, i) != cls) {
        start = i + 1;
        break;
      }
    long end = right;
    for (long i = p + 1; i <= right - 1; ++i)
      if (WordClass(m_pEdit, i) != cls) {
        end = i;
        break;
      }
    // An empty range falls back to the single character at p.
    if (start >= end) m_pEdit->SetSel(p, p + 1);
    else m_pEdit->SetSel(start, end);
  } else {
    const int low = std::min(request.ptStart.y, request.ptEnd.y);
    const int high = std::max(request.ptStart.y, request.ptEnd.y);
    // The bits are built afresh for each request, so a drag that shrinks lets go of labels it
    // crossed before.
    m_selectedLabels = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
      if (!labels[i] || !labels[i]->IsVisible()) continue;
      const RECT pos = labels[i]->GetPos();
      // A label is taken when the drag passes its top or its bottom edge, by y alone. For a label
      // from 10 to 30, a drag from 12 to 40 takes it, while one from 12 to 25 stays inside and
      // does not.
      const bool crossed =
          (high >= pos.top && low < pos.top) || (high >= pos.bottom && low < pos.bottom);
      if (crossed) m_selectedLabels |= kLabelBits[i];
    }
    if (touched) {
      const long from = m_pEdit->CharFromPos(ClampIntoRect(body, request.ptStart));
      const long to = m_pEdit->CharFromPos(ClampIntoRect(body, request.ptEnd));
      m_pEdit->SetSel(from, to);
    } else {
      m_pEdit->SetSelNone();
    }
    SetKeepFullLayout(true);
  }
}

// Appends to what earlier rows gathered, so nothing already in content may be reset here. The base
// class adds its part last.
void CTextMsgItemUI::GetSelectedContent(DuiLib::tagSelectedContent& content) {
  bool added = false;
  const std::vector<DuiLib::CLabelUI*> labels = HeaderLabels();
  for (size_t i = 0; i < labels.size(); ++i) {
    DuiLib::CLabelUI* label = labels[i];
    if (!label || !label->IsVisible() || !(m_selectedLabels & kLabelBits[i])) continue;
    // The sender name opens a new line after earlier text; the other labels follow on the same
    // line behind a space.
    if (i == 0) {
      if (!content.sText.IsEmpty()) {
        content.sText = DuiLib::CDuiString(content.sText.Str() + kCopyLineBreak);
        ++content.nReserved1;
        added = true;
      }
    } else {
      content.sText = DuiLib::CDuiString(content.sText.Str() + u" ");
      added = true;
    }
    content.sText = DuiLib::CDuiString(content.sText.Str() + label->GetText().Str());
  }
  if (m_pInputHandler && m_pEdit && m_pEdit->IsVisible()) {
    DuiLib::CDuiString selected;
    m_pInputHandler->CopySelection(&selected, !content.sText.IsEmpty(), false, false);
    if (!selected.IsEmpty()) {
      if (!content.sText.IsEmpty()) {
        content.sText = DuiLib::CDuiString(content.sText.Str() + kCopyLineBreak);
        ++content.nReserved1;
      }
      long start = 0, end = 0;
      m_pEdit->GetSel(start, end);
      const tagTextMsgBodyInfo* body = m_bodies.empty() ? nullptr : &m_bodies.front();
      if (body && !body->styleRanges.empty() && start != end) {
        // Works on a copy, so the row's own ranges stay whole. The shift for emoji must come
        // before the crop, because GetSel counts characters as displayed, not as in the source
        // text.
        FontStyleMaskMap masks = body->styleRanges;
        FontStyleRangeMap kinds;
        BuildFontStyleRanges(kinds, masks, 0);
        ShiftStyleRangesForEmoji(body->spans, kinds, body->text, kEmojiShiftToDisplay);
        CropStyleRanges(static_cast<int32_t>(start), static_cast<int32_t>(end), kinds);
        // Each line break is two units in the text but one position here, and nReserved1 holds one
        // for each counted break. "Ann" and a break have length 5, so the body starts at 4. This
        // must be read before the selected text is appended.
        const int32_t at = content.sText.GetLength() - content.nReserved1 - content.nReserved2;
        OffsetStyleRanges(0, at, kinds);
        TextSpanMap spans;
        ConvertStyleRangeSpans(kinds, spans, 1);
        TextSpanMap gathered;
        for (const auto& [kind, parts] : content.mapParts)
          for (const auto& [first, last] : parts) gathered[kind].push_back({first, last});
        MergeSpanMaps(spans, gathered);
        // The gathered map already holds the earlier parts merged with the new ones, so the old
        // parts are cleared rather than added to.
        content.mapParts.clear();
        for (const auto& [kind, parts] : gathered)
          for (const TextSpan& part : parts)
            content.mapParts[kind].push_back({part.start, part.end});
      }
      content.sText = DuiLib::CDuiString(content.sText.Str() + selected.Str());
      const int lines = m_pEdit->GetLineCount();
      const long lastLineStart =
          lines > 0 ? m_pEdit->GetTextLength() - m_pEdit->GetLine(lines - 1).GetLength() : 0;
      if (body && lines > 0 && lastLineStart >= static_cast<long>(body->text.GetLength()))
        ++content.nReserved1;
      // Added after this row's offset was taken, so it corrects only the offsets of text appended
      // later.
      if (body)
        content.nReserved2 += CountSelectedEmojiExtraLength(body->text, m_pEdit, body->spans);
      added = true;
    }
  }
  if (added) ++content.nFlags;
  CMessageItemWithHeaderAndAvatar::GetSelectedContent(content);
}
