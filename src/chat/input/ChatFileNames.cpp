#include "chat/input/ChatFileNames.h"

#include <string>
#include <string_view>
#include <vector>

#include "module/ClientConfig.h"
#include "module/ResourceText.h"
#include "skarn/EmailCheck.h"
#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinShell.h"

namespace {

// The text with every occurrence of the needle removed, also those that a removal joins
// from the bytes around it, as if the leftmost one were taken out again and again. One pass:
// each kept byte remembers how much of the needle ends there (the Knuth-Morris-Pratt
// automaton), so a removal goes on from the state before it instead of searching from the
// start; a name from outside full of needles costs linear time.
template <class Text>
Text CfnRemoveEverywhere(const Text& text,
                         std::basic_string_view<typename Text::value_type> needle) {
  const size_t length = needle.size();
  if (length == 0) return text;
  std::vector<size_t> fallback(length, 0);
  for (size_t i = 1, matched = 0; i < length; ++i) {
    while (matched > 0 && needle[i] != needle[matched]) matched = fallback[matched - 1];
    if (needle[i] == needle[matched]) ++matched;
    fallback[i] = matched;
  }
  Text kept;
  std::vector<size_t> matchedAt;
  kept.reserve(text.size());
  matchedAt.reserve(text.size());
  for (const auto c : text) {
    size_t matched = matchedAt.empty() ? 0 : matchedAt.back();
    while (matched > 0 && c != needle[matched]) matched = fallback[matched - 1];
    if (c == needle[matched]) ++matched;
    kept.push_back(c);
    matchedAt.push_back(matched);
    if (matched == length) {
      kept.resize(kept.size() - length);
      matchedAt.resize(matchedAt.size() - length);
    }
  }
  return kept;
}

// The cleaned name, or nothing when only its extension is left: the last component is
// empty or starts with its last dot.
const Vrel::CStringW& CfnKeepUnlessBare(Vrel::CStringW& result, const std::u16string& cleaned) {
  const size_t slash = cleaned.find_last_of(u"\\/");
  const std::u16string_view leaf = slash == std::u16string::npos
                                       ? std::u16string_view(cleaned)
                                       : std::u16string_view(cleaned).substr(slash + 1);
  if (leaf.empty() || leaf.rfind(u'.') == 0) return result;
  result = Vrel::CStringW(cleaned);
  return result;
}

}  // namespace

const Vrel::CStringW& StripSequenceFromFileName(Vrel::CStringW& result, const WCHAR* fileName,
                                                const char* sequence) {
  result.Empty();
  const std::u16string_view name = pt::WideView(fileName);
  if (name.empty()) return result;

  const std::string_view needle = sequence ? std::string_view(sequence) : std::string_view();
  // A sequence of whole characters is taken out of the name's own UTF-16 units, which keeps
  // every other unit as it came, a lone surrogate included (a trip through UTF-8 would make
  // it U+FFFD). Only a sequence that is no text of its own is matched byte by byte.
  const std::u16string wideNeedle = pt::Utf8ToUtf16(needle);
  const std::u16string cleaned =
      pt::Utf16ToUtf8(wideNeedle) == needle
          ? CfnRemoveEverywhere(std::u16string(name), std::u16string_view(wideNeedle))
          : pt::Utf8ToUtf16(CfnRemoveEverywhere(pt::Utf16ToUtf8(name), needle));

  return CfnKeepUnlessBare(result, cleaned);
}

const Vrel::CStringW& StripDirectionMarksFromFileName(Vrel::CStringW& result,
                                                      const WCHAR* fileName) {
  result.Empty();
  std::u16string cleaned;
  for (const WCHAR c : pt::WideView(fileName))
    if (!IsDirectionMark(c)) cleaned.push_back(c);
  return CfnKeepUnlessBare(result, cleaned);
}

bool IsDirectionMark(WCHAR c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

Vrel::CStringW MaskEmailAddress(const Vrel::CStringW& text) {
  if (!Skarn::IsValidEmail(text.GetString())) return Vrel::CStringW();
  const std::u16string_view address = text.View();
  // The user part is never shown whole: one character of it when it has only one.
  const size_t kept = address.size() > 1 && address[1] == u'@' ? 1 : 2;
  return Vrel::CStringW(std::u16string(address.substr(0, kept)) + u"**@**");
}

Vrel::CStringW LastPathComponent(const Vrel::CStringW& path) {
  const std::u16string_view text = path.View();
  const size_t slash = text.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? path : Vrel::CStringW(text.substr(slash + 1));
}

Vrel::CStringW SafeFileLeaf(const Vrel::CStringW& name, const WCHAR* fallback) {
  const Vrel::CStringW leaf = LastPathComponent(name);
  return IsSafeConfigFolderName(leaf) ? leaf : Vrel::CStringW(fallback);
}

Vrel::CStringW ShortenedFileName(const Vrel::CStringW& name) {
  constexpr int kShownWhole = 37;
  constexpr int kHead = 30;
  constexpr int kTail = 7;
  if (name.GetLength() <= kShownWhole) return name;
  return module_res::TextHead(name, kHead) + u"..." + module_res::TextTail(name, kTail);
}

BOOL SafeDeleteFile(const WCHAR* path) {
  const std::u16string_view text = pt::WideView(path);
  // A drive-rooted path ("C:\..."): network shares and relative paths are never deleted.
  if (text.size() < 4 || text[1] != u':' || (text[2] != u'\\' && text[2] != u'/')) return FALSE;
  const WCHAR drive = text[0];
  if (!((drive >= u'A' && drive <= u'Z') || (drive >= u'a' && drive <= u'z'))) return FALSE;
  // Every step below the drive must be a plain name: no parent or current step, no stream,
  // wildcard or device name.
  size_t begin = 3;
  while (begin <= text.size()) {
    size_t end = text.find_first_of(u"\\/", begin);
    if (end == std::u16string_view::npos) end = text.size();
    Vrel::CStringW step(std::u16string(text.substr(begin, end - begin)).c_str());
    if (!IsSafeConfigFolderName(step)) return FALSE;
    begin = end + 1;
  }
  return DeleteFileW(path);
}

Vrel::CStringW DroppedFilePath(HDROP drop, UINT index) {
  const UINT length = DragQueryFileW(drop, index, nullptr, 0);
  if (length == 0 || length >= MAX_PATH) return Vrel::CStringW();
  WCHAR buffer[MAX_PATH] = {};
  if (DragQueryFileW(drop, index, buffer, MAX_PATH) != length) return Vrel::CStringW();
  return Vrel::CStringW(buffer);
}
