#include "emoji/EmojiHelper.h"

#include <algorithm>
#include <string>

#include "chat/input/SvgStream.h"
#include "duilib/RenderEngine.h"
#include "emoji/ResourceIds.h"
#include "module/ModuleEntry.h"
#include "skarn/TKImage.h"
#include "vadorar/FileName.h"
#include "win32/Win32.h"

namespace {

struct BuiltinEmoticon {
  int position;
  const WCHAR* emoticon;
};

// The emoticons that may be typed for built-in emojis, by position.
const BuiltinEmoticon kBuiltinEmoticonTable[] = {
    {0, u":)"},
    {2, u":D"},
    {3, u":P"},
    {5, u":("},
};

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

}  // namespace

CEmojiHelper::CEmojiHelper() {
  m_builtinEmojis.reserve(kBuiltinEmojiCount);
  LoadBuiltinEmojis();
  for (const BuiltinEmoticon& entry : kBuiltinEmoticonTable)
    if (IEmojiItem* item = GetEmojiItemByType(CEmojiItem::kTypeBuiltin, entry.position))
      m_builtinAltTexts[item] = entry.emoticon;
}

// The items go with their lists and maps, the timers with their members.
CEmojiHelper::~CEmojiHelper() { ReleaseImageCache(); }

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

// The name table is never filled, so no built-in is found by a name.
IEmojiItem* CEmojiHelper::FindBuiltinEmojiByName(const Vrel::CStringW& text) const {
  if (text.IsEmpty()) return nullptr;
  for (const auto& item : m_builtinEmojis) {
    auto name = m_nameTable.find(item.get());
    if (name != m_nameTable.end() && name->second == text) return item.get();
  }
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

void CEmojiHelper::ReleaseImageCache() {
  if (m_imageCache.empty()) return;
  for (auto& [path, stream] : m_imageCache)
    if (stream) stream->Release();
  m_imageCache.clear();
}

// The cached stream of the path, null while the cache is not ready or lacks it.
IStream* CEmojiHelper::CachedImageStream(const Vrel::CStringW& path) const {
  if (!m_imageCacheReady) return nullptr;
  auto cached = m_imageCache.find(path);
  return cached == m_imageCache.end() ? nullptr : cached->second;
}

// An SVG is drawn at the scale that fills the asked size (the greater of the two ratios);
// a PNG is scaled to the size when it has another.
int CEmojiHelper::LoadEmojiImage(Skarn::CTKImage* image, const Vrel::CStringW& path, int width,
                                 int height) {
  if (!image) return 0;
  Vrel::CStringW file = path;
  if (HasSvgExtension(path)) {
    DuiLib::SVGParameterProcessor processor(path.GetString());
    IStream* cached = CachedImageStream(path);
    DuiLib::TSVGImage* svg = cached ? LoadSvgFromStream(cached)
                                    : DuiLib::CRenderEngine::SVGLoadFromFile(path.GetString());
    if (svg) {
      float scale = 1.0f;
      if (width != 0 && height != 0 && svg->width > 0 && svg->height > 0)
        scale =
            std::max(float(unsigned(width)) / svg->width, float(unsigned(height)) / svg->height);
      processor.ProcessImage(svg);
      HBITMAP bitmap = DuiLib::CRenderEngine::GpBitmapFromSVG(svg, scale * 100);
      DuiLib::CRenderEngine::SVGFree(svg);
      const BOOL taken = bitmap && image->LoadFromBitmap(bitmap);
      if (bitmap) DeleteObject(bitmap);
      return taken ? 1 : 0;
    }
    file = Vrel::CStringW(path.View().substr(0, path.View().size() - 4)) + u".png";
  }
  if (IStream* cached = CachedImageStream(file)) {
    image->LoadFromStream(cached);
  } else if (!image->LoadFromFile(file.GetString())) {
    return 0;
  }
  if (width != 0 && height != 0 && !image->IsNull() &&
      (image->GetImageWidth() != width || image->GetImageHeight() != height))
    image->ResizeImage(width, height, 1);
  return 1;
}

// The pack check decides between the compact table with a download and the pack's own
// files; the recents and the tone follow either way.
void CEmojiHelper::Start() {
  Vrel::CStringW serverVersion;
  if (CheckEmojiPack(serverVersion)) {
    LoadCompactEmojiTable();
    if (m_autoRetry) m_retryCount = 0;
    DownloadEmojiPack(serverVersion);
  } else {
    LoadEmojiAsync();
  }
  LoadRecentEmojis();
  LoadSkinTone();
}
