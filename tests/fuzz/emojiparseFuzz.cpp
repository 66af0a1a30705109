// A message text from another client, with the emoji spans it came with, through the text
// parser over a small catalogue. The input's first byte gives the number of spans (up to
// 15), each 16 bytes of little-endian start, end, set and position; the rest is the text.
// Every record lies inside the text (or, collapsed, inside the text without emoji), spans
// that name no emoji of the text are never taken, and the same input gives the same answer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "chat/ChatUIManager.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "emoji/EmojiHelper.h"
#include "module/ModuleAccessors.h"
#include "support/module/EmojiHelperTestApi.h"

namespace {

constexpr size_t kEmojiFuzzSpanBytes = 16;

uint32_t ReadEmojiFuzzWord(const uint8_t* data) {
  return uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
         uint32_t(data[3]) << 24;
}

// The registry with its chat manager, once per process, its catalogue holding emoji of one
// and of several units, joined and keycap sequences, and the built-in's own code.
CEmojiHelper* EmojiFuzzCatalogue() {
  static CEmojiHelper* helper = [] {
    pt::fuzz::DataRoot();
    CreatePTUIManagerIfNeeded();
    CChatUIManager* chat = GetChatUIManager();
    CEmojiHelper* made = chat ? chat->GetEmojiHelper() : nullptr;
    if (!made) return made;
    for (const char* code :
         {"1f600", "1f642", "1f44d", "1f44d-1f3fb", "31", "2714", "a9", "100000", "dc00-78"})
      EmojiHelperTestApi::AddCatalogueEmoji(*made, code, {}, u":fuzz:");
    EmojiHelperTestApi::AddCatalogueEmoji(*made, "23-20e3", "23-fe0f-20e3", u":keycap:");
    EmojiHelperTestApi::AddCatalogueEmoji(*made, "1f468-1f469-1f466", "1f468-200d-1f469-200d-1f466",
                                          u":family:");
    return made;
  }();
  return helper;
}

void CheckEmojiFuzzRecords(const ITextMsgEmojiParser::EmojiRangeList& records, int length,
                           const char* what) {
  for (const EmojiRangeInfo& record : records)
    PTUI_FUZZ_CHECK(record.start >= 0 && record.start <= record.end && record.end <= length,
                    std::string(what) + ": a record outside the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 64 * 1024) return 0;
  CEmojiHelper* helper = EmojiFuzzCatalogue();
  PTUI_FUZZ_CHECK(helper != nullptr, "the chat manager has its catalogue");

  size_t spanCount = data[0] % 16, at = 1;
  ITextMsgEmojiParser::SpanList spans;
  for (; spanCount > 0 && at + kEmojiFuzzSpanBytes <= size;
       --spanCount, at += kEmojiFuzzSpanBytes) {
    MessageSpanInfo span;
    span.start = ReadEmojiFuzzWord(data + at);
    span.end = ReadEmojiFuzzWord(data + at + 4);
    span.styleKind = ReadEmojiFuzzWord(data + at + 8) % 4;
    span.styleValue = ReadEmojiFuzzWord(data + at + 12) % 24;
    spans.push_back(span);
  }
  const Vrel::CStringW text(pt::fuzz::WideInput(data + at, size - at));
  const int length = text.GetLength();
  CTextMsgEmojiParser parser;

  ITextMsgEmojiParser::EmojiRangeList found;
  parser.FindEmojiRanges(text, spans, found);
  CheckEmojiFuzzRecords(found, length, "FindEmojiRanges");
  int extra = 0;
  for (const EmojiRangeInfo& record : found) {
    extra += record.end - record.start - 1;
    if (record.type != 2) continue;
    Vrel::CStringW emojiText;
    PTUI_FUZZ_CHECK(helper->GetEmojiText(0, int(record.identity), emojiText) &&
                        text.Mid(record.start, record.end - record.start) == emojiText,
                    "a span is taken only over its emoji's text");
  }
  PTUI_FUZZ_CHECK(parser.GetEmojiExtraLength(text, spans) == extra, "the extra length adds up");

  ITextMsgEmojiParser::EmojiRangeList records;
  Vrel::CStringW stripped;
  PTUI_FUZZ_CHECK(parser.ParseEmojiWithSpans(text, spans, records, stripped), "always true");
  PTUI_FUZZ_CHECK(records.size() == found.size(), "the parse finds what the ranges find");
  PTUI_FUZZ_CHECK(stripped.GetLength() <= length, "the stripped text is no longer");
  if (parser.AreRangesCollapsed(records))
    CheckEmojiFuzzRecords(records, stripped.GetLength(), "ParseEmojiWithSpans");
  else CheckEmojiFuzzRecords(records, length, "ParseEmojiWithSpans, not collapsed");

  ITextMsgEmojiParser::EmojiRangeList again;
  Vrel::CStringW strippedAgain;
  parser.ParseEmojiWithSpans(text, spans, again, strippedAgain);
  PTUI_FUZZ_CHECK(strippedAgain == stripped && again.size() == records.size(),
                  "the same input gives the same answer");

  parser.ParseEmoji(text, records, stripped);
  if (!parser.AreRangesCollapsed(records)) CheckEmojiFuzzRecords(records, length, "ParseEmoji");
  Vrel::CStringW replaced = text;
  parser.ReplaceEmojiWithShortcutsBySpans(replaced, spans);
  replaced = text;
  parser.ReplaceEmojiWithShortcuts(replaced);

  ITextMsgEmojiParser::RangeList runs;
  parser.FindEmojiRuns(text, runs);
  for (const auto& [start, end] : runs)
    PTUI_FUZZ_CHECK(start >= 0 && start <= end && end < length, "a run outside the text");

  std::vector<MentionRangeInfo> mentions = {{u"a", 0, 1, 1}, {u"b", length / 2, length, 1}};
  parser.ShiftMentionRanges(text, spans, mentions, false);
  parser.ShiftMentionRanges(text, spans, mentions, true);
  FontStyleRangeMap styles;
  StyleRange range;
  SetStyleRangeBounds(range, length / 3, length);
  styles[1].push_back(range);
  parser.ShiftStyleRangeMap(text, spans, styles, false);
  // Without emoji the map is left as it was; otherwise it is fitted to the text.
  if (!found.empty())
    for (const auto& [kind, ranges] : styles)
      for (const StyleRange& kept : ranges)
        PTUI_FUZZ_CHECK(StyleRangeStart(kept) >= 0 && StyleRangeEnd(kept) < length,
                        "a style range fitted to the text");

  ITextMsgEmojiParser::RangeList addresses;
  parser.FindEmailAddresses(text, addresses);
  int previousEnd = 0;
  for (const auto& [start, end] : addresses) {
    PTUI_FUZZ_CHECK(start >= 0 && start < end && end <= length, "an address outside the text");
    // Each address at its own place: after the one before, never inside it.
    PTUI_FUZZ_CHECK(start > previousEnd || (start == 0 && previousEnd == 0),
                    "an address reported inside or before another");
    previousEnd = end;
  }
  std::vector<Vrel::CStringW> words;
  parser.SplitWords(text, words);
  Vrel::CStringW joined;
  for (const Vrel::CStringW& word : words) joined += word;
  PTUI_FUZZ_CHECK(length == 0 || text.View().starts_with(joined.View()),
                  "the words are the text in order");
  pt::fuzz::EndInput();
  return 0;
}
