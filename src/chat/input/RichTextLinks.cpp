// The link half of the rich-text helpers: web addresses and phone numbers of an edit's text
// given the link format.
#include "chat/input/RichTextMarking.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "chat/input/PhoneNumberMatcher.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "duilib/UIlib.h"
#include "skarn/UrlTail.h"

static_assert(sizeof(CHARFORMAT2W) == 116);

namespace {

bool IsLinkPunctuation(char16_t c) {
  return (c >= u'!' && c <= u'/') || (c >= u':' && c <= u'@') || (c >= u'[' && c <= u'`') ||
         (c >= u'{' && c <= u'~');
}

// Scanning back from the parenthesis, the nearest parenthesis of either kind decides: an
// opening one is unclosed. This reads only as far back as that parenthesis, so a walk over
// a run of ")" costs one step each.
bool HasUnclosedParenthesisIn(std::u16string_view text, size_t start, size_t closing) {
  if (closing > text.size()) closing = text.size();
  for (size_t i = closing; i > start; --i) {
    if (text[i - 1] == u')') return false;
    if (text[i - 1] == u'(') return true;
  }
  return false;
}

}  // namespace

// The walk never goes before the link's start, so the scheme always stays.
size_t TrimLinkEnd(std::u16string_view text, size_t start, size_t end) {
  // The text ends as if a space followed it.
  const char16_t next = end < text.size() ? text[end] : u' ';
  if (!(next > 127 || next == u'.' || next == u';' || next == u',' || next == u' ')) return end;
  size_t kept = end;
  while (kept > start) {
    const char16_t c = text[kept - 1];
    if (c == u')') {
      if (HasUnclosedParenthesisIn(text, start, kept - 1)) break;
    } else if (c == u'/' || !IsLinkPunctuation(c)) {
      break;
    }
    --kept;
  }
  return kept;
}

namespace {

Vrel::CStringW AsciiLower(Vrel::CStringW text) {
  std::u16string units(text.View());
  for (char16_t& c : units)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return Vrel::CStringW(std::move(units));
}

void MarkRange(DuiLib::CRichEditUI* edit, MarkedRangeSet& marked, int start, int end) {
  if (start < 0 || end <= start) return;
  if (!marked.insert({start, end}).second) return;
  edit->SetSel(start, end);
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  edit->GetSelectionCharFormat(cf);
  CHARFORMAT2W link = MakeLinkCharFormat(cf);
  edit->SetSelectionCharFormat(link);
  edit->SetSelNone();
}

}  // namespace

CHARFORMAT2W MakeLinkCharFormat(const CHARFORMAT2W& from) {
  CHARFORMAT2W cf = from;
  cf.cbSize = sizeof(CHARFORMAT2W);
  cf.dwMask |= CFM_LINK | CFM_COLOR;
  cf.dwEffects |= CFE_LINK;
  cf.dwEffects &= ~static_cast<DWORD>(CFE_AUTOCOLOR);
  cf.crTextColor = kRichTextLinkColor;
  return cf;
}

bool HasUnclosedParenthesis(DuiLib::CRichEditUI* edit, int start, int closing) {
  if (!edit || start < 0 || closing < start) return false;
  const DuiLib::CDuiString text = edit->GetText();
  return HasUnclosedParenthesisIn(text.View(), static_cast<size_t>(start),
                                  static_cast<size_t>(closing));
}

void MarkLinksInRichEdit(DuiLib::CRichEditUI* edit, MarkedRangeSet& marked) {
  if (!edit) return;
  const DuiLib::CDuiString shown = edit->GetText();
  const std::u16string_view text = shown.View();
  if (text.empty()) return;
  // The space lets the last word end like the others.
  const Vrel::CStringW lower = AsciiLower(Vrel::CStringW(text) + u" ");
  auto parser = std::make_unique<CTextMsgEmojiParser>();
  std::vector<Vrel::CStringW> words;
  parser->SplitWords(lower, words);
  const std::vector<Vrel::CStringW> schemes = {u"https:/", u"http:/"};
  int offset = 0;
  for (const Vrel::CStringW& word : words) {
    ITextMsgEmojiParser::RangeList found;
    parser->FindKeywords(AsciiLower(word), schemes, found, false);
    parser->OffsetRanges(found, offset);
    offset += word.GetLength();
    if (found.empty()) continue;
    const int start = found.front().first;
    if (start < 0 || static_cast<size_t>(start) >= text.size()) continue;
    const std::u16string rest(text.substr(static_cast<size_t>(start)));
    const size_t tail = Skarn::GetTailPosForPotentialURL(rest.c_str());
    // All bits set: the address runs to the end of what the text reads as one string.
    const size_t length =
        tail == static_cast<size_t>(-1) ? std::u16string_view(rest.c_str()).size() : tail;
    const size_t end = TrimLinkEnd(text, static_cast<size_t>(start),
                                   std::min(text.size(), static_cast<size_t>(start) + length));
    MarkRange(edit, marked, start, static_cast<int>(end));
  }
}

void MarkPhoneNumbersInRichEdit(DuiLib::CRichEditUI* edit, MarkedRangeSet& marked) {
  if (!edit) return;
  const DuiLib::CDuiString shown = edit->GetText();
  if (shown.IsEmpty()) return;
  const std::u16string text = std::u16string(shown.View()) + u" ";
  std::vector<std::pair<size_t, size_t>> found;
  size_t start = 0, end = 0;
  // A grouped number may not start right after a digit: the digits before belong to it.
  for (size_t from = 0; FindPhoneNumber(text, from, PhonePattern::Grouped, start, end);) {
    if (!(start > 0 && text[start - 1] >= u'0' && text[start - 1] <= u'9'))
      found.emplace_back(start, end);
    from = end;
    if (from + 1 >= text.size()) break;
  }
  for (size_t from = 0; FindPhoneNumber(text, from, PhonePattern::Plain, start, end);) {
    found.emplace_back(start, end);
    from = end;
    if (from + 1 >= text.size()) break;
  }
  for (const auto& [s, e] : found)
    MarkRange(edit, marked, static_cast<int>(s), static_cast<int>(e));
}
