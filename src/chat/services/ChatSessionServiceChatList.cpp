// The two marks the messenger keeps per session (in the chat list, starred) and the id
// lists the chat list is drawn from, filtered so that a session which cannot be shown never
// reaches a row. Also the blocked buddies and the messenger's flagged list entry.

#include <algorithm>

#include "chat/services/ChatSessionService.h"
#include "host/IKavoBuddyGroup.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerListEntry.h"
#include "host/IMessengerSession.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "vadorar/Time.h"

namespace {

using ns_kavo_messager::IKavoMessenger;

// The messenger's mode in which the user's own session is never starred.
constexpr int kModeWithoutOwnSession = 2;

void AppendIds(SessionIdList& out, const ns_kavo_messager::IdList& ids) {
  out.reserve(out.size() + ids.size());
  for (const std::u16string& id : ids) out.emplace_back(id);
}

// The ids before `runEnd` and those from it on usually come each in order (the messenger's
// list goes by id); a run out of order is sorted on its own, so one unordered run (the
// sessions walk) never costs a sort of the whole list, and the two are merged.
void SortUnique(SessionIdList& ids, size_t runEnd) {
  const auto middle = ids.begin() + static_cast<std::ptrdiff_t>(std::min(runEnd, ids.size()));
  if (!std::is_sorted(ids.begin(), middle)) std::sort(ids.begin(), middle);
  if (!std::is_sorted(middle, ids.end())) std::sort(middle, ids.end());
  std::inplace_merge(ids.begin(), middle, ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// For the contact-request session and for sessions under the posting restriction the
// messenger stores the star mark inverted (0 starred, 1 not); every read and write here
// applies it, so callers always see true for starred.
bool IsStarMarkInverted(CChatSessionService& service, const WCHAR* sessionId) {
  return service.IsContactRequestSession(sessionId) || service.IsPostingRestricted(sessionId);
}

}  // namespace

// ---- chat-list mark ----

bool CChatSessionService::ShowSessionInRecentList(const WCHAR* sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  // Starred sessions live in their own section; the others can never be shown as rows.
  if (IsSessionStarred(sessionId) || IsContactRequestSession(sessionId) ||
      IsBuddyBlocked(sessionId) || IsBuddyListExcluded(sessionId))
    return false;
  if (messenger->IsInChatList(sessionId)) return true;
  return messenger->SetInChatList(sessionId, true);
}

bool CChatSessionService::HideSessionFromRecentList(const WCHAR* sessionId, int clear) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  if (clear) {
    if (ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId)) {
      // The same call as MarkSessionRead, then what is left of the unread state.
      session->SetReadByUser();
      session->ClearUnreadState();
    }
  }
  if (!messenger->IsInChatList(sessionId)) return true;
  return messenger->SetInChatList(sessionId, false);
}

bool CChatSessionService::IsSessionInRecentList(const WCHAR* sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && !IsNullOrEmpty(sessionId) && messenger->IsInChatList(sessionId);
}

void CChatSessionService::SetSessionActiveNow(const WCHAR* sessionId) {
  if (ns_kavo_messager::IMessengerSession* session = GetSession(sessionId, 1))
    session->SetActiveTime(Vrel::Time::MM_Svr_Now());
}

// ---- star mark ----

bool CChatSessionService::StarSession(const WCHAR* sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  const int value = IsStarMarkInverted(*this, sessionId) ? 0 : 1;
  if (messenger->SetStarMark(sessionId, value) == 0) return false;
  SendHub<kNotifySessionStarChanged>(sessionId, 0);
  return true;
}

bool CChatSessionService::UnstarSession(const WCHAR* sessionId, int flag) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  const int value = IsStarMarkInverted(*this, sessionId) ? 1 : 0;
  if (messenger->SetStarMark(sessionId, value) == 0) return false;
  SendHub<kNotifySessionStarChanged>(sessionId, flag ? 1 : 0);
  return true;
}

bool CChatSessionService::IsSessionStarred(const WCHAR* sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  const int stored = messenger->GetStarMark(sessionId);
  return IsStarMarkInverted(*this, sessionId) ? stored == 0 : stored != 0;
}

// ---- the id lists ----

void CChatSessionService::GetChatListSessionIds(SessionIdList& ids, int starredApart) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return;
  // A session with unread messages belongs to the list even when nobody put it there yet.
  const int count = messenger->GetSessionCount();
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::IMessengerSession* session = messenger->GetSessionAt(i);
    if (!session || session->GetUnreadCount() + session->GetSecondUnreadCount() <= 0) continue;
    // A copy: adding the session may change what the messenger's texts point to.
    const Vrel::CStringW id(session->GetSessionId());
    ShowSessionInRecentList(id);
    if (!id.IsEmpty()) ids.push_back(id);
  }
  const size_t unread = ids.size();
  ns_kavo_messager::IdList listed;
  messenger->AppendChatListIds(listed);
  AppendIds(ids, listed);
  SortUnique(ids, unread);

  // The blocked group once for the whole list, and not asked per id while it is empty (the
  // usual case), so each kept id costs the session and buddy lookups only.
  ns_kavo_messager::IKavoBuddyGroup* blocked = messenger->GetBuddyGroupByType(kBlockedBuddyGroup);
  if (blocked && blocked->GetMemberCount() <= 0) blocked = nullptr;
  // Kept ids move up in place, in their sorted order.
  ids.erase(std::remove_if(ids.begin(), ids.end(),
                           [&](const Vrel::CStringW& id) {
                             if (starredApart && IsSessionStarred(id)) {
                               HideSessionFromRecentList(id, 0);
                               return true;
                             }
                             ns_kavo_messager::IMessengerSession* session = GetSession(id, 1);
                             if (!session) return true;
                             // The peer is the buddy of a one-to-one session's id; asking it
                             // saves looking the buddy up again.
                             ns_kavo_messager::IMessengerBuddy* peer = session->GetPeerBuddy();
                             const bool excluded =
                                 peer ? peer->IsListExcluded() : IsBuddyListExcluded(id);
                             return excluded || (blocked && blocked->HasBuddy(id));
                           }),
            ids.end());
}

int CChatSessionService::GetStarredSessionIds(SessionIdList& ids) {
  IKavoMessenger* messenger = GetMessenger();
  ns_kavo_messager::IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  if (!self) return 0;
  const Vrel::CStringW selfJid(self->GetJid());
  const int mode = messenger->GetMessengerMode();

  ns_kavo_messager::IdList starred;
  const int answer = messenger->GetStarredSessionIds(starred);
  ids.clear();
  AppendIds(ids, starred);

  // The flagged entry's session keeps its star in the entry, not in the messenger's list.
  if (ns_kavo_messager::IMessengerListEntry* entry = FindFirstFlaggedEntry()) {
    const Vrel::CStringW id(entry->GetId());
    auto found = std::find(ids.begin(), ids.end(), id);
    if (!IsSessionStarred(id)) {
      ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    } else if (found == ids.end() && !id.IsEmpty()) {
      ids.push_back(id);
    }
  }

  const auto hidden = [&](const Vrel::CStringW& id) {
    return !GetSession(id, 1) ||
           (mode == kModeWithoutOwnSession && id.CompareNoCase(selfJid) == 0) ||
           IsBuddyListExcluded(id) || IsBuddyDisabled(id);
  };
  ids.erase(std::remove_if(ids.begin(), ids.end(), hidden), ids.end());
  return answer;
}

void CChatSessionService::GetBlockedBuddyJids(SessionIdList& jids, int skipStarred) {
  IKavoMessenger* messenger = GetMessenger();
  ns_kavo_messager::IKavoBuddyGroup* blocked =
      messenger ? messenger->GetBuddyGroupByType(kBlockedBuddyGroup) : nullptr;
  if (!blocked) return;
  const int count = blocked->GetMemberCount();
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::IMessengerBuddy* member = blocked->GetMemberAt(i);
    if (!member) continue;
    const Vrel::CStringW jid(member->GetJid());
    if (skipStarred && IsSessionStarred(jid)) continue;
    if (member->IsMembershipActive()) jids.push_back(jid);
  }
}

bool CChatSessionService::HasBlockedBuddies() {
  SessionIdList jids;
  GetBlockedBuddyJids(jids, 0);
  return !jids.empty();
}

// ---- the messenger's entry list ----

ns_kavo_messager::IMessengerListEntry* CChatSessionService::FindFirstFlaggedEntry() {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return nullptr;
  const int count = messenger->GetListEntryCount();
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::IMessengerListEntry* entry = messenger->GetListEntryAt(i);
    if (entry && entry->IsFlagged()) return entry;
  }
  return nullptr;
}

void CChatSessionService::UpdateFlaggedEntryText() {
  if (ns_kavo_messager::IMessengerListEntry* entry = FindFirstFlaggedEntry())
    entry->SetText(module_res::Text(module_res::kStringFlaggedEntryText));
}
