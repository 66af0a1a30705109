// The two marks the messenger keeps per session (in the chat list, starred) and the id
// lists the chat list is drawn from, filtered so that a session which cannot be shown never
// reaches a row. The chat list's answer is kept between calls until something it is drawn
// from changes (the service's own writes drop it, and any notice the hub carries makes it
// stale, which covers every messenger report). Also the
// blocked buddies and the messenger's flagged list entry.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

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

// The ids of the chat list, kept in the strings the messenger answered (moved, never copied),
// and beside them what the sessions walk learnt of each: whether it found the session, and
// whether the list leaves it out for its buddy (asked while the walk holds the session).
using ListedIds = ns_kavo_messager::IdList;
struct ListedMark {
  bool walked = false;
  bool excluded = false;
};

// What the sessions walk learns of one session, a pass at a time.
struct WalkedSession {
  ns_kavo_messager::IMessengerSession* session = nullptr;
  const WCHAR* text = nullptr;
  // Where the session stands in the list; the list's size when it is not there.
  size_t place = SIZE_MAX;
  ns_kavo_messager::IMessengerBuddy* peer = nullptr;
};

// Sessions the walk asks at a time: enough reads to keep the memory busy, few enough that
// what one pass fetched is still at hand for the next.
constexpr size_t kWalkBlock = 32;

// More runs than this and a sort costs less than merging them.
constexpr size_t kMostMergedRuns = 64;

// Sorts by id, merging the ascending runs the ids come in, then drops repeats. The sessions
// walk and the messenger's list each come in id order, so the whole list is a few runs and
// costs a few merges, never a sort of every id; ids in no order cost what a sort costs.
void SortUnique(ListedIds& ids) {
  std::vector<size_t> bounds{0};
  for (auto at = ids.begin(); at != ids.end();) {
    at = std::is_sorted_until(at, ids.end());
    bounds.push_back(static_cast<size_t>(at - ids.begin()));
  }
  const auto place = [&ids](size_t index) {
    return ids.begin() + static_cast<std::ptrdiff_t>(index);
  };
  if (bounds.size() - 1 > kMostMergedRuns) {
    std::sort(ids.begin(), ids.end());
  } else {
    // Neighbouring runs merge pairwise, halving their number each pass.
    while (bounds.size() > 2) {
      const size_t runs = bounds.size() - 1;
      std::vector<size_t> merged{0};
      for (size_t i = 0; i + 2 <= runs; i += 2) {
        std::inplace_merge(place(bounds[i]), place(bounds[i + 1]), place(bounds[i + 2]));
        merged.push_back(bounds[i + 2]);
      }
      if (runs % 2 != 0) merged.push_back(bounds[runs]);
      bounds.swap(merged);
    }
  }
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// The index of `id` in `listed` (sorted, without repeats), or the list's size. `from` keeps
// where the last search ended: ids asked in order each find theirs at once or a few doubling
// steps on, so a walk in id order reads the list once; an id before the last starts from the
// front.
size_t FindListed(const ListedIds& listed, std::u16string_view id, size_t& from) {
  const auto before = [](const std::u16string& entry, std::u16string_view key) {
    return std::u16string_view(entry) < key;
  };
  auto low = listed.begin() + static_cast<std::ptrdiff_t>(std::min(from, listed.size()));
  if (low != listed.begin() && id < std::u16string_view(*(low - 1))) low = listed.begin();
  auto high = low;
  for (std::ptrdiff_t step = 1; high != listed.end() && before(*high, id); step *= 2) {
    low = high + 1;
    high = listed.end() - high > step ? high + step : listed.end();
  }
  const auto at = std::lower_bound(low, high, id, before);
  from = static_cast<size_t>(at - listed.begin());
  return at != listed.end() && std::u16string_view(*at) == id ? from : listed.size();
}

// Whether the chat list leaves the session out for its buddy. The peer is the buddy of a
// one-to-one session's id; asking it saves looking the buddy up again.
bool IsLeftOut(CChatSessionService& service, ns_kavo_messager::IMessengerSession& session,
               const WCHAR* id) {
  ns_kavo_messager::IMessengerBuddy* peer = session.GetPeerBuddy();
  return peer ? peer->IsListExcluded() : service.IsBuddyListExcluded(id);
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
  DropKeptChatList();
  return messenger->SetInChatList(sessionId, true);
}

bool CChatSessionService::HideSessionFromRecentList(const WCHAR* sessionId, int clear) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  if (clear) {
    if (ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId)) {
      DropKeptChatList();
      // The same call as MarkSessionRead, then what is left of the unread state.
      session->SetReadByUser();
      session->ClearUnreadState();
    }
  }
  if (!messenger->IsInChatList(sessionId)) return true;
  DropKeptChatList();
  return messenger->SetInChatList(sessionId, false);
}

bool CChatSessionService::IsSessionInRecentList(const WCHAR* sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && !IsNullOrEmpty(sessionId) && messenger->IsInChatList(sessionId);
}

void CChatSessionService::SetSessionActiveNow(const WCHAR* sessionId) {
  if (ns_kavo_messager::IMessengerSession* session = GetSession(sessionId, 1)) {
    DropKeptChatList();
    session->SetActiveTime(Vrel::Time::MM_Svr_Now());
  }
}

// ---- star mark ----

bool CChatSessionService::StarSession(const WCHAR* sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  const int value = IsStarMarkInverted(*this, sessionId) ? 0 : 1;
  DropKeptChatList();
  if (messenger->SetStarMark(sessionId, value) == 0) return false;
  SendHub<kNotifySessionStarChanged>(sessionId, 0);
  return true;
}

bool CChatSessionService::UnstarSession(const WCHAR* sessionId, int flag) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  const int value = IsStarMarkInverted(*this, sessionId) ? 1 : 0;
  DropKeptChatList();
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
  // Only the answer to a call that brings no ids of its own is kept: the list drawn from the
  // messenger alone, which is what every refresh of the chat list asks for.
  const bool keepable = ids.empty();
  IKavoMessenger* messenger = GetMessenger();
  // Every report of the messenger reaches the module's listeners through the hub, so a
  // notice since the answer was kept may have changed what it is drawn from. The session
  // count also catches a session that came or went with a report that told nobody.
  const uint64_t notices = CNotificationCenter::GetInstance()->NoticeCount();
  const int sessions = messenger ? messenger->GetSessionCount() : 0;
  if (keepable && m_chatListKept && m_keptStarredApart == starredApart &&
      m_keptMessenger == messenger && m_keptNotices == notices && m_keptSessions == sessions) {
    ids = m_keptChatList;
    return;
  }
  WalkChatList(ids, starredApart);
  if (!keepable || !messenger) return;
  // Kept after the walk: what it changed itself (sessions it added to the list, starred ones
  // it took out) dropped the kept answer on the way, and a second walk now answers the same.
  // The count is the one read before the walk: a notice the walk's own changes caused makes
  // the next call walk again rather than trust an answer drawn before it.
  m_keptNotices = notices;
  m_keptSessions = sessions;
  m_keptChatList = ids;
  m_keptStarredApart = starredApart;
  m_keptMessenger = messenger;
  m_chatListKept = true;
}

void CChatSessionService::WalkChatList(SessionIdList& ids, int starredApart) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return;
  ListedIds listed;
  {
    ns_kavo_messager::IdList answer;
    messenger->AppendChatListIds(answer);
    if (ids.empty()) {
      listed.swap(answer);
    } else {
      listed.reserve(ids.size() + answer.size());
      for (Vrel::CStringW& id : ids) listed.push_back(std::move(id).Take());
      std::move(answer.begin(), answer.end(), std::back_inserter(listed));
    }
    ids.clear();
  }
  SortUnique(listed);
  // One walk of the sessions, in id order as the list is, so finding each in the list reads
  // it once: it hands every listed id its session, and a session with unread messages joins
  // the list even when nobody put it there yet.
  std::vector<ListedMark> marks(listed.size());
  ListedIds fresh;
  size_t from = 0;
  const int count = messenger->GetSessionCount();
  for (int start = 0; start < count; start += static_cast<int>(kWalkBlock)) {
    // A block at a time, each pass asking one thing of every session in it (the session, its
    // id, its peer, the peer's mark) and asking the memory for what the next pass reads: the
    // messenger keeps its sessions and buddies wherever it made them, and the block's reads
    // then wait on the memory together instead of one after another.
    std::array<WalkedSession, kWalkBlock> block;
    const size_t size = static_cast<size_t>(std::min(count - start, static_cast<int>(kWalkBlock)));
    for (size_t i = 0; i < size; ++i) {
      block[i].session = messenger->GetSessionAt(start + static_cast<int>(i));
      __builtin_prefetch(block[i].session);
    }
    for (size_t i = 0; i < size; ++i) {
      if (!block[i].session) continue;
      block[i].text = block[i].session->GetSessionId();
      __builtin_prefetch(block[i].text);
    }
    for (size_t i = 0; i < size; ++i) {
      WalkedSession& step = block[i];
      if (IsNullOrEmpty(step.text)) continue;
      step.place = FindListed(listed, step.text, from);
      if (step.place >= listed.size()) continue;
      step.peer = step.session->GetPeerBuddy();
      __builtin_prefetch(step.peer);
    }
    for (size_t i = 0; i < size; ++i) {
      const WalkedSession& step = block[i];
      if (IsNullOrEmpty(step.text)) continue;
      if (step.place < listed.size()) {
        marks[step.place].walked = true;
        marks[step.place].excluded =
            step.peer ? step.peer->IsListExcluded() : IsBuddyListExcluded(step.text);
        continue;
      }
      if (step.session->GetUnreadCount() + step.session->GetSecondUnreadCount() <= 0) continue;
      fresh.emplace_back(step.text);
    }
  }
  // Added after the walk: adding a session may change what the messenger's texts point to.
  for (const std::u16string& id : fresh) ShowSessionInRecentList(id.c_str());
  if (!fresh.empty()) {
    // The fresh ids are in none of the list's: one merge keeps each mark beside its id.
    SortUnique(fresh);
    ListedIds merged;
    std::vector<ListedMark> mergedMarks;
    merged.reserve(listed.size() + fresh.size());
    mergedMarks.reserve(listed.size() + fresh.size());
    size_t next = 0;
    const auto keepListedBefore = [&](const std::u16string* bound) {
      for (; next < listed.size() && (!bound || listed[next] < *bound); ++next) {
        merged.push_back(std::move(listed[next]));
        mergedMarks.push_back(marks[next]);
      }
    };
    for (std::u16string& id : fresh) {
      keepListedBefore(&id);
      if (next < listed.size() && listed[next] == id) continue;
      merged.push_back(std::move(id));
      mergedMarks.emplace_back();
    }
    keepListedBefore(nullptr);
    listed.swap(merged);
    marks.swap(mergedMarks);
  }

  // The blocked group once for the whole list, and not asked per id while it is empty (the
  // usual case), so each kept id costs its buddy at most.
  ns_kavo_messager::IKavoBuddyGroup* blocked = messenger->GetBuddyGroupByType(kBlockedBuddyGroup);
  if (blocked && blocked->GetMemberCount() <= 0) blocked = nullptr;
  ids.reserve(listed.size());
  for (size_t i = 0; i < listed.size(); ++i) {
    Vrel::CStringW id(std::move(listed[i]));
    if (starredApart && IsSessionStarred(id)) {
      HideSessionFromRecentList(id, 0);
      continue;
    }
    // Sessions the walk does not hand out (prepared ones, those it just added) are looked up.
    bool excluded = marks[i].excluded;
    if (!marks[i].walked) {
      ns_kavo_messager::IMessengerSession* session = GetSession(id, 1);
      if (!session) continue;
      excluded = IsLeftOut(*this, *session, id);
    }
    if (excluded || (blocked && blocked->HasBuddy(id))) continue;
    ids.push_back(std::move(id));
  }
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
