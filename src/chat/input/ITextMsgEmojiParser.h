#pragma once
// What every view of message text asks about emoji and plain-text tokens: where the emoji
// are (built-in emoji by their private codes, catalogue emoji by their Unicode sequences),
// the text with each emoji collapsed to one position as a rich edit holds it, how mention
// positions move between the two forms, the emoji turned back into their short cuts, and
// keywords, e-mail addresses and words. Positions are UTF-16 unit indices. The parser keeps
// no state; callers make one on the heap and delete it through this interface.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "chat/input/InputRecords.h"
#include "chat/services/ChatMessageInfo.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IEmojiItem;

// One emoji found in a text. The end is exclusive; once collapsed, start and end are the
// emoji's one position in the text without emoji.
struct EmojiRangeInfo {
  int32_t start = 0;
  int32_t end = 0;
  // The item's type: 2 built-in, 8 catalogue.
  int32_t type = 0;
  // A built-in emoji's position; a catalogue emoji's item (an IEmojiItem the catalogue
  // owns); 0 for an item of another type.
  INT_PTR identity = 0;
  // A built-in emoji's picture resource name, a catalogue emoji's image file.
  Vrel::CStringW image;
};

class ITextMsgEmojiParser {
 public:
  // (start, end) pairs.
  using RangeList = std::vector<std::pair<int, int>>;
  using EmojiRangeList = std::vector<EmojiRangeInfo>;
  using SpanList = std::vector<MessageSpanInfo>;
  using EmojiItemSet = std::set<IEmojiItem*>;

  virtual ~ITextMsgEmojiParser() = default;

  // The ranges of each distinct keyword, its first occurrence only or all of them, keyword
  // after keyword (not sorted).
  virtual void FindKeywords(const Vrel::CStringW& text, const std::vector<Vrel::CStringW>& keywords,
                            RangeList& ranges, bool all) = 0;
  virtual void FindAllKeywords(const Vrel::CStringW& text,
                               const std::vector<Vrel::CStringW>& keywords, RangeList& ranges) = 0;
  // The tokens that are e-mail addresses, "mailto:" prefix included, as positions in the
  // text without its leading white space.
  virtual void FindEmailAddresses(const Vrel::CStringW& text, RangeList& ranges) = 0;
  // Each word with its trailing separators; a last word no separator follows is left out.
  virtual void SplitWords(const Vrel::CStringW& text, std::vector<Vrel::CStringW>& words) = 0;
  virtual void OffsetRanges(RangeList& ranges, int delta) = 0;
  // The emoji the spans name and the catalogue finds, collapsed, and the text without them.
  virtual bool ParseEmojiWithSpans(const Vrel::CStringW& text, const SpanList& spans,
                                   EmojiRangeList& records, Vrel::CStringW& stripped) = 0;
  // The same with the built-in emoji found by their texts instead of spans.
  virtual void ParseEmoji(const Vrel::CStringW& text, EmojiRangeList& records,
                          Vrel::CStringW& stripped) = 0;
  // The built-in emoji by their texts, at their places in the text.
  virtual void FindBuiltinEmoji(const Vrel::CStringW& text, EmojiRangeList& records) = 0;
  // The emoji of the given items by their texts (catalogue items excepted), then the
  // catalogue emoji, at their places in the text.
  virtual void FindEmojiOfSet(const Vrel::CStringW& text, const EmojiItemSet& items,
                              EmojiRangeList& records) = 0;
  // True for a non-empty list whose every record is collapsed at a position ≥ 0.
  virtual bool AreRangesCollapsed(const EmojiRangeList& records) = 0;
  virtual void OffsetEmojiRanges(EmojiRangeList& records, int delta) = 0;
  // Every emoji replaced by its short cut; the text stays as it was when no emoji is found
  // or the matches overlap.
  virtual void ReplaceEmojiWithShortcuts(Vrel::CStringW& text) = 0;
  virtual void ReplaceEmojiWithShortcutsBySpans(Vrel::CStringW& text, const SpanList& spans) = 0;
  // Moves the mentions between positions in the text (toExpanded) and positions in the text
  // with each emoji one position; their lengths stay.
  virtual void ShiftMentionRanges(const Vrel::CStringW& text, const SpanList& spans,
                                  std::vector<MentionRangeInfo>& mentions, bool toExpanded) = 0;
  // The emoji the spans name, then those the catalogue finds, at their places in the text.
  virtual void FindEmojiRanges(const Vrel::CStringW& text, const SpanList& spans,
                               EmojiRangeList& records) = 0;
  // How much longer the text is than its collapsed form.
  virtual int GetEmojiExtraLength(const Vrel::CStringW& text, const SpanList& spans) = 0;
  // The runs of adjacent catalogue emoji, with inclusive ends.
  virtual bool FindEmojiRuns(const Vrel::CStringW& text, RangeList& ranges) = 0;
};
