// A directory contact's chat page: the directory range of page ids, the call button as the
// SIP-call plug-in's number for the contact sets it, the call it places, and new messages
// that change nothing on the page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/SessionPagesFixture.h"
#include "chat/list/ChatGlobalDirectoryController.h"
#include "chat/services/ChatMessageInfo.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/PaintManagerUI.h"
#include "module/ResourceText.h"
#include "support/chat/ChatGlobalDirectoryPanelTestApi.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "testing/Desktop.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"

namespace {

// The tests open a directory contact's session through the chat object, look its page up again in
// the session pages by the same id, and read the panel's list and call button through the panel's
// test access. A plug-in double stands in for the SIP-call plug-in: a test sets its number, kind
// and availability first and opens the page afterwards, because the button's state is checked
// right after the opening. A click on the button comes back as an entry in the double's dial
// record. The double has to be taken out of the plug-in manager before the base fixture tears the
// module down.
constexpr WCHAR kDirectoryDesk[] = u"helpdesk@sim.local";

// A SIP-call plug-in that knows one number for every session and records what it dials.
class DirectorySipDouble : public pt::test::CSipcallPluginManagerDouble {
 public:
  std::u16string number;
  int kind = 0;
  std::vector<std::string> dialled;
  // The session id is ignored. Both outputs are written even when the answer is false, so an empty
  // number reaches the caller as an empty string together with the current kind.
  bool GetNumberForSession(std::u16string& out, const WCHAR*, int& outKind) override {
    out = number;
    outKind = kind;
    return !number.empty();
  }
  // A null number or name is recorded as empty text, so a call without a name would read "4711 | "
  // and fail the comparison instead of crashing the test.
  int CallNumber(const WCHAR* dial, const WCHAR* name) override {
    dialled.push_back(pt::Utf16ToUtf8(dial ? dial : u"") + " | " +
                      pt::Utf16ToUtf8(name ? name : u""));
    return 1;
  }
};

class ChatGlobalDirectoryPageTest : public pt::test::SessionPagesFixture {
 protected:
  // The order matters: putting the original back needs the plug-in manager, which the base
  // tear-down may take away.
  void TearDown() override {
    UninstallSip();
    SessionPagesFixture::TearDown();
  }
  // The cast gives null both when the session has no page and when its page is of another class,
  // so callers assert on the result before using it.
  CChatGlobalDirectoryController* Directory() {
    return dynamic_cast<CChatGlobalDirectoryController*>(pages->GetSessionHost(kDirectoryDesk));
  }
  CChatGlobalDirectoryController* OpenDirectory() {
    chat->OpenChatSession(kDirectoryDesk, 0, 1);
    Pump();
    return Directory();
  }
  // The plug-in manager owns what it holds: the test keeps its own double and takes it back
  // before the module goes.
  void InstallSip() {
    m_original = PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), &sip);
    m_installed = true;
  }
  // The flag, not the saved pointer, tells whether a swap took place, since the original may
  // itself be null. Clearing it makes a second call harmless.
  void UninstallSip() {
    if (m_installed && GetPTUIPluginManager())
      PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), m_original);
    m_installed = false;
  }
  // The assertion leaves only this helper, not the calling test. The mouse is moved to the middle
  // of the control before the click, and the pump lets the click's messages run before the caller
  // checks the result.
  void ClickControl(DuiLib::CControlUI* control) {
    ASSERT_NE(control, nullptr);
    const RECT rc = control->GetPos();
    const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
    HWND hwnd = control->GetManager()->GetPaintWindow();
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::Click(hwnd, x, y);
    Pump();
  }

  // As a fixture member the double outlives TearDown, so the manager never holds a dead pointer.
  DirectorySipDouble sip;

 private:
  ptui_sipcall_plugin_manager* m_original = nullptr;
  bool m_installed = false;
};

}  // namespace

TEST_F(ChatGlobalDirectoryPageTest, ADirectoryContactWithoutANumberGetsADisabledCallButton) {
  CChatGlobalDirectoryController* page = OpenDirectory();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetControllerId(), CChatPageController::kFirstDirectoryPageId);
  CChatGlobalDirectoryPanel* panel = page->GetPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(ChatGlobalDirectoryPanelTestApi::GetList(*panel), nullptr);
  DuiLib::CButtonUI* call = ChatGlobalDirectoryPanelTestApi::GetCallButton(*panel);
  ASSERT_NE(call, nullptr);
  EXPECT_TRUE(call->IsVisible());
  EXPECT_FALSE(call->IsEnabled()) << "no SIP-call plug-in, no number";
  EXPECT_EQ(std::u16string(call->GetText().GetData()),
            std::u16string(module_res::Text(chat_res::kStringContactPageCall).GetString()));
}

// Kind 0 needs both a number and an available call: the same number gives a disabled button with
// availability 0 and an enabled one with 1. Kind 3 is enabled by its number alone, even with
// availability 0.
TEST_F(ChatGlobalDirectoryPageTest, TheCallButtonFollowsTheNumberItsKindAndWhetherACallCanStart) {
  InstallSip();
  struct Row {
    const char* name;
    const char16_t* number;
    int kind;
    int running;
    bool enabled;
  };
  const Row rows[] = {
      {.name = "no number", .number = u"", .kind = 3, .running = 1, .enabled = false},
      {.name = "kind 0 while no call can start",
       .number = u"+1 555 0100",
       .kind = 0,
       .running = 0,
       .enabled = false},
      {.name = "kind 0 while a call can start",
       .number = u"+1 555 0100",
       .kind = 0,
       .running = 1,
       .enabled = true},
      {.name = "another kind needs no more",
       .number = u"4711",
       .kind = 3,
       .running = 0,
       .enabled = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sip.number = row.number;
    sip.kind = row.kind;
    sip.sipCallAvailable = row.running;
    // Another session is opened in between, so the directory session is entered anew with this
    // row's values in place.
    chat->OpenChatSession(u"alex@sim.local", 0, 1);
    CChatGlobalDirectoryController* page = OpenDirectory();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ChatGlobalDirectoryPanelTestApi::GetCallButton(*page->GetPanel())->IsEnabled(),
              row.enabled);
  }
  // The click dials the plug-in's number with the contact's name.
  ClickControl(ChatGlobalDirectoryPanelTestApi::GetCallButton(*Directory()->GetPanel()));
  // The double still holds the last row's values, hence 4711. The one-entry list also proves that
  // opening the page for the rows dialled nothing.
  EXPECT_EQ(sip.dialled, std::vector<std::string>{"4711 | Help Desk"});
}

TEST_F(ChatGlobalDirectoryPageTest, ANewMessageChangesNothingOnThePage) {
  CChatGlobalDirectoryController* page = OpenDirectory();
  ASSERT_NE(page, nullptr);
  ChatMessageInfo record;
  record.sessionId = kDirectoryDesk;
  record.messageId = u"desk-1";
  record.senderJid = kDirectoryDesk;
  record.bodyText = u"hello";
  record.sendTime = Vrel::Time::ToTimeT(Vrel::Time::Now());
  EXPECT_EQ(page->AddMessage(record), 0);
  EXPECT_EQ(page->RemoveMessage(u"desk-1"), 0);
  // The record comes from the contact's own session, yet the list stays empty and the button stays
  // disabled.
  EXPECT_EQ(ChatGlobalDirectoryPanelTestApi::GetList(*page->GetPanel())->GetCount(), 0);
  EXPECT_FALSE(ChatGlobalDirectoryPanelTestApi::GetCallButton(*page->GetPanel())->IsEnabled());
  EXPECT_EQ(page->OnSessionChanged(4), 1);
}
