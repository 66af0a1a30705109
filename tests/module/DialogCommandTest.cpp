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
#include "support/module/NotificationCenterTestApi.h"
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
  static bool Closed() {
    return CNotificationCenterTestApi::GetHubWindow(*CNotificationCenter::GetInstance()) == nullptr;
  }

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
    {.name = "Confirm",
     .code = 0,
     .data = 7,
     .text = u"",
     .calls = {"conf.AnswerConfirmation(7,1,0)"},
     .hub = {}},
    {.name = "Decline",
     .code = 1,
     .data = 7,
     .text = u"",
     .calls = {"conf.AnswerConfirmation(7,0,0)"},
     .hub = {}},
    {.name = "RestartOrLeaveRestartsWhenIdle",
     .code = 4,
     .data = 0,
     .text = u"",
     .calls = {"app.RequestRestart(0,)"},
     .hub = {},
     .quit = "now"},
    {.name = "SecondAnswer",
     .code = 7,
     .data = 3,
     .text = u"",
     .calls = {"conf.SendSecondAnswer(3,)"},
     .hub = {}},
    {.name = "AccountText",
     .code = 8,
     .data = 0,
     .text = u"sso.example.com",
     .calls = {"app.SetAccountText(sso.example.com)"},
     .hub = {}},
    {.name = "AccountTextEmpty", .code = 8, .data = 0, .text = u"", .calls = {}, .hub = {}},
    {.name = "ContactRequest",
     .code = 9,
     .data = 0,
     .text = u"req-1",
     .calls = {"app.HandleRequest(req-1)"},
     .hub = {}},
    {.name = "ContactRequestEmpty", .code = 9, .data = 0, .text = u"", .calls = {}, .hub = {}},
    {.name = "QuitIfIdle10",
     .code = 10,
     .data = 0,
     .text = u"",
     .calls = {},
     .hub = {},
     .quit = "later"},
    {.name = "QuitIfIdle11",
     .code = 11,
     .data = 0,
     .text = u"",
     .calls = {},
     .hub = {},
     .quit = "later"},
    {.name = "DeleteMeeting",
     .code = 13,
     .data = 0,
     .text = u"81234567890",
     .calls = {"meetings.DeleteMeetingItem(81234567890,UIDelete)"},
     .hub = {"post 92"}},
    {.name = "DeleteUnknownMeeting",
     .code = 13,
     .data = 0,
     .text = u"5",
     .calls = {"meetings.DeleteMeetingItem(5,UIDelete)"},
     .hub = {}},
    {.name = "DeleteMeetingZero", .code = 13, .data = 0, .text = u"0", .calls = {}, .hub = {}},
    {.name = "DeleteMeetingEmpty", .code = 13, .data = 0, .text = u"", .calls = {}, .hub = {}},
    {.name = "DeleteMeetingTrailingText",
     .code = 13,
     .data = 0,
     .text = u"81234567890x",
     .calls = {},
     .hub = {}},
    {.name = "DeleteMeetingLeadingBlank",
     .code = 13,
     .data = 0,
     .text = u" 81234567890",
     .calls = {},
     .hub = {}},
    {.name = "DeleteMeetingPastSixtyFourBits",
     .code = 13,
     .data = 0,
     .text = u"99999999999999999999",
     .calls = {},
     .hub = {}},
    {.name = "LeaveAndRemoveSession",
     .code = 14,
     .data = 0,
     .text = u"design-team@groups.sim.local",
     .calls = {"messenger.LeaveSession(design-team@groups.sim.local,0)",
               "messenger.RemoveSession(design-team@groups.sim.local)"},
     .hub = {"post 109"}},
    {.name = "RemoveSessionAlreadyLeft",
     .code = 14,
     .data = 0,
     .text = u"book-club@groups.sim.local",
     .calls = {"messenger.RemoveSession(book-club@groups.sim.local)"},
     .hub = {"post 109"}},
    {.name = "RemoveUnknownSession",
     .code = 14,
     .data = 0,
     .text = u"nobody",
     .calls = {"messenger.RemoveSession(nobody)"},
     .hub = {"post 109"}},
    {.name = "DeleteChat",
     .code = 15,
     .data = 0,
     .text = u"alex@sim.local",
     .calls = {"messenger.DeleteSession(alex@sim.local,1,1)"},
     .hub = {}},
    {.name = "DeleteUnknownChat",
     .code = 15,
     .data = 0,
     .text = u"nobody",
     .calls = {"messenger.DeleteSession(nobody,1,1)"},
     .hub = {}},
    {.name = "RemoveContact",
     .code = 17,
     .data = 0,
     .text = u"alex@sim.local",
     .calls = {"messenger.RemoveBuddy(alex@sim.local,AutoAccept)"},
     .hub = {"send 312(alex@sim.local,0)"}},
    {.name = "RemoveUnknownContact",
     .code = 17,
     .data = 0,
     .text = u"nobody@sim.local",
     .calls = {"messenger.RemoveBuddy(nobody@sim.local,AutoAccept)"},
     .hub = {}},
    {.name = "AddContact",
     .code = 19,
     .data = 0,
     .text = u"sam@sim.local",
     .calls = {"messenger.AddContact(sam@sim.local,1)"},
     .hub = {"post 315"}},
    {.name = "AddContactAlreadyOne",
     .code = 19,
     .data = 0,
     .text = u"alex@sim.local",
     .calls = {},
     .hub = {}},
    {.name = "TextCopyPosted",
     .code = 20,
     .data = 0,
     .text = u"hello",
     .calls = {"messenger.DeleteSession(hello,1,1)"},
     .hub = {"post 116(hello)"}},
    {.name = "FileText",
     .code = 21,
     .data = 0,
     .text = u"file-1",
     .calls = {"files.QueryFileText(file-1)"},
     .hub = {"send 179(file-1,C:\\Users\\Public\\Shared\\slides.pdf)"}},
    {.name = "FileTextUnknown",
     .code = 21,
     .data = 0,
     .text = u"file-9",
     .calls = {"files.QueryFileText(file-9)"},
     .hub = {}},
    {.name = "FileTextEmpty", .code = 21, .data = 0, .text = u"", .calls = {}, .hub = {}},
    {.name = "UnshareFile",
     .code = 22,
     .data = 0,
     .text = std::u16string(u"file-1\0alex@sim.local", 21),
     .calls = {"files.UnshareFile(file-1,[alex@sim.local])"},
     .hub = {}},
    {.name = "UnshareWithoutNul",
     .code = 22,
     .data = 0,
     .text = u"file-1 alex@sim.local",
     .calls = {},
     .hub = {}},
    {.name = "UnshareSecondPartEmpty",
     .code = 22,
     .data = 0,
     .text = std::u16string(u"file-1\0", 7),
     .calls = {},
     .hub = {}},
    {.name = "UpdateGroup",
     .code = 23,
     .data = 0,
     .text = u"design-team@groups.sim.local",
     .calls = {"messenger.UpdateGroup(design-team@groups.sim.local,Design "
               "Team,[ada.quill@sim.local|bo@sim.local|kim@sim.local],36)"},
     .hub = {"send 157(design-team@groups.sim.local,0)"}},
    {.name = "BlockBuddy",
     .code = 24,
     .data = 0,
     .text = u"alex@sim.local",
     .calls = {"messenger.BlockBuddies([alex@sim.local])"},
     .hub = {}},
    {.name = "RestartAndQuit",
     .code = 25,
     .data = 0,
     .text = u"",
     .calls = {"app.RequestRestart(0,)"},
     .hub = {},
     .quit = "now"},
    {.name = "StartWithMeetingOptions",
     .code = 32,
     .data = 0,
     .text = u"",
     .calls = {"app.TakeMeetingOptions(Roadmap,3,1,1)"},
     .hub = {}},
    {.name = "KeepMeetingOptions",
     .code = 33,
     .data = 0,
     .text = u"",
     .calls = {"app.TakeMeetingOptions(Roadmap,3,0,1)"},
     .hub = {}},
    {.name = "RestartAndPostedQuit",
     .code = 34,
     .data = 0,
     .text = u"",
     .calls = {"app.RequestRestart(0,)"},
     .hub = {},
     .quit = "later"},
    {.name = "Quit", .code = 37, .data = 0, .text = u"", .calls = {}, .hub = {}, .quit = "now"},
    {.name = "OpenLinkAndQuitIfIdle",
     .code = 38,
     .data = 0,
     .text = u"https://example.com/help",
     .calls = {"shell(open,https://example.com/help)"},
     .hub = {},
     .quit = "later"},
    {.name = "QuitIfIdleWithoutLink",
     .code = 38,
     .data = 0,
     .text = u"",
     .calls = {},
     .hub = {},
     .quit = "later"},
    {.name = "RenameCustomGroup",
     .code = 49,
     .data = reinterpret_cast<INT_PTR>(&g_renameResult),
     .text = u"cg-design-partners",
     .calls = {"messenger.RenameCustomGroup(cg-design-partners,Designers)"},
     .hub = {}},
    {.name = "RenameWithoutPair",
     .code = 49,
     .data = 0,
     .text = u"cg-design-partners",
     .calls = {},
     .hub = {}},
    {.name = "ResendMessage",
     .code = 50,
     .data = 0,
     .text = u"m-3",
     .calls = {"messenger.ResendMessage(m-3)"},
     .hub = {}},
    {.name = "Proceed", .code = 57, .data = 0, .text = u"", .calls = {"app.Proceed()"}, .hub = {}},
    {.name = "StopCountdownRestartAndPostedQuit",
     .code = 58,
     .data = 0,
     .text = u"",
     .calls = {"app.RequestRestart(0,)"},
     .hub = {},
     .quit = "later"},
    {.name = "OpenLink",
     .code = 59,
     .data = 0,
     .text = u"https://example.com/terms",
     .calls = {"shell(open,https://example.com/terms)"},
     .hub = {}},
    {.name = "OpenLinkEmpty", .code = 59, .data = 0, .text = u"", .calls = {}, .hub = {}},
    {.name = "MessageCommand69Data0",
     .code = 69,
     .data = 0,
     .text = u"m-1",
     .calls = {},
     .hub = {"send 392(m-1,0)"}},
    {.name = "MessageCommand70Data1",
     .code = 70,
     .data = 1,
     .text = u"m-1",
     .calls = {},
     .hub = {"send 393(m-1,1)"}},
    {.name = "MessageCommand71Data2",
     .code = 71,
     .data = 2,
     .text = u"m-1",
     .calls = {},
     .hub = {"send 395(m-1,2)"}},
    {.name = "MessageCommand69Data3",
     .code = 69,
     .data = 3,
     .text = u"m-1",
     .calls = {},
     .hub = {"send 396(m-1,0)"}},
    {.name = "MessageCommand69Data4",
     .code = 69,
     .data = 4,
     .text = u"m-1",
     .calls = {},
     .hub = {"send 394(m-1,0)"}},
    {.name = "MessageCommand69Data5",
     .code = 69,
     .data = 5,
     .text = u"m-1",
     .calls = {},
     .hub = {}},
    {.name = "RemoveGroupMember",
     .code = 73,
     .data = 0,
     .text = u"bo@sim.local;launch@groups.sim.local",
     .calls = {"messenger.RemoveGroupMembers(launch@groups.sim.local,[bo@sim.local])"},
     .hub = {}},
    {.name = "RemoveGroupMemberSplitsAtTheLastSemicolon",
     .code = 73,
     .data = 0,
     .text = u"Bo; the second;launch@groups.sim.local",
     .calls = {"messenger.RemoveGroupMembers(launch@groups.sim.local,[Bo; the second])"},
     .hub = {}},
    {.name = "RemoveGroupMemberSecondPartEmpty",
     .code = 73,
     .data = 0,
     .text = u"bo@sim.local;",
     .calls = {},
     .hub = {}},
    {.name = "RemoveGroupMemberWithoutSemicolon",
     .code = 73,
     .data = 0,
     .text = u"bo@sim.local",
     .calls = {},
     .hub = {}},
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
