// The messenger face: the results of channel and group actions. Each result becomes one
// tagGroupEventInfo, sent to the hub and destroyed when the send returns; a failure shows
// its error text instead and sends nothing.

#include "chat/services/ChatSessionService.h"
#include "chat/IPTUIChatManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/NotificationCenter.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLPTUIMessengerSink.h"
#include "module/YLWndContainer.h"
#include "account/dialogs/SimpleDlgParams.h"

using namespace ns_kavo_messager;
using namespace module_res;

namespace {

// Result codes with a text of their own.
constexpr int kGroupNotAllowed = 8;
// ShowGroupError has no case for this code. OnGroupActionResult catches it before the general
// check and opens a dialog; a 9 that reaches ShowGroupError another way, such as through
// OnGroupMembersAdded, gets the general text with the number in it.
constexpr int kGroupMoved = 9;
constexpr int kGroupNotFound = 10;
constexpr int kGroupLimit = 40;
constexpr int kGroupRemoved = 46;
constexpr int kGroupInviteRefused = 50;

// Builds one string per id through the vector's range constructor, so order and duplicates are
// kept and the event owns its copies.
std::vector<Vrel::CStringW> CopyIds(const IdList& ids) {
  return std::vector<Vrel::CStringW>(ids.begin(), ids.end());
}

// The fields most results carry: both strings, the group, the time, the text (as the second
// copy), V1 to V4 and Y.
tagGroupEventInfo CommonFields(const GroupActionResult& result) {
  // Starts from a fresh record, so whatever is not set here, such as g4, members, ids and u1 to
  // u3, keeps its default until the calling handler fills it.
  tagGroupEventInfo info;
  info.g1 = result.firstId.c_str();
  info.g2 = result.secondId.c_str();
  info.g3 = result.groupId.c_str();
  info.time = result.time;
  info.text2 = result.text.c_str();
  info.v1 = result.v1;
  info.v2 = result.v2;
  info.v3 = result.v3;
  info.v4 = result.v4;
  info.y = result.y;
  return info;
}

// The notification id is a template argument, fixed at compile time. The record goes as the second
// value after a plain 0; OnGroupInfoChanged and OnGroupPairEvent call SendHub themselves because
// their record goes first.
template <UINT Id>
void SendGroupEvent(const tagGroupEventInfo& info) {
  SendHub<Id>(0, &info);
}

// The messenger may pass null for an id it does not have.
const WCHAR* TextOrEmpty(const WCHAR* text) { return text ? text : u""; }

}  // namespace

// The value matters for the limit text alone. Code 40 with value 500 formats the limit text with
// 500; code 12 with value 500 falls to the default, which formats the code 12 and drops the 500.
void CYLPTUI::ShowGroupError(int code, int value) {
  Vrel::CStringW text;
  switch (code) {
    case kGroupNotAllowed: text = Text(kStringGroupErrorNotAllowed); break;
    case kGroupNotFound: text = Text(kStringGroupErrorNotFound); break;
    case kGroupLimit: text = Formatted(kStringGroupErrorLimit, value); break;
    case kGroupRemoved: text = Text(kStringGroupErrorRemoved); break;
    default: text = Formatted(kStringGroupErrorOther, code); break;
  }
  CYLWndContainer::GetInstance()->ShowPlainMessage(nullptr, text, 0);
}

// Does nothing when the module object is absent. The handlers return 0 either way, so the
// messenger does not learn whether the text was shown.
void CYLPTUIMessengerSink::ShowGroupResultError(int code, int value) {
  if (CYLPTUI* ui = GetYLPTUI()) ui->ShowGroupError(code, value);
}

void CYLPTUIMessengerSink::ShowInvitationRefused(const WCHAR* groupId) {
  ISessionService* sessions = GetChatSessionService();
  // Without the session service neither text can be chosen nor the owner looked up, so the refusal
  // then passes without a tip.
  if (!sessions) return;
  const UINT textId = sessions->IsGroupFlagA(groupId) ? kStringGroupInviteRestrictedChannel
                                                      : kStringGroupInviteRestricted;
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(Text(textId), 2, 0, Vrel::CString(), 0,
                                                     nullptr, Vrel::CString(), false, 0, false);
  // Fetched after the tip on purpose of order: a missing messenger skips only the refresh of the
  // owner's details, and the user still sees why the invitation failed.
  IKavoMessenger* messenger = GetSinkMessenger();
  if (!messenger) return;
  const Vrel::CStringW owner = sessions->GetGroupOwner(groupId);
  messenger->RefreshBuddyInfo(owner.GetString(), 1);
}

// Opens the chat only for a non-empty id while the module reports chat as available, but clears
// the pending creation text in either case. The clearing comes last, so code that runs inside
// OpenChatSession can still read that text. If either manager is missing, nothing is opened or
// cleared.
void CYLPTUIMessengerSink::OpenCreatedGroupChat(const WCHAR* groupId) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  CChatDataManager* data = GetChatDataManager();
  if (!chat || !data) return;
  CYLPTUI* ui = GetYLPTUI();
  if (groupId && *groupId && ui && ui->IsChatAvailable()) chat->OpenChatSession(groupId, 1, 1);
  data->SetPendingCreationText(u"");
}

// Shared by OnGroupMembershipEnded and OnGroupMemberChanged. The id is a run-time value here, so
// SendHubOneOf matches it against the two ids in its template list; a further caller with another
// id must extend that list.
int CYLPTUIMessengerSink::SendMemberEvent(UINT id, int code, const WCHAR* memberId,
                                          const WCHAR* groupId, const WCHAR* fourthId,
                                          const LONGLONG* time) {
  if (code != 0) {
    ShowGroupResultError(code, 0);
    return 0;
  }
  tagGroupEventInfo info;
  info.g1 = TextOrEmpty(memberId);
  info.g3 = TextOrEmpty(groupId);
  info.g4 = TextOrEmpty(fourthId);
  // A null time is sent as 0, so listeners cannot tell a missing time from a real 0.
  info.time = time ? *time : 0;
  SendHubOneOf<kNotifyGroupMembershipEnded, kNotifyGroupMemberChanged>(id, 0, &info);
  return 0;
}

// ---- The rows ----

int CYLPTUIMessengerSink::OnCreateGroupResult(const GroupActionResult& result) {
  if (result.code != 0) {
    ShowGroupResultError(result.code, result.errorValue);
    // Cleared only when set, so a second failure of the same request shows its text again
    // without touching the chat data manager.
    CChatDataManager* data = GetChatDataManager();
    if (data && !data->GetPendingCreationText().IsEmpty()) data->SetPendingCreationText(u"");
    return 0;
  }
  // This result ends without a kNotifyGroupCreated event: opening the chat takes its place.
  // Listeners of that event hear only of creations with openChat unset.
  if (result.openChat) {
    OpenCreatedGroupChat(result.groupId.c_str());
    return 0;
  }
  tagGroupEventInfo info = CommonFields(result);
  info.changes = result.changes;
  // CommonFields has already put the same text into text2, so a created group carries it twice.
  info.text1 = result.text.c_str();
  info.members = result.members;
  info.ids = CopyIds(result.ids);
  info.u1 = result.u1;
  info.u2 = result.u2;
  SendGroupEvent<kNotifyGroupCreated>(info);
  return 0;
}

int CYLPTUIMessengerSink::OnGroupActionResult(const GroupActionResult& result) {
  // Must stay ahead of the general check: 9 is also non-zero and would otherwise end in the plain
  // error text instead of the dialog.
  if (result.code == kGroupMoved) {
    tagSimpleDlgParams params;
    params.title = Text(kStringGroupMoveTitle);
    params.description = Text(kStringGroupMoveDescription);
    params.okText = Text(kStringGroupMoveButton);
    params.topmost = true;
    CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(params);
    return 0;
  }
  if (result.code != 0) {
    ShowGroupResultError(result.code, 0);
    return 0;
  }
  tagGroupEventInfo info = CommonFields(result);
  info.g4 = result.fourthId.c_str();
  SendGroupEvent<kNotifyGroupActionResult>(info);
  return 0;
}

// Unlike the other results with a code, a failure shows no text here: the event is sent regardless
// and the code travels as its second value, so listeners must check it. The two unnamed values are
// dropped.
int CYLPTUIMessengerSink::OnGroupInfoChanged(int code, const WCHAR* firstId, const WCHAR* groupId,
                                             INT_PTR, INT_PTR, const LONGLONG* time, int v1, int v2,
                                             int v3, int v4) {
  tagGroupEventInfo info;
  info.g1 = TextOrEmpty(firstId);
  info.g3 = TextOrEmpty(groupId);
  info.time = time ? *time : 0;
  info.v1 = v1;
  info.v2 = v2;
  info.v3 = v3;
  info.v4 = v4;
  SendHub<kNotifyGroupInfoChanged>(&info, code);
  return 0;
}

// Sends up to three events in a fixed order: action result, info change, combined result. With
// both parts present and code 46, the first step shows an error text and sends nothing, while the
// other two still go out carrying 46.
int CYLPTUIMessengerSink::OnGroupSettingResult(int code, const GroupCombinedResult& result) {
  if (result.hasGroupPart) {
    // Copies just the fields that OnGroupActionResult and CommonFields read. A field newly read by
    // either of them has to be copied here too, or it arrives with its default.
    GroupActionResult part;
    part.code = code;
    part.firstId = result.firstId;
    part.secondId = result.secondId;
    part.groupId = result.groupId;
    part.fourthId = result.fourthId;
    part.time = result.time;
    part.text = result.text;
    part.v1 = result.v1;
    part.v2 = result.v2;
    part.v3 = result.v3;
    part.v4 = result.v4;
    part.y = result.y;
    OnGroupActionResult(part);
  }
  if (result.hasSettingPart)
    OnGroupInfoChanged(code, result.firstId.c_str(), result.groupId.c_str(), result.settingValueA,
                       result.settingValueB, &result.time, result.v1, result.v2, result.v3,
                       result.v4);
  // Sent whatever the two flags say. It is also the only one of the three events that carries
  // settingValueA and settingValueB, because OnGroupInfoChanged ignores them.
  SendHub<kNotifyGroupSettingResult>(&result, code);
  return 0;
}

int CYLPTUIMessengerSink::OnGroupMembershipEnded(int code, const WCHAR* memberId,
                                                 const WCHAR* groupId, const LONGLONG* time) {
  return SendMemberEvent(kNotifyGroupMembershipEnded, code, memberId, groupId, nullptr, time);
}

int CYLPTUIMessengerSink::OnGroupInvitationResult(const GroupActionResult& result) {
  // Tested before the general check so that 50 gets the tip and the owner refresh rather than a
  // numbered error text.
  if (result.code == kGroupInviteRefused) {
    ShowInvitationRefused(result.groupId.c_str());
    return 0;
  }
  if (result.code != 0) {
    ShowGroupResultError(result.code, result.errorValue);
    return 0;
  }
  tagGroupEventInfo info = CommonFields(result);
  info.members = result.members;
  info.changes = result.changes;
  info.ids = CopyIds(result.ids);
  info.u3 = result.u3;
  info.u1 = result.u1;
  info.u2 = result.u2;
  info.w = result.w;
  SendGroupEvent<kNotifyGroupInvitationResult>(info);
  return 0;
}

int CYLPTUIMessengerSink::OnGroupMemberLeftResult(const GroupActionResult& result) {
  if (result.code != 0) {
    ShowGroupResultError(result.code, 0);
    return 0;
  }
  tagGroupEventInfo info = CommonFields(result);
  info.members = result.members;
  info.u3 = result.u3;
  info.u1 = result.u1;
  info.u2 = result.u2;
  SendGroupEvent<kNotifyGroupMemberLeftResult>(info);
  return 0;
}

int CYLPTUIMessengerSink::OnGroupPropertyChanged(const GroupPropertyChange& change) {
  tagGroupEventInfo info;
  info.g3 = change.groupId.c_str();
  info.g4 = change.propertyText.c_str();
  info.y = change.y;
  SendGroupEvent<kNotifyGroupPropertyChanged>(info);
  return 0;
}

int CYLPTUIMessengerSink::OnGroupMemberChanged(int code, const WCHAR* memberId,
                                               const WCHAR* groupId, const WCHAR* fourthId,
                                               const LONGLONG* time) {
  return SendMemberEvent(kNotifyGroupMemberChanged, code, memberId, groupId, fourthId, time);
}

int CYLPTUIMessengerSink::OnGroupMembersAdded(const GroupActionResult& result) {
  if (result.code != 0) {
    ShowGroupResultError(result.code, 0);
    return 0;
  }
  tagGroupEventInfo info = CommonFields(result);
  // The entries are copied one by one because the third value of each is set to 0; the other
  // handlers that send members assign the list whole.
  info.members.reserve(result.members.size());
  for (const GroupMemberEntry& entry : result.members)
    info.members.push_back({entry.jid, entry.name, 0});
  SendGroupEvent<kNotifyGroupMembersAdded>(info);
  return 0;
}

int CYLPTUIMessengerSink::OnGroupRemoved(const WCHAR* groupId) {
  tagGroupEventInfo info;
  info.g3 = TextOrEmpty(groupId);
  SendGroupEvent<kNotifyGroupRemoved>(info);
  return 0;
}

// The parameter order differs from the record's: the group comes first but goes to g3, and the
// second argument goes to g1. The record is the first value sent and the number the second.
int CYLPTUIMessengerSink::OnGroupPairEvent(const WCHAR* groupId, const WCHAR* firstId,
                                           INT_PTR value) {
  tagGroupEventInfo info;
  info.g1 = TextOrEmpty(firstId);
  info.g3 = TextOrEmpty(groupId);
  SendHub<kNotifyGroupPairEvent>(&info, value);
  return 0;
}
