// The chat callbacks that talk to the user directly, over the simulated backend with the
// main window open: the policy changes and their notifications, the thread-policy prompt,
// chat switched off, the contact notices, the removal from a group, a meeting event in a
// chat, the messenger's state and the mail client's requests from another process.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/ChatTestText.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/SessionServiceDataSet.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatNoticeText.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/MessengerRecords.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/NotificationCenter.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/ChatUIManagerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/SessionHostDouble.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/UiRead.h"
#include "skarn/LoadResString.h"
#include "testing/Policies.h"
#include "vadorar/Policy.h"
#include "win32/Win32.h"

namespace {

using module_res::Formatted;
using module_res::Text;
using pt::test::Res;
using pt::test::Str;

// Feeds scripted backend events into the chat callbacks and reads back what the user would see: a
// message dialog, a tip, the main window's page or the current chat. The data set is edited so
// that the thread state starts at 0 and two more buddies exist. A typical check scripts an event,
// pumps, and then reads the result through the fixture's helpers. The dialog's container and the
// tip manager are shared instances that outlive a test, so rows and tests have to clear what they
// leave there.
constexpr char16_t kLongNameJid[] = u"longname@sim.local";
// 31 letters, then a character outside the basic plane: the cut at 32 units would split it.
constexpr char16_t kLongName[] = u"Bartholomew Featherstonehaugh J\U0001F600 the Third";

// Opens the main window and swaps the dialog's command handler for an empty hook, so that closing
// a dialog sets off none of the module's answers. The helpers look the dialog and the tip up anew
// at each call, because a test may close one and bring up another.
class ChatPromptsTest : public pt::test::SessionServiceFixture {
 protected:
  // The prompt test needs the kept thread state to start at 0; otherwise the state it scripts
  // might not count as a change.
  void EditMessenger(Json::Value& messenger) override {
    messenger["threads"]["count"] = 0;
    messenger["threads"]["option"] = 0;
  }
  // Adds to the base fixture's data instead of replacing it, so the buddies that other tests use
  // stay available.
  bool EditDataSet(Json::Value& root) override {
    SessionServiceFixture::EditDataSet(root);
    Json::Value longName;
    longName["jid"] = pt::Utf16ToUtf8(kLongNameJid);
    longName["name"] = pt::Utf16ToUtf8(kLongName);
    root["buddies"].append(longName);
    Json::Value disabled;
    disabled["jid"] = "off@sim.local";
    disabled["name"] = "Olive Off";
    // This status makes the messenger-state test end in notification 356 instead of an open chat.
    disabled["accountStatus"] = 2;
    root["buddies"].append(disabled);
    return true;
  }
  void SetUp() override {
    SessionServiceFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // before this one goes on.
    if (HasFatalFailure()) return;
    container->OpenMainFrame();
    Pump();
    mainWindow = container->GetMainFrameHwnd();
    ASSERT_NE(mainWindow, nullptr);
    chat = GetChatUIManager();
    data = GetChatDataManager();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(data, nullptr);
    // The dialogs' answers belong to the module class; these tests only read the dialogs.
    CYLWndContainerTestApi::SetCommandHook(
        [](DLG_CMD_CODE, INT_PTR, const Vrel::CStringW&, int) {});
  }
  // The hook, the tips and the pages go before the module does. The page controller is checked for
  // null because one test has already stopped the module by the time it gets here.
  void TearDown() override {
    CYLWndContainerTestApi::SetCommandHook(nullptr);
    tips->DestroyAll();
    if (CChatPageController* pages = GetChatPageController())
      ChatPageControllerTestApi::CloseAll(*pages);
    ModuleFixture::TearDown();
  }

  // Returns null unless the window exists and is visible, so a dialog that was never opened and
  // one that has been closed look the same to the tests.
  HWND Dialog() const {
    CSimpleMessageDialog* dialog = container->GetSimpleMessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  // Gives nullopt when there is no dialog, no such control, or the control is hidden. An empty
  // text therefore means a visible control without words.
  std::optional<std::u16string> DialogText(LPCWSTR name) const {
    HWND hwnd = Dialog();
    if (!hwnd) return std::nullopt;
    auto state = pt::test::UiState(hwnd, name);
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(hwnd, name);
  }
  // Without an open dialog this only pumps, so it can be called in either case.
  void CloseDialog() {
    if (HWND hwnd = Dialog()) SendMessageW(hwnd, WM_CLOSE, 0, 0);
    Pump();
  }
  // The one tip shown; null when there is none or several.
  CAutoCloseTooltipWithXWnd* OnlyTip() const {
    return tips->GetShownTips().size() == 1 ? tips->GetShownTips().front() : nullptr;
  }

  // Both are shared instances that the test does not own. The three pointers after them stay null
  // until SetUp has opened the main window.
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  HWND mainWindow = nullptr;
  CChatUIManager* chat = nullptr;
  CChatDataManager* data = nullptr;
};

// ---- policies ----

TEST_F(ChatPromptsTest, TheChatManagerObservesTheChatPoliciesWhileTheModuleRuns) {
  CChatCallbackManager* callbacks = GetChatCallbackManager();
  ASSERT_NE(callbacks, nullptr);
  // The pointer is kept from before StopModule so that the same observer is looked up both times,
  // first with its ten policies and then with none.
  const kpref::IPolicyUpdateObserver* observer = callbacks->GetPolicyObserver();
  EXPECT_EQ(pt::testing::ObservedPolicyIds(observer),
            (std::vector<int>{19, 20, 49, 91, 169, 183, 184, 186, 187, 267}));
  StopModule();
  EXPECT_TRUE(pt::testing::ObservedPolicyIds(observer).empty());
}

TEST_F(ChatPromptsTest, EachChangedPolicyPostsItsNotificationAfterTheListRefresh) {
  struct Row {
    const char* name;
    void (*change)(sim::SimScript&);
    std::vector<pt::test::HubEvent> expected;
  };
  // Each row expects 142 first and at most one event after it. Policies 183, 184 and 186 pass the
  // new value in wParam, such as 150 for 183, while 91 set to true arrives as 0.
  const Row rows[] = {
      {"20 alone only refreshes the list",
       [](sim::SimScript& s) { s.SetBooleanPolicy(20, true); },
       {{142, 0, 0}}},
      {"184 passes its value",
       [](sim::SimScript& s) { s.SetBooleanPolicy(184, true); },
       {{142, 0, 0}, {268, 1, 0}}},
      {"186 passes its value",
       [](sim::SimScript& s) { s.SetBooleanPolicy(186, true); },
       {{142, 0, 0}, {264, 1, 0}}},
      {"183 passes its number",
       [](sim::SimScript& s) { s.SetInt32Policy(183, 150); },
       {{142, 0, 0}, {271, 150, 0}}},
      {"91 off passes the link-preview answer",
       [](sim::SimScript& s) { s.SetBooleanPolicy(91, true); },
       {{142, 0, 0}, {263, 0, 0}}},
      {"187 asks for the thread-policy prompt",
       [](sim::SimScript& s) { s.SetInt32Policy(187, 1); },
       {{142, 0, 0}, {274, 0, 0}}},
      // The emoji store that 169 sets the skin tone of does not exist: 7 is skipped.
      {"169 with 7 is skipped", [](sim::SimScript& s) { s.SetInt32Policy(169, 7); }, {{142, 0, 0}}},
      // The toaster holds no reminder toasts to drop.
      {"19 off", [](sim::SimScript& s) { s.SetBooleanPolicy(19, false); }, {{142, 0, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new recorder for each row starts with an empty list, and it is made before the change so
    // that it misses nothing. It hears only the ids listed, so the rows say nothing about other
    // notifications.
    pt::test::HubRecorder hub({142, 263, 264, 268, 271, 274});
    row.change(Host().Script());
    Pump();
    EXPECT_EQ(hub.Events(), row.expected);
  }
}

TEST_F(ChatPromptsTest, Policy267KeepsTheLowestBitOfItsNumber) {
  struct Row {
    const char* name;
    void (*change)();
    int expected;
  };
  // The rows build on each other and must keep their order: the removal starts from the 1 of the
  // first row, and the odd text from the 0 of the third. By the lowest bit, 3 (binary 11) gives 1,
  // 2 (10) gives 0 and 5 (101) gives 1.
  const Row rows[] = {
      {"3 sets the flag", [] { pt::testing::SetInt32Policy(267, 3); }, 1},
      {"removed: the flag stays", [] { pt::testing::RemovePolicy(267); }, 1},
      {"2 clears it", [] { pt::testing::SetInt32Policy(267, 2); }, 0},
      {"a text that is no number leaves it", [] { pt::testing::SetStringPolicy(267, u"odd"); }, 0},
      {"5 as text sets it", [] { pt::testing::SetStringPolicy(267, u"5"); }, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.change();
    Pump();
    EXPECT_EQ(data->GetPolicy267Flag(), row.expected);
  }
}

// ---- the thread-policy prompt ----

TEST_F(ChatPromptsTest, ThePromptShowsOnlyWhenTheThreadStateChanged) {
  // Signed in with count 0 and option 0: the kept state is 0.
  Host().Script().SetThreadState(3, 1);
  // Posting only queues the notification, and the new thread state is already scripted when Pump
  // delivers it. The dialog appears because that state differs from the kept one.
  CNotificationCenter::GetInstance()->PostNotification(274, 0, 0);
  Pump();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(DialogText(u"lb_msg_title"), Res(chat_res::kStringThreadPolicyTitle));
  EXPECT_EQ(DialogText(u"lb_msg_desc"), Res(chat_res::kStringThreadPolicyDescription));
  EXPECT_EQ(DialogText(u"btn_ok"), Res(chat_res::kStringThreadPolicyRestart));
  EXPECT_EQ(DialogText(u"btn_cancel"), Res(module_res::kStringCancel));
  // Starts at a value that is not expected, so the check below proves that the query wrote a
  // result.
  int stored = -1;
  EXPECT_TRUE(Vrel::QueryInt32PolicyValueFromMemory(187, stored, nullptr, nullptr));
  // The stored policy (0 since the sign-in) was applied first and turned the option off.
  EXPECT_EQ(stored, 0x10000);
  // Has to be closed before the second round, or the null check there would find this dialog.
  CloseDialog();

  // The same state again (a second change of policy 187 that left it): no dialog.
  Host().Script().SetInt32Policy(187, 2);
  // A change of 187 asks for the prompt again, as the policy test shows. A dialog at this point
  // would mean that the first prompt had not stored the new state.
  Pump();
  EXPECT_EQ(Dialog(), nullptr);
}

// ---- chat switched off or on ----

TEST_F(ChatPromptsTest, ChatSwitchedOnStoresTheSettingAndShowsNothing) {
  // A pending chat is what brings up the dialog when chat is off, as the next test shows. Setting
  // one here makes the missing dialog a result of chat being on.
  ChatUIManagerTestApi::SetPendingSessionId(*chat, u"pat@sim.local");
  pt::test::HubRecorder hub({268});
  Host().Script().ChatServiceState(4);
  Pump();
  EXPECT_EQ(hub.Count(268), 1);
  // Starts as the opposite of the expected value, so that a query which wrote nothing could not
  // pass.
  bool enabled = false;
  EXPECT_TRUE(Vrel::QueryBooleanPolicyValueFromMemory(185, enabled));
  EXPECT_TRUE(enabled);
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(ChatPromptsTest, ChatSwitchedOffTellsTheUserOnlyWhenAChatWasAboutToOpen) {
  // The setting changes before the event arrives. The event is the same one as in the test above,
  // so the setting alone makes the difference.
  Host().Script().SetMessengerChatEnabled(false);
  Host().Script().ChatServiceState(4);
  Pump();
  bool enabled = true;
  EXPECT_TRUE(Vrel::QueryBooleanPolicyValueFromMemory(185, enabled));
  EXPECT_FALSE(enabled);
  EXPECT_EQ(Dialog(), nullptr) << "no chat was pending";

  // The pending id is all that differs from the round before, so it decides whether the dialog
  // shows.
  ChatUIManagerTestApi::SetPendingSessionId(*chat, u"pat@sim.local");
  Host().Script().ChatServiceState(4);
  Pump();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(DialogText(u"lb_msg_title"), Res(chat_res::kStringChatDisabledTitle));
  EXPECT_EQ(DialogText(u"lb_msg_desc"), Res(chat_res::kStringChatDisabledDescription));
  EXPECT_EQ(DialogText(u"btn_ok"), Res(module_res::kStringOk));
  // The cancel button is absent or hidden, so this notice offers no cancel.
  EXPECT_EQ(DialogText(u"btn_cancel"), std::nullopt);
}

// ---- contact notices ----

TEST_F(ChatPromptsTest, AContactNoticeWaitsForItsFlagAndClearsIt) {
  // With the flag at 0 the answer has to pass unnoticed, with neither a dialog nor a tip.
  data->SetContactNoticeFlag(0);
  Host().Script().AddContactResult(u"pat@sim.local", 425);
  Pump();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(tips->GetShownTips().empty());
  EXPECT_EQ(data->GetContactNoticeFlag(), 0u);

  // The same answer now brings the dialog, and handling it sets the flag back to 0 while the
  // dialog is still open.
  data->SetContactNoticeFlag(1);
  Host().Script().AddContactResult(u"pat@sim.local", 425);
  Pump();
  EXPECT_NE(Dialog(), nullptr);
  EXPECT_EQ(data->GetContactNoticeFlag(), 0u);
  CloseDialog();
  // One notice per flag: the next answer finds it clear.
  Host().Script().AddContactResult(u"pat@sim.local", 425);
  Pump();
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(ChatPromptsTest, TheContactAnswerChoosesTheNoticeAndTheNameIsCut) {
  ns_kavo_messager::IMessengerBuddy* buddy = service->GetBuddyByJid(kLongNameJid);
  ASSERT_NE(buddy, nullptr);
  const Vrel::CStringW screenName = buddy->GetScreenName();
  // A name of 32 units or fewer might not be cut at all, and the comparison below would prove
  // nothing.
  ASSERT_GT(screenName.GetLength(), 32);
  const std::u16string name = Str(TruncateTo32WithEllipsis(screenName));
  // The emoji is a surrogate pair at indices 31 and 32 of the UTF-16 text. Keeping 32 units would
  // leave half of it behind, so the cut steps back to 31 units, and with the three dots the result
  // is 34 long.
  ASSERT_EQ(name, std::u16string(kLongName).substr(0, 31) + u"...");
  struct Row {
    const char* name;
    int answer;  // the messenger's result: 425 gives reason 3, 424 gives 4, 426 gives 5
    UINT description;
  };
  // Results 424 and 426 give different reasons but share one description, while 500 gets the
  // wording of a failure.
  const Row rows[] = {
      {"already a contact", 425, chat_res::kStringContactAlreadyAdded},
      {"refused", 424, chat_res::kStringContactCannotAdd},
      {"refused otherwise", 426, chat_res::kStringContactCannotAdd},
      {"failed", 500, chat_res::kStringContactNoticeFailed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each notice uses the flag up, so every row has to set it again. Closing the dialog at the
    // end of a row keeps the next one from reading old texts.
    data->SetContactNoticeFlag(1);
    Host().Script().AddContactResult(kLongNameJid, row.answer);
    Pump();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(DialogText(u"lb_msg_title"),
              Str(Formatted(chat_res::kStringContactNoticeTitle, name.c_str())));
    EXPECT_EQ(DialogText(u"lb_msg_desc"), Str(Formatted(row.description, name.c_str())));
    EXPECT_EQ(DialogText(u"btn_ok"), Res(module_res::kStringOk));
    CloseDialog();
  }
}

TEST_F(ChatPromptsTest, ContactNoticeCodesWithoutADialog) {
  // Declared outside the loop because its address goes out in lParam: it has to stay good through
  // the call and the Pump after it.
  ns_kavo_messager::tagSessionNotifyParam param;
  param.sessionId = u"pat@sim.local";
  struct Row {
    const char* name;
    WPARAM code;
    bool tip;
  };
  const Row rows[] = {
      {"1: the request was sent", 1, true},
      {"2: the same bubble", 2, true},
      // 0 belongs to a window of the container that does not exist yet.
      {"0", 0, false},
      {"an unknown code", 9, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Codes that show nothing must clear the flag as well, so it is set before each one.
    data->SetContactNoticeFlag(1);
    CNotificationCenter::GetInstance()->SendNotification(245, row.code,
                                                         reinterpret_cast<LPARAM>(&param));
    Pump();
    EXPECT_EQ(data->GetContactNoticeFlag(), 0u);
    EXPECT_EQ(Dialog(), nullptr);
    if (row.tip) {
      CAutoCloseTooltipWithXWnd* tip = OnlyTip();
      ASSERT_NE(tip, nullptr);
      EXPECT_EQ(Str(tip->GetTipText()), Res(chat_res::kStringContactRequestSent));
      // This bubble has type 2 and a running timer, so it goes away by itself. The tip for a
      // removed group has type 1 and no timer.
      EXPECT_EQ(AutoCloseTooltipTestApi::GetTipType(*tip), 2);
      EXPECT_TRUE(AutoCloseTooltipTestApi::GetAutoCloseTimer(*tip).IsRunning());
      EXPECT_EQ(tip->GetOwnerWindow(), mainWindow);
    } else {
      EXPECT_TRUE(tips->GetShownTips().empty());
    }
    // OnlyTip returns null for two tips, so a bubble left over from this row would fail the next
    // one, and the rows without a tip would not find the list empty.
    tips->DestroyAll();
  }
}

// ---- removed from a group ----

TEST_F(ChatPromptsTest, RemovedFromAGroupTellsItsNameAsWrittenAndClosesItsPage) {
  const std::u16string groupId = u"posting-0@groups.sim.local";
  pt::test::SessionHostDouble page;
  ChatPageControllerTestApi::AddPage(*GetChatPageController(), groupId.c_str(), &page);
  // Checked first, because the null at the end of the test proves a closed page only if the page
  // could be found before.
  ASSERT_EQ(chat->GetSessionHost(groupId.c_str()), &page);
  // The name looks like the tip's own markup. Put in unescaped, it could turn bold or become a
  // link, so the expected text holds it escaped and the user reads the characters as they were
  // typed.
  const std::u16string name = u"<b>Team</b> {a x}link{/a}";
  Host().Script().GroupPropertyChanged(groupId, name, 0);
  Pump();
  // The wording depends on what kind of group the data set holds, so the expected text is chosen
  // by the service's answer and not fixed here.
  const UINT textId = service->IsGroupFlagA(groupId.c_str()) ? chat_res::kStringRemovedFromChannel
                                                             : chat_res::kStringRemovedFromGroup;
  CAutoCloseTooltipWithXWnd* tip = OnlyTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(Str(tip->GetTipText()),
            Str(Formatted(textId, module_res::MarkupEscaped(name.c_str()).GetString())));
  EXPECT_EQ(AutoCloseTooltipTestApi::GetTipType(*tip), 1);
  EXPECT_FALSE(AutoCloseTooltipTestApi::GetAutoCloseTimer(*tip).IsRunning())
      << "stays until closed";
  EXPECT_EQ(chat->GetSessionHost(groupId.c_str()), nullptr);
}

// ---- a meeting event in a chat ----

TEST_F(ChatPromptsTest, AMeetingEventPutsItsWordingIntoTheOpenPage) {
  pt::test::SessionHostDouble page;
  ChatPageControllerTestApi::AddPage(*GetChatPageController(), u"pat@sim.local", &page);
  struct Row {
    const char* name;
    int kind;
    UINT text;  // 0: no wording
  };
  // The kinds 50 to 55 each have a wording of their own. 49 and 56 lie one step outside, so a
  // range check that is off by one at either end fails a row.
  const Row rows[] = {
      {"started", 50, chat_res::kStringMeetingEventStarted},
      {"joined", 51, chat_res::kStringMeetingEventJoined},
      {"ended", 52, chat_res::kStringMeetingEventEnded},
      {"declined", 53, chat_res::kStringMeetingEventDeclined},
      {"missed", 54, chat_res::kStringMeetingEventMissed},
      {"canceled", 55, chat_res::kStringMeetingEventCanceled},
      {"below the range", 49, 0},
      {"above the range", 56, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The double keeps all it was given, so without this the count of 1 would hold for the first
    // row only.
    page.added.clear();
    Host().Script().MeetingChatEvent(row.kind, u"pat@sim.local", u"m-1", 1700000000, 1234567890);
    Pump();
    // A kind without a wording must add nothing at all, not a message with an empty text.
    if (row.text == 0) {
      EXPECT_TRUE(page.added.empty());
      continue;
    }
    ASSERT_EQ(page.added.size(), 1u);
    // The number 1234567890 is shown in groups of three, three and four digits.
    EXPECT_EQ(Str(page.added[0].bodyText), Str(Formatted(row.text, u"123 456 7890")));
    EXPECT_EQ(Str(page.added[0].sessionId), u"pat@sim.local");
  }
}

// The event's time is a time value of the common library: the messenger stores it as given,
// so the notice takes its place in the history by it, and the page's copy has it in seconds.
TEST_F(ChatPromptsTest, AMeetingNoticeIsDatedByTheEventAndSitsInTheHistoryByIt) {
  pt::test::SessionHostDouble page;
  ChatPageControllerTestApi::AddPage(*GetChatPageController(), u"pat@sim.local", &page);
  const std::u16string before = Host().Script().DeliverMessage(u"pat@sim.local", u"before");
  Pump();
  const std::u16string after = Host().Script().DeliverMessage(u"pat@sim.local", u"after");
  Pump();
  ns_kavo_messager::IMessengerSession* session = service->GetSession(u"pat@sim.local", 0);
  ASSERT_NE(session, nullptr);
  ns_kavo_messager::IMessengerMessage* first = session->GetMessageById(before.c_str());
  ns_kavo_messager::IMessengerMessage* second = session->GetMessageById(after.c_str());
  ASSERT_TRUE(first && second);
  // The notice is dated one unit after the first message. That time has to lie strictly before the
  // second message, or its place between the two would not be certain.
  ASSERT_LT(first->GetServerTime() + 1, second->GetServerTime());
  const LONGLONG time = first->GetServerTime() + 1;
  // Drops whatever the two deliveries gave the page, so that the count below covers the notice
  // alone.
  page.added.clear();

  Host().Script().MeetingChatEvent(50, u"pat@sim.local", u"m-1", time, 1234567890);
  Pump();

  ASSERT_EQ(page.added.size(), 1u);
  // The event's time counts microseconds, so dividing by 1,000,000 gives seconds. The single unit
  // added above normally disappears in this value but still decides the order in the history.
  EXPECT_EQ(page.added[0].sendTime, time / 1000000);
  EXPECT_EQ(page.added[0].kind, 50u);
  EXPECT_EQ(page.added[0].isSpecialKind, 1u) << "a system notice";
  EXPECT_EQ(page.added[0].specialKindSeen, 1u);
  // Copied in index order, so a position in this list is also the message's index in the session.
  // The last check uses that to get back to the message itself.
  std::vector<std::u16string> history;
  for (int i = 0; i < session->GetMessageCount(); ++i)
    history.emplace_back(session->GetMessageAt(i)->GetBody());
  const std::u16string text = Str(Formatted(chat_res::kStringMeetingEventStarted, u"123 456 7890"));
  const auto at = std::find(history.begin(), history.end(), text);
  ASSERT_NE(at, history.end());
  // The neighbours may be read only after this check and the one against end() below: the first
  // entry has none before it and the last none after it.
  ASSERT_NE(at, history.begin());
  EXPECT_EQ(*(at - 1), u"before");
  ASSERT_NE(at + 1, history.end());
  EXPECT_EQ(*(at + 1), u"after");
  // The stored message keeps the time to the unit, unlike the page's copy in seconds.
  EXPECT_EQ(session->GetMessageAt(static_cast<int>(at - history.begin()))->GetTime(), time);
}

// ---- the messenger's state ----

TEST_F(ChatPromptsTest, TheMessengerStateOpensTheChatPageAndTheEventsChat) {
  struct Row {
    const char* name;
    int state;
    const char16_t* sessionId;
    int page;  // the main window's page afterwards
    bool disabledNotice;
    const char16_t* current;  // the chat opened; empty: none
  };
  // Page 2 follows from state 1 and not from an opened chat: three rows end there with no chat
  // open. With state 2 the page stays at 0, although the event names the same buddy as the first
  // row.
  const Row rows[] = {
      {.name = "a buddy the user may chat with",
       .state = 1,
       .sessionId = u"chatty@sim.local",
       .page = 2,
       .disabledNotice = false,
       .current = u"chatty@sim.local"},
      {.name = "a disabled buddy: 356",
       .state = 1,
       .sessionId = u"off@sim.local",
       .page = 2,
       .disabledNotice = true,
       .current = u""},
      // The add-contact window of the container does not exist yet.
      {.name = "a buddy chat is not allowed with",
       .state = 1,
       .sessionId = u"local@sim.local",
       .page = 2,
       .disabledNotice = false,
       .current = u""},
      {.name = "no session in the event",
       .state = 1,
       .sessionId = u"",
       .page = 2,
       .disabledNotice = false,
       .current = u""},
      {.name = "the messenger not usable",
       .state = 2,
       .sessionId = u"chatty@sim.local",
       .page = 0,
       .disabledNotice = false,
       .current = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from page 0 without a current chat. Otherwise the chat opened by the first
    // row would still be current in the rows that expect none.
    SetMainFramePage(0);
    chat->RemoveSession(u"chatty@sim.local", 1, 0);
    Pump();
    ASSERT_TRUE(chat->GetCurrentSessionId().IsEmpty());
    pt::test::HubRecorder hub({356});
    // Set before the entry result arrives, so that the result is handled under this row's state.
    // The session id travels in the record's fourth field.
    Host().Script().SetMessengerState(row.state);
    tagEntryResultRecord record;
    record.fourth = row.sessionId;
    Host().Script().EntryResult(0, record);
    Pump();
    EXPECT_EQ(GetMainFramePage(), row.page);
    EXPECT_EQ(hub.Count(356), row.disabledNotice ? 1 : 0);
    EXPECT_EQ(Str(chat->GetCurrentSessionId()), std::u16string(row.current));
  }
}

// ---- requests of the mail client ----

TEST_F(ChatPromptsTest, AMailClientRequestOpensOnlyAChatTheMessengerKnows) {
  struct Row {
    const char* name;
    int kind;
    const char16_t* second;
    int subCode;
    const char16_t* current;
  };
  // Only the first row opens a chat. The known id comes back with another sub-code and with other
  // kinds, so those rows are turned down for something other than the id.
  const Row rows[] = {
      {.name = "a known chat",
       .kind = 0,
       .second = u"pat@sim.local",
       .subCode = 0,
       .current = u"pat@sim.local"},
      {.name = "an id nobody knows",
       .kind = 0,
       .second = u"stranger@elsewhere.example",
       .subCode = 0,
       .current = u""},
      {.name = "an empty id", .kind = 0, .second = u"", .subCode = 0, .current = u""},
      {.name = "another sub-code",
       .kind = 0,
       .second = u"pat@sim.local",
       .subCode = 3,
       .current = u""},
      {.name = "a meeting for an unknown id",
       .kind = 2,
       .second = u"stranger@elsewhere.example",
       .subCode = 0,
       .current = u""},
      {.name = "a phone request without the plug-in",
       .kind = 1,
       .second = u"pat@sim.local",
       .subCode = 2,
       .current = u""},
      {.name = "an unknown kind",
       .kind = 7,
       .second = u"pat@sim.local",
       .subCode = 0,
       .current = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears what an earlier row may have left, so that a page or a chat found below comes from
    // this row's request.
    SetMainFramePage(0);
    chat->RemoveSession(u"pat@sim.local", 1, 0);
    Pump();
    // Counted after the session's removal has been pumped, so that the backend calls of this
    // cleanup are not charged to the request.
    const size_t before = CallCount();
    Host().Script().OutlookRequest(row.kind, u"request-1", row.second, u"+15550100", row.subCode);
    Pump();
    EXPECT_EQ(Str(chat->GetCurrentSessionId()), std::u16string(row.current));
    // An empty expected id marks a request that must be ignored: the page stays where it was and
    // the backend gets no call. The known chat is exempt from both checks.
    if (*row.current == 0) {
      EXPECT_EQ(GetMainFramePage(), 0);
      EXPECT_TRUE(CallsSince(before).empty());
    }
    // Holds for every row: a request that is turned down must not bother the user with a tip or a
    // dialog either.
    EXPECT_TRUE(tips->GetShownTips().empty());
    EXPECT_EQ(Dialog(), nullptr);
  }
  // A request without its record changes nothing either.
  Host().Script().AppDataEventNull(25);
  Pump();
  // The last row left no chat current, so an empty id here means that the event without a record
  // opened none.
  EXPECT_TRUE(chat->GetCurrentSessionId().IsEmpty());
}

}  // namespace
