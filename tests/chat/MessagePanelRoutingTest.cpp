// Where the notifications of an open chat's controls go: Return in the compose box as the send
// request, the tool bar's labels folding when the bar gets too narrow and coming back at their
// width, the compose area's dragged height kept for every chat after a rest, the encryption
// icon's tooltip, the links of the notice in place of the compose box, the panel's own
// operations reaching the page once, the options bar losing the focus, and the new-chat
// page's cancel button, the header's name as a label, and a just-sent message's own look.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ComposeBoxFixture.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "duilib/HighDpi.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/chat/TextMsgItemTestApi.h"
#include "support/chat/ChatListControllerTestApi.h"

namespace {

// Triggers the panel's controls by simulated typing, keys and hovering, by notices through the
// paint manager, or by calling a control's own handler, and then reads what the panel, the data
// manager or the simulated host ended up with. The base fixture supplies the panel, its edit
// control and the window. Several effects are delayed, so tests pump the queue or advance the
// clock before they look, and some check on purpose that nothing has happened yet. The messenger
// log is read from its beginning, so a test compares counts taken before and after.
class MessagePanelRoutingTest : public pt::test::ComposeBoxFixture {
 protected:
  DuiLib::CControlUI* Control(const WCHAR* name) { return Find(panel, name); }
  // Counts over the whole log, with no mark. The prefix should include the opening bracket, or
  // longer operation names with the same beginning would count as well.
  size_t CallsStarting(const std::string& prefix) {
    const auto& lines = Host().Messenger().Calls().Lines();
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
};

TEST_F(MessagePanelRoutingTest, ReturnInTheComposeBoxIsTheSendRequest) {
  struct Row {
    const char* name;
    bool ctrl;
    const char16_t* left;  // the compose box afterwards
  };
  // A "/meet " with no one mentioned is carried out at once: the box is emptied.
  const Row rows[] = {
      {"Return", false, u""},
      {"Ctrl+Return breaks the line instead", true, u"/meet now\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Emptied first, since the Ctrl row leaves its text behind and each row has to start from
    // nothing.
    edit->SetText(u"");
    ASSERT_TRUE(pt::test::UiType(hwnd, u"chat_msg_panel_input", u"/meet now"));
    // Ctrl must already be down when Return arrives, and it is released afterwards so that it does
    // not change the keys of later input.
    if (row.ctrl) pt::testing::SendKey(hwnd, VK_CONTROL, true);
    pt::testing::PressKey(hwnd, VK_RETURN);
    if (row.ctrl) pt::testing::SendKey(hwnd, VK_CONTROL, false);
    pt::test::UiPump();
    EXPECT_EQ(edit->GetText().Str(), std::u16string(row.left));
  }
}

TEST_F(MessagePanelRoutingTest, TheToolBarFoldsItsFourLabelsBelowTheirWidthAndNeverAtNoWidth) {
  DuiLib::CControlUI* bar = Control(u"chat_msg_panel_action_bar");
  ASSERT_NE(bar, nullptr);
  const WCHAR* const tools[] = {u"btn_screen_shot",  u"btn_screen_shot_option", u"btn_upload",
                                u"btn_record_voice", u"btn_code_snippet",       u"btn_sendemoji"};
  for (const WCHAR* name : tools) ASSERT_NE(Control(name), nullptr) << pt::Utf16ToUtf8(name);
  // Only these four carry a text that can fold away. The screenshot option and the emoji button
  // count towards the width but keep their size.
  const std::pair<const WCHAR*, UINT> labelled[] = {
      {u"btn_screen_shot", chat_res::kStringScreenshot},
      {u"btn_upload", chat_res::kStringUploadFile},
      {u"btn_record_voice", chat_res::kStringRecordVoice},
      {u"btn_code_snippet", chat_res::kStringCodeSnippet}};
  // The labels' own widths (layout units) with the option's 20 and the emoji's 32, the
  // snippet's only while it shows; each tool's width is the same every time the labels show.
  for (const WCHAR* name : tools) Control(name)->SetVisible(true);
  // At 2000 units there is room for everything, so the widths noted below are those of unfolded
  // labels.
  bar->SetPos(RECT{0, 0, 2000, 32});
  const DuiLib::CHighDpi* dpi = panel->GetManager()->GetDPIObj();
  std::vector<int> shownWidths;
  int kAll = 0, snippet = 0;
  for (const WCHAR* name : tools) {
    shownWidths.push_back(Control(name)->GetWidth());
    auto* label = dynamic_cast<DuiLib::CLabelUI*>(Control(name));
    // A label that sizes itself is asked for its natural size, converted from pixels to layout
    // units; the others give their fixed width. The sum over all six is the narrowest bar that
    // still shows every label.
    const int own = label && label->IsAutoWidth() ? dpi->ToLogic(label->EstimateSize({0, 0}).cx)
                                                  : Control(name)->GetFixedWidth();
    kAll += own;
    if (std::u16string_view(name) == u"btn_code_snippet") snippet = own;
  }
  // 24 is the width of a folded tool. A snippet label no wider than that would gain nothing by
  // folding, and the rows would prove little about it.
  ASSERT_GT(snippet, 24);
  constexpr int kMore = -1;  // the stored width: more than the bar's
  struct Row {
    const char* name;
    int width;
    bool snippetShown;
    bool folded;
    // What the panel remembers as the labelled width: 0 while the labels show, the full sum while
    // they are folded. An emptied label can no longer be measured, so the number has to be kept.
    int stored;
  };
  // The order matters, as each row starts from the state the last one left. If the six tools came
  // to 400, a bar of 399 folds them and stores 400, widths of 0 and 399 keep it so, and 400 brings
  // the labels back and resets it to 0.
  const Row rows[] = {
      {.name = "a hidden tool takes no room",
       .width = kAll - snippet,
       .snippetShown = false,
       .folded = false,
       .stored = 0},
      {.name = "room for every label",
       .width = kAll,
       .snippetShown = true,
       .folded = false,
       .stored = 0},
      {.name = "a bar not laid out yet",
       .width = 0,
       .snippetShown = true,
       .folded = false,
       .stored = 0},
      {.name = "one unit short folds all four",
       .width = kAll - 1,
       .snippetShown = true,
       .folded = true,
       .stored = kAll},
      {.name = "no width while folded",
       .width = 0,
       .snippetShown = true,
       .folded = true,
       .stored = kAll},
      {.name = "wider but still short",
       .width = kAll - 1,
       .snippetShown = true,
       .folded = true,
       .stored = kAll},
      {.name = "back at the labelled width",
       .width = kAll,
       .snippetShown = true,
       .folded = false,
       .stored = 0},
      {.name = "the labels' own widths count once they are back",
       .width = 100,
       .snippetShown = true,
       .folded = true,
       .stored = kMore},
      {.name = "far wider", .width = 2000, .snippetShown = true, .folded = false, .stored = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const WCHAR* name : tools) Control(name)->SetVisible(true);
    Control(u"btn_code_snippet")->SetVisible(row.snippetShown);
    // Setting the position runs the layout, and it comes after the visibility changes so that the
    // fold is decided with the right set of tools.
    bar->SetPos(RECT{0, 0, row.width, 32});
    if (row.stored == kMore) EXPECT_GT(ChatMsgPanelTestApi::GetToolbarFullWidth(*panel), row.width);
    else EXPECT_EQ(ChatMsgPanelTestApi::GetToolbarFullWidth(*panel), row.stored);
    // The text is either on the label or in its tooltip, never in both: folding moves it over so
    // that the icon can still be identified, and unfolding moves it back.
    for (const auto& [name, text] : labelled) {
      SCOPED_TRACE(pt::Utf16ToUtf8(name));
      auto* label = dynamic_cast<DuiLib::CLabelUI*>(Control(name));
      ASSERT_NE(label, nullptr);
      const Vrel::CStringW expected = module_res::Text(text);
      EXPECT_EQ(label->GetText().Str(), row.folded ? u"" : expected.GetString());
      EXPECT_EQ(label->GetToolTip().Str(), row.folded ? expected.GetString() : u"");
      if (row.folded) {
        EXPECT_FALSE(label->IsAutoWidth());
        EXPECT_EQ(label->GetFixedWidth(), 24);
      }
    }
    // Only comparable when all six tools show in a bar that has a width. It proves that the folded
    // width of 24 does not stick after the labels return.
    if (!row.folded && row.snippetShown && row.width > 0) {
      for (size_t i = 0; i < std::size(tools); ++i)
        EXPECT_EQ(Control(tools[i])->GetWidth(), shownWidths[i]) << pt::Utf16ToUtf8(tools[i]);
    }
  }
}

TEST_F(MessagePanelRoutingTest, ADraggedComposeHeightIsKeptForEveryChatOnceTheDragRests) {
  DuiLib::CControlUI* whole = Control(u"chat_msg_panel_whole_input");
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(data, nullptr);
  DuiLib::CPaintManagerUI* pm = panel->GetManager();
  // Read before the first drag, because the stored height may already hold some value, and the
  // test must see that value survive the wait.
  const int before = data->LoadEditBoxHeight();
  // The new height has to be set before the notice, since the panel takes over the height the area
  // has at that moment.
  auto drag = [&](int height) {
    whole->SetFixedHeight(height);
    pm->SendNotify(whole, DUI_MSGTYPE_SEPAREADRAG);
  };
  drag(212);
  EXPECT_EQ(ChatMsgPanelTestApi::GetInputHeight(*panel), 212);
  // One millisecond short of the wait: the panel already works with 212 while the stored height is
  // still the old one. The next millisecond writes it.
  Advance(CChatUIManager::kDelayedSaveMs - 1);
  EXPECT_EQ(data->LoadEditBoxHeight(), before);
  Advance(1);
  EXPECT_EQ(data->LoadEditBoxHeight(), 212);

  // Each further step of the drag starts the wait again: only where it rests is written.
  drag(230);
  // The second step comes 300 ms after the first. Another 300 ms later the stored height is still
  // 212, although 600 ms have passed since 230 was set; 200 ms more, 500 after the last step, and
  // 240 is written without 230 ever being stored.
  Advance(300);
  drag(240);
  Advance(300);
  EXPECT_EQ(data->LoadEditBoxHeight(), 212);
  Advance(200);
  EXPECT_EQ(data->LoadEditBoxHeight(), 240);

  // Another control's drag is not the compose area's.
  pm->SendNotify(Control(u"chat_msg_panel_input_area"), DUI_MSGTYPE_SEPAREADRAG);
  // The area is changed to 250 before the message list's notice, so mistaking that notice for the
  // compose area's would show up as 250 instead of 240.
  whole->SetFixedHeight(250);
  pm->SendNotify(panel->GetMessageList(), DUI_MSGTYPE_SEPAREADRAG);
  Advance(CChatUIManager::kDelayedSaveMs);
  EXPECT_EQ(ChatMsgPanelTestApi::GetInputHeight(*panel), 240);
  EXPECT_EQ(data->LoadEditBoxHeight(), 240);
}

TEST_F(MessagePanelRoutingTest, TheEncryptionTipShowsWhileThePointerIsOverTheIcon) {
  const Vrel::CStringW tip(u"Messages in this chat are end-to-end encrypted");
  panel->SetEncryptionIcon(true, tip);
  // The icon needs its place in the layout before the pointer can be moved over it.
  Pump();
  ASSERT_TRUE(pt::test::UiHover(hwnd, u"chat_msg_panel_encryption_icon"));
  // The tooltip is a window of its own, outside the panel's control tree, so it is found by its
  // window class.
  HWND tooltip = FindWindowOfClass(u"TKNewTooltipWndClass");
  ASSERT_NE(tooltip, nullptr);
  EXPECT_TRUE(IsWindowVisible(tooltip));
  auto* text = static_cast<DuiLib::CLabelUI*>(pt::test::UiFindControl(tooltip, u"text"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText().Str(), tip.GetString());
  EXPECT_EQ(text->GetMaxWidth(), 180);

  // Moving on to the compose box takes the pointer off the icon, which has to hide the tip without
  // any further step.
  ASSERT_TRUE(pt::test::UiHover(hwnd, u"chat_msg_panel_input"));
  EXPECT_FALSE(IsWindowVisible(tooltip));
}

TEST_F(MessagePanelRoutingTest, TheNoticeLinksOpenTheBarredContactsPageOrTheContactRequest) {
  DuiLib::CControlUI* link = Control(u"fake_edit_input_link_text");
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(link, nullptr);
  ASSERT_NE(data, nullptr);
  const Vrel::CStringW barred = module_res::Text(chat_res::kStringNoticeBarredLink);
  Vrel::CStringW barredUpper = barred;
  // MakeUpper changes the string in place, hence the separate copy: the original text is still
  // needed for the other rows.
  barredUpper.MakeUpper();
  const Vrel::CStringW accept = module_res::Text(module_res::kStringContactAccept);
  // Builds a notice with exactly one link whose target and visible text are the same. For "Help"
  // the link part is "{a Help}{c #0C63CE}Help{/c}{/a}".
  auto linked = [](const Vrel::CStringW& target) {
    return u"You can't write now. {a " + target + u"}{c #0C63CE}" + target + u"{/c}{/a}";
  };
  struct Row {
    const char* name;
    Vrel::CStringW text;
    // With one link in the text only 0 is valid. Minus one becomes the largest unsigned value, and
    // 1 shifted left by 32 would turn into 0 if it were cut to 32 bits and would then open the
    // first link by mistake.
    WPARAM index;
    // True means that the index named a link, even one that opens nothing; false means that there
    // was no such link.
    bool answer;
    bool page;     // the app module opened the barred contact's page
    bool request;  // the user is asked to accept the contact request
  };
  const Row rows[] = {
      {.name = "the barred contact's link",
       .text = linked(barred),
       .index = 0,
       .answer = true,
       .page = true,
       .request = false},
      {.name = "its text in other letter case",
       .text = linked(barredUpper),
       .index = 0,
       .answer = true,
       .page = true,
       .request = false},
      {.name = "the contact request's link",
       .text = linked(accept),
       .index = 0,
       .answer = true,
       .page = false,
       .request = true},
      {.name = "a link of neither text",
       .text = linked(u"Help"),
       .index = 0,
       .answer = true,
       .page = false,
       .request = false},
      {.name = "an index past the links",
       .text = linked(barred),
       .index = 1,
       .answer = false,
       .page = false,
       .request = false},
      {.name = "a stray index",
       .text = linked(barred),
       .index = static_cast<WPARAM>(-1),
       .answer = false,
       .page = false,
       .request = false},
      {.name = "an index past any link count",
       .text = linked(barred),
       .index = WPARAM{1} << 32,
       .answer = false,
       .page = false,
       .request = false},
  };
  const sim::SimAppModule& app = Host().App();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    link->SetText(row.text);
    // Cleared for each row, because the contact request sets it and the next row would otherwise
    // seem to have asked as well.
    data->SetContactNoticeFlag(0);
    // The host's list grows over the rows, so a row is judged by the difference: one more entry if
    // it opens the page, none if it does not.
    const size_t pages = app.OwnedDialogValues().size();
    DuiLib::TNotifyUI msg;
    msg.pSender = link;
    msg.sType = DUI_MSGTYPE_LINK;
    msg.wParam = row.index;
    EXPECT_EQ(link->OnNotify(&msg), row.answer);
    // Fatal, because the lines below read the last entry, and that is undefined on an empty list.
    ASSERT_EQ(app.OwnedDialogValues().size(), pages + (row.page ? 1 : 0));
    if (row.page) {
      EXPECT_EQ(app.OwnedWindowRequests().back(), hwnd);
      EXPECT_EQ(app.OwnedDialogValues().back(), (std::pair<WPARAM, LPARAM>{13, 0}));
    }
    EXPECT_EQ(data->GetContactNoticeFlag(), row.request ? 1u : 0u);
  }
}

TEST_F(MessagePanelRoutingTest, ThePanelsOwnOperationsReachThePageOnce) {
  DuiLib::CPaintManagerUI* pm = panel->GetManager();
  struct Row {
    const char* name;
    DuiLib::CControlUI* sender;
    WPARAM state;
    // The list sits inside the panel, so a notice from it could be passed on at more than one
    // level; the page must still report the state a single time.
    size_t sent;
  };
  const Row rows[] = {
      {"the panel's own", panel, 1, 1},
      {"one of a control inside it", panel->GetMessageList(), 2, 1},
      {"one of no control", nullptr, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Back to no typing in between, so each row's state is a change.
    panel->GetMsgController()->OnAsyncOperation(u"asyncop_userinputchanage", 0, 0);
    // Taken after the reset above, so that a report made by the reset is not part of the
    // difference.
    const size_t before = CallsStarting("SendTypingState(");
    // The last argument queues the notice instead of delivering it at once, so nothing can be
    // counted until the queue has been pumped.
    pm->SendNotify(row.sender, u"asyncop_userinputchanage", row.state, 0, true);
    Pump();
    EXPECT_EQ(CallsStarting("SendTypingState(") - before, row.sent);
  }
}

TEST_F(MessagePanelRoutingTest, TheOptionsBarLosingTheFocusHidesTheDockButton) {
  DuiLib::CControlUI* dock = Control(u"btn_dock_in_out");
  DuiLib::CControlUI* options = Control(u"chat_options_bar");
  ASSERT_NE(dock, nullptr);
  ASSERT_NE(options, nullptr);
  DuiLib::CPaintManagerUI* pm = panel->GetManager();
  // Shown by hand, so that the test can see it being hidden. The message list loses the focus
  // first, to prove that not every loss of focus hides the button.
  dock->SetVisible(true);
  pm->SendNotify(panel->GetMessageList(), DUI_MSGTYPE_KILLFOCUS);
  EXPECT_TRUE(dock->IsNativeVisible());
  pm->SendNotify(options, DUI_MSGTYPE_KILLFOCUS);
  EXPECT_FALSE(dock->IsNativeVisible());
}

// The name is drawn as a label while the pointer crosses the header: no chat name can be
// edited yet, so nothing lights it up like an edit field.
TEST_F(MessagePanelRoutingTest, HoveringTheHeaderShowsTheDockButtonAndLeavesTheNameUnlit) {
  DuiLib::CControlUI* name = Control(u"btn_session_group_name");
  DuiLib::CControlUI* dock = Control(u"btn_dock_in_out");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(dock, nullptr);
  // The pointer goes from the header area onto the name inside it. The button has to stay visible
  // across that step, and the name's background has to stay unset on both.
  for (const WCHAR* target : {u"btn_session_group_info", u"btn_session_group_name"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(target));
    ASSERT_TRUE(pt::test::UiHover(hwnd, target));
    EXPECT_TRUE(dock->IsNativeVisible());
    EXPECT_EQ(name->GetBkColor(), 0u);
  }
}

TEST_F(MessagePanelRoutingTest, TheNewChatPagesCancelLeavesThePageAfterTheClick) {
  ASSERT_TRUE(GetChatUIManager()->OpenNewChatPage(1));
  Pump();
  CChatPageController* pages = GetChatPageController();
  ASSERT_NE(pages, nullptr);
  // The cast makes sure that the host is a message page, since only that type gives access to the
  // panel holding the cancel button.
  auto* page = dynamic_cast<CChatMsgController*>(pages->GetSessionHost(u""));
  ASSERT_NE(page, nullptr);
  DuiLib::CControlUI* cancel = Find(page->GetPanel(), u"cancel_add_to_chat");
  ASSERT_NE(cancel, nullptr);
  // Built by hand and passed straight to the button, so the test can look at the page between the
  // handling of the click and the work that follows it.
  DuiLib::TNotifyUI click;
  click.pSender = cancel;
  click.sType = DUI_MSGTYPE_CLICK;
  // The click stops at the panel and the page is still there while it is handled.
  EXPECT_FALSE(cancel->OnNotify(&click));
  // Removing the page at once would destroy the button while its own handler is still running, so
  // the page has to survive until the queue is pumped.
  EXPECT_NE(pages->FindSessionPage(u""), nullptr);
  Pump();
  EXPECT_EQ(pages->FindSessionPage(u""), nullptr);
  // The page and its row in the chat list are separate things, and leaving has to remove both.
  EXPECT_FALSE(ChatListControllerTestApi::HasNewChatRow(*pages->GetChatList()));
}

}  // namespace

// The row of a message the user just sent has the user's own type and bubble before the
// backend reports the message back.
TEST_F(MessagePanelRoutingTest, AJustSentMessageHasTheUsersOwnBubbleAtOnce) {
  edit->SetText(u"");
  ASSERT_TRUE(pt::test::UiType(hwnd, u"chat_msg_panel_input", u"hello there"));
  pt::testing::PressKey(hwnd, VK_RETURN);
  pt::test::UiPump();
  CListUIEx* list = panel->GetMessageList();
  ASSERT_NE(list, nullptr);
  CTextMsgItemUI* sent = nullptr;
  // Searched from the end, because the newest row is the one just sent. Items of other kinds fail
  // the cast and are skipped, and the loop stops at the first text row.
  for (int i = list->GetCount() - 1; i >= 0 && !sent; --i)
    sent = dynamic_cast<CTextMsgItemUI*>(list->GetItemAt(i));
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->GetMessageType(), text_row::kTypeSent);
  // Looks for the file name anywhere in the image string, so a path or drawing attributes around
  // it do not matter.
  EXPECT_NE(std::u16string(TextMsgItemTestApi::GetBubbleImage(*sent).View())
                .find(u"msg_bubble_sent_by_myself.svg"),
            std::u16string::npos);
}
