// The app module's sign-in window events, numbered conference messages, update state,
// download results and relays, raised through the simulated backend as the app module raises
// them: what reaches the hub (sent inside the backend's call, or posted), the records as a
// handler reads them during the delivery, the notices shown and what each answers.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountUIManager.h"
#include "account/DeviceListManager.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "account/IPTUIAccountManager.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "host/AppSinkRecords.h"
#include "host/MeetingOptionRecord.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "sim/SinkSlot.h"
#include "sim/SinkTable.h"
#include "skarn/MessageDlgEx.h"
#include "support/module/ModuleFixture.h"
#include "support/module/NotificationCenterTestApi.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/module/SessionServiceDouble.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "support/module/WndContainerTestApi.h"
#include "support/chat/SourceCodeEditMgrTestApi.h"
#include "support/platform/ResString.h"
#include "support/platform/UiRead.h"
#include "support/platform/Utf8Text.h"
#include "testing/Policies.h"
#include "vadorar/AppContext.h"
#include "vadorar/AppPropData.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;
using pt::test::U8;

// One hub notification as a handler saw it: sent inside the backend's call or posted, its
// values, and the record its first value pointed at, read field by field while delivered.
struct SignInSeen {
  UINT id = 0;
  // Whether the delivery ran inside the backend's own call. False means it came later from the
  // message queue, which is how the tests tell a sent notification from a posted one.
  bool sent = false;
  // For ids in kRecordIds this holds 1 or 0, pointer present or null, because an address differs
  // from run to run. For other ids it is the value itself, sign included.
  long long value1 = 0;
  long long value2 = 0;
  std::string record;  // "a|b|..." for the ids that carry one
  bool operator==(const SignInSeen&) const = default;
  // gtest finds this by argument-dependent lookup and uses it in failure messages, so a mismatch
  // prints the id, values and record text instead of raw bytes.
  friend void PrintTo(const SignInSeen& s, std::ostream* os) {
    *os << "{" << s.id << (s.sent ? " sent " : " posted ") << s.value1 << " " << s.value2 << " ["
        << s.record << "]}";
  }
};

// The ids whose first value is a pointer. An id added here needs its own case in ReadRecord as
// well, or its record reads as an empty string; an id with a case but missing here is compared by
// its raw address.
constexpr UINT kRecordIds[] = {kNotifySignInProgressRecord, kNotifySignInStringEvent,
                               kNotifySignInAccountEvent,   kNotifySignInHeapRecord,
                               kNotifySignInHeapQuad,       kNotifySignInResultRecord};

// Flattens a record into one string with a bar between fields, so a whole record can be compared
// in a table row. An empty text leaves nothing between its bars: "code", -5 and "" give
// "code|-5|". The id alone picks the cast, so the pointer must belong to that id, and the caller
// checks it for null first.
std::string ReadRecord(UINT id, WPARAM value1) {
  const void* p = reinterpret_cast<const void*>(value1);
  auto n = [](int v) { return std::to_string(v); };
  switch (id) {
    case kNotifySignInProgressRecord: {
      auto* r = static_cast<const tagSignInProgressRecord*>(p);
      return U8(r->first) + "|" + n(r->valueA) + "|" + n(r->valueB) + "|" + U8(r->second);
    }
    case kNotifySignInStringEvent: {
      auto* r = static_cast<const tagSignInStringEvent*>(p);
      return U8(r->first) + "|" + n(r->value) + "|" + U8(r->second);
    }
    case kNotifySignInAccountEvent: {
      auto* r = static_cast<const tagSignInAccountEvent*>(p);
      return U8(r->first) + "|" + U8(r->second) + "|" + n(r->value) + "|" + U8(r->third);
    }
    case kNotifySignInHeapRecord: {
      auto* r = static_cast<const tagSignInNoticeRecord*>(p);
      // The value is printed before the two texts here, unlike in the string event above, so the
      // expected rows for this id start with the number.
      return n(r->value) + "|" + U8(r->first) + "|" + U8(r->second);
    }
    case kNotifySignInHeapQuad: {
      auto* r = static_cast<const tagStringQuad*>(p);
      return U8(r->first) + "|" + U8(r->second) + "|" + U8(r->third) + "|" + U8(r->fourth);
    }
    case kNotifySignInResultRecord: {
      auto* r = static_cast<const tagSignInResultRecord*>(p);
      return n(r->code) + "|" + U8(r->first) + "|" + U8(r->second) + "|" + n(r->valueA) + "|" +
             n(r->valueB) + "|" + U8(r->third) + "|" + U8(r->fourth);
    }
    default: return "";
  }
}

// Takes the posted heap records it is given when `take` is set, as the sign-in window does,
// and deletes them itself.
class SignInHubProbe : public INotifcationHandler {
 public:
  // Registers for the record ids and also for the plain-value ones, so that a relay which raises a
  // second, unexpected notification among these shows up as an extra entry in events.
  SignInHubProbe() {
    for (UINT id : {kNotifySignInProgressRecord, kNotifySignInStringEvent,
                    kNotifySignInAccountEvent, kNotifySignInPair, kNotifySignInHeapRecord,
                    kNotifySignInHeapQuad, kNotifySignInResultRecord, kNotifySignInState,
                    kNotifyMainFrameEvent, kNotifyDownloadFinished, kNotifyDirectShareState})
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  // The hub holds a plain pointer to this object. Tests create probes on the stack, some once per
  // loop pass, so the registration has to end with the object.
  ~SignInHubProbe() { CNotificationCenter::GetInstance()->RemoveHandler(this); }

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    // InsideSinkCall is sampled during the delivery, since it says nothing about this notification
    // afterwards. The first value goes through INT_PTR because WPARAM is unsigned: on a 32-bit
    // build, -2 widened directly would read as 4294967294.
    SignInSeen seen{id,
                    sim::InsideSinkCall(),
                    static_cast<long long>(static_cast<INT_PTR>(value1)),
                    static_cast<long long>(value2),
                    {}};
    for (UINT withRecord : kRecordIds) {
      if (id != withRecord) continue;
      // Overwrites the address with 1 or 0; the expected rows can then simply say 1.
      seen.value1 = value1 != 0;  // an address: only whether there is one
      // The texts are copied out now, while the record is alive. It may be deleted a few lines
      // below, or freed by the hub once the handlers have returned.
      if (value1) seen.record = ReadRecord(id, value1);
    }
    events.push_back(seen);
    // TakePayload moves ownership from the hub to this handler, and a delete is allowed just when
    // it returned true; otherwise the hub or the sender still owns the memory. Reading the record
    // comes earlier for the same reason: after this block the pointer may be dangling.
    if (take && value1 && CNotificationCenter::GetInstance()->TakePayload(value1)) {
      ++taken;
      // The payload arrives as an untyped number, so the id has to choose the type to delete.
      // Deleting through the wrong type would run the wrong destructor for the strings inside.
      switch (id) {
        case kNotifySignInHeapRecord:
          delete reinterpret_cast<tagSignInNoticeRecord*>(value1);
          break;
        case kNotifySignInHeapQuad: delete reinterpret_cast<tagStringQuad*>(value1); break;
        case kNotifySignInResultRecord:
          delete reinterpret_cast<tagSignInResultRecord*>(value1);
          break;
        default: break;
      }
    }
  }

  std::vector<SignInSeen> events;
  bool take = false;
  // Counts successful takes, not attempts. It stays 0 for records sent inside the backend's call,
  // even with take set.
  int taken = 0;
};

class SignInEventsTest : public pt::test::ModuleFixture {
 protected:
  // Tests that call this object directly skip the simulated backend, so their notifications are
  // raised at once and not on the next pump.
  CYLPTUI* Ui() { return GetYLPTUI(); }
  // One line per answered request, in order, written as "Name(value)". The list grows during a
  // test, so a test that asks repeatedly has to look at the last line or at the whole list.
  std::vector<std::string> Answers() { return Host().App().SinkAnswers().Lines(); }
};

// ---- the relays to the hub, one row each ------------------------------------------------------

struct SignInRelayRow {
  const char* name;
  const char* request;  // the sink-table row
  // Queues the backend's report through the script; nothing reaches the sink until the test pumps.
  std::function<void(sim::SimScript&)> raise;
  // The id is written as a plain number while the probe registers with the named constants, so a
  // changed constant makes its row fail.
  SignInSeen seen;
  friend void PrintTo(const SignInRelayRow& row, std::ostream* os) { *os << row.name; }
};

// Mixes a negative number, the largest 32-bit int and an empty text, so a field that is dropped,
// shortened or misplaced changes the flattened form: "7|first|second|-1|2147483647||fourth". The
// two bars in a row are the empty third text.
tagAppSignInResult SampleResult() {
  return tagAppSignInResult{7, u"first", u"second", -1, 2147483647, u"", u"fourth"};
}

// Each row reads id, sent, first value, second value, record. Ids 174, 175 and 378 are posted and
// carry heap records; the other rows are sent inside the call. Id 175 serves two requests:
// SignInId fills the first text and leaves three empty, "id-1|||", and SignInIds leaves the first
// empty and fills the rest, "|s|t|f".
const SignInRelayRow kSignInRelayRows[] = {
    {"ProgressRecord",
     "app.SignInProgressRecord",
     [](sim::SimScript& s) { s.SignInProgressRecord(u"ann@x", 3, -4, u"step two"); },
     {7, true, 1, 0, "ann@x|3|-4|step two"}},
    {"StringEvent",
     "app.SignInString",
     [](sim::SimScript& s) { s.SignInString(u"code", -5, u""); },
     {8, true, 1, 0, "code|-5|"}},
    {"AccountEvent",
     "app.SignInAccount",
     [](sim::SimScript& s) { s.SignInAccount(u"a", u"b", 12, u"c"); },
     {9, true, 1, 0, "a|b|12|c"}},
    {"Pair",
     "app.SignInPair",
     [](sim::SimScript& s) { s.SignInPair(6, -7); },
     {14, true, 6, -7, ""}},
    {"NoticeSwapsItsTexts",
     "app.SignInNotice",
     [](sim::SimScript& s) { s.SignInNotice(u"first", 9, u"second"); },
     {174, false, 1, 0, "9|second|first"}},
    {"IdFillsTheFirst",
     "app.SignInId",
     [](sim::SimScript& s) { s.SignInId(u"id-1"); },
     {175, false, 1, 0, "id-1|||"}},
    {"IdsFillTheOtherThree",
     "app.SignInIds",
     [](sim::SimScript& s) { s.SignInIds(u"s", u"t", u"f"); },
     {175, false, 1, 0, "|s|t|f"}},
    {"ResultRecordCopied",
     "app.SignInResultRecord",
     [](sim::SimScript& s) { s.SignInResultRecord(SampleResult()); },
     {378, false, 1, 0, "7|first|second|-1|2147483647||fourth"}},
    {"MainFrameEvent",
     "app.MainFrameEvent",
     [](sim::SimScript& s) { s.MainFrameEvent(-2); },
     {247, true, -2, 0, ""}},
    {"DirectShareState",
     "app.DirectShareState",
     [](sim::SimScript& s) { s.DirectShareState(3); },
     {281, true, 3, 0, ""}},
    {"SignInState",
     "app.SignInState",
     [](sim::SimScript& s) { s.SignInState(8); },
     {390, true, 8, 0, ""}},
};

class SignInRelayTest : public SignInEventsTest,
                        public ::testing::WithParamInterface<SignInRelayRow> {};

TEST_P(SignInRelayTest, ReachesTheHubWithItsValuesAndRecord) {
  const SignInRelayRow& row = GetParam();
  // Both ownership paths run for each row. What the probe saw must be the same either way; the
  // difference is who frees a posted record.
  for (bool take : {false, true}) {
    SCOPED_TRACE(take ? "a handler takes the record" : "the hub frees the record");
    SignInHubProbe probe;
    probe.take = take;
    // The call log is static and outlives a pass, so without this the second pass would also
    // compare the calls of the first.
    sim::SimHost::ClearSinkCalls();
    row.raise(Host().Script());
    EXPECT_TRUE(probe.events.empty()) << "the backend's report arrives only on the next pump";
    Pump();
    // Checks the exact list of sink operations the table names for this request, so an additional
    // or missing call fails even if the hub event is right.
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor(row.request));
    EXPECT_EQ(probe.events, std::vector<SignInSeen>{row.seen});
    // The posted ids, whose records are allocated for the hub. Sent records belong to the caller
    // for the length of the call and must not be taken.
    const bool owned = row.seen.id == 174 || row.seen.id == 175 || row.seen.id == 378;
    // For id 174 with take set this expects 1. For id 7 it expects 0 in both passes, because
    // TakePayload refuses a record the hub does not own.
    EXPECT_EQ(probe.taken, take && owned ? 1 : 0);
  }
}

// The row name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, SignInRelayTest, ::testing::ValuesIn(kSignInRelayRows),
                         [](const ::testing::TestParamInfo<SignInRelayRow>& info) {
                           return std::string(info.param.name);
                         });

// Posted records that never reach a handler go with the hub: freed after a delivery nobody
// took, and drained when the hub closes before its queue was pumped (the sanitizer build
// reports a leak or a second free).
TEST_F(SignInEventsTest, PostedRecordsNobodyTakesAreFreedByTheHub) {
  // No probe is registered in this test, so nothing takes the records posted here and the hub has
  // to free them after the pump.
  Ui()->OnSignInNotice(u"a", 1, u"b");
  Ui()->OnSignInId(u"c");
  Ui()->OnSignInIds(u"d", u"e", u"f");
  // Lives on this stack frame and is passed twice by address. What gets posted is a heap copy, so
  // the hub frees the copies and leaves this one alone.
  const tagAppSignInResult result = SampleResult();
  Ui()->OnSignInResultRecord(&result);
  Pump();
  // Left in the queue for Close.
  Ui()->OnSignInNotice(u"g", 2, u"h");
  Ui()->OnSignInResultRecord(&result);
  // There is deliberately no pump before this call: the two records above are still queued, and
  // closing has to find and free them.
  CNotificationCenter::GetInstance()->Close();
  // A post to a closed hub fails and frees its record at once.
  Ui()->OnSignInId(u"i");
}

TEST_F(SignInEventsTest, ANullResultRecordPostsNothing) {
  SignInHubProbe probe;
  Ui()->OnSignInResultRecord(nullptr);
  // The pump matters, because this relay posts. Without it an unwanted notification would still be
  // waiting in the queue and the check below would pass regardless.
  Pump();
  EXPECT_TRUE(probe.events.empty());
}

// ---- the relays to the SIP-call plug-in manager -----------------------------------------------

class RelayingSipcallDouble : public pt::test::CSipcallPluginManagerDouble {
 public:
  int IsSipCallAvailable() override { return available; }
  // Each relay logs its arguments and returns a different number (21, -5, 3), so an answer
  // delivered to the wrong request can be told apart.
  LRESULT RelayPair(WPARAM a, LPARAM b) override {
    calls.push_back("pair " + std::to_string(a) + " " + std::to_string(b));
    return 21;
  }
  // The negative return shows that the sign survives the way back to the backend: the answer line
  // reads "RelaySipcallFive(-5)".
  LRESULT RelayFive(WPARAM a, WPARAM b, WPARAM c, LPARAM d, LPARAM e) override {
    calls.push_back("five " + std::to_string(a) + " " + std::to_string(b) + " " +
                    std::to_string(c) + " " + std::to_string(d) + " " + std::to_string(e));
    return -5;
  }
  LRESULT RelayTriple(WPARAM a, WPARAM b, LPARAM c) override {
    calls.push_back("triple " + std::to_string(a) + " " + std::to_string(b) + " " +
                    std::to_string(c));
    return 3;
  }
  int available = 1;
  std::vector<std::string> calls;
};

// Puts the double in place of the SIP-call manager for one scope and restores the previous one on
// exit. The previous one may be null, as it is in a test that installs nothing.
class ScopedRelayingSipcall {
 public:
  ScopedRelayingSipcall()
      : plugins_(GetPTUIPluginManager()),
        old_(PluginManagerTestApi::ReplaceSipcallPluginManager(plugins_, &double_)) {}
  ~ScopedRelayingSipcall() {
    // Restores just when the same plug-in manager is still current. If it was replaced or shut
    // down meanwhile, plugins_ may point at a destroyed object and must not be touched.
    if (plugins_ && GetPTUIPluginManager() == plugins_)
      PluginManagerTestApi::ReplaceSipcallPluginManager(plugins_, old_);
  }
  RelayingSipcallDouble* operator->() { return &double_; }

 private:
  // Members are initialised in declaration order, and the initialiser of old_ uses both double_
  // and plugins_, so old_ has to stay last. The destructor body also runs before double_ is
  // destroyed, so the manager does not keep a pointer to a dead double.
  RelayingSipcallDouble double_;
  ptui_plugin_manager* plugins_;
  ptui_sipcall_plugin_manager* old_;
};

// Shared by the tests with and without a plug-in manager, so both ask the same five questions in
// the same order and their answer lists can be compared line by line.
void RaiseSipcallQuestions(sim::SimScript& s) {
  s.RelaySipcallPair(1, -2);
  s.RelaySipcallFive(1, 2, 3, -4, 5);
  s.RelaySipcallTriple(7, 8, -9);
  s.QuerySipCallAvailable();
  s.CanUseSipCall();
}

TEST_F(SignInEventsTest, SipcallRelaysPassOnAndAnswerWhatThePluginManagerAnswers) {
  ScopedRelayingSipcall sip;
  ASSERT_NE(GetSipcallPluginManager(), nullptr);
  sim::SimHost::ClearSinkCalls();
  RaiseSipcallQuestions(Host().Script());
  Pump();
  EXPECT_EQ(
      sim::SimHost::SinkCalls(),
      sim::SinkOpsForAll({"app.RelaySipcallPair", "app.RelaySipcallFive", "app.RelaySipcallTriple",
                          "app.QuerySipCallAvailable", "app.CanUseSipCall"}));
  // Three entries for five requests: the two availability questions go through IsSipCallAvailable,
  // which logs nothing.
  EXPECT_EQ(sip->calls,
            (std::vector<std::string>{"pair 1 -2", "five 1 2 3 -4 5", "triple 7 8 -9"}));
  EXPECT_EQ(Answers(), (std::vector<std::string>{"RelaySipcallPair(21)", "RelaySipcallFive(-5)",
                                                 "RelaySipcallTriple(3)",
                                                 "QuerySipCallAvailable(1)", "CanUseSipCall(1)"}));
}

TEST_F(SignInEventsTest, SipcallRelaysAnswerZeroWithoutThePluginManager) {
  // Guards the premise of the test. With a manager left installed, the zeros below could come from
  // that manager instead of from the missing-manager path.
  ASSERT_EQ(GetSipcallPluginManager(), nullptr);
  RaiseSipcallQuestions(Host().Script());
  Pump();
  EXPECT_EQ(Answers(), (std::vector<std::string>{"RelaySipcallPair(0)", "RelaySipcallFive(0)",
                                                 "RelaySipcallTriple(0)",
                                                 "QuerySipCallAvailable(0)", "CanUseSipCall(0)"}));
}

TEST_F(SignInEventsTest, TheSignInStateRefreshesTheAppModulesPhoneOnlyWhileSipCallsAreUsable) {
  struct Row {
    const char* name;
    // Nullopt and 0 are separate cases: the first leaves the manager pointer null, the second
    // installs one that reports itself unavailable. Both must end in no refresh.
    std::optional<int> available;  // nullopt: no plug-in manager
    int refreshes;
  };
  for (const Row& row : {Row{"no plug-in manager", std::nullopt, 0},
                         Row{"plug-in not running", 0, 0}, Row{"plug-in running", 1, 1}}) {
    SCOPED_TRACE(row.name);
    // Declared inside the loop so that a double installed for one row is removed before the next
    // row starts.
    std::optional<ScopedRelayingSipcall> sip;
    if (row.available) {
      sip.emplace();
      (*sip)->available = *row.available;
    }
    SignInHubProbe probe;
    // The counter belongs to the app and keeps running across rows, so the check uses the
    // difference.
    const int before = Host().App().SipCallStateRefreshes();
    Host().Script().SignInState(4);
    Pump();
    EXPECT_EQ(Host().App().SipCallStateRefreshes() - before, row.refreshes);
    // The hub event is expected in all three rows. Whether SIP calls are usable decides about the
    // phone refresh, not about the notification.
    EXPECT_EQ(probe.events, (std::vector<SignInSeen>{{390, true, 4, 0, ""}}));
  }
}

// ---- phone value, devices, meeting state, presence text ---------------------------------------

TEST_F(SignInEventsTest, ThePhoneValueGoesToTheAppModulesPhoneObject) {
  Host().Script().PhoneValue(-3);
  // Needs more than 32 bits, so a relay that passed the value through an int would be caught here,
  // just as -3 catches a lost sign.
  Host().Script().PhoneValue(0x7fffffffffffLL);
  Pump();
  EXPECT_EQ(Host().App().PhoneValues(), (std::vector<LPARAM>{-3, 0x7fffffffffffLL}));
}

// Records the sign-out-of-all answers it is given; the rest answers 0.
class DeviceListDouble : public CDeviceListManager {
 public:
  // The first argument is declared as a text pointer, but the device change passes a plain number
  // in it. It is logged as a number and must not be dereferenced: DeviceChange(5, -6) gives "5 -6
  // 1", the last 1 being the flag the relay adds.
  int SendSignOutAllResult(const WCHAR* text, int result, int fromWeb) override {
    changes.push_back(std::to_string(reinterpret_cast<WPARAM>(text)) + " " +
                      std::to_string(result) + " " + std::to_string(fromWeb));
    return 0;
  }
  std::vector<std::string> changes;
};

// Stands in for the account manager and hands out the given device list, which may be null. It
// does not own that pointer, so the device list has to outlive it.
class AccountWithDevices : public CAccountUIManager {
 public:
  explicit AccountWithDevices(IPTUIDeviceListManager* devices) : devices_(devices) {}
  IPTUIDeviceListManager* GetDeviceListManager() override { return devices_; }

 private:
  IPTUIDeviceListManager* devices_;
};

TEST_F(SignInEventsTest, ADeviceChangeReachesTheDeviceListManagerWithFlagOne) {
  auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
  // Without a device-list manager there is nothing to call.
  auto saved = PTUIManagerTestApi::ReplaceAccountManager(
      registry, std::make_unique<AccountWithDevices>(nullptr));
  Host().Script().DeviceChange(1, 2);
  // Has to run while the null device list is still installed; a change left in the queue would be
  // delivered to the double installed next.
  Pump();

  DeviceListDouble devices;
  PTUIManagerTestApi::ReplaceAccountManager(registry,
                                            std::make_unique<AccountWithDevices>(&devices));
  Host().Script().DeviceChange(5, -6);
  Pump();
  PTUIManagerTestApi::ReplaceAccountManager(registry, std::move(saved));
  // One entry, from the second change. The first had no device list to go to.
  EXPECT_EQ(devices.changes, std::vector<std::string>{"5 -6 1"});
}

TEST_F(SignInEventsTest, TheMeetingStateIsTheAppModulesMeetingFace) {
  Host().Script().MeetingState();
  Pump();
  Host().Script().SetMeeting(2, u"m-1", 12);
  Host().Script().MeetingState();
  Pump();
  Host().Script().SetMeeting(0);
  Pump();
  // Two answers for two questions: 0 before a meeting is set and 2 after. The final SetMeeting(0)
  // asks nothing and adds no line.
  EXPECT_EQ(Answers(), (std::vector<std::string>{"GetMeetingState(0)", "GetMeetingState(2)"}));
}

// States from a table; each text is made fresh for each question, so an answer that points
// into it is gone with the call.
class PresenceDouble : public IPTUIIMPresenceManager {
 public:
  // A null buddy and an address missing from the table both give state 0, so a caller cannot tell
  // the two apart by the result.
  int GetBuddyPresenceState(ns_kavo_messager::IMessengerBuddy* buddy) override {
    if (!buddy) return 0;
    auto found = states.find(pt::WideView(buddy->GetJid()));
    return found == states.end() ? 0 : found->second;
  }
  bool GetPresenceText(int state, Vrel::CStringW& text) override {
    text.Format(u"state %d", state);
    return true;
  }
  int MapPresenceCodes(int status, int) override { return status; }
  // The transparent std::less<> lets find compare a string view with the keys directly, without
  // building a std::u16string for each lookup.
  std::map<std::u16string, int, std::less<>> states{{u"alex@sim.local", 4}};
};

TEST_F(SignInEventsTest, ThePresenceTextOutlivesTheCall) {
  // The chat manager's own presence manager answers first; a person the messenger does not
  // know is offline.
  Host().Script().PresenceText(u"ann@x", 1);
  // The first question must be answered before the double is installed below. Left in the queue,
  // it would be answered by the double as "state 0" instead of "Offline".
  Pump();
  // Declared before install, along with sessions, so that both are destroyed after it has been
  // undone.
  PresenceDouble presence;
  pt::test::SessionServiceDouble sessions;
  pt::test::SessionServiceInstall install(&sessions, &presence);
  ASSERT_TRUE(install.installed());
  Host().Script().PresenceText(u"alex@sim.local", 1);
  Host().Script().PresenceText(u"bob@x", -2);
  Host().Script().PresenceText(std::nullopt, 1);
  Pump();
  // The address in the table has state 4 and gives "state 4"; bob@x is unknown, so it falls to 0
  // and gives "state 0"; a null address is answered with a null text, not an empty one.
  EXPECT_EQ(Answers(),
            (std::vector<std::string>{"GetPresenceText(Offline)", "GetPresenceText(state 4)",
                                      "GetPresenceText(state 0)", "GetPresenceText((null))"}));
}

TEST_F(SignInEventsTest, TheMeetingPromptShowsPrompt32AndAnswersZero) {
  tagMeetingOptionRecord meeting;
  meeting.texts[0] = u"Weekly sync";
  meeting.value = 17;
  Host().Script().MeetingPrompt(meeting);
  Pump();
  EXPECT_EQ(Answers(), std::vector<std::string>{"ShowMeetingPrompt(0)"});
  // Starts out empty and is filled by BuildMeetingOptions, which shows that the prompt kept the
  // meeting's values beyond the call that delivered them.
  tagMeetingOptionRecord kept;
  Ui()->BuildMeetingOptions(kept);
  EXPECT_EQ(std::u16string(kept.texts[0].GetString()), u"Weekly sync");
  EXPECT_EQ(kept.value, 17);
  Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(std::u16string(dialog->GetInfo().GetString()), ResString(12500));
  // A null record shows nothing and still answers.
  Ui()->ShowMeetingPrompt(nullptr);
}

TEST_F(SignInEventsTest, DirectShareState50QuitsWhenTheClientIsIdle) {
  struct Row {
    const char* name;
    int state;
    // The one quit test that varies. The other two are set to false for each row, so idle alone
    // decides.
    bool idle;
    bool quits;
  };
  // The quitting row has to stay last: after it the module is shut down and the loop returns, so a
  // row placed behind it would not run.
  for (const Row& row :
       {Row{"49 never quits", 49, true, false}, Row{"50 while busy", 50, false, false},
        Row{"50 when idle", 50, true, true}}) {
    SCOPED_TRACE(row.name);
    // The quit question is all the app module's: idle, or allowed and not blocked.
    Host().Script().SetQuitTests(row.idle, false, false);
    Host().Script().DirectShareState(row.state);
    Pump();
    MSG msg;
    // Looks for WM_QUIT alone and removes it, so a quit found here is not left in the thread's
    // queue for later code to trip over.
    EXPECT_EQ(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE, row.quits);
    if (row.quits) return;  // the module is shut down
  }
}

// ---- the conference's numbered messages -------------------------------------------------------

struct ConfRow {
  const char* name;
  int number;
  std::vector<unsigned char> bytes;
  const char16_t* leaveAction;  // u"(none)": nothing stored, no quit
  friend void PrintTo(const ConfRow& row, std::ostream* os) { *os << row.name; }
};

// Copies the number in the machine's own byte order, the form in which the message handler reads
// it back. On Windows, 1 becomes the bytes 1, 0, 0, 0.
std::vector<unsigned char> BytesOf(int32_t value) {
  std::vector<unsigned char> bytes(sizeof(value));
  std::memcpy(bytes.data(), &value, sizeof(value));
  return bytes;
}

// The -256 row is 0, 255, 255, 255 in memory: a handler testing just the first byte would take it
// for a cleared flag. The five-byte row has its 1 behind the flag, where it must be ignored, and
// the three-byte row is non-zero throughout yet too short to count.
const ConfRow kConfRows[] = {
    {"FlagSetResetsTheData", 20024, BytesOf(1), u"reset.data"},
    {"AnyNonZeroFlagResetsTheData", 20024, BytesOf(-256), u"reset.data"},
    {"FlagClearResetsTheConfiguration", 20024, BytesOf(0), u"reset.config"},
    {"LongerDataReadsItsFirstFourBytes", 20024, {0, 0, 0, 0, 1}, u"reset.config"},
    {"ThreeBytesAreTooShort", 20024, {1, 1, 1}, u"(none)"},
    {"NoData", 20024, {}, u"(none)"},
    {"AnotherNumber", 20023, BytesOf(1), u"(none)"},
};

class ConfMessageTest : public SignInEventsTest, public ::testing::WithParamInterface<ConfRow> {
 protected:
  // GetProperty returning false is turned into "(none)", the marker the rows use, so a missing
  // property and an unexpected one are compared in the same way.
  static std::u16string LeaveAction() {
    Vrel::CStringW text;
    if (!Vrel::GetKavoAppPropData()->GetProperty(u"com.kavo.client.leaveAction", text, u"KavoChat",
                                                 0, 0))
      return u"(none)";
    return std::u16string(text.GetString());
  }
};

TEST_P(ConfMessageTest, QuitsAndResetsOnlyForACompleteFlag) {
  const ConfRow& row = GetParam();
  // Clears what an earlier row or test may have stored; otherwise an old action could pass for the
  // result of this message.
  Vrel::GetAppContext()->RemoveProperty(u"com.kavo.client.leaveAction", u"KavoChat");
  sim::SimHost::ClearSinkCalls();
  Host().Script().ConfMessage(row.number, row.bytes);
  Pump();
  // Expected for ignored messages too. The message does reach the sink, and the decision to do
  // nothing is taken there.
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.ConfMessage"));
  EXPECT_EQ(LeaveAction(), row.leaveAction);
  MSG msg;
  const bool quit = PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  // Ties the two effects together: a stored action without a quit fails, and so does a quit
  // without a stored action.
  EXPECT_EQ(quit, std::u16string(row.leaveAction) != u"(none)");
  // After an ignored message the module must still be running, and its hub window is the evidence.
  // The quitting rows are not checked, as the module has shut down by then.
  if (!quit) {
    EXPECT_NE(CNotificationCenterTestApi::GetHubWindow(*CNotificationCenter::GetInstance()),
              nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, ConfMessageTest, ::testing::ValuesIn(kConfRows),
                         [](const ::testing::TestParamInfo<ConfRow>& info) {
                           return std::string(info.param.name);
                         });

// ---- the update state -------------------------------------------------------------------------

// What the update state showed: a plain notice, the quit dialog, or nothing.
struct UpdateNotice {
  std::string kind;  // "plain", "quit" or "none"
  std::u16string text;
  bool operator==(const UpdateNotice&) const = default;
  friend void PrintTo(const UpdateNotice& n, std::ostream* os) {
    *os << n.kind << " \"" << pt::Utf16ToUtf8(n.text) << "\"";
  }
};

class UpdateStateTest : public SignInEventsTest {
 protected:
  // Policies are set outside the fixture and would carry over into the next test, so each id used
  // by these tests is removed, set or not.
  void TearDown() override {
    for (int id : {304, 308, 319}) pt::testing::RemovePolicy(id);
    SignInEventsTest::TearDown();
  }
  // Raises the update state, then takes what it showed (closing it).
  UpdateNotice Raise(int kind, const char* text, int status) {
    // Runs one update report to its end: raise, pump, find the dialog, read it, close it. Closing
    // matters because the tests call this repeatedly, and a notice left open would be read again
    // as the result of the next step.
    Host().Script().UpdateState(kind, text, status);
    Pump();
    CYLWndContainer* windows = CYLWndContainer::GetInstance();
    UpdateNotice shown{"none", u""};
    CSimpleMessageDialog* plain = windows->GetSimpleMessageDialog();
    Skarn::CMessageDlgEx* quit = CYLWndContainerTestApi::MessageDialog();
    // The pointer alone is not enough, since a dialog object may still be known after its window
    // has closed. A dialog counts as shown just while its window exists.
    if (plain && IsWindow(plain->GetHWND())) {
      HWND hwnd = plain->GetHWND();
      shown = {"plain", pt::test::UiText(hwnd, u"lb_msg_desc").value_or(u"(none)")};
      SendMessageW(hwnd, WM_CLOSE, 0, 0);
    } else if (quit && IsWindow(quit->GetHWND())) {
      shown = {"quit", std::u16string(quit->GetInfo().GetString())};
      // These four checks fix the look of the quit dialog: no title, string 2023 on the button,
      // the information icon, and topmost.
      EXPECT_TRUE(quit->GetTitle().IsEmpty());
      EXPECT_EQ(std::u16string(quit->GetOkText().GetString()), ResString(2023));
      EXPECT_EQ(quit->GetMsgIcon(), Skarn::MSG_ICON_INFO);
      EXPECT_NE(GetWindowLongW(quit->GetHWND(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
      // Both buttons report the quit; closing it here must not quit the test's module.
      CYLWndContainerTestApi::SetCommandHook([this](DLG_CMD_CODE code, INT_PTR,
                                                    const Vrel::CStringW&,
                                                    int) { commands.push_back(code); });
      SendMessageW(quit->GetHWND(), WM_CLOSE, 0, 0);
      // The pump has to come before the hook is removed. A command still in the queue at that
      // point would reach the normal handling and quit the module in the middle of the test.
      Pump();
      CYLWndContainerTestApi::SetCommandHook(nullptr);
    }
    Pump();
    return shown;
  }
  // Collects the commands the hook intercepted over the whole test, so a test can check at its end
  // how often the quit dialog reported.
  std::vector<DLG_CMD_CODE> commands;
};

TEST_F(UpdateStateTest, StatusNoticesShowOncePerCodeUnlessUnavailableOrQuit) {
  struct Step {
    const char* name;
    int kind;
    const char* text;
    int status;
    UpdateNotice shown;
  };
  // The order is part of the test, since each step depends on the status remembered from the one
  // before. Status 3 shows, then stays silent, then shows again for "unavailable" and "QuitPT".
  // Status 2 clears the memory, so 8 shows a second time. The unknown kind with status 3 must not
  // be remembered, which the last step proves: 8 is still a repeat.
  const Step steps[] = {
      {.name = "status 3: notice 56",
       .kind = 3,
       .text = "",
       .status = 3,
       .shown = {"plain", ResString(13685)}},
      {.name = "status 3 again: nothing",
       .kind = 3,
       .text = "",
       .status = 3,
       .shown = {"none", u""}},
      {.name = "status 3 again, unavailable",
       .kind = 3,
       .text = "unavailable",
       .status = 3,
       .shown = {"plain", ResString(13685)}},
      {.name = "status 3 again, QuitPT",
       .kind = 3,
       .text = "QuitPT",
       .status = 3,
       .shown = {"quit", ResString(13685)}},
      {.name = "status 4: notice 57",
       .kind = 3,
       .text = "",
       .status = 4,
       .shown = {"plain", ResString(13685)}},
      {.name = "status 5: notice 58",
       .kind = 3,
       .text = "",
       .status = 5,
       .shown = {"plain", ResString(13686)}},
      {.name = "status 6: notice 59",
       .kind = 3,
       .text = "",
       .status = 6,
       .shown = {"plain", ResString(13687)}},
      {.name = "status 7: notice 1 has no text",
       .kind = 3,
       .text = "",
       .status = 7,
       .shown = {"none", u""}},
      {.name = "status 8: notice 60",
       .kind = 3,
       .text = "",
       .status = 8,
       .shown = {"plain", ResString(13688)}},
      {.name = "status 7 with QuitPT: still no text",
       .kind = 3,
       .text = "QuitPT",
       .status = 7,
       .shown = {"none", u""}},
      {.name = "status 2 clears", .kind = 3, .text = "", .status = 2, .shown = {"none", u""}},
      {.name = "status 8 after the clear",
       .kind = 3,
       .text = "",
       .status = 8,
       .shown = {"plain", ResString(13688)}},
      {.name = "an unknown kind: nothing",
       .kind = 1,
       .text = "",
       .status = 3,
       .shown = {"none", u""}},
      {.name = "the status is still 8", .kind = 3, .text = "", .status = 8, .shown = {"none", u""}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_EQ(Raise(step.kind, step.text, step.status), step.shown);
  }
  // One command from one quit dialog. The later "QuitPT" step with status 7 has no text, so it
  // opens nothing and reports nothing.
  EXPECT_EQ(commands, std::vector<DLG_CMD_CODE>{37});
}

TEST_F(UpdateStateTest, TheQuitDialogsButtonQuits) {
  Host().Script().UpdateState(3, "QuitPT", 5);
  Pump();
  Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
  ASSERT_NE(dialog, nullptr);
  // No command hook is set in this test, unlike in Raise, so closing the dialog takes the normal
  // path and really quits.
  SendMessageW(dialog->GetHWND(), WM_CLOSE, 0, 0);
  Pump();
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(UpdateStateTest, TheErrorTextPolicyReplacesTheNoticeWithRealLineBreaks) {
  // The literal holds a backslash followed by the letter n, two characters, which the notice must
  // turn into one line break. The percent sign has to come through untouched, so the text must not
  // be used as a format string.
  pt::testing::SetStringPolicy(304, u"Call the help desk\\n(ext. 100%)");
  EXPECT_EQ(Raise(3, "", 5),
            (UpdateNotice{"plain", u"Call the help desk\n(ext. 100%)\n\nError code: 58"}));
}

TEST_F(UpdateStateTest, ANewVersionIsAnnouncedOnceWithThePolicyAndNotForTheOwnVersion) {
  // The second version in this text is the client's own. The step for the own version below uses
  // the same number.
  const std::u16string announce6 =
      u"Version 6.0.1 of Ostrel Meetings is available. You are "
      u"using version 5.5.50150.0424.";
  struct Step {
    const char* name;
    std::optional<bool> policy;  // nullopt: not set
    int kind;
    const char* text;
    int status;
    UpdateNotice shown;
  };
  // Steps build on each other. The first remembers 6.0.1 although nothing is shown, so switching
  // the policy on does not announce it afterwards. Status 2 forgets it, and the next report shows
  // it. The own version stays silent with the policy on, and 6.0.2 stays silent although it is
  // new, because the policy is off.
  const Step steps[] = {
      {.name = "policy not set: remembered, not shown",
       .policy = std::nullopt,
       .kind = 2,
       .text = "6.0.1",
       .status = 0,
       .shown = {"none", u""}},
      {.name = "policy on, the same version: nothing",
       .policy = true,
       .kind = 2,
       .text = "6.0.1",
       .status = 0,
       .shown = {"none", u""}},
      {.name = "status 2 forgets the version",
       .policy = true,
       .kind = 3,
       .text = "",
       .status = 2,
       .shown = {"none", u""}},
      {.name = "the version again: shown",
       .policy = true,
       .kind = 2,
       .text = "6.0.1",
       .status = 0,
       .shown = {"plain", announce6}},
      {.name = "and not twice",
       .policy = true,
       .kind = 2,
       .text = "6.0.1",
       .status = 0,
       .shown = {"none", u""}},
      {.name = "the own version: nothing",
       .policy = true,
       .kind = 2,
       .text = "5.5.50150.0424",
       .status = 0,
       .shown = {"none", u""}},
      {.name = "policy off: nothing",
       .policy = false,
       .kind = 2,
       .text = "6.0.2",
       .status = 0,
       .shown = {"none", u""}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Set or removed before each step, so that "not set" is a real absence and not the value left
    // by the previous step.
    if (step.policy) pt::testing::SetBooleanPolicy(308, *step.policy);
    else pt::testing::RemovePolicy(308);
    EXPECT_EQ(Raise(step.kind, step.text, step.status), step.shown);
  }
}

TEST_F(UpdateStateTest, ANewVersionResetsTheStatusSoTheSameStatusShowsAgain) {
  EXPECT_EQ(Raise(3, "", 6), (UpdateNotice{"plain", ResString(13687)}));
  // Policy 308 is not set, so nothing is shown, yet the remembered status is cleared all the same.
  // Without that, the third call would be a repeat of status 6 and show nothing.
  EXPECT_EQ(Raise(2, "7.0", 0), (UpdateNotice{"none", u""}));
  EXPECT_EQ(Raise(3, "", 6), (UpdateNotice{"plain", ResString(13687)}));
}

TEST_F(UpdateStateTest, MeetingErrorTextsByCodeAndPolicy) {
  struct Row {
    const char* name;
    int code;
    // Nullopt removes the policy and an empty string sets it to empty. The rows expect the
    // built-in text in both cases.
    std::optional<std::u16string> policy304;
    std::optional<std::u16string> policy319;
    std::u16string text;
  };
  const std::u16string kept = u"kept";
  // Policy 304 covers codes 56 to 60 and gets the error code appended: "a\\nb" with 60 gives a, a
  // line break, b, a blank line and "Error code: 60". Policy 319 belongs to 62 and is used as it
  // stands. Code 63 has a fixed text, and 55, 61 and 64 leave the caller's text alone.
  const Row rows[] = {
      {.name = "56",
       .code = 56,
       .policy304 = std::nullopt,
       .policy319 = std::nullopt,
       .text = ResString(13685)},
      {.name = "57",
       .code = 57,
       .policy304 = std::nullopt,
       .policy319 = std::nullopt,
       .text = ResString(13685)},
      {.name = "58",
       .code = 58,
       .policy304 = std::nullopt,
       .policy319 = std::nullopt,
       .text = ResString(13686)},
      {.name = "59",
       .code = 59,
       .policy304 = std::nullopt,
       .policy319 = std::nullopt,
       .text = ResString(13687)},
      {.name = "60",
       .code = 60,
       .policy304 = std::nullopt,
       .policy319 = std::nullopt,
       .text = ResString(13688)},
      {.name = "60 with the policy",
       .code = 60,
       .policy304 = u"a\\nb",
       .policy319 = std::nullopt,
       .text = u"a\nb\n\nError code: 60"},
      {.name = "56 with an empty policy",
       .code = 56,
       .policy304 = u"",
       .policy319 = std::nullopt,
       .text = ResString(13685)},
      {.name = "61 is left unchanged",
       .code = 61,
       .policy304 = u"x",
       .policy319 = u"y",
       .text = kept},
      {.name = "62",
       .code = 62,
       .policy304 = std::nullopt,
       .policy319 = std::nullopt,
       .text = ResString(13694)},
      {.name = "62 with its policy",
       .code = 62,
       .policy304 = u"x",
       .policy319 = u"Ask IT",
       .text = u"Ask IT"},
      {.name = "62 with an empty policy",
       .code = 62,
       .policy304 = std::nullopt,
       .policy319 = u"",
       .text = ResString(13694)},
      {.name = "63 ignores both policies",
       .code = 63,
       .policy304 = u"x",
       .policy319 = u"y",
       .text = ResString(13696)},
      {.name = "55 is left unchanged",
       .code = 55,
       .policy304 = u"x",
       .policy319 = std::nullopt,
       .text = kept},
      {.name = "64 is left unchanged",
       .code = 64,
       .policy304 = u"x",
       .policy319 = std::nullopt,
       .text = kept},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both policies are brought to the row's state each time, including removal, so no row
    // inherits a value from the one above it.
    for (auto [id, value] : {std::pair{304, &row.policy304}, std::pair{319, &row.policy319}}) {
      if (*value) pt::testing::SetStringPolicy(id, **value);
      else pt::testing::RemovePolicy(id);
    }
    // Starting from a known text makes "left unchanged" visible; an empty start could not be told
    // from a text that was cleared.
    Vrel::CStringW text(kept.c_str());
    Ui()->FormatMeetingErrorText(text, row.code);
    EXPECT_EQ(std::u16string(text.GetString()), row.text);
  }
}

// ---- the download result ----------------------------------------------------------------------

TEST_F(SignInEventsTest, ADownloadResultCountsOnlyForThePendingRequest) {
  SignInHubProbe probe;
  struct Step {
    const char* name;
    // Null keeps the state the previous step left, which the third and fourth steps need; an empty
    // string explicitly clears the pending request.
    const char16_t* pending;  // set before the step; null: left as it is
    const char16_t* path;
    const char16_t* requestId;
    int result;
    std::string answer;
    std::vector<SignInSeen> seen;
    std::u16string pendingAfter;
    std::u16string pathAfter;
  };
  // Two empty ids are equal, but with nothing pending the result still does not count. "REQ-1"
  // matches the pending "Req-1", so case is ignored. A match clears the pending id even when the
  // download failed, which is why the same id is refused in the next step. The path changes on
  // result 0 alone: after r3 fails, the file from r2 is still there.
  const Step steps[] = {
      {.name = "nothing pending, no id",
       .pending = u"",
       .path = u"C:\\a.txt",
       .requestId = u"",
       .result = 0,
       .answer = "OnDownloadFinished(0)",
       .seen = {},
       .pendingAfter = u"",
       .pathAfter = u""},
      {.name = "another request",
       .pending = u"Req-1",
       .path = u"C:\\a.txt",
       .requestId = u"req-2",
       .result = 0,
       .answer = "OnDownloadFinished(0)",
       .seen = {},
       .pendingAfter = u"Req-1",
       .pathAfter = u""},
      {.name = "the pending one failed: path unchanged",
       .pending = nullptr,
       .path = u"C:\\a.txt",
       .requestId = u"REQ-1",
       .result = 5,
       .answer = "OnDownloadFinished(1)",
       .seen = {{266, true, 5, 0, ""}},
       .pendingAfter = u"",
       .pathAfter = u""},
      {.name = "no longer pending",
       .pending = nullptr,
       .path = u"C:\\a.txt",
       .requestId = u"Req-1",
       .result = 0,
       .answer = "OnDownloadFinished(0)",
       .seen = {},
       .pendingAfter = u"",
       .pathAfter = u""},
      {.name = "a new one succeeds",
       .pending = u"r2",
       .path = u"C:\\snippets\\b.txt",
       .requestId = u"r2",
       .result = 0,
       .answer = "OnDownloadFinished(1)",
       .seen = {{266, true, 0, 0, ""}},
       .pendingAfter = u"",
       .pathAfter = u"C:\\snippets\\b.txt"},
      {.name = "a failure keeps the last file",
       .pending = u"r3",
       .path = u"C:\\c.txt",
       .requestId = u"r3",
       .result = -1,
       .answer = "OnDownloadFinished(1)",
       .seen = {{266, true, -1, 0, ""}},
       .pendingAfter = u"",
       .pathAfter = u"C:\\snippets\\b.txt"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    CSourceCodeEditMgr& editors = GetSourceCodeEditMgr();
    if (step.pending) SourceCodeEditMgrTestApi::SetPendingRequestId(editors, step.pending);
    probe.events.clear();
    const size_t before = Answers().size();
    Host().Script().DownloadFinished(1, step.path, 2, step.requestId, step.result);
    Pump();
    // An assertion and not an expectation: if no answer was added, back() below would read the
    // previous step's line, or an empty list.
    ASSERT_EQ(Answers().size(), before + 1);
    EXPECT_EQ(Answers().back(), step.answer);
    // An accepted result is sent to the hub inside the call with the result code as its first
    // value, for failures as well; a refused one raises nothing.
    EXPECT_EQ(probe.events, step.seen);
    EXPECT_EQ(std::u16string(SourceCodeEditMgrTestApi::PendingRequestId(editors).GetString()),
              step.pendingAfter);
    EXPECT_EQ(std::u16string(SourceCodeEditMgrTestApi::DownloadAddress(editors).GetString()),
              step.pathAfter);
  }
}

}  // namespace
