#include "chat/input/TextMsgEmojiParser.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "chat/ChatUIManager.h"
#include "emoji/EmojiHelper.h"
#include "skarn/EmailCheck.h"

namespace {

constexpr std::u16string_view kParserMailtoPrefix = u"mailto:";
constexpr WCHAR kParserSecondSetShortcut[] = u"[emoji]";

CEmojiHelper* ParserEmojiHelper() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

// Units that end a word; those of 128 and above are not skipped but begin the next word.
bool IsParserWordSeparator(WCHAR unit) {
  return unit == u' ' || unit == u'\n' || unit == u',' || unit == u'\r' || unit >= 128;
}
bool IsParserSkippedSeparator(WCHAR unit) {
  return unit == u' ' || unit == u'\r' || unit == u'\n' || unit == u',';
}

// Every occurrence of `what` (not empty) removed from `text`, in one pass.
void RemoveParserOccurrences(std::u16string& text, std::u16string_view what) {
  size_t hit = text.find(what);
  if (hit == std::u16string::npos) return;
  std::u16string out;
  out.reserve(text.size());
  size_t from = 0;
  for (; hit != std::u16string::npos; hit = text.find(what, from)) {
    out.append(text, from, hit - from);
    from = hit + what.size();
  }
  out.append(text, from, std::u16string::npos);
  text = std::move(out);
}

int ParserEmojiExtra(const EmojiRangeInfo& record) { return record.end - record.start - 1; }

// Each emoji's position in the collapsed text, walking the records in their order: the
// extra length of the records before it is taken off its start.
std::vector<int64_t> CollapsedParserPositions(const ITextMsgEmojiParser::EmojiRangeList& emoji) {
  std::vector<int64_t> positions;
  positions.reserve(emoji.size());
  int64_t before = 0;
  for (const EmojiRangeInfo& e : emoji) {
    positions.push_back(int64_t(e.start) - before);
    before += ParserEmojiExtra(e);
  }
  return positions;
}

// The extra lengths of the emoji by a position of each (its collapsed position or its end),
// summed in that order, so the extra of every emoji before a position is one binary search
// rather than a walk over all of them for each range moved.
class CParserExtraByPosition {
 public:
  void Add(int64_t position, int64_t extra) { entries_.emplace_back(position, extra); }
  void Seal() {
    std::sort(entries_.begin(), entries_.end());
    sums_.assign(entries_.size() + 1, 0);
    for (size_t i = 0; i < entries_.size(); ++i) sums_[i + 1] = sums_[i] + entries_[i].second;
  }
  // The extra of the emoji whose position is below `position` (or at most `position`).
  int64_t Below(int64_t position) const { return sums_[Count(position, false)]; }
  int64_t AtMost(int64_t position) const { return sums_[Count(position, true)]; }

 private:
  size_t Count(int64_t position, bool including) const {
    const auto at = std::partition_point(entries_.begin(), entries_.end(), [&](const auto& e) {
      return including ? e.first <= position : e.first < position;
    });
    return size_t(at - entries_.begin());
  }
  std::vector<std::pair<int64_t, int64_t>> entries_;
  std::vector<int64_t> sums_;
};

// The emoji's extras by the position a shift compares with: expanding, each emoji's collapsed
// position; collapsing, its end.
CParserExtraByPosition ParserShiftExtras(const ITextMsgEmojiParser::EmojiRangeList& emoji,
                                         bool toExpanded) {
  CParserExtraByPosition extras;
  if (toExpanded) {
    const std::vector<int64_t> collapsed = CollapsedParserPositions(emoji);
    for (size_t k = 0; k < emoji.size(); ++k) extras.Add(collapsed[k], ParserEmojiExtra(emoji[k]));
  } else {
    for (const EmojiRangeInfo& e : emoji) extras.Add(e.end, ParserEmojiExtra(e));
  }
  extras.Seal();
  return extras;
}

// For each range (s, t), the extra of the emoji that start at or after s and end after s and
// before t: the emoji a range collapses inside it. Answered for all ranges at once, the
// ranges by falling start and the emoji entering a sum tree by their end as the start passes
// them, so many ranges over many emoji cost their numbers times a logarithm.
std::vector<int64_t> ParserExtraInside(const ITextMsgEmojiParser::EmojiRangeList& emoji,
                                       const std::vector<std::pair<int64_t, int64_t>>& ranges) {
  std::vector<int64_t> ends;
  for (const EmojiRangeInfo& e : emoji) ends.push_back(e.end);
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  std::vector<int64_t> tree(ends.size() + 1, 0);
  // The extra of the emoji entered so far whose end is at most `x`.
  const auto sumAtMost = [&](int64_t x) {
    int64_t sum = 0;
    for (size_t i = size_t(std::upper_bound(ends.begin(), ends.end(), x) - ends.begin()); i > 0;
         i -= i & (~i + 1))
      sum += tree[i];
    return sum;
  };
  std::vector<size_t> byStart(emoji.size()), byRange(ranges.size());
  for (size_t i = 0; i < byStart.size(); ++i) byStart[i] = i;
  for (size_t i = 0; i < byRange.size(); ++i) byRange[i] = i;
  std::sort(byStart.begin(), byStart.end(),
            [&](size_t a, size_t b) { return emoji[a].start > emoji[b].start; });
  std::sort(byRange.begin(), byRange.end(),
            [&](size_t a, size_t b) { return ranges[a].first > ranges[b].first; });
  std::vector<int64_t> inside(ranges.size(), 0);
  size_t entered = 0;
  for (size_t r : byRange) {
    const auto [s, t] = ranges[r];
    for (; entered < byStart.size() && emoji[byStart[entered]].start >= s; ++entered) {
      const EmojiRangeInfo& e = emoji[byStart[entered]];
      for (size_t i =
               size_t(std::lower_bound(ends.begin(), ends.end(), int64_t(e.end)) - ends.begin()) +
               1;
           i < tree.size(); i += i & (~i + 1))
        tree[i] += ParserEmojiExtra(e);
    }
    if (t - 1 > s) inside[r] = sumAtMost(t - 1) - sumAtMost(s);
  }
  return inside;
}

}  // namespace

// ---- keywords, addresses, words ----

void CTextMsgEmojiParser::FindKeywords(const Vrel::CStringW& text,
                                       const std::vector<Vrel::CStringW>& keywords,
                                       RangeList& ranges, bool all) {
  ranges.clear();
  std::unordered_set<std::u16string_view> seen;
  for (const Vrel::CStringW& keyword : keywords)
    if (seen.insert(keyword.View()).second) FindKeyword(text, keyword, ranges, all);
}

void CTextMsgEmojiParser::FindAllKeywords(const Vrel::CStringW& text,
                                          const std::vector<Vrel::CStringW>& keywords,
                                          RangeList& ranges) {
  ranges.clear();
  std::unordered_set<std::u16string_view> seen;
  for (const Vrel::CStringW& keyword : keywords)
    if (seen.insert(keyword.View()).second) FindKeywordFrom(text, keyword, ranges, 0);
}

void CTextMsgEmojiParser::FindKeyword(const Vrel::CStringW& text, const Vrel::CStringW& keyword,
                                      RangeList& ranges, bool all) {
  const std::u16string_view view = text.View(), what = keyword.View();
  for (size_t p = view.find(what); p != std::u16string_view::npos;
       p = view.find(what, p + what.size())) {
    ranges.emplace_back(int(p), int(p + what.size()));
    // The empty keyword occurs everywhere: it is reported once.
    if (!all || what.empty()) break;
  }
}

// Searching on after each match gives the occurrences left to right, none overlapping.
void CTextMsgEmojiParser::FindKeywordFrom(const Vrel::CStringW& text, const Vrel::CStringW& keyword,
                                          RangeList& ranges, int offset) {
  const std::u16string_view view = text.View(), what = keyword.View();
  for (size_t p = view.find(what); p != std::u16string_view::npos;
       p = view.find(what, p + what.size())) {
    ranges.emplace_back(int(p) + offset, int(p + what.size()) + offset);
    if (what.empty()) break;
  }
}

void CTextMsgEmojiParser::FindAllOccurrences(const Vrel::CStringW& text,
                                             const Vrel::CStringW& keyword, RangeList& ranges) {
  FindKeywordFrom(text, keyword, ranges, 0);
}

// Tokens are checked with the address shape the sign-in page checks user names with. Each
// token is reported at its own place: looking it up again would find a repeated address at
// its first place and a short one inside a longer one ("a@b.cc" in "xa@b.cc"), and would cost
// a search of the text per address.
void CTextMsgEmojiParser::FindEmailAddresses(const Vrel::CStringW& text, RangeList& ranges) {
  ranges.clear();
  Vrel::CStringW copy = text;
  copy.Trim();
  if (copy.IsEmpty()) return;
  copy.Replace(u',', u' ');
  copy.Replace(u';', u' ');
  copy.Replace(u'\r', u' ');
  const std::u16string_view view = copy.View();
  size_t from = 0;
  while (from < view.size()) {
    size_t end = view.find(u' ', from);
    if (end == std::u16string_view::npos) end = view.size();
    const std::u16string_view token = view.substr(from, end - from);
    from = end + 1;
    if (token.empty()) continue;
    const std::u16string whole(token);
    const bool address = Skarn::IsValidEmail(whole.c_str()) ||
                         (token.starts_with(kParserMailtoPrefix) &&
                          Skarn::IsValidEmail(whole.c_str() + kParserMailtoPrefix.size()));
    if (!address) continue;
    const size_t p = size_t(token.data() - view.data());
    ranges.emplace_back(int(p), int(p + token.size()));
  }
}

void CTextMsgEmojiParser::SplitWords(const Vrel::CStringW& text,
                                     std::vector<Vrel::CStringW>& words) {
  const std::u16string_view view = text.View();
  if (view.empty()) return;
  words.clear();
  bool separated = false;
  size_t start = 0;
  for (size_t i = 0; i < view.size(); ++i) {
    if (!IsParserWordSeparator(view[i])) continue;
    separated = true;
    size_t j = i;
    while (j < view.size() && IsParserSkippedSeparator(view[j])) ++j;
    if (j == view.size()) {
      words.emplace_back(view.substr(start));
      return;
    }
    if (start < j) {
      words.emplace_back(view.substr(start, j - start));
      start = j;
    }
    // A unit of 128 or above was not skipped (j == i): it begins the word just started.
    if (j > i) i = j - 1;
  }
  if (!separated) words.push_back(text);
}

void CTextMsgEmojiParser::OffsetRanges(RangeList& ranges, int delta) {
  for (auto& range : ranges) range.first += delta, range.second += delta;
}

// ---- finding emoji ----

Vrel::CStringW CTextMsgEmojiParser::GetEmojiItemText(IEmojiItem* item) {
  if (!item) return Vrel::CStringW();
  switch (item->GetType()) {
    case CEmojiItem::kTypeBuiltin: {
      Vrel::CStringW text;
      CEmojiHelper* helper = ParserEmojiHelper();
      if (!helper ||
          !helper->GetEmojiText(CEmojiHelper::EmojiTypeToSetIndex(CEmojiItem::kTypeBuiltin),
                                item->GetPos(), text))
        text.Empty();
      return text;
    }
    case CEmojiItem::kTypeCatalogue: return item->GetText();
    default: return Vrel::CStringW();
  }
}

// One call of the catalogue per position, jumping over each match: matches never overlap,
// and a shorter emoji inside a longer match is not reported.
void CTextMsgEmojiParser::ScanCatalogueEmoji(CEmojiHelper* helper, const Vrel::CStringW& text,
                                             EmojiRangeList& records, TextList& found) {
  if (!helper) return;
  const std::u16string_view view = text.View();
  for (size_t i = 0; i < view.size();) {
    int length = 0;
    IEmojiItem* item = nullptr;
    if (!helper->MatchEmojiAtStart(view.substr(i), length, &item) || length <= 0 || !item) {
      ++i;
      continue;
    }
    records.push_back({int32_t(i), int32_t(i + length), item->GetType(),
                       reinterpret_cast<INT_PTR>(item), item->GetImagePath()});
    found.emplace_back(view.substr(i, size_t(length)));
    i += size_t(length);
  }
}

// A span from another client counts only when it lies inside the text and covers exactly
// the text of the emoji it names; any other span is skipped.
void CTextMsgEmojiParser::CheckEmojiSpans(CEmojiHelper* helper, const Vrel::CStringW& text,
                                          const SpanList& spans, EmojiRangeList& records,
                                          TextList& found) {
  if (!helper) return;
  const std::u16string_view view = text.View();
  const UINT length = UINT(view.size());
  for (const MessageSpanInfo& span : spans) {
    const int setIndex = int(span.styleKind), position = int(span.styleValue);
    IEmojiItem* item = helper->GetEmojiItem(setIndex, position);
    if (!item) continue;
    if (span.start == UINT(-1) || span.end == UINT(-1) || span.start > span.end ||
        span.start > length || span.end > length)
      continue;
    Vrel::CStringW emojiText;
    if (!helper->GetEmojiText(setIndex, position, emojiText)) continue;
    if (view.substr(span.start, span.end - span.start) != emojiText.View()) continue;
    records.push_back(
        {int32_t(span.start), int32_t(span.end), item->GetType(), position, item->GetImageName()});
    found.push_back(emojiText);
  }
}

void CTextMsgEmojiParser::AppendItemOccurrences(const Vrel::CStringW& text, IEmojiItem* item,
                                                INT_PTR identity, EmojiRangeList& records,
                                                TextList& found) {
  const Vrel::CStringW emojiText = GetEmojiItemText(item);
  if (emojiText.IsEmpty()) return;
  RangeList ranges;
  FindAllOccurrences(text, emojiText, ranges);
  const Vrel::CStringW image = item->GetImageName();
  for (const auto& range : ranges)
    records.push_back({range.first, range.second, item->GetType(), identity, image});
  found.push_back(emojiText);
}

void CTextMsgEmojiParser::FindBuiltinTexts(CEmojiHelper* helper, const Vrel::CStringW& text,
                                           EmojiRangeList& records, TextList& found) {
  if (!helper) return;
  for (const CEmojiHelper::EmojiList* list :
       {&helper->GetBuiltinEmojis(), &helper->GetSecondEmojis()})
    for (const auto& item : *list)
      if (item) AppendItemOccurrences(text, item.get(), item->GetPos(), records, found);
}

// Each distinct text is removed once, longest first, so that an emoji whose text holds a
// shorter emoji's text goes whole; a text with many emoji is not walked once per emoji.
Vrel::CStringW CTextMsgEmojiParser::RemoveEmojiTexts(const Vrel::CStringW& text,
                                                     const TextList& texts) {
  std::vector<std::u16string_view> distinct;
  std::unordered_set<std::u16string_view> seen;
  for (const Vrel::CStringW& emojiText : texts)
    if (!emojiText.IsEmpty() && seen.insert(emojiText.View()).second)
      distinct.push_back(emojiText.View());
  std::stable_sort(
      distinct.begin(), distinct.end(),
      [](std::u16string_view a, std::u16string_view b) { return a.size() < b.size(); });
  std::u16string copy(text.View());
  for (auto it = distinct.rbegin(); it != distinct.rend(); ++it) RemoveParserOccurrences(copy, *it);
  return Vrel::CStringW(std::move(copy));
}

// The records are put in order by start, then end, a strict order whatever the positions,
// and overlap is looked for in a pass of its own: in that order a record overlaps an earlier
// one exactly when it starts before the furthest end seen so far (touching records do not
// overlap, two equal non-empty ones do). An overlapping list stays sorted, not collapsed.
bool CTextMsgEmojiParser::CollapseEmojiRanges(EmojiRangeList& records) {
  const auto byPosition = [](const EmojiRangeInfo& a, const EmojiRangeInfo& b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  };
  if (!std::is_sorted(records.begin(), records.end(), byPosition))
    std::stable_sort(records.begin(), records.end(), byPosition);

  bool seenValid = false;
  int32_t furthestEnd = 0;
  for (const EmojiRangeInfo& record : records) {
    if (record.end < record.start) continue;
    if (seenValid && record.start < furthestEnd) return false;
    furthestEnd = seenValid ? std::max(furthestEnd, record.end) : record.end;
    seenValid = true;
  }

  int64_t removed = 0;
  for (EmojiRangeInfo& record : records) {
    if (record.end < record.start) return false;
    const int64_t length = int64_t(record.end) - record.start;
    record.start = record.end = int32_t(int64_t(record.start) - removed);
    removed += length;
  }
  return true;
}

bool CTextMsgEmojiParser::ParseEmojiWithSpans(const Vrel::CStringW& text, const SpanList& spans,
                                              EmojiRangeList& records, Vrel::CStringW& stripped) {
  records.clear();
  CEmojiHelper* helper = ParserEmojiHelper();
  TextList found;
  CheckEmojiSpans(helper, text, spans, records, found);
  ScanCatalogueEmoji(helper, text, records, found);
  stripped = RemoveEmojiTexts(text, found);
  CollapseEmojiRanges(records);
  return true;
}

void CTextMsgEmojiParser::ParseEmoji(const Vrel::CStringW& text, EmojiRangeList& records,
                                     Vrel::CStringW& stripped) {
  records.clear();
  CEmojiHelper* helper = ParserEmojiHelper();
  TextList found;
  FindBuiltinTexts(helper, text, records, found);
  ScanCatalogueEmoji(helper, text, records, found);
  stripped = RemoveEmojiTexts(text, found);
  CollapseEmojiRanges(records);
}

void CTextMsgEmojiParser::FindBuiltinEmoji(const Vrel::CStringW& text, EmojiRangeList& records) {
  records.clear();
  TextList found;
  FindBuiltinTexts(ParserEmojiHelper(), text, records, found);
}

void CTextMsgEmojiParser::FindEmojiOfSet(const Vrel::CStringW& text, const EmojiItemSet& items,
                                         EmojiRangeList& records) {
  records.clear();
  TextList found;
  for (IEmojiItem* item : items) {
    if (!item || item->GetType() == CEmojiItem::kTypeCatalogue) continue;
    const INT_PTR identity = item->GetType() == CEmojiItem::kTypeBuiltin ? item->GetPos() : 0;
    AppendItemOccurrences(text, item, identity, records, found);
  }
  ScanCatalogueEmoji(ParserEmojiHelper(), text, records, found);
}

void CTextMsgEmojiParser::FindEmojiRanges(const Vrel::CStringW& text, const SpanList& spans,
                                          EmojiRangeList& records) {
  records.clear();
  CEmojiHelper* helper = ParserEmojiHelper();
  TextList found;
  CheckEmojiSpans(helper, text, spans, records, found);
  ScanCatalogueEmoji(helper, text, records, found);
}

bool CTextMsgEmojiParser::AreRangesCollapsed(const EmojiRangeList& records) {
  if (records.empty()) return false;
  return std::all_of(records.begin(), records.end(), [](const EmojiRangeInfo& record) {
    return record.start >= 0 && record.end >= 0 && record.start == record.end;
  });
}

void CTextMsgEmojiParser::OffsetEmojiRanges(EmojiRangeList& records, int delta) {
  for (EmojiRangeInfo& record : records) record.start += delta, record.end += delta;
}

bool CTextMsgEmojiParser::FindEmojiRuns(const Vrel::CStringW& text, RangeList& ranges) {
  ranges.clear();
  const std::u16string_view view = text.View();
  if (view.empty()) return true;
  CEmojiHelper* helper = ParserEmojiHelper();
  if (!helper) return true;
  for (int i = 0; i < int(view.size());) {
    int length = 0;
    if (!helper->MatchEmojiAtStart(view.substr(size_t(i)), length, nullptr) || length <= 0) {
      ++i;
      continue;
    }
    if (!ranges.empty() && ranges.back().second == i - 1) ranges.back().second = i + length - 1;
    else ranges.emplace_back(i, i + length - 1);
    i += length;
  }
  return true;
}

// ---- short cuts ----

void CTextMsgEmojiParser::ReplaceEmojiWithShortcuts(Vrel::CStringW& text) {
  EmojiRangeList records;
  Vrel::CStringW stripped;
  ParseEmoji(text, records, stripped);
  if (!AreRangesCollapsed(records)) return;
  InsertEmojiShortcuts(stripped, records);
  text = std::move(stripped);
}

void CTextMsgEmojiParser::ReplaceEmojiWithShortcutsBySpans(Vrel::CStringW& text,
                                                           const SpanList& spans) {
  EmojiRangeList records;
  Vrel::CStringW stripped;
  ParseEmojiWithSpans(text, spans, records, stripped);
  if (!AreRangesCollapsed(records)) return;
  InsertEmojiShortcuts(stripped, records);
  text = std::move(stripped);
}

// Each short cut goes in at its record's position moved by what was inserted before it, so
// emoji collapsed at one position keep their order. The text is built in one pass while the
// records come in order, as collapsed records do.
void CTextMsgEmojiParser::InsertEmojiShortcuts(Vrel::CStringW& text,
                                               const EmojiRangeList& records) {
  CEmojiHelper* helper = ParserEmojiHelper();
  const std::u16string_view source = text.View();
  std::u16string out;
  out.reserve(source.size());
  size_t taken = 0;  // units of the source already in `out`
  int64_t inserted = 0;
  for (const EmojiRangeInfo& record : records) {
    if (record.start != record.end || record.start < 0) continue;
    IEmojiItem* item = nullptr;
    if (record.type == CEmojiItem::kTypeBuiltin && helper)
      item = helper->GetEmojiItem(CEmojiHelper::EmojiTypeToSetIndex(CEmojiItem::kTypeBuiltin),
                                  int(record.identity));
    else if (record.type == CEmojiItem::kTypeCatalogue)
      item = reinterpret_cast<IEmojiItem*>(record.identity);
    if (!item) continue;
    Vrel::CStringW shortcut;
    if (item->GetType() == CEmojiItem::kTypeBuiltin ||
        item->GetType() == CEmojiItem::kTypeCatalogue)
      shortcut = item->GetShortCut();
    else if (item->GetType() == CEmojiItem::kTypeSecondSet) shortcut = kParserSecondSetShortcut;
    const int64_t at = record.start + inserted;
    if (at <= int64_t(out.size() + (source.size() - taken))) {
      if (at >= int64_t(out.size())) {
        const size_t more = size_t(at - int64_t(out.size()));
        out.append(source.substr(taken, more));
        taken += more;
        out += shortcut.View();
      } else {
        out.insert(size_t(at), shortcut.View());
      }
    }
    inserted += shortcut.GetLength();
  }
  out.append(source.substr(taken));
  text = std::move(out);
}

// ---- positions between the two forms ----

void CTextMsgEmojiParser::ShiftMentionRanges(const Vrel::CStringW& text, const SpanList& spans,
                                             std::vector<MentionRangeInfo>& mentions,
                                             bool toExpanded) {
  EmojiRangeList emoji;
  FindEmojiRanges(text, spans, emoji);
  if (emoji.empty()) return;
  // Expanding, a mention moves by the emoji collapsed before its start; collapsing, by the
  // emoji that end at or before it.
  const CParserExtraByPosition extras = ParserShiftExtras(emoji, toExpanded);
  for (MentionRangeInfo& mention : mentions) {
    const int64_t s = mention.start;
    const int64_t moved = toExpanded ? s + extras.Below(s) : s - extras.AtMost(s);
    mention.end = int32_t(mention.end + (moved - s));
    mention.start = int32_t(moved);
  }
}

void CTextMsgEmojiParser::ShiftStyleRangeMap(const Vrel::CStringW& text, const SpanList& spans,
                                             FontStyleRangeMap& map, bool toExpanded) {
  EmojiRangeList emoji;
  FindEmojiRanges(text, spans, emoji);
  if (emoji.empty()) return;
  // Expanding, a range moves by the emoji collapsed before its start and grows by those
  // collapsed within it; collapsing, it moves by the emoji that end at or before its start
  // and shrinks by those that lie inside it.
  const CParserExtraByPosition extras = ParserShiftExtras(emoji, toExpanded);
  std::vector<std::pair<int64_t, int64_t>> bounds;
  for (const auto& [kind, list] : map)
    for (const StyleRange& range : list)
      bounds.emplace_back(StyleRangeStart(range), StyleRangeEnd(range));
  const std::vector<int64_t> inside =
      toExpanded ? std::vector<int64_t>() : ParserExtraInside(emoji, bounds);
  size_t next = 0;
  for (auto& [kind, list] : map) {
    for (StyleRange& range : list) {
      const auto [s, t] = bounds[next];
      if (toExpanded) {
        const int64_t moved = s + extras.Below(s);
        const int64_t grow = t >= s ? extras.AtMost(t) - extras.Below(s) : 0;
        SetStyleRangeBounds(range, int32_t(moved), int32_t(t + (moved - s) + grow));
      } else {
        const int64_t moved = s - extras.AtMost(s);
        const int64_t end = moved + (t - s) - inside[next];
        if (end < moved || end < 0) SetStyleRangeBounds(range, -1, -1);
        else SetStyleRangeBounds(range, int32_t(moved), int32_t(end));
      }
      ++next;
    }
  }
  ClampFontStyleRanges(text, map);
}

int CTextMsgEmojiParser::GetEmojiExtraLength(const Vrel::CStringW& text, const SpanList& spans) {
  EmojiRangeList emoji;
  FindEmojiRanges(text, spans, emoji);
  int64_t extra = 0;
  for (const EmojiRangeInfo& e : emoji) extra += ParserEmojiExtra(e);
  return int(extra);
}

int CTextMsgEmojiParser::GetEmojiExtraLengthIn(const Vrel::CStringW& text, const SpanList& spans,
                                               int from, int to) {
  EmojiRangeList emoji;
  FindEmojiRanges(text, spans, emoji);
  const std::vector<int64_t> collapsed = CollapsedParserPositions(emoji);
  int64_t extra = 0;
  for (size_t k = 0; k < emoji.size(); ++k)
    if (collapsed[k] >= from && collapsed[k] <= to) extra += ParserEmojiExtra(emoji[k]);
  return int(extra);
}
