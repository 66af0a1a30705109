#pragma once
// The emoji catalogue: the 20 built-in emojis, the catalogue emojis of the emoji pack by
// their base text, their short names, categories, skin-tone variants and pictures, the
// emoji pack's download state, and the user's recent emojis and skin tone. One object, made
// and owned by the chat manager; every operation runs on the UI thread unless it says so.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "emoji/EmojiItem.h"
#include "emoji/EmojiRecords.h"
#include "emoji/IEmojiHelper.h"
#include "module/DownloadRecords.h"
#include "vadorar/Critical.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CEmojiHelper : public IEmojiHelper {
 public:
  static constexpr int kBuiltinEmojiCount = 20;
  // At most this many recent emojis are kept.
  static constexpr int kMaxRecentEmojis = 16;

  // Exact order of UTF-16 units, so that a text can be looked up without a copy.
  struct EmojiTextOrder {
    using is_transparent = void;
    bool operator()(const Vrel::CStringW& a, const Vrel::CStringW& b) const {
      return a.View() < b.View();
    }
    bool operator()(const Vrel::CStringW& a, std::u16string_view b) const { return a.View() < b; }
    bool operator()(std::u16string_view a, const Vrel::CStringW& b) const { return a < b.View(); }
  };
  using EmojiList = std::vector<std::unique_ptr<CEmojiItem>>;
  using NameTable = std::map<const IEmojiItem*, Vrel::CStringW>;
  using EmojiByText = std::map<Vrel::CStringW, std::unique_ptr<CEmojiItem>, EmojiTextOrder>;
  using EmojiByName = std::map<Vrel::CStringW, IEmojiItem*, EmojiTextOrder>;
  // One category of the emoji pack: its emojis' base texts by their place, and its label.
  struct EmojiCategory {
    std::map<uint32_t, Vrel::CStringW> baseTextByOrder;
    Vrel::CStringW label;
  };
  using Categories = std::map<Vrel::CStringW, EmojiCategory>;
  // Keyed by the category's order as decimal text, so "10" stands before "2".
  using CategoriesByOrder = std::map<Vrel::CStringW, EmojiCategory*>;
  using HiddenCodes = std::set<Vrel::CStringW>;
  using RecentEmojis = std::vector<Vrel::CStringW>;
  // A second text by which a built-in emoji may be typed (an emoticon such as ":)").
  using AltTextMap = std::map<const IEmojiItem*, Vrel::CStringW>;

  // What one catalogue load read, built away from the UI thread and merged there.
  struct CatalogueRecord;
  // The pictures one preload read.
  struct ImageCacheRecord;

  // Builds the 20 built-in emojis.
  CEmojiHelper();
  ~CEmojiHelper() override;
  CEmojiHelper(const CEmojiHelper&) = delete;
  CEmojiHelper& operator=(const CEmojiHelper&) = delete;

  // IEmojiHelper, in its order.
  int IsEmojiLoaded() override { return m_loaded; }
  int IsImageCacheReady() override { return m_imageCacheReady; }
  const ImageCache* GetImageCache() override { return &m_imageCache; }
  int CheckEmojiPack(Vrel::CStringW& serverVersion) override;
  int NeedEmojiPack() override;
  int DownloadEmojiPack(const Vrel::CStringW& version) override;
  bool UnpackEmojiPack(const Vrel::CStringW& zipPath, const Vrel::CStringW& folder) override;
  int IsDownloadingEmojiPack() override;
  int CancelEmojiPackDownload() override;
  void LoadEmojiAsync() override;
  int LoadEmojiImage(Skarn::CTKImage* image, const Vrel::CStringW& path, int width,
                     int height) override;

  // 2 (built-in) gives set 0, 4 (the second set) set 1, any other type -1.
  static int EmojiTypeToSetIndex(int type);
  // 1 when the text wishes a happy birthday: the two words apart by one blank or tab, as
  // whole words in any letter case, anywhere in the text; else 0.
  static int IsHappyBirthdayText(const Vrel::CStringW& text);
  // Removes every U+FE0F and U+200D, in place.
  static void StripEmojiJoiners(Vrel::CStringW& text);
  // A short name holding a control character (C0, DEL or C1) is never kept: it would reach
  // the recents of "client.config".
  static bool HasControlCharacter(const Vrel::CStringW& text);

  // The item of set 0 or 1 at the position; null for any other set or position.
  IEmojiItem* GetEmojiItem(int setIndex, int position) const;
  // The first item of type 2 or 4 with that position; null for other types.
  IEmojiItem* GetEmojiItemByType(int type, int position) const;
  // The text of the item of set 0 or 1 at the position; false when there is none.
  bool GetEmojiText(int setIndex, int position, Vrel::CStringW& text) const;
  bool GetEmojiTextByType(int type, int position, Vrel::CStringW& text) const;
  // The built-in emoji's text; true even for a position no built-in has (the text is then
  // empty).
  bool GetBuiltinEmojiText(int position, Vrel::CStringW& text) const;
  // The first built-in whose short cut is exactly the text; null for an empty text.
  IEmojiItem* FindBuiltinEmojiByShortCut(const Vrel::CStringW& text) const;
  // The first built-in whose entry in the name table is the text; null for an empty text.
  IEmojiItem* FindBuiltinEmojiByName(const Vrel::CStringW& text) const;
  // The built-in whose emoticon is exactly the text; null for an empty text.
  IEmojiItem* FindBuiltinByAltText(const Vrel::CStringW& text) const;
  // The catalogue emoji whose short name (or emoticon) is exactly the name, colons included.
  IEmojiItem* FindEmojiByShortName(std::u16string_view name) const;
  // The catalogue emoji whose base text is the text, joiners and variation selectors aside.
  IEmojiItem* FindEmojiByText(const Vrel::CStringW& text) const;
  IEmojiItem* FindCatalogueEmojiByCode(const Vrel::CStringW& code) const {
    return FindEmojiByText(code);
  }
  // The length of the longest catalogue short name; 0 while the catalogue holds none.
  int GetLongestShortNameLength() const { return m_longestShortName; }
  // The built-in with the longest short cut, the first of equal ones.
  IEmojiItem* GetLongestShortCutEmoji() const;
  // The longest catalogue emoji that starts the text: its length in units of the text
  // (joiners and variation selectors included) and its item (`item` may be null). A lone
  // '#', '*', digit, U+2714 or U+2716 is no emoji: only the start of a longer one.
  bool MatchEmojiAtStart(std::u16string_view text, int& length, IEmojiItem** item) const;
  // The folder the emoji pack unpacks into, with a trailing "\"; while the fallback-folder
  // flag is set, the resource library's folder.
  Vrel::CStringW GetResourceFolder() const;
  // Releases every cached picture stream.
  void ReleaseImageCache();
  // With the chat services: checks the pack, reads the compact table while the pack is
  // missing (and downloads it) or else loads the catalogue, then the recents and the tone.
  void Start();

  // Loading (the built-ins, the compact table, the pack's files, the pictures).
  void LoadBuiltinEmojis();
  void LoadCompactEmojiTable();
  // Reads the pack's two files under the folder into a fresh record; null when a file is
  // missing, too large or not of the expected form. Touches no member: any thread.
  static std::unique_ptr<CatalogueRecord> LoadEmojiCatalogue(const Vrel::CStringW& folder);
  // Reads the folder's files with the extension (no case) into the record's cache, within
  // its limits; the number cached. Any thread.
  static int PreloadImages(ImageCacheRecord& record, const Vrel::CStringW& folder,
                           const Vrel::CStringW& extension);
  // Queues the catalogue load of the current resource folder on the chat task queue; what
  // it read is merged on the UI thread (the loaded flag, 20030, kNotifyBannerBarHidden).
  int PostCatalogueLoad();

  // Recent emojis and the skin tone.
  Vrel::CStringW GetEmojiSettingsPath() const;
  void LoadRecentEmojis();
  void SaveRecentEmojis();
  // Puts the short name first; true when it was in the list already (in any letter case).
  bool AddRecentEmoji(const Vrel::CStringW& shortName);
  void LoadSkinTone();
  void SaveSkinTone();
  // false when the tone is the current one; `sync` copies it into user setting 169.
  bool SetSkinTone(const Vrel::CStringW& tone, bool sync);
  static Vrel::CStringW SkinToneFromSetting(int value);
  // The item's variant in the chosen skin tone when a tone is chosen and the catalogue holds
  // that variant; else the item itself.
  IEmojiItem* ApplySkinTone(IEmojiItem* item) const;
  // Both save timers' sink.
  void OnTimer(Vrel::CTimerID* timer);

  // The emoji pack's download.
  // The "version" of "emoji.version" in the resource folder; "0" when absent.
  Vrel::CStringW ReadPackVersion() const;
  BOOL WritePackVersion(const Vrel::CStringW& version);
  static void OnEmojiPackDownloadEvent(void* context, const WCHAR* localPath,
                                       const UrlDownloadProgress& progress, const WCHAR* address,
                                       const WCHAR* requestId);
  void OnEmojiPackDownloaded(const Vrel::CStringW& localFile, int result);
  // The chat task queue's unpack of the downloaded archive.
  bool OnUnpackEmojiPackTask(void* unused);

  // Read by the message parser and the emoji panels.
  const EmojiList& GetBuiltinEmojis() const { return m_builtinEmojis; }
  const EmojiList& GetSecondEmojis() const { return m_secondEmojis; }
  const EmojiByText& GetEmojiByBaseText() const { return m_emojiByBaseText; }
  const EmojiByName& GetEmojiByShortName() const { return m_emojiByShortName; }
  const Categories& GetCategories() const { return m_categories; }
  const CategoriesByOrder& GetCategoriesByOrder() const { return m_categoriesByOrder; }
  const HiddenCodes& GetHiddenCodes() const { return m_hiddenCodes; }
  const RecentEmojis& GetRecentEmojis() const { return m_recentEmojis; }
  const Vrel::CStringW& GetSkinTone() const { return m_skinTone; }
  const AltTextMap& GetBuiltinAltTexts() const { return m_builtinAltTexts; }
  int IsPackNeeded() const { return m_packNeeded; }
  int IsPackDownloading() const { return m_downloading; }
  const EmojiPackProgress& GetPackProgress() const { return m_packProgress; }
  // 0 none; 1 the download failed after its retries; 2 the server announced no version.
  int GetPackFailureState() const { return m_packFailure; }
  void ResetPackFailureState() { m_packFailure = 0; }

 private:
  int UsesFallbackFolder() const { return m_fallbackFolder; }

  friend class EmojiHelperTestApi;

  const EmojiList* ListOfType(int type) const;
  IStream* CachedImageStream(const Vrel::CStringW& path) const;
  // The chat task queue's tasks, and their merges on the UI thread.
  bool OnLoadCatalogueTask(void* unused);
  bool OnPreloadImagesTask(void* unused);
  void MergeCatalogue(CatalogueRecord& record);
  void MergeImageCache(ImageCacheRecord& record);

  EmojiList m_builtinEmojis;
  // No code makes items of the second set; its lookups find nothing.
  EmojiList m_secondEmojis;
  // Never filled: no built-in has a name of its own.
  NameTable m_nameTable;
  // Keyed by the text of the base code points (without joiners); owns the catalogue items.
  EmojiByText m_emojiByBaseText;
  // Short names and emoticons of the catalogue emojis, not owning.
  EmojiByName m_emojiByShortName;
  Categories m_categories;
  CategoriesByOrder m_categoriesByOrder;
  // The longest catalogue emoji text in UTF-16 units: matching reads no further.
  int m_longestText = 0;
  int m_longestShortName = 0;
  // The emoji pack's download.
  Vrel::CStringW m_pendingPackVersion;
  Vrel::CStringW m_downloadRequestId;
  int m_loaded = 0;
  int m_packNeeded = 1;
  int m_downloading = 0;
  EmojiPackProgress m_packProgress;
  int m_packFailure = 0;
  int m_fallbackFolder = 0;
  Vrel::CStringW m_downloadedZipPath;
  // The pictures read into memory, by full path; each stream is released with the cache.
  ImageCache m_imageCache;
  int m_imageCacheReady = 0;
  // Codes the Unicode panel does not list.
  HiddenCodes m_hiddenCodes;
  // A skin-tone modifier ("1f3fb"), empty while the user has chosen none.
  Vrel::CStringW m_skinTone;
  // Short names, the most recent first.
  RecentEmojis m_recentEmojis;
  Vrel::CTimerProcStubTemplate<CEmojiHelper> m_timerProc{this, &CEmojiHelper::OnTimer};
  Vrel::CTimerID m_skinToneTimer;
  Vrel::CTimerID m_recentsTimer;
  int m_autoRetry = 1;
  int m_retryCount = 0;

  AltTextMap m_builtinAltTexts;
  // The folder the queued loads read, set on the UI thread before each post.
  mutable Vrel::CCritical m_loadLock;
  Vrel::CStringW m_loadFolder;
  // Expires first with the object, so a merge posted by a task finds it gone.
  std::shared_ptr<char> m_alive = std::make_shared<char>();
};
