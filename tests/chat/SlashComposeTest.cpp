// Slash commands typed into the compose box of the chat with the stand-up bot: the client's
// own commands that match, "/call" only while calls are available, the 50 ms pause, the
// bot's commands with the command used last, the list the handler opens itself, no match,
// and a chosen command going into the text.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatInputBoxHelperTestApi.h"
#include "MessagePanelFixture.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/ChatSlashCommandWnd.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "support/chat/ChatSlashCommandWndTestApi.h"
#include "support/module/PluginManagerTestApi.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace slash_compose_test {

constexpr WCHAR kBot[] = u"standup-bot@sim.local";

// A calling plug-in that reports calls as available or not.
class CallsDouble : public ptui_sipcall_plugin_manager {
 public:
  explicit CallsDouble(int available) : available_(available) {}
  void OnBuddyChanged(const WCHAR*) override {}
  void OnBuddySearchResult(const WCHAR*, int) override {}
  void OnPhoneSearchResult(const WCHAR*, int) override {}
  void InitModuleEx(WPARAM, WPARAM, WPARAM, WPARAM) override {}
  std::u16string GetActiveCallId() override { return u""; }
  bool TransferCall(const tagCallTransferRequest&) override { return false; }
  int IsSipCallAvailable() override { return available_; }

 private:
  int available_;
};

std::vector<std::string> Words(const SlashCommandList& commands) {
  std::vector<std::string> words;
  for (const tagSlashCommand& c : commands) words.push_back(pt::Utf16ToUtf8(c.word));
  return words;
}

class SlashComposeTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kBot);
    ASSERT_NE(panel, nullptr);
    edit = panel->GetInput();
    ASSERT_NE(edit, nullptr);
    helper = &panel->GetInputBoxHelper();
    hwnd = panel->GetManager()->GetPaintWindow();
    // The panel turns the slash filter on for the bot's chat: the text after "/" is a filter
    // and the bot's own commands are asked for.
    edit->SetFocus();
  }
  void TearDown() override {
    if (installed_)
      delete PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), nullptr);
    MessagePanelFixture::TearDown();
  }
  void InstallCalls(int available) {
    delete PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(),
                                                             new CallsDouble(available));
    installed_ = true;
  }
  void Type(const std::u16string& text) {
    pt::testing::TypeText(hwnd, text);
    Pump();
  }
  // The popup's rows in use: kind, then the title or the command line; "*" on the selected.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    CChatSlashCommandWnd* popup = container->GetSlashCommandWnd();
    if (!popup || !container->IsSlashCommandWndVisible()) return rows;
    for (int i = 0; i < CChatSlashCommandWndTestApi::GetList(*popup)->GetCount(); ++i) {
      CChatSlashCommandItem* row = popup->GetRow(i);
      if (!row->IsVisible()) continue;
      std::string text = std::to_string(row->GetKind()) + " ";
      text += pt::Utf16ToUtf8(
          (row->IsCommandRow() ? row->GetPrefix() + u" " + row->GetParameters() : row->GetTitle())
              .GetString());
      if (row == popup->GetSelectedRow()) text += " *";
      rows.push_back(text);
    }
    return rows;
  }
  std::string Text() const { return pt::Utf16ToUtf8(edit->GetText().GetData()); }

  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CChatMsgPanel* panel = nullptr;
  DuiLib::CRichEditUI* edit = nullptr;
  CChatInputBoxHelper* helper = nullptr;
  HWND hwnd = nullptr;
  bool installed_ = false;
};

TEST_F(SlashComposeTest, TheClientsOwnCommandsMatchTheirStartInAnyCase) {
  struct Case {
    const char16_t* query;
    int calls;  // -1 no plug-in, else what it reports
    std::vector<std::string> words;
  } cases[] = {
      {u"", -1, {"/meet"}}, {u"M", -1, {"/meet"}},        {u"meets", -1, {}},    {u"c", -1, {}},
      {u"", 0, {"/meet"}},  {u"", 1, {"/meet", "/call"}}, {u"CA", 1, {"/call"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.query) + " calls " + std::to_string(c.calls));
    if (c.calls >= 0) InstallCalls(c.calls);
    const SlashCommandList built = CChatInputBoxHelper::BuildBuiltInSlashCommands(c.query);
    EXPECT_EQ(Words(built), c.words);
    for (const tagSlashCommand& command : built) {
      EXPECT_TRUE(command.first.empty());
      EXPECT_FALSE(command.third.empty());
    }
  }
}

TEST_F(SlashComposeTest, ASlashInTheBotsChatOffersItsCommandsTheClientsAndTheLastUsed) {
  Type(u"/");
  Advance(CChatInputBoxHelper::kSlashDelayMs);
  Advance(CChatSlashCommandWnd::kSelectDelayMs);
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"1 Standup Bot", "2 /standup skip",
                                      "2 /standup today [what you did]", "5 Ostrel Meetings",
                                      "6 /meet ", "3 ", "4 /standup today shipped the beta *"}));
  // The popup stands above the box, at least as wide as it.
  RECT popup = {};
  GetWindowRect(container->GetSlashCommandWndHwnd(), &popup);
  const POINT point = helper->GetSlashPopupPoint();
  EXPECT_EQ(popup.left, point.x);
  EXPECT_LT(popup.bottom, point.y);
  EXPECT_GE(popup.right - popup.left, std::max(helper->GetSlashPopupWidth(), 528));

  // Up and Return in the popup: the client's "/meet" goes into the text and the popup hides.
  HWND list = container->GetSlashCommandWndHwnd();
  SendMessageW(list, WM_KEYDOWN, VK_UP, 0);
  SendMessageW(list, WM_KEYDOWN, VK_RETURN, 0);
  Pump();
  EXPECT_FALSE(container->IsSlashCommandWndVisible());
  EXPECT_EQ(Text().substr(0, 5), "/meet");
}

TEST_F(SlashComposeTest, TheChatWithOneselfKeepsTheBoxsOwnSlashSetting) {
  // The bot's chat filters its commands (the fixture's box); the chat with oneself is left as
  // the box had it, so its "/" opens the handler's own list: the client's commands only.
  panel = Open(u"ada.quill@sim.local");
  ASSERT_NE(panel, nullptr);
  edit = panel->GetInput();
  helper = &panel->GetInputBoxHelper();
  hwnd = panel->GetManager()->GetPaintWindow();
  edit->SetFocus();
  Type(u"/");
  Advance(CChatInputBoxHelper::kSlashDelayMs + CChatSlashCommandWnd::kSelectDelayMs);
  EXPECT_TRUE(CChatInputBoxHelperTestApi::IsSlashFromHandler(*helper));
}

TEST_F(SlashComposeTest, ChangesWithinTheDelayUpdateOnceAndNoMatchHides) {
  Type(u"/");
  Advance(30);
  Type(u"s");
  Advance(30);
  // The first change's time passed, but the second one restarted the pause.
  EXPECT_FALSE(container->IsSlashCommandWndVisible());
  Advance(20 + CChatSlashCommandWnd::kSelectDelayMs);
  // "s" begins the bot's prefix: both its commands, with the line used last.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Standup Bot", "2 /standup skip",
                                              "2 /standup today [what you did]", "3 ",
                                              "4 /standup today shipped the beta *"}));
  // "sk" is past the prefix: only "skip" holds it, and the line used last does not.
  Type(u"k");
  Advance(CChatInputBoxHelper::kSlashDelayMs + CChatSlashCommandWnd::kSelectDelayMs);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Standup Bot", "2 /standup skip *"}));
  Type(u"zzz");
  Advance(CChatInputBoxHelper::kSlashDelayMs);
  EXPECT_FALSE(container->IsSlashCommandWndVisible());
}

TEST_F(SlashComposeTest, TheListTheHandlerOpensSkipsTheAppsCommands) {
  helper->OnSlashCommandTyped(u"");
  Advance(CChatInputBoxHelper::kSlashDelayMs + CChatSlashCommandWnd::kSelectDelayMs);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"5 Ostrel Meetings", "6 /meet  *"}));
  // It shows even when nothing of the client's own matches.
  helper->OnSlashCommandTyped(u"zzz");
  Advance(CChatInputBoxHelper::kSlashDelayMs);
  EXPECT_TRUE(container->IsSlashCommandWndVisible());
  helper->SetSlashListVisible(false);
  EXPECT_FALSE(container->IsSlashCommandWndVisible());
}

TEST_F(SlashComposeTest, ABotCommandChosenWithTabBecomesTheTextWithItsPlaceholderSelected) {
  Type(u"/sk");
  Advance(CChatInputBoxHelper::kSlashDelayMs + CChatSlashCommandWnd::kSelectDelayMs);
  ASSERT_EQ(Rows(), (std::vector<std::string>{"1 Standup Bot", "2 /standup skip *"}));
  container->GetSlashCommandWnd()->ChooseCommand(CChatSlashCommandWnd::kChooseTab, u"/sk");
  Pump();
  EXPECT_FALSE(container->IsSlashCommandWndVisible());
  EXPECT_EQ(Text(), "/standup skip ");
}

}  // namespace slash_compose_test
