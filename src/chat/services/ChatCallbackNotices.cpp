// Notices the manager writes into a chat itself: pins, a new group, a changed setting, a
// joined channel and a reset chat.

#include <string>

#include "chat/ChatUIManager.h"
#include "emoji/rain/EmojiRainTracker.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ISessionHost.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatNoticeFormat.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/NotificationCenter.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "notifications/presence/AccNotify.h"
#include "vadorar/Time.h"

using namespace chat_res;
using chat_notice::ActorNameMarkup;
using chat_notice::InsertLocalNotice;
using chat_notice::IsMyId;
using chat_notice::LocalNotice;
using module_res::MarkupEscaped;
using module_res::Text;
using ns_kavo_messager::PinEventRecord;

namespace {

constexpr int kPinNoticeKind = 82;
constexpr int kGroupCreatedKind = 24;
constexpr int kGroupSettingKind = 26;
constexpr int kChatResetKind = 88;
constexpr int kRefreshRow = 2;
constexpr int kRefreshReset = 11;
constexpr int kJoinPendingKind = 1;
constexpr int kSessionEventReset = 7;

// "{a <action> <time>}<text>{/a}"; the link's text is ours, never another user's.
Vrel::CStringW Link(const WCHAR* action, LONGLONG time, const Vrel::CStringW& text) {
  Vrel::CStringW out(u"{a ");
  out += action;
  out += u" ";
  out += Vrel::CStringW(std::to_string(time).c_str());
  out += u"}";
  out += text;
  out += u"{/a}";
  return out;
}

Vrel::CStringW Small(const Vrel::CStringW& text) {
  Vrel::CStringW out(u"{f 7}");
  out += text;
  out += u"{/f}";
  return out;
}

// Fills "@1", "@2" and "@3" in one pass, so a name that reads "@2" stays a name.
Vrel::CStringW FillAt(const Vrel::CStringW& templ, const Vrel::CStringW* values, int count) {
  Vrel::CStringW out;
  const WCHAR* text = templ.GetString();
  const int length = templ.GetLength();
  for (int i = 0; i < length; ++i) {
    if (text[i] == u'@' && i + 1 < length && text[i + 1] >= u'1' && text[i + 1] < u'1' + count) {
      out += values[text[i + 1] - u'1'];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A pin event's notice, stored with the notice's own id and time (milliseconds).
void StorePinNotice(const PinEventRecord& event, const Vrel::CStringW& text) {
  LocalNotice notice;
  notice.sessionId = event.sessionId.c_str();
  notice.text = Small(text);
  notice.time = Vrel::Time::FromMs(event.noticeTime);
  notice.kind = kPinNoticeKind;
  notice.messageId = event.noticeMessageId.c_str();
  notice.valueA = event.noticeTime;
  notice.valueB = event.secondValue;
  notice.testAnswer = true;
  notice.kindInRecord = true;
  InsertLocalNotice(notice);
}

const PinEventRecord* PinEvent(const PinEventRecord* event) {
  if (!event || event->pinned.empty() || !GetSessionService() || !GetKavoMessenger())
    return nullptr;
  return event;
}

}  // namespace

void CChatCallbackManager::OnPinMessage(WPARAM value1, LPARAM) {
  const PinEventRecord* event = PinEvent(HubValue1<kNotifyMessagePinned>(value1));
  if (!event) return;
  ISessionService* sessions = GetSessionService();
  const Vrel::CStringW values[3] = {
      ActorNameMarkup(event->actorJid.c_str(), event->actorName.c_str()),
      Link(u"pin_msg", event->pinned.front().serverTime, Text(kStringPinLinkText)),
      Text(sessions->IsGroupFlagB(event->sessionId.c_str()) ? kStringPinWhereChannel
                                                            : kStringPinWhereChat)};
  Vrel::CStringW text = FillAt(Text(kStringPinNotice), values, 3);
  text += u" {a view_pin_history}";
  text += Text(kStringPinViewHistory);
  text += u"{/a}";
  StorePinNotice(*event, text);
}

void CChatCallbackManager::OnUnpinMessage(WPARAM value1, LPARAM) {
  const PinEventRecord* event = PinEvent(HubValue1<kNotifyMessageUnpinned>(value1));
  if (!event) return;
  const bool own = IsMyId(event->actorJid.c_str());
  if (own && event->noLink != 0) return;
  const bool mine = IsMyId(event->pinned.front().senderJid.c_str());
  const Vrel::CStringW linkText =
      Text(mine && !own ? kStringUnpinMineLinkText : kStringPinLinkText);
  const Vrel::CStringW values[2] = {
      ActorNameMarkup(event->actorJid.c_str(), event->actorName.c_str()),
      event->noLink != 0 ? linkText
                         : Link(u"unpin_msg", event->pinned.front().serverTime, linkText)};
  StorePinNotice(
      *event, FillAt(Text(mine && !own ? kStringUnpinMineNotice : kStringUnpinNotice), values, 2));
}

// The record is the group action result: G1 the creator, G2 the creator's name, G3 the
// group, G4 the notice's message id, V1 to V4 the two 64-bit values (low, high), Y the
// actor kind.
void CChatCallbackManager::OnGroupCreated(WPARAM, LPARAM value2) {
  const auto* info = HubValue2<kNotifyGroupActionResult>(value2);
  ISessionService* sessions = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!info || !sessions || !GetPTUIChatManager() || !messenger) return;
  ns_kavo_messager::IMessengerGroup* group = messenger->GetGroupById(info->g3.GetString());
  if (!group) return;
  const bool channel = sessions->IsGroupFlagA(info->g3.GetString());
  const bool special = info->y == 1 || info->y == 2;
  const Vrel::CStringW groupName =
      MarkupEscaped(Vrel::CStringW(group->GetGroupName() ? group->GetGroupName() : u""));
  Vrel::CStringW text;
  if (IsMyId(info->g1.GetString()) && !special) {
    text = module_res::Formatted(channel ? kStringCreatedChannelByMe : kStringCreatedGroupByMe,
                                 groupName.GetString());
  } else {
    Vrel::CStringW name = MarkupEscaped(info->g2);
    if (special)
      chat_notice::FormatSpecialActorName(info->g1.GetString(), info->g2.GetString(), name);
    if (!name.IsEmpty())
      text = module_res::Formatted(channel ? kStringCreatedChannel : kStringCreatedGroup,
                                   name.GetString(), groupName.GetString());
  }
  LocalNotice notice;
  notice.sessionId = info->g3;
  notice.text = text;
  notice.time = info->time;
  notice.kind = kGroupCreatedKind;
  notice.messageId = info->g4;
  notice.valueA = chat_notice::JoinHalves(info->v1, info->v2);
  notice.valueB = chat_notice::JoinHalves(info->v3, info->v4);
  notice.refreshCode = kRefreshRow;
  InsertLocalNotice(notice);
}

// The combined result: the first string is who changed the setting, the second their name,
// the text the detail, Y the setting code, the two setting values the 64-bit values.
void CChatCallbackManager::OnGroupSettingEvent(WPARAM value1, LPARAM value2) {
  const auto* result = HubValue1<kNotifyGroupSettingResult>(value1);
  ISessionService* sessions = GetSessionService();
  if (result && result->y != 0 && sessions) {
    const bool channel = sessions->IsGroupFlagA(result->groupId.c_str());
    UINT templ = channel ? kStringSettingOtherChannel : kStringSettingOtherGroup;
    if (result->y == 2) templ = channel ? kStringSettingAddingChannel : kStringSettingAddingGroup;
    if (result->y == 3) templ = channel ? kStringSettingPostingChannel : kStringSettingPostingGroup;
    const Vrel::CStringW actor = IsMyId(result->firstId.c_str())
                                     ? Text(kStringNoticeYou)
                                     : MarkupEscaped(Vrel::CStringW(result->secondId.c_str()));
    Vrel::CStringW text = module_res::Formatted(templ, actor.GetString());
    text += u" ";
    text += MarkupEscaped(Vrel::CStringW(result->text.c_str()));
    NotifyAccText(text.GetString());
    LocalNotice notice;
    notice.sessionId = result->groupId.c_str();
    notice.text = text;
    notice.time = result->time;
    notice.kind = kGroupSettingKind;
    notice.valueA = static_cast<int64_t>(result->settingValueA);
    notice.valueB = static_cast<int64_t>(result->settingValueB);
    notice.refreshCode = kRefreshRow;
    InsertLocalNotice(notice);
  }
  (void)value2;
  if (result) {
    if (IPTUIChatManager* chat = GetPTUIChatManager())
      chat->NotifySessionChanged(result->groupId.c_str(), kRefreshRow);
  }
}

// G3 is the group; the record's time is its 64-bit value.
void CChatCallbackManager::OnChannelJoined(WPARAM, LPARAM value2) {
  const auto* info = HubValue2<kNotifyGroupRemoved>(value2);
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!info || !chat) return;
  const WCHAR* groupId = info->g3.GetString();
  CChatDataManager* data = GetChatDataManager();
  ISessionService* sessions = GetSessionService();
  if (data && data->IsPending(groupId, kJoinPendingKind) && sessions) {
    ns_kavo_messager::IMessengerGroup* group = sessions->GetGroupById(groupId);
    const WCHAR* joinText = group ? group->GetJoinText() : nullptr;
    if (joinText && *joinText) {
      data->ClearPending(groupId, kJoinPendingKind);
      Vrel::CStringW text = Text(group->GetFlagB() ? kStringJoinedChannel : kStringJoinedGroup);
      text += u" ";
      text += MarkupEscaped(Vrel::CStringW(joinText));
      LocalNotice notice;
      notice.sessionId = info->g3;
      notice.text = text;
      notice.time = Vrel::Time::Now();
      notice.kind = chat_notice::kChannelJoinedKind;
      notice.valueA = Vrel::Time::NowMs();
      notice.valueB = info->time;
      InsertLocalNotice(notice);
    }
  }
  chat->NotifySessionChanged(groupId, kRefreshRow);
}

void CChatCallbackManager::OnChatReset(WPARAM value1, LPARAM) {
  const auto* sessionId = HubValue1<kNotifySessionSecondText>(value1);
  if (!GetSessionService() || !GetKavoMessenger() || !sessionId || !*sessionId) return;
  LocalNotice notice;
  notice.sessionId = sessionId;
  notice.secondId = sessionId;
  notice.text = Text(kStringChatReset);
  notice.time = Vrel::Time::Now();
  notice.kind = kChatResetKind;
  notice.kindInRecord = true;
  notice.resetPage = true;
  notice.refreshCode = kRefreshReset;
  InsertLocalNotice(notice);
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (ISessionHost* host = chat ? chat->GetSessionHost(sessionId) : nullptr) {
    if (ThreadUnreadTracker* tracker = host->GetThreadUnreadTracker()) tracker->Clear();
  }
  if (CChatUIManager* chats = GetChatUIManager())
    if (CEmojiRainTracker* rain = chats->GetEmojiRainTracker()) rain->RemoveSession(sessionId);
  SendHub<kNotifySessionReset>(sessionId, kSessionEventReset);
}
