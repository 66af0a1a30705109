// The chat data manager's in-memory parts: the file-type icons, the copy-paste and emoji
// faces, the pending marks and records, the copy buffer and the values other code keeps
// here. The settings files, policies and backend queries are in the other two sources.

#include "chat/services/ChatDataManager.h"

#include "chat/input/FontStyleRanges.h"
#include "chat/services/FileTypeIcons.h"

namespace {

// The icon number every unknown extension gets (the table numbers 0 to 11).
constexpr int kGenericIcon = 12;
constexpr int kCodeIcon = 11;
// A code snippet's file kind: its icon does not depend on the name.
constexpr int kCodeSnippetKind = 6;

// The kind comes first and is a plain number, so the first " - " after it ends it, and two
// different pairs never share a key even when an id holds " - " itself. Kind 3 with id "abc" gives
// "3 - abc"; a null id gives the same key as an empty one, "3 - ".
Vrel::CStringW PendingKey(const WCHAR* id, int kind) {
  Vrel::CStringW key;
  key.Format(u"%d - %s", kind, id ? id : u"");
  return key;
}

}  // namespace

CChatDataManager::CChatDataManager() = default;
CChatDataManager::~CChatDataManager() = default;

// ---- file-type icons ----

void CChatDataManager::FillExtensionIcons() {
  // The rows must hold their extensions in lower case with the dot, the form the lookup searches
  // for. If two rows name one extension, the later one wins.
  for (const FileTypeIconRow& row : FileTypeIconRows()) extensionIcons[row.extension] = row.icon;
}

void CChatDataManager::GetFileIconMarkup(Vrel::CStringW& markup, const WCHAR* fileName,
                                         int fileKind) {
  // Stays in force for a name without a dot and for an extension without a row.
  int icon = kGenericIcon;
  if (fileKind == kCodeSnippetKind) {
    icon = kCodeIcon;
  } else {
    const Vrel::CStringW name(fileName);
    // The last dot counts: "a.tar.gz" is looked up as ".gz", and a name such as ".txt" is all
    // extension.
    const int dot = name.ReverseFind(u'.');
    if (dot >= 0) {
      Vrel::CStringW extension = name.Mid(dot);
      extension.MakeLower();
      // An empty map means not filled yet, so the table is read only once a name with a dot needs
      // it.
      if (extensionIcons.empty()) FillExtensionIcons();
      auto found = extensionIcons.find(extension);
      // A row numbered above the generic icon is drawn as the generic one: 15 becomes 12.
      if (found != extensionIcons.end())
        icon = found->second > kGenericIcon ? kGenericIcon : found->second;
    }
  }
  FormatFileIconMarkup(markup, FileTypeIconImage(icon));
}

// ---- the copy-paste face ----

void CChatDataManager::AddCopiedIds(const CopiedIdMap& ids) {
  // Adds to the ids already kept, and the map's values are ignored: {0: 5, 7: 9} adds just 7.
  for (const auto& entry : ids)
    if (entry.first != 0) copyPasteIds.insert(entry.first);
}

void CChatDataManager::ClearCopiedIds() { copyPasteIds.clear(); }

bool CChatDataManager::SetCopiedIds(const CopiedIdSet& ids) {
  // Zero is not filtered here as it is in AddCopiedIds; GetCopyRecord leaves it out when reading.
  copyPasteIds = ids;
  return !copyPasteIds.empty();
}

void CChatDataManager::SetCopyRecord(const CopyRecord& record) {
  CopiedIdSet ids;
  // The items are neither owned nor read, just remembered by address; a null item becomes id 0.
  for (IEmojiItem* item : record) ids.insert(reinterpret_cast<UINT_PTR>(item));
  SetCopiedIds(ids);
}

void CChatDataManager::GetCopyRecord(CopyRecord& record) {
  // Whatever the caller's record held is dropped. The pointers handed back are usable only while
  // their items live, since a kept id does not keep its item alive.
  record.clear();
  for (UINT_PTR id : copyPasteIds)
    if (id != 0) record.insert(reinterpret_cast<IEmojiItem*>(id));
}

// ---- the emoji face ----

void CChatDataManager::SetEmojiBarFlag(UINT value) { emojiBarFlag = value; }
// Held in memory only, unlike the download reminder, whose setter also writes the settings file.
UINT CChatDataManager::GetEmojiBarFlag() { return emojiBarFlag; }

void CChatDataManager::SetEmojiDownloadRemind(UINT remind) {
  // Set before the write, so the new value holds for this run even when no file can be written.
  emojiDownloadRemind = remind;
  WriteConfigInt(u"emoji.download", u"do_remind", static_cast<int>(remind));
}

UINT CChatDataManager::GetEmojiDownloadRemind() { return emojiDownloadRemind; }

// ---- pending work ----

void CChatDataManager::MarkPending(const WCHAR* id, int kind) {
  // Marks are not counted: marking one pair twice leaves one mark, and a single ClearPending
  // removes it.
  pendingKeys.insert(PendingKey(id, kind));
}

bool CChatDataManager::IsPending(const WCHAR* id, int kind) const {
  return pendingKeys.count(PendingKey(id, kind)) != 0;
}

void CChatDataManager::ClearPending(const WCHAR* id, int kind) {
  pendingKeys.erase(PendingKey(id, kind));
}

void CChatDataManager::AddPendingShareRecord(const Vrel::CStringW& guid,
                                             const PendingShareRecord& record) {
  pendingShares[guid] = record;
}

bool CChatDataManager::GetPendingShareRecord(const Vrel::CStringW& guid,
                                             PendingShareRecord& record) const {
  // Searching with find keeps a miss from creating an empty record; on a miss the caller's record
  // stays untouched.
  auto found = pendingShares.find(guid);
  if (found == pendingShares.end()) return false;
  record = found->second;
  return true;
}

size_t CChatDataManager::RemovePendingShareRecord(const Vrel::CStringW& guid) {
  return pendingShares.erase(guid);
}

void CChatDataManager::AddPendingContentCheck(const Vrel::CStringW& checkId,
                                              const PendingContentCheck& check) {
  pendingContentChecks[checkId] = check;
}

// The pointer leads into the map, so changes through it alter the stored check. It survives adding
// or removing other ids and ends when this id is removed.
PendingContentCheck* CChatDataManager::FindPendingContentCheck(const Vrel::CStringW& checkId) {
  auto it = pendingContentChecks.find(checkId);
  return it == pendingContentChecks.end() ? nullptr : &it->second;
}

bool CChatDataManager::FindPendingRequest(const Vrel::CStringW& key, PendingContentCheck& request) {
  const PendingContentCheck* found = FindPendingContentCheck(key);
  if (!found) return false;
  // A copy, so it remains usable after RemovePendingContentCheck; the pointer from
  // FindPendingContentCheck would not.
  request = *found;
  return true;
}

size_t CChatDataManager::RemovePendingContentCheck(const Vrel::CStringW& checkId) {
  return pendingContentChecks.erase(checkId);
}

void CChatDataManager::AddIdPair(const Vrel::CStringW& first, const Vrel::CStringW& second) {
  idPairs[first] = second;
}

// ---- the copy buffer ----

void CChatDataManager::SetCopyBuffer(const Vrel::CStringW& text,
                                     const ns_kavo_messager::StyleRangeMap& styles) {
  // Text and styles are replaced together, so the styles of an earlier copy never stay with a new
  // text.
  copyText = text;
  copyStyles = styles;
}

void CChatDataManager::SetCopiedRichText(
    const Vrel::CStringW& text,
    const std::map<int32_t, std::vector<ns_kavo_messager::StyleRange>>& styles) {
  // BuildFontStyleRanges works on a local copy, which leaves the caller's styles as they are.
  FontStyleRangeMap kinds = styles;
  FontStyleMaskMap masks;
  BuildFontStyleRanges(kinds, masks, 1);
  SetCopyBuffer(text, masks);
}

void CChatDataManager::ResetCopyBuffer() {
  // The share target block is not touched; it has its own reset.
  copyText.Empty();
  copyStyles.clear();
}

// ---- what the module class keeps here ----

void CChatDataManager::SetReloadFlag(int reload) { reloadFlag = reload; }
int CChatDataManager::GetReloadFlag() const { return reloadFlag; }

void CChatDataManager::SetLastEntryRecord(const tagEntryResultRecord& record) {
  lastEntry = record;
}
tagEntryResultRecord CChatDataManager::GetLastEntryRecord() const { return lastEntry; }

void CChatDataManager::SetPendingMeetingRecord(const tagPendingMeetingRecord& record) {
  pendingMeeting = record;
}
tagPendingMeetingRecord CChatDataManager::GetPendingMeetingRecord() const { return pendingMeeting; }

void CChatDataManager::SetPendingCreationText(const WCHAR* text) { pendingCreationText = text; }
Vrel::CStringW CChatDataManager::GetPendingCreationText() const { return pendingCreationText; }

void CChatDataManager::SetPendingPublicChannelId(const WCHAR* id) { pendingPublicChannelId = id; }
Vrel::CStringW CChatDataManager::GetPendingPublicChannelId() const {
  return pendingPublicChannelId;
}

void CChatDataManager::SetJoinDialogChannelId(const WCHAR* id) { joinDialogChannelId = id; }
Vrel::CStringW CChatDataManager::GetJoinDialogChannelId() const { return joinDialogChannelId; }

// Kept in fontScale, which is 100 until the first call. The value is taken as given, so any limits
// are the caller's to apply.
void CChatDataManager::SetPolicy271Value(int value) { fontScale = value; }
int CChatDataManager::GetPolicy271Value() const { return fontScale; }
