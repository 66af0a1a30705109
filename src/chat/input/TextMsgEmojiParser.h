#pragma once
// The message text parser. It holds nothing; the emoji it knows are the chat manager's emoji
// catalogue's at the time of each call (none while there is no catalogue).

#include "chat/input/FontStyleRanges.h"
#include "chat/input/ITextMsgEmojiParser.h"

class CEmojiHelper;

class CTextMsgEmojiParser : public ITextMsgEmojiParser {
 public:
  CTextMsgEmojiParser() = default;
  ~CTextMsgEmojiParser() override = default;

  void FindKeywords(const Vrel::CStringW& text, const std::vector<Vrel::CStringW>& keywords,
                    RangeList& ranges, bool all) override;
  void FindAllKeywords(const Vrel::CStringW& text, const std::vector<Vrel::CStringW>& keywords,
                       RangeList& ranges) override;
  void FindEmailAddresses(const Vrel::CStringW& text, RangeList& ranges) override;
  void SplitWords(const Vrel::CStringW& text, std::vector<Vrel::CStringW>& words) override;
  void OffsetRanges(RangeList& ranges, int delta) override;
  bool ParseEmojiWithSpans(const Vrel::CStringW& text, const SpanList& spans,
                           EmojiRangeList& records, Vrel::CStringW& stripped) override;
  void ParseEmoji(const Vrel::CStringW& text, EmojiRangeList& records,
                  Vrel::CStringW& stripped) override;
  void FindBuiltinEmoji(const Vrel::CStringW& text, EmojiRangeList& records) override;
  void FindEmojiOfSet(const Vrel::CStringW& text, const EmojiItemSet& items,
                      EmojiRangeList& records) override;
  bool AreRangesCollapsed(const EmojiRangeList& records) override;
  void OffsetEmojiRanges(EmojiRangeList& records, int delta) override;
  void ReplaceEmojiWithShortcuts(Vrel::CStringW& text) override;
  void ReplaceEmojiWithShortcutsBySpans(Vrel::CStringW& text, const SpanList& spans) override;
  void ShiftMentionRanges(const Vrel::CStringW& text, const SpanList& spans,
                          std::vector<MentionRangeInfo>& mentions, bool toExpanded) override;
  void FindEmojiRanges(const Vrel::CStringW& text, const SpanList& spans,
                       EmojiRangeList& records) override;
  int GetEmojiExtraLength(const Vrel::CStringW& text, const SpanList& spans) override;
  bool FindEmojiRuns(const Vrel::CStringW& text, RangeList& ranges) override;

  // Every occurrence of one keyword (not overlapping), first only unless `all`; appended.
  virtual void FindKeyword(const Vrel::CStringW& text, const Vrel::CStringW& keyword,
                           RangeList& ranges, bool all);
  // Every occurrence of one keyword, moved by `offset`; appended.
  virtual void FindKeywordFrom(const Vrel::CStringW& text, const Vrel::CStringW& keyword,
                               RangeList& ranges, int offset);

  // Moves every style range between positions in the text (toExpanded) and positions with
  // each emoji one position: a range grows or shrinks by the emoji inside it. The map is
  // then fitted to the text.
  void ShiftStyleRangeMap(const Vrel::CStringW& text, const SpanList& spans, FontStyleRangeMap& map,
                          bool toExpanded);
  // The extra length of the emoji whose collapsed position lies in [from, to].
  int GetEmojiExtraLengthIn(const Vrel::CStringW& text, const SpanList& spans, int from, int to);

 private:
  friend class TextMsgEmojiParserTestApi;
  using TextList = std::vector<Vrel::CStringW>;

  void FindAllOccurrences(const Vrel::CStringW& text, const Vrel::CStringW& keyword,
                          RangeList& ranges);
  Vrel::CStringW GetEmojiItemText(IEmojiItem* item);
  bool CollapseEmojiRanges(EmojiRangeList& records);
  Vrel::CStringW RemoveEmojiTexts(const Vrel::CStringW& text, const TextList& texts);
  void InsertEmojiShortcuts(Vrel::CStringW& text, const EmojiRangeList& records);

  // The steps the parse operations share; each appends what it finds.
  void ScanCatalogueEmoji(CEmojiHelper* helper, const Vrel::CStringW& text, EmojiRangeList& records,
                          TextList& found);
  void CheckEmojiSpans(CEmojiHelper* helper, const Vrel::CStringW& text, const SpanList& spans,
                       EmojiRangeList& records, TextList& found);
  void FindBuiltinTexts(CEmojiHelper* helper, const Vrel::CStringW& text, EmojiRangeList& records,
                        TextList& found);
  void AppendItemOccurrences(const Vrel::CStringW& text, IEmojiItem* item, INT_PTR identity,
                             EmojiRangeList& records, TextList& found);
};
