// The app module's entry and pending-meeting results, the sign-in window's steps, the domain
// choice, the recording folder and the account dialog, raised through the simulated backend
// as the app module raises them: what each sends to the hub (inside the backend's call),
// which dialog it shows with which texts and commands, and which window it switches.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "account/dialogs/LoginDisclaimerWnd.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/IPTUIChatManager.h"
#include "duilib/HtmlText.h"
#include "duilib/RenderEngine.h"
#include "host/AppSinkRecords.h"
#include "mainframe/MainFrameController.h"
#include "module/DialogRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "sim/SinkSlot.h"
#include "sim/SinkTable.h"
#include "skarn/MessageDlgEx.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/DialogReport.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Shell.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace fs = std::filesystem;
using namespace module_res;
using module_res::Formatted;

namespace {

using pt::test::DialogReport;

using pt::test::ResString;
using pt::test::UiPlainText;

// The string `id` as read, with its one "%s" or "%d" replaced by `value`.
std::u16string ReadWith(UINT id, const std::u16string& value) {
  // Markup is removed before the value goes in, so braces inside the value survive as typed. A
  // name such as "Ada {b}Quill{/b}" stays whole in the expected text.
  std::u16string text = UiPlainText(ResString(id));
  const size_t at = text.find(u'%');
  // Two characters go, the percent sign and its letter: "Hi %s!" with "Bo" has the sign at 3 and
  // becomes "Hi Bo!". A string without a percent sign comes back unchanged.
  if (at != std::u16string::npos) text.replace(at, 2, value);
  return text;
}

// What a simple message dialog shows as the user reads it; nullopt: hidden.
struct MessageShown {
  // Hidden and empty are different results here: nullopt means the control isn't visible, while an
  // empty string means it is visible with no text.
  std::optional<std::u16string> title;
  std::optional<std::u16string> description;
  std::optional<std::u16string> ok;
  std::optional<std::u16string> cancel;
  bool operator==(const MessageShown&) const = default;
};

// GoogleTest finds this overload through the type's namespace and uses it in failure output, so it
// has to stay beside the struct. It keeps hidden controls apart from empty ones, as the comparison
// does.
void PrintTo(const MessageShown& s, std::ostream* os) {
  auto one = [os](const char* name, const std::optional<std::u16string>& text) {
    *os << name << "=" << (text ? "\"" + pt::Utf16ToUtf8(*text) + "\"" : "hidden") << " ";
  };
  one("title", s.title);
  one("description", s.description);
  one("ok", s.ok);
  one("cancel", s.cancel);
}

// One hub notification as a handler saw it, with the texts an address pointed at while it
// was delivered.
struct EntrySeen {
  UINT id = 0;
  // True when the handler ran inside the backend's call, false when the notification arrived
  // later, from the message queue.
  bool sent = false;
  int state = 0;  // the state of 354's record
  // The order matters to the comparison. For the entry result it is the address text, then the
  // record's first to fourth texts; for the pending meeting result it is value1, then value2.
  std::vector<std::u16string> texts;
  bool operator==(const EntrySeen&) const = default;
};

void PrintTo(const EntrySeen& s, std::ostream* os) {
  *os << "{" << s.id << (s.sent ? " sent " : " posted ") << s.state;
  for (const auto& t : s.texts) *os << ", \"" << pt::Utf16ToUtf8(t) << "\"";
  *os << "}";
}

// 354 carries (fourth text, record), 389 (second trailing text, first trailing text); the
// probe reads the addresses during the delivery. The entry state (355) is SendEntryState's,
// tested with it.
class EntryHubProbe : public INotifcationHandler {
 public:
  // Registration happens in the constructor, so a probe has to exist before the test raises its
  // event; earlier notifications aren't recorded.
  EntryHubProbe() {
    for (UINT id : {kNotifyEntryResult, kNotifyPendingMeetingResult})
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  // The center is left with no pointer to the probe once the test's scope ends, so later
  // notifications don't reach a destroyed object.
  ~EntryHubProbe() { CNotificationCenter::GetInstance()->RemoveHandler(this); }

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    // The inside-or-outside question is answered here, during delivery, because the answer would
    // be different once the call has returned. The state stays 0 for the notification that has no
    // record.
    EntrySeen seen{id, sim::InsideSinkCall(), 0, {}};
    // The id decides what the two values point at. Reading value2 as a record for the other id
    // would treat a plain text as a structure.
    if (id == kNotifyEntryResult) {
      // Building a string here copies the characters, so the stored event doesn't depend on the
      // sender's memory afterwards.
      seen.texts.emplace_back(reinterpret_cast<const WCHAR*>(value1));
      const auto* record = reinterpret_cast<const tagEntryResultRecord*>(value2);
      seen.texts.emplace_back(record->first.GetString());
      seen.texts.emplace_back(record->second.GetString());
      seen.texts.emplace_back(record->third.GetString());
      seen.texts.emplace_back(record->fourth.GetString());
      seen.state = record->state;
    } else {
      seen.texts.emplace_back(reinterpret_cast<const WCHAR*>(value1));
      seen.texts.emplace_back(reinterpret_cast<const WCHAR*>(value2));
    }
    events.push_back(seen);
  }

  std::vector<EntrySeen> events;
};

// A chat manager whose direct-join answer the test sets.
class JoinChatManagerDouble : public IPTUIChatManager {
 public:
  // The other members give null or FALSE, so a path that needs one of these services gets nothing
  // from this double.
  IPTUIIMPresenceManager* GetIMPresenceManager() override { return nullptr; }
  ISessionService* GetSessionService() override { return nullptr; }
  IPTUIChatDataManager* GetChatDataManager() override { return nullptr; }
  BOOL HandleCommand(int) override { return FALSE; }
  BOOL CanJoinMeetingDirectly(const WCHAR* first, const WCHAR* second) override {
    // Both arguments are kept in one string, so a test checks their order as well as their values:
    // "a" and "b" become "a|b".
    asked.push_back(std::u16string(first) + u"|" + second);
    return canJoin;
  }
  // FALSE unless a test changes it, so a direct join has to be asked for explicitly.
  BOOL canJoin = FALSE;
  std::vector<std::u16string> asked;
};

// Shared ground for the tests that look at dialogs and windows. It records the commands the
// dialogs report, frees the records that come with them, and puts back a replaced chat manager at
// the end.
class EntryResultsFixture : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    // The container's mode is reset before the base class brings the module up, so a mode left by
    // an earlier test isn't carried into this start.
    CYLWndContainerTestApi::ResetMode();
    ModuleFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone. Without this check the
    // hook would be installed on a module that didn't start.
    if (HasFatalFailure()) return;
    CYLWndContainerTestApi::SetCommandHook(
        [this](DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text, int flag) {
          // The report is stored before the filter below, so commands without a record are seen by
          // the tests too.
          reports.push_back({code, data, std::u16string(text.GetString()), flag});
          // Just 55 and 56 with a nonzero value are treated as carrying a record. For other codes
          // the value is recorded as a number and not followed as a pointer.
          if (data == 0 || (code != 55 && code != 56)) return;
          // The commands own the record they are given, as the real handler does.
          if (auto* choice =
                  dynamic_cast<tagSignInChoiceRecord*>(reinterpret_cast<tagDialogRecord*>(data)))
            takenChoice = *choice;
          // The fields were copied to takenChoice before this delete, so tests read the copy. The
          // address left in the report may be compared with 0 but no longer followed.
          delete reinterpret_cast<tagDialogRecord*>(data);
        });
  }
  void TearDown() override {
    // The hook's lambda holds this fixture's address, so it has to go before the fixture does.
    CYLWndContainerTestApi::SetCommandHook(nullptr);
    // Null here means there is no original to put back. The restore needs the registry, so it
    // comes before the base class takes the module down.
    if (m_originalChat)
      if (auto* registry = static_cast<CPTUIManager*>(GetPTUIManager()))
        PTUIManagerTestApi::ReplaceChatManager(registry, std::move(m_originalChat));
    ModuleFixture::TearDown();
  }

  bool EditDataSet(Json::Value& root) override {
    // The user's own buddy entry is found by its jid, and its name is what the messenger later
    // reports. Other buddies keep their names.
    for (Json::Value& buddy : root["buddies"])
      if (buddy["jid"] == root["user"]["jid"]) buddy["name"] = pt::Utf16ToUtf8(selfName);
    return true;
  }

  // The backend has the user signed in, so its messenger names the user, while the module
  // still shows its sign-in window.
  void BackendSignsIn() { Host().Script().SetSignInState(sim::SimAppModule::kStateSignedIn); }

  // Looked up on each use instead of being stored, so the helpers below follow whatever the
  // container holds at that moment.
  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  CFTEWindowEx* SignInWindow() { return Container()->GetSignInWindow(); }
  // In these tests window kind 2 is the sign-in window and kind 1, used in MainVisible, is the
  // main window.
  HWND SignInHwnd() { return Container()->GetWindowHandleByKind(2); }
  bool SignInVisible() { return IsWindowVisible(SignInHwnd()) != FALSE; }
  bool MainVisible() { return Container()->IsWindowOfKindVisible(1) != FALSE; }

  // The shown simple message dialog's window; null when none is shown.
  HWND SimpleDialog() {
    // The container can have no dialog, a dialog without a window, or one whose window is hidden.
    // All three count as "not shown", so tests need a single null check.
    CSimpleMessageDialog* dialog = Container()->GetSimpleMessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  HWND MessageDialog() {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  // A control that doesn't exist gives nullopt just like a hidden one, so a misspelt control name
  // reads as hidden instead of raising an error.
  static std::optional<std::u16string> Visible(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(hwnd, name);
  }
  MessageShown ShownIn(HWND hwnd) {
    MessageShown shown{Visible(hwnd, u"lb_msg_title"), Visible(hwnd, u"lb_msg_desc"),
                       Visible(hwnd, u"btn_ok"), Visible(hwnd, u"btn_cancel")};
    // The description alone is turned into plain text, so expected descriptions have to be plain
    // too. Title and buttons are compared as the controls hold them.
    if (shown.description) shown.description = UiPlainText(*shown.description);
    return shown;
  }

  // Puts a chat manager double in the registry (null: none) until the test ends.
  void UseChatManager(std::unique_ptr<IPTUIChatManager> chat) {
    auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
    // ASSERT leaves this helper but not the calling test, which goes on with the chat manager it
    // had.
    ASSERT_NE(registry, nullptr);
    auto original = PTUIManagerTestApi::ReplaceChatManager(registry, std::move(chat));
    // The first manager taken out is the one to restore. On a later call the replaced object is a
    // double, which is dropped when this function returns.
    if (!m_originalChat) m_originalChat = std::move(original);
  }

  // The braces are deliberate markup characters: a dialog that passed the name on as markup would
  // show "Ada Quill" in part as bold. EditDataSet reads this value, so a different name has to be
  // set before SetUp.
  std::u16string selfName = u"Ada {b}Quill{/b}";
  std::vector<DialogReport> reports;
  // The last choice record a command delivered, copied before the hook freed it. Empty when no
  // such command came.
  std::optional<tagSignInChoiceRecord> takenChoice;

 private:
  std::unique_ptr<IPTUIChatManager> m_originalChat;
};

// ---- entry results ---------------------------------------------------------------------------

enum class Shows { kNothing, kAskDialog, kFailureMessage };

struct EntryRow {
  const char* name;
  int code;
  tagEntryResultRecord record;
  // The complete list of expected notifications; an empty one means that neither of the probe's
  // two ids may arrive.
  std::vector<EntrySeen> hub;
  Shows shows;
  bool backendSignedIn = false;  // the messenger names the user
  // GoogleTest would otherwise print the row's raw bytes; the name is enough to find the failing
  // case.
  friend void PrintTo(const EntryRow& row, std::ostream* os) { *os << row.name; }
};

// The third text and the state vary between rows. The other texts are fixed and distinct, so
// swapped fields show up in the probe's list.
tagEntryResultRecord Entry(const WCHAR* third, int state) {
  tagEntryResultRecord r;
  r.first = u"first";
  r.second = u"second";
  r.third = third;
  r.state = state;
  r.fourth = u"https://join.example/j/1";
  return r;
}

class EntryResultTest : public EntryResultsFixture,
                        public ::testing::WithParamInterface<EntryRow> {};

TEST_P(EntryResultTest, ActivatesTheWindowThenActsByCode) {
  const EntryRow& row = GetParam();
  // Hidden first, so that being visible at the end proves the result activated the window.
  ShowWindow(SignInHwnd(), SW_HIDE);
  if (row.backendSignedIn) BackendSignsIn();
  // The probe listens before the result is raised, since the notification is delivered during the
  // call.
  EntryHubProbe probe;
  // Calls recorded while the module started are dropped, so the comparison below sees what this
  // one result caused.
  sim::SimHost::ClearSinkCalls();
  Host().Script().EntryResult(row.code, row.record);
  // Runs the queued messages, so work that was posted instead of done inside the call has finished
  // before the checks.
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.EntryResult"));
  EXPECT_TRUE(SignInVisible()) << "signed out, the sign-in window is the one activated";
  EXPECT_EQ(probe.events, row.hub);

  HWND simple = SimpleDialog();
  // Both dialogs are checked in every row, so showing the wrong one fails as surely as showing
  // none.
  EXPECT_EQ(simple != nullptr, row.shows == Shows::kAskDialog);
  EXPECT_EQ(MessageDialog() != nullptr, row.shows == Shows::kFailureMessage);
  if (row.shows == Shows::kFailureMessage) {
    EXPECT_EQ(pt::test::UiText(MessageDialog(), u"lb_info"), ResString(kStringMessage13587));
  }
  if (row.shows != Shows::kAskDialog || !simple) return;
  // The user's name is shown as written: it adds no markup of its own.
  EXPECT_EQ(ShownIn(simple), (MessageShown{ResString(13585), ReadWith(13586, selfName),
                                           ResString(13589), ResString(2024)}));
  // This reads the raw markup, not the plain text compared above, because a link hidden in the
  // name would be visible only there.
  auto markup = pt::test::UiText(simple, u"lb_msg_desc");
  ASSERT_TRUE(markup.has_value());
  EXPECT_EQ(DuiLib::ParseHtmlText(*markup).links.size(), 0u);
  ASSERT_TRUE(pt::test::UiClick(simple, u"btn_ok"));
  ASSERT_FALSE(reports.empty());
  // The first button reports code 46 and carries no record, text or flag.
  EXPECT_EQ(reports.front(), (DialogReport{46, 0, u"", 0}));
}

// Code 0 notifies the hub and shows no dialog; its address appears twice, once as value1 and once
// as the record's fourth text. Code 2 asks only when the third text is filled and a named user is
// signed in, and the rows remove one condition at a time. Code 3 shows the failure message, and 9
// stands for codes with no action of their own.
INSTANTIATE_TEST_SUITE_P(
    Codes, EntryResultTest,
    ::testing::Values(
        EntryRow{"AddressSendsTheFourthTextAndTheRecord",
                 0,
                 Entry(u"third", 7),
                 {{kNotifyEntryResult,
                   true,
                   7,
                   {u"https://join.example/j/1", u"first", u"second", u"third",
                    u"https://join.example/j/1"}}},
                 Shows::kNothing},
        EntryRow{"AskShowsTheSignedInName", 2, Entry(u"third", 5), {}, Shows::kAskDialog, true},
        EntryRow{"AskWithoutThirdTextShowsNothing", 2, Entry(u"", 5), {}, Shows::kNothing, true},
        EntryRow{"AskWithoutASignedInUserShowsNothing", 2, Entry(u"third", 5), {}, Shows::kNothing},
        EntryRow{"FailureShowsTheMessage", 3, Entry(u"third", 5), {}, Shows::kFailureMessage},
        EntryRow{"OtherCodeOnlyActivates", 9, Entry(u"third", 5), {}, Shows::kNothing}),
    [](const ::testing::TestParamInfo<EntryRow>& info) { return std::string(info.param.name); });

class EntryResultWithoutNameTest : public EntryResultsFixture {
 protected:
  // The name is cleared before the base SetUp, because the data set is edited while the backend is
  // being prepared.
  void SetUp() override {
    selfName = u"";
    EntryResultsFixture::SetUp();
  }
};

TEST_F(EntryResultWithoutNameTest, AskShowsNothingWhenTheUserHasNoName) {
  // The user is signed in, so the missing dialog comes from the empty name and not from the
  // absence of a user.
  BackendSignsIn();
  Host().Script().EntryResult(2, Entry(u"third", 5));
  Pump();
  EXPECT_EQ(SimpleDialog(), nullptr);
}

// ---- the domain choice ---------------------------------------------------------------------

struct DomainRow {
  const char* name;
  const WCHAR* domain;
  // Used when the domain is empty. A leading dot is added if it has none.
  const WCHAR* fallback;
  std::u16string shown;  // the domain the dialog names
  friend void PrintTo(const DomainRow& row, std::ostream* os) { *os << row.name; }
};

// The first three texts are fixed and distinct, so the test can tell whether each arrived in its
// own field of the copy.
tagDomainChoiceRecord Choice(const WCHAR* domain, const WCHAR* fallback, int kind) {
  tagDomainChoiceRecord r;
  r.first = u"one";
  r.second = u"two";
  r.third = u"three";
  r.domain = domain;
  r.fallback = fallback;
  r.kind = kind;
  return r;
}

class DomainChoiceTest : public EntryResultsFixture,
                         public ::testing::WithParamInterface<DomainRow> {};

TEST_P(DomainChoiceTest, SignedInAsksWithTheDomainAndHandsTheCopyToTheFirstButton) {
  const DomainRow& row = GetParam();
  // Being signed in selects the dialog. Signed out, the same request switches the sign-in window's
  // page instead, which has its own test below.
  SignInToMainWindow();
  sim::SimHost::ClearSinkCalls();
  Host().Script().DomainChoice(Choice(row.domain, row.fallback, 101));
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.DomainChoice"));
  HWND dialog = SimpleDialog();
  ASSERT_NE(dialog, nullptr);
  // The dialog belongs to the active main window, so it stays above that window.
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), Container()->GetActiveMainHwnd());
  EXPECT_EQ(ShownIn(dialog), (MessageShown{std::nullopt, ReadWith(13443, row.shown),
                                           ResString(2008), ResString(13444)}));
  // A domain written like a link must not become one, so the raw markup is parsed and has to
  // contain no links.
  auto markup = pt::test::UiText(dialog, u"lb_msg_desc");
  ASSERT_TRUE(markup.has_value());
  EXPECT_EQ(DuiLib::ParseHtmlText(*markup).links.size(), 0u);

  ASSERT_TRUE(pt::test::UiClick(dialog, u"btn_ok"));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front().code, 55);
  ASSERT_TRUE(takenChoice.has_value()) << "the copy travels with the first button";
  // The fourth text holds the domain as resolved for display, while the fifth keeps the fallback
  // as it was given. With fallback "agency.example" the fourth is ".agency.example" and the fifth
  // still has no dot.
  EXPECT_EQ(std::u16string(takenChoice->fourth.GetString()), row.shown);
  EXPECT_EQ(std::u16string(takenChoice->first.GetString()), u"one");
  EXPECT_EQ(std::u16string(takenChoice->second.GetString()), u"two");
  EXPECT_EQ(std::u16string(takenChoice->third.GetString()), u"three");
  EXPECT_EQ(std::u16string(takenChoice->fifth.GetString()), std::u16string(row.fallback));
  EXPECT_EQ(takenChoice->kind, 101);
  // A second report with the same record would make its receiver delete it again, so reports after
  // the first have to carry 0.
  for (size_t i = 1; i < reports.size(); ++i) EXPECT_EQ(reports[i].data, 0) << "handed over once";
}

// The rows follow the order of choice: the record's own domain wins, then the fallback, then the
// configured domain. "ignored.example" in the first row shows that a filled domain leaves the
// fallback unused.
INSTANTIATE_TEST_SUITE_P(
    Domains, DomainChoiceTest,
    ::testing::Values(DomainRow{"OwnDomain", u"corp.example", u"ignored.example", u"corp.example"},
                      DomainRow{"FallbackWithItsDot", u"", u".agency.example", u".agency.example"},
                      DomainRow{"FallbackGetsADot", u"", u"agency.example", u".agency.example"},
                      DomainRow{"NoneTakesTheConfiguredDomain", u"", u"", u"gov.sim.local"},
                      DomainRow{"MarkupInTheDomainIsShownAsWritten", u"{a https://x.test}x{/a}",
                                u"", u"{a https://x.test}x{/a}"}),
    [](const ::testing::TestParamInfo<DomainRow>& info) { return std::string(info.param.name); });

TEST_F(EntryResultsFixture, DomainChoiceCopyIsFreedOnceHoweverTheDialogEnds) {
  struct Row {
    const char* name;
    std::function<void(HWND)> end;
    DLG_CMD_CODE carriedBy;  // -1: no report carries it, the container frees it
  };
  // The three ways a dialog can end: either button hands the record to its command, while a
  // replacement sends no command with it. An ASSERT inside these lambdas ends the lambda, not the
  // test.
  const Row rows[] = {
      {"first button", [](HWND d) { ASSERT_TRUE(pt::test::UiClick(d, u"btn_ok")); }, 55},
      {"second button", [](HWND d) { ASSERT_TRUE(pt::test::UiClick(d, u"btn_cancel")); }, 56},
      {"replaced by another dialog", [this](HWND) { Container()->ShowNotice13619(1); }, -1},
  };
  SignInToMainWindow();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one container and one report list, so an earlier row's reports have to go
    // before the count below.
    reports.clear();
    Host().Script().DomainChoice(Choice(u"corp.example", u"", 102));
    Pump();
    HWND dialog = SimpleDialog();
    ASSERT_NE(dialog, nullptr);
    // The address is taken while the dialog is open and kept as a number. It is only compared
    // later, because the record may already be freed by then.
    const INT_PTR held = reinterpret_cast<INT_PTR>(CYLWndContainerTestApi::HeldRecord());
    ASSERT_NE(held, 0);
    row.end(dialog);
    Pump();
    int carrying = 0;
    // Counting the reports with a record catches both a lost hand-over and a double one. A button
    // has to give exactly 1, a replacement 0.
    for (const DialogReport& report : reports)
      if (report.data != 0) {
        ++carrying;
        EXPECT_EQ(report.code, row.carriedBy);
      }
    EXPECT_EQ(carrying, row.carriedBy == -1 ? 0 : 1);
    // Whichever way the dialog ended, the container must have let go of this record; still holding
    // it could free it a second time.
    EXPECT_NE(reinterpret_cast<INT_PTR>(CYLWndContainerTestApi::HeldRecord()), held);
  }
}

TEST_F(EntryResultsFixture, DomainChoiceSignedOutSwitchesTheSignInWindowByKind) {
  struct Row {
    const char* name;
    // Kind 101 leads to page 7; the rows expect page 0 for the other kinds, 0 included.
    int kind;
    int page;
  };
  const Row rows[] = {{"government cloud", 101, 7}, {"any other kind", 102, 0}, {"kind 0", 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Minimized first, so the checks can tell a window that was restored from one that was merely
    // left visible.
    ShowWindow(SignInHwnd(), SW_MINIMIZE);
    // Page 4 is none of the expected results, so ending on 7 or 0 proves that the page was
    // switched.
    SignInWindow()->ShowPage(4, 1);
    Host().Script().DomainChoice(Choice(u"corp.example", u"", row.kind));
    Pump();
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(SignInWindow()), row.page);
    EXPECT_TRUE(SignInVisible());
    EXPECT_FALSE(IsIconic(SignInHwnd())) << "restored";
    EXPECT_EQ(SimpleDialog(), nullptr);
    // With nobody signed in there is no one to sign out, so the switch must not ask the backend
    // for it.
    EXPECT_TRUE(Host().App().SignOuts().empty());
  }
}

// ---- the sign-in window's steps, the disclaimer and the account dialog ------------------------

TEST_F(EntryResultsFixture, SignInWindowStepsRaiseIt) {
  struct Row {
    const char* name;
    const char* request;
    std::function<void(sim::SimScript&)> raise;
    int page;  // the page afterwards
  };
  const Row rows[] = {
      {"sign-in page", "app.ShowSignInPage", [](sim::SimScript& s) { s.ShowSignInPage(); }, 9},
      {"sign-in record", "app.SignInRecord", [](sim::SimScript& s) { s.SignInRecord({}); }, 4},
      {"account page", "app.AccountPage",
       [](sim::SimScript& s) { s.AccountPage(u"ada.quill@example.com"); }, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starting from page 4 separates the two outcomes: the sign-in page request has to move to 9,
    // while the other two have to leave the page at 4.
    SignInWindow()->ShowPage(4, 1);
    ShowWindow(SignInHwnd(), SW_SHOW);
    // The foreground is taken away from the sign-in window, so finding it there afterwards shows
    // that the step raised it.
    SetForegroundWindow(GetDesktopWindow());
    sim::SimHost::ClearSinkCalls();
    row.raise(Host().Script());
    Pump();
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor(row.request));
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(SignInWindow()), row.page);
    EXPECT_EQ(GetForegroundWindow(), SignInHwnd());
    EXPECT_TRUE(Host().App().SignOuts().empty()) << "nobody is signed in";
  }
}

TEST_F(EntryResultsFixture, AccountPageSignsOutTheSignedInUserFirst) {
  SignInToMainWindow();
  Host().Script().AccountPage(u"ada.quill@example.com");
  Pump();
  // The whole list is compared, so a second sign-out fails the test as well as a missing one.
  EXPECT_EQ(Host().App().SignOuts(), (std::vector<std::pair<int, int>>{{0, 102}}));
  EXPECT_TRUE(SignInVisible());
  EXPECT_EQ(GetForegroundWindow(), SignInHwnd());
}

TEST_F(EntryResultsFixture, DisclaimerWithoutTextsAsksToGoOnAndOtherwiseShowsTheDisclaimer) {
  SignInToMainWindow();
  tagLoginDisclaimerRecord texts;
  // One filled text is enough to choose the disclaimer window over the question.
  texts.texts[3] = u"Terms";
  Host().Script().ShowLoginDisclaimer(texts);
  Pump();
  EXPECT_EQ(SimpleDialog(), nullptr) << "any text shows the disclaimer window instead";
  ASSERT_NE(CYLWndContainerTestApi::GetLoginDisclaimerWnd(*Container()), nullptr);
  EXPECT_TRUE(
      IsWindowVisible(CYLWndContainerTestApi::GetLoginDisclaimerWnd(*Container())->GetHWND()));
  // The main window is hidden while the disclaimer is up, although the user is signed in.
  EXPECT_FALSE(MainVisible());
  // The disclaimer window is closed by hand, so the second half starts without it and its dialog
  // can come only from the empty record.
  DestroyWindow(CYLWndContainerTestApi::GetLoginDisclaimerWnd(*Container())->GetHWND());

  Host().Script().ShowLoginDisclaimer(tagLoginDisclaimerRecord{});
  Pump();
  HWND dialog = SimpleDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(MainVisible());
  EXPECT_FALSE(SignInVisible());
  // Title and second button have to be hidden: the user can just go on, which the first button
  // reports as code 57.
  EXPECT_EQ(ShownIn(dialog),
            (MessageShown{std::nullopt, ResString(2207), ResString(2023), std::nullopt}));
  ASSERT_TRUE(pt::test::UiClick(dialog, u"btn_ok"));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front().code, 57);
}

TEST_F(EntryResultsFixture, AccountDialogFollowsTheAppModulesAccountTest) {
  struct Row {
    const char* name;
    bool ready;
    MessageShown shown;
    // -1 means that the first button closes the dialog without reporting a command; any other
    // value is the code it has to report.
    DLG_CMD_CODE okCode;
  };
  const Row rows[] = {
      {"ready", true, {ResString(12120), ResString(13486), ResString(2023), std::nullopt}, -1},
      {"not ready",
       false,
       {ResString(12120), ResString(13485), ResString(12032), ResString(2024)},
       6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    reports.clear();
    // The answer is set before the dialog is asked for, because it decides the description, the
    // buttons and the command.
    Host().Script().SetAccountReady(row.ready);
    sim::SimHost::ClearSinkCalls();
    Host().Script().ShowAccountDialog();
    Pump();
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.ShowAccountDialog"));
    HWND dialog = SimpleDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownIn(dialog), row.shown);
    ASSERT_TRUE(pt::test::UiClick(dialog, u"btn_ok"));
    if (row.okCode == -1) {
      EXPECT_TRUE(reports.empty()) << "the first button only closes";
    } else {
      ASSERT_FALSE(reports.empty());
      EXPECT_EQ(reports.front().code, row.okCode);
    }
  }
}

// ---- the recording folder ------------------------------------------------------------------

enum class Folder { kExisting, kMissing, kEmpty };
// Where the recording was made, as told by the computer name sent with the request: this computer,
// this computer in lower case, or another one.
enum class Made { kHere, kHereOtherCase, kElsewhere };

struct RecordingFolderRow {
  const char* name;
  Folder folder;
  Made made;
  bool opened;
  // Null in the row that opens the folder; the test returns before it would call it.
  MessageShown (*shown)();  // when not opened; built when the row runs, after the resources load
  friend void PrintTo(const RecordingFolderRow& row, std::ostream* os) { *os << row.name; }
};

class RecordingFolderTest : public pt::test::ShellModuleFixture,
                            public ::testing::WithParamInterface<RecordingFolderRow> {
 protected:
  std::u16string PathFor(Folder folder) {
    const fs::path recordings = fs::path(DataRootPath()) / "Recordings" / "Team sync";
    // The parent folder is created for every case, and nothing creates "gone" inside it, so the
    // missing case lacks just the last part of its path.
    fs::create_directories(recordings);
    switch (folder) {
      case Folder::kExisting: return pt::FromNativePath(recordings.string());
      case Folder::kMissing: return pt::FromNativePath((recordings / "gone").string());
      case Folder::kEmpty: return u"";
    }
    return u"";
  }
  static std::u16string ComputerName(Made made) {
    WCHAR name[1024] = {};
    // One less than the array's size, so the last element stays zero whatever the call writes.
    DWORD size = 1023;
    if (!GetComputerNameW(name, &size)) return u"";
    std::u16string text(name);
    // A suffix on the real name gives a name that differs from this computer's on whatever machine
    // the test runs.
    if (made == Made::kElsewhere) return text + u"-OTHER";
    // Lower-cases the letters A to Z and leaves the rest, so "BUILD-7" becomes "build-7". The row
    // using it expects the same message as for the exact name.
    if (made == Made::kHereOtherCase)
      for (auto& c : text)
        if (c >= u'A' && c <= u'Z') c = static_cast<WCHAR>(c - u'A' + u'a');
    return text;
  }
};

TEST_P(RecordingFolderTest, OpensAnExistingFolderElseTellsWhereItWent) {
  const RecordingFolderRow& row = GetParam();
  const std::u16string path = PathFor(row.folder);
  // Hidden first, so the visibility check at the end proves that the window was activated before
  // the message.
  ShowWindow(CYLWndContainer::GetInstance()->GetWindowHandleByKind(2), SW_HIDE);
  sim::SimHost::ClearSinkCalls();
  Host().Script().OpenLocalRecordingFolder(ComputerName(row.made), path);
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.OpenLocalRecordingFolder"));

  const auto launches = pt::testing::ShellLaunches();
  CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
  HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
  if (row.opened) {
    // Exactly one launch: opening the folder twice would fail here too.
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].file, path) << "a copy: the app module's text went with its call";
    EXPECT_EQ(launches[0].verb, u"open");
    EXPECT_EQ(launches[0].show, SW_SHOWNORMAL);
    EXPECT_EQ(hwnd, nullptr);
    return;
  }
  // When the folder can't be opened, nothing may be handed to the shell, not even for an empty
  // path.
  EXPECT_TRUE(launches.empty());
  ASSERT_NE(hwnd, nullptr);
  // Reads like the other fixture's Visible and ShownIn, which this class doesn't inherit. The
  // description is compared with its markup here, so the expected texts are the raw resource
  // strings.
  auto visible = [hwnd](LPCWSTR name) -> std::optional<std::u16string> {
    auto state = pt::test::UiState(hwnd, name);
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(hwnd, name);
  };
  EXPECT_EQ((MessageShown{visible(u"lb_msg_title"), visible(u"lb_msg_desc"), visible(u"btn_ok"),
                          visible(u"btn_cancel")}),
            row.shown());
  // The message has to stay above other windows, which the topmost style gives it.
  EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_TRUE(IsWindowVisible(CYLWndContainer::GetInstance()->GetWindowHandleByKind(2)))
      << "the window is activated first";
}

// Shown when the folder is missing although the recording was made on this computer. It has a
// title, which the message for another computer lacks.
MessageShown FolderGone() {
  return {ResString(13157), ResString(13158), ResString(2023), std::nullopt};
}
MessageShown MadeElsewhere() {
  return {std::nullopt, ResString(13159), ResString(2023), std::nullopt};
}

// The first row was made elsewhere and still opens, so an existing folder counts before the
// computer name is looked at. The name decides only which message a missing folder gets, and
// letter case makes no difference to it.
INSTANTIATE_TEST_SUITE_P(
    Folders, RecordingFolderTest,
    ::testing::Values(RecordingFolderRow{"ExistingFolderOpens", Folder::kExisting, Made::kElsewhere,
                                         true, nullptr},
                      RecordingFolderRow{"MissingHere", Folder::kMissing, Made::kHere, false,
                                         FolderGone},
                      RecordingFolderRow{"MissingHereNameInOtherCase", Folder::kMissing,
                                         Made::kHereOtherCase, false, FolderGone},
                      RecordingFolderRow{"MissingMadeElsewhere", Folder::kMissing, Made::kElsewhere,
                                         false, MadeElsewhere},
                      RecordingFolderRow{"EmptyPathMadeElsewhere", Folder::kEmpty, Made::kElsewhere,
                                         false, MadeElsewhere}),
    [](const ::testing::TestParamInfo<RecordingFolderRow>& info) {
      return std::string(info.param.name);
    });

TEST_F(EntryResultsFixture, RecordingFolderRunsAfterTheCallOnItsOwnCopy) {
  std::u16string computer = u"ELSEWHERE-PC";
  std::u16string folder = u"C:\\nowhere\\recordings";
  // The parameter holds pointers into the two strings, not copies, so the strings have to outlive
  // the call below.
  OpenLocalRecordingFolderParam_s param{computer.c_str(), folder.c_str()};
  GetYLPTUI()->OpenLocalRecordingFolder(param);
  // Writing the same number of characters reuses the string's storage, so the parameter's pointer
  // stays valid but now leads to a row of x.
  computer.assign(computer.size(), u'x');
  EXPECT_EQ(SimpleDialog(), nullptr) << "posted, not run inside the call";
  Pump();
  HWND dialog = SimpleDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(pt::test::UiText(dialog, u"lb_msg_desc"), ResString(13159))
      << "the copied computer name, not the caller's changed buffer";
}

// ---- the pending meeting result ---------------------------------------------------------

enum class Conference { kNone, kSameMeeting, kOtherMeeting };

struct PendingMeetingRow {
  const char* name;
  int code;
  Conference conference;
  const WCHAR* askerName;
  // What the chat manager double answers. It matters only in the rows for the same meeting, since
  // the others expect no question.
  BOOL canJoinDirectly;
  std::vector<EntrySeen> hub;
  std::optional<MessageShown> (*shown)();  // built when the row runs, after the resources load
  // The expected questions to the chat manager, the two trailing texts joined by "|". Empty means
  // it must not be asked at all.
  std::vector<std::u16string> askedDirectly;
  // True by default, unlike in EntryRow; the row without a signed-in user is the one that turns it
  // off.
  bool backendSignedIn = true;  // the messenger names the user
  friend void PrintTo(const PendingMeetingRow& row, std::ostream* os) { *os << row.name; }
};

tagPendingMeetingRecord Pending(int code, const WCHAR* name) {
  tagPendingMeetingRecord r;
  r.code = code;
  r.state = 7;
  // Upper case on purpose: the test's conference has "meet-42" with the same number, and the row
  // expects the two to count as one meeting.
  r.meetingId = u"MEET-42";
  r.number = 4242;
  r.name = name;
  r.trailing1 = u"https://join.example/a";
  r.trailing2 = u"https://join.example/b";
  return r;
}

class PendingMeetingResultTest : public EntryResultsFixture,
                                 public ::testing::WithParamInterface<PendingMeetingRow> {};

TEST_P(PendingMeetingResultTest, ChoosesByConferenceAndMeeting) {
  const PendingMeetingRow& row = GetParam();
  auto chat = std::make_unique<JoinChatManagerDouble>();
  chat->canJoin = row.canJoinDirectly;
  // Ownership moves to the registry on the next line, so this plain pointer is kept for reading
  // the questions. It stays valid until TearDown puts the original manager back.
  JoinChatManagerDouble* chatSeen = chat.get();
  UseChatManager(std::move(chat));
  if (row.conference == Conference::kSameMeeting) Host().Script().SetMeeting(2, u"meet-42", 4242);
  // Both the id and the number differ from Pending's 42 and 4242, so neither can match by chance.
  if (row.conference == Conference::kOtherMeeting) Host().Script().SetMeeting(2, u"MEET-43", 4243);
  if (row.backendSignedIn) BackendSignsIn();
  EntryHubProbe probe;
  sim::SimHost::ClearSinkCalls();
  Host().Script().PendingMeetingResult(Pending(row.code, row.askerName));
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.PendingMeetingResult"));
  EXPECT_EQ(probe.events, row.hub);
  EXPECT_EQ(chatSeen->asked, row.askedDirectly);
  const std::optional<MessageShown> shown = row.shown();
  HWND dialog = SimpleDialog();
  // Fails for a dialog that shouldn't be there as well as for a missing one, and stops before a
  // null window is read.
  ASSERT_EQ(dialog != nullptr, shown.has_value());
  if (dialog) {
    EXPECT_EQ(ShownIn(dialog), *shown);
  }
}

// The row stores a plain function pointer, which can't carry a number. As a template argument the
// code gives each notice its own function, for example FailureNotice<10001>.
template <int code>
std::optional<MessageShown> FailureNotice() {
  return MessageShown{ResString(kStringNotice13619Title),
                      UiPlainText(Formatted(kStringNotice13620Description, code).GetString()),
                      ResString(2023), std::nullopt};
}
std::optional<MessageShown> JoinDirectly() {
  return MessageShown{ResString(kStringPrompt60TitleB),
                      UiPlainText(ResString(kStringPrompt60DescriptionBC)),
                      ResString(kStringPrompt60ButtonB), std::nullopt};
}
// The names go in before UiPlainText runs, the other way round from ReadWith, so the name's braces
// pass through the same conversion as the dialog's own description.
std::optional<MessageShown> JoinWithBothNames() {
  return MessageShown{
      ResString(kStringPrompt60TitleA),
      UiPlainText(Formatted(kStringPrompt60DescriptionAB, u"Bo", u"Ada {b}Quill{/b}").GetString()),
      ResString(kStringPrompt60ButtonAB), std::nullopt};
}
// nullopt as a whole means no dialog, in contrast to a MessageShown whose controls are hidden.
std::optional<MessageShown> NoDialog() { return std::nullopt; }

// A failure code shows its own notice and asks nothing. With code 0 the conference decides: the
// same meeting asks the chat manager and ends in a direct join or notice 10001, another meeting
// needs both names or ends in notice 10002, and no conference shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Branches, PendingMeetingResultTest,
    ::testing::Values(PendingMeetingRow{"FailureCodeShowsItsNotice",
                                        10005,
                                        Conference::kNone,
                                        u"Bo",
                                        FALSE,
                                        {},
                                        FailureNotice<10005>,
                                        {}},
                      PendingMeetingRow{"SameMeetingJoinsDirectly",
                                        0,
                                        Conference::kSameMeeting,
                                        u"Bo",
                                        TRUE,
                                        {},
                                        JoinDirectly,
                                        {u"https://join.example/a|https://join.example/b"}},
                      PendingMeetingRow{"SameMeetingCannotJoinDirectly",
                                        0,
                                        Conference::kSameMeeting,
                                        u"Bo",
                                        FALSE,
                                        {},
                                        FailureNotice<10001>,
                                        {u"https://join.example/a|https://join.example/b"}},
                      PendingMeetingRow{"OtherMeetingAsksWithBothNames",
                                        0,
                                        Conference::kOtherMeeting,
                                        u"Bo",
                                        FALSE,
                                        {},
                                        JoinWithBothNames,
                                        {}},
                      PendingMeetingRow{"OtherMeetingWithoutAskerName",
                                        0,
                                        Conference::kOtherMeeting,
                                        u"",
                                        FALSE,
                                        {},
                                        FailureNotice<10002>,
                                        {}},
                      PendingMeetingRow{"OtherMeetingWithoutASignedInUser",
                                        0,
                                        Conference::kOtherMeeting,
                                        u"Bo",
                                        FALSE,
                                        {},
                                        FailureNotice<10002>,
                                        {},
                                        false},
                      PendingMeetingRow{"NoConferenceAndNoMeetingShowsNothing",
                                        0,
                                        Conference::kNone,
                                        u"Bo",
                                        FALSE,
                                        {},
                                        NoDialog,
                                        {}}),
    [](const ::testing::TestParamInfo<PendingMeetingRow>& info) {
      return std::string(info.param.name);
    });

TEST_F(EntryResultsFixture, PendingMeetingResultDoesNothingWithoutTheChatManager) {
  UseChatManager(nullptr);
  // With a chat manager, code 10005 shows a notice, as the first row above expects, so the missing
  // dialog here is due to the missing manager.
  Host().Script().PendingMeetingResult(Pending(10005, u"Bo"));
  Pump();
  EXPECT_EQ(SimpleDialog(), nullptr);
}

}  // namespace
