#include "emoji/EmojiHelper.h"

#include <string>

#include "emoji/ResourceIds.h"
#include "module/ModuleEntry.h"
#include "skarn/TKImage.h"
#include "vadorar/FileName.h"
#include "win32/Win32.h"

namespace {

struct BuiltinEmojiEntry {
  int position;
  const WCHAR* shortCut;
};

// The built-in emoji at position n is the private-use character U+100000 + n.
const BuiltinEmojiEntry kBuiltinEmojiTable[CEmojiHelper::kBuiltinEmojiCount] = {
    {0, u":smile:"},      {1, u":giggling:"}, {2, u":laugh:"},      {3, u":tongue_out:"},
    {4, u":blushing:"},   {5, u":sad:"},      {6, u":cry:"},        {7, u":angry:"},
    {8, u":cold_sweat:"}, {9, u":sleepy:"},   {10, u":yes:"},       {11, u":no:"},
    {12, u":handshake:"}, {13, u":cool:"},    {14, u":surprised:"}, {15, u":star:"},
    {16, u":heart:"},     {17, u":beer:"},    {18, u":cake:"},      {19, u":party:"},
};
// The emoticons that may be typed for built-in emojis, by position.
const BuiltinEmojiEntry kBuiltinEmoticonTable[] = {
    {0, u":)"},
    {2, u":D"},
    {3, u":P"},
    {5, u":("},
};
constexpr uint32_t kBuiltinEmojiHigh = 0xDBC0;
constexpr uint32_t kBuiltinEmojiLowBase = 0xDC00;

// The special folder the emoji pack unpacks under.
constexpr int kEmojiFolderId = 5;

bool IsEmojiJoiner(WCHAR unit) { return unit == 0xFE0F || unit == 0x200D; }

// Characters that are emoji only as the start of a longer sequence (a keycap, a check mark).
bool IsEmojiSequenceStartOnly(WCHAR unit) {
  return unit == u'#' || unit == u'*' || (unit >= u'0' && unit <= u'9') || unit == 0x2714 ||
         unit == 0x2716;
}

bool HasSvgExtension(const Vrel::CStringW& path) {
  const std::u16string_view view = path.View();
  if (view.size() < 4) return false;
  std::u16string_view ext = view.substr(view.size() - 4);
  const char16_t svg[] = u".svg";
  for (size_t i = 0; i < 4; ++i) {
    char16_t c = ext[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != svg[i]) return false;
  }
  return true;
}

// The picture redrawn at width x height; false, unchanged, when that cannot be done.
bool ResizePicture(Skarn::CTKImage& image, int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP target = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!target) return false;
  HDC from = CreateCompatibleDC(nullptr);
  HDC to = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFrom = SelectObject(from, image.GetHBitmap());
  HGDIOBJ oldTo = SelectObject(to, target);
  SetStretchBltMode(to, HALFTONE);
  SetBrushOrgEx(to, 0, 0, nullptr);
  const bool drawn = StretchBlt(to, 0, 0, width, height, from, 0, 0, image.GetImageWidth(),
                                image.GetImageHeight(), SRCCOPY) != FALSE;
  SelectObject(to, oldTo);
  SelectObject(from, oldFrom);
  DeleteDC(to);
  DeleteDC(from);
  const bool taken = drawn && image.LoadFromBitmap(target) != FALSE;
  DeleteObject(target);
  return taken;
}

}  // namespace

CEmojiHelper::CEmojiHelper() {
  m_builtinEmojis.reserve(kBuiltinEmojiCount);
  for (const BuiltinEmojiEntry& entry : kBuiltinEmojiTable) {
    auto item = std::make_unique<CEmojiItem>();
    item->SetType(CEmojiItem::kTypeBuiltin);
    item->SetPos(entry.position);
    item->SetCodePoints({kBuiltinEmojiHigh, kBuiltinEmojiLowBase + uint32_t(entry.position)});
    item->SetShortCut(entry.shortCut);
    Vrel::CStringW name;
    name.Format(kBuiltinEmojiImageFormat, entry.position);
    item->SetImageName(name);
    m_builtinEmojis.push_back(std::move(item));
  }
  for (const BuiltinEmojiEntry& entry : kBuiltinEmoticonTable)
    if (IEmojiItem* item = GetEmojiItemByType(CEmojiItem::kTypeBuiltin, entry.position))
      m_builtinAltTexts[item] = entry.shortCut;
}

CEmojiHelper::~CEmojiHelper() = default;

int CEmojiHelper::EmojiTypeToSetIndex(int type) {
  switch (type) {
    case CEmojiItem::kTypeBuiltin: return 0;
    case CEmojiItem::kTypeSecondSet: return 1;
    default: return -1;
  }
}

namespace {

// A word character as a regular expression's word boundary sees it.
bool IsBirthdayWordChar(WCHAR c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_';
}

// Whether the text holds the ASCII word at `at`, in any letter case.
bool HasWordAt(std::u16string_view text, size_t at, std::u16string_view word) {
  if (at + word.size() > text.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    WCHAR c = text[at + i];
    if (c >= u'A' && c <= u'Z') c = static_cast<WCHAR>(c - u'A' + u'a');
    if (c != word[i]) return false;
  }
  return true;
}

}  // namespace

int CEmojiHelper::IsHappyBirthdayText(const Vrel::CStringW& text) {
  constexpr std::u16string_view kFirst = u"happy";
  constexpr std::u16string_view kSecond = u"birthday";
  const std::u16string_view view = text.View();
  for (size_t at = 0; at + kFirst.size() + 1 + kSecond.size() <= view.size(); ++at) {
    if (at > 0 && IsBirthdayWordChar(view[at - 1])) continue;
    if (!HasWordAt(view, at, kFirst)) continue;
    const size_t gap = at + kFirst.size();
    if (view[gap] != u' ' && view[gap] != u'\t') continue;
    const size_t second = gap + 1;
    if (!HasWordAt(view, second, kSecond)) continue;
    const size_t after = second + kSecond.size();
    if (after < view.size() && IsBirthdayWordChar(view[after])) continue;
    return 1;
  }
  return 0;
}

void CEmojiHelper::StripEmojiJoiners(Vrel::CStringW& text) {
  text.Remove(0xFE0F);
  text.Remove(0x200D);
}

const CEmojiHelper::EmojiList* CEmojiHelper::ListOfType(int type) const {
  switch (type) {
    case CEmojiItem::kTypeBuiltin: return &m_builtinEmojis;
    case CEmojiItem::kTypeSecondSet: return &m_secondEmojis;
    default: return nullptr;
  }
}

IEmojiItem* CEmojiHelper::GetEmojiItem(int setIndex, int position) const {
  switch (setIndex) {
    case 0: return GetEmojiItemByType(CEmojiItem::kTypeBuiltin, position);
    case 1: return GetEmojiItemByType(CEmojiItem::kTypeSecondSet, position);
    default: return nullptr;
  }
}

IEmojiItem* CEmojiHelper::GetEmojiItemByType(int type, int position) const {
  const EmojiList* list = ListOfType(type);
  if (!list) return nullptr;
  for (const auto& item : *list)
    if (item && item->GetPos() == position) return item.get();
  return nullptr;
}

bool CEmojiHelper::GetEmojiText(int setIndex, int position, Vrel::CStringW& text) const {
  switch (setIndex) {
    case 0: return GetEmojiTextByType(CEmojiItem::kTypeBuiltin, position, text);
    case 1: return GetEmojiTextByType(CEmojiItem::kTypeSecondSet, position, text);
    default: return false;
  }
}

// Every code point is taken as one UTF-16 unit, as the built-in table writes them. The text
// is built to the item's full length: no entry can overrun a fixed buffer.
bool CEmojiHelper::GetEmojiTextByType(int type, int position, Vrel::CStringW& text) const {
  IEmojiItem* item = GetEmojiItemByType(type, position);
  if (!item) return false;
  std::u16string units;
  for (uint32_t codePoint : item->GetCodePoints()) units += WCHAR(codePoint & 0xFFFF);
  text = std::move(units);
  return true;
}

bool CEmojiHelper::GetBuiltinEmojiText(int position, Vrel::CStringW& text) const {
  if (!GetEmojiTextByType(CEmojiItem::kTypeBuiltin, position, text)) text.Empty();
  return true;
}

IEmojiItem* CEmojiHelper::FindBuiltinEmojiByShortCut(const Vrel::CStringW& text) const {
  if (text.IsEmpty()) return nullptr;
  for (const auto& item : m_builtinEmojis)
    if (item && item->GetShortCut() == text) return item.get();
  return nullptr;
}

IEmojiItem* CEmojiHelper::FindBuiltinByAltText(const Vrel::CStringW& text) const {
  if (text.IsEmpty()) return nullptr;
  for (const auto& item : m_builtinEmojis) {
    auto alt = m_builtinAltTexts.find(item.get());
    if (alt != m_builtinAltTexts.end() && alt->second == text) return item.get();
  }
  return nullptr;
}

IEmojiItem* CEmojiHelper::FindEmojiByShortName(std::u16string_view name) const {
  auto it = m_emojiByShortName.find(name);
  return it == m_emojiByShortName.end() ? nullptr : it->second;
}

IEmojiItem* CEmojiHelper::FindEmojiByText(const Vrel::CStringW& text) const {
  Vrel::CStringW base = text;
  StripEmojiJoiners(base);
  auto it = m_emojiByBaseText.find(base.View());
  return it == m_emojiByBaseText.end() ? nullptr : it->second.get();
}

IEmojiItem* CEmojiHelper::GetLongestShortCutEmoji() const {
  IEmojiItem* longest = nullptr;
  int longestLength = -1;
  for (const auto& item : m_builtinEmojis) {
    if (!item) continue;
    const int length = item->GetShortCut().GetLength();
    if (length > longestLength) longest = item.get(), longestLength = length;
  }
  return longest;
}

// The key grows one unit at a time (joiners left out) while some catalogue text still
// begins with it; the last key found whole is the match. The bound keeps a long text from
// being read further than any emoji can reach.
bool CEmojiHelper::MatchEmojiAtStart(std::u16string_view text, int& length,
                                     IEmojiItem** item) const {
  if (text.empty()) return false;
  size_t bound = m_longestText > 0 ? size_t(m_longestText) : 0;
  if (bound >= text.size()) bound = text.size();
  if (bound == 0) return false;
  int best = -1;
  IEmojiItem* bestItem = nullptr;
  std::u16string key;
  for (size_t i = 0; i < bound; ++i) {
    if (!IsEmojiJoiner(text[i])) key += text[i];
    auto entry = m_emojiByBaseText.lower_bound(std::u16string_view(key));
    if (entry == m_emojiByBaseText.end()) break;
    const std::u16string_view entryKey = entry->first.View();
    if (entryKey == key) {
      best = int(i);
      bestItem = entry->second.get();
    } else if (!entryKey.starts_with(key)) {
      break;
    }
  }
  if (best < 0) return false;
  if (best == 0 && IsEmojiSequenceStartOnly(text[0])) return false;
  length = best + 1;
  if (item) *item = bestItem;
  return true;
}

// The fallback is where the resource library lies, never the process's current folder,
// which anything may have changed.
Vrel::CStringW CEmojiHelper::GetResourceFolder() const {
  if (!m_fallbackFolder) return Vrel::CFileName::GetSpecialDirectory(kEmojiFolderId, false) + u"\\";
  HINSTANCE library = GetResourceInstance();
  if (!library) return Vrel::CStringW();
  WCHAR module[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(library, module, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return Vrel::CStringW();
  std::u16string_view path(module, length);
  const size_t slash = path.find_last_of(u"\\/");
  if (slash == std::u16string_view::npos) return Vrel::CStringW();
  return Vrel::CStringW(path.substr(0, slash + 1));
}

int CEmojiHelper::LoadEmojiImage(Skarn::CTKImage* image, const Vrel::CStringW& path, int width,
                                 int height) {
  if (!image) return 0;
  bool loaded = false;
  Vrel::CStringW file = path;
  if (HasSvgExtension(path)) {
    loaded = image->LoadFromFile(path.GetString()) != FALSE;
    if (!loaded) file = Vrel::CStringW(path.View().substr(0, path.View().size() - 4)) + u".png";
  }
  if (!loaded) loaded = image->LoadFromFile(file.GetString()) != FALSE;
  if (!loaded) return 0;
  if (width > 0 && height > 0 &&
      (image->GetImageWidth() != width || image->GetImageHeight() != height))
    ResizePicture(*image, width, height);
  return 1;
}

// Until the catalogue files are read, nothing is queued.
void CEmojiHelper::LoadEmojiAsync() {}
