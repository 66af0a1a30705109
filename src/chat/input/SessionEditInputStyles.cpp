// The compose input handler's style ranges: what the formatting bar applies, how the ranges
// follow every insertion and deletion of the text, undo and redo of a formatting step, the
// bullet a line break carries on, and the check of a map against what the edit draws.
#include <algorithm>
#include <limits>
#include <optional>

#include "chat/input/SessionEditInputHandler.h"
#include "duilib/RichEditUI.h"

namespace {

static_assert(sizeof(CHARFORMAT2W) == 116, "the character format record the edit is asked with");
static_assert(sizeof(PARAFORMAT2) == 188, "the paragraph format record the edit is asked with");

// The notifications of the text and the selection, which the box's owner follows.
constexpr DWORD kStylesHeldEvents = ENM_CHANGE | ENM_SELCHANGE;

enum StylesChangeKind : int {
  kStylesDeletion = 0,
  kStylesInsertion = 1,
  kStylesObjects = 3,
  kStylesReplacement = 4,
};

// What the edit draws at a stretch: a style counts only when all of the stretch has it.
struct StylesFormatFlags {
  bool bold = false;
  bool italic = false;
  bool strikethrough = false;
  bool bullet = false;
  bool Has(int32_t kind) const {
    switch (kind) {
      case kFontStyleBold: return bold;
      case kFontStyleItalic: return italic;
      case kFontStyleStrikethrough: return strikethrough;
      case kFontStyleBulletList: return bullet;
      default: return false;
    }
  }
  bool operator==(const StylesFormatFlags&) const = default;
};

StylesFormatFlags StylesReadAtSelection(DuiLib::CRichEditUI& edit) {
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  edit.GetSelectionCharFormat(cf);
  PARAFORMAT2 pf = {};
  pf.cbSize = sizeof(pf);
  edit.GetParaFormat(pf);
  StylesFormatFlags flags;
  flags.bold = (cf.dwMask & CFM_BOLD) && (cf.dwEffects & CFE_BOLD);
  flags.italic = (cf.dwMask & CFM_ITALIC) && (cf.dwEffects & CFE_ITALIC);
  flags.strikethrough = (cf.dwMask & CFM_STRIKEOUT) && (cf.dwEffects & CFE_STRIKEOUT);
  flags.bullet = (pf.dwMask & PFM_NUMBERING) && (pf.wNumbering & PFN_BULLET);
  return flags;
}

// Reads formats at stretches of the edit's choosing. The edit can only be asked at its
// selection, so each read selects; the owner of the box must not hear of these selections
// (they are no move of the user's), so the edit's notifications wait until the selection is
// back where it was.
class StylesFormatProbe {
 public:
  explicit StylesFormatProbe(DuiLib::CRichEditUI& edit) : edit_(edit) {
    edit_.GetSel(start_, end_);
    mask_ = edit_.GetEventMask();
    edit_.SetEventMask(mask_ & ~kStylesHeldEvents);
  }
  ~StylesFormatProbe() {
    edit_.SetSel(start_, end_);
    edit_.SetEventMask(mask_);
  }
  StylesFormatProbe(const StylesFormatProbe&) = delete;
  StylesFormatProbe& operator=(const StylesFormatProbe&) = delete;

  StylesFormatFlags At(long from, long to) {
    edit_.SetSel(from, to);
    return StylesReadAtSelection(edit_);
  }

 private:
  DuiLib::CRichEditUI& edit_;
  long start_ = 0;
  long end_ = 0;
  DWORD mask_ = 0;
};

// Positions from drafts and peers may sit anywhere in 32 bits: moving one never wraps.
int32_t StylesMoved(int32_t position, int64_t by) {
  return static_cast<int32_t>(std::clamp<int64_t>(
      position + by, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

FontStyleRange StylesRange(int64_t start, int64_t end) {
  FontStyleRange range;
  SetStyleRangeBounds(range, StylesMoved(0, start), StylesMoved(0, end));
  return range;
}

// Where the edit's lines start, in order.
std::vector<long> StylesLineStarts(DuiLib::CRichEditUI& edit) {
  std::vector<long> starts;
  const int count = edit.GetLineCount();
  for (int line = 0; line < count; ++line) {
    const long start = edit.LineIndex(line);
    if (start >= 0) starts.push_back(start);
  }
  std::sort(starts.begin(), starts.end());
  return starts;
}

// The whole lines from the one holding `from` to the one holding `to`, the last character
// inclusive.
FontStyleRange StylesWholeLines(const std::vector<long>& starts, long from, long to, long length) {
  long first = 0;
  for (long start : starts)
    if (start <= from) first = start;
  const auto after = std::upper_bound(starts.begin(), starts.end(), to);
  const long next = after != starts.end() ? *after : length;
  return StylesRange(first, next - 1);
}

// Kinds with a character or paragraph format behind them; the others only move with the
// text.
bool StylesIsDrawnKind(int32_t kind) {
  return kind >= kFontStyleBold && kind <= kFontStyleBulletList;
}

}  // namespace

// ---- what the formatting bar applies ------------------------------------------------------

// A range of characters is cut to the text; a marker (start = end) may stand where nothing
// is typed yet, which is within the text or at its end. Taking a style away from a kind that
// has none leaves the map as it is.
void CSessionEditInputHandler::ApplyStyleRange(int kind, StyleRange range, int mode) {
  if (!m_pEdit) return;
  const int32_t length = static_cast<int32_t>(m_pEdit->GetTextLength());
  if (range.rangeStart != range.rangeEnd) {
    if (range.rangeStart < 0) return;
    if (range.rangeEnd >= length) range.rangeEnd = length - 1;
  } else if (range.rangeStart < 0 || range.rangeStart > length) {
    return;
  }
  auto it = m_mapStyleRanges.find(kind);
  if (it == m_mapStyleRanges.end()) {
    if (mode && range.rangeStart <= range.rangeEnd) m_mapStyleRanges[kind].push_back(range);
    return;
  }
  long selStart = 0, selEnd = 0;
  m_pEdit->GetSel(selStart, selEnd);
  const int32_t at = range.rangeStart;
  const bool characterKind = kind >= kFontStyleBold && kind <= kFontStyleStrikethrough;
  if (characterKind && range.rangeStart == range.rangeEnd && selStart == selEnd && selStart == at) {
    // A style switched at the caret changes no character, only what is typed there next. On,
    // next to a range that typing with the style extends anyway, it adds nothing; off, only
    // a marker still waiting there for typing goes, never the character after the caret.
    std::vector<FontStyleRange>& ranges = it->second;
    if (mode) {
      if (std::any_of(ranges.begin(), ranges.end(), [at](const FontStyleRange& r) {
            return r.rangeStart <= at && int64_t(r.rangeEnd) + 1 >= at;
          }))
        return;
    } else {
      // At the start of the text the caret takes the first character's format, so a range
      // there is that character's. (The edit is not asked: a read would select, and moving
      // the caret drops the format just switched for the typing.)
      if (at == 0 && length > 0) return;
      std::erase_if(
          ranges, [at](const FontStyleRange& r) { return r.rangeStart == at && r.rangeEnd == at; });
      return;
    }
  }
  MergeStyleRange(it->second, mode, range);
}

// ---- following the text -------------------------------------------------------------------

void CSessionEditInputHandler::UpdateStylesOnChange(int32_t kind, bool keep) {
  if (!m_pEdit) return;
  const int32_t s = m_nPrevSelStart;
  const int32_t c = m_nCurSelEnd;
  if (kind == kStylesDeletion || kind == kStylesInsertion || kind == kStylesObjects) {
    m_bStyleChanged = false;
    ShiftStyles(m_nPrevSelEnd, c, false, keep);
  } else if (kind == kStylesReplacement) {
    if (s == m_nPrevSelEnd) ++m_nPrevSelEnd;
    // The replaced text goes first, then the new text comes in at its place.
    ShiftStyles(m_nPrevSelEnd, s, true, false);
    ShiftStyles(s, c, false, false);
    m_bStyleChanged = false;
  }
}

void CSessionEditInputHandler::MoveStylesFrom(int32_t from, int32_t by) {
  for (auto& [kind, ranges] : m_mapStyleRanges)
    for (FontStyleRange& range : ranges)
      if (range.rangeStart >= from)
        SetStyleRangeBounds(range, StylesMoved(range.rangeStart, by),
                            StylesMoved(range.rangeEnd, by));
}

// One pass over the ranges: the cost follows their number, and the edit is asked at most
// once for the changed stretch and once per bullet range that a deletion cut.
void CSessionEditInputHandler::ShiftStyles(int32_t from, int32_t to, bool remove, bool keep) {
  const int64_t d = int64_t(to) - from;
  if (d == 0 || !m_pEdit) return;
  std::optional<StylesFormatProbe> probe;
  std::optional<StylesFormatFlags> changed;
  const auto changedFlags = [&]() -> const StylesFormatFlags& {
    if (!changed) {
      if (!probe) probe.emplace(*m_pEdit);
      changed = probe->At(std::min(from, to), std::max(from, to));
    }
    return *changed;
  };
  const auto bulletAt = [&](int32_t position) {
    if (!probe) probe.emplace(*m_pEdit);
    return probe->At(position, position).bullet;
  };
  const auto drawnAt = [&](int32_t position, int32_t kind) {
    if (!probe) probe.emplace(*m_pEdit);
    return probe->At(position, position + 1).Has(kind);
  };
  const auto drop = [](FontStyleRange& range) { SetStyleRangeBounds(range, -1, -1); };
  for (auto& [kind, ranges] : m_mapStyleRanges) {
    // Whether what came in carries this range's style: then a range it touches takes it in.
    const auto carries = [&, kind = kind] {
      return keep || d < 0 || !StylesIsDrawnKind(kind) || changedFlags().Has(kind);
    };
    std::vector<FontStyleRange> split;
    for (FontStyleRange& range : ranges) {
      int32_t& start = range.rangeStart;
      int32_t& end = range.rangeEnd;
      if (start < 0) continue;
      if (d < 0) {
        // [to, from) went.
        if (remove && start == to) {
          // The replaced text's range stays at its place for the text that replaces it.
          end = end > from - 1 ? StylesMoved(end, d) : to;
          m_bStyleChanged = true;
          continue;
        }
        if (to <= start && end < from) {
          drop(range);
          continue;
        }
        if (to <= start && start < from) {
          start = to;
          end = StylesMoved(end, d);
          continue;
        }
        if (start < to && to <= end && end < from) {
          end = to - 1;
          if (kind == kFontStyleBulletList && !bulletAt(start)) drop(range);
          continue;
        }
      } else if (start == end && start == from && carries()) {
        // A marker where the typing went covers what was typed; a one-character range there
        // covers its character, now after the typing, too.
        const bool character =
            StylesIsDrawnKind(kind) && to < m_pEdit->GetTextLength() && drawnAt(to, kind);
        end = StylesMoved(end, character ? d : d - 1);
        continue;
      }
      if (start >= from) {
        // Text in front of the range. At its very start (at the start of the text, or where a
        // replaced range stays) the range takes the new text in when the text has its style;
        // a replaced range's marker whose new text lacks the style goes with the old text.
        const bool atStart = d > 0 && start == from && (m_bStyleChanged || from == 0);
        if (atStart && carries()) {
          end = StylesMoved(end, d);
        } else if (atStart && m_bStyleChanged && start == end) {
          drop(range);
          continue;
        } else {
          start = StylesMoved(start, d);
          end = StylesMoved(end, d);
        }
      } else if (from <= end || from == int64_t(end) + 1) {
        // Inside the range or right after its end.
        if (carries()) {
          end = StylesMoved(end, d);
        } else if (from <= end) {
          // Text without the style inside the range: the range goes on after it.
          FontStyleRange after = range;
          SetStyleRangeBounds(after, to, StylesMoved(end, d));
          split.push_back(std::move(after));
          end = from - 1;
        }
      }
      if (end < start) drop(range);
    }
    std::erase_if(ranges, [](const FontStyleRange& range) { return range.rangeStart < 0; });
    if (!split.empty()) {
      ranges.insert(ranges.end(), split.begin(), split.end());
      std::stable_sort(ranges.begin(), ranges.end(), CompareStyleRangeStart);
    }
  }
}

// ---- the check before sending -------------------------------------------------------------

void CSessionEditInputHandler::SyncStyleRanges(FontStyleRangeMap& map) {
  if (!m_pEdit) return;
  const long length = m_pEdit->GetTextLength();
  m_pEdit->SetSel(length, length);
  // Ranges from a draft or a peer may reach past the text or start before it: fitted to it
  // first, they ask the edit about each character at most once per kind.
  FontStyleRangeMap drawn;
  for (int32_t kind = kFontStyleBold; kind <= kFontStyleBulletList; ++kind)
    if (auto it = map.find(kind); it != map.end()) drawn.insert(map.extract(it));
  ClampFontStyleRanges(Vrel::CStringW(m_pEdit->GetText().Str()), drawn);
  {
    StylesFormatProbe probe(*m_pEdit);
    for (int32_t kind = kFontStyleBold; kind <= kFontStyleStrikethrough; ++kind) {
      auto it = drawn.find(kind);
      if (it == drawn.end()) continue;
      std::vector<FontStyleRange>& ranges = it->second;
      const bool single = ranges.size() == 1 && ranges[0].rangeStart == ranges[0].rangeEnd;
      bool lacking = false;
      std::vector<FontStyleRange> kept;
      // The characters without the style are cut out, which splits the ranges around them.
      for (const FontStyleRange& range : ranges) {
        int64_t run = -1;
        const auto close = [&](int64_t last) {
          if (run < 0) return;
          FontStyleRange part = range;
          SetStyleRangeBounds(part, StylesMoved(0, run), StylesMoved(0, last));
          kept.push_back(std::move(part));
          run = -1;
        };
        for (int64_t p = range.rangeStart; p <= range.rangeEnd; ++p) {
          if (probe.At(long(p), long(p) + 1).Has(kind)) {
            if (run < 0) run = p;
          } else {
            lacking = true;
            close(p - 1);
          }
        }
        close(range.rangeEnd);
      }
      if (single && lacking) drawn.erase(it);
      else ranges = std::move(kept);
    }
    if (auto it = drawn.find(kFontStyleBulletList); it != drawn.end()) {
      const std::vector<long> starts = StylesLineStarts(*m_pEdit);
      std::vector<FontStyleRange> plain;
      for (const FontStyleRange& range : it->second) {
        for (int64_t p = range.rangeStart; p <= range.rangeEnd;) {
          // A paragraph is bulleted or not as a whole: one read answers for the rest of the
          // line.
          const FontStyleRange line = StylesWholeLines(starts, long(p), long(p), length);
          if (!probe.At(long(p), long(p)).bullet) plain.push_back(line);
          p = std::max<int64_t>(p, line.rangeEnd) + 1;
        }
      }
      for (const FontStyleRange& line : plain) MergeStyleRange(it->second, 0, line);
    }
  }
  m_pEdit->SetSelNone();
  for (auto& [kind, ranges] : drawn) map[kind] = std::move(ranges);
  m_mapStyleRanges = map;
}

// ---- the edit's own commands --------------------------------------------------------------

void CSessionEditInputHandler::InsertNewLine() {
  if (!m_pEdit || !m_pEdit->IsEnabled() || !m_pEdit->IsVisible() || !m_pEdit->IsFocused()) return;
  long start = 0, end = 0;
  m_pEdit->GetSel(start, end);
  const bool bulleted = StylesReadAtSelection(*m_pEdit).bullet;
  // The break's change reaches the ranges through the text-change notification.
  m_pEdit->ReplaceSel(u"\r\n", true);
  if (start != end || !bulleted) return;
  // The new line of a list is a list item too. A bullet range that reaches the break already
  // takes the line in as it is typed; a range that ends where the break went is not joined
  // with the new line, whose next character it would then claim before it is typed.
  long caret = 0, ignored = 0;
  m_pEdit->GetSel(ignored, caret);
  const DuiLib::CDuiString all = m_pEdit->GetText();
  const std::u16string& text = all.Str();
  const size_t lineEnd = text.find_first_of(u"\r\n", static_cast<size_t>(caret));
  const long last = lineEnd == std::u16string::npos ? long(text.size()) - 1 : long(lineEnd) - 1;
  auto bullets = m_mapStyleRanges.find(kFontStyleBulletList);
  if (bullets != m_mapStyleRanges.end() &&
      std::any_of(bullets->second.begin(), bullets->second.end(), [caret](const FontStyleRange& r) {
        return r.rangeStart <= caret && r.rangeEnd >= caret - 1;
      }))
    return;
  ApplyStyleRange(kFontStyleBulletList, StylesRange(caret, std::max(caret, last)), 1);
}

void CSessionEditInputHandler::FollowUndoRedo(bool undo) {
  if (!m_pEdit) return;
  const Vrel::CStringW text(m_pEdit->GetText().Str());
  long start = 0, end = 0;
  m_pEdit->GetSel(start, end);
  const StylesFormatFlags after = StylesReadAtSelection(*m_pEdit);
  // The user's step is reversed to learn what it did, then done again; the box has heard of
  // it already, so the reversal and the repeat are no changes of their own.
  const DWORD mask = m_pEdit->GetEventMask();
  m_pEdit->SetEventMask(mask & ~kStylesHeldEvents);
  const auto reverse = [this, undo] { return undo ? m_pEdit->Redo() : m_pEdit->Undo(); };
  const auto repeat = [this, undo] { return undo ? m_pEdit->Undo() : m_pEdit->Redo(); };
  if (!reverse()) {
    m_pEdit->SetEventMask(mask);
    return;
  }
  if (Vrel::CStringW(m_pEdit->GetText().Str()) != text) {
    // The step changed text: the ranges followed it through its change notification.
    repeat();
    m_pEdit->SetEventMask(mask);
    return;
  }
  const StylesFormatFlags before = StylesReadAtSelection(*m_pEdit);
  for (int32_t kind = kFontStyleBold; kind <= kFontStyleBulletList; ++kind) {
    if (before.Has(kind) == after.Has(kind)) continue;
    const int mode = after.Has(kind) ? 1 : 0;
    const FontStyleRange range =
        kind == kFontStyleBulletList
            ? StylesWholeLines(StylesLineStarts(*m_pEdit), start, end, m_pEdit->GetTextLength())
            : StylesRange(start, int64_t(end) - 1);
    auto it = m_mapStyleRanges.find(kind);
    if (it != m_mapStyleRanges.end()) MergeStyleRange(it->second, mode, range);
    else if (mode && range.rangeStart <= range.rangeEnd) m_mapStyleRanges[kind].push_back(range);
    break;
  }
  repeat();
  m_pEdit->SetEventMask(mask);
}
