// The search manager's, group-member reader's, public-room search's, thread-data service's
// and policy observer's reports, and the public channel search and join they answer.

#include <string>
#include <vector>

#include "account/dialogs/SimpleDlgParams.h"
#include "chat/IPTUIChatManager.h"
#include "chat/services/ChatDataManager.h"
#include "host/IKavoMessenger.h"
#include "host/IKavoPublicRoomSearch.h"
#include "host/IPTSearchMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/NotificationCenter.h"
#include "module/ShortcutMgr.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "search/IPTUISearchManager.h"
#include "vadorar/Policy.h"
#include "win32/Utf.h"

using module_res::Formatted;
using module_res::MarkupEscaped;
using module_res::Text;
using ns_kavo_messager::IdList;
using ns_kavo_messager::IKavoPublicRoomSearch;
using ns_kavo_messager::tagBuddySearchResult;

namespace {

constexpr int kPublicChannelSearchLimit = 256;
constexpr int kPolicyChatFontScale = 271;
constexpr int kPolicyRestoreShortcuts = 217;
constexpr int kPolicyShareToolbarToggle = 265;
constexpr DLG_CMD_CODE kCommandJoinPublicChannel = 47;

const WCHAR* Safe(const WCHAR* text) { return text ? text : u""; }

template <UINT Id>
void SendStringIntRecord(const WCHAR* text, int a, int b, int c) {
  tagStringIntRecord record;
  record.text = Safe(text);
  record.valueA = a;
  record.valueB = b;
  record.valueC = c;
  SendHub<Id>(&record, 0);
}

// One send per id, in order, each with the value and the address of the id's text.
template <UINT Id>
void SendEachId(INT_PTR value, const IdList& ids) {
  for (const std::u16string& each : ids) SendHub<Id>(value, each.c_str());
}

}  // namespace

// ---- search manager ---------------------------------------------------------------

int CYLPTUI::OnMessageSearchResult(const WCHAR* requestId, int result, int count) {
  SendStringIntRecord<kNotifyMessageSearchResult>(requestId, result, count, 0);
  return 0;
}

int CYLPTUI::OnSearchProgress(INT_PTR value, INT_PTR state) {
  SendHub<kNotifySearchProgress>(value, state);
  return 0;
}

int CYLPTUI::OnFileSearchResult(const WCHAR* requestId, int result, int count) {
  SendStringIntRecord<kNotifyFileSearchResult>(requestId, result, 0, count);
  return 0;
}

int CYLPTUI::OnLocalMessageSearchResult(const WCHAR* requestId, int result) {
  SendStringIntRecord<kNotifyLocalMessageSearchResult>(requestId, 0, result, 0);
  return 0;
}

int CYLPTUI::OnRecentSearchResult(const WCHAR* requestId, int count) {
  SendStringIntRecord<kNotifyRecentSearchResult>(requestId, 0, 0, count);
  return 0;
}

int CYLPTUI::OnBuddySearchResult(const WCHAR* requestId, INT_PTR result) {
  // The search manager keeps what the backend delivered before the views hear of it, so a
  // view that takes the notification finds its answer.
  if (IPTUISearchManager* search = GetPTUISearchManager()) {
    std::vector<Vrel::CStringW> ids;
    ns_kavo_messager::IdList delivered;
    if (IPTSearchMgr* backend = GetPTSearchMgr(); backend && requestId)
      backend->GetBuddySearchResult(requestId, delivered);
    for (const std::u16string& id : delivered) ids.emplace_back(id.c_str());
    search->SetBuddySearchResult(Safe(requestId), ids);
    SendHub<kNotifySearchBuddyResult>(requestId, 0);
  }
  if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager())
    sip->OnSearchResult(requestId, result);
  RefreshFirstBuddySearchList(requestId, static_cast<int>(result));
  return 0;
}

// ---- group-member reader ------------------------------------------------------------

int CYLPTUI::OnGroupMembersRead(INT_PTR groupValue) {
  SendHub<kNotifyGroupMembersRead>(groupValue, 0);
  return 0;
}

// ---- public channel search ----------------------------------------------------------

IKavoPublicRoomSearch* CYLPTUI::GetPublicRoomSearch() const {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->GetPublicRoomSearch() : nullptr;
}

void CYLPTUI::SearchPublicChannels(const Vrel::CStringW& keyword) {
  IKavoPublicRoomSearch* search = GetPublicRoomSearch();
  if (!search) return;
  Vrel::CStringW trimmed = keyword;
  trimmed.Trim();
  if (search->IsSearching()) {
    search->Cancel();
    search->SetSink(nullptr);
  }
  m_publicChannelKeyword = trimmed;
  search->SetSink(this);
  const std::string utf8 = pt::Utf16ToUtf8(trimmed.View());
  search->Search(utf8.c_str(), kPublicChannelSearchLimit);
}

const tagBuddySearchResult* CYLPTUI::FindSearchedChannel(const IKavoPublicRoomSearch& search,
                                                         const Vrel::CStringW& channelId) {
  const int count = search.GetCount();
  for (int i = 0; i < count; ++i) {
    const tagBuddySearchResult* channel = search.GetResultAt(i);
    if (channel && channelId.CompareNoCase(channel->id.c_str()) == 0) return channel;
  }
  return nullptr;
}

int CYLPTUI::OnSearchResult(int result, INT_PTR, INT_PTR) {
  CChatDataManager* data = GetChatDataManager();
  if (!data) return 0;
  const Vrel::CStringW pending = data->GetPendingPublicChannelId();
  if (pending.IsEmpty()) return 0;
  IKavoPublicRoomSearch* search = GetPublicRoomSearch();
  if (!search) return 0;

  const char* answered = search->GetKeyword();
  const Vrel::CStringW keyword(pt::Utf8ToUtf16(answered ? answered : ""));
  Vrel::CStringW remembered = m_publicChannelKeyword;
  remembered.Trim();
  if (keyword.CompareNoCase(remembered) != 0 || result != 0) {
    // An answer to an older keyword, or a failed search: the user sees nothing.
    search->Cancel();
    search->SetSink(nullptr);
    return 0;
  }

  const tagBuddySearchResult* found = FindSearchedChannel(*search, pending);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (!found) {
    container->ShowMessage13587();
    return 0;
  }
  // Both are copied before the dialog shows: the result list belongs to the search object.
  const Vrel::CStringW channelId(found->id);
  const Vrel::CStringW channelName(found->name);
  tagSimpleDlgParams p;
  p.caption = Text(module_res::kStringCaption);
  p.description = Formatted(module_res::kStringPublicChannelFound, MarkupEscaped(channelName));
  p.descriptionIsMarkup = true;
  p.okText = Text(module_res::kStringPublicChannelJoin);
  p.cancelText = Text(module_res::kStringCancel);
  p.okCode = kCommandJoinPublicChannel;
  container->ShowSimpleMessageDialog(p);
  if (CChatDataManager* stillThere = GetChatDataManager())
    stillThere->SetJoinDialogChannelId(channelId.GetString());
  return 0;
}

void CYLPTUI::JoinPublicChannelOfDialog() {
  CChatDataManager* data = GetChatDataManager();
  if (!data) return;
  const Vrel::CStringW channelId = data->GetJoinDialogChannelId();
  if (channelId.IsEmpty()) return;
  IKavoPublicRoomSearch* search = GetPublicRoomSearch();
  if (!search) return;
  search->SetSink(this);
  search->JoinChannel(channelId.GetString());
}

int CYLPTUI::OnJoinChannelResult(const WCHAR* channelId, int result) {
  if (result != 0) return 0;
  if (IPTUIChatManager* chat = GetPTUIChatManager()) chat->OpenChatSession(channelId, 1, 1);
  PostHub<kNotifyChatListRefresh>(0, 0);
  return 0;
}

int CYLPTUI::OnSearchEvent(INT_PTR value, INT_PTR detail) {
  SendHub<kNotifyPublicRoomEvent>(value, &detail);
  return 0;
}

// ---- policy observer ------------------------------------------------------------------

void CYLPTUI::OnPolicyUpdated(const kpref::PolicyChangeSet& changes) {
  // The set is ordered by policy id.
  CShortcutMgr* shortcuts = CShortcutMgr::GetInstance();
  for (const auto& entry : changes) {
    const int id = entry.first;
    if (id == kPolicyRestoreShortcuts) {
      shortcuts->RestoreDefaults();
      shortcuts->StoreRegisterResults(true);
      continue;
    }
    if (id == kShareShortcutId) {
      shortcuts->OnShareShortcutSettingChanged();
      continue;
    }
    if ((id >= 248 && id <= 257) || (id >= 259 && id <= 264)) {
      shortcuts->OnShortcutSettingChanged(static_cast<WORD>(id), entry.second);
      continue;
    }
    if (id == kPolicyShareToolbarToggle) {
      shortcuts->OnShareToolbarToggleSetting();
      continue;
    }
    if (id != kPolicyChatFontScale) continue;
    CChatDataManager* data = GetChatDataManager();
    if (!data) continue;
    Vrel::CStringW text;
    if (!QueryStringPolicyValueFromMemory(kPolicyChatFontScale, text, nullptr, nullptr) ||
        text.IsEmpty())
      continue;
    const int scale = ChatFontScaleFromText(text);
    if (scale == 0) continue;
    data->SetPolicy271Value(scale);
    SendHub<kNotifyChatFontScaleChanged>(0, 0);
  }
}

// ---- thread-data service --------------------------------------------------------------

// The backend hands the addresses of its own query and answer records; they pass on as they
// are, and every request that reads them tests them for null first.
int CYLPTUI::OnThreadsSynced(INT_PTR request, INT_PTR result) {
  SendHub<kNotifyThreadsSynced>(
      reinterpret_cast<const ns_kavo_messager::tagMsgLoadParam*>(request),
      reinterpret_cast<const ns_kavo_messager::tagMsgLoadResult*>(result));
  return 0;
}

int CYLPTUI::OnCommentsSynced(INT_PTR request, INT_PTR result) {
  SendHub<kNotifyCommentsSynced>(
      reinterpret_cast<const ns_kavo_messager::CommentQueryParam*>(request),
      reinterpret_cast<const ns_kavo_messager::CommentQueryResult*>(result));
  return 0;
}

int CYLPTUI::OnThreadStateChanged(INT_PTR value, INT_PTR state) {
  // The backend's two values are the addresses of the session id and the thread's root id.
  SendHub<kNotifyThreadStateChanged>(reinterpret_cast<const WCHAR*>(value),
                                     reinterpret_cast<const WCHAR*>(state));
  return 0;
}

int CYLPTUI::OnThreadDataArrived(const WCHAR* sessionId, const WCHAR* threadId, INT_PTR) {
  SendHub<kNotifyThreadDataArrived>(sessionId, threadId);
  return 0;
}

int CYLPTUI::OnThreadInfoChanged(const WCHAR* first, const WCHAR* second, const WCHAR* third,
                                 const WCHAR* fourth, int changed) {
  if (!changed) return 0;
  tagStringQuad quad;
  quad.first = Safe(first);
  quad.second = Safe(second);
  quad.third = Safe(third);
  quad.fourth = Safe(fourth);
  SendHub<kNotifyThreadInfoChanged>(&quad, 0);
  return 0;
}

int CYLPTUI::OnCommentsChanged(INT_PTR, INT_PTR threadValue, const IdList& ids, int changed) {
  if (changed) SendEachId<kNotifyCommentChanged>(threadValue, ids);
  return 0;
}

int CYLPTUI::OnThreadMessageUpdated(const WCHAR* sessionId, const WCHAR* messageId) {
  tagStringTriple triple;
  triple.first = Safe(sessionId);
  triple.second = Safe(messageId);
  SendHub<kNotifyThreadMessageUpdated>(&triple, 1);
  return 0;
}

int CYLPTUI::OnThreadOptionChanged(INT_PTR value) {
  // The backend's value is the address of the session id.
  SendHub<kNotifyThreadOptionChanged>(reinterpret_cast<const WCHAR*>(value), 0);
  return 0;
}

int CYLPTUI::OnParentMessageArrived(INT_PTR, const WCHAR* sessionId, const WCHAR* messageId,
                                    INT_PTR extra) {
  tagThreadParentRecord record;
  record.sessionId = Safe(sessionId);
  record.messageId = Safe(messageId);
  record.value = static_cast<int>(extra);
  SendHub<kNotifyParentMessageArrived>(&record, 0);
  return 0;
}

int CYLPTUI::OnCommentsRemoved(INT_PTR, INT_PTR threadValue, const IdList& ids, INT_PTR) {
  SendEachId<kNotifyCommentRemoved>(threadValue, ids);
  return 0;
}
