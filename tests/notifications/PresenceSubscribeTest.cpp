// The presence subscription on a signed-in module over the simulated messenger: what the
// views ask for through the hub reaches the messenger's presence list in batches, waits while
// the user is away, is retried after refusals, paused, resumed and stopped by the messenger's
// presence-list events, all on the manual clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using ns_kavo_messager::IdList;

constexpr unsigned kMinuteMs = 60'000;

// A view that shows a fixed set of people: it answers hub 283 as every view does.
struct ShownJidsView final : INotifcationHandler {
  IdList shown;
  std::vector<int> refills;
  void OnNotify(UINT, WPARAM value1, LPARAM value2) override {
    const auto [ids, refill] = HubRead<kNotifyPresenceCollect>(value1, value2);
    refills.push_back(refill);
    if (ids) ids->insert(ids->end(), shown.begin(), shown.end());
  }
};

class PresenceSubscribeTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    // The chat list asks for its rows' presence once it has settled.
    Advance(2000);
    CNotificationCenter::GetInstance()->AddHandler(kNotifyPresenceCollect, &view);
    Host().Messenger().ClearCalls();
  }
  void TearDown() override {
    CNotificationCenter::GetInstance()->RemoveHandler(&view);
    ModuleFixture::TearDown();
  }

  void Want(const IdList& jids) { SendHub<kNotifyPresenceWanted>(&jids, 0); }
  void Event(INT_PTR mode, const IdList* jids = nullptr) {
    SendHub<kNotifyPresenceListEvent>(jids, mode);
  }
  // The presence-list requests since the last call, without the getters' lines.
  std::vector<std::string> Requests() {
    std::vector<std::string> lines;
    for (const std::string& line : Host().Messenger().Calls().Lines()) {
      for (const char* op : {"SubmitPresenceList(", "SubmitPresenceListNow(",
                             "SubmitPresenceModes(", "ReleasePresenceList("}) {
        if (line.rfind(op, 0) == 0) lines.push_back(line);
      }
    }
    Host().Messenger().ClearCalls();
    return lines;
  }
  std::vector<std::string> Batches() {
    std::vector<std::string> batches;
    for (const std::string& line : Requests())
      if (line.rfind("SubmitPresenceModes(", 0) == 0) batches.push_back(line);
    return batches;
  }
  // What the module's own views (the chat list) show, as they answer hub 283, each followed
  // by `suffix`: "|a<suffix>|b<suffix>".
  std::string ViewsShown(int refill, const char* suffix = "") {
    const IdList saved = std::move(view.shown);
    view.shown.clear();
    IdList shown;
    SendHub<kNotifyPresenceCollect>(&shown, refill);
    view.shown = saved;
    view.refills.clear();
    Host().Messenger().ClearCalls();
    std::string text;
    for (const std::u16string& jid : shown) text += "|" + pt::Utf16ToUtf8(jid) + suffix;
    return text;
  }
  static void Input() {
    keybd_event('A', 0, 0, 0);
    keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
  }

  ShownJidsView view;
};

using Lines = std::vector<std::string>;

TEST_F(PresenceSubscribeTest, ABatchNamesHeldJidsFirstAndDropsUnknownOnes) {
  Want({u"bo@sim.local", u"nobody@sim.local", u"kim@sim.local"});
  EXPECT_EQ((Lines{"SubmitPresenceList([bo@sim.local|kim@sim.local],0)",
                   "SubmitPresenceModes([bo@sim.local:1|kim@sim.local:1])"}),
            Requests());
  // Now the messenger holds both: they go in its order with mode 3, before the new one.
  Host().Messenger().presenceListDirect = true;
  Want({u"sam@sim.local", u"kim@sim.local", u"bo@sim.local"});
  EXPECT_EQ((Lines{"SubmitPresenceListNow([sam@sim.local|kim@sim.local|bo@sim.local])",
                   "SubmitPresenceModes([bo@sim.local:3|kim@sim.local:3|sam@sim.local:1])"}),
            Requests());
}

TEST_F(PresenceSubscribeTest, ARequestAddsAJidOnceButAnEventMayAddItTwice) {
  Event(2);  // paused: the requests pile up
  Want({u"bo@sim.local"});
  Want({u"bo@sim.local", u"kim@sim.local", u"bo@sim.local"});
  EXPECT_TRUE(Requests().empty());
  Event(1);
  Advance(500);
  EXPECT_EQ(Lines{"SubmitPresenceModes([bo@sim.local:1|kim@sim.local:1])"}, Batches());

  // An event's JIDs that a view shows are appended even when pending already; those no view
  // shows go back to the messenger with modes 3 and 4 only.
  view.shown = {u"sam@sim.local", u"lee@sim.local"};
  const IdList event = {u"sam@sim.local", u"sam@sim.local", u"dana@sim.local"};
  Event(5, &event);
  EXPECT_EQ(std::vector<int>{0}, view.refills);
  EXPECT_EQ((Lines{"SubmitPresenceList([sam@sim.local|sam@sim.local],0)",
                   "SubmitPresenceModes([sam@sim.local:1|sam@sim.local:1])"}),
            Requests());
  const IdList released = {u"lee@sim.local", u"dana@sim.local", u"bo@sim.local"};
  Event(3, &released);
  EXPECT_EQ(
      (Lines{"ReleasePresenceList([dana@sim.local|bo@sim.local])",
             "SubmitPresenceList([lee@sim.local],0)", "SubmitPresenceModes([lee@sim.local:1])"}),
      Requests());
}

TEST_F(PresenceSubscribeTest, AnIdleUserGetsPresenceWithinASecondOfComingBack) {
  Advance(20 * kMinuteMs);
  ASSERT_GE(GetSessionService()->GetIdleTime(), 20 * kMinuteMs);
  Host().Messenger().ClearCalls();
  Want({u"bo@sim.local"});
  Advance(kMinuteMs);
  Want({u"kim@sim.local", u"bo@sim.local"});
  Advance(5 * kMinuteMs);
  EXPECT_TRUE(Requests().empty());

  Input();
  EXPECT_LT(GetSessionService()->GetIdleTime(), 1000);
  Advance(1000);
  EXPECT_EQ(Lines{"SubmitPresenceModes([bo@sim.local:1|kim@sim.local:1])"}, Batches());
  Advance(5000);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(PresenceSubscribeTest, AfterTheStopOnlyWhatWasPendingIsForwarded) {
  Host().Messenger().RefusePresenceModes(1);
  Want({u"bo@sim.local"});
  EXPECT_EQ(Lines{"SubmitPresenceModes([bo@sim.local:1])"}, Batches());

  // The views fill the pending list itself, the chat list's rows before the test's view.
  const std::string rows = ViewsShown(1);
  view.shown = {u"kim@sim.local", u"nobody@sim.local"};
  Event(6);
  EXPECT_EQ(std::vector<int>{1}, view.refills);
  EXPECT_EQ(Lines{"SubmitPresenceListNow([bo@sim.local" + rows + "|kim@sim.local])"}, Requests());

  // Requests are ignored from now on; the retry finds nothing left.
  Want({u"sam@sim.local"});
  Advance(10'000);
  EXPECT_TRUE(Requests().empty());
  // A connection event still collects what the views show and forwards it.
  const std::string subscribed = ViewsShown(0);
  view.shown = {u"lee@sim.local"};
  SendHub<kNotifyConnectionStateChanged>(0, 0);
  EXPECT_EQ(Lines{"SubmitPresenceListNow([" + subscribed.substr(1) + "|lee@sim.local])"},
            Requests());
}

TEST_F(PresenceSubscribeTest, RefusedBatchesAreRetriedThreeTimesWithGrowingDelays) {
  Host().Messenger().RefusePresenceModes(5);
  Want({u"bo@sim.local"});
  EXPECT_EQ(1u, Batches().size());
  for (unsigned delay : {1000u, 2000u, 3000u}) {
    SCOPED_TRACE(delay);
    Advance(delay - 1);
    EXPECT_TRUE(Batches().empty());
    Advance(1);
    EXPECT_EQ(1u, Batches().size());
  }
  // The fourth refusal started no timer; the list waits for the next request.
  Advance(30'000);
  EXPECT_TRUE(Requests().empty());
  Want({u"kim@sim.local"});
  EXPECT_EQ(Lines{"SubmitPresenceModes([bo@sim.local:1|kim@sim.local:1])"}, Batches());
  // The count was back at 0: the first delay again, and that batch is taken.
  Advance(1000);
  EXPECT_EQ(Lines{"SubmitPresenceModes([bo@sim.local:1|kim@sim.local:1])"}, Batches());
  Advance(10'000);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(PresenceSubscribeTest, APauseHoldsTheBatchUntilHalfASecondAfterTheResume) {
  Event(2);
  Want({u"bo@sim.local"});
  Want({u"kim@sim.local"});
  Advance(10'000);
  EXPECT_TRUE(Requests().empty());
  Event(1);
  Advance(499);
  EXPECT_TRUE(Requests().empty());
  Advance(1);
  EXPECT_EQ(Lines{"SubmitPresenceModes([bo@sim.local:1|kim@sim.local:1])"}, Batches());
}

TEST_F(PresenceSubscribeTest, BadInputEndsWithNothingLost) {
  // A null list: no request, no event's rebuild; the pending list is untouched.
  Event(2);
  Want({u"bo@sim.local"});
  SendHub<kNotifyPresenceWanted>(nullptr, 0);
  Event(5, nullptr);
  Event(3, nullptr);
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(view.refills.empty());
  Event(1);
  Advance(500);
  EXPECT_EQ(Lines{"SubmitPresenceModes([bo@sim.local:1])"}, Batches());

  // Ten thousand copies of one JID in one request are one entry.
  const IdList many(10'000, u"kim@sim.local");
  Want(many);
  EXPECT_EQ(
      (Lines{"SubmitPresenceList([kim@sim.local],0)", "SubmitPresenceModes([kim@sim.local:1])"}),
      Requests());
  // Connection codes other than 0 are ignored; 0 collects what the views show, and what the
  // messenger holds of it goes first with mode 3.
  const std::string held = ViewsShown(0, ":3");
  view.shown = {u"lee@sim.local"};
  SendHub<kNotifyConnectionStateChanged>(3, 0);
  EXPECT_TRUE(Requests().empty());
  SendHub<kNotifyConnectionStateChanged>(0, 0);
  EXPECT_EQ(Lines{"SubmitPresenceModes([" + held.substr(1) + "|lee@sim.local:1])"}, Batches());
}

TEST_F(PresenceSubscribeTest, TheIdleTimeFollowsInputOnTheClock) {
  ISessionService* service = GetSessionService();
  ASSERT_NE(nullptr, service);
  Input();
  EXPECT_EQ(0, service->GetIdleTime());
  Advance(1234);
  EXPECT_EQ(1234, service->GetIdleTime());
  Advance(16 * kMinuteMs);
  EXPECT_EQ(1234 + 16 * kMinuteMs, service->GetIdleTime());
  Input();
  EXPECT_EQ(0, service->GetIdleTime());
}

}  // namespace
