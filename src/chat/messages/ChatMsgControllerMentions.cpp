// The sending side of a message page: whether the header shows the encryption icon, and the
// mention list (the people the compose box offers after "@", the channels after "#").

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "phone/IPTUIPhoneManager.h"
#include "win32/Win32.h"

using ns_kavo_messager::IdList;
using ns_kavo_messager::IMessengerBuddy;
using ns_kavo_messager::IMessengerGroup;
using ns_kavo_messager::IMessengerSession;

namespace {

// The pending keys the mention list sets: an empty mention text, a member search under way.
constexpr int kPendingEmptyAtText = 0;
constexpr int kPendingMemberSearch = 3;
constexpr WCHAR kEmptyAtTextKey[] = u"is_at_text_empty";
// The everyone entry is offered for a typed text that begins one of these words.
constexpr const WCHAR* kEveryoneWords[] = {u"all", u"everyone"};
constexpr int kAtCandidateKindApart = 8;

Vrel::CStringW AtLowered(const Vrel::CStringW& text) {
  Vrel::CStringW out(text);
  out.MakeLower();
  return out;
}

bool AtBegins(const WCHAR* name, const Vrel::CStringW& loweredPrefix) {
  if (!name) return false;
  return AtLowered(Vrel::CStringW(name)).Find(loweredPrefix) == 0;
}

bool IsAccountUnusable(const IMessengerBuddy& buddy) {
  const int status = buddy.GetAccountStatus();
  return status == ns_kavo_messager::BuddyAccount_Deactivated ||
         status == ns_kavo_messager::BuddyAccount_Disabled;
}

}  // namespace

// ---- the encryption icon ----

void CChatMsgController::UpdateEncryptionIcon() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IMessengerSession* session = messenger ? messenger->GetSessionById(m_strSessionId) : nullptr;
  if (!service || !session) return;
  messenger->RefreshEncryptionMode();
  const int mode = messenger->GetEncryptionMode();
  ns_kavo_messager::SessionEncryptionRecord record;
  messenger->GetSessionRecord(m_strSessionId, record);

  bool show = false;
  Vrel::CStringW tip;
  // Notes to self and a broadcast group never carry the icon.
  if (service->GetMyJid() == m_strSessionId || service->IsBroadcastSession(m_strSessionId)) {
    show = false;
  } else if (service->IsBuddy(m_strSessionId)) {
    IMessengerBuddy* peer = session->GetPeerBuddy();
    if (!peer) return;
    const int state = peer->GetEncryptionState(mode);
    show = state == 1 || state == 2;
    if (show) tip = module_res::Text(chat_res::kStringEncryptedChatTip);
  } else if (service->IsGroup(m_strSessionId)) {
    IMessengerGroup* group = session->GetGroup();
    if (!group) return;
    if (group->IsEncrypted()) {
      show = true;
      tip = module_res::Text(chat_res::kStringEncryptedGroupTip);
    } else if (mode == 2) {
      show = true;
      tip = module_res::Text(chat_res::kStringGroupEncryptionRequiredTip);
    }
  }
  if (m_pPanel) m_pPanel->SetEncryptionIcon(show, tip);
}

// ---- the mention list ----

// The compose box's mention list: the session's members (or the messenger's list for a key)
// shown in the window container's popup at the caret.

bool CChatMsgController::IsOfferedGroupMember(IMessengerBuddy* buddy, const Vrel::CStringW& me) {
  if (!buddy || !buddy->GetJid() || me == buddy->GetJid()) return false;
  return !buddy->IsSpecialMember() &&
         buddy->GetAccountStatus() != ns_kavo_messager::BuddyAccount_Deactivated;
}

void CChatMsgController::CollectDefaultAtCandidates(IdList& out) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* service = GetSessionService();
  IMessengerSession* session = messenger ? messenger->GetSessionById(m_strSessionId) : nullptr;
  IMessengerGroup* group = session && session->IsGroup() ? session->GetGroup() : nullptr;
  if (!group) {
    out.push_back(m_strSessionId.GetString());
    return;
  }
  const Vrel::CStringW me = service ? service->GetMyJid() : Vrel::CStringW();
  const int count = group->GetMemberCount();
  out.reserve(out.size() + static_cast<size_t>(count > 0 ? count : 0) + 1);
  for (int i = 0; i < count; ++i) {
    IMessengerBuddy* member = group->GetMemberAt(i);
    if (IsOfferedGroupMember(member, me)) out.push_back(member->GetJid());
  }
  // The group's own id stands for everyone.
  out.push_back(m_strSessionId.GetString());
}

void CChatMsgController::FilterAtCandidatesByPrefix(const Vrel::CStringW& text, IdList& out) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!m_pPanel || !messenger) return;
  const std::vector<Vrel::CStringW>& chosen = m_pPanel->GetChosenParticipants();
  if (chosen.size() < 2) return;
  const Vrel::CStringW prefix = AtLowered(text);
  for (const Vrel::CStringW& jid : chosen) {
    IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid, 0, 0);
    if (!buddy) continue;
    if (AtBegins(buddy->GetScreenName(), prefix) || AtBegins(buddy->GetNameField5(), prefix) ||
        AtBegins(buddy->GetNameField6(), prefix) || AtBegins(buddy->GetSecondName(), prefix))
      out.push_back(jid.GetString());
  }
}

void CChatMsgController::UpdateAtList(const WCHAR* text, IAtListWndSink* owner) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* service = GetSessionService();
  if (!messenger || !owner || !service) return;
  const Vrel::CStringW typed(text ? text : u"");
  IdList candidates;
  if (!m_strSessionId.IsEmpty() && service->IsGroup(m_strSessionId)) {
    if (typed.IsEmpty()) {
      CollectDefaultAtCandidates(candidates);
    } else {
      IMessengerSession* session = messenger->GetSessionById(m_strSessionId);
      IMessengerGroup* group = session ? session->GetGroup() : nullptr;
      IdList found;
      if (group) group->SearchMembers(typed, found);
      const Vrel::CStringW me = service->GetMyJid();
      for (const std::u16string& jid : found)
        if (IsOfferedGroupMember(messenger->GetBuddyWithJid(jid.c_str(), 0, 0), me))
          candidates.push_back(jid);
      const Vrel::CStringW lowered = AtLowered(typed);
      for (const WCHAR* word : kEveryoneWords) {
        if (Vrel::CStringW(word).Find(lowered) != 0) continue;
        candidates.push_back(m_strSessionId.GetString());
        break;
      }
    }
  } else if (!m_strSessionId.IsEmpty()) {
    return;
  } else if (m_bNewChatMode) {
    FilterAtCandidatesByPrefix(typed, candidates);
  }
  if (candidates.empty()) {
    HideAtCandidates();
    return;
  }
  if (typed.IsEmpty()) {
    if (CChatDataManager* data = GetChatDataManager())
      data->MarkPending(kEmptyAtTextKey, kPendingEmptyAtText);
  }
  OfferAtCandidates(std::move(candidates), kAtListModePeople, owner);
}

bool CChatMsgController::IsAtCandidateExcluded(const Vrel::CStringW& jid, bool phoneOnly) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !GetSessionService()) return true;
  IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid, 0, 0);
  if (!buddy || messenger->IsBuddyBarred(jid) || buddy->IsSpecialMember() ||
      IsAccountUnusable(*buddy) || buddy->IsExcludedFromMentions())
    return true;
  if (phoneOnly) return false;
  return buddy->GetKindCode() == kAtCandidateKindApart;
}

int CChatMsgController::ShowAtList(const Vrel::CStringW& text, bool phoneOnly,
                                   const IdList* results) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  CChatDataManager* data = GetChatDataManager();
  if (!messenger || !data) return 0;
  m_strAtText = text;
  m_bAtPhoneOnly = phoneOnly;

  IdList local;
  if (text.IsEmpty()) messenger->GetRecentMentionCandidates(local);
  else messenger->MatchMentionCandidates(text, local);
  std::set<std::u16string> seen(local.begin(), local.end());
  if (results && !results->empty()) {
    for (const std::u16string& jid : *results)
      if (seen.insert(jid).second) local.push_back(jid);
  } else if (text.GetLength() >= kMemberSearchMinLength) {
    // Every keystroke restarts the wait, so only the text the user paused on is searched.
    m_memberSearchTimer.Stop();
    m_memberSearchTimer.Start(kMemberSearchDelayMs, this, false);
    data->MarkPending(m_strSessionId, kPendingMemberSearch);
  }

  IPTUIPhoneManager* phone = phoneOnly ? GetPTUIPhoneManager() : nullptr;
  if (phoneOnly && !phone) return 0;
  IdList candidates;
  for (const std::u16string& jid : local) {
    if (IsAtCandidateExcluded(jid.c_str(), phoneOnly)) continue;
    if (phone) {
      std::u16string number;
      int kind = 0;
      phone->GetNumberForSession(number, jid.c_str(), kind);
      if (number.empty()) continue;
    }
    candidates.push_back(jid);
  }
  if (candidates.empty()) {
    HideAtCandidates();
    return 0;
  }
  // The search's list serves the compose box of this page.
  IAtListWndSink* sink = m_pPanel ? &m_pPanel->GetInputBoxHelper() : nullptr;
  if (!sink) return 0;
  OfferAtCandidates(std::move(candidates), kAtListModePeople, sink);
  return 1;
}

void CChatMsgController::RunMemberSearch() {
  if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
    messenger->SearchBuddyByKey(m_strAtText);
}

void CChatMsgController::OnMemberSearchDone(const Vrel::CStringW& key) {
  CChatDataManager* data = GetChatDataManager();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!data || !messenger || data->IsMemberSearchBlocked()) return;
  if (key.IsEmpty() || key != m_strAtText || !data->IsPending(m_strSessionId, kPendingMemberSearch))
    return;
  IdList results;
  messenger->GetBuddySearchResult(key, results);
  data->ClearPending(m_strSessionId, kPendingMemberSearch);
  ShowAtList(m_strAtText, m_bAtPhoneOnly, &results);
}

void CChatMsgController::ShowAtListFor(const WCHAR* key, IAtListWndSink* owner) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!owner || !GetSessionService() || !messenger) return;
  if (m_strSessionId.IsEmpty() && !m_bNewChatMode) return;
  const std::u16string self(key ? key : u"");
  IdList listed;
  messenger->GetCandidatesForKey(self.c_str(), listed);
  IdList candidates;
  for (const std::u16string& jid : listed)
    if (jid != self) candidates.push_back(jid);
  if (candidates.empty()) {
    HideAtCandidates();
    return;
  }
  OfferAtCandidates(std::move(candidates), kAtListModeKeyed, owner);
}

POINT CChatMsgController::GetAtListPoint() {
  POINT pt = {0, 0};
  DuiLib::CRichEditUI* edit = m_pPanel ? m_pPanel->GetInput() : nullptr;
  HWND window = m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
  if (!edit || !window) return pt;
  long start = 0;
  long end = 0;
  edit->GetSel(start, end);
  pt = edit->GetCharPos(end);
  pt.y += m_pPaintManager->ToPixel(kAtListCaretDrop);
  ::ClientToScreen(window, &pt);
  return pt;
}

void CChatMsgController::OfferAtCandidates(IdList candidates, int mode, IAtListWndSink* sink) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (!messenger || !container || !m_pPaintManager) return;
  // Sorted first, the set is built in one pass from its end (a large group's members come
  // in the messenger's order, not the set's).
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  const ns_kavo_messager::IdSet ordered(std::make_move_iterator(candidates.begin()),
                                        std::make_move_iterator(candidates.end()));
  IdList shown;
  messenger->CompleteMentionCandidates(u"", ordered, shown);
  container->ShowAtListWnd(m_pPaintManager->GetPaintWindow(), m_strSessionId, mode,
                           GetSessionService(), sink, GetAtListPoint(), shown, mode, TRUE, 0,
                           static_cast<UINT>(m_pPaintManager->GetScale()));
}

void CChatMsgController::HideAtCandidates() {
  if (CYLWndContainer* container = CYLWndContainer::GetInstance()) container->HideAtListWnd();
}
