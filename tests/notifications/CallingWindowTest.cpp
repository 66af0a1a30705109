// The incoming-call windows, driven as the backend and the user drive them: invitations that
// the app module raises (data event 9), merged by call key, answered with the buttons, timed
// out by the manual clock, closed by the call services' notices, and stacked in the middle
// of the work area.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ISessionService.h"
#include "duilib/UIlib.h"
#include "host/IncomingCallRecords.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "notifications/toasts/CallingWindowEx.h"
#include "notifications/toasts/ToasterMgr.h"
#include "support/module/ToasterTestApi.h"
#include "sim/SimAppModule.h"
#include "sim/SimScript.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "skarn/NewAvatarUI.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "vadorar/FileName.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;
using pt::test::UiClick;
using pt::test::UiFindControl;
using pt::test::UiPressKey;

// Plays incoming calls from the backend's invitation to the end of the window. Invite() raises a
// call record and pumps, after which the windows are read from the toaster manager and their
// controls are found by name. An ending shows on two paths: CallReports() lists what the app
// module was told, and CallResultLog holds what the hub sent to the call services. The call key
// decides which invitations share a window and which window a close is meant for. Windows() is
// asked again after each change, because closed windows leave the manager's list.
constexpr const WCHAR* kCallClass = u"TKToasterWndHelper";
// The same digits as the default meeting number in MakeCall(), which the window shows grouped as
// 812 3456 7890.
constexpr ULONGLONG kKey = 81234567890ull;

// What the call services heard from a window as it closed (65, 66, 68), read while sent.
struct CallResult {
  UINT id = 0;
  std::u16string jid;  // "(null)" for a null first value
  ULONGLONG key = 0;
  // Both numbers start at -1, so a notice that came without a record can't be mistaken for one
  // whose fields are 0.
  int timedOut = -1;
  int plainCall = -1;
  bool operator==(const CallResult&) const = default;
};

class CallResultLog : public INotifcationHandler {
 public:
  CallResultLog() {
    for (UINT id : {kNotifyRingingCallTaken, kNotifyRingingCallDropped, kNotifyRingingCallEnded})
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  ~CallResultLog() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    const auto* jid = reinterpret_cast<const WCHAR*>(value1);
    const auto* record = reinterpret_cast<const tagRingingCallId*>(value2);
    // The text is copied at once, because the pointers belong to the sender and need to hold just
    // while the notification is being sent.
    CallResult seen{id, jid ? std::u16string(jid) : u"(null)"};
    if (record) {
      seen.key = record->Key();
      seen.timedOut = record->timedOut;
      seen.plainCall = record->plainCall;
    }
    results.push_back(seen);
  }
  std::vector<CallResult> results;
};

// Key and meeting number are set separately, so calls made with kKey + 1 or kKey + 2 still show
// the number 812 3456 7890.
IncomingCallInfo MakeCall(const WCHAR* jid, ULONGLONG key, const WCHAR* name,
                          const WCHAR* topic = u"Design review", LONGLONG number = 81234567890) {
  IncomingCallInfo call;
  call.callerJid = jid;
  call.callKey = key;
  call.callerName = name;
  call.meetingEntry.topic = topic;
  call.meetingEntry.number = number;
  return call;
}

class CallingWindowTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A failed ASSERT in the base SetUp() returns from that function alone; without this check the
    // sign-in would go on with a module that did not start.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    // Drops the calls that the sign-in made, so the reports of a test begin with its first
    // invitation.
    Host().App().ClearCalls();
    // A phone plug-in that is idle: the window's usual texts.
    m_sip = std::make_unique<pt::test::ScopedSipcallPluginManager>();
  }
  void TearDown() override {
    // Released before the module is torn down, the reverse of the order in which SetUp() built the
    // two.
    m_sip.reset();
    ModuleFixture::TearDown();
  }

  // Pumps before it returns, so callers can look at the windows straight away.
  void Invite(const IncomingCallInfo& call) {
    Host().Script().IncomingCall(call);
    Pump();
  }

  static std::vector<CCallingWindowEx*> Windows() {
    return CToasterTestApi::GetCallingWindows(*CToasterMgr::GetInstance());
  }
  static CCallingWindowEx* OnlyWindow() {
    const std::vector<CCallingWindowEx*> windows = Windows();
    // Null stands for no window and also for two or more, so a non-null answer proves that exactly
    // one is open.
    return windows.size() == 1 ? windows.front() : nullptr;
  }

  // Keeps the lines that begin with "call." and drops the app module's other traffic; rfind() with
  // position 0 tests the prefix alone. The const_cast is there so a const method can reach Host().
  std::vector<std::string> CallReports() const {
    std::vector<std::string> out;
    for (const std::string& line :
         const_cast<CallingWindowTest*>(this)->Host().App().Calls().Lines())
      if (line.rfind("call.", 0) == 0) out.push_back(line);
    return out;
  }

  static std::u16string Text(const Vrel::CStringW& text) {
    return std::u16string(text.GetString());
  }

  std::unique_ptr<pt::test::ScopedSipcallPluginManager> m_sip;

  static void SendKeyed(UINT id, ULONGLONG key) {
    // The record lives on the stack and its address goes out with the notice, so handlers must be
    // done with it by the time SendHub returns.
    const tagRingingCallId record = tagRingingCallId::FromKey(key);
    // Any id other than the accepted one is sent as the closed notice, with Bo's JID as its first
    // value.
    if (id == kNotifyRingingCallAccepted) SendHub<kNotifyRingingCallAccepted>(0, &record);
    else SendHub<kNotifyRingingCallClosed>(u"bo@sim.local", &record);
  }
};

TEST_F(CallingWindowTest, AnInvitationShowsTheCallerTheMeetingAndTheTwoButtons) {
  Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
  CCallingWindowEx* window = OnlyWindow();
  ASSERT_NE(window, nullptr);
  HWND hwnd = window->GetHWND();
  EXPECT_EQ(FindWindowOfClass(kCallClass), hwnd);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_TRUE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
  WCHAR title[64] = {};
  GetWindowTextW(hwnd, title, 64);
  EXPECT_EQ(std::u16string(title), ResString(2033));
  EXPECT_EQ(Text(CToasterTestApi::GetNamesText(*window)), u"Bo Chen");
  Vrel::CStringW info;
  // The expected line is built from the same string resource the window uses, so the test depends
  // on the choice of text 12019 and its two arguments, not on the wording.
  info.Format(ResString(12019).c_str(), u"Design review", u"812 3456 7890");
  EXPECT_EQ(Text(CToasterTestApi::GetInfoText(*window)), Text(info));
  EXPECT_EQ(Text(CToasterTestApi::GetAcceptText(*window)), ResString(2026));
  auto* decline = dynamic_cast<DuiLib::CButtonUI*>(UiFindControl(hwnd, u"btn_decline"));
  ASSERT_NE(decline, nullptr);
  EXPECT_EQ(std::u16string(decline->GetText().View()), ResString(2078));
  EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0) << "the window's big icon is 4014";
  // The information line reads with the callers before it.
  auto* line = UiFindControl(hwnd, u"lb_info");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(line->GetAccProxyObject(), nullptr);
  // Position 0 makes this a prefix test: the accessible name must begin with the caller, and what
  // follows is left open.
  EXPECT_EQ(std::u16string(line->GetAccProxyObject()->GetName().View()).rfind(u"Bo Chen", 0), 0u);
  EXPECT_TRUE(line->IsTabStop());
  // Without a picture of the caller the messenger is asked for the caller's details.
  bool asked = false;
  // Other messenger calls may stand in the log, so it is searched for this one line and not
  // compared as a whole.
  for (const std::string& call : Host().Messenger().Calls().Lines())
    if (call == "RefreshBuddyInfo(bo@sim.local,0)") asked = true;
  EXPECT_TRUE(asked);
}

TEST_F(CallingWindowTest, InvitationsOfOneCallMergeAndNameTwoCallersAtMost) {
  Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
  Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
  ASSERT_NE(OnlyWindow(), nullptr);
  EXPECT_EQ(Text(CToasterTestApi::GetNamesText(*OnlyWindow())), u"Bo Chen")
      << "the same caller again";

  Invite(MakeCall(u"ann@sim.local", kKey, u"Ann Lee"));
  ASSERT_NE(OnlyWindow(), nullptr) << "the same key merges into the open window";
  EXPECT_EQ(Text(CToasterTestApi::GetNamesText(*OnlyWindow())), u"Bo Chen, Ann Lee");
  Vrel::CStringW two;
  // With a second caller the line changes from text 12019 to 12020, while topic and number stay
  // the same.
  two.Format(ResString(12020).c_str(), u"Design review", u"812 3456 7890");
  EXPECT_EQ(Text(CToasterTestApi::GetInfoText(*OnlyWindow())), Text(two));

  Invite(MakeCall(u"cy@sim.local", kKey, u"Cy Park"));
  ASSERT_NE(OnlyWindow(), nullptr);
  EXPECT_EQ(Text(CToasterTestApi::GetNamesText(*OnlyWindow())), u"Bo Chen, Ann Lee")
      << "no third name";

  Invite(MakeCall(u"dee@sim.local", kKey + 1, u"Dee Ray"));
  EXPECT_EQ(Windows().size(), 2u) << "another call has a window of its own";
}

TEST_F(CallingWindowTest, NobodyAnsweringForAMinuteDropsTheCallAsTimedOut) {
  CallResultLog log;
  Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
  // One second short of the limit. The invitation that follows restarts the wait, so after the
  // next 59 seconds the window has been up for 118 seconds and must still be open.
  Advance(59000);
  // A new invitation of the call starts the wait again.
  Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
  Advance(59000);
  ASSERT_NE(OnlyWindow(), nullptr);
  EXPECT_TRUE(log.results.empty());
  // Completes 60 seconds since the second invitation, and this last second is what closes the
  // window.
  Advance(1000);
  Pump();
  EXPECT_TRUE(Windows().empty());
  EXPECT_EQ(FindWindowOfClass(kCallClass), nullptr);
  // In the notice the fourth value is timedOut, which is 1 here and 0 when a person declines.
  EXPECT_EQ(log.results,
            (std::vector<CallResult>{{kNotifyRingingCallDropped, u"bo@sim.local", kKey, 1, 1}}));
  // The close is reported as 2 with no answer before it, since no button was used; the next test
  // shows 0 or 1 in front.
  EXPECT_EQ(CallReports(), (std::vector<std::string>{"call.ReportCallAction(2)"}));
}

TEST_F(CallingWindowTest, TheButtonsReportTheAnswerThenTheClose) {
  struct Row {
    const char* name;
    const WCHAR* control;  // null: the Esc key
    std::vector<std::string> reports;
    CallResult result;
  };
  // Each answer gives two reports in a fixed order, first 0 for accept or 1 for decline, then 2
  // for the close. An accepted call is passed on without a JID, a declined one with the caller's.
  const Row rows[] = {
      {"accept",
       u"btn_accept",
       {"call.ReportCallAction(0)", "call.ReportCallAction(2)"},
       {kNotifyRingingCallTaken, u"(null)", kKey, 0, 1}},
      {"decline",
       u"btn_decline",
       {"call.ReportCallAction(1)", "call.ReportCallAction(2)"},
       {kNotifyRingingCallDropped, u"bo@sim.local", kKey, 0, 1}},
      {"Esc declines",
       nullptr,
       {"call.ReportCallAction(1)", "call.ReportCallAction(2)"},
       {kNotifyRingingCallDropped, u"bo@sim.local", kKey, 0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CallResultLog log;
    // Reports pile up across rows, so they are cleared here; the result log is new in each row for
    // the same reason.
    Host().App().ClearCalls();
    Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
    ASSERT_NE(OnlyWindow(), nullptr);
    // The handle is kept because the window object is gone after the answer, while IsWindow() can
    // still be asked about the handle.
    HWND hwnd = OnlyWindow()->GetHWND();
    if (row.control) ASSERT_TRUE(UiClick(hwnd, row.control));
    else ASSERT_TRUE(UiPressKey(hwnd, VK_ESCAPE));
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(CallReports(), row.reports);
    EXPECT_EQ(log.results, std::vector<CallResult>{row.result});
  }
}

TEST_F(CallingWindowTest, ACloseFromElsewhereIsADeclineWhateverItsCode) {
  CallResultLog log;
  IncomingCallInfo call = MakeCall(u"bo@sim.local", kKey, u"Bo Chen");
  // This flag is what turns plainCall to 0 in the expected result; calls without it give 1.
  call.callFlags = 0x8000;
  Invite(call);
  ASSERT_NE(OnlyWindow(), nullptr);
  HWND hwnd = OnlyWindow()->GetHWND();
  // The message claims the call was accepted, yet the window must report a dropped one. The same
  // outcome is taken as accepted when it comes through CloseToaster(), as the next test shows.
  PostMessageW(hwnd, WM_CLOSE, CCallingWindowEx::kCloseAccepted, 0);
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(CallReports(), (std::vector<std::string>{"call.ReportCallAction(2)"}));
  EXPECT_EQ(log.results,
            (std::vector<CallResult>{{kNotifyRingingCallDropped, u"bo@sim.local", kKey, 0, 0}}))
      << "never reported accepted; a flagged call is not plain";
}

TEST_F(CallingWindowTest, TheCallServicesCloseWindowsByKeyAndCode) {
  struct Row {
    const char* name;
    UINT id;        // 69 or 70; 0: CloseToaster with the code
    ULONGLONG key;  // the notice's key
    int code;       // CloseToaster's code
    bool closes;
    std::vector<UINT> sent;
  };
  // The two notices read the key in opposite ways. For the window of kKey, 70 closes it when the
  // keys match, while 69 closes it when they differ, because another call was taken. With
  // CloseToaster() the key must match, and the code picks the notice: 1 gives taken, 6 ended and 3
  // none.
  const Row rows[] = {
      {.name = "70 for another call keeps it",
       .id = kNotifyRingingCallClosed,
       .key = kKey + 1,
       .code = 0,
       .closes = false,
       .sent = {}},
      {.name = "70 for this call closes it",
       .id = kNotifyRingingCallClosed,
       .key = kKey,
       .code = 0,
       .closes = true,
       .sent = {kNotifyRingingCallDropped}},
      {.name = "69 for another call closes it",
       .id = kNotifyRingingCallAccepted,
       .key = kKey + 1,
       .code = 0,
       .closes = true,
       .sent = {kNotifyRingingCallDropped}},
      {.name = "69 for this call keeps it",
       .id = kNotifyRingingCallAccepted,
       .key = kKey,
       .code = 0,
       .closes = false,
       .sent = {}},
      {.name = "closed by the services as accepted",
       .id = 0,
       .key = kKey,
       .code = 1,
       .closes = true,
       .sent = {kNotifyRingingCallTaken}},
      {.name = "closed as canceled: nothing sent",
       .id = 0,
       .key = kKey,
       .code = 3,
       .closes = true,
       .sent = {}},
      {.name = "closed as ended: 68",
       .id = 0,
       .key = kKey,
       .code = 6,
       .closes = true,
       .sent = {kNotifyRingingCallEnded}},
      {.name = "another key closes nothing",
       .id = 0,
       .key = kKey + 1,
       .code = 1,
       .closes = false,
       .sent = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows that keep their window leave it open, so it is removed first; otherwise the next
    // invitation would merge into it.
    CToasterMgr::GetInstance()->DestroyToasters();
    Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
    ASSERT_NE(OnlyWindow(), nullptr);
    HWND hwnd = OnlyWindow()->GetHWND();
    // Made after the clean-up and the invitation, so it hears just what the close under test
    // sends.
    CallResultLog log;
    if (row.id) SendKeyed(row.id, row.key);
    else CToasterMgr::GetInstance()->CloseToaster(row.key, row.code);
    Pump();
    EXPECT_EQ(IsWindow(hwnd) == FALSE, row.closes);
    std::vector<UINT> sent;
    for (const CallResult& result : log.results) sent.push_back(result.id);
    // The whole list is compared, so an extra notice fails the row just as a missing one does, and
    // an empty list means that nothing was sent.
    EXPECT_EQ(sent, row.sent);
  }
}

TEST_F(CallingWindowTest, NullRecordsAndRecordsWithoutACallShowAndCloseNothing) {
  Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
  ASSERT_NE(OnlyWindow(), nullptr);
  // Four notices and one direct call without a record: none may open a window, close the one that
  // is there or read through the null pointer.
  SendHub<kNotifyRingingCallAccepted>(0, nullptr);
  SendHub<kNotifyRingingCallClosed>(nullptr, nullptr);
  SendHub<kNotifyBuddyInfoRefreshed>(0, nullptr);
  SendHub<kNotifyAppData9>(nullptr);
  CToasterMgr::GetInstance()->ShowCallingWindow(nullptr);
  Pump();
  ASSERT_NE(OnlyWindow(), nullptr);

  // A record with an empty JID and key 0 is no call, even while a meeting runs.
  Host().Script().SetMeeting(2, u"m-1", 5551234567);
  // The count stays at one, the window of the first call, so neither the empty record nor the
  // running meeting brought up a second.
  Invite(MakeCall(u"", 0, u""));
  EXPECT_EQ(Windows().size(), 1u);

  // A call from nobody known shows and closes without telling the call services.
  CallResultLog log;
  // The key alone makes this a call, so a window opens even though JID and name are empty.
  Invite(MakeCall(u"", kKey + 7, u""));
  ASSERT_EQ(Windows().size(), 2u);
  // The newest window is last in the list, so back() is the nameless one and Bo's stays untouched.
  HWND nameless = Windows().back()->GetHWND();
  ASSERT_TRUE(UiClick(nameless, u"btn_decline"));
  Pump();
  EXPECT_FALSE(IsWindow(nameless));
  // Declining a known caller sends the dropped notice; with an empty JID even that is left out.
  EXPECT_TRUE(log.results.empty());
}

TEST_F(CallingWindowTest, ALongTopicIsCutToWholeUnits) {
  // Exactly as long as the limit allows. One unit more is needed before the topic is cut and the
  // dots are added.
  const std::u16string sixtyFour(64, u'a');
  // A pair whose first half is the 64th unit goes whole or not at all.
  const std::u16string pairAcross = std::u16string(63, u'b') + u"\U0001F600" + u"c";
  struct Row {
    const char* name;
    std::u16string topic;
    std::u16string shown;
  };
  // In the last row the 63 letters are followed by a surrogate pair in units 64 and 65 and then a
  // letter, 66 units in all. A plain cut after 64 would keep half the pair, so the cut moves back
  // to 63 and the dots follow.
  const Row rows[] = {
      {"64 units stay", sixtyFour, sixtyFour},
      {"65 units: 64 and ...", sixtyFour + u"z", sixtyFour + u"..."},
      {"no half pair", pairAcross, std::u16string(63, u'b') + u"..."},
  };
  ULONGLONG key = kKey;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The key is raised before use, so each topic belongs to a new call and can't be merged into
    // an earlier one.
    Invite(MakeCall(u"bo@sim.local", ++key, u"Bo Chen", row.topic.c_str()));
    ASSERT_FALSE(Windows().empty());
    Vrel::CStringW want;
    want.Format(ResString(12019).c_str(), row.shown.c_str(), u"812 3456 7890");
    EXPECT_EQ(Text(CToasterTestApi::GetInfoText(*Windows().back())), Text(want));
    CToasterMgr::GetInstance()->DestroyToasters();
  }
}

TEST_F(CallingWindowTest, TheLineAndTheAcceptButtonFollowTheCallState) {
  pt::test::ScopedSipcallPluginManager& sip = *m_sip;
  struct Row {
    const char* name;
    int callState, callOption, meetingState, incomingOption;
    UINT info, accept;
  };
  // The rows show which state wins. Call state 0 gives the phone texts. Meeting state 2 gives the
  // texts for another meeting, unless the incoming option is 1, which brings back the usual ones.
  // The plug-in's call option changes the button to 12025 but leaves the line at 12019.
  const Row rows[] = {
      {.name = "a phone call",
       .callState = 0,
       .callOption = 0,
       .meetingState = 0,
       .incomingOption = 0,
       .info = 12022,
       .accept = 12024},
      {.name = "in another meeting",
       .callState = 1,
       .callOption = 0,
       .meetingState = 2,
       .incomingOption = 0,
       .info = 12021,
       .accept = 12023},
      {.name = "in another meeting, the app takes calls",
       .callState = 1,
       .callOption = 0,
       .meetingState = 2,
       .incomingOption = 1,
       .info = 12019,
       .accept = 2026},
      {.name = "the plug-in's call option",
       .callState = 1,
       .callOption = 1,
       .meetingState = 0,
       .incomingOption = 0,
       .info = 12019,
       .accept = 12025},
      {.name = "idle",
       .callState = 1,
       .callOption = 0,
       .meetingState = 0,
       .incomingOption = 0,
       .info = 12019,
       .accept = 2026},
  };
  ULONGLONG key = kKey;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The states are set before the invitation, so the window opens with them already in force.
    sip->callState = row.callState;
    sip->callOption = row.callOption;
    // The meeting's number must differ from the call's key; an invitation to the meeting the user
    // is already in would open no window at all.
    Host().Script().SetMeeting(row.meetingState, u"m-1", row.meetingState ? 5551234567 : 0);
    Host().Script().SetIncomingCallOption(row.incomingOption);
    Invite(MakeCall(u"bo@sim.local", ++key, u"Bo Chen"));
    ASSERT_EQ(Windows().size(), 1u);
    std::u16string info = ResString(row.info);
    // Of the line texts in the table, 12019 is the one filled with topic and number; 12021 and
    // 12022 are compared as they stand.
    if (row.info == 12019) {
      Vrel::CStringW filled;
      filled.Format(info.c_str(), u"Design review", u"812 3456 7890");
      info = Text(filled);
    }
    EXPECT_EQ(Text(CToasterTestApi::GetInfoText(*Windows().front())), info);
    EXPECT_EQ(Text(CToasterTestApi::GetAcceptText(*Windows().front())), ResString(row.accept));
    // Leaves no window behind, which the check for exactly one window in the next row relies on.
    CToasterMgr::GetInstance()->DestroyToasters();
  }
}

TEST_F(CallingWindowTest, TheCurrentMeetingsInvitationAndTheSignOut) {
  // The meeting number is set to the call's key, and that match is how the invitation is known to
  // be for the current meeting.
  Host().Script().SetMeeting(2, u"m-1", static_cast<LONGLONG>(kKey));
  Pump();
  Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
  EXPECT_TRUE(Windows().empty()) << "the meeting the user is in";

  // One higher is another call, so it does get a window although the meeting still runs; the
  // sign-out then has something to close.
  Invite(MakeCall(u"bo@sim.local", kKey + 1, u"Bo Chen"));
  ASSERT_EQ(Windows().size(), 1u);
  HWND hwnd = Windows().front()->GetHWND();
  SendHub<kNotifySignedOutState>(0);
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(Windows().empty());
}

TEST_F(CallingWindowTest, ThreeCallsStackInTheMiddleOfTheWorkArea) {
  for (ULONGLONG key : {kKey, kKey + 1, kKey + 2})
    Invite(MakeCall(u"bo@sim.local", key, u"Bo Chen"));
  // A copy of the list, taken while all three windows are open. Its pointers are good until the
  // middle window is destroyed, so the list is fetched again after that.
  const std::vector<CCallingWindowEx*> windows = Windows();
  ASSERT_EQ(windows.size(), 3u);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT first{}, last{};
  GetWindowRect(windows.front()->GetHWND(), &first);
  GetWindowRect(windows.back()->GetHWND(), &last);
  const int height = first.bottom - first.top;
  // Centred sideways by halving the space left beside one window.
  EXPECT_EQ(first.left, work.left + (work.right - work.left - (first.right - first.left)) / 2);
  // The stack is centred as a whole. In a work area 900 high that starts at 0, three windows of
  // 200 leave 300 free, so the first begins at 150 and the last at 550.
  EXPECT_EQ(first.top, work.top + (work.bottom - work.top - 3 * height) / 2);
  EXPECT_EQ(last.top, first.top + 2 * height);

  // A window destroyed by anyone leaves the stack, and the rest close up.
  DestroyWindow(windows[1]->GetHWND());
  Pump();
  ASSERT_EQ(Windows().size(), 2u);
  GetWindowRect(Windows().back()->GetHWND(), &last);
  GetWindowRect(Windows().front()->GetHWND(), &first);
  // With two windows left the same sum is done again: 900 less 400 leaves 500, so the first moves
  // down to 250 and the other sits at 450, with no gap where the middle one was.
  EXPECT_EQ(first.top, work.top + (work.bottom - work.top - 2 * height) / 2);
  EXPECT_EQ(last.top, first.top + height);
}

TEST_F(CallingWindowTest, TheCallersDetailsBringThePicture) {
  Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
  ASSERT_NE(OnlyWindow(), nullptr);
  auto* avatar = UiFindControl(OnlyWindow()->GetHWND(), u"lb_buddyavatar");
  ASSERT_NE(avatar, nullptr);
  const std::u16string picture = u"C:\\pictures\\bo.png";
  // Set after the window has opened, so the window can learn of the picture just through the
  // refreshed notice.
  Host().Messenger().EditBuddy(u"bo@sim.local")->picturePath = picture;
  // Another contact's notice goes first. The picture is already waiting, so a window that
  // refreshed without comparing the JID would show it too early.
  tagStringQuad other;
  other.first = u"kim@sim.local";
  SendHub<kNotifyBuddyInfoRefreshed>(0, &other);
  auto* shown = dynamic_cast<Skarn::CNewAvatarUI*>(avatar);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(std::u16string(shown->GetAvatarImage().View()), u"") << "another contact's details";
  tagStringQuad bo;
  bo.first = u"bo@sim.local";
  SendHub<kNotifyBuddyInfoRefreshed>(0, &bo);
  EXPECT_EQ(std::u16string(shown->GetAvatarImage().View()), picture);
}

TEST_F(CallingWindowTest, WithoutChatThePictureIsTheCachedCard) {
  // The common library's cached card of Bo for the account type the app module reports (0).
  const Vrel::CStringW folder = Vrel::CFileName::GetSpecialDirectory(5, true);
  // The path grows one folder at a time, vcard and then 0, because CreateDirectoryW makes the last
  // folder of a path and not its parents. Its result isn't checked, as the folder may be there
  // already.
  Vrel::CStringW path = folder + u"\\vcard";
  CreateDirectoryW(path.GetString(), nullptr);
  path += u"\\0";
  CreateDirectoryW(path.GetString(), nullptr);
  path += u"\\bo@sim.local.png";
  // The file stays empty: the test needs it to exist under the caller's JID, and compares the path
  // that the avatar is given, not an image.
  HANDLE file = CreateFileW(path.GetString(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  // Chat is switched off before the invitation, so the window looks for its picture under that
  // setting from the start.
  Host().Script().SetChatEnabled(0);
  // Cleared here so the search at the end covers just the calls that the invitation caused.
  Host().Messenger().ClearCalls();

  Invite(MakeCall(u"bo@sim.local", kKey, u"Bo Chen"));
  ASSERT_NE(OnlyWindow(), nullptr);
  auto* avatar =
      dynamic_cast<Skarn::CNewAvatarUI*>(UiFindControl(OnlyWindow()->GetHWND(), u"lb_buddyavatar"));
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(std::u16string(avatar->GetAvatarImage().View()), std::u16string(path.GetString()));
  // The first test expects this very request when there is no picture; with a cached card found,
  // asking for the caller's details would be needless.
  for (const std::string& call : Host().Messenger().Calls().Lines())
    EXPECT_NE(call.rfind("RefreshBuddyInfo(", 0), 0u) << "the card is there: " << call;
}

}  // namespace
