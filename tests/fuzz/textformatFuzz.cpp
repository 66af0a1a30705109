// A message text from another client, with the mentions it came with, through the text
// row's three passes on a text-link edit, and the number patterns on their own. The input's
// first byte holds the high-contrast flag (bit 0), whether mention positions are given
// (bit 1) and the number of mentions (bits 2 to 4); each mention is then 5 bytes: start and
// last character (16-bit little-endian) and kind; the rest is the text. Links lie inside the
// text and never overlap; the text stays as it was but for one space the address pass may
// insert; the keyword search answers what the parser's does; the numbers of a short text
// are the regular expressions' own.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/TextFormatter.h"
#include "chat/items/TextFormatterPhoneMatch.h"
#include "module/ModuleAccessors.h"
#include "support/chat/PhonePatternReference.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

void TextFormatFuzzModule() {
  static const bool made = [] {
    pt::fuzz::DataRoot();
    CreatePTUIManagerIfNeeded();
    return true;
  }();
  (void)made;
}

// The number pass by the regular expressions, over the text as narrow characters (units
// outside ASCII become a character of no class the patterns name).
Pairs TextFormatFuzzByExpressions(const std::u16string& wide, bool withA) {
  std::string text;
  for (char16_t unit : wide) text += unit > 0 && unit < 128 ? char(unit) : '#';
  return pt::test::PhoneNumbersByExpressions(text, withA);
}

// The "@" words of the text, as a row's mention texts would name them.
std::vector<Vrel::CStringW> TextFormatFuzzMentionTexts(const std::u16string& text) {
  std::vector<Vrel::CStringW> texts;
  for (size_t at = text.find(u'@'); at != std::u16string::npos && texts.size() < 16;
       at = text.find(u'@', at + 1)) {
    size_t end = at + 1;
    while (end < text.size() && end - at < 13 && text[end] != u' ') ++end;
    texts.emplace_back(std::u16string_view(text).substr(at, end - at));
  }
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 64 * 1024) return 0;
  TextFormatFuzzModule();
  const uint8_t flags = data[0];
  size_t at = 1;
  std::vector<MentionRangeInfo> mentions;
  for (int count = (flags >> 2) & 7; count > 0 && at + 5 <= size; --count, at += 5) {
    MentionRangeInfo mention;
    mention.id = u"alex@sim.local";
    mention.start = int16_t(data[at] | data[at + 1] << 8);
    mention.end = int16_t(data[at + 2] | data[at + 3] << 8);
    mention.kind = (flags & 2) ? data[at + 4] % 5 : 0;
    mentions.push_back(mention);
  }
  const std::u16string text = pt::fuzz::WideInput(data + at, size - at);
  const std::vector<Vrel::CStringW> mentionTexts = TextFormatFuzzMentionTexts(text);

  CTextLinkUIRichEdit edit;
  edit.SetText(text.c_str());
  // The edit holds what a C string carries; the passes run over that.
  const std::u16string shown(edit.GetText().View());
  CTextMsgEmojiParser parser;
  CMarkedRangeSet marked;
  MentionPositionSet rowMentions;
  LinkTextSet links;
  tagTextFormatParam param;
  param.richEdit = &edit;
  param.parser = &parser;
  param.markedRanges = &marked;
  param.mentionTexts = &mentionTexts;
  param.mentionRanges = &mentions;
  param.rowMentionRanges = &rowMentions;
  param.linksFound = &links;
  param.displayedText = Vrel::CStringW(shown);
  param.sessionId = u"s@groups.sim.local";
  param.highContrast = flags & 1;
  FormatterMarkMentions(param);
  FormatterMarkLinks(param);
  FormatterMarkPhoneNumbers(param);

  const std::u16string after(edit.GetText().View());
  if (after != shown) {
    PTUI_FUZZ_CHECK(after.size() == shown.size() + 1, "only one space is inserted");
    size_t first = 0;
    while (first < shown.size() && after[first] == shown[first]) ++first;
    PTUI_FUZZ_CHECK(after[first] == u' ' && after.substr(first + 1) == shown.substr(first),
                    "the text gains one space and nothing else");
  } else {
    std::vector<CHARRANGE> ranges = edit.GetLinks();
    std::sort(ranges.begin(), ranges.end(),
              [](const CHARRANGE& l, const CHARRANGE& r) { return l.cpMin < r.cpMin; });
    for (size_t i = 0; i < ranges.size(); ++i) {
      PTUI_FUZZ_CHECK(ranges[i].cpMin >= 0 && ranges[i].cpMin < ranges[i].cpMax &&
                          ranges[i].cpMax <= LONG(shown.size()),
                      "a link inside the text, never empty or turned round");
      PTUI_FUZZ_CHECK(i == 0 || ranges[i - 1].cpMax <= ranges[i].cpMin, "links never overlap");
    }
    for (const RichTextSegment& segment : edit.GetSegments())
      PTUI_FUZZ_CHECK(
          segment.start >= 0 && segment.start < segment.end && segment.end <= int(shown.size()),
          "a segment inside the text");
  }

  ITextMsgEmojiParser::RangeList expected;
  parser.FindKeywords(Vrel::CStringW(shown), mentionTexts, expected, true);
  PTUI_FUZZ_CHECK(FindMentionOccurrences(shown, mentionTexts) == expected,
                  "the keyword search answers what the parser's does");

  const std::u16string padded = shown + u" ";
  for (bool withA : {false, true}) {
    const Pairs numbers = CPhoneNumberMatcher::FindNumbers(padded, withA);
    for (size_t i = 0; i < numbers.size(); ++i)
      PTUI_FUZZ_CHECK(numbers[i].first >= 0 && numbers[i].first < numbers[i].second &&
                          numbers[i].second <= int(shown.size()) &&
                          (i == 0 || numbers[i - 1] < numbers[i]),
                      "numbers inside the text, sorted, each once");
    if (padded.size() <= 64)
      PTUI_FUZZ_CHECK(numbers == TextFormatFuzzByExpressions(padded, withA),
                      "the numbers the regular expressions find");
  }
  // Each number B picks stays a link, at least as wide as B found it.
  const Pairs byB = CPhoneNumberMatcher::FindNumbers(padded, false);
  const Pairs whole = CPhoneNumberMatcher::FindWholeNumbers(padded);
  for (size_t i = 0; i < whole.size(); ++i)
    PTUI_FUZZ_CHECK(whole[i].first >= 0 && whole[i].first < whole[i].second &&
                        whole[i].second <= int(shown.size()) && (i == 0 || whole[i - 1] < whole[i]),
                    "whole numbers inside the text, sorted, each once");
  for (const auto& number : byB)
    PTUI_FUZZ_CHECK(std::any_of(whole.begin(), whole.end(),
                                [&](const auto& w) {
                                  return w.first <= number.first && number.second <= w.second;
                                }),
                    "every number of B within a whole number");
  pt::fuzz::EndInput();
  return 0;
}
