// The signed-in main window's status on the simulated backend: badges and the taskbar,
// top notifications and the disk warning, the call bar, the inactivity sign-out, the copy
// hot key, the session lock, the title, sign-out, and input it must not act on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "controls/UIHelpers.h"
#include "duilib/BubbleOptionUI.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/MainFrameWindowTestApi.h"
#include "mainframe/NotifyBarContainerUI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/module/SessionServiceDouble.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiRead.h"
#include "testing/Accessibility.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "testing/Policies.h"
#include "testing/Drawing.h"
#include "testing/Process.h"
#include "testing/Session.h"
#include "testing/Shell.h"
#include "testing/Taskbar.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::kMainFrameClass;
using pt::test::ResString;

// A clipboard without text reads as an empty string, so a caller cannot tell it from a clipboard
// that holds an empty text.
std::u16string ClipboardText() { return pt::testing::ClipboardText().value_or(u""); }

// As another application copies: the clipboard changes and its listeners hear of it.
void PutClipboardText(const std::u16string& text) { pt::testing::SetClipboardText(text); }

// The presence manager the chat manager hands out: the user's state from the test, and
// what the main window set.
class PresenceDouble : public IPTUIIMPresenceManager {
 public:
  // The buddy is ignored: whoever is asked about has the one state that the test or the last
  // SetMyPresence left.
  int GetBuddyPresenceState(ns_kavo_messager::IMessengerBuddy*) override { return state; }
  bool GetPresenceText(int, Vrel::CStringW& text) override { return !text.IsEmpty(); }
  int MapPresenceCodes(int status, int) override { return status; }
  // Keeps every code in order and then behaves as if the change had succeeded. Code 3 leads to
  // state 4 and any other code becomes the state itself, so setting 1 and then 3 goes from 4 to 1
  // and back to 4.
  int SetMyPresence(int code) override {
    set.push_back(code);
    state = code == 3 ? 4 : code;
    return 1;
  }
  void StopIdleTracking() override { ++idleStops; }
  int state = 4;
  std::vector<int> set;
  int idleStops = 0;
};

class MainFrameStatusTest : public pt::test::ModuleFixture {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it, and window is then still
  // null.
  void SignIn() {
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(kMainFrameClass);
    ASSERT_TRUE(IsWindow(main));
    window = GetMainFrameController()->GetMainFrameWindow();
  }
  DuiLib::CControlUI* Find(const WCHAR* name) { return pt::test::UiFindControl(main, name); }
  DuiLib::CBubbleOptionUI* ChatTab() {
    return dynamic_cast<DuiLib::CBubbleOptionUI*>(Find(u"tbtn_chats"));
  }
  bool SignedIn() { return Host().App().IsSignedIn() != FALSE; }

  HWND main = nullptr;
  CMainFrameWindow* window = nullptr;
};

TEST_F(MainFrameStatusTest, TheChatTabAndTheTaskbarShowTheUnreadTotal) {
  SignIn();
  IPTUIChatManager* chat = GetPTUIChatManager();
  ASSERT_NE(chat, nullptr);
  // The badge is the sum of the waiting contact requests and the unread messages, so both are read
  // from the chat manager instead of being fixed numbers that depend on the sample data.
  const int requests = chat->GetContactRequestCount(0);
  const int unread = chat->GetTotalUnreadCount(0, 1);
  ASSERT_GT(unread, 0) << "the sample data has unread messages";
  // The taskbar button asks for a refresh, which comes with the badge timer.
  Advance(1000);
  EXPECT_EQ(std::u16string(ChatTab()->GetBubbleText().GetData()),
            pt::Utf8ToUtf16(std::to_string(requests + unread)));
  pt::TaskbarOverlayRecord overlay = pt::testing::GetTaskbarOverlay(main);
  EXPECT_NE(overlay.icon, nullptr);
  EXPECT_EQ(overlay.description, u"UnReaded");

  // A buddy writes while the window is not the active one: one more, and the taskbar
  // button flashes four times.
  HWND other = CYLWndContainer::GetInstance()->GetWindowHandleByKind(2);
  ShowWindow(other, SW_SHOW);
  // Another window has to be active when the message arrives, because the button is expected to
  // flash only while the main window is in the background.
  SetActiveWindow(other);
  Host().Script().DeliverMessage(u"alex@sim.local", u"one more");
  Pump();
  Advance(1000);
  EXPECT_EQ(std::u16string(ChatTab()->GetBubbleText().GetData()),
            pt::Utf8ToUtf16(std::to_string(requests + unread + 1)));
  pt::testing::FlashState flash = pt::testing::GetFlashState(main);
  // FLASHW_TRAY alone flashes the taskbar button and leaves the caption as it is.
  EXPECT_EQ(flash.flags, static_cast<DWORD>(FLASHW_TRAY));
  EXPECT_EQ(flash.count, 4u);

  // Activation stops the flashing.
  SetActiveWindow(main);
  Pump();
  EXPECT_FALSE(pt::testing::GetFlashState(main).flashing);
}

// A new count on the chat or contacts tab is read out at once while another page is shown,
// then at most every 30 seconds: a count that changes meanwhile waits for the next time,
// and the repeats stop at the first quiet period.
TEST_F(MainFrameStatusTest, TabCountsAreReadOutFromOtherPages) {
  SignIn();
  ASSERT_NE(window, nullptr);
  pt::testing::SetScreenReaderRunning(true);
  // Returns what has been announced since the last call and empties the list. A call whose result
  // is ignored therefore throws away earlier announcements, so that the next one holds only the
  // effect of the step under test.
  auto heard = [] {
    std::vector<std::u16string> out;
    for (const auto& a : pt::testing::AccAnnouncements()) out.push_back(a.text);
    pt::testing::ClearAccAnnouncements();
    return out;
  };
  struct Row {
    const char* name;
    bool contacts;
    int page;
    const char16_t* text;
    bool dot;
    std::vector<std::u16string> said;
  };
  const std::u16string five = u"5 unread messages", requests = u"3 contact requests";
  // The pages are chosen so that the tab is in the background where something is expected: 5 for
  // chat and 2 for contacts. The two rows that show the tab's own page expect silence. A count of
  // 1 and a plain dot give the same general sentence, without a number.
  const Row rows[] = {
      {.name = "chat, a count",
       .contacts = false,
       .page = 5,
       .text = u"5",
       .dot = false,
       .said = {five}},
      {.name = "chat, one",
       .contacts = false,
       .page = 5,
       .text = u"1",
       .dot = false,
       .said = {u"New unread messages"}},
      {.name = "chat, a dot",
       .contacts = false,
       .page = 5,
       .text = u"",
       .dot = true,
       .said = {u"New unread messages"}},
      {.name = "chat, nothing",
       .contacts = false,
       .page = 5,
       .text = u"",
       .dot = false,
       .said = {}},
      {.name = "chat, on the chat page",
       .contacts = false,
       .page = 2,
       .text = u"5",
       .dot = false,
       .said = {}},
      {.name = "contacts, a count",
       .contacts = true,
       .page = 2,
       .text = u"3",
       .dot = false,
       .said = {requests}},
      {.name = "contacts, one",
       .contacts = true,
       .page = 2,
       .text = u"1",
       .dot = false,
       .said = {u"New contact request"}},
      {.name = "contacts, on the contacts page",
       .contacts = true,
       .page = 5,
       .text = u"3",
       .dot = false,
       .said = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Advance(60000);  // the repeaters of the row before are quiet again
    SetMainFramePage(row.page);
    // Drops whatever the page switch itself announced, so that only the new count is compared.
    heard();
    if (row.contacts) {
      window->SetContactsTabBubble(row.text);
    } else {
      window->SetChatTabBubble(row.text, row.dot);
    }
    EXPECT_EQ(heard(), row.said);
  }

  Advance(60000);
  SetMainFramePage(5);
  heard();
  // The 5 is read out at once and the 6 falls into the waiting time. After 30 seconds the 6 is
  // read, and the following 30 seconds bring nothing new, which ends the repeating. The 7 is
  // therefore read at once again.
  window->SetChatTabBubble(u"5", false);
  window->SetChatTabBubble(u"6", false);
  EXPECT_EQ(heard(), std::vector<std::u16string>{five});
  Advance(30000);
  EXPECT_EQ(heard(), std::vector<std::u16string>{u"6 unread messages"});
  Advance(30000);
  window->SetChatTabBubble(u"7", false);
  EXPECT_EQ(heard(), std::vector<std::u16string>{u"7 unread messages"})
      << "the repeater stopped at the quiet period, so a new count is read out at once";
  pt::testing::SetScreenReaderRunning(false);
}

TEST_F(MainFrameStatusTest, TheOverlayStopsAt99AndGoesWithTheLastCount) {
  SignIn();
  Advance(1000);
  ASSERT_TRUE(CMainFrameWindowTestApi::IsTaskbarReady(*window));
  // The overlay is fetched right after it is set, so each picture is a separate record that later
  // calls can be compared with.
  auto pictureFor = [&](int count, int dots) {
    window->SetOverlayBadge(count, dots);
    return pt::testing::GetTaskbarOverlay(main);
  };
  const auto at99 = pictureFor(99, 0);
  const auto at150 = pictureFor(150, 0);
  const auto at98 = pictureFor(98, 0);
  // The sizes are compared before the pixels because std::equal reads as many pixels from the
  // second image as the first one has. An empty image never counts as equal, so two missing
  // pictures cannot pass.
  auto same = [](const pt::Image& a, const pt::Image& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && !a.Empty() &&
           std::equal(a.Pixels(), a.Pixels() + a.Width() * a.Height(), b.Pixels());
  };
  EXPECT_TRUE(same(at99.picture, at150.picture)) << "both read 99";
  // Shows that the picture does depend on the count; without it, equal pictures for 99 and 150
  // would prove little.
  EXPECT_FALSE(same(at98.picture, at99.picture));
  EXPECT_EQ(pictureFor(0, 0).icon, nullptr) << "no count and no dot remove the overlay";
  EXPECT_NE(pictureFor(0, 2).icon, nullptr) << "a dot alone still shows";

  Vrel::CStringW text;
  // The text badge marks the cut with a plus sign, unlike the overlay, which shows the same
  // picture for 150 as for 99.
  GetPTUIChatManager()->FormatUnreadBadge(150, text);
  EXPECT_EQ(std::u16string(text.GetString()), u"99+");
}

TEST_F(MainFrameStatusTest, TopNotificationsShowTheLowestKindFirst) {
  SignIn();
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(u"label_top_notification"));
  DuiLib::CControlUI* close = Find(u"btn_top_notification_close");
  auto* bar = dynamic_cast<CNotifyBarContainerUI*>(Find(u"notify_bar_common"));
  ASSERT_TRUE(label && close && bar);
  // Kind 3 arrives first and kind 2 after it, so the order of arrival and the order of kinds
  // differ in what follows. The chat notice is only covered, not lost: it comes back once kind 2
  // is withdrawn.
  window->ShowTopNotification(3, true, u"chat notice");
  window->ShowTopNotification(2, true, u"disk notice");
  EXPECT_EQ(std::u16string(label->GetText().GetData()), u"disk notice");
  EXPECT_TRUE(bar->IsVisible());
  window->ShowTopNotification(2, false, nullptr);
  EXPECT_EQ(std::u16string(label->GetText().GetData()), u"chat notice");
  window->ShowTopNotification(1, true, u"fixed notice");
  EXPECT_EQ(std::u16string(label->GetText().GetData()), u"fixed notice");
  EXPECT_FALSE(close->IsVisible()) << "kind 1 has no close button";
  // Kinds 1 and 3 are both still present here. One call has to remove them all, otherwise the chat
  // notice would reappear and keep the bar visible.
  window->ClearTopNotifications();
  EXPECT_FALSE(bar->IsVisible());
}

TEST_F(MainFrameStatusTest, FiveHundredMebibytesFreeIsEnough) {
  SignIn();
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(u"label_top_notification"));
  auto* bar = dynamic_cast<CNotifyBarContainerUI*>(Find(u"notify_bar_common"));
  // The limit is 500 x 1024 x 1024 = 524288000 bytes. One byte less brings the warning, while
  // exactly the limit takes it away again.
  pt::testing::SetDiskFreeSpace(524288000ULL - 1);
  window->CheckDiskSpace();
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_EQ(std::u16string(label->GetText().GetData()), ResString(12544));
  pt::testing::SetDiskFreeSpace(524288000ULL);
  window->CheckDiskSpace();
  EXPECT_FALSE(bar->IsVisible());
  // The bar is hidden at this point, so a failed query that was taken for zero free bytes would
  // show up as a new warning.
  pt::testing::FailDiskFreeSpaceQueries(ERROR_ACCESS_DENIED);
  window->CheckDiskSpace();
  EXPECT_FALSE(bar->IsVisible()) << "a failed query changes nothing";
  // Error 0 ends the forced failure, so later queries succeed again.
  pt::testing::FailDiskFreeSpaceQueries(0);
}

TEST_F(MainFrameStatusTest, TheCallBarDoublesAmpersands) {
  SignIn();
  auto* button = dynamic_cast<DuiLib::CButtonUI*>(Find(u"btn_topbar"));
  auto* bar = dynamic_cast<CNotifyBarContainerUI*>(Find(u"notify_bar_pbx"));
  ASSERT_TRUE(button && bar);
  // In Windows button text a single ampersand marks the next character as a shortcut and is not
  // drawn. Doubling it makes the name appear as it was given.
  window->ShowCallTopBar(u"Ada & Bob", u"Call", true, 1);
  EXPECT_EQ(std::u16string(button->GetText().GetData()), u"Ada && Bob");
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_NE(std::u16string(button->GetForeImage()).find(u"SIPCALL_INCALL.SVG"),
            std::u16string::npos);
  window->ShowCallTopBar(u"", u"", false, 1);
  EXPECT_FALSE(bar->IsVisible());
}

TEST_F(MainFrameStatusTest, AnIdleLimitSignsOutAtTheFirstCheckAfterIt) {
  struct Row {
    const char* name;
    int limit;
    bool signedOut;
  };
  for (const Row& row : {Row{"no limit", 0, false}, Row{"ten minutes", 10, true}}) {
    SCOPED_TRACE(row.name);
    // The limit is in minutes: 10 of them are the 600000 milliseconds advanced below. It is set
    // before the sign-in, so it holds from the start of the session.
    Host().Script().SetIdleLimit(row.limit);
    SignIn();
    // Makes the idle time start here and not at some earlier input, so the two steps add up
    // exactly: 570000 ms is still under the limit, and another 30000 ms reaches it.
    pt::testing::SetLastInputTick(GetTickCount());
    Advance(600000 - 30000);
    EXPECT_TRUE(SignedIn()) << "not yet";
    Advance(30000);
    EXPECT_EQ(SignedIn(), !row.signedOut);
    if (!SignedIn()) {
      Vrel::CStringW expected;
      // The sign-in window names the limit that was exceeded, so the expected text is formatted
      // with the row's 10 minutes.
      expected.Format(ResString(12283).c_str(), row.limit);
      HWND signIn = CYLWndContainer::GetInstance()->GetWindowHandleByKind(2);
      EXPECT_EQ(pt::test::UiText(signIn, u"lb_inactive_logout").value_or(u""),
                std::u16string(expected.GetString()));
    }
    // The limit is lifted and a user who is still signed in is signed out, so the next row starts
    // from a signed-out client.
    Host().Script().SetIdleLimit(0);
    if (SignedIn()) {
      Host().Script().SignOut();
      Pump();
    }
  }
}

TEST_F(MainFrameStatusTest, TheCopyHotKeyGivesBackTheClipboardAfter500Ms) {
  pt::test::ScopedSipcallPluginManager sip;
  sip->sipCallAvailable = 1;
  SignIn();
  PutClipboardText(u"kept");
  Pump();
  ASSERT_EQ(ClipboardText(), u"kept");
  // The window learns of a copy only as a clipboard listener. Without this registration the second
  // half of the test could not deliver the text before the timer runs out.
  const auto listeners = pt::testing::ClipboardListeners();
  EXPECT_NE(std::find(listeners.begin(), listeners.end(), main), listeners.end());
  // Nothing copies: the old content comes back and the phone hears an empty text.
  GetMainFrameController()->CopyForegroundSelection();
  Pump();
  Advance(500);
  EXPECT_EQ(ClipboardText(), u"kept");
  ASSERT_FALSE(sip->calls.empty());
  // The space at the end belongs to the record: the method's name is followed by a space and then
  // the text, which is empty here.
  EXPECT_EQ(sip->calls.back(), "HandleCopiedText ");

  // The foreground application copies: the phone gets the text, the clipboard its old one.
  sip->calls.clear();
  // The request has to come before the copy. The window then takes the next clipboard change as
  // the answer, passes it on and puts the old content back, all before the 500 ms are over.
  GetMainFrameController()->CopyForegroundSelection();
  PutClipboardText(u"+1 555 0100");
  Pump();
  EXPECT_EQ(sip->calls, std::vector<std::string>{"HandleCopiedText +1 555 0100"});
  EXPECT_EQ(ClipboardText(), u"kept");
  Advance(500);
  // Had the timer gone on running, it would have reported a second, empty text after these 500 ms.
  EXPECT_EQ(sip->calls.size(), 1u) << "the timer was stopped";
}

TEST_F(MainFrameStatusTest, LockingWhileAvailableSetsAwayAndUnlockingSetsItBack) {
  SignIn();
  struct Row {
    const char* name;
    int state;
    std::vector<int> set;
  };
  // From state 4, locking sets code 1 and unlocking sets code 3, which the double turns back into
  // state 4. From state 5 neither step may set anything, so a state that the user chose is left
  // alone.
  const Row rows[] = {{"available", 4, {1, 3}}, {"do not disturb", 5, {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new double for each row starts with empty records. It is declared before the installer, so
    // it is destroyed after it and remains valid for as long as it is installed.
    PresenceDouble presence;
    presence.state = row.state;
    pt::test::SessionServiceInstall install(nullptr, &presence);
    pt::testing::SetSessionLocked(true);
    Pump();
    pt::testing::SetSessionLocked(false);
    Pump();
    EXPECT_EQ(presence.set, row.set);
    // Idle tracking is stopped once for the whole pair of lock and unlock, and not at all when the
    // presence was left alone.
    EXPECT_EQ(presence.idleStops, row.set.empty() ? 0 : 1);
  }
}

TEST_F(MainFrameStatusTest, TheTitleFollowsTheConnection) {
  SignIn();
  auto title = [&] {
    WCHAR text[128] = {};
    GetWindowTextW(main, text, 128);
    return std::u16string(text);
  };
  const std::u16string base = ResString(2033) + u" - ";
  EXPECT_EQ(title(), base + ResString(12107));
  // The changing part is the text after the dash: reconnecting replaces string 12107 with 2010,
  // and the next connection report brings 12107 back.
  CNotificationCenter::GetInstance()->SendNotification(kNotifyMessengerReconnecting, 0, 0);
  EXPECT_EQ(title(), base + ResString(2010));
  CNotificationCenter::GetInstance()->SendNotification(kNotifyConnectionStateChanged, 0, 0);
  EXPECT_EQ(title(), base + ResString(12107));
  // Without a network the lost connection is not the service's.
  pt::testing::SetInternetConnected(false);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyMessengerReconnecting, 0, 0);
  EXPECT_EQ(title(), base + ResString(12107));
}

TEST_F(MainFrameStatusTest, SignOutClearsTheNoticesAndTheSearchBox) {
  SignIn();
  // The notice, the search text and the phone badge are all filled in before the sign-out, so
  // finding them empty afterwards means that they were cleared and not that they had never been
  // set.
  window->ShowTopNotification(4, true, u"notice");
  window->SetSearchBoxText(u"query");
  window->SetPhoneTabBubble(u"3", u"", true);
  Host().Script().SignOut();
  Pump();
  auto* bar = dynamic_cast<CNotifyBarContainerUI*>(Find(u"notify_bar_common"));
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_TRUE(Find(u"edit_searchbox")->GetText().IsEmpty());
  auto* phone = dynamic_cast<DuiLib::CBubbleOptionUI*>(Find(u"tbtn_sipcall"));
  EXPECT_TRUE(phone->GetBubbleText().IsEmpty());
  EXPECT_FALSE(phone->IsShowDot());
}

TEST_F(MainFrameStatusTest, ALinkOfAnotherSchemeOpensNothing) {
  SignIn();
  // The two link texts stand for resources 12731 and 12732, and the addresses are stored under the
  // same numbers. Link 0 therefore leads to the file address and link 1 to the https address.
  Host().Script().SetWebAddress(12731, u"file:///C:/Windows/System32/calc.exe");
  Host().Script().SetWebAddress(12732, u"https://sim.local/privacy");
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(u"label_top_notification"));
  ASSERT_NE(label, nullptr);
  const std::u16string text = u"{a}" + ResString(12731) + u"{/a} {a}" + ResString(12732) + u"{/a}";
  window->ShowTopNotification(4, true, text.c_str());
  for (int link : {0, 1}) {
    // The click is imitated by sending the notification that the label would send, with the link's
    // position in wParam.
    DuiLib::TNotifyUI msg;
    msg.sType = DUI_MSGTYPE_LINK;
    msg.pSender = label;
    msg.wParam = static_cast<WPARAM>(link);
    window->GetPaintManager()->SendNotify(msg);
  }
  Pump();
  const auto launches = pt::testing::ShellLaunches();
  // Both links were clicked, so a single launch with the https address shows that the file address
  // was dropped and that the refusal did not block the link after it.
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, u"https://sim.local/privacy");
}

// A waiting request from a buddy whose name looks like markup.
class MarkupRequesterTest : public MainFrameStatusTest {
 protected:
  // The new buddy is added to the list and an existing request is redirected to it, so the number
  // of waiting requests stays the same and the request's id still matches a known buddy.
  bool EditDataSet(Json::Value& root) override {
    Json::Value buddy;
    buddy["jid"] = "markup@sim.local";
    buddy["name"] = "{a x}y";
    buddy["email"] = "markup@sim.local";
    root["buddies"].append(buddy);
    for (Json::Value& request : root["pendingRequests"])
      if (request["firstId"].asString() == "sam@sim.local") request["firstId"] = "markup@sim.local";
    return true;
  }
};

TEST_F(MarkupRequesterTest, TheChatTabTipShowsTheNameAsText) {
  // The tip points at an unselected chat tab: with the flag off the window opens on home.
  pt::testing::SetStringPolicy(267, u"2");
  SignIn();
  Advance(1000);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  ASSERT_TRUE(container->IsTabTipVisible());
  Vrel::CStringW expected;
  // The name is expected with its braces intact. If it were read as markup, the part in braces
  // would be taken for a tag and would be missing from the text.
  expected.Format(ResString(14359).c_str(), u"{a x}y");
  EXPECT_EQ(std::u16string(container->GetTabTipText().GetString()),
            std::u16string(expected.GetString()));
}

}  // namespace
