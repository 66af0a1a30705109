#include "chat/list/ChatAllFilesFilterChoices.h"

#include <set>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ISessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "contacts/IPTUIContactsManager.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerBuddyStore.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "host/IPTSearchMgr.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "notifications/presence/AccNotify.h"
#include "search/IPTUISearchManager.h"
#include "search/SearchUIManager.h"

namespace {

using ns_kavo_messager::IdList;
using ns_kavo_messager::IdSet;
using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerBuddy;

// The messenger's self-chat mode in which the user's own chat is not offered.
constexpr int kAfcSelfChatHidden = 2;

bool AfcHasText(const WCHAR* text) { return text && *text; }

Vrel::CStringW AfcLowered(const WCHAR* text) {
  Vrel::CStringW lowered = text ? text : u"";
  lowered.MakeLower();
  return lowered;
}

// The name a filter shows for a buddy: its screen name, else its third, else its second
// name; the JID when it has none of them, so that no choice is blank.
Vrel::CStringW AfcBuddyName(IMessengerBuddy* buddy) {
  for (const WCHAR* name : {buddy->GetScreenName(), buddy->GetThirdName(), buddy->GetSecondName()})
    if (AfcHasText(name)) return Vrel::CStringW(name);
  const WCHAR* jid = buddy->GetJid();
  return Vrel::CStringW(jid ? jid : u"");
}

// The user's own chat as the session filter names it.
Vrel::CStringW AfcWithSelfSign(const Vrel::CStringW& name) {
  return name + u" (" + module_res::Text(chat_res::kStringChatListSelfSign) + u")";
}

IdList AfcToIdList(const std::vector<Vrel::CStringW>& ids) {
  IdList list;
  list.reserve(ids.size());
  for (const Vrel::CStringW& id : ids) list.emplace_back(id.View());
  return list;
}

std::vector<Vrel::CStringW> AfcFromIdList(const IdList& ids) {
  std::vector<Vrel::CStringW> list;
  list.reserve(ids.size());
  for (const std::u16string& id : ids) list.emplace_back(id.c_str());
  return list;
}

// Keeps the view's filter events off for a rebuild and puts the previous setting back.
class AfcQuietFilters {
 public:
  explicit AfcQuietFilters(IAllFilesChoiceView* view)
      : m_view(view), m_was(view->SetFilterEventsEnabled(false)) {}
  ~AfcQuietFilters() { m_view->SetFilterEventsEnabled(m_was); }
  AfcQuietFilters(const AfcQuietFilters&) = delete;
  AfcQuietFilters& operator=(const AfcQuietFilters&) = delete;

 private:
  IAllFilesChoiceView* m_view;
  bool m_was;
};

}  // namespace

CChatAllFilesFilterChoices::CChatAllFilesFilterChoices() = default;
CChatAllFilesFilterChoices::~CChatAllFilesFilterChoices() = default;

const Vrel::CStringW& CChatAllFilesFilterChoices::OwnId() {
  if (m_ownId.IsEmpty()) {
    IKavoMessenger* messenger = GetKavoMessenger();
    IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
    if (self && self->GetJid()) m_ownId = self->GetJid();
  }
  return m_ownId;
}

void CChatAllFilesFilterChoices::OnFilterSearchTextChanged(const WCHAR* text, bool sessionFilter) {
  m_pendingGroupMemberId.Empty();
  if (!m_pView) return;
  const Vrel::CStringW typed = text ? text : u"";
  if (!sessionFilter) {
    GatherSenderCandidates(typed, m_pView->GetSessionValue());
    BuildFilterChoices(m_senderCandidates, typed, false);
    return;
  }
  IPTUISearchManager* search = GetPTUISearchManager();
  if (!search) return;
  if (typed.IsEmpty()) {
    std::vector<Vrel::CStringW> recent;
    search->GetSuggestedContacts(false, recent);
    m_sessionCandidates = std::move(recent);
    BuildFilterChoices(m_sessionCandidates, u"", true);
    return;
  }
  // The answer comes as a session-search notification, also when the backend refused (the
  // request id then reads as the local placeholder).
  Vrel::CStringW requestId;
  search->StartBuddySearch(requestId, typed, 1, 1);
  m_sessionSearchRequestId = requestId;
  m_sessionSearchText = typed;
  IKavoMessenger* messenger = GetKavoMessenger();
  if (messenger && messenger->SearchBuddyByKey(typed)) m_pendingGroupMemberId = typed;
}

void CChatAllFilesFilterChoices::GatherSenderCandidates(const Vrel::CStringW& text,
                                                        const Vrel::CStringW& sessionId) {
  m_pendingContactSearchText.Empty();
  IKavoMessenger* messenger = GetKavoMessenger();
  IPTUISearchManager* search = GetPTUISearchManager();
  if (!messenger || !search) return;
  std::vector<Vrel::CStringW> found;
  if (!sessionId.IsEmpty() && sessionId.Compare(kStarredSessionId) != 0) {
    ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId);
    if (session && session->IsGroup()) {
      search->SearchBuddies(text, sessionId, found);
    } else if (session) {
      // A one-to-one chat's files are the peer's and the user's; the user is offered by the
      // fixed entry, so the peer is the only named candidate.
      IMessengerBuddy* peer = session->GetPeerBuddy();
      const WCHAR* jid = peer ? peer->GetJid() : nullptr;
      const IdList keywords{std::u16string(AfcLowered(text).View())};
      if (AfcHasText(jid) && (text.IsEmpty() || messenger->MatchesKeywordWords(jid, keywords)))
        found.emplace_back(jid);
    }
  } else if (!text.IsEmpty()) {
    if (messenger->SearchBuddyByKey(text)) m_pendingContactSearchText = text;
    search->SearchBuddies(text, u"", found);
  } else {
    search->GetSuggestedContacts(true, found);
  }
  m_senderCandidates = std::move(found);
}

bool CChatAllFilesFilterChoices::SelfEntryMatches(const Vrel::CStringW& text, bool sessionFilter) {
  if (text.IsEmpty()) return true;
  IKavoMessenger* messenger = GetKavoMessenger();
  IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  if (!self || !GetPTUIChatManager()) return false;
  Vrel::CStringW name = GetBuddyDisplayName(self);
  if (sessionFilter) name = AfcWithSelfSign(name);
  name.MakeLower();
  return name.Find(AfcLowered(text).GetString()) >= 0;
}

void CChatAllFilesFilterChoices::BuildFilterChoices(const std::vector<Vrel::CStringW>& candidates,
                                                    const WCHAR* text, bool sessionFilter) {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!m_pView || !messenger || !GetPTUISearchManager() || !messenger->GetMyself()) return;
  const Vrel::CStringW typed = text ? text : u"";
  const Vrel::CStringW own = OwnId();
  std::vector<AllFilesFilterChoice> choices;
  const bool selfOffered = !own.IsEmpty() && SelfEntryMatches(typed, sessionFilter);
  if (sessionFilter) {
    choices.push_back({module_res::Text(chat_res::kStringAllFilesAnyChat), Vrel::CStringW()});
    choices.push_back(
        {module_res::Text(chat_res::kStringRowStarredMessages), Vrel::CStringW(kStarredSessionId)});
    if (selfOffered && messenger->GetSelfChatMode() != kAfcSelfChatHidden) {
      Vrel::CStringW name;
      if (ISessionService* sessions = GetSessionService())
        sessions->GetSessionDisplayName(own, name, 0);
      choices.push_back({AfcWithSelfSign(name), own});
    }
  } else {
    choices.push_back({module_res::Text(chat_res::kStringAllFilesAnyone), Vrel::CStringW()});
    if (selfOffered) choices.push_back({module_res::Text(chat_res::kStringSenderSelf), own});
  }

  int listed = 0;
  int hidden = 0;
  for (const Vrel::CStringW& id : candidates) {
    if (!own.IsEmpty() && id.CompareNoCase(own) == 0) continue;
    if (!IsFilterItemValid(id)) continue;
    if (IMessengerBuddy* buddy = messenger->GetBuddyWithJid(id, 0, 0)) {
      if (buddy->IsHiddenFromChat()) {
        ++hidden;
        continue;
      }
      choices.push_back({AfcBuddyName(buddy), id});
      ++listed;
    } else if (sessionFilter) {
      if (ns_kavo_messager::IMessengerGroup* group = messenger->GetGroupById(id)) {
        const WCHAR* name = group->GetGroupName();
        choices.push_back({Vrel::CStringW(name ? name : u""), id});
        ++listed;
      }
    }
  }

  AfcQuietFilters quiet(m_pView);
  if (sessionFilter) {
    // A chat that is no longer offered takes the sender filter back to the people of the
    // chat now selected.
    if (m_pView->SetSessionChoices(choices)) {
      GatherSenderCandidates(Vrel::CStringW(), m_pView->GetSessionValue());
      BuildFilterChoices(m_senderCandidates, u"", false);
    }
    return;
  }
  m_pView->SetSenderChoices(choices);
  const bool notice = !typed.IsEmpty() && listed == 0 && hidden > 0;
  m_pView->SetSenderNoticeShown(notice);
  if (notice && m_pView->IsSenderDropDownOpen())
    NotifyAccText(module_res::Text(chat_res::kStringSearchHiddenResults));
}

bool CChatAllFilesFilterChoices::IsFilterItemValid(const WCHAR* id) {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !GetSessionService()) return true;
  const WCHAR* key = id ? id : u"";
  if (ns_kavo_messager::IMessengerGroup* group = messenger->GetGroupById(key))
    return group->IsEncrypted();
  if (!messenger->GetBuddyWithJid(key, 0, 0)) return true;
  IPTUIContactsManager* contacts = GetPTUIContactsManager();
  return contacts && contacts->IsPresenceExempt(key);
}

bool CChatAllFilesFilterChoices::GetFilterItemText(const WCHAR* id, Vrel::CStringW& text) {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !AfcHasText(id)) return false;
  Vrel::CStringW name;
  if (IMessengerBuddy* buddy = messenger->GetBuddyWithJid(id, 0, 0)) {
    if (buddy->IsHiddenFromChat()) return false;
    name = AfcBuddyName(buddy);
  } else if (ns_kavo_messager::IMessengerGroup* group = messenger->GetGroupById(id)) {
    if (group->GetGroupName()) name = group->GetGroupName();
  }
  if (name.IsEmpty()) return false;
  text = name;
  return true;
}

void CChatAllFilesFilterChoices::OnSessionSearchAnswered(const WCHAR* requestId) {
  // A refused search leaves the local placeholder as its id and is answered without one.
  const bool local =
      m_sessionSearchRequestId.Compare(CSearchUIManager::kDefaultLocalRequestId) == 0;
  if (local) {
    m_sessionSearchRequestId.Empty();
  } else if (!requestId || m_sessionSearchRequestId.IsEmpty() ||
             m_sessionSearchRequestId.Compare(requestId) != 0) {
    return;
  }
  IPTUISearchManager* search = GetPTUISearchManager();
  if (!search || !m_pView) return;
  std::vector<Vrel::CStringW> found;
  search->GetBuddySearchResult(local ? CSearchUIManager::kDefaultLocalRequestId : requestId,
                               m_sessionSearchText, found, false, 0, true);
  m_sessionCandidates = std::move(found);
  BuildFilterChoices(m_sessionCandidates, m_sessionSearchText, true);
}

void CChatAllFilesFilterChoices::AddFetchedContacts(std::vector<Vrel::CStringW>& into) {
  IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddyStore* store =
      messenger ? messenger->GetSecondBuddyStore() : nullptr;
  if (!store) return;
  const Vrel::CStringW own = OwnId();
  std::set<Vrel::CStringW> held(into.begin(), into.end());
  for (int i = 0, n = store->GetCount(); i < n; ++i) {
    IMessengerBuddy* buddy = store->GetAt(i);
    const WCHAR* jid = buddy ? buddy->GetJid() : nullptr;
    if (!AfcHasText(jid) || (!own.IsEmpty() && own.CompareNoCase(jid) == 0)) continue;
    if (held.insert(Vrel::CStringW(jid)).second) into.emplace_back(jid);
  }
}

void CChatAllFilesFilterChoices::OnContactFetchDone(const tagStringQuad* record) {
  if (!record || record->third.IsEmpty()) return;
  const Vrel::CStringW key = record->third;
  if (!m_pendingGroupMemberId.IsEmpty() && m_pendingGroupMemberId.CompareNoCase(key) == 0) {
    m_pendingGroupMemberId.Empty();
    AddFetchedContacts(m_sessionCandidates);
    IPTSearchMgr* backend = GetPTSearchMgr();
    if (!backend) return;
    IdList offered;
    backend->FilterSessionCandidates(AfcToIdList(m_sessionCandidates), offered);
    BuildFilterChoices(AfcFromIdList(offered), key, true);
  } else if (!m_pendingContactSearchText.IsEmpty() &&
             m_pendingContactSearchText.CompareNoCase(key) == 0) {
    m_pendingContactSearchText.Empty();
    AddFetchedContacts(m_senderCandidates);
    IKavoMessenger* messenger = GetKavoMessenger();
    if (!messenger) return;
    const IdList held = AfcToIdList(m_senderCandidates);
    IdList completed;
    messenger->CompleteMentionCandidates(key, IdSet(held.begin(), held.end()), completed);
    BuildFilterChoices(AfcFromIdList(completed), key, false);
  }
}
