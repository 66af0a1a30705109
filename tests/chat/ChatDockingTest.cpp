// Chats docked out of the main window into windows of their own, on the signed-in sim: the
// page moving out and back with its messages, the unread totals with and without docked-out
// chats, the windows' flashing and visibility, closing and signing out, and the header's dock
// button.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatDockoutWindow.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/FileMessageActions.h"
#include "controls/ListUIEx.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "duilib/RichEditUI.h"
#include "sim/messenger/SimMessenger.h"
#include "support/chat/ChatDockoutWindowTestApi.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/SessionHostDouble.h"
#include "testing/Desktop.h"
#include "testing/Shell.h"
#include "testing/Taskbar.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Docks chats out and back through the chat manager and checks what can be seen from outside:
// window handles, session hosts, totals, notifications and shell launches. Except where the
// missing page is the point, a test opens the chat in the tab first, because docking moves an
// existing page and does not make one. It then docks the chat out and pumps before it looks at the
// window. The sim script changes unread counts, connection and sign-in, and the effect is read
// back through the manager, the sim's recorded calls or the desktop's records. A page pointer
// taken before a move serves as the yardstick, since the same object has to host the chat on both
// sides.
constexpr WCHAR kDockAlex[] = u"alex@sim.local";
constexpr WCHAR kDockLaunch[] = u"launch@groups.sim.local";
constexpr WCHAR kDockMedia[] = u"media-lab@groups.sim.local";
// Searching by this class without a title finds any docked-out chat window, even one the chat
// manager does not know of.
constexpr WCHAR kDockClass[] = u"KChatWindow";

class ChatDockingTest : public pt::test::MessagePanelFixture {
 protected:
  CChatUIManager* Chat() { return GetChatUIManager(); }
  sim::SimScript& Script() { return Host().Script(); }
  // Asks the chat manager each time, so the answer turns null once the manager has let the window
  // go. Tests that check the end of a window keep the earlier handle and pass it to IsWindow.
  HWND DockedWindow(const WCHAR* sessionId) {
    CChatDockoutWindow* window = Chat()->FindDockoutWindow(sessionId);
    return window ? window->GetHWND() : nullptr;
  }
  // The chat's page opened and docked out; its window, null when none came.
  HWND DockOutOpened(const WCHAR* sessionId) {
    // A page that cannot be opened ends the helper with null, which the caller's assertion then
    // reports.
    if (!OpenPage(sessionId)) return nullptr;
    Chat()->DockOutSession(sessionId, 0);
    Pump();
    return DockedWindow(sessionId);
  }
  // The number of rows serves as a fingerprint of the page: the same number before and after a
  // move shows that the messages came along. A panel without the list gives -1, so it can't pass
  // for an empty list of 0 rows.
  int ListItems(CChatMsgPanel* panel) {
    auto* list = dynamic_cast<DuiLib::CListUI*>(Find(panel, u"chat_msg_panel_msg_list"));
    return list ? list->GetCount() : -1;
  }
};

TEST_F(ChatDockingTest, AChatDocksOutWithItsPageAndComesBackWithIt) {
  CChatMsgController* page = OpenPage(kDockAlex);
  ASSERT_NE(page, nullptr);
  const int items = ListItems(page->GetPanel());
  // With an empty list the later comparisons would hold even for a page that had lost its
  // messages.
  ASSERT_GT(items, 0);

  Chat()->DockOutSession(kDockAlex, 0);
  Pump();
  ASSERT_TRUE(Chat()->IsSessionDockedOut(kDockAlex));
  EXPECT_TRUE(Chat()->IsSessionDockedOut(u"ALEX@sim.local")) << "ids compare without case";
  HWND hwnd = DockedWindow(kDockAlex);
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  WCHAR title[64] = {};
  GetWindowTextW(hwnd, title, 64);
  EXPECT_EQ(std::u16string(title), u"Alex Rivera");
  // Masking with the value and comparing with the same value asks for all of its bits. Style bits
  // outside the mask, such as the one for visibility, may be set without failing the check.
  EXPECT_EQ(GetWindowLongW(hwnd, GWL_STYLE) & 0x06CF0000, 0x06CF0000);
  EXPECT_EQ(GetParent(hwnd), nullptr);
  // Compared by pointer, so a second page built for the same chat would fail here even if it
  // showed the same messages.
  EXPECT_EQ(Chat()->GetSessionHost(kDockAlex), static_cast<ISessionHost*>(page));
  EXPECT_EQ(ListItems(page->GetPanel()), items);
  std::vector<Vrel::CStringW> open;
  Chat()->GetOpenSessionIds(open);
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(open.back(), Vrel::CStringW(kDockAlex)) << "docked-out chats come last, once";
  EXPECT_EQ(std::count(open.begin(), open.end(), Vrel::CStringW(kDockAlex)), 1);
  // Opening the chat again brings its window forward instead of a page in the tab.
  EXPECT_EQ(Chat()->OpenChatSession(kDockAlex, 1, 1), static_cast<ISessionHost*>(page));
  EXPECT_EQ(GetForegroundWindow(), hwnd);

  EXPECT_TRUE(Chat()->DockInSession(kDockAlex));
  Pump();
  EXPECT_FALSE(Chat()->IsSessionDockedOut(kDockAlex));
  // Docking in has to destroy the window; a hidden one would still have a valid handle.
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(Chat()->GetSessionHost(kDockAlex), static_cast<ISessionHost*>(page));
  EXPECT_EQ(ListItems(page->GetPanel()), items);
  // Nothing selects the chat after the dock-in, so docking in itself has to make it the current
  // one of the tab.
  EXPECT_TRUE(Chat()->IsCurrentSession(kDockAlex));
  EXPECT_FALSE(Chat()->DockInSession(kDockAlex)) << "not docked out";
}

TEST_F(ChatDockingTest, DockingTellsOfTheTotalsOnlyWhenTheChatHasUnreadMessages) {
  ASSERT_NE(OpenPage(kDockAlex), nullptr);
  ASSERT_NE(OpenPage(kDockLaunch), nullptr);
  ASSERT_TRUE(Script().SetUnreadCounts(kDockAlex, 0, 0, 0));
  ASSERT_TRUE(Script().SetUnreadCounts(kDockLaunch, 3, 3, 0));
  Pump();
  // The recorder starts after the counts are set and pumped, so the notifications of the setup are
  // not among those it counts.
  pt::test::HubRecorder totals({kNotifyUnreadCountsChanged});
  Chat()->DockOutSession(kDockAlex, 0);
  Chat()->DockOutSession(kDockLaunch, 0);
  EXPECT_EQ(totals.Count(kNotifyUnreadCountsChanged), 0) << "posted, not sent";
  Pump();
  // Two chats docked out but one notification came: Alex's chat holds 0 unread messages, so moving
  // it changes neither kind of total.
  EXPECT_EQ(totals.Count(kNotifyUnreadCountsChanged), 1) << "only the launch crew's";

  // A docked-out chat is left out when asked and counted otherwise.
  EXPECT_EQ(Chat()->GetTotalUnreadCount(0, 0) - Chat()->GetTotalUnreadCount(0, 1), 3);
  // Subtracting the two totals cancels whatever the sample's other chats hold. What remains is the
  // launch crew's 3; Alex's chat is docked out too, but adds 0.
  EXPECT_EQ(Chat()->GetTotalUnreadCount(1, 0) - Chat()->GetTotalUnreadCount(1, 1), 3);
}

TEST_F(ChatDockingTest, WithoutAPageNothingDocksOut) {
  Chat()->DockOutSession(kDockLaunch, 0);
  Pump();
  EXPECT_FALSE(Chat()->IsSessionDockedOut(kDockLaunch));
  // The manager's own answer would not reveal a stray window, so the desktop is searched as well.
  EXPECT_EQ(FindWindowW(kDockClass, nullptr), nullptr);
  Chat()->DockOutSession(u"", 0);
  EXPECT_EQ(FindWindowW(kDockClass, nullptr), nullptr);
}

TEST_F(ChatDockingTest, ADockedOutWindowFlashesUnlessTheUserLooksAtIt) {
  HWND hwnd = DockOutOpened(kDockLaunch);
  ASSERT_NE(hwnd, nullptr);
  SetForegroundWindow(hwnd);
  Pump();
  // The user looking at the chat read what it held; two messages wait now.
  ASSERT_TRUE(Script().SetUnreadCounts(kDockLaunch, 2, 2, 0));
  Pump();
  // Opening and activating the window may have made flash requests already, so the checks below
  // compare with this number and not with 0.
  const int before = pt::testing::GetFlashState(hwnd).requests;
  EXPECT_TRUE(Chat()->FlashDockoutWindow(kDockLaunch));
  // The call returns true because the chat is docked out, not because something flashed. The
  // unchanged number of requests shows that the window in front was left alone.
  EXPECT_EQ(pt::testing::GetFlashState(hwnd).requests, before) << "the active window";

  SetForegroundWindow(GetMainFrameHwnd());
  // The first two messages arrived while the window was in front and may have been read there.
  // Setting them again makes sure that two are waiting when the flash is asked for.
  ASSERT_TRUE(Script().SetUnreadCounts(kDockLaunch, 2, 2, 0));
  Pump();
  EXPECT_TRUE(Chat()->FlashDockoutWindow(kDockLaunch));
  pt::testing::FlashState flash = pt::testing::GetFlashState(hwnd);
  // One request more than before, for the taskbar button alone and limited to 4 flashes, so the
  // button does not flash without end.
  EXPECT_EQ(flash.requests, before + 1);
  EXPECT_EQ(flash.flags, static_cast<DWORD>(FLASHW_TRAY));
  EXPECT_EQ(flash.count, 4u);

  ASSERT_TRUE(Script().SetUnreadCounts(kDockLaunch, 0, 0, 0));
  Pump();
  // With nothing unread the same call ends the flashing, so callers need not choose between
  // starting and stopping.
  EXPECT_TRUE(Chat()->FlashDockoutWindow(kDockLaunch));
  EXPECT_EQ(pt::testing::GetFlashState(hwnd).flags, static_cast<DWORD>(FLASHW_STOP));
  EXPECT_FALSE(Chat()->FlashDockoutWindow(kDockAlex)) << "not docked out";
}

TEST_F(ChatDockingTest, ADockedOutChatIsSeenInItsOwnWindow) {
  HWND hwnd = DockOutOpened(kDockLaunch);
  ASSERT_NE(hwnd, nullptr);
  SetForegroundWindow(hwnd);
  EXPECT_TRUE(Chat()->IsSessionVisible(kDockLaunch));
  EXPECT_EQ(Chat()->GetActiveSessionHost(), Chat()->GetSessionHost(kDockLaunch));
  ShowWindow(hwnd, SW_MINIMIZE);
  // Nothing is pumped after the minimising, so both answers have to change at once and must not
  // wait for a queued message.
  EXPECT_FALSE(Chat()->IsSessionVisible(kDockLaunch));
  EXPECT_NE(Chat()->GetActiveSessionHost(), Chat()->GetSessionHost(kDockLaunch));
}

TEST_F(ChatDockingTest, ClosingOrSigningOutEndsTheDockedOutWindow) {
  HWND hwnd = DockOutOpened(kDockLaunch);
  ASSERT_NE(hwnd, nullptr);
  // Made after the dock-out, so that the list changes it hears come from the close.
  pt::test::HubRecorder changed({kNotifyChatListChanged});
  // The user closes the window: the session closes and its row comes back to the list.
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_FALSE(Chat()->IsSessionDockedOut(kDockLaunch));
  EXPECT_GE(changed.Count(kNotifyChatListChanged), 1);
  EXPECT_TRUE(Chat()->IsSessionInChatList(kDockLaunch));
  // The row is back but the page is gone, unlike after a dock-in, where the same page lives on.
  // That is why the second half of the test opens the chat afresh.
  EXPECT_EQ(Chat()->GetSessionHost(kDockLaunch), nullptr);

  hwnd = DockOutOpened(kDockLaunch);
  ASSERT_NE(hwnd, nullptr);
  // No close message is sent this time: the sign-out alone has to take the window down.
  Script().SignOut();
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_FALSE(Chat()->IsSessionDockedOut(kDockLaunch));
}

TEST_F(ChatDockingTest, TheHeadersDockButtonMovesTheChatOutAndBack) {
  CChatMsgPanel* panel = Open(kDockAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* button = Find(panel, u"btn_dock_in_out");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_EQ(std::u16string(button->GetToolTip().GetData()),
            std::u16string(module_res::Text(chat_res::kStringDockOutTip)));
  DuiLib::CControlUI* header = Find(panel, u"layout_session_group_header");
  ASSERT_NE(header, nullptr);
  HWND main = GetMainFrameHwnd();
  const RECT at = header->GetPos();
  // A point 4 pixels inside the left edge at half height lies on the header and, unlike the click
  // below, does not aim at the button.
  pt::testing::MoveMouse(main, at.left + 4, (at.top + at.bottom) / 2);
  Pump();
  ASSERT_TRUE(button->IsVisible()) << "the pointer over the header shows the button";
  // Read only after the hover has shown the button, since a hidden control may have no usable
  // position yet.
  const RECT rc = button->GetPos();
  pt::testing::MoveMouse(main, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  pt::testing::Click(main, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  Pump();
  ASSERT_TRUE(Chat()->IsSessionDockedOut(kDockAlex));
  // The button pointer found before the move still serves, as the panel travels with its controls.
  // Only the tooltip changes, to name the way back.
  EXPECT_EQ(std::u16string(button->GetToolTip().GetData()),
            std::u16string(module_res::Text(chat_res::kStringDockInTip)));
  // The panel now lives in the docked-out window; the same button brings it back.
  panel->ToggleDock(true);
  Pump();
  EXPECT_FALSE(Chat()->IsSessionDockedOut(kDockAlex));
  EXPECT_EQ(std::u16string(button->GetToolTip().GetData()),
            std::u16string(module_res::Text(chat_res::kStringDockOutTip)));
}

}  // namespace

// ---- A docked-out chat is a whole chat ----

TEST_F(ChatDockingTest, ADockedOutGroupReloadsWhenTheConnectionComesBack) {
  HWND hwnd = DockOutOpened(kDockMedia);
  ASSERT_TRUE(IsWindow(hwnd));
  ASSERT_NE(OpenPage(kDockAlex), nullptr) << "the chat tab shows another chat";
  Script().ConnectionState(0);
  Pump();
  // Both names refer to the live records, so lines added after the reconnect are there when the
  // same vectors are counted again. Copies would keep the old numbers.
  const std::vector<std::string>& threads = Host().Messenger().Threads().Calls().Lines();
  const std::vector<std::string>& messenger = Host().Messenger().Calls().Lines();
  // Searching backwards from position 0 can match only at the very start, so this counts the lines
  // that begin with the text, whatever arguments follow.
  const auto count = [](const std::vector<std::string>& lines, const std::string& start) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  };
  const std::string load = "LoadMessages(media-lab@groups.sim.local,";
  const std::string reopen = "ReopenGroupSession(media-lab@groups.sim.local";
  const auto loads = count(threads, load);
  const auto reopens = count(messenger, reopen);

  // Leaving state 0 and coming back to it gives the chat a connection that returns, where a
  // repeated 0 might be no change at all.
  Script().ConnectionState(17);
  Pump();
  EXPECT_TRUE(Chat()->IsSessionDockedOut(kDockMedia)) << "a lost connection leaves it open";
  EXPECT_TRUE(IsWindow(hwnd));
  Script().ConnectionState(0);
  Pump();
  EXPECT_GT(count(threads, load), loads) << "its newest messages load again";
  EXPECT_GT(count(messenger, reopen), reopens) << "its group session opens again";
}

TEST_F(ChatDockingTest, AFileOpenedFromADockedOutChatOpens) {
  // The sample's file of the message is on the disk.
  const std::u16string path = u"C:\\Users\\Public\\Shared\\plan.pdf";
  // The Windows form of the path is what the launch record must show; the native form is needed
  // only to create the file.
  const std::filesystem::path native = pt::ToNativePath(path);
  std::filesystem::create_directories(native.parent_path());
  std::ofstream(native) << "x";
  HWND hwnd = DockOutOpened(kDockMedia);
  ASSERT_TRUE(IsWindow(hwnd));
  CChatDockoutWindow* window = Chat()->FindDockoutWindow(kDockMedia);
  ASSERT_NE(window, nullptr);
  pt::testing::ResetShell();
  // The window's paint manager goes with the request and decides the owner of the launch: the
  // record below must name the docked-out window.
  OpenMessageFileAsync(window->GetPaintManager(), kDockMedia, u"ml-4", 0, 0);
  EXPECT_TRUE(pt::testing::ShellLaunches().empty()) << "once the current message is handled";
  Pump();
  const std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].window, hwnd);
  EXPECT_EQ(launches[0].file, path);

  // Without the window's paint manager nothing opens.
  pt::testing::ResetShell();
  // File and message are the same as before, so only the null paint manager can explain the empty
  // record. The pump gives a deferred open its chance to run.
  OpenMessageFileAsync(nullptr, kDockMedia, u"ml-4", 0, 0);
  Pump();
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

TEST_F(ChatDockingTest, ADockInTheChatTabRefusesLeavesTheChatDockedOutAndWhole) {
  HWND hwnd = DockOutOpened(kDockAlex);
  ASSERT_TRUE(IsWindow(hwnd));
  ISessionHost* docked = Chat()->GetSessionHost(kDockAlex);
  auto* page = dynamic_cast<CChatMsgController*>(docked);
  ASSERT_NE(page, nullptr);
  const int items = ListItems(page->GetPanel());
  // Unsent text lives in the panel alone, so finding it again after the refusal shows that the
  // page was not rebuilt.
  page->GetPanel()->GetInput()->SetText(u"half a thought");
  // A page of the same chat stands in the chat tab already: the tab takes no second one.
  CChatPageController* pages = GetChatPageController();
  ASSERT_NE(pages, nullptr);
  pt::test::SessionHostDouble stand;
  ChatPageControllerTestApi::AddPage(*pages, kDockAlex, &stand);

  EXPECT_FALSE(Chat()->DockInSession(kDockAlex));
  Pump();
  EXPECT_TRUE(Chat()->IsSessionDockedOut(kDockAlex));
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(Chat()->GetSessionHost(kDockAlex), docked);
  CChatDockoutWindow* window = Chat()->FindDockoutWindow(kDockAlex);
  ASSERT_NE(window, nullptr);
  // The manager and the window each know the page. Asking both finds a refusal that left the page
  // with one of them but lost it for the other.
  EXPECT_EQ(ChatDockoutWindowTestApi::GetController(*window),
            static_cast<CPTUIControllerBase*>(page));
  EXPECT_EQ(ListItems(page->GetPanel()), items);
  EXPECT_EQ(std::u16string(page->GetPanel()->GetInput()->GetText().GetData()), u"half a thought");
  pages->CloseSessionPage(kDockAlex);

  // Once the tab has room the chat docks in as usual.
  EXPECT_TRUE(Chat()->DockInSession(kDockAlex));
  Pump();
  EXPECT_FALSE(Chat()->IsSessionDockedOut(kDockAlex));
  EXPECT_EQ(Chat()->GetSessionHost(kDockAlex), docked);
}
