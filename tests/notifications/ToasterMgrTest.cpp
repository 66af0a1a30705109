// The toaster after sign-in: the records it builds per kind from the messages that arrive,
// the hub ids after which its toasts go, and the module's start and end.

#include <gtest/gtest.h>

#include <string>

#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "notifications/ResourceIds.h"
#include "notifications/toasts/ToasterMgr.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "skarn/LoadResString.h"
#include "support/module/ModuleFixture.h"
#include "support/module/ToasterTestApi.h"
#include "testing/Policies.h"

namespace {

// While this policy is false, a toast shows a fixed text instead of the message. SetUp turns it on
// so that the other tests see the real text.
constexpr int kShowsContentPolicy = 270;

std::u16string ToastText(const Vrel::CStringW& text) { return text.GetString(); }
std::u16string ResText(UINT id) { return Skarn::LoadResStringEx(id); }

// The toaster runs against a notifier that only records. What it shows lands in shown, and what it
// takes away lands in removed, as "toast", id and group for a single toast or "group" and a name
// for a whole group.
class ToasterMgrTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    pt::testing::SetBooleanPolicy(kShowsContentPolicy, true);
    // The recorder goes in after sign-in, so whatever the sign-in shows or removes does not reach
    // its lists.
    auto notifier = std::make_unique<RecordingToastNotifier>();
    // The plain pointer is taken before ownership moves to the toaster. It is good only as long as
    // the toaster keeps this notifier.
    m_notifier = notifier.get();
    CToasterTestApi::InstallNotifier(std::move(notifier));
    Pump();
  }
  CToasterMgr* Toaster() { return CToasterMgr::GetInstance(); }
  sim::SimBuddy* Buddy(const char16_t* jid) {
    return static_cast<sim::SimBuddy*>(Host().Messenger().GetBuddyWithJid(jid, 0, 0));
  }
  // ASSERT cannot be used in a function that returns a value, so with nothing shown the count
  // fails and an empty record comes back, which spares the caller a read from an empty vector. The
  // reference points into shown and is lost once that list is cleared or grows.
  const tagToastData& OnlyToast() {
    EXPECT_EQ(1u, m_notifier->shown.size());
    static const tagToastData kNone;
    return m_notifier->shown.empty() ? kNone : m_notifier->shown.back();
  }
  RecordingToastNotifier* m_notifier = nullptr;
};

TEST_F(ToasterMgrTest, EachKindBuildsItsRecordAndLaunchText) {
  struct Row {
    int kind;
    const char16_t* group;
    const char16_t* title;
    const char16_t* firstLine;
    const char16_t* launch;
    int scenario;
  };
  // The kinds differ in where the arguments go. Kind 3 names the session s1 in its launch text
  // where kind 2 names id1. Kind 6 joins title and text, so "T" and "hello" give "Thello" with an
  // empty first line, and kind 11 drops the title and puts the text in its place.
  const Row rows[] = {
      {.kind = 2,
       .group = u"SMS",
       .title = u"T",
       .firstLine = u"hello",
       .launch = u"Action=OpenSMSSession;Session=id1",
       .scenario = 0},
      {.kind = 3,
       .group = u"AvailableAlert",
       .title = u"T",
       .firstLine = u"hello",
       .launch = u"Action=OpenChat;Action2=CloseAvailableAlertTip;Session=s1",
       .scenario = 2},
      {.kind = 5,
       .group = u"SystemNotification",
       .title = u"T",
       .firstLine = u"hello",
       .launch = u"Action=OpenContactRequest;IsContactRequest=true",
       .scenario = 0},
      {.kind = 8,
       .group = u"RequestResponded",
       .title = u"T",
       .firstLine = u"hello",
       .launch = u"Action=OpenContactRequest;IsContactRequest=false",
       .scenario = 0},
      {.kind = 6,
       .group = u"DeclineCall",
       .title = u"Thello",
       .firstLine = u"",
       .launch = u"Action=OpenChat;Session=id1",
       .scenario = 0},
      {.kind = 9,
       .group = u"FileDownloadResult",
       .title = u"T",
       .firstLine = u"hello",
       .launch = u"Action=OpenChat;Session=s1",
       .scenario = 0},
      {.kind = 10,
       .group = u"CloudPBX",
       .title = u"T",
       .firstLine = u"hello",
       .launch = u"Action=OpenCloudPBX;ToastGroup=CloudPBX;ToastID=id1",
       .scenario = 0},
      {.kind = 11,
       .group = u"Unknowns1",
       .title = u"hello",
       .firstLine = u"",
       .launch = u"Action=ActivateConferenceWindow",
       .scenario = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    // OnlyToast expects exactly one toast, so the one from the row before has to go first.
    m_notifier->shown.clear();
    Toaster()->ShowToast(u"id1", u"T", u"", u"hello", u"s1", u"", row.kind);
    const tagToastData& toast = OnlyToast();
    EXPECT_EQ(row.group, ToastText(toast.group));
    EXPECT_EQ(row.title, ToastText(toast.title));
    EXPECT_EQ(row.firstLine, ToastText(toast.firstLine));
    EXPECT_EQ(row.launch, ToastText(toast.launchParam));
    EXPECT_EQ(row.scenario, toast.scenario);
  }
  m_notifier->shown.clear();
  // Kind 3 is shown once more for its second text. A click opens the chat and closes the tip
  // through Action2, while a dismissal only closes the tip, so there the closing is the first and
  // only action.
  Toaster()->ShowToast(u"id1", u"T", u"", u"hello", u"s1", u"", 3);
  EXPECT_EQ(u"Action=CloseAvailableAlertTip;Session=s1", ToastText(OnlyToast().dismissParam));
  EXPECT_EQ(u"s1", ToastText(OnlyToast().id));
}

TEST_F(ToasterMgrTest, AnEmptyIdAndKindsWithoutARecordShowNothing) {
  for (int kind : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11})
    Toaster()->ShowToast(u"", u"T", u"", u"x", u"s", u"", kind);
  // Kind 7 lies between kinds that build a record but has none itself. The other three numbers lie
  // just outside the range on either side, and here the id is filled in, so only the kind can be
  // the reason that nothing shows.
  for (int kind : {0, 7, 12, -1}) Toaster()->ShowToast(u"id", u"T", u"", u"x", u"s", u"", kind);
  EXPECT_TRUE(m_notifier->shown.empty());
}

TEST_F(ToasterMgrTest, AMessageArrivingShowsItsSenderAndText) {
  Host().Script().DeliverMessage(u"kim@sim.local", u"Can you call me?");
  Pump();
  const tagToastData& toast = OnlyToast();
  EXPECT_EQ(u"Message", ToastText(toast.group));
  EXPECT_EQ(u"kim@sim.local", ToastText(toast.id));
  EXPECT_EQ(u"Kim Okafor", ToastText(toast.title));
  EXPECT_EQ(u"Can you call me?", ToastText(toast.firstLine));
  EXPECT_EQ(u"Action=OpenChat;Session=kim@sim.local", ToastText(toast.launchParam));
}

TEST_F(ToasterMgrTest, AGroupMessageNamesTheSenderByItsTitleStyle) {
  const std::u16string format = ResText(notifications_res::kStringToastGroupTitle);
  // Without the mark the find below would give npos, and replace throws when it is handed that
  // position.
  ASSERT_NE(std::u16string::npos, format.find(u"%1"));
  // A name holding "%2" stays as typed: both marks are replaced in one pass.
  sim::SimBuddy* bo = Buddy(u"bo@sim.local");
  ASSERT_NE(nullptr, bo);
  bo->screenName = u"Bo %2";
  Host().Script().DeliverSessionMessage(u"design-team@groups.sim.local", u"bo@sim.local",
                                        u"Review moved");
  Pump();
  std::u16string expected = format;
  // The group's name is filled in before the sender's. The other way round, Bo's own "%2" would be
  // in the text by then, and this find could take it for the mark.
  expected.replace(expected.find(u"%2"), 2, u"Design Team");
  expected.replace(expected.find(u"%1"), 2, u"Bo %2");
  EXPECT_EQ(expected, ToastText(OnlyToast().title));
  EXPECT_EQ(u"Review moved", ToastText(OnlyToast().firstLine));
  EXPECT_EQ(u"GroupMessage", ToastText(OnlyToast().group));

  m_notifier->shown.clear();
  // With the flag set, the title is the group's name alone and the sender moves to the front of
  // the first line.
  bo->titleStyleFlag = 1;
  Host().Script().DeliverSessionMessage(u"design-team@groups.sim.local", u"bo@sim.local", u"Again");
  Pump();
  EXPECT_EQ(u"Design Team", ToastText(OnlyToast().title));
  EXPECT_EQ(u"Bo %2: Again", ToastText(OnlyToast().firstLine));
}

TEST_F(ToasterMgrTest, HiddenTextFollowsThePolicyAndTheMessage) {
  pt::testing::SetBooleanPolicy(kShowsContentPolicy, false);
  Pump();
  Host().Script().DeliverMessage(u"kim@sim.local", u"secret");
  Pump();
  EXPECT_EQ(ResText(notifications_res::kStringToastContentHidden),
            ToastText(OnlyToast().firstLine));

  // With the policy on again, only the record's own hidden flag can hide the text in the rows
  // below.
  pt::testing::SetBooleanPolicy(kShowsContentPolicy, true);
  Pump();
  struct Row {
    const char16_t* session;
    const char16_t* sender;
    int kind;
    std::u16string line;
  };
  // A hidden message has one text in a chat of two and another in a group. The empty line of the
  // last row is a mark for the check below: it asks for some text other than the hidden one.
  const Row rows[] = {
      {u"kim@sim.local", u"", 0, ResText(notifications_res::kStringToastMessageHidden)},
      {u"design-team@groups.sim.local", u"bo@sim.local", 0,
       ResText(notifications_res::kStringToastGroupMessageHidden)},
      {u"kim@sim.local", u"", 7, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    m_notifier->shown.clear();
    sim::SimMessageData record;
    record.sender = row.sender;
    record.body = row.kind == 7 ? u"shown" : u"secret";
    record.kind = row.kind;
    record.hidden = true;
    record.read = false;
    Host().Script().DeliverSessionRecord(row.session, record);
    Pump();
    ASSERT_FALSE(m_notifier->shown.empty());
    // The latest toast is taken without asking that it be the only one, unlike OnlyToast.
    const std::u16string line = ToastText(m_notifier->shown.back().firstLine);
    if (row.line.empty()) {
      // Type 7 keeps the text its caller summed up.
      EXPECT_NE(ResText(notifications_res::kStringToastMessageHidden), line);
      EXPECT_FALSE(line.empty());
    } else {
      EXPECT_EQ(row.line, line);
    }
  }
}

TEST_F(ToasterMgrTest, UnreadCountsDecideWhenAChatsToastsGo) {
  Host().Script().DeliverMessage(u"kim@sim.local", u"one");
  Pump();
  m_notifier->removed.clear();
  // The chat still has an unread message: its toasts stay.
  SendHub<kNotifyUnreadCountsChanged>(u"kim@sim.local", 0);
  EXPECT_TRUE(m_notifier->removed.empty());
  SendHub<kNotifyUnreadCountsChanged>(u"nobody@sim.local", 0);
  // A chat with nothing unread loses one toast for each chat kind. The lists are compared whole,
  // so a changed order fails as well as a missing or added kind.
  const std::vector<std::u16string> expected = {
      u"toast nobody@sim.local Message", u"toast nobody@sim.local GroupMessage",
      u"toast nobody@sim.local AvailableAlert", u"toast nobody@sim.local DeclineCall",
      u"toast nobody@sim.local FileDownloadResult"};
  EXPECT_EQ(expected, m_notifier->removed);

  // Mode 1 is about contact requests: their toasts stay while one waits.
  m_notifier->removed.clear();
  Host().Script().SetOwnRequestCount(1);
  SendHub<kNotifyUnreadCountsChanged>(nullptr, 1);
  EXPECT_TRUE(m_notifier->removed.empty());
  Host().Script().SetOwnRequestCount(0);
  SendHub<kNotifyUnreadCountsChanged>(nullptr, 1);
  // The notice names no chat in this mode, so whole groups go instead of single toasts.
  const std::vector<std::u16string> requests = {u"group SystemNotification",
                                                u"group RequestResponded"};
  EXPECT_EQ(requests, m_notifier->removed);
}

// The same chat as its unread count falls: its toasts stay while one message is unread and
// go, of every chat kind, once none is; a notice naming no chat takes nothing.
TEST_F(ToasterMgrTest, AChatsToastsGoOnceItIsRead) {
  Host().Script().DeliverMessage(u"kim@sim.local", u"one");
  Pump();
  const std::vector<std::u16string> kims = {
      u"toast kim@sim.local Message", u"toast kim@sim.local GroupMessage",
      u"toast kim@sim.local AvailableAlert", u"toast kim@sim.local DeclineCall",
      u"toast kim@sim.local FileDownloadResult"};
  // In the last two rows the chat is fully read, as in the second, so it is only the missing id
  // that keeps the toasts.
  const struct {
    const char* name;
    int unread;
    const WCHAR* session;
    bool removes;
  } rows[] = {
      {"one unread left", 1, u"kim@sim.local", false},
      {"all read", 0, u"kim@sim.local", true},
      {"an empty id", 0, u"", false},
      {"no id", 0, nullptr, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Host().Script().SetUnreadCounts(u"kim@sim.local", row.unread, row.unread, 0));
    Pump();
    // Pump may already have removed toasts because of the new count. Clearing after it leaves only
    // what the notice sent next brings about.
    m_notifier->removed.clear();
    SendHub<kNotifyUnreadCountsChanged>(row.session, 0);
    EXPECT_EQ(row.removes ? kims : std::vector<std::u16string>{}, m_notifier->removed);
  }
}

TEST_F(ToasterMgrTest, HubNoticesRemoveTheirKinds) {
  tagStringQuad contact;
  contact.first = u"kim@sim.local";
  SendHub<kNotifyBuddyContactChanged>(0, &contact);
  EXPECT_EQ(6u, m_notifier->removed.size());
  // A contact change takes six toasts, and this one shows that an answered request is among them.
  EXPECT_EQ(u"toast kim@sim.local RequestResponded", m_notifier->removed[4]);

  m_notifier->removed.clear();
  tagGroupEventInfo info;
  // The group's id travels in g3, and it becomes the id of both toasts removed.
  info.g3 = u"t9";
  SendHub<kNotifyGroupPropertyChanged>(0, &info);
  const std::vector<std::u16string> group = {u"toast t9 GroupMessage",
                                             u"toast t9 FileDownloadResult"};
  EXPECT_EQ(group, m_notifier->removed);

  m_notifier->removed.clear();
  SendHub<kNotifySmsSessionChanged>(u"sms1", 1);
  // Only the notice with 0 removes. If the one with 1 did too, the list would hold the entry
  // twice.
  SendHub<kNotifySmsSessionChanged>(u"sms1", 0);
  EXPECT_EQ(std::vector<std::u16string>{u"toast sms1 SMS"}, m_notifier->removed);
}

TEST_F(ToasterMgrTest, AnAvailabilityToastClosedElsewhereGoesButNotOnItsOwnNotice) {
  Toaster()->OnToastRemoved(u"kim@sim.local", u"availablealert");
  EXPECT_TRUE(m_notifier->removed.empty());
  // The second argument tells who closed the alert. The address of a local variable can't be the
  // toaster's own, so the notice counts as coming from elsewhere and the toast goes.
  int other = 0;
  SendHub<kNotifyAvailableAlertClosed>(u"kim@sim.local", &other);
  EXPECT_EQ(std::vector<std::u16string>{u"toast kim@sim.local AvailableAlert"},
            m_notifier->removed);
}

TEST_F(ToasterMgrTest, AConferenceReturnEventShowsAMeetingToast) {
  ns_kavo_messager::ConferenceEventRecord record;
  record.senderJid = u"kim@sim.local";
  record.type = 13;
  // The number is larger than 32 bits can hold, so a step that cuts it short would name another
  // group.
  record.meetingNumber = 9876543210LL;
  SendHub<kNotifyConferenceEvent>(&record, 0);
  EXPECT_TRUE(m_notifier->shown.empty());
  record.type = 14;
  SendHub<kNotifyConferenceEvent>(&record, 0);
  const tagToastData& toast = OnlyToast();
  EXPECT_EQ(u"Unknown9876543210", ToastText(toast.group));
  EXPECT_NE(std::u16string::npos, ToastText(toast.title).find(u"Kim Okafor"));

  // The number is passed in two halves, low first: 9876543210 is 2 times 4294967296 plus
  // 1286608618. If the high half were lost, the group would be Unknown1286608618 and the toast
  // would stay.
  Toaster()->RemoveConfWindowToasts(static_cast<DWORD>(9876543210LL & 0xFFFFFFFF),
                                    static_cast<DWORD>(9876543210LL >> 32));
  EXPECT_EQ(std::vector<std::u16string>{u"group Unknown9876543210"}, m_notifier->removed);
}

TEST_F(ToasterMgrTest, TheModulesEndTakesTheNotifierAndItsToasts) {
  StopModule();
  // Only the toaster is asked here. The recorder was the toaster's own, so m_notifier must not be
  // used once the module has stopped.
  EXPECT_EQ(nullptr, Toaster()->GetNotifier());
  EXPECT_EQ(0, Toaster()->GetNotifierType());
}

}  // namespace
