// The chat page's controller on the signed-in module: the controllers it makes from their
// ids, the page ids it hands out and takes back, the new-chat page, the warnings of a closed
// session, a page handed to its own window and back, and what the main window and the
// messenger's reports make of the open pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chat/SessionPagesFixture.h"
#include "chat/list/ChatAllFilesController.h"
#include "chat/list/ChatGlobalDirectoryController.h"
#include "chat/list/ChatKavoRoomController.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatPagePanel.h"
#include "chat/list/ChatStarredMsgController.h"
#include "chat/list/ChatSystemNotificationController.h"
#include "chat/messages/ChatMsgController.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "support/module/ChatPagePanelTestApi.h"
#include "support/module/ChatUIManagerTestApi.h"
#include "support/module/SessionHostDouble.h"
#include "win32/Win32.h"
#include "support/chat/ChatListControllerTestApi.h"

namespace {

// Drives the page controller through the chat manager and through its own calls, then checks the
// page ids, child controllers and session hosts that result. PageId reads back the id registered
// for a session, with 0 for none. Double puts a recording host where a message controller would
// otherwise be made, so that tests can read which calls reached a page. The fixture owns those
// hosts, while the page controller gets plain pointers to them. Work that is posted needs a Pump
// before its effects can be checked.
class ChatPageControllerTest : public pt::test::SessionPagesFixture {
 protected:
  UINT PageId(const WCHAR* sessionId) { return pages->FindPageId(sessionId); }
  // Holding each double through a unique_ptr keeps the references that Double has returned valid:
  // a growing vector moves the pointers, not the objects they own.
  std::vector<std::unique_ptr<pt::test::SessionHostDouble>> doubles;
  // Registers the double under the session id, so a later OpenChatSession for that id returns this
  // object instead of making a controller.
  pt::test::SessionHostDouble& Double(const WCHAR* sessionId) {
    doubles.push_back(std::make_unique<pt::test::SessionHostDouble>());
    ChatPageControllerTestApi::AddPage(*pages, sessionId, doubles.back().get());
    return *doubles.back();
  }
};

}  // namespace

TEST_F(ChatPageControllerTest, TheFactoryMakesTheControllersOfItsRanges) {
  struct Row {
    UINT id;
    bool made;
  };
  // Each end of the scale is tried from both sides: 11 and 10821 lie outside, 12 and 10820 are the
  // outermost ids made, and 10017 and 10018 are a gap in between.
  const Row rows[] = {{11, false},   {12, true},    {13, true},     {10013, true},  {10014, true},
                      {10015, true}, {10016, true}, {10017, false}, {10018, false}, {10019, true},
                      {10419, true}, {10420, true}, {10820, true},  {10821, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // Has to be read before GetOrCreateChildController, because afterwards every id that can be
    // made is found.
    const bool existed = pages->FindChildController(row.id) != nullptr;
    CPTUIControllerBase* child = pages->GetOrCreateChildController(row.id);
    EXPECT_EQ(child != nullptr, row.made);
    if (!child) continue;
    EXPECT_EQ(child->GetControllerId(), row.id);
    EXPECT_EQ(pages->GetOrCreateChildController(row.id), child) << "made once";
    // The two open-ended comparisons below go from the higher bound down: a directory id also
    // passes the room's >= test, so the room check must come second. What passes none of the
    // checks, such as 13, has to be a message controller.
    if (row.id == 12) {
      EXPECT_NE(dynamic_cast<CChatListController*>(child), nullptr);
    } else if (row.id == CChatPageController::kStarredPageId) {
      EXPECT_NE(dynamic_cast<CChatStarredMsgController*>(child), nullptr);
    } else if (row.id >= CChatPageController::kFirstDirectoryPageId) {
      EXPECT_NE(dynamic_cast<CChatGlobalDirectoryController*>(child), nullptr);
    } else if (row.id >= CChatPageController::kFirstRoomPageId) {
      EXPECT_NE(dynamic_cast<CChatKavoRoomController*>(child), nullptr);
    } else if (row.id == 10015) {
      EXPECT_NE(dynamic_cast<CChatSystemNotificationController*>(child), nullptr);
    } else if (row.id == CChatPageController::kAllFilesPageId) {
      EXPECT_NE(dynamic_cast<CChatAllFilesController*>(child), nullptr);
    } else {
      EXPECT_NE(dynamic_cast<CChatMsgController*>(child), nullptr);
    }
    // Removes only what this loop made. The list at 12 and any child that was there before the
    // loop stay in place.
    if (!existed && row.id != 12) {
      EXPECT_EQ(pages->DestroyChildController(row.id), 1);
    }
  }
  EXPECT_EQ(pages->DestroyChildController(10013), 0) << "gone already";
}

TEST_F(ChatPageControllerTest, PageIdsAreReusedAndADirectoryBuddyGetsItsOwnRange) {
  ISessionHost* alex = chat->OpenChatSession(u"alex@sim.local", 0, 1);
  ASSERT_NE(alex, nullptr);
  const UINT first = PageId(u"alex@sim.local");
  EXPECT_EQ(first, CChatPageController::kFirstMessagePageId);
  // Opening a session that has a page returns the same host and uses up no id, which is why bo
  // gets first + 1 below.
  EXPECT_EQ(chat->OpenChatSession(u"alex@sim.local", 0, 1), alex);
  EXPECT_EQ(PageId(u"alex@sim.local"), first);
  ASSERT_NE(chat->OpenChatSession(u"bo@sim.local", 0, 1), nullptr);
  EXPECT_EQ(PageId(u"bo@sim.local"), first + 1);
  ASSERT_TRUE(chat->CloseSession(u"alex@sim.local"));
  EXPECT_EQ(PageId(u"alex@sim.local"), 0u);
  EXPECT_EQ(pages->FindChildController(first), nullptr) << "its controller went";
  ASSERT_NE(chat->OpenChatSession(u"cy@sim.local", 0, 1), nullptr);
  EXPECT_EQ(PageId(u"cy@sim.local"), first) << "the freed id";
  // A buddy of type 8 gets the directory range, everyone else the message range.
  EXPECT_EQ(ChatPageControllerTestApi::AllocatePageId(*pages, u"helpdesk@sim.local"),
            CChatPageController::kFirstDirectoryPageId);
  // Cy and bo hold 13 and 14, so the next message id is 15. The directory id handed out just
  // before does not count against the message range.
  EXPECT_EQ(ChatPageControllerTestApi::AllocatePageId(*pages, u"dee@sim.local"), first + 2);
  // A meeting room's chat gets the room range.
  EXPECT_EQ(ChatPageControllerTestApi::AllocatePageId(*pages, u"room-harbour@sim.local"),
            CChatPageController::kFirstRoomPageId);
}

TEST_F(ChatPageControllerTest, TheNewChatPageIsThePageOfTheEmptyId) {
  ASSERT_TRUE(chat->OpenNewChatPage(0));
  EXPECT_EQ(chat->GetCurrentSessionId(), Vrel::CStringW(u"special_session_new_chat"));
  // The page is registered under the empty string, although the chat manager reports a special id
  // as the current session. A lookup has to use the empty one.
  CChatPageController::PageEntry* page = pages->FindSessionPage(u"");
  ASSERT_NE(page, nullptr);
  auto* messages = dynamic_cast<CChatMsgController*>(page->controller);
  ASSERT_NE(messages, nullptr);
  EXPECT_TRUE(messages->IsNewChatMode());
  EXPECT_EQ(pages->GetCurrentSessionHost(), page->host);
  EXPECT_TRUE(ChatListControllerTestApi::HasNewChatRow(*pages->GetChatList()));
  std::vector<Vrel::CStringW> open;
  chat->GetOpenSessionIds(open);
  EXPECT_TRUE(open.empty()) << "the new-chat page is no session";
  // Opening a session leaves it: the new-chat page closes.
  ASSERT_NE(chat->OpenChatSession(u"alex@sim.local", 0, 1), nullptr);
  EXPECT_EQ(pages->FindSessionPage(u""), nullptr);
  EXPECT_FALSE(ChatListControllerTestApi::HasNewChatRow(*pages->GetChatList()));
}

TEST_F(ChatPageControllerTest, ClosingASessionWithoutAPageStillClearsItsWarnings) {
  CChatPagePanel* panel = pages->GetPanel();
  ASSERT_NE(panel, nullptr);
  // Neither session has a page. Closing the first must still take its one warning, which leaves
  // one of two, and CloseAllPages must empty the queue without a page to close.
  panel->AddWarning(u"one", u"nobody@sim.local");
  panel->AddWarning(u"two", u"alex@sim.local");
  pages->CloseSessionPage(u"nobody@sim.local");
  EXPECT_EQ(ChatPagePanelTestApi::WarningIds(*panel).size(), 1u);
  pages->CloseAllPages();
  EXPECT_TRUE(ChatPagePanelTestApi::WarningIds(*panel).empty());
}

TEST_F(ChatPageControllerTest, ADetachedPageKeepsItsControllerAndComesBackUnderAFreshId) {
  ASSERT_NE(chat->OpenChatSession(u"alex@sim.local", 0, 1), nullptr);
  ASSERT_NE(chat->OpenChatSession(u"bo@sim.local", 0, 1), nullptr);
  // Alex holds 13 and bo 14. The detach frees 13 and cy takes it, so the returning page finds both
  // in use and gets 15.
  ASSERT_EQ(PageId(u"alex@sim.local"), 13u);
  // The caller owns a detached controller, so the unique_ptr frees it if an assertion ends the
  // test early. The controller goes on reporting 13, although the page controller no longer finds
  // a child there.
  std::unique_ptr<CChatMsgController> detached(pages->DetachSessionPage(u"alex@sim.local", true));
  ASSERT_NE(detached, nullptr);
  EXPECT_EQ(detached->GetControllerId(), 13u);
  EXPECT_EQ(PageId(u"alex@sim.local"), 0u);
  EXPECT_FALSE(pages->GetChatList()->IsSessionListed(u"alex@sim.local"));
  EXPECT_EQ(pages->FindChildController(13), nullptr);
  ASSERT_NE(chat->OpenChatSession(u"cy@sim.local", 0, 1), nullptr);  // takes id 13
  ASSERT_EQ(pages->AttachSessionPage(detached.get()), 1);
  // Once attached, the controller belongs to the page controller again, and keeping it in the
  // unique_ptr would delete it twice. The release waits for the asserted result, so a refused
  // attach leaves it owned here.
  CChatMsgController* back = detached.release();
  EXPECT_EQ(back->GetControllerId(), 15u);
  EXPECT_EQ(PageId(u"alex@sim.local"), 15u);
  EXPECT_EQ(pages->GetSessionHost(u"alex@sim.local"), back);
  EXPECT_TRUE(pages->GetChatList()->IsSessionListed(u"alex@sim.local"));
  EXPECT_EQ(pages->AttachSessionPage(back), 0) << "its session has a page";
}

// Minimising deactivates the window and restoring activates it, so each step tells the page
// its own event and the activation's.
TEST_F(ChatPageControllerTest, TheMainWindowsEventsReachTheShownPageInTheWideLayout) {
  pt::test::SessionHostDouble& shown = Double(u"alex@sim.local");
  // The open must return the double. With another host in its place, the calls counted below would
  // be recorded nowhere.
  ASSERT_EQ(chat->OpenChatSession(u"alex@sim.local", 1, 1), &shown);
  HWND main = GetMainFrameController()->GetMainFrameHwnd();
  ASSERT_TRUE(IsWindow(main));
  auto count = [&](const char* call) {
    return std::count(shown.calls.begin(), shown.calls.end(), call);
  };
  for (bool wide : {true, false}) {
    SCOPED_TRACE(wide ? "wide" : "narrow");
    SetMainFrameLandscapeMode(wide ? 1 : 0);
    Pump();
    // The layout switch may itself reach the page, so the record is emptied after its Pump and
    // before the first window message.
    shown.calls.clear();
    SendMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0);
    SendMessageW(main, WM_ACTIVATE, WA_INACTIVE, 0);
    SendMessageW(main, WM_ACTIVATE, WA_ACTIVE, 0);
    SendMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_EQ(count("PausePage"), wide ? 1 : 0);
    EXPECT_EQ(count("PausePageAlt"), wide ? 1 : 0);
    // These two are checked for presence and not for a number, since several of the messages above
    // can each cause one.
    EXPECT_EQ(count("OnSessionFocused(1)") > 0, wide);
    EXPECT_EQ(count("HoldVoiceRecording") > 0, wide);
    // The close command may have hidden the window, so it is shown again for the next round.
    if (!IsWindowVisible(main)) ShowWindow(main, SW_SHOW);
  }
}

TEST_F(ChatPageControllerTest, ALostConnectionAndPagesNotShownCloseTheBackgroundPages) {
  pt::test::SessionHostDouble& background = Double(u"bo@sim.local");
  pt::test::SessionHostDouble& shown = Double(u"alex@sim.local");
  ASSERT_EQ(chat->OpenChatSession(u"alex@sim.local", 0, 1), &shown);
  // The checks follow without a Pump, so the background page has to be gone by the time
  // SendNotification returns.
  CNotificationCenter::GetInstance()->SendNotification(83, 0, 0);
  EXPECT_EQ(pages->GetSessionHost(u"bo@sim.local"), nullptr);
  EXPECT_EQ(pages->GetSessionHost(u"alex@sim.local"), &shown);
  EXPECT_EQ(shown.calls.back(), "TrimMessages(0)");
  EXPECT_TRUE(background.calls.empty()) << "closed, not told";
  Host().Script().ConnectionState(0);
  Pump();
  // Cy's page is added after the first state change has been pumped, so it is the change to 17
  // that closes it. Alex's page is the shown one and survives both rounds.
  Double(u"cy@sim.local");
  Host().Script().ConnectionState(17);
  Pump();
  EXPECT_EQ(pages->GetSessionHost(u"cy@sim.local"), nullptr);
  EXPECT_EQ(pages->GetSessionHost(u"alex@sim.local"), &shown);
}
