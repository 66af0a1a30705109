// The server's notices about a chat's pins, its group and its members, and the local system
// messages the module stores for them.

#include <algorithm>
#include <memory>

#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"

namespace sim {

using ns_kavo_messager::GroupActionResult;
using ns_kavo_messager::GroupCombinedResult;
using ns_kavo_messager::GroupMemberEntry;
using ns_kavo_messager::IKavoMessengerUI;
using ns_kavo_messager::MembersNoticeRecord;
using ns_kavo_messager::PinEventRecord;

bool SimMessenger::AddLocalSystemMessage(const WCHAR* sessionId, const WCHAR* secondId,
                                         const WCHAR* text, LONGLONG time, int kind, int flag,
                                         const WCHAR* messageId, LONGLONG valueA, LONGLONG valueB) {
  auto orEmpty = [](const WCHAR* t) { return t ? t : u""; };
  calls_.Add("AddLocalSystemMessage", orEmpty(sessionId), orEmpty(secondId), orEmpty(text), time,
             kind, flag, orEmpty(messageId), valueA, valueB);
  SimSession* session = sessionId && *sessionId ? FindSimSession(sessionId) : nullptr;
  if (!session) return false;
  std::u16string id = messageId && *messageId ? std::u16string(messageId) : NextMessageId();
  if (session->Find(id)) return false;
  auto message = std::make_unique<SimMessage>();
  message->id = std::move(id);
  message->sessionId = session->GetSessionId();
  message->body = text ? text : u"";
  message->time = time;
  message->serverTime = time;
  message->type = kind;
  session->Append(std::move(message));
  return true;
}

std::vector<GroupMemberEntry> SimMessenger::EntriesOf(const std::vector<std::u16string>& jids,
                                                      int value) const {
  std::vector<GroupMemberEntry> entries;
  entries.reserve(jids.size());
  for (const std::u16string& jid : jids) {
    SimBuddy* buddy = FindBuddy(jid);
    entries.push_back({jid, buddy ? buddy->screenName : u"", value});
  }
  return entries;
}

bool SimMessenger::RaisePinEvent(bool pin, const std::u16string& sessionId,
                                 const std::u16string& actorJid, const std::u16string& messageId,
                                 int noLink) {
  SimSession* session = FindSimSession(sessionId);
  SimMessage* message = session ? session->Find(messageId) : nullptr;
  if (!message) return false;
  auto event = std::make_shared<PinEventRecord>();
  event->sessionId = sessionId;
  event->actorJid = actorJid;
  if (SimBuddy* actor = FindBuddy(actorJid)) event->actorName = actor->screenName;
  event->noticeMessageId = NextMessageId();
  event->pinned.push_back({message->serverTime, message->senderJid});
  event->noLink = pin ? 0 : noLink;
  Post(
      [this, event, pin, sessionId, messageId, actorJid] {
        event->noticeTime = NextTime() / 1000;
        SimSession* s = FindSimSession(sessionId);
        if (!s) return;
        // The actor pins the message in place of any other; unpinning another message
        // than the pinned one leaves the pin alone.
        if (pin) {
          s->pinned = messageId;
          s->pinner = actorJid;
          s->pinHidden = false;
        } else if (s->pinned == messageId) {
          s->pinned.clear();
          s->pinner.clear();
        }
      },
      {{pin ? "IKavoMessengerUI::OnMessagePinned" : "IKavoMessengerUI::OnMessageUnpinned",
        [event, pin](IKavoMessengerUI* ui) {
          if (pin) ui->OnMessagePinned(*event);
          else ui->OnMessageUnpinned(*event);
        }}});
  return true;
}

void SimMessenger::RaiseGroupCreated(const std::u16string& groupId,
                                     const std::u16string& creatorJid, int actorKind) {
  auto result = std::make_shared<GroupActionResult>();
  Post(
      [this, result, groupId, creatorJid, actorKind] {
        result->firstId = creatorJid;
        if (SimBuddy* creator = FindBuddy(creatorJid)) result->secondId = creator->screenName;
        result->groupId = groupId;
        result->fourthId = NextMessageId();
        result->time = NextTime();
        result->y = actorKind;
      },
      {{"IKavoMessengerUI::OnGroupActionResult",
        [result](IKavoMessengerUI* ui) { ui->OnGroupActionResult(*result); }}});
}

void SimMessenger::RaiseGroupSettingChanged(const std::u16string& groupId,
                                            const std::u16string& actorJid, int code,
                                            const std::u16string& detail) {
  auto result = std::make_shared<GroupCombinedResult>();
  Post(
      [this, result, groupId, actorJid, code, detail] {
        result->firstId = actorJid;
        if (SimBuddy* actor = FindBuddy(actorJid)) result->secondId = actor->screenName;
        result->groupId = groupId;
        result->text = detail;
        result->time = NextTime();
        result->y = code;
      },
      {{"IKavoMessengerUI::OnGroupSettingResult",
        [result](IKavoMessengerUI* ui) { ui->OnGroupSettingResult(0, *result); }}});
}

void SimMessenger::RaiseMembersAdded(const std::u16string& groupId, const std::u16string& actorJid,
                                     int actorKind, int memberType,
                                     const std::vector<std::u16string>& jids) {
  auto result = std::make_shared<GroupActionResult>();
  Post(
      [this, result, groupId, actorJid, actorKind, memberType, jids] {
        if (SimSession* group = FindGroup(groupId.c_str())) {
          for (const std::u16string& jid : jids)
            if (std::find(group->members.begin(), group->members.end(), jid) ==
                group->members.end())
              group->members.push_back(jid);
        }
        result->firstId = actorJid;
        if (SimBuddy* actor = FindBuddy(actorJid)) result->secondId = actor->screenName;
        result->groupId = groupId;
        result->members = EntriesOf(jids, memberType);
        result->time = NextTime();
        result->y = actorKind;
      },
      {{"IKavoMessengerUI::OnCreateGroupResult",
        [result](IKavoMessengerUI* ui) { ui->OnCreateGroupResult(*result); }}});
}

void SimMessenger::RaiseMemberRemoved(const std::u16string& groupId, const std::u16string& actorJid,
                                      const std::u16string& jid) {
  auto result = std::make_shared<GroupActionResult>();
  Post(
      [this, result, groupId, actorJid, jid] {
        SimSession* group = FindGroup(groupId.c_str());
        const bool member = group && std::find(group->members.begin(), group->members.end(), jid) !=
                                         group->members.end();
        if (member) {
          std::erase(group->members, jid);
          if (jid == selfJid_) group->left = true;
        }
        result->code = member ? 0 : kGroupNotFound;
        result->firstId = actorJid;
        if (SimBuddy* actor = FindBuddy(actorJid)) result->secondId = actor->screenName;
        result->groupId = groupId;
        result->members = EntriesOf({jid}, 1);
        result->time = NextTime();
      },
      {{"IKavoMessengerUI::OnGroupMemberLeftResult",
        [result](IKavoMessengerUI* ui) { ui->OnGroupMemberLeftResult(*result); }}});
}

void SimMessenger::RaiseAdminsAdded(const std::u16string& groupId, const std::u16string& actorJid,
                                    const std::vector<std::u16string>& jids) {
  auto result = std::make_shared<GroupActionResult>();
  Post(
      [this, result, groupId, actorJid, jids] {
        if (SimSession* group = FindGroup(groupId.c_str()))
          for (const std::u16string& jid : jids) group->admins.push_back(jid);
        result->firstId = actorJid;
        if (SimBuddy* actor = FindBuddy(actorJid)) result->secondId = actor->screenName;
        result->groupId = groupId;
        result->members = EntriesOf(jids, 0);
        result->time = NextTime();
      },
      {{"IKavoMessengerUI::OnGroupMembersAdded",
        [result](IKavoMessengerUI* ui) { ui->OnGroupMembersAdded(*result); }}});
}

void SimMessenger::RaiseChannelJoined(const std::u16string& groupId,
                                      const std::u16string& joinText) {
  Post(
      [this, groupId, joinText] {
        SimSession* group = FindGroup(groupId.c_str());
        if (!group) return;
        group->joinText = joinText;
        if (std::find(group->members.begin(), group->members.end(), selfJid_) ==
            group->members.end())
          group->members.push_back(selfJid_);
        group->left = false;
      },
      // The module's slot for this id still carries its older name.
      {{"IKavoMessengerUI::OnGroupRemoved",
        [groupId](IKavoMessengerUI* ui) { ui->OnGroupRemoved(groupId.c_str()); }}});
}

void SimMessenger::RaiseMembersNotice(int which, const std::u16string& groupId,
                                      const std::u16string& actorJid, int memberType,
                                      const std::vector<std::u16string>& jids) {
  auto record = std::make_shared<MembersNoticeRecord>();
  static const char* const kOps[] = {"IKavoMessengerUI::OnMembersJoinedByLink",
                                     "IKavoMessengerUI::OnMembersMoved",
                                     "IKavoMessengerUI::OnChannelNotice"};
  which = std::clamp(which, 0, 2);
  Post(
      [this, record, groupId, actorJid, memberType, jids, which] {
        record->groupId = groupId;
        record->actorJid = actorJid;
        if (SimBuddy* actor = FindBuddy(actorJid)) record->actorName = actor->screenName;
        // A move lists the members it brought in with the mark 1.
        record->members = EntriesOf(jids, which == 1 ? 1 : memberType);
        record->memberType = memberType;
        record->time = NextTime();
      },
      {{kOps[which], [record, which](IKavoMessengerUI* ui) {
          const INT_PTR value = reinterpret_cast<INT_PTR>(record.get());
          if (which == 0) ui->OnMembersJoinedByLink(value);
          else if (which == 1) ui->OnMembersMoved(value);
          else ui->OnChannelNotice(value);
        }}});
}

}  // namespace sim
