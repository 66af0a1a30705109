// Notices about the members of a group: added, invited, gone, made admins, joined by a
// link, moved in, and a channel's own member notice.

#include <memory>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatNoticeFormat.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"
#include "vadorar/Time.h"

using namespace chat_res;
using chat_notice::ActorNameMarkup;
using chat_notice::FormatMemberList;
using chat_notice::FormatMemberSentence;
using chat_notice::FormatSpecialActorName;
using chat_notice::InsertLocalNotice;
using chat_notice::IsMyId;
using chat_notice::LocalNotice;
using module_res::MarkupEscaped;
using module_res::Text;
using ns_kavo_messager::GroupMemberEntry;
using Members = std::vector<GroupMemberEntry>;

namespace {

constexpr int kMembersAddedKind = 20;
constexpr int kInvitedKind = 21;
constexpr int kInvitedFlagKind = 25;
constexpr int kMembersGoneKind = 22;
constexpr int kAdminsKind = 24;
constexpr int kRefreshMembers = 5;
constexpr int kRefreshAdmins = 6;
constexpr int kNameLimit = 10;
constexpr int kBubbleMs = 3000;
constexpr int kBubbleKind = 0;
// What the added-members event asks for the group besides its notice (U1).
constexpr int kOpenGroup = 1;
constexpr int kSelectGroup = 2;
const WCHAR* const kSystemNotificationSession = u"special_session_system_notification";

bool IsSpecialActor(int kind) { return kind == 1 || kind == 2; }

bool HasMe(const Members& members) {
  for (const GroupMemberEntry& member : members)
    if (IsMyId(member.jid.c_str())) return true;
  return false;
}

bool IsAmongMembers(const Members& members, const WCHAR* jid) {
  if (!jid || !*jid) return false;
  for (const GroupMemberEntry& member : members)
    if (Vrel::CStringW(member.jid.c_str()).CompareNoCase(jid) == 0) return true;
  return false;
}

Vrel::CStringW ListOf(const Members& members) {
  Vrel::CStringW list;
  FormatMemberList(HasMe(members), kNameLimit, members, static_cast<int>(members.size()), list);
  return list;
}

// Fills "%1" to "%3" in one pass, so a name that reads "%2" stays a name.
Vrel::CStringW FillNumbered(const Vrel::CStringW& templ, const Vrel::CStringW* values, int count) {
  Vrel::CStringW out;
  const WCHAR* text = templ.GetString();
  const int length = templ.GetLength();
  for (int i = 0; i < length; ++i) {
    if (text[i] == u'%' && i + 1 < length && text[i + 1] >= u'1' && text[i + 1] < u'1' + count) {
      out += values[text[i + 1] - u'1'];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

Vrel::CStringW FormatWith(UINT id, const Vrel::CStringW& value) {
  return module_res::Formatted(id, value.GetString());
}

// Who acted, as a head sentence names them: the organization's wording for a special actor,
// "You" for the user, else the bold name; empty without a name.
Vrel::CStringW ActorOf(const Vrel::CStringW& id, const Vrel::CStringW& name, int actorKind) {
  Vrel::CStringW out;
  if (IsSpecialActor(actorKind)) {
    FormatSpecialActorName(id.GetString(), name.GetString(), out);
    return out;
  }
  if (!IsMyId(id.GetString()) && name.IsEmpty()) return out;
  return ActorNameMarkup(id.GetString(), name.GetString());
}

// The members of one type for the type sentences; the types without a wording of their
// own count as type 0.
Members OfType(const Members& members, int type) {
  Members out;
  for (const GroupMemberEntry& member : members) {
    const int value = member.value;
    const bool known = value == 1 || value == 2 || value == 4 || value == 5;
    if (value == type || (type == 0 && !known)) out.push_back(member);
  }
  return out;
}

// The head, then one paragraph for each member type with a sentence.
Vrel::CStringW WithTypeSentences(Vrel::CStringW text, const Members& members, int kind) {
  for (int type : {1, 2, 4, 5, 0}) {
    Vrel::CStringW sentence;
    FormatMemberSentence(kind, OfType(members, type), type, sentence, false, false);
    if (sentence.IsEmpty()) continue;
    if (!text.IsEmpty()) text += u"\n\n";
    text += sentence;
  }
  return text;
}

LocalNotice NoticeFor(const tagGroupEventInfo& info, const Vrel::CStringW& text, int kind) {
  LocalNotice notice;
  notice.sessionId = info.g3;
  notice.text = text;
  notice.time = info.time != 0 ? info.time : Vrel::Time::Now();
  notice.kind = kind;
  notice.valueA = chat_notice::JoinHalves(info.v1, info.v2);
  notice.valueB = chat_notice::JoinHalves(info.v3, info.v4);
  return notice;
}

const tagGroupEventInfo* GroupEvent(const tagGroupEventInfo* info) {
  if (!info || info->g3.IsEmpty() || !GetSessionService() || !GetPTUIChatManager() ||
      !GetKavoMessenger())
    return nullptr;
  return info;
}

// The members notice's record, passed by address by the messenger.
const ns_kavo_messager::MembersNoticeRecord* MembersNotice(
    const ns_kavo_messager::MembersNoticeRecord* record) {
  if (!record || record->groupId.empty() || !GetSessionService() || !GetPTUIChatManager() ||
      !GetKavoMessenger())
    return nullptr;
  return record;
}

void StoreMembersNotice(const ns_kavo_messager::MembersNoticeRecord& record,
                        const Vrel::CStringW& text) {
  LocalNotice notice;
  notice.sessionId = record.groupId.c_str();
  notice.text = text;
  notice.time = record.time != 0 ? record.time : Vrel::Time::Now();
  notice.kind = kMembersGoneKind;
  notice.refreshCode = kRefreshMembers;
  InsertLocalNotice(notice);
}

Vrel::CStringW Bold(const std::u16string& name) {
  Vrel::CStringW out(u"{b}");
  out += MarkupEscaped(Vrel::CStringW(name.c_str()));
  out += u"{/b}";
  return out;
}

}  // namespace

// The create result's record: G1 who added, G2 their name, G3 the group, `members` the
// members added (value: member type), Y the actor kind, U1 what to do with the group.
void CChatCallbackManager::OnGroupMembersChanged(WPARAM, LPARAM value2) {
  const tagGroupEventInfo* info = GroupEvent(HubValue2<kNotifyGroupCreated>(value2));
  if (!info) return;
  const bool byMe = !IsSpecialActor(info->y) && IsMyId(info->g1.GetString());
  // The user who added members is not one of them (a new group lists its creator too).
  Members members;
  for (const GroupMemberEntry& member : info->members)
    if (!byMe || !IsMyId(member.jid.c_str())) members.push_back(member);
  if (members.empty()) return;
  const Vrel::CStringW list = ListOf(members);
  Vrel::CStringW head;
  const Vrel::CStringW actor = ActorOf(info->g1, info->g2, info->y);
  if (byMe) {
    head = FormatWith(kStringAddedByMe, list);
  } else if (!IsSpecialActor(info->y) && IsAmongMembers(members, info->g1.GetString())) {
    head = FormatWith(kStringJoinedThemselves, list);
  } else if (actor.IsEmpty()) {
    head = FormatWith(kStringAddedNoActor, list);
  } else {
    const Vrel::CStringW values[2] = {actor, list};
    head = FillNumbered(Text(kStringAddedBy), values, 2);
  }
  const Vrel::CStringW text = WithTypeSentences(head, members, kMembersAddedKind);
  NotifyAccText(text.GetString());
  LocalNotice notice = NoticeFor(*info, text, kMembersAddedKind);
  // The notice is only stored: instead of a page the group itself comes forward, in the chat
  // list or, as the event asks, opened or listed and selected.
  notice.skipPlacement = true;
  InsertLocalNotice(notice);
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  if (info->u1 == kOpenGroup) chat->OpenChatSession(info->g3.GetString(), 1, 1);
  else if (info->u1 == kSelectGroup) chat->ShowSessionInChatList(info->g3.GetString());
  else chat->AddSessionToChatList(info->g3.GetString(), 0);
}

// The full result: G1 who invited, G2 their name, G3 the group, `members` the invited
// (value: member type), U3 the event's flag, U1 the actor kind, W set when the invitation
// also made the user a member of a channel.
void CChatCallbackManager::OnGroupInvitation(WPARAM, LPARAM value2) {
  const tagGroupEventInfo* info = GroupEvent(HubValue2<kNotifyGroupInvitationResult>(value2));
  if (!info) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  const bool special = IsSpecialActor(info->u1);
  const Vrel::CStringW actor = ActorOf(info->g1, info->g2, info->u1);
  Vrel::CStringW head;
  if (!info->members.empty()) {
    const bool onlyMe = info->members.size() == 1 && HasMe(info->members);
    if (!special && IsMyId(info->g1.GetString())) {
      head = FormatWith(kStringInvitedByMe, ListOf(info->members));
    } else if (onlyMe && !actor.IsEmpty()) {
      head = FormatWith(kStringInvitedMe, actor);
    } else if (actor.IsEmpty()) {
      head = FormatWith(kStringAddedNoActor, ListOf(info->members));
    } else {
      const Vrel::CStringW values[2] = {actor, ListOf(info->members)};
      head = FillNumbered(Text(kStringInvitedBy), values, 2);
    }
  }
  const int kind = info->u3 != 0 ? kInvitedFlagKind : kInvitedKind;
  const Vrel::CStringW text = WithTypeSentences(head, info->members, kInvitedKind);
  if (!text.IsEmpty()) {
    LocalNotice notice = NoticeFor(*info, text, kind);
    notice.refreshCode = kRefreshMembers;
    InsertLocalNotice(notice);
  }
  if (info->w != 0) {
    ISessionService* sessions = GetSessionService();
    ns_kavo_messager::IMessengerGroup* group = sessions->GetGroupById(info->g3.GetString());
    Vrel::CStringW joined =
        Text(group && group->GetFlagB() ? kStringJoinedChannel : kStringJoinedGroup);
    const WCHAR* joinText = group ? group->GetJoinText() : nullptr;
    if (joinText && *joinText) {
      joined += u" ";
      joined += MarkupEscaped(Vrel::CStringW(joinText));
    }
    LocalNotice notice = NoticeFor(*info, joined, chat_notice::kChannelJoinedKind);
    notice.refreshCode = kRefreshMembers;
    InsertLocalNotice(notice);
  }
  chat->NotifySessionChanged(kSystemNotificationSession, kRefreshMembers);
}

// The update result: G1 who acted, G2 their name, G3 the group, `members` the members gone
// (value 0: left by themselves; else removed by the actor), U1 the actor kind.
void CChatCallbackManager::OnGroupMemberLeft(WPARAM, LPARAM value2) {
  const tagGroupEventInfo* info = GroupEvent(HubValue2<kNotifyGroupMemberLeftResult>(value2));
  if (!info || info->members.empty()) return;
  Members left;
  Members removed;
  for (const GroupMemberEntry& member : info->members)
    (member.value == 0 ? left : removed).push_back(member);
  const bool meGone = HasMe(info->members);
  const Vrel::CStringW actor = ActorOf(info->g1, info->g2, info->u1);
  std::vector<Vrel::CStringW> texts;
  if (!left.empty()) {
    if (left.size() == 1 && HasMe(left)) texts.push_back(Text(kStringILeft));
    else texts.push_back(FormatWith(kStringMembersLeft, ListOf(left)));
  }
  if (!removed.empty()) {
    const bool onlyMe = removed.size() == 1 && HasMe(removed);
    if (!IsSpecialActor(info->u1) && IsMyId(info->g1.GetString()))
      texts.push_back(FormatWith(kStringRemovedByMe, ListOf(removed)));
    else if (onlyMe)
      texts.push_back(actor.IsEmpty() ? Text(kStringRemovedMeNoActor)
                                      : FormatWith(kStringRemovedMe, actor));
    else if (actor.IsEmpty()) texts.push_back(FormatWith(kStringRemovedNoActor, ListOf(removed)));
    else {
      const Vrel::CStringW values[2] = {actor, ListOf(removed)};
      texts.push_back(FillNumbered(Text(kStringRemovedBy), values, 2));
    }
  }
  for (const Vrel::CStringW& text : texts) {
    LocalNotice notice = NoticeFor(*info, text, kMembersGoneKind);
    notice.refreshCode = kRefreshMembers;
    InsertLocalNotice(notice);
  }
  if (meGone) {
    CYLWndContainer::GetInstance()->ShowBubble(Text(kStringNoLongerMember), nullptr, kBubbleKind,
                                               kBubbleMs);
    PostHubOwned<kNotifyChatTextCommand>(std::make_unique<Vrel::CStringW>(info->g3));
  }
}

// The added-members result: G1 who acted, G2 their name, G3 the group, `members` the new
// admins, Y the actor kind.
void CChatCallbackManager::OnGroupAdminsChanged(WPARAM, LPARAM value2) {
  const tagGroupEventInfo* info = GroupEvent(HubValue2<kNotifyGroupMembersAdded>(value2));
  if (!info || info->members.empty()) return;
  Vrel::CStringW actor = ActorOf(info->g1, info->g2, info->y);
  if (actor.IsEmpty()) FormatSpecialActorName(info->g1.GetString(), u"", actor);
  ns_kavo_messager::IMessengerGroup* group =
      GetSessionService()->GetGroupById(info->g3.GetString());
  const Vrel::CStringW values[3] = {
      actor, ListOf(info->members),
      MarkupEscaped(Vrel::CStringW(group && group->GetGroupName() ? group->GetGroupName() : u""))};
  const UINT templ = info->members.size() > 1 ? kStringAdminsMade : kStringAdminMade;
  LocalNotice notice = NoticeFor(*info, FillNumbered(Text(templ), values, 3), kAdminsKind);
  notice.refreshCode = kRefreshAdmins;
  InsertLocalNotice(notice);
}

void CChatCallbackManager::OnMembersJoinedByLink(WPARAM value1, LPARAM) {
  const ns_kavo_messager::MembersNoticeRecord* record =
      MembersNotice(HubValue1<kNotifyMembersJoinedByLink>(value1));
  if (!record) return;
  std::vector<Vrel::CStringW> names;
  for (const GroupMemberEntry& member : record->members)
    if (!member.name.empty()) names.push_back(Bold(member.name));
  Vrel::CStringW text;
  if (names.empty()) text = Text(kStringSomeone);
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0 && i + 1 == names.size()) {
      text += u" ";
      text += Text(kStringListAnd);
      text += u" ";
    } else if (i > 0) {
      text += u", ";
    }
    text += names[i];
  }
  text += u" ";
  if (IsMyId(record->actorJid.c_str())) text += Text(kStringJoinedByMyLink);
  else if (!record->actorName.empty())
    text += FormatWith(kStringJoinedByLinkOf, Bold(record->actorName));
  else text += Text(kStringJoinedByLink);
  text += u".";
  StoreMembersNotice(*record, text);
}

void CChatCallbackManager::OnMembersMoved(WPARAM value1, LPARAM) {
  const ns_kavo_messager::MembersNoticeRecord* record =
      MembersNotice(HubValue1<kNotifyMembersMoved>(value1));
  if (!record) return;
  std::vector<Vrel::CStringW> names;
  for (const GroupMemberEntry& member : record->members)
    if (!member.name.empty() && member.value == 1)
      names.push_back(MarkupEscaped(Vrel::CStringW(member.name.c_str())));
  if (names.empty()) return;
  Vrel::CStringW text;
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    text += names[i];
    text += u", ";
  }
  if (names.size() > 1) {
    text += Text(kStringListAnd);
    text += u" ";
  }
  text += names.back();
  text += Text(kStringMovedHere);
  StoreMembersNotice(*record, text);
}

void CChatCallbackManager::OnChannelNotice(WPARAM value1, LPARAM) {
  const ns_kavo_messager::MembersNoticeRecord* record =
      MembersNotice(HubValue1<kNotifyChannelNotice>(value1));
  if (!record) return;
  Vrel::CStringW sentence;
  FormatMemberSentence(kMembersAddedKind, record->members, record->memberType, sentence,
                       record->firstFlag != 0, record->secondFlag != 0);
  if (sentence.IsEmpty()) return;
  ns_kavo_messager::IMessengerGroup* group =
      GetSessionService()->GetGroupById(record->groupId.c_str());
  const WCHAR* name = group ? group->GetGroupName() : nullptr;
  Vrel::CStringW text;
  if (name && *name)
    text = FormatWith(kStringChannelNoticeHead, MarkupEscaped(Vrel::CStringW(name)));
  text += sentence;
  StoreMembersNotice(*record, text);
  CYLWndContainer::GetInstance()->ShowBubble(
      Text(HasMe(record->members) ? kStringChannelAddedMe : kStringChannelAddedOthers), nullptr,
      kBubbleKind, kBubbleMs);
}
