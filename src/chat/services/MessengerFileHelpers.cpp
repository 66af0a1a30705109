/*
 * Answers small questions about buddies and shared files: names, ownership, share times, state,
 * policy and order. The messenger and the policy service are fetched from the UI module on each
 * call, and a missing one leads to an empty string, 0 or false. Functions given a file id open the
 * file through ScopedFileObject for the length of the call and answer false when there is none.
 */
#include "chat/services/MessengerFileHelpers.h"

#include "chat/services/ChatFileRecords.h"
#include "host/IFileRestrictionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerFileShareList.h"
#include "host/IWebFile.h"
#include "module/YLPTUI.h"
#include "win32/WideCrt.h"

namespace {

using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerBuddy;

constexpr WCHAR kFileHelpersStarredSession[] = u"special_session_starred_msgs";

IKavoMessenger* FileHelpersMessenger() {
  CYLPTUI* module = GetYLPTUI();
  return module ? module->GetMessenger() : nullptr;
}

IFileRestrictionService* FileHelpersPolicy() {
  CYLPTUI* module = GetYLPTUI();
  return module ? module->GetFilePolicyMgr() : nullptr;
}

bool FileHelpersHasText(const WCHAR* text) { return text && *text; }

// Null matches nothing, not even another null, so a share without a session id cannot pass as the
// session sought.
bool FileHelpersSameNoCase(const WCHAR* a, const WCHAR* b) {
  return a && b && Vrel::CStringW(a).CompareNoCase(b) == 0;
}

// The signed-in user's JID; empty while nobody is signed in.
const WCHAR* FileHelpersMyJid(IKavoMessenger* messenger) {
  IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  const WCHAR* jid = self ? self->GetJid() : nullptr;
  return FileHelpersHasText(jid) ? jid : nullptr;
}

int64_t FileHelpersShareInSession(const IMessengerFileShareList* shares, const WCHAR* sessionId,
                                  bool isGroup, const WCHAR* myJid, int64_t from, int64_t to) {
  if (!shares) return 0;
  // The first match in list order wins, even if a later record is newer; both ends of the range
  // count. 0 stands for no match.
  const LONGLONG count = shares->GetCount();
  for (LONGLONG i = 0; i < count; ++i) {
    const IMessengerFileShare* share = shares->GetAt(i);
    if (!share) continue;
    const int64_t time = share->GetTime();
    if (time < from || time > to) continue;
    const WCHAR* session = share->GetSessionId();
    // Outside a group, a share recorded under the user's own JID counts too; for a group only the
    // group's id does.
    if (FileHelpersSameNoCase(session, sessionId) ||
        (!isGroup && FileHelpersSameNoCase(session, myJid)))
      return time;
  }
  return 0;
}

int64_t FileHelpersLatestShare(const IWebFile& file, int64_t from, int64_t to) {
  const IMessengerFileShareList* shares = file.GetShareList();
  const LONGLONG count = shares ? shares->GetCount() : 0;
  // Without share records the file's own time stands in, not held against the range. With records,
  // for a range of 100 to 200, times 90, 150 and 180 give 180, while 90 and 210 give 0.
  if (count <= 0) return file.GetTime();
  int64_t latest = 0;
  for (LONGLONG i = 0; i < count; ++i) {
    const IMessengerFileShare* share = shares->GetAt(i);
    if (!share) continue;
    const int64_t time = share->GetTime();
    // Strictly later only: of equal times the earlier record stands.
    if (time != 0 && time >= from && time <= to && time > latest) latest = time;
  }
  return latest;
}

}  // namespace

Vrel::CStringW GetBuddyDisplayName(IMessengerBuddy* buddy) {
  if (!buddy || !FileHelpersMessenger()) return Vrel::CStringW();
  for (const WCHAR* name : {buddy->GetScreenName(), buddy->GetSecondName(), buddy->GetThirdName()})
    if (FileHelpersHasText(name)) return Vrel::CStringW(name);
  const WCHAR* jid = buddy->GetJid();
  return Vrel::CStringW(jid ? jid : u"");
}

Vrel::CStringW GetFileOwnerName(IWebFile* file) {
  IKavoMessenger* messenger = FileHelpersMessenger();
  if (!file || !messenger) return Vrel::CStringW();
  const WCHAR* owner = file->GetOwnerJid();
  IMessengerBuddy* buddy =
      FileHelpersHasText(owner) ? messenger->GetBuddyWithJid(owner, 0, 0) : nullptr;
  const WCHAR* name = buddy ? buddy->GetScreenName() : nullptr;
  return Vrel::CStringW(name ? name : u"");
}

bool IsFileOwnedByMe(const WCHAR* fileId) {
  const WCHAR* myJid = FileHelpersMyJid(FileHelpersMessenger());
  if (!myJid) return false;
  ScopedFileObject file(fileId);
  return file && FileHelpersSameNoCase(file.Get()->GetOwnerJid(), myJid);
}

int64_t FindFileShareInSession(IWebFile* file, const WCHAR* sessionId, int64_t from, int64_t to) {
  IKavoMessenger* messenger = FileHelpersMessenger();
  const WCHAR* myJid = FileHelpersMyJid(messenger);
  if (!file || !myJid) return 0;
  // With no session or the starred id there is no chat to match, so the latest share in range from
  // any session is taken.
  if (!FileHelpersHasText(sessionId) || wcscmp(sessionId, kFileHelpersStarredSession) == 0)
    return FileHelpersLatestShare(*file, from, to);
  // messenger needs no null test here: a non-null myJid can only have come from it.
  const bool isGroup = messenger->GetGroupById(sessionId) != nullptr;
  return FileHelpersShareInSession(file->GetShareList(), sessionId, isGroup, myJid, from, to);
}

bool IsFileStateBusy(const WCHAR* fileId) {
  ScopedFileObject file(fileId);
  if (!file) return false;
  const int state = file.Get()->GetState();
  return state == 1 || state == 4 || state == 5;
}

bool GetFileStatusFlag(const WCHAR* fileId) {
  ScopedFileObject file(fileId);
  return file && file.Get()->GetStatusFlag();
}

// This and IsFileRestrictedWithSecondTest split the restricted paths by the secondary test;
// without a service or a path both are false.
bool IsFileBlockedByPolicy(const WCHAR* path) {
  IFileRestrictionService* policy = FileHelpersPolicy();
  if (!policy || !path) return false;
  return policy->IsRestricted(path) && !policy->IsSecondaryRestriction(path);
}

bool IsFileRestrictedWithSecondTest(const WCHAR* path) {
  IFileRestrictionService* policy = FileHelpersPolicy();
  if (!policy || !path) return false;
  return policy->IsRestricted(path) && policy->IsSecondaryRestriction(path);
}

bool IsImageFile(const WCHAR* fileId) {
  ScopedFileObject file(fileId);
  if (!file) return false;
  const int kind = file.Get()->GetFileType();
  return kind == 1 || kind == 4 || kind == 5;
}

bool IsWhiteboardFile(const WCHAR* fileId) {
  ScopedFileObject file(fileId);
  return file && file.Get()->IsWhiteboard();
}

// Newer shares come first, and equal times fall back to the id in descending order, ignoring case:
// at one time "b" precedes "a". Equal keys must give false, as std::sort requires of a comparer.
bool CompareFilesByTimeThenName(const SharedFileOrderKey& a, const SharedFileOrderKey& b) {
  if (a.shareTime != b.shareTime) return a.shareTime > b.shareTime;
  return a.fileId.CompareNoCase(b.fileId) > 0;
}
