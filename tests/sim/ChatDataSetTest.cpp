// The chat services' keys of the data set: what a load gives the messenger, the app module
// and its services, and the refusals with their key paths, after which nothing of the load
// is kept.
#include <gtest/gtest.h>

#include <json/json.h>

#include <memory>
#include <string>

#include "host/IKavoBuddyGroup.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerListEntry.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "host/IUserProfile.h"
#include "sim/DataSet.h"
#include "sim/SimHost.h"
#include "win32/Path.h"
#include "win32/WinCore.h"

namespace {

using namespace ns_kavo_messager;

// The user, a peer, a colleague, a blocked sender and a group with a message of every
// detail the loader reads.
constexpr const char* kChatData = R"({
  "user": {"id": "u1", "jid": "me@x", "linkPreview": true},
  "app": {"emailMasking": true, "appValueC": 7, "contentOption": 1},
  "buddies": [
    {"jid": "me@x", "name": "Me"},
    {"jid": "ann@x", "name": "", "secondName": "", "thirdName": "Ann Third", "kind": 8,
     "flags": ["A", "E"], "chatBlock": true, "external": true, "chatAllowed": false,
     "buddyText": "note", "contentMode": 2, "chatPermission": true},
    {"jid": "bob@x", "name": "Bob", "listExcluded": true, "refused": true},
    {"jid": "spam@x", "name": "Spam", "blocked": true},
    {"jid": "gone@x", "name": "Gone", "blockedInactive": true},
    {"jid": "far@y", "name": "Far", "secondStore": true, "external": true}
  ],
  "sessions": [
    {"id": "ann@x", "chatList": true, "starMark": 2, "secondUnread": 3},
    {"id": "g@x", "group": true, "name": "G", "members": ["me@x", "ann@x", "bob@x"],
     "owner": "ann@x", "admins": ["bob@x"], "postingCode": 2, "postingRestricted": true,
     "contentRestricted": true, "groupFlags": ["B", "F", "GN"], "groupOption": true,
     "valueFor": 5, "pinned": "g-1"},
    {"id": "bob@x", "prepared": true}
  ],
  "messages": [
    {"session": "g@x", "id": "g-2", "sender": "bob@x", "body": "later", "time": 300},
    {"session": "g@x", "id": "g-1", "sender": "ann@x", "body": "@Bob hi", "time": 100,
     "serverTime": 200, "kind": 10, "state": 6, "linkedId": "L1", "linkedCount": 4,
     "auxText": "aux", "auxTime": 9, "auxValue": 1, "auxValue2": 2, "scaledValue": 5000,
     "marks": [1, 0, 3], "textList": ["t1", ""],
     "mentions": [{"jid": "bob@x", "start": 0, "end": 4, "type": 1},
                  {"jid": "g@x.atall", "start": 5, "end": 6, "type": 2}],
     "styleRanges": {"4": [{"start": 1, "end": 3, "textA": "a", "textB": "b", "value": 8},
                           {"start": -1, "end": -1}]},
     "spans": [{"start": 0, "end": 4, "kind": 2, "value": 1, "firstText": "f",
                "secondText": "s"}],
     "preview": "C:\\p.png", "localPath": "C:\\f.pdf", "localState": 1, "mediaState": 2,
     "voiceValue": 3, "fileName": "f.pdf", "fileNameValue": 11, "transfer": [1, 2, 3, 4, 5],
     "transferFlag": true, "file": {"kind": 2, "textA": "link", "name": "f.pdf", "value": 77},
     "gifId": "gif", "threadTime": 1234},
    {"session": "g@x", "id": "g-3", "sender": "bob@x", "body": "re", "time": 400,
     "thread": "g-1", "threadReply": true},
    {"session": "g@x", "id": "g-4", "sender": "ann@x", "body": "", "time": 500,
     "usable": false}
  ],
  "files": [{"id": "f1", "path": "C:\\f.pdf", "name": "f.pdf", "localPath": "C:\\f.pdf",
             "session": "g@x", "linkedId": "L1"}],
  "messenger": {
    "contentMode": 1, "sendBlockState": 2, "maxFileSize": 20, "mode": 2,
    "values": {"CountA": 4, "OptionI": 9, "OptionC": 6, "FeatureSwitch": 1},
    "knownIds": ["k1"], "memberPairs": ["bob@x"], "chatList": ["g@x"],
    "listEntries": [{"id": "g@x", "flagged": true}, {"id": "ann@x"}],
    "retention": {"record": [1, 2, 3, 4, 5, 6, 7, 8], "period": [1, 2, 3], "mode": 4},
    "threads": {"count": 12, "option": 3}
  },
  "notificationSettings": {
    "globalKind": [1, 4, 1], "quietHours": [0, 22, 0, 7, 30, 1], "snooze": [1, 10, 20],
    "optionA": 2, "optionC": 1, "settingA": 3, "settingB": 4, "channelStartPosition": 2,
    "lists": {"1": ["ann@x"], "3": ["g@x"]}, "exceptions": ["g@x"],
    "contactExceptions": ["alpha"], "keywords": ["beta"], "sessionSettings": {"ann@x": 5},
    "muted": ["g@x"]
  }
})";

std::unique_ptr<sim::SimHost> HostOn(const char* text) {
  sim::DataSet data;
  std::string error;
  EXPECT_TRUE(data.LoadText(text, "chat data", &error)) << error;
  return std::make_unique<sim::SimHost>(std::move(data));
}

TEST(ChatDataSetTest, EveryKeyReachesWhatTheModuleReads) {
  auto host = HostOn(kChatData);
  IKavoMessenger& m = host->Messenger();

  IMessengerBuddy* ann = m.GetBuddyWithJid(u"ann@x", 0, 0);
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(std::u16string(ann->GetThirdName()), u"Ann Third");
  EXPECT_EQ(ann->GetKindCode(), 8);
  EXPECT_TRUE(ann->GetFlagA() && ann->GetFlagE() && !ann->GetFlagB());
  EXPECT_TRUE(ann->GetChatBlockFlag() && ann->IsExternal() && !ann->IsChatAllowed());
  EXPECT_EQ(std::u16string(ann->GetBuddyText()), u"note");
  EXPECT_EQ(ann->QueryContentMode(0), 2);
  EXPECT_TRUE(m.QueryChatPermission(u"ann@x", 1, 2));
  EXPECT_FALSE(m.QueryChatPermission(u"bob@x", 1, 2));
  EXPECT_TRUE(m.IsPeerRefused(u"bob@x"));
  EXPECT_TRUE(m.GetBuddyWithJid(u"bob@x", 0, 0)->IsListExcluded());
  EXPECT_EQ(m.GetBuddyWithJid(u"far@y", 0, 0), nullptr) << "known to the second store only";
  ASSERT_NE(m.GetSecondBuddyStore()->FindBuddy(u"far@y"), nullptr);
  EXPECT_TRUE(m.GetSecondBuddyStore()->FindBuddy(u"far@y")->IsExternal());

  IKavoBuddyGroup* blocked = m.GetBuddyGroupByType(61);
  ASSERT_NE(blocked, nullptr);
  ASSERT_EQ(blocked->GetMemberCount(), 2);
  EXPECT_TRUE(blocked->GetMemberAt(0)->IsMembershipActive());
  EXPECT_FALSE(blocked->GetMemberAt(1)->IsMembershipActive());
  EXPECT_TRUE(blocked->HasBuddy(u"gone@x"));
  EXPECT_FALSE(blocked->HasBuddy(u"GONE@x")) << "exact comparison";
  EXPECT_EQ(m.GetBuddyGroupByType(60), nullptr);

  IMessengerGroup* g = m.GetGroupById(u"g@x");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(std::u16string(g->GetOwnerJid()), u"ann@x");
  EXPECT_EQ(g->GetAdminJids(), IdList{u"bob@x"});
  EXPECT_EQ(g->GetPostingCode(), 2);
  EXPECT_TRUE(g->IsPostingRestricted() && g->IsContentRestricted());
  EXPECT_TRUE(g->GetFlagB() && g->GetFlagF() && g->GetFlagGWithoutAdmins());
  EXPECT_FALSE(g->GetFlagA() || g->GetFlagGWithAdmins());
  EXPECT_EQ(g->GetValueFor(99), 5);
  EXPECT_TRUE(m.IsGroupOptionOn(u"g@x"));
  EXPECT_FALSE(m.IsGroupOptionOn(u"ann@x"));

  IMessengerSession* annSession = m.GetSessionById(u"ann@x");
  ASSERT_NE(annSession, nullptr);
  EXPECT_TRUE(m.IsInChatList(u"ann@x"));
  EXPECT_EQ(m.GetStarMark(u"ann@x"), 2);
  EXPECT_EQ(annSession->GetSecondUnreadCount(), 3);
  EXPECT_EQ(m.GetSessionById(u"bob@x"), nullptr) << "prepared";
  EXPECT_NE(m.FindSession(u"bob@x"), nullptr);

  // Messages in server-time order whatever the data set's order.
  IMessengerSession* gs = m.GetSessionById(u"g@x");
  ASSERT_EQ(gs->GetMessageCount(), 4);
  EXPECT_EQ(std::u16string(gs->GetMessageAt(0)->GetMessageId()), u"g-1");
  EXPECT_EQ(std::u16string(gs->GetMessageAt(1)->GetMessageId()), u"g-2");
  EXPECT_EQ(std::u16string(gs->GetPinnedMessageId()), u"g-1");
  EXPECT_EQ(gs->GetLinkedCount(u"L1"), 4);
  EXPECT_EQ(gs->GetLinkedCount(u"L2"), 0);
  IMessengerMessage* msg = gs->GetMessageById(u"g-1");
  ASSERT_NE(msg, nullptr);
  EXPECT_EQ(msg->GetTime(), 100);
  EXPECT_EQ(msg->GetServerTime(), 200);
  EXPECT_EQ(msg->GetMessageType(), 10);
  EXPECT_EQ(msg->GetSendState(), 6);
  EXPECT_EQ(std::u16string(msg->GetLinkedId()), u"L1");
  EXPECT_EQ(std::u16string(msg->GetAuxText()), u"aux");
  EXPECT_EQ(msg->GetAuxTime(), 9);
  EXPECT_EQ(msg->GetAuxValue() * 10 + msg->GetAuxValue2(), 12);
  EXPECT_EQ(msg->GetScaledValue(), 5000);
  EXPECT_EQ(msg->GetMarkA() * 100 + msg->GetMarkB() * 10 + msg->GetMarkC(), 103);
  IdList texts;
  msg->GetTextList(texts);
  EXPECT_EQ(texts, (IdList{u"t1", u""}));
  MentionList mentions;
  msg->GetMentions(mentions);
  ASSERT_EQ(mentions.size(), 2u);
  EXPECT_EQ(mentions[1].jid, u"g@x.atall");
  EXPECT_EQ(mentions[1].type, 2u);
  StyleRangeMap ranges;
  msg->GetStyleRanges(ranges);
  ASSERT_EQ(ranges.count(4), 1u);
  EXPECT_EQ(ranges[4][0].rangeTextB, u"b");
  EXPECT_EQ(ranges[4][0].rangeValue, 8);
  ASSERT_EQ(ranges[4].size(), 2u);
  EXPECT_EQ(ranges[4][1].rangeStart, -1) << "a dropped range reads back signed";
  EXPECT_EQ(ranges[4][1].rangeEnd, -1);
  std::vector<StyleSpan> spans;
  ASSERT_TRUE(msg->GetSpans(spans));
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].secondText, u"s");
  EXPECT_TRUE(msg->HasPreview());
  EXPECT_EQ(std::u16string(msg->GetLocalPath()), u"C:\\f.pdf");
  int voice = 0;
  msg->GetVoiceValue(voice);
  EXPECT_EQ(voice, 3);
  std::u16string name;
  int nameValue = 0;
  msg->GetFileNameInfo(name, nameValue);
  EXPECT_EQ(name, u"f.pdf");
  EXPECT_EQ(nameValue, 11);
  int transfer[5] = {};
  msg->GetTransferInfo(transfer);
  EXPECT_EQ(transfer[4], 5);
  EXPECT_TRUE(msg->IsTransferFlagSet());
  ASSERT_NE(msg->GetFile(0, 0), nullptr);
  ChatFileInfo file;
  msg->GetFile(0, 0)->GetDescription(file);
  EXPECT_EQ(file.fileKind, 2u);
  EXPECT_EQ(file.fileValue, 77u);
  EXPECT_EQ(std::u16string(msg->GetGifId()), u"gif");
  // The messenger keeps a message file's copy under the data root's "files".
  EXPECT_EQ(m.GetLocalPathForFile(file), pt::FromNativePath(pt::DataRoot() + "/files/f.pdf"));
  EXPECT_EQ(m.GetLocalPathForFile(ChatFileInfo{}), u"");
  EXPECT_EQ(m.GetFileLinkText(file), u"link");
  EXPECT_EQ(m.GetThreadDataService()->GetMessageThreadTime(msg), 1234);
  EXPECT_EQ(m.GetThreadDataService()->GetMessageThreadTime(gs->GetMessageById(u"g-2")), 0);
  IMessengerMessage* reply = gs->GetMessageById(u"g-3");
  ASSERT_NE(reply, nullptr) << "a thread reply stays in its session";
  EXPECT_TRUE(reply->IsThreadReply());
  EXPECT_EQ(std::u16string(reply->GetThreadId()), u"g-1");
  EXPECT_FALSE(gs->GetMessageById(u"g-4")->IsUsable());
  std::vector<StyleSpan> none;
  EXPECT_FALSE(gs->GetMessageById(u"g-2")->GetSpans(none)) << "no span list";

  // The messenger-wide values.
  EXPECT_EQ(m.GetContentMode(), 1);
  int state = 0;
  EXPECT_EQ(m.QuerySendBlockState(state), 0);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(m.GetMaxFileSize(), 20);
  EXPECT_EQ(m.GetMessengerMode(), 2);
  EXPECT_EQ(m.GetChatValue(IKavoMessenger::Value_CountA), 4);
  EXPECT_EQ(m.GetChatValue(IKavoMessenger::Value_OptionI), 9);
  EXPECT_EQ(m.GetChatValue(IKavoMessenger::Value_CountB), 0);
  EXPECT_EQ(m.QueryChatOptionC(1), 6);
  EXPECT_TRUE(m.IsKnownId(u"k1"));
  EXPECT_FALSE(m.IsKnownId(u"k2"));
  EXPECT_TRUE(m.QueryMemberPair(3, u"bob@x"));
  EXPECT_FALSE(m.QueryMemberPair(3, u"ann@x"));
  ASSERT_EQ(m.GetListEntryCount(), 2);
  EXPECT_TRUE(m.GetListEntryAt(0)->IsFlagged());
  EXPECT_FALSE(m.GetListEntryAt(1)->IsFlagged());
  RetentionRecord record;
  ASSERT_TRUE(m.GetRetentionRecord(record));
  EXPECT_EQ(record.values[7], 8);
  RetentionPeriod period;
  ASSERT_TRUE(m.GetRetentionPeriod(period));
  EXPECT_EQ(period.c, 3);
  EXPECT_EQ(m.GetRetentionMode(), 4);
  EXPECT_EQ(m.GetThreadDataService()->GetThreadCount(), 12);
  int option = 0;
  EXPECT_TRUE(m.GetThreadDataService()->QueryThreadOption(option));
  EXPECT_EQ(option, 3);

  // The app module's side.
  sim::SimAppModule& app = host->App();
  EXPECT_TRUE(app.GetUserProfile()->IsLinkPreviewEnabled());
  ASSERT_NE(app.GetEmailMasker(), nullptr);
  EXPECT_TRUE(app.GetEmailMasker()->IsMaskingOn());
  EXPECT_EQ(app.GetAppValueC(), 7);
  EXPECT_EQ(app.GetFileContentMgr()->GetContentOption(), 1);
  INotificationSettingMgr* n = app.GetNotificationSettingMgr();
  NotifyGlobalKindRecord kind;
  ASSERT_TRUE(n->GetGlobalKind(kind));
  EXPECT_EQ(kind.second, 4);
  NotifyScheduleRecord quiet;
  ASSERT_TRUE(n->GetQuietHours(quiet));
  EXPECT_EQ(quiet.endMinute, 30);
  NotifySnoozeState snooze;
  ASSERT_TRUE(n->GetSnooze(snooze));
  EXPECT_EQ(snooze.end, 20);
  int value = 0;
  EXPECT_TRUE(n->GetOptionA(value) && value == 2);
  EXPECT_TRUE(n->GetRepliesOnThreadSwitch(value) && value == 1);
  EXPECT_EQ(n->GetSettingA() * 10 + n->GetSettingB(), 34);
  EXPECT_EQ(n->GetChannelStartPosition(), 2);
  NotifySessionList entries;
  ASSERT_TRUE(n->GetSessionEntries(1, entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].sessionId, u"ann@x");
  ASSERT_TRUE(n->GetGroupLevels(entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, 3);
  IdList a, b;
  ASSERT_TRUE(n->GetContactExceptions(a) && n->GetKeywords(b));
  EXPECT_EQ(a, IdList{u"alpha"});
  EXPECT_EQ(b, IdList{u"beta"});
  EXPECT_EQ(n->GetSessionSetting(u"ann@x"), 5);
  EXPECT_TRUE(n->IsSessionMuted(u"g@x"));
  EXPECT_FALSE(n->IsSessionMuted(u"ann@x"));
}

TEST(ChatDataSetTest, WithoutTheKeysTheAnswersAreAMessengersDefaults) {
  auto host = HostOn(R"({"user": {"jid": "me@x"}, "buddies": [{"jid": "me@x"}]})");
  IKavoMessenger& m = host->Messenger();
  int state = 5;
  EXPECT_EQ(m.QuerySendBlockState(state), 1) << "no send block known: the query fails";
  EXPECT_EQ(state, 0);
  EXPECT_EQ(m.GetMaxFileSize(), 512);
  EXPECT_EQ(m.GetMessengerMode(), 1);
  EXPECT_NE(m.GetBuddyGroupByType(61), nullptr);
  EXPECT_EQ(m.GetBuddyGroupByType(61)->GetMemberCount(), 0);
  RetentionRecord record;
  EXPECT_FALSE(m.GetRetentionRecord(record));
  int option = 7;
  EXPECT_FALSE(m.GetThreadDataService()->QueryThreadOption(option));
  EXPECT_EQ(m.GetThreadDataService()->GetThreadCount(), 0);
  EXPECT_EQ(host->App().GetEmailMasker(), nullptr);
  EXPECT_FALSE(host->App().GetUserProfile()->IsLinkPreviewEnabled());
  INotificationSettingMgr* n = host->App().GetNotificationSettingMgr();
  NotifyGlobalKindRecord kind;
  NotifyScheduleRecord quiet;
  NotifySnoozeState snooze;
  int value = 0;
  EXPECT_FALSE(n->GetGlobalKind(kind));
  EXPECT_FALSE(n->GetQuietHours(quiet));
  EXPECT_FALSE(n->GetSnooze(snooze));
  EXPECT_FALSE(n->GetOptionA(value));
  EXPECT_FALSE(n->GetRepliesOnThreadSwitch(value));
}

// Applies `edit` to the chat data set's JSON and answers it as text.
template <class F>
std::string Edited(F edit) {
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::string errs;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  const std::string text = kChatData;
  EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errs)) << errs;
  edit(root);
  return Json::writeString(Json::StreamWriterBuilder(), root);
}

struct DataRefusalRow {
  const char* name;
  std::string text;
  const char* error;  // the whole error after the source name
};

TEST(ChatDataSetTest, AWrongValueOrAnUnknownReferenceIsRefusedWithItsKeyPath) {
  using V = Json::Value;
  const DataRefusalRow rows[] = {
      {"unknown buddy flag", Edited([](V& r) { r["buddies"][1]["flags"][1] = "F"; }),
       "buddies[1].flags[1]: expected one of A, B, C, D, E"},
      {"kind not a number", Edited([](V& r) { r["buddies"][1]["kind"] = "8"; }),
       "buddies[1].kind: expected an integer"},
      {"barred not a bool", Edited([](V& r) { r["buddies"][1]["barred"] = 1; }),
       "buddies[1].barred: expected true or false"},
      {"owner no buddy", Edited([](V& r) { r["sessions"][1]["owner"] = "zed@x"; }),
       "sessions[1].owner: unknown buddy"},
      {"admin no buddy", Edited([](V& r) { r["sessions"][1]["admins"][0] = "zed@x"; }),
       "sessions[1].admins[0]: unknown buddy"},
      {"posting rules of a one-to-one session",
       Edited([](V& r) { r["sessions"][0]["postingCode"] = 1; }),
       "sessions[0].postingCode: only a group has it"},
      {"unknown group flag", Edited([](V& r) { r["sessions"][1]["groupFlags"][0] = "G"; }),
       "sessions[1].groupFlags[0]: expected one of A, B, C, D, E, F, M, GA, GN"},
      {"pinned message of another session",
       Edited([](V& r) { r["sessions"][0]["pinned"] = "g-1"; }),
       "sessions[0].pinned: a message of another session"},
      {"pinned comment", Edited([](V& r) {
         V comment;
         comment["session"] = "g@x";
         comment["id"] = "g-5";
         comment["sender"] = "ann@x";
         comment["thread"] = "g-1";
         r["messages"].append(comment);
         r["sessions"][1]["pinned"] = "g-5";
       }),
       "sessions[1].pinned: a comment in a thread"},
      {"unread mark of no message",
       Edited([](V& r) { r["sessions"][0]["markedUnread"][0] = "no-such-second-id"; }),
       "sessions[0].markedUnread[0]: not the second id of a message of the session"},
      {"retained not a flag", Edited([](V& r) { r["messages"][1]["retained"] = "no"; }),
       "messages[1].retained: expected true or false"},
      {"negative second counter", Edited([](V& r) { r["sessions"][0]["secondUnread"] = -1; }),
       "sessions[0].secondUnread: must not be negative"},
      {"activity time not a number",
       Edited([](V& r) { r["sessions"][0]["activityTime"] = "yesterday"; }),
       "sessions[0].activityTime: expected an integer"},
      {"negative activity time", Edited([](V& r) { r["sessions"][1]["activityTime"] = -1; }),
       "sessions[1].activityTime: must not be negative"},
      {"one-to-one channel", Edited([](V& r) { r["sessions"][0]["channel"] = true; }),
       "sessions[0].channel: only a group can be a channel"},
      {"one-to-one broadcast", Edited([](V& r) { r["sessions"][2]["broadcast"] = true; }),
       "sessions[2].broadcast: only a group can broadcast"},
      {"one-to-one group kind", Edited([](V& r) { r["sessions"][0]["groupKind"] = 1; }),
       "sessions[0].groupKind: only a group has a kind"},
      {"group kind not a number", Edited([](V& r) { r["sessions"][1]["groupKind"] = "team"; }),
       "sessions[1].groupKind: expected an integer"},
      {"channel mark not a flag", Edited([](V& r) { r["sessions"][1]["channel"] = 1; }),
       "sessions[1].channel: expected true or false"},
      {"alert not a flag", Edited([](V& r) { r["buddies"][1]["alert"] = "on"; }),
       "buddies[1].alert: expected true or false"},
      {"hidden mark not a flag", Edited([](V& r) { r["buddies"][2]["hiddenFromChat"] = "yes"; }),
       "buddies[2].hiddenFromChat: expected true or false"},
      {"robot link not a text", Edited([](V& r) { r["app"]["robotLink"] = 5; }),
       "app.robotLink: expected a string"},
      {"mention of no buddy",
       Edited([](V& r) { r["messages"][1]["mentions"][0]["jid"] = "zed@x"; }),
       "messages[1].mentions[0].jid: unknown buddy"},
      {"negative mention start",
       Edited([](V& r) { r["messages"][1]["mentions"][1]["start"] = -2; }),
       "messages[1].mentions[1].start: expected an integer of at least 0"},
      {"style kind not decimal",
       Edited([](V& r) { r["messages"][1]["styleRanges"]["bold"] = V(Json::arrayValue); }),
       "messages[1].styleRanges.bold: the key must be a decimal style kind"},
      {"style range start past 32 bits", Edited([](V& r) {
         r["messages"][1]["styleRanges"]["4"][0]["start"] = V(Json::UInt(1u << 31));
       }),
       "messages[1].styleRanges.4[0].start: expected an integer"},
      {"span text not a text", Edited([](V& r) { r["messages"][1]["spans"][0]["firstText"] = 1; }),
       "messages[1].spans[0].firstText: expected a string"},
      {"four transfer numbers", Edited([](V& r) { r["messages"][1]["transfer"].resize(4); }),
       "messages[1].transfer: expected 5 integers"},
      {"six marks", Edited([](V& r) {
         for (int i = 0; i < 6; ++i) r["messages"][1]["marks"][i] = 1;
       }),
       "messages[1].marks: expected at most 5 integers"},
      {"file not an object", Edited([](V& r) { r["messages"][1]["file"] = "f.pdf"; }),
       "messages[1].file: expected an object"},
      {"a reply without its thread", Edited([](V& r) { r["messages"][2].removeMember("thread"); }),
       "messages[2].threadReply: a reply names its thread"},
      {"a retry answer the messenger never gives",
       Edited([](V& r) { r["messages"][0]["retryDecrypt"] = 5; }),
       "messages[0].retryDecrypt: 0 or 37"},
      {"a linked count without a linked id",
       Edited([](V& r) { r["messages"][0]["linkedCount"] = 1; }),
       "messages[0].linkedCount: the message has no linkedId"},
      {"messenger not an object", Edited([](V& r) { r["messenger"] = 1; }),
       "messenger: expected an object"},
      {"unknown value name", Edited([](V& r) { r["messenger"]["values"]["CountZ"] = 1; }),
       "messenger.values.CountZ: unknown value"},
      {"chat list of no session", Edited([](V& r) { r["messenger"]["chatList"][0] = "nope"; }),
       "messenger.chatList[0]: unknown session"},
      {"entry of no session", Edited([](V& r) { r["messenger"]["listEntries"][1]["id"] = "nope"; }),
       "messenger.listEntries[1].id: unknown session"},
      {"cloud source not a code", Edited([](V& r) {
         r["messenger"]["cloudSources"] = V(Json::arrayValue);
         r["messenger"]["cloudSources"].append(4);
         r["messenger"]["cloudSources"].append("box");
       }),
       "messenger.cloudSources[1]: expected an integer"},
      {"retention record too short",
       Edited([](V& r) { r["messenger"]["retention"]["record"].resize(7); }),
       "messenger.retention.record: expected 8 integers"},
      {"muted session unknown",
       Edited([](V& r) { r["notificationSettings"]["muted"][0] = "nope"; }),
       "notificationSettings.muted[0]: unknown session"},
      {"list of kind 4",
       Edited([](V& r) { r["notificationSettings"]["lists"]["4"] = V(Json::arrayValue); }),
       "notificationSettings.lists.4: the key must be 1, 2 or 3"},
      {"a session in two lists",
       Edited([](V& r) { r["notificationSettings"]["lists"]["3"].append("ann@x"); }),
       "notificationSettings.lists.3[1]: a session has one kind"},
      {"setting of no session",
       Edited([](V& r) { r["notificationSettings"]["sessionSettings"]["nope"] = 1; }),
       "notificationSettings.sessionSettings.nope: unknown session"},
      {"quiet hours of five",
       Edited([](V& r) { r["notificationSettings"]["quietHours"].resize(5); }),
       "notificationSettings.quietHours: expected an array of 6 integers"},
      {"file of no session", Edited([](V& r) { r["files"][0]["session"] = "nope"; }),
       "files[0].session: unknown session"},
      {"masking not a flag", Edited([](V& r) { r["app"]["emailMasking"] = 1; }),
       "app.emailMasking: expected true or false"},
  };
  for (const DataRefusalRow& row : rows) {
    SCOPED_TRACE(row.name);
    sim::DataSet data;
    std::string error;
    ASSERT_TRUE(data.LoadText(kChatData, "chat data", &error)) << error;
    EXPECT_FALSE(data.LoadText(row.text, "edited", &error));
    EXPECT_EQ(error, std::string("edited: ") + row.error);
    // Nothing of the refused load is kept.
    EXPECT_EQ(data.Messenger().settings.maxFileSize, 20);
    EXPECT_EQ(data.Messenger().sessions.size(), 3u);
    EXPECT_TRUE(data.NotificationSettings().globalKind.has_value());
    EXPECT_EQ(data.Files().size(), 1u);
  }
}

TEST(ChatDataSetTest, APinOfAMessageNotLoadedIsKeptAndFindsNothing) {
  const std::string text = Edited([](Json::Value& r) { r["sessions"][1]["pinned"] = "g-9"; });
  auto host = HostOn(text.c_str());
  IMessengerSession* group = host->Messenger().GetSessionById(u"g@x");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(std::u16string(group->GetPinnedMessageId()), u"g-9");
  EXPECT_EQ(group->GetMessageById(u"g-9"), nullptr);
}

}  // namespace

namespace {

TEST(ChatDataSetTest, AlertsMentionsOfEveryoneAndScriptedDraftsReachTheModule) {
  auto host = HostOn(Edited([](Json::Value& r) {
                       r["buddies"][1]["alert"] = true;
                       Json::Value everyone;
                       everyone["session"] = "g@x";
                       everyone["id"] = "g-all";
                       everyone["sender"] = "ann@x";
                       everyone["read"] = false;
                       everyone["time"] = 400;
                       everyone["mentions"][0]["jid"] = "g@x";
                       everyone["mentions"][0]["start"] = 0;
                       everyone["mentions"][0]["end"] = 1;
                       everyone["mentions"][0]["type"] = 2;
                       r["messages"].append(everyone);
                     }).c_str());
  ASSERT_NE(host, nullptr);
  IKavoMessenger& m = host->Messenger();
  EXPECT_TRUE(m.GetBuddyWithJid(u"ann@x", 0, 0)->IsAlertOn());
  EXPECT_FALSE(m.GetBuddyWithJid(u"bob@x", 0, 0)->IsAlertOn());
  EXPECT_TRUE(m.GetSessionById(u"g@x")->HasUnreadAtAll());
  EXPECT_FALSE(m.GetSessionById(u"ann@x")->HasUnreadAtAll());

  EXPECT_TRUE(host->Script().SetDraft(u"ann@x", u"half a thought"));
  ChatDraftRecord draft;
  EXPECT_TRUE(m.GetSessionById(u"ann@x")->GetDraft(draft));
  EXPECT_EQ(draft.text, u"half a thought");
  EXPECT_GT(draft.draftTime, 0);
  EXPECT_FALSE(host->Script().SetDraft(u"nobody@x", u"lost"));
}

}  // namespace
