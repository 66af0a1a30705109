#include "chat/input/ChatFileNames.h"

#include <string>
#include <string_view>

#include "module/ClientConfig.h"
#include "module/ResourceText.h"
#include "win32/Utf.h"
#include "win32/WinBase.h"

const Vrel::CStringW& StripSequenceFromFileName(Vrel::CStringW& result, const WCHAR* fileName,
                                                const char* sequence) {
  result.Empty();
  const std::u16string_view name = pt::WideView(fileName);
  if (name.empty()) return result;

  std::string text = pt::Utf16ToUtf8(name);
  const std::string_view needle = sequence ? std::string_view(sequence) : std::string_view();
  // Searching again from the start after each removal: taking one occurrence out can join
  // the bytes around it into a new one.
  if (!needle.empty()) {
    while (text.size() >= needle.size()) {
      const size_t at = text.find(needle);
      if (at == std::string::npos) break;
      text.erase(at, needle.size());
    }
  }
  const std::u16string cleaned = pt::Utf8ToUtf16(text);

  // Only the extension left: the last component is empty or starts with its last dot.
  const size_t slash = cleaned.find_last_of(u"\\/");
  const std::u16string_view leaf = slash == std::u16string::npos
                                       ? std::u16string_view(cleaned)
                                       : std::u16string_view(cleaned).substr(slash + 1);
  if (leaf.empty() || leaf.rfind(u'.') == 0) return result;
  result = Vrel::CStringW(cleaned);
  return result;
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
