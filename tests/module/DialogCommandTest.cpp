// What each dialog command does, reported through the window container to the module class
// on the simulated host: the backend requests it makes (recorded by the sim), the hub
// notifications it sends or posts, whether the module quits, and the edition hook after it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/IVrelMessageQueueService.h"
#include "account/dialogs/SimpleModifyDialog.h"
#include "host/MessengerRecords.h"
#include "module/DialogRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionServiceDouble.h"
#include "support/platform/Utf8Text.h"
#include "testing/Shell.h"
#include "vadorar/StringT.h"
#include "win32/Utf.h"

namespace {

using Lines = std::vector<std::string>;

using pt::test::U8;

// The ids the commands raise. Each is recorded as "send ID(...)" while the command runs and
// as "post ID(...)" when it arrives later; texts are read while the notification lasts.
class CommandRecorder final : public INotifcationHandler {
 public:
  CommandRecorder() {
    for (UINT id : {kNotifyMeetingItemDeleted, kNotifyChatDataRefreshed, kNotifyChatTextCommand,
                    kNotifyChatListRefresh, kNotifySessionSecondText, kNotifyGroupUpdated,
                    kNotifyFileTextAnswer, kNotifyNoticeTimer, kNotifyStarredMessagesChanged,
                    kNotifyContactAdded, kNotifyMessageCommand0, kNotifyMessageCommand1,
                    kNotifyMessageCommand2, kNotifyMessageCommand3, kNotifyMessageCommand4,
                    kNotifyContactListChanged})
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  ~CommandRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }

  void OnNotify(UINT id, WPARAM v1, LPARAM v2) override {
    std::string line = std::string(inCommand ? "send " : "post ") + std::to_string(id);
    switch (id) {
      case kNotifySessionSecondText:
        line += "(" + U8(reinterpret_cast<const WCHAR*>(v1)) + ")";
        break;
      case kNotifyGroupUpdated:
        line += "(" + U8(reinterpret_cast<const WCHAR*>(v1)) + "," + std::to_string(v2) + ")";
        break;
      case kNotifyFileTextAnswer:
        line += "(" + U8(reinterpret_cast<const WCHAR*>(v1)) + "," +
                U8(reinterpret_cast<const WCHAR*>(v2)) + ")";
        break;
      case kNotifyChatTextCommand:
        line += "(" + U8(reinterpret_cast<const Vrel::CStringW*>(v1)->GetString()) + ")";
        break;
      case kNotifyNoticeTimer:
        line += "(" + U8(reinterpret_cast<const Vrel::CStringW*>(v1)->GetString()) + "," +
                std::to_string(*reinterpret_cast<const ULONGLONG*>(v2)) + ")";
        break;
      case kNotifyMessageCommand0:
      case kNotifyMessageCommand1:
      case kNotifyMessageCommand2:
      case kNotifyMessageCommand3:
      case kNotifyMessageCommand4:
      case kNotifyContactListChanged:
        line += "(" + U8(reinterpret_cast<const WCHAR*>(v1)) + "," + std::to_string(v2) + ")";
        break;
      default: break;
    }
    lines.push_back(line);
  }

  bool inCommand = false;
  Lines lines;
};

class DialogCommandTest : public pt::test::ShellModuleFixture {
 protected:
  void SetUp() override {
    ShellModuleFixture::SetUp();
    tagMeetingOptionRecord options;
    options.texts[0] = u"Roadmap";
    options.value = 3;
    GetYLPTUI()->SetMeetingOptions(options);
    m_recorder = std::make_unique<CommandRecorder>();
  }
  void TearDown() override {
    m_recorder.reset();
    ShellModuleFixture::TearDown();
  }

  // Runs the command, then delivers what it posted. `quit` tells whether the module quit
  // inside the call ("now"), only afterwards ("later") or not at all ("no").
  void Run(DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text, int flag = 0) {
    m_recorder->inCommand = true;
    // Through the simple dialog's face, as a button of the dialog reports it (the face keeps
    // a text with a NUL whole); the faces' own pass-through has its table with the prompts.
    CYLWndContainer::GetInstance()->OnDlgCommand(code, data, text, flag);
    m_recorder->inCommand = false;
    const bool quitNow = Closed();
    Pump();
    quit = quitNow ? "now" : Closed() ? "later" : "no";
  }
  static bool Closed() { return CNotificationCenter::GetInstance()->GetHubWindow() == nullptr; }

  // Every request the backend heard from the commands, one object after the other.
  Lines BackendCalls() {
    Lines out;
    for (const auto& r : Host().Conf().Requests())
      out.push_back("conf." + r.name + "(" + U8(r.text) + "," + U8(r.text2) + ")");
    for (const auto& [reason, args] : Host().App().Restarts())
      out.push_back("app.RequestRestart(" + std::to_string(reason) + "," + U8(args) + ")");
    for (const auto& text : Host().App().AccountTexts())
      out.push_back("app.SetAccountText(" + U8(text) + ")");
    for (const auto& line : Host().App().Calls().Lines()) out.push_back("app." + line);
    for (const auto& line : Host().App().MeetingItems().Calls().Lines())
      out.push_back("meetings." + line);
    for (const auto& line : Host().App().FileContent().Calls().Lines())
      out.push_back("files." + line);
    for (const auto& line : Host().Messenger().Calls().Lines()) out.push_back("messenger." + line);
    for (const auto& launch : pt::testing::ShellLaunches())
      out.push_back("shell(" + U8(launch.verb) + "," + U8(launch.file) + ")");
    return out;
  }
  Lines Hub() const { return m_recorder->lines; }

  std::string quit;
  std::unique_ptr<CommandRecorder> m_recorder;
};

// The modify dialog's pair: caller data and the new name of the custom group.
tagModifyDialogResult g_renameResult{0, Vrel::CStringW(u"Designers")};

struct CommandRow {
  const char* name;
  DLG_CMD_CODE code;
  INT_PTR data;
  std::u16string text;
  Lines calls;
  Lines hub;
  const char* quit = "no";
};

void PrintTo(const CommandRow& row, std::ostream* os) { *os << row.name; }

const CommandRow kCommandRows[] = {
    {"Confirm", 0, 7, u"", {"conf.AnswerConfirmation(7,1,0)"}, {}},
    {"Decline", 1, 7, u"", {"conf.AnswerConfirmation(7,0,0)"}, {}},
    {"RestartOrLeaveRestartsWhenIdle", 4, 0, u"", {"app.RequestRestart(0,)"}, {}, "now"},
    {"SecondAnswer", 7, 3, u"", {"conf.SendSecondAnswer(3,)"}, {}},
    {"AccountText", 8, 0, u"sso.example.com", {"app.SetAccountText(sso.example.com)"}, {}},
    {"AccountTextEmpty", 8, 0, u"", {}, {}},
    {"ContactRequest", 9, 0, u"req-1", {"app.HandleRequest(req-1)"}, {}},
    {"ContactRequestEmpty", 9, 0, u"", {}, {}},
    {"QuitIfIdle10", 10, 0, u"", {}, {}, "later"},
    {"QuitIfIdle11", 11, 0, u"", {}, {}, "later"},
    {"DeleteMeeting",
     13,
     0,
     u"81234567890",
     {"meetings.DeleteMeetingItem(81234567890,UIDelete)"},
     {"post 92"}},
    {"DeleteUnknownMeeting", 13, 0, u"5", {"meetings.DeleteMeetingItem(5,UIDelete)"}, {}},
    {"DeleteMeetingZero", 13, 0, u"0", {}, {}},
    {"DeleteMeetingEmpty", 13, 0, u"", {}, {}},
    {"DeleteMeetingTrailingText", 13, 0, u"81234567890x", {}, {}},
    {"DeleteMeetingLeadingBlank", 13, 0, u" 81234567890", {}, {}},
    {"DeleteMeetingPastSixtyFourBits", 13, 0, u"99999999999999999999", {}, {}},
    {"LeaveAndRemoveSession",
     14,
     0,
     u"design-team@groups.sim.local",
     {"messenger.LeaveSession(design-team@groups.sim.local,0)",
      "messenger.RemoveSession(design-team@groups.sim.local)"},
     {"post 109"}},
    {"RemoveSessionAlreadyLeft",
     14,
     0,
     u"book-club@groups.sim.local",
     {"messenger.RemoveSession(book-club@groups.sim.local)"},
     {"post 109"}},
    {"RemoveUnknownSession", 14, 0, u"nobody", {"messenger.RemoveSession(nobody)"}, {"post 109"}},
    {"DeleteChat", 15, 0, u"alex@sim.local", {"messenger.DeleteSession(alex@sim.local,1,1)"}, {}},
    {"DeleteUnknownChat", 15, 0, u"nobody", {"messenger.DeleteSession(nobody,1,1)"}, {}},
    {"RemoveContact",
     17,
     0,
     u"alex@sim.local",
     {"messenger.RemoveBuddy(alex@sim.local,AutoAccept)"},
     {"send 312(alex@sim.local,0)"}},
    {"RemoveUnknownContact",
     17,
     0,
     u"nobody@sim.local",
     {"messenger.RemoveBuddy(nobody@sim.local,AutoAccept)"},
     {}},
    {"AddContact",
     19,
     0,
     u"sam@sim.local",
     {"messenger.AddContact(sam@sim.local,1)"},
     {"post 315"}},
    {"AddContactAlreadyOne", 19, 0, u"alex@sim.local", {}, {}},
    {"TextCopyPosted",
     20,
     0,
     u"hello",
     {"messenger.DeleteSession(hello,1,1)"},
     {"post 116(hello)"}},
    {"FileText",
     21,
     0,
     u"file-1",
     {"files.QueryFileText(file-1)"},
     {"send 179(file-1,C:\\Users\\Public\\Shared\\slides.pdf)"}},
    {"FileTextUnknown", 21, 0, u"file-9", {"files.QueryFileText(file-9)"}, {}},
    {"FileTextEmpty", 21, 0, u"", {}, {}},
    {"UnshareFile",
     22,
     0,
     std::u16string(u"file-1\0alex@sim.local", 21),
     {"files.UnshareFile(file-1,[alex@sim.local])"},
     {}},
    {"UnshareWithoutNul", 22, 0, u"file-1 alex@sim.local", {}, {}},
    {"UnshareSecondPartEmpty", 22, 0, std::u16string(u"file-1\0", 7), {}, {}},
    {"UpdateGroup",
     23,
     0,
     u"design-team@groups.sim.local",
     {"messenger.UpdateGroup(design-team@groups.sim.local,Design "
      "Team,[ada.quill@sim.local|bo@sim.local|kim@sim.local],36)"},
     {"send 157(design-team@groups.sim.local,0)"}},
    {"BlockBuddy", 24, 0, u"alex@sim.local", {"messenger.BlockBuddies([alex@sim.local])"}, {}},
    {"RestartAndQuit", 25, 0, u"", {"app.RequestRestart(0,)"}, {}, "now"},
    {"StartWithMeetingOptions", 32, 0, u"", {"app.TakeMeetingOptions(Roadmap,3,1,1)"}, {}},
    {"KeepMeetingOptions", 33, 0, u"", {"app.TakeMeetingOptions(Roadmap,3,0,1)"}, {}},
    {"RestartAndPostedQuit", 34, 0, u"", {"app.RequestRestart(0,)"}, {}, "later"},
    {"Quit", 37, 0, u"", {}, {}, "now"},
    {"OpenLinkAndQuitIfIdle",
     38,
     0,
     u"https://example.com/help",
     {"shell(open,https://example.com/help)"},
     {},
     "later"},
    {"QuitIfIdleWithoutLink", 38, 0, u"", {}, {}, "later"},
    {"RenameCustomGroup",
     49,
     reinterpret_cast<INT_PTR>(&g_renameResult),
     u"cg-design-partners",
     {"messenger.RenameCustomGroup(cg-design-partners,Designers)"},
     {}},
    {"RenameWithoutPair", 49, 0, u"cg-design-partners", {}, {}},
    {"ResendMessage", 50, 0, u"m-3", {"messenger.ResendMessage(m-3)"}, {}},
    {"Proceed", 57, 0, u"", {"app.Proceed()"}, {}},
    {"StopCountdownRestartAndPostedQuit", 58, 0, u"", {"app.RequestRestart(0,)"}, {}, "later"},
    {"OpenLink",
     59,
     0,
     u"https://example.com/terms",
     {"shell(open,https://example.com/terms)"},
     {}},
    {"OpenLinkEmpty", 59, 0, u"", {}, {}},
    {"MessageCommand69Data0", 69, 0, u"m-1", {}, {"send 392(m-1,0)"}},
    {"MessageCommand70Data1", 70, 1, u"m-1", {}, {"send 393(m-1,1)"}},
    {"MessageCommand71Data2", 71, 2, u"m-1", {}, {"send 395(m-1,2)"}},
    {"MessageCommand69Data3", 69, 3, u"m-1", {}, {"send 396(m-1,0)"}},
    {"MessageCommand69Data4", 69, 4, u"m-1", {}, {"send 394(m-1,0)"}},
    {"MessageCommand69Data5", 69, 5, u"m-1", {}, {}},
    {"RemoveGroupMember",
     73,
     0,
     u"bo@sim.local;launch@groups.sim.local",
     {"messenger.RemoveGroupMembers(launch@groups.sim.local,[bo@sim.local])"},
     {}},
    {"RemoveGroupMemberSplitsAtTheLastSemicolon",
     73,
     0,
     u"Bo; the second;launch@groups.sim.local",
     {"messenger.RemoveGroupMembers(launch@groups.sim.local,[Bo; the second])"},
     {}},
    {"RemoveGroupMemberSecondPartEmpty", 73, 0, u"bo@sim.local;", {}, {}},
    {"RemoveGroupMemberWithoutSemicolon", 73, 0, u"bo@sim.local", {}, {}},
};

class DialogCommandRowTest : public DialogCommandTest,
                             public ::testing::WithParamInterface<CommandRow> {};

TEST_P(DialogCommandRowTest, MakesItsRequestsAndNotificationsThenRaisesTheHook) {
  const CommandRow& row = GetParam();
  CEditionHookTestApi hook;
  const Vrel::CStringW text(std::u16string_view(row.text));
  Run(row.code, row.data, text, 9);

  EXPECT_EQ(BackendCalls(), row.calls);
  EXPECT_EQ(Hub(), row.hub);
  EXPECT_EQ(quit, row.quit);
  const auto calls = hook.CallsOf(1, 36);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].count, 4);
  EXPECT_EQ(calls[0].args,
            (std::vector<INT_PTR>{row.code, row.data, reinterpret_cast<INT_PTR>(&text), 9}));
}

INSTANTIATE_TEST_SUITE_P(Rows, DialogCommandRowTest, ::testing::ValuesIn(kCommandRows),
                         [](const ::testing::TestParamInfo<CommandRow>& info) {
                           return std::string(info.param.name);
                         });

// Codes that only raise the hook, whether they do nothing by design or their target is
// built elsewhere. The account, data-choice and share commands have their tests with the
// meeting entry. Code 18 accepts a contact request (the chat services' tests).
TEST_F(DialogCommandTest, HookOnlyCodesRequestNothing) {
  for (DLG_CMD_CODE code : {2,  3,  5,  16, 31, 40, 41, 42, 43, 44, 52, 6,  12, 26, 27, 28,
                            29, 30, 35, 36, 45, 47, 48, 53, 54, 66, 67, 68, 72, 74, -1}) {
    SCOPED_TRACE(code);
    CEditionHookTestApi hook;
    Run(code, 0, Vrel::CStringW(u"design-team@groups.sim.local"));
    EXPECT_EQ(BackendCalls(), Lines{});
    EXPECT_EQ(Hub(), Lines{});
    EXPECT_EQ(quit, "no");
    EXPECT_EQ(hook.CallsOf(1, 36).size(), 1u);
  }
}

// The session service as the pin commands reach it, one line per operation.
class PinOperationsRecorder : public pt::test::SessionServiceDouble {
 public:
  Lines calls;
  bool PinMessage(const WCHAR* session, const WCHAR* message, bool ask) override {
    return Note("PinMessage", session, message, ask);
  }
  bool UnpinMessage(const WCHAR* session, Vrel::CStringW message, bool ask) override {
    return Note("UnpinMessage", session, message.GetString(), ask);
  }
  bool RemoveFromPinHistory(const WCHAR* session, const WCHAR* message, bool ask) override {
    return Note("RemoveFromPinHistory", session, message, ask);
  }
  bool ClearPinHistory(const WCHAR* session) override {
    calls.push_back("ClearPinHistory(" + U8(session) + ")");
    return true;
  }

 private:
  bool Note(const char* op, const WCHAR* session, const WCHAR* message, bool ask) {
    calls.push_back(std::string(op) + "(" + U8(session) + "," + U8(message) + "," +
                    std::to_string(ask) + ")");
    return true;
  }
};

// A confirmed pin dialog repeats its action without asking again; 29 removes the message from
// the pin history (28 deletes the message a delete confirmation named, not a pin action).
TEST_F(DialogCommandTest, PinCommandsRepeatTheirActionWithoutAsking) {
  struct Row {
    DLG_CMD_CODE code;
    std::string call;
  };
  const Row rows[] = {
      {26, "UnpinMessage(g@groups.sim.local,m-4,0)"},
      {27, "ClearPinHistory(g@groups.sim.local)"},
      {29, "RemoveFromPinHistory(g@groups.sim.local,m-4,0)"},
      {30, "PinMessage(g@groups.sim.local,m-4,0)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    PinOperationsRecorder sessions;
    pt::test::SessionServiceInstall install(&sessions);
    ASSERT_TRUE(install.installed());
    Run(row.code, 0, Vrel::CStringW(u"{\"msg\":\"m-4\",\"session\":\"g@groups.sim.local\"}"));
    EXPECT_EQ(sessions.calls, Lines{row.call});
  }
}

TEST_F(DialogCommandTest, GroupUpdateWithoutItsGroupSkipsTheHook) {
  for (const char16_t* text : {u"", u"alex@sim.local", u"nobody@groups.sim.local"}) {
    SCOPED_TRACE(U8(text));
    CEditionHookTestApi hook;
    Run(23, 0, Vrel::CStringW(text));
    EXPECT_EQ(BackendCalls(), Lines{});
    EXPECT_EQ(Hub(), Lines{});
    EXPECT_TRUE(hook.CallsOf(1, 36).empty());
  }
}

TEST_F(DialogCommandTest, DeletedMeetingAndUpdatedGroupStayChanged) {
  Run(13, 0, Vrel::CStringW(u"81234567890"));
  EXPECT_EQ(Host().App().MeetingItems().Find(81234567890), nullptr);
  Run(13, 0, Vrel::CStringW(u"81234567890"));
  EXPECT_EQ(Hub(), (Lines{"post 92"})) << "a deleted meeting cannot be deleted again";

  Run(23, 0, Vrel::CStringW(u"launch@groups.sim.local"));
  Run(23, 0, Vrel::CStringW(u"launch@groups.sim.local"));
  auto* group = Host().Messenger().GetGroupById(u"launch@groups.sim.local");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetOptionFlags(), 0x21u) << "the bit is added, never toggled";
}

// The countdown of the leave notice stops when its button restarts the client.
TEST_F(DialogCommandTest, RestartButtonStopsTheCountdown) {
  GetYLPTUI()->StartCountdown();
  Advance(5000);
  Run(58, 0, Vrel::CStringW());
  EXPECT_EQ(Host().App().Restarts().size(), 1u);
  EXPECT_EQ(quit, "later");
  // The quit closed the runner; a countdown left running would ask for a second restart.
  Advance(30000);
  EXPECT_EQ(Host().App().Restarts().size(), 1u);
}

// ---- records in the data value -----------------------------------------------------------

TEST_F(DialogCommandTest, DeferredNoticeTellsTheAppModuleAndPostsTheKeptValuesLater) {
  auto* record = new tagDeferredNoticeRecord;
  record->first = u"Bo Chen";
  record->fifth = u"notice-5";
  record->value = 0x1234567890ull;
  Run(64, reinterpret_cast<INT_PTR>(record), Vrel::CStringW(u"kept text"), 3);
  EXPECT_EQ(BackendCalls(), (Lines{"app.DeferNotice(notice-5,3)"}));
  EXPECT_EQ(Hub(), Lines{});
  Advance(99);
  EXPECT_EQ(Hub(), Lines{});
  Advance(1);
  EXPECT_EQ(Hub(), (Lines{"post 191(kept text," + std::to_string(0x1234567890ull) + ")"}));
  Advance(1000);
  EXPECT_EQ(Hub().size(), 1u) << "the notice timer fires once";
}

// Each record command frees what it is given exactly once (the sanitizer build reports a
// leak or a second free), whatever else it does; data 0 frees nothing.
TEST_F(DialogCommandTest, RecordCommandsFreeTheirRecordOnce) {
  struct Row {
    const char* name;
    DLG_CMD_CODE code;
    bool signInChoice;
  };
  for (const Row& row :
       {Row{"sign-in choice taken", 55, true}, Row{"sign-in choice dropped", 56, true},
        Row{"deferred notice taken", 64, false}, Row{"deferred notice dropped", 65, false},
        Row{"notice command given the other record", 64, true}}) {
    SCOPED_TRACE(row.name);
    tagDialogRecord* record = row.signInChoice
                                  ? static_cast<tagDialogRecord*>(new tagSignInChoiceRecord)
                                  : static_cast<tagDialogRecord*>(new tagDeferredNoticeRecord);
    Run(row.code, reinterpret_cast<INT_PTR>(record), Vrel::CStringW(u"x"));
    Run(row.code, 0, Vrel::CStringW(u"x"));
  }
  EXPECT_EQ(BackendCalls(), (Lines{"app.DeferNotice(,0)"}));
}

}  // namespace

namespace {

TEST_F(DialogCommandTest, WithoutTheAppModuleNothingHappensButRecordsAreFreed) {
  StopModule();
  Host().Service().RemoveModule(kModuleId_PTApp);
  ASSERT_TRUE(StartModule());
  ASSERT_EQ(GetYLPTUI()->GetAppAPI(), nullptr);
  m_recorder = std::make_unique<CommandRecorder>();
  CEditionHookTestApi hook;
  for (DLG_CMD_CODE code : {0, 13, 14, 20, 23, 25, 37, 59, 69}) {
    SCOPED_TRACE(code);
    Run(code, 0, Vrel::CStringW(u"81234567890"));
  }
  Run(56, reinterpret_cast<INT_PTR>(new tagSignInChoiceRecord), Vrel::CStringW());
  Run(64, reinterpret_cast<INT_PTR>(new tagDeferredNoticeRecord), Vrel::CStringW());
  EXPECT_EQ(BackendCalls(), Lines{});
  EXPECT_EQ(Hub(), Lines{});
  EXPECT_EQ(quit, "no");
  EXPECT_TRUE(hook.CallsOf(1, 36).empty());
}

}  // namespace
