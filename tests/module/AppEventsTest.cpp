// The app module's general events and data events, raised through the simulated backend as
// the app module raises them: what each code relays to the hub (sent inside the backend's
// call, or posted for later) with both values, the dialog or window it shows, and the
// edition hook that follows every general event.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "host/AppEventRecords.h"
#include "host/IncomingCallRecords.h"
#include "chat/services/ISessionService.h"
#include "host/IAppIncomingRequest.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/toasts/ToasterMgr.h"
#include "sim/SimAppModule.h"
#include "sim/SimScript.h"
#include "sim/SinkSlot.h"
#include "sim/SinkTable.h"
#include "skarn/MessageDlgEx.h"
#include "skarn/WindowHelpers.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/GlobalStateEvent.h"
#include "support/module/HubRecorder.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WndContainerTestApi.h"
#include "support/module/YLPTUITestApi.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;

// The edition hook's call in the log, among the hub's ids.
constexpr UINT kHook = 0xFFFF;

// How a notification's values are read while it is delivered.
enum class Read {
  kValues,        // both values are numbers
  kFirstNumber,   // the first is the address of a pointer-sized number
  kSecondWide,    // the second is a ringing call's id holding a 64-bit number
  kFirstText,     // the first is a text
  kFirstRequest,  // the first is the incoming-request object (its first name is read)
  kFirstAccount,  // the first is the account record (its contact id is read)
  kFirstSession,  // the first is a session-value record (its session id is read)
  kFirstToast,    // the first is a notice toast record (its text is read)
  kFirstCall,     // the first is an incoming call's record (its caller's JID is read)
  kHookAddress,   // the hook's second argument is an address (not compared)
};

// One entry of the log: a hub notification or the hook, inside the backend's call (sent)
// or after it (posted), and what an address pointed at during the delivery.
struct AppEventSeen {
  UINT id = 0;
  bool sent = false;
  // For a hub notification these are its two values. For a hook entry value1 is the event's code
  // and value2 the event's value, so one comparison serves both kinds.
  long long value1 = 0;
  long long value2 = 0;
  // Copied out while the notification is delivered, because the address in value1 or value2 may no
  // longer be valid when the test compares the log.
  long long pointee = 0;
  std::u16string text;
};

// One expected log entry. The tables fill it by position, as in {45, true, 0, 0,
// Read::kFirstSession, 0, u"record"}, so a field moved or inserted here silently shifts those
// rows.
struct Expect {
  UINT id;
  bool sent;
  long long value1 = 0;
  long long value2 = 0;
  Read read = Read::kValues;
  long long pointee = 0;
  std::u16string text = {};
};

// S is an entry sent inside the backend's call and P one posted and delivered after it. Both
// expect plain numbers, with 0 for a value left out.
Expect S(UINT id, long long v1 = 0, long long v2 = 0) { return {id, true, v1, v2}; }
Expect P(UINT id, long long v1 = 0, long long v2 = 0) { return {id, false, v1, v2}; }
// The hook runs within the backend's call, so its entry counts as sent. H(7, -5) stands for code 7
// with value -5.
Expect H(int code, long long value) { return {kHook, true, code, value}; }
// The address can't be known beforehand. The 0 for value1 is a filler that ExpectLog does not
// compare: it asks for a non-null address and checks the number found there.
Expect SAddr(UINT id, long long pointee) {
  return {id, true, 0, 0, Read::kFirstNumber, pointee, u""};
}
Expect SText(UINT id, std::u16string text) {
  return {id, true, 0, 0, Read::kFirstText, 0, std::move(text)};
}
// For events whose value is an address: the code is compared, the address is not.
Expect HAddr(int code) { return {kHook, true, code, 0, Read::kHookAddress}; }

// Every id the two tables raise.
constexpr UINT kWatchedIds[] = {
    2,  3,  4,  5,  6,  10, 11, 12, 13,  15,  16,  17,  19,  21,  22,  23,  24,  25,  26,  27,
    30, 35, 36, 37, 38, 39, 40, 42, 43,  45,  46,  47,  48,  49,  51,  53,  65,  74,  75,  76,
    79, 81, 85, 86, 87, 94, 95, 99, 100, 101, 293, 294, 295, 296, 297, 372, 373, 374, 376, 377};

// Logs the watched ids and the hook (1, 22) in one sequence; `reads` says how the values of
// an id are read during the delivery, as long as they are valid.
class EventLog : public INotifcationHandler {
 public:
  // Hub notifications and hook calls go into the same vector, which is what lets a row check their
  // order against each other. Both registrations keep this object's address, so a log must stay
  // where it was constructed.
  EventLog() {
    for (UINT id : kWatchedIds) CNotificationCenter::GetInstance()->AddHandler(id, this);
    hook.AnswerWith(1, 22, [this](const INT_PTR* args) {
      events.push_back({kHook, sim::InsideSinkCall(), args[0], args[1], 0, u""});
    });
  }
  // The hub holds a plain pointer to this object, so it has to be taken out before the object goes
  // away at the end of the test.
  ~EventLog() { CNotificationCenter::GetInstance()->RemoveHandler(this); }

  // Records one notification. The first value is cast through the signed INT_PTR before it is
  // widened, so an event value of -5 that travelled as an unsigned WPARAM is logged as -5 again.
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    AppEventSeen seen{id,
                      sim::InsideSinkCall(),
                      static_cast<long long>(static_cast<INT_PTR>(value1)),
                      static_cast<long long>(value2),
                      0,
                      u""};
    // The id alone doesn't tell whether a value is a number or an address. The row under test says
    // so through `reads`, and each read below also skips a null, which leaves pointee at 0 and
    // text empty.
    const Read read = ReadOf(id);
    if (read == Read::kFirstNumber && value1) seen.pointee = *reinterpret_cast<LPARAM*>(value1);
    if (read == Read::kSecondWide && value2) {
      // 65 carries the 64-bit value as a ringing call's id, low half first.
      const tagRingingCallId* call = HubValue2<kNotifyAppData10Own>(value2);
      // The high half is widened before the shift, since shifting a 32-bit value by 32 is
      // undefined. For 1LL << 40 the halves are high 256 and low 0, and 256 << 32 gives the number
      // back.
      seen.pointee = static_cast<LONGLONG>((static_cast<ULONGLONG>(call->high) << 32) | call->low);
    }
    if (read == Read::kFirstText && value1) seen.text = reinterpret_cast<const WCHAR*>(value1);
    if (read == Read::kFirstRequest && value1)
      seen.text = reinterpret_cast<IAppIncomingRequest*>(value1)->GetFirstName();
    if (read == Read::kFirstSession && value1)
      seen.text = reinterpret_cast<const tagStringIntRecord*>(value1)->text.GetString();
    if (read == Read::kFirstToast && value1)
      seen.text = reinterpret_cast<const tagNoticeToastRecord*>(value1)->text.GetString();
    if (read == Read::kFirstCall && value1)
      seen.text = reinterpret_cast<const IncomingCallInfo*>(value1)->callerJid;
    if (read == Read::kFirstAccount && value1)
      seen.text = reinterpret_cast<const tagAccountEventRecord*>(value1)->contactId.GetString();
    events.push_back(seen);
  }

  // The first entry with the id decides for all its notifications. An id that the row doesn't
  // expect is read as plain numbers, so a surprise notification is logged and reported without
  // following its value as an address.
  Read ReadOf(UINT id) const {
    for (const Expect& e : reads)
      if (e.id == id) return e.read;
    return Read::kValues;
  }

  std::vector<AppEventSeen> events;
  // Must be filled before the event is pumped, because the values are interpreted during delivery.
  // Left empty, it makes all notifications count as plain numbers.
  std::vector<Expect> reads;
  // Declared last and so destroyed first: the hook's callback, which writes to `events`, goes
  // before the vector does.
  CEditionHookTestApi hook;
};

// Compares the log entry by entry, in order. An ASSERT in here ends this function but not the
// calling test, whose later checks still run.
void ExpectLog(const std::vector<AppEventSeen>& seen, const std::vector<Expect>& expected) {
  std::string ids;
  // Listed in the failure message so that a missing or extra notification can be spotted at once.
  // The hook shows up there as 65535.
  for (const AppEventSeen& s : seen) ids += std::to_string(s.id) + " ";
  // Fatal, because the loop indexes both vectors with one counter and would run past the shorter
  // one.
  ASSERT_EQ(seen.size(), expected.size()) << "entries in the log: " << ids;
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i) + ", id " + std::to_string(expected[i].id));
    const AppEventSeen& s = seen[i];
    const Expect& e = expected[i];
    EXPECT_EQ(s.id, e.id);
    EXPECT_EQ(s.sent, e.sent) << (e.sent ? "sent inside the backend's call"
                                         : "posted, delivered after the backend's call");
    switch (e.read) {
      case Read::kValues:
        EXPECT_EQ(s.value1, e.value1);
        EXPECT_EQ(s.value2, e.value2);
        break;
      // With these kinds the first value is an address, so it only has to be non-null. What it
      // pointed at is compared after the switch.
      case Read::kFirstNumber:
      case Read::kFirstText:
      case Read::kFirstRequest:
      case Read::kFirstAccount:
      case Read::kFirstSession:
      case Read::kFirstToast:
      case Read::kFirstCall:
        EXPECT_NE(s.value1, 0);
        EXPECT_EQ(s.value2, e.value2);
        break;
      // The mirror case: the first value is an ordinary number and the second is the address.
      case Read::kSecondWide:
        EXPECT_EQ(s.value1, e.value1);
        EXPECT_NE(s.value2, 0);
        break;
      case Read::kHookAddress: EXPECT_EQ(s.value1, e.value1); break;
    }
    // Compared for all kinds. Where nothing was read, both sides hold 0 and an empty text, so
    // plain entries pass without a special case.
    EXPECT_EQ(s.pointee, e.pointee);
    EXPECT_EQ(s.text, e.text);
  }
}

// What a row leaves on the screen.
struct Screen {
  UINT messageText = 0;  // the message dialog's text id; 0: no message dialog
  bool simpleDialog = false;
  bool signInVisible = false;
  int signInPage = -1;  // -1: not compared
};

// The module fixture with the container's command reports captured instead of acted on (a
// click on a quit dialog must not quit the test).
class AppEventsFixture : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // An ASSERT that fails in the base SetUp returns only from that function, so without this
    // check the set-up would go on with a module that may not have started.
    if (HasFatalFailure()) return;
    // Keeps the code and the data of a report and drops the other two arguments. The callback
    // captures the fixture, so it has to be removed again in TearDown.
    CYLWndContainerTestApi::SetCommandHook([this](DLG_CMD_CODE code, INT_PTR data,
                                                  const Vrel::CStringW&,
                                                  int) { reports.emplace_back(code, data); });
  }
  void TearDown() override {
    // Done before the base class takes the module down, so that a report made during the shutdown
    // doesn't reach the fixture's callback.
    CYLWndContainerTestApi::SetCommandHook(nullptr);
    ModuleFixture::TearDown();
  }

  // The container can still hand out a dialog object whose window has been destroyed. Such a
  // dialog counts as not shown, hence the IsWindow test.
  static Skarn::CMessageDlgEx* MessageDialog() {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    return dialog && IsWindow(dialog->GetHWND()) ? dialog : nullptr;
  }
  // The same rule as for the message dialog. The direct-share test relies on it: after
  // DestroyWindow this answers null until a new dialog is put up.
  static CSimpleMessageDialog* SimpleDialog() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    return dialog && IsWindow(dialog->GetHWND()) ? dialog : nullptr;
  }
  static CFTEWindowEx* SignIn() { return CYLWndContainer::GetInstance()->GetSignInWindow(); }

  // A default Screen is a real expectation, not a skipped check: no message dialog, no simple
  // dialog and a hidden sign-in window. Only the sign-in page is left out, while it is -1.
  void ExpectScreen(const Screen& screen) {
    Skarn::CMessageDlgEx* message = MessageDialog();
    if (screen.messageText == 0) {
      // An unwanted dialog, a wrong text and a missing dialog are reported separately; the missing
      // one must not reach GetInfo.
      EXPECT_EQ(message, nullptr) << "no message dialog";
    } else if (message) {
      EXPECT_EQ(std::u16string(message->GetInfo().GetString()), ResString(screen.messageText));
    } else {
      ADD_FAILURE() << "the message dialog " << screen.messageText << " is not shown";
    }
    EXPECT_EQ(SimpleDialog() != nullptr, screen.simpleDialog) << "the simple message dialog";
    CFTEWindowEx* signIn = SignIn();
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(IsWindowVisible(signIn->GetHWND()) != FALSE, screen.signInVisible)
        << "the sign-in window";
    if (screen.signInPage >= 0) {
      EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(signIn), screen.signInPage);
    }
  }

  // What the dialogs reported, in order. A test that goes through several dialogs has to clear it
  // in between.
  std::vector<std::pair<DLG_CMD_CODE, INT_PTR>> reports;
};

// ---- the general events ----------------------------------------------------------------

struct AppEventRow {
  // Also becomes the last part of the gtest name, so it must be unique in the table and made of
  // letters, digits and underscores.
  const char* name;
  const char* request;  // the sink-table row
  std::function<void(sim::SimScript&)> raise;
  // The full sequence for this event, in order. An entry too many fails the row as well as one
  // that is missing.
  std::vector<Expect> log;
  Screen screen = {};
  // A sink-table row the event's action raises after it: the sign-in starts the services,
  // which fetch the emoji pack the backend announces.
  const char* then = nullptr;
  // gtest finds this by argument-dependent lookup and prints the row's name in messages; without
  // it a failure would show the raw bytes of the struct.
  friend void PrintTo(const AppEventRow& row, std::ostream* os) { *os << row.name; }
};

// The arguments are captured by value, because the returned function is stored in the static table
// and called long after this one has returned.
std::function<void(sim::SimScript&)> Event(int code, LPARAM value) {
  return [code, value](sim::SimScript& s) { s.AppEvent(code, value); };
}

// In each row the sent entries come first, then the hook, then the posted ones, as in Event 9:
// H(9, -4), then P(26, -4). SAddr rows such as code 10 pass the number's address instead of the
// number. For code 33 the kind picks the text: 1 gives 12084, 2 gives 12085, 4 gives 12074, 3 and
// the 9 above the range give 12086, while 0, a negative kind or a null record show nothing.
const AppEventRow kEventRows[] = {
    {.name = "SignInResult",
     .request = "app.AppEvent",
     .raise = Event(0, 0),
     .log = {S(294), S(2), S(295), H(0, 0), P(43)},
     .screen = {},
     .then = "messenger.DownloadFileByUrl"},
    {.name = "SignedOut",
     .request = "app.AppEvent",
     .raise = Event(1, 3),
     .log = {S(296, 3), S(17, 3), S(297, 3), H(1, 3), P(19)}},
    {.name = "Event6", .request = "app.AppEvent", .raise = Event(6, 9), .log = {S(4), H(6, 9)}},
    // The switch to the main window gives it a taskbar button, which asks for its badges; its
    // chat list tells its counts (43) as it comes up.
    {.name = "Event7",
     .request = "app.AppEvent",
     .raise = Event(7, -5),
     .log = {S(293, -5), S(43), S(5, -5), H(7, -5), P(43)}},
    {.name = "StateNotice8",
     .request = "app.AppEvent",
     .raise = Event(8, 4),
     .log = {S(13, 4), H(8, 4)}},
    {.name = "StatePost9",
     .request = "app.AppEvent",
     .raise = Event(9, -4),
     .log = {H(9, -4), P(26, -4)}},
    {.name = "SignInProgress10",
     .request = "app.AppEvent",
     .raise = Event(10, 77),
     .log = {SAddr(15, 77), H(10, 77)}},
    {.name = "AccountNotice11",
     .request = "app.AppEvent",
     .raise = Event(11, -8),
     .log = {SAddr(25, -8), H(11, -8)}},
    {.name = "Event12", .request = "app.AppEvent", .raise = Event(12, 5), .log = {H(12, 5), P(27)}},
    {.name = "Event14",
     .request = "app.AppEvent",
     .raise = Event(14, 123),
     .log = {SAddr(16, 123), H(14, 123)}},
    {.name = "Event15",
     .request = "app.AppEvent",
     .raise = Event(15, -2),
     .log = {S(3, -2), H(15, -2)}},
    {.name = "Event16", .request = "app.AppEvent", .raise = Event(16, 4), .log = {S(6), H(16, 4)}},
    {.name = "Event17",
     .request = "app.AppEvent",
     .raise = Event(17, 42),
     .log = {H(17, 42), P(81, 42)}},
    {.name = "BlockedUsers18", .request = "app.AppEvent", .raise = Event(18, 1), .log = {H(18, 1)}},
    {.name = "Event21", .request = "app.AppEvent", .raise = Event(21, 7), .log = {S(21), H(21, 7)}},
    {.name = "Event22Value0ClosesTheInvitation",
     .request = "app.AppEvent",
     .raise = Event(22, 0),
     .log = {H(22, 0), P(75, 0), P(74)}},
    {.name = "Event22Value1",
     .request = "app.AppEvent",
     .raise = Event(22, 1),
     .log = {H(22, 1), P(75, 1)}},
    {.name = "Event22Value2",
     .request = "app.AppEvent",
     .raise = Event(22, 2),
     .log = {H(22, 2), P(75, 2)}},
    {.name = "Event23", .request = "app.AppEvent", .raise = Event(23, 8), .log = {H(23, 8), P(76)}},
    {.name = "WaitingPromote24",
     .request = "app.AppEvent",
     .raise = Event(24, 1),
     .log = {H(24, 1)}},
    {.name = "UpdateDownloaded25",
     .request = "app.AppEvent",
     .raise = Event(25, 1),
     .log = {H(25, 1), P(85, 1)}},
    {.name = "UpdateStarted26",
     .request = "app.AppEvent",
     .raise = Event(26, 0),
     .log = {H(26, 0)}},
    {.name = "UpdateProgress27",
     .request = "app.AppEvent",
     .raise = Event(27, 40),
     .log = {H(27, 40)}},
    {.name = "UpdateFailed28",
     .request = "app.AppEvent",
     .raise = Event(28, 3),
     .log = {H(28, 3), P(86)}},
    {.name = "Event30",
     .request = "app.AppEvent",
     .raise = Event(30, 6),
     .log = {H(30, 6), P(87, 6)}},
    {.name = "Event31",
     .request = "app.AppEvent",
     .raise = Event(31, 1),
     .log = {H(31, 1), P(373)}},
    {.name = "Event32",
     .request = "app.AppEvent",
     .raise = Event(32, 1),
     .log = {H(32, 1), P(374)}},
    {.name = "Notice33Kind1",
     .request = "app.AppEventNotice",
     .raise = [](sim::SimScript& s) { s.AppEventNotice(7, 1); },
     .log = {HAddr(33)},
     .screen = {12084}},
    {.name = "Notice33Kind2",
     .request = "app.AppEventNotice",
     .raise = [](sim::SimScript& s) { s.AppEventNotice(7, 2); },
     .log = {HAddr(33)},
     .screen = {12085}},
    {.name = "Notice33Kind3",
     .request = "app.AppEventNotice",
     .raise = [](sim::SimScript& s) { s.AppEventNotice(7, 3); },
     .log = {HAddr(33)},
     .screen = {12086}},
    {.name = "Notice33Kind4",
     .request = "app.AppEventNotice",
     .raise = [](sim::SimScript& s) { s.AppEventNotice(7, 4); },
     .log = {HAddr(33)},
     .screen = {12074}},
    {.name = "Notice33KindAbove4",
     .request = "app.AppEventNotice",
     .raise = [](sim::SimScript& s) { s.AppEventNotice(7, 9); },
     .log = {HAddr(33)},
     .screen = {12086}},
    {.name = "Notice33Kind0ShowsNothing",
     .request = "app.AppEventNotice",
     .raise = [](sim::SimScript& s) { s.AppEventNotice(7, 0); },
     .log = {HAddr(33)},
     .screen = {}},
    {.name = "Notice33NegativeKindShowsNothing",
     .request = "app.AppEventNotice",
     .raise = [](sim::SimScript& s) { s.AppEventNotice(7, -1); },
     .log = {HAddr(33)},
     .screen = {}},
    {.name = "Notice33NullRecord",
     .request = "app.AppEvent",
     .raise = Event(33, 0),
     .log = {H(33, 0)},
     .screen = {}},
    {.name = "Event35", .request = "app.AppEvent", .raise = Event(35, 1), .log = {S(10), H(35, 1)}},
    {.name = "Event36", .request = "app.AppEvent", .raise = Event(36, 1), .log = {S(11), H(36, 1)}},
    {.name = "Event37", .request = "app.AppEvent", .raise = Event(37, 1), .log = {S(12), H(37, 1)}},
    {.name = "ActivateMainWindow38",
     .request = "app.AppEvent",
     .raise = Event(38, 0),
     .log = {H(38, 0)},
     .screen = {0, false, true}},
    {.name = "QuitNotice44",
     .request = "app.AppEvent",
     .raise = Event(44, 0),
     .log = {H(44, 0)},
     .screen = {12100}},
    {.name = "Event50", .request = "app.AppEvent", .raise = Event(50, 2), .log = {H(50, 2), P(30)}},
    {.name = "SignInStep51Is1001",
     .request = "app.AppEventText",
     .raise = [](sim::SimScript& s) { s.AppEventText(u"1001"); },
     .log = {HAddr(51)},
     .screen = {0, false, false, 4}},
    {.name = "SignInStep51Is1000",
     .request = "app.AppEventText",
     .raise = [](sim::SimScript& s) { s.AppEventText(u"1000"); },
     .log = {HAddr(51)},
     .screen = {0, false, false, 0}},
    {.name = "SignInStep51NotANumber",
     .request = "app.AppEventText",
     .raise = [](sim::SimScript& s) { s.AppEventText(u"page"); },
     .log = {HAddr(51)},
     .screen = {0, false, false, 0}},
    {.name = "SignInStep51NullText",
     .request = "app.AppEvent",
     .raise = Event(51, 0),
     .log = {H(51, 0)},
     .screen = {0, false, false, 0}},
    {.name = "BreakoutWaiting52",
     .request = "app.AppEvent",
     .raise = Event(52, 2),
     .log = {H(52, 2)}},
    {.name = "Connecting53", .request = "app.AppEvent", .raise = Event(53, 0), .log = {H(53, 0)}},
    {.name = "SignInAgain65",
     .request = "app.AppEvent",
     .raise = Event(65, 0),
     .log = {H(65, 0)},
     .screen = {0, false, true, 4}},
    {.name = "Event70", .request = "app.AppEvent", .raise = Event(70, 1), .log = {H(70, 1), P(94)}},
    {.name = "Event71", .request = "app.AppEvent", .raise = Event(71, 1), .log = {H(71, 1), P(95)}},
    {.name = "Event72",
     .request = "app.AppEvent",
     .raise = Event(72, 1),
     .log = {H(72, 1), P(372)}},
    {.name = "GlobalState74", .request = "app.AppEvent", .raise = Event(74, 5), .log = {H(74, 5)}},
    {.name = "Event78",
     .request = "app.AppEvent",
     .raise = Event(78, 3),
     .log = {S(376, 3), H(78, 3)}},
    {.name = "Event84",
     .request = "app.AppEvent",
     .raise = Event(84, -3),
     .log = {S(377, -3), H(84, -3)}},
    {.name = "Event86",
     .request = "app.AppEvent",
     .raise = Event(86, 1),
     .log = {H(86, 1), P(101)}},
    // Codes without an action still reach the edition.
    {.name = "Unlisted2", .request = "app.AppEvent", .raise = Event(2, 11), .log = {H(2, 11)}},
    {.name = "Unlisted13", .request = "app.AppEvent", .raise = Event(13, 0), .log = {H(13, 0)}},
    {.name = "Unlisted29", .request = "app.AppEvent", .raise = Event(29, 1), .log = {H(29, 1)}},
    {.name = "Unlisted85", .request = "app.AppEvent", .raise = Event(85, 1), .log = {H(85, 1)}},
    {.name = "Unlisted87", .request = "app.AppEvent", .raise = Event(87, 1), .log = {H(87, 1)}},
    {.name = "UnlistedNegative",
     .request = "app.AppEvent",
     .raise = Event(-1, -1),
     .log = {H(-1, -1)}},
    {.name = "Unlisted1000",
     .request = "app.AppEvent",
     .raise = Event(1000, 1000),
     .log = {H(1000, 1000)}},
    // The module's own meeting-list manager refreshes, then the hook sees the event.
    {.name = "MeetingList68", .request = "app.AppEvent", .raise = Event(68, 1), .log = {H(68, 1)}},
};

class AppEventTest : public AppEventsFixture, public ::testing::WithParamInterface<AppEventRow> {};

// Runs one row: arm the log, raise the event, pump, then compare the sink operations, the log, the
// hook's arguments and the screen.
TEST_P(AppEventTest, RelaysShowsAndEndsWithTheHook) {
  const AppEventRow& row = GetParam();
  EventLog log;
  // Before the raise, so that values which are addresses can be read while they are valid.
  log.reads = row.log;
  // The fixture's own start may already have made sink calls. Clearing them leaves those of this
  // row to compare.
  sim::SimHost::ClearSinkCalls();
  row.raise(Host().Script());
  // Raising only queues the event. This also proves that nothing from the set-up slipped into the
  // log before the pump.
  EXPECT_TRUE(log.events.empty()) << "the backend's event arrives only on the next pump";
  Pump();
  // The table names the operations that belong to a request. For the sign-in row, the operations
  // of the emoji download are expected after those of the event itself.
  std::vector<std::string> ops = sim::SinkOpsFor(row.request);
  if (row.then) {
    const std::vector<std::string> then = sim::SinkOpsFor(row.then);
    ops.insert(ops.end(), then.begin(), then.end());
  }
  EXPECT_EQ(sim::SimHost::SinkCalls(), ops);
  ExpectLog(log.events, row.log);
  // The hook's arguments as the edition sees them: two, the code and the value.
  for (const EditionHookCall& call : log.hook.CallsOf(1, 22)) {
    // ExpectLog has already required the hook's entry, so this loop has a call to look at. The log
    // reads just two arguments, and a third one passed by mistake would show only here.
    EXPECT_EQ(call.count, 2);
    EXPECT_EQ(call.args.size(), 2u);
  }
  ExpectScreen(row.screen);
}

INSTANTIATE_TEST_SUITE_P(Codes, AppEventTest, ::testing::ValuesIn(kEventRows),
                         [](const ::testing::TestParamInfo<AppEventRow>& info) {
                           // Names each instance after its row instead of its index, so inserting
                           // a row doesn't rename the tests that follow.
                           return std::string(info.param.name);
                         });

// ---- the data events -------------------------------------------------------------------

struct DataRow {
  // Like the rows above, but with no screen and no follow-up request: data events are expected to
  // leave the default screen.
  const char* name;
  const char* request;
  std::function<void(sim::SimScript&)> raise;
  std::vector<Expect> log;
  friend void PrintTo(const DataRow& row, std::ostream* os) { *os << row.name; }
};

// The text is what the simulated record carries. The rows look for the same "record" in the
// relayed object, whichever kind of record the code uses.
std::function<void(sim::SimScript&)> Data(int code, std::u16string text = u"record") {
  return [code, text](sim::SimScript& s) { s.AppDataEvent(code, text); };
}
// Raises the code with a null record, to show what is relayed when there is nothing to read.
std::function<void(sim::SimScript&)> NullData(int code) {
  return [code](sim::SimScript& s) { s.AppDataEventNull(code); };
}
// The account event while the backend has the user signed in (so the messenger names the
// user), or, with signedIn false, while it names nobody.
std::function<void(sim::SimScript&)> Account(std::u16string contact, std::u16string textA,
                                             std::u16string textB, LONGLONG value,
                                             bool signedIn = true) {
  // Copies the texts, since the parameters are gone when the table's function runs.
  return [=](sim::SimScript& s) {
    // Set before the event is raised, because the own-account test needs the messenger to name the
    // user by the time the event is delivered.
    if (signedIn) s.SetSignInState(sim::SimAppModule::kStateSignedIn);
    s.AccountEvent(contact, textA, textB, value);
  };
}

// Code 10 gives 65 only if the contact is the signed-in user and the two device texts are equal
// and not empty, both without regard to case: "dev-1" with "DEV-1" matches. Any miss gives 47 with
// the record itself: "dev-2", two empty texts, another contact or nobody signed in. Code 8 sends
// its id with zeros, code 23 is posted without its record, and a null record goes on as 0, except
// for code 4, which then does nothing.
const DataRow kDataRows[] = {
    {"Data0", "app.AppDataEvent", Data(0), {SText(35, u"record")}},
    {"Data1", "app.AppDataEvent", Data(1), {SText(38, u"record")}},
    {"Data2", "app.AppDataEvent", Data(2), {SText(39, u"record")}},
    {"Data3", "app.AppDataEvent", Data(3), {SText(36, u"record")}},
    {"Data5", "app.AppDataEvent", Data(5), {{45, true, 0, 0, Read::kFirstSession, 0, u"record"}}},
    {"Data7", "app.AppDataEvent", Data(7), {SText(37, u"record")}},
    {"Data8DropsItsRecord", "app.AppDataEvent", Data(8), {S(40, 0, 0)}},
    {"Data9", "app.AppDataEvent", Data(9), {{46, true, 0, 0, Read::kFirstCall, 0, u"record"}}},
    {"Data11", "app.AppDataEvent", Data(11), {SText(48, u"record")}},
    {"Data12", "app.AppDataEvent", Data(12), {SText(49, u"record")}},
    {"Data13", "app.AppDataEvent", Data(13), {SText(79, u"record")}},
    {"Data18", "app.AppDataEvent", Data(18), {SText(22, u"record")}},
    {"Data19", "app.AppDataEvent", Data(19), {SText(23, u"record")}},
    {"Data20", "app.AppDataEvent", Data(20), {SText(24, u"record")}},
    {"Data21", "app.AppDataEvent", Data(21), {SText(51, u"record")}},
    {"Data23IsPosted", "app.AppDataEvent", Data(23), {P(53, 0, 0)}},
    {"Data24", "app.AppDataEvent", Data(24), {{99, true, 0, 0, Read::kFirstToast, 0, u"record"}}},
    {"Data25", "app.AppDataEvent", Data(25), {SText(100, u"record")}},
    // A null record is passed on as it is.
    {"Data0NullRecord", "app.AppDataEvent", NullData(0), {S(35, 0, 0)}},
    {"Data4NullObjectDoesNothing", "app.AppDataEvent", NullData(4), {}},
    // Codes without an action.
    {"Ignored6", "app.AppDataEvent", Data(6), {}},
    {"Ignored14", "app.AppDataEvent", Data(14), {}},
    {"Ignored17", "app.AppDataEvent", Data(17), {}},
    {"Ignored22", "app.AppDataEvent", Data(22), {}},
    {"Ignored26", "app.AppDataEvent", Data(26), {}},
    {"IgnoredNegative", "app.AppDataEvent", Data(-1), {}},
    // The account event: the user's own account on this client, or any other.
    {"Account10Own",
     "app.AccountEvent",
     Account(u"Ada.Quill@sim.local", u"dev-1", u"DEV-1", 1LL << 40),
     {{65, true, 0, 0, Read::kSecondWide, 1LL << 40, u""}}},
    {"Account10OwnWhileNobodyIsSignedIn",
     "app.AccountEvent",
     Account(u"ada.quill@sim.local", u"dev-1", u"dev-1", 5, false),
     {{47, true, 0, 0, Read::kFirstAccount, 0, u"ada.quill@sim.local"}}},
    {"Account10OtherContact",
     "app.AccountEvent",
     Account(u"alex@sim.local", u"dev-1", u"dev-1", 5),
     {{47, true, 0, 0, Read::kFirstAccount, 0, u"alex@sim.local"}}},
    {"Account10OtherDevice",
     "app.AccountEvent",
     Account(u"ada.quill@sim.local", u"dev-1", u"dev-2", 5),
     {{47, true, 0, 0, Read::kFirstAccount, 0, u"ada.quill@sim.local"}}},
    {"Account10EmptyTexts",
     "app.AccountEvent",
     Account(u"ada.quill@sim.local", u"", u"", 5),
     {{47, true, 0, 0, Read::kFirstAccount, 0, u"ada.quill@sim.local"}}},
    {"Account10EmptyContact",
     "app.AccountEvent",
     Account(u"", u"dev-1", u"dev-1", 5),
     {{47, true, 0, 0, Read::kFirstAccount, 0, u""}}},
    {"Account10NullRecord", "app.AppDataEvent", NullData(10), {S(47, 0, 0)}},
    // The incoming request names the other account: the second unless that is the user.
    {"Request4SecondIsTheUser",
     "app.IncomingRequest",
     [](sim::SimScript& s) {
       s.IncomingRequest(u"alex@sim.local", u"ADA.quill@sim.local/pc", u"hi");
     },
     {{42, true, 0, 0, Read::kFirstRequest, 0, u"alex@sim.local"}, SText(43, u"alex@sim.local")}},
    {"Request4SecondIsAnother",
     "app.IncomingRequest",
     [](sim::SimScript& s) { s.IncomingRequest(u"ada.quill@sim.local", u"sam@sim.local", u""); },
     {{42, true, 0, 0, Read::kFirstRequest, 0, u"ada.quill@sim.local"},
      SText(43, u"sam@sim.local")}},
};

class AppDataEventTest : public AppEventsFixture, public ::testing::WithParamInterface<DataRow> {};

// Runs one data row. There is no hook entry to mark the end of the backend's call here, so the
// sent flag of each entry is what separates relayed from posted.
TEST_P(AppDataEventTest, RelaysTheRecordUnchangedWithoutTheHook) {
  const DataRow& row = GetParam();
  EventLog log;
  log.reads = row.log;
  sim::SimHost::ClearSinkCalls();
  row.raise(Host().Script());
  Pump();
  // This holds for the ignored codes too: the backend makes the same sink call, and only the
  // handling differs.
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor(row.request));
  ExpectLog(log.events, row.log);
  EXPECT_TRUE(log.hook.CallsOf(1, 22).empty()) << "data events have no edition hook";
  // The default screen: data events open no dialog and leave the sign-in window hidden.
  ExpectScreen({});
}

INSTANTIATE_TEST_SUITE_P(Codes, AppDataEventTest, ::testing::ValuesIn(kDataRows),
                         [](const ::testing::TestParamInfo<DataRow>& info) {
                           return std::string(info.param.name);
                         });

// ---- what the events leave besides the hub ------------------------------------------------

class AppEventEffectsTest : public AppEventsFixture {};

using pt::test::GlobalEventIsSet;

// The rows are steps of one sequence, not separate cases, because the module keeps both values
// from event to event. Only event 25 changes the flag: it becomes 1 in the second step, survives
// the restart (26), the progress (27) and the failure (28), and returns to 0 with the optional
// download at the end.
TEST_F(AppEventEffectsTest, TheUpdateEventsKeepTheProgressAndTheMandatoryFlag) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  struct Row {
    const char* name;
    int code;
    LPARAM value;
    int progress;
    int mandatory;
  };
  const Row rows[] = {
      {.name = "progress", .code = 27, .value = 35, .progress = 35, .mandatory = 0},
      {.name = "downloaded, mandatory", .code = 25, .value = 1, .progress = 100, .mandatory = 1},
      {.name = "download started again", .code = 26, .value = 0, .progress = 0, .mandatory = 1},
      {.name = "progress again", .code = 27, .value = 60, .progress = 60, .mandatory = 1},
      {.name = "failed: the flag stays", .code = 28, .value = 0, .progress = 0, .mandatory = 1},
      {.name = "downloaded, optional", .code = 25, .value = 0, .progress = 100, .mandatory = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().AppEvent(row.code, row.value);
    Pump();
    // Event 27 stores its value as the progress, 25 puts it at 100, and 26 and 28 put it back to
    // 0.
    EXPECT_EQ(ui->GetUpdateProgress(), row.progress);
    EXPECT_EQ(CYLPTUITestApi::GetMandatoryUpdateFlag(*ui), row.mandatory);
  }
}

TEST_F(AppEventEffectsTest, Events22And74UpdateTheGlobalStateEvent) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  for (int value : {0, 1, 2}) {
    SCOPED_TRACE(value);
    // The event is set by hand first. Otherwise it would be clear from the start and the check
    // after the pump would prove nothing.
    ui->UpdateGlobalStateEvent(1);
    ASSERT_TRUE(GlobalEventIsSet());
    // The result is the same for 0, 1 and 2: the event's value doesn't decide, the state of the
    // client does, and here nothing is running.
    Host().Script().AppEvent(22, value);
    Pump();
    EXPECT_FALSE(GlobalEventIsSet()) << "nothing occupies the client any more";
  }
  Host().Script().SetPhoneBusy(true);
  // The value is 0 both times, while the outcome differs with the phone's state. Event 74 thus
  // makes the module look again and doesn't carry the answer itself.
  Host().Script().AppEvent(74, 0);
  Pump();
  EXPECT_TRUE(GlobalEventIsSet());
  Host().Script().SetPhoneBusy(false);
  Host().Script().AppEvent(74, 0);
  Pump();
  EXPECT_FALSE(GlobalEventIsSet());
}

TEST_F(AppEventEffectsTest, Event14StopsTheToastDelayAndClosesTheReminderGate) {
  Host().Script().AppEvent(10, 0);  // arms the 15-second toast delay
  Pump();
  Advance(10000);
  Host().Script().AppEvent(14, 0);
  Pump();
  // 10 seconds before event 14 and 10 after it make 20, well past the 15-second delay. A timer
  // that was still running would have opened the gate by now.
  Advance(10000);
  EXPECT_FALSE(CToasterMgr::GetInstance()->IsReminderGateSet())
      << "the delay was stopped before it opened the gate";
  // A gate already open is closed.
  Host().Script().AppEvent(10, 0);
  Pump();
  // The full delay this time, with no event 14 in between, so the gate opens and there is
  // something for the next event to close.
  Advance(15000);
  ASSERT_TRUE(CToasterMgr::GetInstance()->IsReminderGateSet());
  Host().Script().AppEvent(14, 0);
  Pump();
  EXPECT_FALSE(CToasterMgr::GetInstance()->IsReminderGateSet());
}

TEST_F(AppEventEffectsTest, Events0And1MoveTheSimsSignInStateWithThem) {
  ASSERT_FALSE(Host().App().IsSignedIn());
  // Code 0 reports the result of a sign-in, and only the value 0 is a success. With 5 the
  // simulated backend stays signed out.
  Host().Script().AppEvent(0, 5);
  Pump();
  EXPECT_FALSE(Host().App().IsSignedIn()) << "a failed sign-in";
  Host().Script().AppEvent(0, 0);
  Pump();
  EXPECT_TRUE(Host().App().IsSignedIn());
  Host().Script().AppEvent(1, 0);
  Pump();
  EXPECT_FALSE(Host().App().IsSignedIn());
}

TEST_F(AppEventEffectsTest, Event65ResetsTheSignInStateAndShowsTheSignInWindow) {
  Host().Script().AppEvent(65, 0);
  Pump();
  // Exactly one state change is expected. Its count is used again below to show that the second
  // run adds none.
  EXPECT_EQ(Host().App().SignInStateChanges(), (std::vector<std::pair<int, int>>{{0, 102}}));
  ExpectScreen({0, false, true, 4});
  // Without the app module the window is still shown.
  ShowWindow(SignIn()->GetHWND(), SW_HIDE);
  // The swap hands back the real interface, which must be put in place again before the test goes
  // on. The event is passed straight to the module, since its backend interface is gone for that
  // moment.
  CYLPTUI* ui = GetYLPTUI();
  IYLPTAppAPI* app = CYLPTUITestApi::ReplaceAppAPI(ui, nullptr);
  ui->OnAppEvent(65, 0);
  CYLPTUITestApi::ReplaceAppAPI(ui, app);
  // Still the one change from the first run: without the app module there is nothing to reset, but
  // the window comes up all the same.
  EXPECT_EQ(Host().App().SignInStateChanges().size(), 1u);
  ExpectScreen({0, false, true, 4});
}

TEST_F(AppEventEffectsTest, Event33sDialogCarriesTheRecordsDataOnTop) {
  // The first number is the record's data and the second its kind. A negative value shows that the
  // data reaches the dialog with its sign.
  Host().Script().AppEventNotice(-77, 2);
  Pump();
  Skarn::CMessageDlgEx* dialog = MessageDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetData(), -77);
  EXPECT_EQ(std::u16string(dialog->GetTitle().GetString()), ResString(2033));
  EXPECT_EQ(std::u16string(dialog->GetOkText().GetString()), ResString(2023));
  // No owner but topmost: the notice doesn't depend on any other window of the client being
  // visible.
  EXPECT_EQ(GetWindow(dialog->GetHWND(), GW_OWNER), nullptr);
  EXPECT_NE(GetWindowLongW(dialog->GetHWND(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  ASSERT_TRUE(pt::test::UiClick(dialog->GetHWND(), u"btn_ok"));
  // Compare the quit dialog in the next test, whose button does report a command.
  EXPECT_TRUE(reports.empty()) << "the notice reports no command";
}

// The dialog's close controls are its button and the caption's close box (its only one).
TEST_F(AppEventEffectsTest, Event44sDialogQuitsFromItsButtonOrItsCloseBox) {
  // Each way of closing needs a dialog of its own, so the event is raised again in each pass.
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "button");
    // Without this the second pass would also find the first pass's report and fail the exact
    // comparison at the end.
    reports.clear();
    Host().Script().AppEvent(44, 0);
    Pump();
    Skarn::CMessageDlgEx* dialog = MessageDialog();
    ASSERT_NE(dialog, nullptr);
    HWND hwnd = dialog->GetHWND();
    EXPECT_EQ(pt::test::UiText(hwnd, u"lb_title"), ResString(2033));
    EXPECT_EQ(pt::test::UiText(hwnd, u"lb_info"), ResString(12100));
    EXPECT_EQ(pt::test::UiText(hwnd, u"btn_ok"), ResString(12034));
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
    EXPECT_NE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_TRUE(Skarn::HasCaptionCloseBox(hwnd));
    // The skin's own close button is hidden, so the caption's box and the button tested here are
    // the two ways out.
    EXPECT_FALSE(pt::test::UiFindControl(hwnd, u"btn_close")->IsVisible());
    if (closeBox) {
      ASSERT_TRUE(pt::testing::UserClickCaptionBox(hwnd, HTCLOSE));
      // The click on the caption box is pumped before the report is read; the click on the button
      // needs no pump.
      Pump();
    } else {
      ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_ok"));
    }
    // One report with code 37 and data 0, whichever way the dialog was closed. A second report
    // from the window's destruction would fail this.
    EXPECT_EQ(reports, (std::vector<std::pair<DLG_CMD_CODE, INT_PTR>>{{37, 0}}));
  }
}

TEST_F(AppEventEffectsTest, Event51SwitchesTheSignInWindowOnlyFor1001) {
  CFTEWindowEx* signIn = SignIn();
  ASSERT_NE(signIn, nullptr);
  // Starts from page 2, which differs from the 4 that 1001 selects, so both an unwanted switch and
  // the wanted one can be seen.
  signIn->ShowPage(2, 1);
  // Near misses on purpose: "-1001" and "10010" would pass a test that ignored the sign or
  // compared just the beginning.
  for (const char16_t* text : {u"1000", u"", u"-1001", u"10010"}) {
    Host().Script().AppEventText(text);
    Pump();
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(signIn), 2) << pt::Utf16ToUtf8(text);
  }
  Host().Script().AppEventText(u"1001");
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(signIn), 4);
}

// ---- meeting list and direct share ------------------------------------------------------

TEST_F(AppEventEffectsTest, Event68RefreshesTheMeetingListThenRunsTheHook) {
  // Declared before the install, which holds its address, so the install is undone before the
  // double is destroyed.
  pt::test::MeetingListDouble list;
  pt::test::MeetingManagersInstall install(nullptr, &list);
  ASSERT_TRUE(install.installed());
  EventLog log;
  Host().Script().AppEvent(68, 4);
  Pump();
  // A single refresh of the list and nothing else: the upcoming list and the double's other events
  // stay untouched.
  EXPECT_EQ(list.listRefreshes, 1);
  EXPECT_EQ(list.upcomingRefreshes, 0);
  EXPECT_TRUE(list.events.empty());
  ExpectLog(log.events, {H(68, 4)});
}

TEST_F(AppEventEffectsTest, Event68WithoutAMeetingListStopsBeforeTheHook) {
  pt::test::MeetingManagersInstall install(nullptr, nullptr);
  ASSERT_TRUE(install.installed());
  EventLog log;
  Host().Script().AppEvent(68, 1);
  Pump();
  // Not even the hook's entry is expected. Without a list manager the handling of code 68 returns
  // early, unlike code 73, which still reaches the hook without its manager.
  ExpectLog(log.events, {});
}

// The module makes its own direct-share manager; without one the notice shows.
TEST_F(AppEventEffectsTest, Event73WithoutTheDirectShareManagerShowsTheNotice) {
  pt::test::MeetingManagersInstall install(nullptr, nullptr);
  ASSERT_TRUE(install.installed());
  EventLog log;
  Host().Script().AppEvent(73, 0);
  Pump();
  // The missing manager changes what the user sees but not the hook call.
  ExpectLog(log.events, {H(73, 0)});
  EXPECT_NE(SimpleDialog(), nullptr);
}

TEST_F(AppEventEffectsTest, Event73AsksTheDirectShareManagerFirst) {
  pt::test::DirectShareDouble share;
  pt::test::MeetingManagersInstall install(&share, nullptr);
  ASSERT_TRUE(install.installed());

  // Allowed: the share is started from the task runner, and no dialog is shown.
  Host().Script().AppEvent(73, 0);
  // The start is left to the task runner, so the pump has to run before the absence of a dialog
  // means anything.
  Pump();
  EXPECT_EQ(SimpleDialog(), nullptr);

  // Turned off by policy: the notice, owned by the window the user sees.
  share.disabled = true;
  Host().Script().AppEvent(73, 0);
  Pump();
  CSimpleMessageDialog* dialog = SimpleDialog();
  ASSERT_NE(dialog, nullptr);
  HWND hwnd = dialog->GetHWND();
  // Owned here, unlike the topmost notices of events 33 and 44, so this dialog stays above the
  // main window it belongs to.
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), CYLWndContainer::GetInstance()->GetActiveMainHwnd());
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_msg_title"), ResString(13373));
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_msg_desc"), ResString(13374));
  EXPECT_EQ(pt::test::UiText(hwnd, u"btn_ok"), ResString(2023));
  DuiLib::CControlUI* icon = pt::test::UiFindControl(hwnd, u"ctrl_icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(std::u16string(icon->GetBkImage()),
            u"res='NPT_CHAT_ICON_WARNING.SVG|x3.5' restype='TKIMGRES' valign='center' "
            u"halign='center'");
  // Takes the dialog away so that the last check can't mistake it for one shown by the event
  // without the app module.
  DestroyWindow(hwnd);

  // Without the app module nothing at all.
  CYLPTUI* ui = GetYLPTUI();
  IYLPTAppAPI* app = CYLPTUITestApi::ReplaceAppAPI(ui, nullptr);
  ui->OnAppEvent(73, 0);
  // Put back before the pump, so that posted work runs with the real interface again.
  CYLPTUITestApi::ReplaceAppAPI(ui, app);
  Pump();
  EXPECT_EQ(SimpleDialog(), nullptr);
}

// ---- the own-account check and the incoming request ---------------------------------------

// The module over a fake app module whose messenger's own buddy a test chooses.
class OwnAccountTest : public AppEventsFixture {
 protected:
  // Connects the fakes from the inside out, then puts them in place of the real app module and
  // keeps that one for TearDown.
  void SetUp() override {
    AppEventsFixture::SetUp();
    if (HasFatalFailure()) return;
    app.messenger = &messenger;
    messenger.myself = &myself;
    saved = CYLPTUITestApi::ReplaceAppAPI(GetYLPTUI(), &app);
  }
  void TearDown() override {
    // The fakes are members of this fixture, so the module must get its real interface back before
    // it is shut down and before they are destroyed.
    if (GetYLPTUI()) CYLPTUITestApi::ReplaceAppAPI(GetYLPTUI(), saved);
    AppEventsFixture::TearDown();
  }

  // Starts with an empty id; the test sets the id it needs for each row.
  ptui_test::FakeBuddy myself{u""};
  ptui_test::FakeMessenger messenger;
  ptui_test::FakeAppAPI app;
  IYLPTAppAPI* saved = nullptr;
};

TEST_F(OwnAccountTest, AnEmptyOwnIdIsNeverTheRecordsContact) {
  struct Row {
    const char* name;
    const char16_t* ownId;
    bool hasMyself;
    const char16_t* contactId;
    UINT expected;
  };
  // The first row is the trap: two empty ids compare equal, yet the record must count as someone
  // else's (47). The last row shows that a real id matches whatever its case, "ada@x" with
  // "ADA@x", and gives 65.
  const Row rows[] = {
      {.name = "both ids empty", .ownId = u"", .hasMyself = true, .contactId = u"", .expected = 47},
      {.name = "own id empty",
       .ownId = u"",
       .hasMyself = true,
       .contactId = u"ada@x",
       .expected = 47},
      {.name = "no own buddy", .ownId = u"", .hasMyself = false, .contactId = u"", .expected = 47},
      {.name = "the same account",
       .ownId = u"ada@x",
       .hasMyself = true,
       .contactId = u"ADA@x",
       .expected = 65},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    myself.jid = row.ownId;
    // A null own buddy and an own buddy with an empty id are different cases for the module and
    // must give the same answer.
    messenger.myself = row.hasMyself ? &myself : nullptr;
    tagAccountEventRecord record;
    record.contactId = row.contactId;
    // Equal and not empty, so the device comparison passes in all rows and the contact id alone
    // decides.
    record.textA = u"same";
    record.textB = u"same";
    record.value = 9;
    // A new recorder for each row, so its list holds this row's notification and no earlier one.
    pt::test::HubRecorder hub({47, 65});
    // Called directly and checked without a pump: the relay happens inside the call, while the
    // local record is still alive.
    GetYLPTUI()->OnAppDataEvent(10, 0, &record);
    ASSERT_EQ(hub.Events().size(), 1u);
    EXPECT_EQ(hub.Events()[0].id, row.expected);
    if (row.expected == 47) {
      // 47 passes on the very record it was given, not a copy. 65 carries other values, so the
      // comparison is left out for it.
      EXPECT_EQ(hub.Events()[0].value1, reinterpret_cast<WPARAM>(&record));
    }
  }
  // Without a messenger the record is always someone else's.
  app.messenger = nullptr;
  tagAccountEventRecord record;
  record.contactId = u"ada@x";
  record.textA = record.textB = u"same";
  pt::test::HubRecorder hub({47, 65});
  GetYLPTUI()->OnAppDataEvent(10, 0, &record);
  // All else matches the successful row, but without a messenger there is no own id to compare
  // with.
  EXPECT_EQ(hub.Ids(), std::vector<UINT>{47});
}

TEST_F(AppEventEffectsTest, AnIncomingRequestIsMarkedOnlyWithTheAccountObject) {
  pt::test::HubRecorder hub({42, 43});
  Host().Script().IncomingRequest(u"a@sim.local", u"b@sim.local", u"text");
  Pump();
  // The state is written on the request itself, once, and both notifications follow in the order
  // 42, 43.
  EXPECT_EQ(Host().App().IncomingRequestStates(), std::vector<int>{1});
  EXPECT_EQ(hub.Ids(), (std::vector<UINT>{42, 43}));

  // Clears the hub's list but not the backend's list of request states, so the {1} expected below
  // is still the entry of the first request.
  hub.Clear();
  Host().Script().SetAccountObject(false);
  Host().Script().IncomingRequest(u"a@sim.local", u"b@sim.local", u"text");
  Pump();
  EXPECT_EQ(Host().App().IncomingRequestStates(), std::vector<int>{1}) << "untouched";
  // Without the account object the request is dropped as a whole: it isn't marked, and neither 42
  // nor 43 is sent.
  EXPECT_TRUE(hub.Events().empty());
}

}  // namespace
