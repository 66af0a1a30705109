// Entering a meeting, the pending meeting and the direct share on a started module over the
// simulated host: the user's data choices posted by their dialog commands, the pending check,
// leaving the running meeting, the direct-share question, and the sign-in choice that goes on
// after its dialog.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountUIManager.h"
#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "account/IPTUIAccountManager.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "duilib/UIlib.h"
#include "module/DialogRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "sim/SinkTable.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/module/SessionServiceDouble.h"
#include "support/module/YLPTUITestApi.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "support/platform/Utf8Text.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using Lines = std::vector<std::string>;

using pt::test::ResString;
using pt::test::U8;

// One ordered account of what the module asked of the managers, the conference and the hub.
// The conference's requests are read from the sim as they pile up, before each other line.
class OrderLog {
 public:
  explicit OrderLog(sim::SimHost& host) : m_host(host), m_seen(host.Conf().Requests().size()) {}
  void Note(std::string line) {
    Drain();
    m_lines.push_back(std::move(line));
  }
  Lines Take() {
    Drain();
    return std::exchange(m_lines, {});
  }

 private:
  void Drain() {
    const auto& requests = m_host.Conf().Requests();
    for (; m_seen < requests.size(); ++m_seen)
      m_lines.push_back("conf." + requests[m_seen].name + "(" + U8(requests[m_seen].text) + "," +
                        U8(requests[m_seen].text2) + ")");
  }
  sim::SimHost& m_host;
  size_t m_seen;
  Lines m_lines;
};

class LoggedShare : public pt::test::DirectShareDouble {
 public:
  explicit LoggedShare(OrderLog& log) : m_log(log) {}
  void PrepareDirectShare() override {
    m_log.Note("share.Prepare");
    DirectShareDouble::PrepareDirectShare();
  }
  void StartDirectShare(int start) override {
    m_log.Note("share.Start(" + std::to_string(start) + ")");
    DirectShareDouble::StartDirectShare(start);
  }

 private:
  OrderLog& m_log;
};

// The account manager's two operations these services use: its state test and its string
// operation.
class LoggedAccount : public CAccountUIManager {
 public:
  explicit LoggedAccount(OrderLog& log) : m_log(log) {}
  int SignOut(const WCHAR* reason) override {
    m_log.Note("account.SignOut(" + U8(reason) + ")");
    return 1;
  }
  BOOL IsLoggedIn() override { return loggedIn; }
  BOOL loggedIn = TRUE;

 private:
  OrderLog& m_log;
};

// 355 and 389 as the hub delivers them; 389's two addresses are read during the delivery.
// Posts arrive only while the test pumps, so a line present right after a direct call that
// did not pump was sent.
class EntryHubLog final : public INotifcationHandler {
 public:
  explicit EntryHubLog(OrderLog& log) : m_log(log) {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyEntryState, this);
    CNotificationCenter::GetInstance()->AddHandler(kNotifyPendingMeetingResult, this);
  }
  ~EntryHubLog() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM v1, LPARAM v2) override {
    std::string line = "hub " + std::to_string(id) + "(";
    if (id == kNotifyPendingMeetingResult)
      line += U8(reinterpret_cast<const WCHAR*>(v1)) + "," + U8(reinterpret_cast<const WCHAR*>(v2));
    else
      line += std::to_string(static_cast<int>(static_cast<INT_PTR>(v1))) + "," + std::to_string(v2);
    m_log.Note(line + ")");
  }

 private:
  OrderLog& m_log;
};

constexpr LONGLONG kMeetingNumber = 42;

tagPendingMeetingRecord PendingRecord(std::u16string id, int number, std::u16string first,
                                      std::u16string second, int state = 7) {
  tagPendingMeetingRecord record;
  record.state = state;
  record.meetingId = id;
  record.number = number;
  record.name = u"Bo Chen";
  record.trailing1 = first;
  record.trailing2 = second;
  return record;
}

class MeetingEntryTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    registry = static_cast<CPTUIManager*>(GetPTUIManager());
    ASSERT_NE(registry, nullptr);
    log.emplace(Host());
    share = std::make_unique<LoggedShare>(*log);
    meetings.emplace(share.get(), nullptr);
    chats.emplace(&sessions, nullptr, &data);
    hub = std::make_unique<EntryHubLog>(*log);
  }
  void TearDown() override {
    hub.reset();
    RestoreAccount();
    chats.reset();
    meetings.reset();
    ModuleFixture::TearDown();
  }

  void UseLoggedAccount() {
    account = new LoggedAccount(*log);
    savedAccount = PTUIManagerTestApi::ReplaceAccountManager(
        registry, std::unique_ptr<IPTUIAccountManager>(account));
    accountReplaced = true;
  }
  void RemoveAccount() {
    savedAccount = PTUIManagerTestApi::ReplaceAccountManager(registry, nullptr);
    accountReplaced = true;
  }
  void RestoreAccount() {
    if (accountReplaced && GetPTUIManager() == registry)
      PTUIManagerTestApi::ReplaceAccountManager(registry, std::move(savedAccount));
    accountReplaced = false;
    account = nullptr;
  }

  void Command(DLG_CMD_CODE code, INT_PTR data = 0) {
    CYLWndContainer::GetInstance()->OnDlgCommand(code, data, Vrel::CStringW(), 0);
  }

  // Whether the leave-pending flag is set, seen through its use: only while it is set does
  // the pending check report the meeting the user is in (and the check clears it).
  bool LeavePending() {
    Host().Script().SetMeeting(2, u"MTG-1", kMeetingNumber);
    data.SetPendingMeetingRecord(PendingRecord(u"MTG-1", kMeetingNumber, u"t1", u"t2"));
    log->Take();
    GetYLPTUI()->CheckPendingMeeting();
    const Lines seen = log->Take();
    return !seen.empty();
  }

  HWND SimpleHwnd() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    return dialog && IsWindow(dialog->GetHWND()) ? dialog->GetHWND() : nullptr;
  }
  CFTEWindowEx* SignInWindow() { return CYLWndContainer::GetInstance()->GetSignInWindow(); }
  void SetEntryState(int state) {
    tagEntryResultRecord record = data.GetLastEntryRecord();
    record.state = state;
    data.SetLastEntryRecord(record);
  }

  CPTUIManager* registry = nullptr;
  std::optional<OrderLog> log;
  std::unique_ptr<LoggedShare> share;
  pt::test::SessionServiceDouble sessions;
  CChatDataManager data;
  std::optional<pt::test::MeetingManagersInstall> meetings;
  std::optional<pt::test::SessionServiceInstall> chats;
  std::unique_ptr<EntryHubLog> hub;
  LoggedAccount* account = nullptr;
  std::unique_ptr<IPTUIAccountManager> savedAccount;
  bool accountReplaced = false;
};

// ---- the data choices -------------------------------------------------------------------

struct ChoiceRow {
  const char* name;
  DLG_CMD_CODE code;
  bool flagBefore;
  Lines calls;
  bool flagAfter;
  friend void PrintTo(const ChoiceRow& row, std::ostream* os) { *os << row.name; }
};

const Lines kLeave = {"share.Prepare", "conf.RefreshMeetingState(,)", "conf.LeaveMeeting(,0)"};
Lines With(Lines first, const Lines& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

const ChoiceRow kChoiceRows[] = {
    {.name = "LastEntryState",
     .code = 46,
     .flagBefore = true,
     .calls = {"account.SignOut()", "hub 355(5,0)"},
     .flagAfter = true},
    {.name = "PendingState",
     .code = 60,
     .flagBefore = false,
     .calls = {"account.SignOut()", "hub 355(7,0)"},
     .flagAfter = false},
    {.name = "LeaveThenPendingState",
     .code = 61,
     .flagBefore = true,
     .calls = With(kLeave, {"account.SignOut()", "hub 355(7,0)"}),
     .flagAfter = false},
    {.name = "LeaveAndWait", .code = 62, .flagBefore = false, .calls = kLeave, .flagAfter = true},
    {.name = "LeaveAndWaitAgain",
     .code = 62,
     .flagBefore = true,
     .calls = kLeave,
     .flagAfter = true},
    {.name = "LeaveWithoutSignOut",
     .code = 63,
     .flagBefore = true,
     .calls = With(kLeave, {"hub 355(7,0)"}),
     .flagAfter = false},
};

class DataChoiceTest : public MeetingEntryTest, public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(DataChoiceTest, RunsItsStepsInOrderLaterAndLeavesTheFlag) {
  const ChoiceRow& row = GetParam();
  UseLoggedAccount();
  SetEntryState(5);
  data.SetPendingMeetingRecord(PendingRecord(u"MTG-1", kMeetingNumber, u"t1", u"t2"));
  if (row.flagBefore) {
    GetYLPTUI()->ApplyDataChoice(4);
    Pump();
  }
  Host().Script().SetMeeting(2, u"MTG-1", kMeetingNumber);
  log->Take();

  CEditionHookTestApi hook;
  Command(row.code);
  EXPECT_EQ(log->Take(), Lines{}) << "the choice is posted to the task runner";
  ASSERT_EQ(hook.CallsOf(1, 36).size(), 1u);
  EXPECT_EQ(hook.CallsOf(1, 36)[0].args[0], row.code);
  Pump();
  EXPECT_EQ(log->Take(), row.calls);
  EXPECT_EQ(LeavePending(), row.flagAfter);
}

INSTANTIATE_TEST_SUITE_P(Choices, DataChoiceTest, ::testing::ValuesIn(kChoiceRows),
                         [](const ::testing::TestParamInfo<ChoiceRow>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MeetingEntryTest, ChoicesOutsideOneToFiveDoNothing) {
  UseLoggedAccount();
  Host().Script().SetMeeting(2, u"MTG-1", kMeetingNumber);
  SetEntryState(5);
  for (int choice : {0, 6, -1}) {
    SCOPED_TRACE(choice);
    GetYLPTUI()->ApplyDataChoice(choice);
    EXPECT_EQ(log->Take(), Lines{});
  }
}

// A record with nothing to report (state 102), or none at all without the chat data
// manager, sends no state; the account step runs all the same.
TEST_F(MeetingEntryTest, NothingToReportSendsNoState) {
  UseLoggedAccount();
  Host().Script().SetMeeting(2, u"MTG-1", kMeetingNumber);
  SetEntryState(102);
  tagPendingMeetingRecord nothing = data.GetPendingMeetingRecord();
  nothing.state = 102;
  data.SetPendingMeetingRecord(nothing);
  GetYLPTUI()->ApplyDataChoice(1);
  GetYLPTUI()->ApplyDataChoice(2);
  EXPECT_EQ(log->Take(), (Lines{"account.SignOut()", "account.SignOut()"}));

  chats.reset();
  chats.emplace(&sessions, nullptr, nullptr);
  ASSERT_EQ(GetPTUIChatDataManager(), nullptr);
  GetYLPTUI()->ApplyDataChoice(1);
  GetYLPTUI()->ApplyDataChoice(5);
  EXPECT_EQ(log->Take(), With({"account.SignOut()"}, kLeave));
  tagPendingMeetingRecord untouched = PendingRecord(u"kept", 9, u"a", u"b");
  GetYLPTUI()->LoadPendingMeeting(untouched);
  EXPECT_EQ(std::u16string(untouched.meetingId.GetString()), u"kept");
  EXPECT_EQ(untouched.number, 9);
}

TEST_F(MeetingEntryTest, EntryStatesAreSentExceptNothingToReport) {
  for (int state : {0, 101, 102, -3, 103}) GetYLPTUI()->SendEntryState(state);
  EXPECT_EQ(log->Take(),
            (Lines{"hub 355(0,0)", "hub 355(101,0)", "hub 355(-3,0)", "hub 355(103,0)"}));
}

TEST_F(MeetingEntryTest, RecordsAreKeptAsWholeCopies) {
  tagEntryResultRecord entry;
  entry.first = u"e1";
  entry.fourth = u"e4";
  entry.state = 3;
  GetYLPTUI()->StoreEntryRecord(entry);
  entry.first = u"changed";
  const tagEntryResultRecord kept = data.GetLastEntryRecord();
  EXPECT_EQ(std::u16string(kept.first.GetString()), u"e1");
  EXPECT_EQ(std::u16string(kept.fourth.GetString()), u"e4");
  EXPECT_EQ(kept.state, 3);

  GetYLPTUI()->StorePendingMeeting(PendingRecord(u"MTG-9", 9, u"x", u"y", 4));
  tagPendingMeetingRecord loaded;
  GetYLPTUI()->LoadPendingMeeting(loaded);
  EXPECT_EQ(std::u16string(loaded.meetingId.GetString()), u"MTG-9");
  EXPECT_EQ(loaded.number, 9);
  EXPECT_EQ(loaded.state, 4);
  EXPECT_EQ(std::u16string(loaded.name.GetString()), u"Bo Chen");
  EXPECT_EQ(std::u16string(loaded.trailing1.GetString()), u"x");
  EXPECT_EQ(std::u16string(loaded.trailing2.GetString()), u"y");
}

// ---- the pending meeting check -----------------------------------------------------------

struct PendingEntryRow {
  const char* name;
  bool flag;
  std::u16string meetingId;  // the meeting the user is in
  tagPendingMeetingRecord record;
  Lines sent;
  friend void PrintTo(const PendingEntryRow& row, std::ostream* os) { *os << row.name; }
};

const PendingEntryRow kPendingRows[] = {
    {.name = "SameMeeting",
     .flag = true,
     .meetingId = u"MTG-1",
     .record = PendingRecord(u"MTG-1", 42, u"first", u"second"),
     .sent = {"hub 389(second,first)"}},
    {.name = "IdInOtherCase",
     .flag = true,
     .meetingId = u"MTG-1",
     .record = PendingRecord(u"mtg-1", 42, u"first", u"second"),
     .sent = {"hub 389(second,first)"}},
    {.name = "OnlyOneTrailingText",
     .flag = true,
     .meetingId = u"MTG-1",
     .record = PendingRecord(u"MTG-1", 42, u"", u"second"),
     .sent = {"hub 389(second,)"}},
    {.name = "BothTrailingTextsEmpty",
     .flag = true,
     .meetingId = u"MTG-1",
     .record = PendingRecord(u"MTG-1", 42, u"", u""),
     .sent = {}},
    {.name = "OtherId",
     .flag = true,
     .meetingId = u"MTG-1",
     .record = PendingRecord(u"MTG-2", 42, u"first", u"second"),
     .sent = {}},
    {.name = "IdPrefix",
     .flag = true,
     .meetingId = u"MTG-1",
     .record = PendingRecord(u"MTG-", 42, u"first", u"second"),
     .sent = {}},
    {.name = "OtherNumber",
     .flag = true,
     .meetingId = u"MTG-1",
     .record = PendingRecord(u"MTG-1", 43, u"first", u"second"),
     .sent = {}},
    {.name = "FlagNotSet",
     .flag = false,
     .meetingId = u"MTG-1",
     .record = PendingRecord(u"MTG-1", 42, u"first", u"second"),
     .sent = {}},
};

class PendingMeetingCheckTest : public MeetingEntryTest,
                                public ::testing::WithParamInterface<PendingEntryRow> {};

TEST_P(PendingMeetingCheckTest, ReportsOnlyTheMeetingTheUserIsInOnceAndClearsTheFlag) {
  const PendingEntryRow& row = GetParam();
  if (row.flag) {
    GetYLPTUI()->ApplyDataChoice(4);
    Pump();
  }
  Host().Script().SetMeeting(2, row.meetingId, kMeetingNumber);
  data.SetPendingMeetingRecord(row.record);
  log->Take();
  GetYLPTUI()->CheckPendingMeeting();
  EXPECT_EQ(log->Take(), row.sent);
  EXPECT_FALSE(LeavePending()) << "the check clears the flag whatever it finds";
}

INSTANTIATE_TEST_SUITE_P(Checks, PendingMeetingCheckTest, ::testing::ValuesIn(kPendingRows),
                         [](const ::testing::TestParamInfo<PendingEntryRow>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MeetingEntryTest, PendingCheckWithoutTheAppModuleOnlyClearsTheFlag) {
  GetYLPTUI()->ApplyDataChoice(4);
  Pump();
  Host().Script().SetMeeting(2, u"MTG-1", kMeetingNumber);
  data.SetPendingMeetingRecord(PendingRecord(u"MTG-1", kMeetingNumber, u"t1", u"t2"));
  log->Take();
  IYLPTAppAPI* app = CYLPTUITestApi::ReplaceAppAPI(GetYLPTUI(), nullptr);
  GetYLPTUI()->CheckPendingMeeting();
  CYLPTUITestApi::ReplaceAppAPI(GetYLPTUI(), app);
  EXPECT_EQ(log->Take(), Lines{});
  EXPECT_FALSE(LeavePending());
}

// ---- leaving the meeting and the direct share -------------------------------------------

TEST_F(MeetingEntryTest, LeavingAsksTheConferenceToLeaveOnlyDuringAMeeting) {
  struct Row {
    const char* name;
    int state;
    Lines calls;
  };
  const Row rows[] = {
      {"no meeting", 0, {"share.Prepare", "conf.RefreshMeetingState(,)"}},
      {"meeting starting", 1, kLeave},
      {"meeting running", 2, kLeave},
      {"unknown state", 3, {"share.Prepare", "conf.RefreshMeetingState(,)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetMeeting(row.state, u"MTG-1", kMeetingNumber);
    GetYLPTUI()->LeaveMeetingState();
    EXPECT_EQ(log->Take(), row.calls);
    Pump();
  }
}

TEST_F(MeetingEntryTest, LeavingSkipsWhatIsMissing) {
  Host().Script().SetMeeting(2, u"MTG-1", kMeetingNumber);
  meetings.emplace(nullptr, nullptr);
  ASSERT_EQ(GetDirectShareUIManager(), nullptr);
  GetYLPTUI()->LeaveMeetingState();
  EXPECT_EQ(log->Take(), (Lines{"conf.RefreshMeetingState(,)", "conf.LeaveMeeting(,0)"}));

  meetings.emplace(share.get(), nullptr);
  IYLPTAppAPI* app = CYLPTUITestApi::ReplaceAppAPI(GetYLPTUI(), nullptr);
  GetYLPTUI()->LeaveMeetingState();
  GetYLPTUI()->LeaveMeetingAndShare();
  CYLPTUITestApi::ReplaceAppAPI(GetYLPTUI(), app);
  EXPECT_EQ(log->Take(), (Lines{"share.Prepare", "share.Prepare", "share.Start(1)"}));
}

TEST_F(MeetingEntryTest, DirectShareOutsideAMeetingStartsAtOnce) {
  Host().Script().SetMeeting(0);
  GetYLPTUI()->StartDirectShare();
  EXPECT_EQ(log->Take(), (Lines{"share.Start(1)"}));
  EXPECT_EQ(SimpleHwnd(), nullptr);
}

TEST_F(MeetingEntryTest, DirectShareNeedsItsManagerAndTheAppModule) {
  Host().Script().SetMeeting(2, u"MTG-1", kMeetingNumber);
  IYLPTAppAPI* app = CYLPTUITestApi::ReplaceAppAPI(GetYLPTUI(), nullptr);
  GetYLPTUI()->StartDirectShare();
  CYLPTUITestApi::ReplaceAppAPI(GetYLPTUI(), app);
  meetings.emplace(nullptr, nullptr);
  GetYLPTUI()->StartDirectShare();
  EXPECT_EQ(log->Take(), Lines{});
  EXPECT_EQ(SimpleHwnd(), nullptr);
}

// During a meeting the user is asked first; the red button leaves the meeting and shares,
// the other keeps the meeting.
TEST_F(MeetingEntryTest, DirectShareDuringAMeetingAsksFirst) {
  struct Row {
    const char* name;
    int state;
    LPCWSTR button;
    DLG_CMD_CODE reported;
    Lines calls;
  };
  const Row rows[] = {
      {.name = "leave and share",
       .state = 2,
       .button = u"btn_ok",
       .reported = 51,
       .calls = With(kLeave, {"share.Start(1)"})},
      {.name = "leave and share while starting",
       .state = 1,
       .button = u"btn_ok",
       .reported = 51,
       .calls = With(kLeave, {"share.Start(1)"})},
      {.name = "stay in the meeting",
       .state = 2,
       .button = u"btn_cancel",
       .reported = 52,
       .calls = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetMeeting(row.state, u"MTG-1", kMeetingNumber);
    GetYLPTUI()->StartDirectShare();
    EXPECT_EQ(log->Take(), Lines{}) << "nothing before the user answers";
    HWND hwnd = SimpleHwnd();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), CYLWndContainer::GetInstance()->GetActiveMainHwnd());
    WCHAR caption[256] = {};
    GetWindowTextW(hwnd, caption, 256);
    EXPECT_EQ(std::u16string(caption), ResString(2033));
    EXPECT_EQ(pt::test::UiText(hwnd, u"lb_msg_title"), ResString(13818));
    EXPECT_EQ(pt::test::UiText(hwnd, u"lb_msg_desc"), ResString(13820));
    EXPECT_EQ(pt::test::UiText(hwnd, u"btn_ok"), ResString(13816));
    EXPECT_EQ(pt::test::UiText(hwnd, u"btn_cancel"), ResString(2024));
    EXPECT_NE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    auto* ok = static_cast<DuiLib::CButtonUI*>(pt::test::UiFindControl(hwnd, u"btn_ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_NE(std::u16string(ok->GetNormalImage()).find(u"btn_red_32.svg"), std::u16string::npos);

    CEditionHookTestApi hook;
    ASSERT_TRUE(pt::test::UiClick(hwnd, row.button));
    Pump();
    EXPECT_EQ(log->Take(), row.calls);
    const auto calls = hook.CallsOf(1, 36);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].args[0], row.reported);
    EXPECT_FALSE(IsWindow(hwnd));
  }
}

// ---- the sign-in choice ------------------------------------------------------------------

struct SignInRow {
  const char* name;
  int kind;
  bool signedIn;
  LPCWSTR button;  // null: the dialog's close box
  int page;        // -1: the page it had
  size_t signOuts;
  friend void PrintTo(const SignInRow& row, std::ostream* os) { *os << row.name; }
};

const SignInRow kSignInRows[] = {
    {.name = "ChosenSignedInKind101",
     .kind = 101,
     .signedIn = true,
     .button = u"btn_ok",
     .page = 7,
     .signOuts = 1},
    {.name = "ChosenSignedInOtherKind",
     .kind = 102,
     .signedIn = true,
     .button = u"btn_ok",
     .page = 4,
     .signOuts = 1},
    {.name = "ChosenSignedOutKind101",
     .kind = 101,
     .signedIn = false,
     .button = u"btn_ok",
     .page = 7,
     .signOuts = 0},
    {.name = "ChosenSignedOutKindZero",
     .kind = 0,
     .signedIn = false,
     .button = u"btn_ok",
     .page = 4,
     .signOuts = 0},
    {.name = "Dismissed",
     .kind = 101,
     .signedIn = true,
     .button = nullptr,
     .page = -1,
     .signOuts = 0},
};

class SignInChoiceTest : public MeetingEntryTest,
                         public ::testing::WithParamInterface<SignInRow> {};

// The dialog the domain choice shows: its first button continues the sign-in (55), its
// close reports 56; the record rides along as the data value.
TEST_P(SignInChoiceTest, TheFirstButtonSignsOutAndSwitchesTheSignInWindow) {
  const SignInRow& row = GetParam();
  CFTEWindowEx* window = SignInWindow();
  ASSERT_TRUE(window && IsWindow(window->GetHWND()));
  ShowWindow(window->GetHWND(), SW_HIDE);
  const int pageBefore = CFTEWindowExTestApi::GetCurrentPage(window);
  Host().Script().SetSignInState(row.signedIn ? 100 : 102);

  auto choice = std::make_unique<tagSignInChoiceRecord>();
  choice->kind = row.kind;
  choice->second = u"second";
  choice->third = u"third";
  choice->fourth = u".gov.example.com";
  tagSimpleDlgParams params;
  params.okText = u"Sign in";
  params.cancelText = u"Not now";
  params.okCode = 55;
  params.closeCode = 56;
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(params, std::move(choice));
  HWND hwnd = SimpleHwnd();
  ASSERT_NE(hwnd, nullptr);

  CEditionHookTestApi hook;
  if (row.button) {
    ASSERT_TRUE(pt::test::UiClick(hwnd, row.button));
  } else {
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
  }
  Pump();
  std::vector<DLG_CMD_CODE> reported;
  for (const EditionHookCall& call : hook.CallsOf(1, 36))
    reported.push_back(static_cast<DLG_CMD_CODE>(call.args[0]));
  EXPECT_EQ(reported, (std::vector<DLG_CMD_CODE>{row.button ? 55 : 56}))
      << "a chosen sign-in leaves no pending close command";
  EXPECT_EQ(Host().App().SignOuts().size(), row.signOuts);
  ASSERT_EQ(SignInWindow(), window);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), row.page < 0 ? pageBefore : row.page);
  EXPECT_EQ(IsWindowVisible(window->GetHWND()) != FALSE, row.button != nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
}

INSTANTIATE_TEST_SUITE_P(Choices, SignInChoiceTest, ::testing::ValuesIn(kSignInRows),
                         [](const ::testing::TestParamInfo<SignInRow>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MeetingEntryTest, SignInChoiceWithoutARecordRunsOnlyTheAccountStep) {
  UseLoggedAccount();
  CFTEWindowEx* window = SignInWindow();
  ASSERT_NE(window, nullptr);
  const int pageBefore = CFTEWindowExTestApi::GetCurrentPage(window);
  Command(55);
  Pump();
  EXPECT_EQ(log->Take(), (Lines{"account.SignOut()"}));
  account->loggedIn = FALSE;
  Command(55);
  Pump();
  EXPECT_EQ(log->Take(), Lines{});
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), pageBefore);
}

// Without the account manager or the sign-in window the record is still freed (the
// sanitizer build reports a leak or a second free).
TEST_F(MeetingEntryTest, SignInChoiceFreesItsRecordOnEveryPath) {
  RemoveAccount();
  auto* record = new tagSignInChoiceRecord;
  record->kind = 101;
  Command(55, reinterpret_cast<INT_PTR>(record));
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(SignInWindow()), 7)
      << "the window is switched without an account";
  RestoreAccount();

  GetYLPTUI()->ContinueSignIn(nullptr);
  GetYLPTUI()->ContinueSignIn(new tagSignInChoiceRecord);
  // A quit right after the choice closes the task runner before the sign-in goes on.
  Host().Script().SetSignInState(100);
  Command(55, reinterpret_cast<INT_PTR>(new tagSignInChoiceRecord));
  Command(37);
  Pump();
  EXPECT_EQ(Host().App().SignOuts().size(), 0u);
}

// ---- the account step --------------------------------------------------------------------

TEST_F(MeetingEntryTest, TheAccountStepSignsOutWithoutAReason) {
  struct Row {
    const char* name;
    std::function<void()> run;
  };
  const Row rows[] = {
      {"app sink operation",
       [this] {
         sim::SimHost::ClearSinkCalls();
         Host().Script().ResetAccountSignIn();
         EXPECT_EQ(log->Take(), Lines{}) << "raised on the next pump";
         Pump();
         EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.ResetAccountSignIn"));
       }},
      {"dialog command 39",
       [this] {
         CEditionHookTestApi hook;
         Command(39);
         EXPECT_EQ(hook.CallsOf(1, 36).size(), 1u);
       }},
  };
  UseLoggedAccount();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.run();
    EXPECT_EQ(log->Take(), (Lines{"account.SignOut()"}));
  }
  RemoveAccount();
  Host().Script().ResetAccountSignIn();
  Pump();
  Command(39);
  EXPECT_EQ(log->Take(), Lines{});
}

// Through the real account manager the step signs the user out and brings the sign-in
// window back.
TEST_F(MeetingEntryTest, TheAccountStepShowsTheSignInWindow) {
  Host().Script().SetSignInState(100);
  CFTEWindowEx* window = SignInWindow();
  ASSERT_NE(window, nullptr);
  ShowWindow(window->GetHWND(), SW_HIDE);
  Host().Script().ResetAccountSignIn();
  Pump();
  EXPECT_EQ(Host().App().SignOuts().size(), 1u);
  EXPECT_TRUE(IsWindowVisible(window->GetHWND()));
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), 4);
}

}  // namespace
