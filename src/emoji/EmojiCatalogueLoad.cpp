// The catalogue's sources beyond the built-ins: the compact emoji table of the resource
// library, the emoji pack's two files and its pictures. The pack is outside input read away
// from the UI thread: a load builds a record of its own and the UI thread merges it.

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatTaskQueue.h"
#include "chat/services/HexCodePointsToText.h"
#include "controls/DialogParts.h"
#include "duilib/Delegate.h"
#include "emoji/EmojiCatalogueRecord.h"
#include "emoji/EmojiHelper.h"
#include "emoji/ResourceIds.h"
#include "host/IYLPTAppAPI.h"
#include "module/JsonText.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "vadorar/Convert.h"
#include "vadorar/FileSystem.h"
#include "win32/Win32.h"
#include "win32/WinStream.h"

namespace {

// The conference process learns that the catalogue loaded; it takes no payload.
constexpr int kConfMessageEmojiLoaded = 20030;
// A pack file larger than this is no catalogue file; the load stops as for a missing one.
constexpr LONGLONG kMaxCatalogueFileBytes = 8LL * 1024 * 1024;
// The picture cache holds at most this many files of at most this size; the others are
// read when they are drawn.
constexpr size_t kMaxCachedImages = 10000;
constexpr LONGLONG kMaxCachedImageBytes = 1024 * 1024;

// Codes the Unicode panel does not list.
const WCHAR* const kHiddenEmojiCodes[] = {u"1f595", u"1f1f9-1f1fc"};

struct EmoticonOfCode {
  const char* code;
  const WCHAR* emoticon;
};
const EmoticonOfCode kCatalogueEmoticons[] = {
    {"1f642", u":)"}, {"1f604", u":D"},    {"1f61b", u":P"},
    {"1f641", u":("}, {"1f44d", u":yes:"}, {"1f44e", u":no:"},
};

// The whole file when it opens, is not empty and is at most `limit` bytes; else false.
bool ReadCatalogueFile(const Vrel::CStringW& path, std::string& bytes) {
  HANDLE file = ::CreateFileW(path.GetString(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size = {};
  bool read = ::GetFileSizeEx(file, &size) && size.QuadPart <= kMaxCatalogueFileBytes;
  if (read) {
    bytes.assign(size_t(size.QuadPart), '\0');
    DWORD got = 0;
    read = bytes.empty() || (::ReadFile(file, bytes.data(), DWORD(bytes.size()), &got, nullptr) &&
                             got == bytes.size());
  }
  ::CloseHandle(file);
  return read;
}

// The object's member, null for a value that is no object or lacks it; never throws.
const Json::Value* Member(const Json::Value& object, std::string_view key) {
  return object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
}

const Json::Value* StringMember(const Json::Value& object, std::string_view key) {
  const Json::Value* value = Member(object, key);
  return value && value->isString() ? value : nullptr;
}

Vrel::CStringW WideOf(const Json::Value& text) { return Vrel::A2W_UTF8(text.asString()); }

bool HasSuffixNoCase(std::u16string_view name, std::u16string_view suffix) {
  if (name.size() < suffix.size()) return false;
  name = name.substr(name.size() - suffix.size());
  for (size_t i = 0; i < suffix.size(); ++i) {
    char16_t a = name[i], b = suffix[i];
    if (a >= u'A' && a <= u'Z') a = char16_t(a - u'A' + u'a');
    if (b >= u'A' && b <= u'Z') b = char16_t(b - u'A' + u'a');
    if (a != b) return false;
  }
  return true;
}

// The file's bytes in a moveable block of its size + 1 (the last byte zero, so a document
// read from it ends), under a stream that frees the block when released; null when the
// file cannot be read or is not within the cache's limits.
IStream* StreamOfImageFile(const Vrel::CStringW& path) {
  HANDLE file = ::CreateFileW(path.GetString(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  LARGE_INTEGER size = {};
  IStream* stream = nullptr;
  HGLOBAL block = nullptr;
  if (::GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= kMaxCachedImageBytes)
    block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(size.QuadPart) + 1);
  if (block) {
    void* bytes = ::GlobalLock(block);
    DWORD got = 0;
    const bool read = bytes && ::ReadFile(file, bytes, DWORD(size.QuadPart), &got, nullptr) &&
                      got == size.QuadPart;
    if (bytes) ::GlobalUnlock(block);
    if (!read || FAILED(::CreateStreamOnHGlobal(block, TRUE, &stream))) {
      stream = nullptr;
      ::GlobalFree(block);
    }
  }
  ::CloseHandle(file);
  return stream;
}

ChatTaskQueue* EmojiTaskQueue() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetTaskQueue() : nullptr;
}

}  // namespace

CEmojiHelper::ImageCacheRecord::~ImageCacheRecord() { Release(); }

bool CEmojiHelper::HasControlCharacter(const Vrel::CStringW& text) {
  for (char16_t c : text.View())
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  return false;
}

void CEmojiHelper::ImageCacheRecord::Release() {
  for (auto& [path, stream] : cache)
    if (stream) stream->Release();
  cache.clear();
}

void CEmojiHelper::LoadCompactEmojiTable() {
  m_emojiByShortName.clear();
  m_emojiByBaseText.clear();
  m_categoriesByOrder.clear();
  m_categories.clear();
  m_longestText = 0;
  m_longestShortName = 0;
  HINSTANCE library = GetResourceInstance();
  HRSRC found =
      ::FindResourceW(library, MAKEINTRESOURCEW(kJsonCompactEmojiTable), kJsonResourceType);
  HGLOBAL loaded = found ? ::LoadResource(library, found) : nullptr;
  const char* bytes = loaded ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
  if (!bytes) return;
  Json::Value root;
  if (!ParseJsonText(std::string_view(bytes, ::SizeofResource(library, found)), root, false) ||
      !root.isObject())
    return;
  for (const Json::Value& entry : root) {
    const Json::Value* cp = Member(entry, "cp");
    const Json::Value* output = cp ? StringMember(*cp, "o") : nullptr;
    const Json::Value* base = cp ? StringMember(*cp, "b") : nullptr;
    const Json::Value* shortName = StringMember(entry, "sn");
    if (!output || !base || !shortName) continue;
    const Vrel::CStringW name = WideOf(*shortName);
    const Vrel::CStringW code = WideOf(*base);
    const Vrel::CStringW text = HexCodePointsToText(WideOf(*output).View());
    Vrel::CStringW baseText = HexCodePointsToText(code.View());
    StripEmojiJoiners(baseText);
    if (text.IsEmpty() || baseText.IsEmpty() || CEmojiHelper::HasControlCharacter(name)) continue;
    auto held = m_emojiByBaseText.find(baseText.View());
    if (held != m_emojiByBaseText.end()) {
      m_emojiByShortName.emplace(name, held->second.get());
      continue;
    }
    auto item = std::make_unique<CEmojiItem>();
    item->SetType(CEmojiItem::kTypeCatalogue);
    item->SetCode(code);
    item->SetText(text);
    m_longestText = std::max(m_longestText, text.GetLength());
    m_longestShortName = std::max(m_longestShortName, name.GetLength());
    item->SetShortCut(name);
    m_emojiByShortName.emplace(name, item.get());
    m_emojiByBaseText.emplace(baseText, std::move(item));
  }
}

namespace {

using CatalogueRecord = CEmojiHelper::CatalogueRecord;

// False (nothing kept) unless the categories file is an array; elements of another form
// are left out.
bool ReadEmojiCategories(const std::string& bytes, CatalogueRecord& record) {
  Json::Value root;
  if (!ParseJsonText(bytes, root, false) || !root.isArray()) return false;
  for (const Json::Value& element : root) {
    const Json::Value* name = StringMember(element, "category");
    const Json::Value* label = StringMember(element, "category_label");
    const Json::Value* order = Member(element, "order");
    if (!name || !label || !order || !order->isUInt()) continue;
    const Vrel::CStringW category = WideOf(*name);
    auto [it, added] = record.categories.emplace(category, CEmojiHelper::EmojiCategory{});
    if (added) it->second.label = WideOf(*label);
    Vrel::CStringW orderText;
    orderText.Format(u"%u", order->asUInt());
    record.categoryByOrder.emplace(orderText, category);
  }
  return true;
}

// One "emoji.json" entry into the record; false when it lacks a key or holds a mistyped one.
bool ReadEmojiEntry(const Json::Value& entry,
                    const std::map<Vrel::CStringW, Vrel::CStringW>& emoticons,
                    CatalogueRecord& record) {
  if (!entry.isObject()) return false;
  const Json::Value* points = Member(entry, "code_points");
  const Json::Value* output = points ? StringMember(*points, "output") : nullptr;
  const Json::Value* base = points ? StringMember(*points, "base") : nullptr;
  const Json::Value* shortName = StringMember(entry, "shortname");
  const Json::Value* category = StringMember(entry, "category");
  const Json::Value* order = Member(entry, "order");
  const Json::Value* diversity = Member(entry, "diversity");
  if (!output || !base || !shortName || !category || !order || !order->isUInt()) return false;
  if (diversity && !diversity->isString() && !diversity->isNull()) return false;
  const Vrel::CStringW name = WideOf(*shortName);
  const Vrel::CStringW code = WideOf(*base);
  const Vrel::CStringW text = HexCodePointsToText(WideOf(*output).View());
  Vrel::CStringW baseText = HexCodePointsToText(code.View());
  CEmojiHelper::StripEmojiJoiners(baseText);
  if (text.IsEmpty() || baseText.IsEmpty() || CEmojiHelper::HasControlCharacter(name)) return false;

  auto [held, added] = record.emojiByBaseText.try_emplace(baseText);
  if (added) held->second = std::make_unique<CEmojiItem>();
  CEmojiItem* item = held->second.get();
  item->SetCode(code);
  item->SetType(CEmojiItem::kTypeCatalogue);
  item->SetText(text);
  record.longestText = std::max(record.longestText, text.GetLength());
  item->SetShortCut(name);
  record.longestShortName = std::max(record.longestShortName, name.GetLength());
  auto inCategory = record.categories.find(WideOf(*category));
  if (inCategory != record.categories.end())
    inCategory->second.baseTextByOrder.emplace(order->asUInt(), baseText);
  const Json::Value* variants = Member(entry, "diversities");
  if (variants && variants->isArray()) {
    for (const Json::Value& variant : *variants) {
      if (!variant.isString()) continue;
      const Vrel::CStringW variantText = HexCodePointsToText(WideOf(variant).View());
      if (!variantText.IsEmpty()) item->AddDiversity(variantText);
    }
  }
  item->SetDiversity(diversity && diversity->isString() ? WideOf(*diversity) : Vrel::CStringW());
  const Json::Value* genders = Member(entry, "genders");
  item->SetHasGenders(genders && !genders->empty() ? 1 : 0);
  record.emojiByShortName.emplace(name, item);
  auto emoticon = emoticons.find(baseText);
  if (emoticon != emoticons.end()) record.emojiByShortName.emplace(emoticon->second, item);
  return true;
}

}  // namespace

std::unique_ptr<CEmojiHelper::CatalogueRecord> CEmojiHelper::LoadEmojiCatalogue(
    const Vrel::CStringW& folder) {
  std::map<Vrel::CStringW, Vrel::CStringW> emoticons;
  for (const EmoticonOfCode& entry : kCatalogueEmoticons)
    emoticons.emplace(HexCodePointsToText(Vrel::A2W_UTF8(entry.code).View()), entry.emoticon);
  std::string emojiBytes, categoryBytes;
  if (!ReadCatalogueFile(folder + u"emoji.json", emojiBytes) ||
      !ReadCatalogueFile(folder + u"emoji-categories.json", categoryBytes))
    return nullptr;
  auto record = std::make_unique<CatalogueRecord>();
  if (!ReadEmojiCategories(categoryBytes, *record)) return nullptr;
  categoryBytes.clear();
  Json::Value root;
  if (!ParseJsonText(emojiBytes, root, false) || !root.isObject()) return nullptr;
  emojiBytes.clear();
  for (const Json::Value& entry : root) ReadEmojiEntry(entry, emoticons, *record);
  for (const WCHAR* code : kHiddenEmojiCodes) record->hiddenCodes.insert(code);
  return record;
}

int CEmojiHelper::PreloadImages(ImageCacheRecord& record, const Vrel::CStringW& folder,
                                const Vrel::CStringW& extension) {
  record.Release();
  WIN32_FIND_DATAW found = {};
  HANDLE find = vrel_fs_find_first(folder.GetString(), &found);
  if (find == INVALID_HANDLE_VALUE) return 0;
  do {
    if (record.cache.size() >= kMaxCachedImages) break;
    const std::u16string_view name(found.cFileName);
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name.empty() ||
        !HasSuffixNoCase(name, extension.View()))
      continue;
    const Vrel::CStringW path = folder + u"\\" + Vrel::CStringW(name);
    if (IStream* stream = StreamOfImageFile(path)) {
      auto [at, added] = record.cache.emplace(path, stream);
      if (!added) stream->Release();
    }
  } while (::FindNextFileW(find, &found));
  ::FindClose(find);
  return int(record.cache.size());
}

int CEmojiHelper::PostCatalogueLoad() {
  ChatTaskQueue* queue = EmojiTaskQueue();
  if (!queue) return 0;
  {
    Vrel::CCriticalGuard guard(m_loadLock);
    m_loadFolder = GetResourceFolder();
  }
  return queue->Post(DuiLib::MakeDelegate(this, &CEmojiHelper::OnLoadCatalogueTask));
}

void CEmojiHelper::LoadEmojiAsync() {
  if (!PostCatalogueLoad()) return;
  if (!m_imageCacheReady)
    if (ChatTaskQueue* queue = EmojiTaskQueue())
      queue->Post(DuiLib::MakeDelegate(this, &CEmojiHelper::OnPreloadImagesTask));
}

bool CEmojiHelper::OnLoadCatalogueTask(void*) {
  Vrel::CStringW folder;
  {
    Vrel::CCriticalGuard guard(m_loadLock);
    folder = m_loadFolder;
  }
  std::shared_ptr<CatalogueRecord> record = LoadEmojiCatalogue(folder);
  if (!record) return true;
  CMethodInvokeManager::GetInstance()->PostInvoke(
      new CAliveTask(m_alive, [this, record]() { MergeCatalogue(*record); }));
  return true;
}

bool CEmojiHelper::OnPreloadImagesTask(void*) {
  Vrel::CStringW images;
  {
    Vrel::CCriticalGuard guard(m_loadLock);
    images = m_loadFolder + u"Emojis";
  }
  auto record = std::make_shared<ImageCacheRecord>();
  if (PreloadImages(*record, images, u".svg") == 0) PreloadImages(*record, images, u".png");
  CMethodInvokeManager::GetInstance()->PostInvoke(
      new CAliveTask(m_alive, [this, record]() { MergeImageCache(*record); }));
  return true;
}

// Items the catalogue holds already are updated in place, so the rows' pointers to them stay
// good; the categories are the load's own.
void CEmojiHelper::MergeCatalogue(CatalogueRecord& record) {
  std::unordered_map<const IEmojiItem*, IEmojiItem*> liveOf;
  liveOf.reserve(record.emojiByBaseText.size());
  for (auto& [baseText, item] : record.emojiByBaseText) {
    auto held = m_emojiByBaseText.find(baseText.View());
    if (held == m_emojiByBaseText.end()) {
      liveOf[item.get()] = item.get();
      m_emojiByBaseText.emplace(baseText, std::move(item));
      continue;
    }
    CEmojiItem* live = held->second.get();
    live->SetCode(item->GetCode());
    live->SetType(CEmojiItem::kTypeCatalogue);
    live->SetText(item->GetText());
    live->SetShortCut(item->GetShortCut());
    for (const Vrel::CStringW& variant : *item->GetDiversities()) live->AddDiversity(variant);
    live->SetDiversity(item->GetDiversity());
    live->SetHasGenders(item->HasGenders());
    liveOf[item.get()] = live;
  }
  for (const auto& [name, item] : record.emojiByShortName) {
    auto live = liveOf.find(item);
    if (live != liveOf.end()) m_emojiByShortName.emplace(name, live->second);
  }
  m_categoriesByOrder.clear();
  m_categories = std::move(record.categories);
  for (const auto& [orderText, name] : record.categoryByOrder) {
    auto category = m_categories.find(name);
    if (category != m_categories.end()) m_categoriesByOrder.emplace(orderText, &category->second);
  }
  // Items the compact table left stay matchable, so the bound covers them too.
  m_longestText = std::max(m_longestText, record.longestText);
  m_longestShortName = std::max(m_longestShortName, record.longestShortName);
  m_hiddenCodes.insert(record.hiddenCodes.begin(), record.hiddenCodes.end());
  m_loaded = 1;
  if (IYLPTAppAPI* app = GetPTAppAPI()) app->SendConfMessage(kConfMessageEmojiLoaded, nullptr, 0);
  PostHub<kNotifyBannerBarHidden>(0, 0);
}

void CEmojiHelper::MergeImageCache(ImageCacheRecord& record) {
  ReleaseImageCache();
  m_imageCache.swap(record.cache);
  m_imageCacheReady = 1;
}
