// A message text from another client through the link and phone-number passes of a rich
// edit. The passes finish, leave the edit's text as it was, mark only ranges inside it that
// start where the marking left them, and the phone search gives on short texts exactly
// what the two patterns give when searched over the whole text.

#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>

#include "FuzzSupport.h"
#include "chat/input/PhoneNumberMatcher.h"
#include "chat/input/RichTextMarking.h"
#include "duilib/UIlib.h"

namespace {

const std::regex& OraclePattern(PhonePattern pattern) {
  static const std::regex grouped(
      R"((?:(\((?:(?:[+]\d{1,4})|(?:\d{1,4}))\)|(?:(?:[+]\d{1,4})|(?:\d{1,4})))[- \t]?)?)"
      R"((?:(\(0\)[- \t]?\d{1,4}|(?:\(\d{1,5}\)|\d{1,5}))[- \t]?)?)"
      R"(((?:\d{3,4}(?:[- \t]?\d{3,5}){1,2}|\d{2,3}(?:[- \t]?\d{2,3}){2,3})|\d{6,12})\b(?![\d\/]))");
  static const std::regex plain(
      R"((?:\b\d{9,11}|(?:\d{3}[- \t]\d{3,4}[- \t]\d{3,4}))\b(?![\d\/]))");
  return pattern == PhonePattern::Grouped ? grouped : plain;
}

// The patterns over the whole short text from each place a pass would search from.
void CheckPhoneSearchAgainstPatterns(const std::u16string& text) {
  std::string narrow;
  for (char16_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '#');
  for (PhonePattern pattern : {PhonePattern::Grouped, PhonePattern::Plain}) {
    for (size_t from = 0; from < text.size(); ++from) {
      size_t start = 0, end = 0;
      const bool found = FindPhoneNumber(text, from, pattern, start, end);
      std::smatch match;
      const bool expected = std::regex_search(narrow.cbegin() + static_cast<std::ptrdiff_t>(from),
                                              narrow.cend(), match, OraclePattern(pattern));
      PTUI_FUZZ_CHECK(found == expected, "the phone search finds what the pattern finds");
      if (!found) continue;
      PTUI_FUZZ_CHECK(start == from + static_cast<size_t>(match.position(0)) &&
                          end == start + static_cast<size_t>(match.length(0)),
                      "the phone search ends where the pattern ends");
    }
  }
}

bool HasLongRun(const std::u16string& text) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool unit = (c >= u'0' && c <= u'9') || c == u'+' || c == u'(' || c == u')' ||
                      c == u'-' || c == u' ' || c == u'\t';
    run = unit ? run + 1 : 0;
    if (run > kMaxPhoneRun / 2) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::u16string input = pt::fuzz::WideInput(data, size);
  DuiLib::CRichEditUI edit;
  edit.SetText(input.c_str());
  const std::u16string before = edit.GetText().Str();

  MarkedRangeSet marked;
  MarkLinksInRichEdit(&edit, marked);
  MarkPhoneNumbersInRichEdit(&edit, marked);
  PTUI_FUZZ_CHECK(edit.GetText().Str() == before, "the passes leave the text as it was");
  for (const auto& [start, end] : marked)
    PTUI_FUZZ_CHECK(start >= 0 && start < end && end <= static_cast<int>(before.size()),
                    "a marked range inside the text");
  long s = -1, e = -1;
  edit.GetSel(s, e);
  PTUI_FUZZ_CHECK(s == e, "no selection left");

  MarkedRangeSet again;
  DuiLib::CRichEditUI other;
  other.SetText(input.c_str());
  MarkLinksInRichEdit(&other, again);
  MarkPhoneNumbersInRichEdit(&other, again);
  PTUI_FUZZ_CHECK(again == marked, "the same text marks the same ranges");

  // Short texts whose runs the search takes whole: the patterns themselves are the oracle.
  if (before.size() <= 256 && !HasLongRun(before)) CheckPhoneSearchAgainstPatterns(before);
  pt::fuzz::EndInput();
  return 0;
}
