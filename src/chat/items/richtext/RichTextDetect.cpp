// Web addresses and phone numbers found in an edit's plain text and registered as links.
#include "chat/items/richtext/RichText.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "chat/input/ITextMsgEmojiParser.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/RichTextMarking.h"
#include "chat/items/TextFormatterPhoneMatch.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/UrlTail.h"

namespace richtext {

namespace {

// Detected links are underlined differently from the backend's own (type 1).
constexpr BYTE kDetectedUnderline = 2;

// The edit's text with a space after it, so the last word ends as the others do.
std::u16string PaddedText(CMarkdownUIRichEdit* edit) {
  const DuiLib::CDuiString shown = edit->GetText();
  return std::u16string(shown.View()) + u" ";
}

// The edit's segments as one pass of detection asks of them: whether a range touches any
// (as IsRangeFree answers), in log time, so a card of many links and many addresses is not
// the product of the two. Matches of one pass come in text order, so those it registers are
// kept as the furthest end reached.
class CFreeRanges {
 public:
  explicit CFreeRanges(const std::vector<RichTextSegment>& segments) {
    std::vector<std::pair<int, int>> spans;
    spans.reserve(segments.size());
    for (const RichTextSegment& s : segments) spans.emplace_back(s.start, s.end);
    std::sort(spans.begin(), spans.end());
    int furthest = std::numeric_limits<int>::min();
    for (const auto& [start, end] : spans) {
      furthest = std::max(furthest, end);
      m_starts.push_back(start);
      m_furthestEnd.push_back(furthest);
    }
  }

  bool IsFree(int start, int end) const {
    // The segments starting at or before end; one of them touches the range when it reaches
    // start.
    const size_t n =
        size_t(std::upper_bound(m_starts.begin(), m_starts.end(), end) - m_starts.begin());
    if (n > 0 && m_furthestEnd[n - 1] >= start) return false;
    for (const auto& [s, e] : m_added)
      if (start <= e && end >= s) return false;
    return true;
  }

  void Added(int start, int end) {
    // Kept in text order: an added range ahead of the new one can no longer touch a later
    // match, so only the last few are ever looked at.
    while (!m_added.empty() && m_added.back().second < start) m_added.pop_back();
    m_added.emplace_back(start, end);
  }

 private:
  std::vector<int> m_starts;
  std::vector<int> m_furthestEnd;
  std::vector<std::pair<int, int>> m_added;
};

void RegisterDetected(CMarkdownUIRichEdit* edit, CFreeRanges& free, const std::u16string& text,
                      int start, int end) {
  if (start < 0 || end <= start || size_t(end) > text.size()) return;
  if (!free.IsFree(start, end)) return;
  free.Added(start, end);
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_COLOR | CFM_LINK | CFM_UNDERLINETYPE;
  cf.dwEffects = CFE_LINK;
  cf.crTextColor = ParseColorRef(kLinkColor);
  cf.bUnderlineType = kDetectedUnderline;
  edit->SetSel(start, end);
  edit->SetSelectionCharFormat(cf);
  edit->SetSel(-1, -1);
  RichTextSegment segment;
  segment.kind = 1;
  segment.start = start;
  segment.end = end;
  segment.text =
      DuiLib::CDuiString(std::u16string_view(text).substr(size_t(start), size_t(end - start)));
  segment.link = segment.text;
  edit->AddSegment(segment);
}

Vrel::CStringW AsciiLower(std::u16string_view text) {
  std::u16string units(text);
  for (char16_t& c : units)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return Vrel::CStringW(std::move(units));
}

}  // namespace

void DetectUrls(CMarkdownUIRichEdit* edit, ITextMsgEmojiParser* parser) {
  if (!edit || !parser) return;
  const std::u16string text = PaddedText(edit);
  std::vector<Vrel::CStringW> chunks;
  parser->SplitWords(AsciiLower(text), chunks);
  const std::vector<Vrel::CStringW> schemes = {u"https:/", u"http:/"};
  CFreeRanges free(edit->GetSegments());
  int offset = 0;
  for (const Vrel::CStringW& chunk : chunks) {
    const int chunkOffset = offset;
    offset += chunk.GetLength();
    // Both schemes start so; most chunks of a card are words, which the parser need not see.
    if (chunk.View().find(u"http") == std::u16string_view::npos) continue;
    ITextMsgEmojiParser::RangeList found;
    parser->FindKeywords(chunk, schemes, found, false);
    parser->OffsetRanges(found, chunkOffset);
    if (found.empty()) continue;
    const int start = found.front().first;
    if (start < 0 || size_t(start) >= text.size()) continue;
    // The padded text ends in a space, which ends every address before the buffer's end.
    const size_t tail = Skarn::GetTailPosForPotentialURL(text.c_str() + start);
    const size_t end =
        tail == static_cast<size_t>(-1) ? text.size() : std::min(text.size(), size_t(start) + tail);
    const size_t kept = TrimLinkEnd(text, size_t(start), end);
    RegisterDetected(edit, free, text, start, static_cast<int>(kept));
  }
}

void DetectPhoneNumbers(CMarkdownUIRichEdit* edit) {
  if (!edit) return;
  const std::u16string text = PaddedText(edit);
  // The grouped pattern is for numbers the phone plug-in can call.
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  const bool withA = sip && sip->IsSipCallAvailable() != 0 &&
                     (sip->HasCallingCapabilityA() || sip->HasCallingCapabilityB());
  const auto found =
      CPhoneNumberMatcher::FindEachMatch(text, withA, CPhoneNumberMatcher::Separators::DashTab);
  CFreeRanges free(edit->GetSegments());
  for (const auto& [start, end] : found) RegisterDetected(edit, free, text, start, end);
}

}  // namespace richtext
