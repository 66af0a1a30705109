// The compose box of an open chat: what it tells its panel while the user types, pauses and
// empties it, when a changed selection arms the formatting bar, emoji picked with and
// without Ctrl, files pasted by an editor that sends nothing, and the menu all boxes share.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "ChatInputBoxHelperTestApi.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "ComposeBoxFixture.h"
#include "sim/SimHost.h"
#include "support/module/SessionHostDouble.h"
#include "support/platform/SolidBitmap.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using InputBoxApi = CChatInputBoxHelperTestApi;

class ChatInputBoxHelperTest : public pt::test::ComposeBoxFixture {
 protected:
  void SetUp() override {
    ComposeBoxFixture::SetUp();
    if (HasFatalFailure()) return;
    panel->GetManager()->AddNotifier(&recorder);
    edit->SetFocus();
  }
  void TearDown() override {
    if (panel) panel->GetManager()->RemoveNotifier(&recorder);
    pt::testing::SetKeyState(VK_LCONTROL, false);
    pt::testing::SetKeyState(VK_RCONTROL, false);
    ComposeBoxFixture::TearDown();
  }
  void Type(const std::u16string& text) {
    pt::testing::TypeText(hwnd, text);
    Pump();
  }
  void Key(UINT vk) {
    pt::testing::PressKey(hwnd, vk);
    Pump();
  }
  IEmojiItem* AnyEmoji() { return GetChatUIManager()->GetEmojiHelper()->GetEmojiItem(0, 0); }

  CInputBoxTypingRecorder recorder;
};

TEST_F(ChatInputBoxHelperTest, InitTurnsTheEditIntoAComposeBox) {
  EXPECT_EQ(edit->GetEventMask() & 0x80001u, 0x80001u);
  EXPECT_TRUE(edit->IsRich());
  EXPECT_TRUE(edit->IsSpellCheck());
  EXPECT_TRUE(edit->IsWantCtrlReturn());
  EXPECT_EQ(edit->GetBkColor(), 0xFFFFFFFFu);
  EXPECT_EQ(helper->GetPaintManager(), panel->GetManager());
  EXPECT_EQ(helper->GetEmojiButton(), panel->FindSubControl(u"btn_sendemoji"));
  EXPECT_EQ(helper->GetHostWindow(), hwnd);
  EXPECT_EQ(helper->GetMsgPanel(), panel);
}

TEST_F(ChatInputBoxHelperTest, TypingDeletingAndPausingTellThePanelTheTypingState) {
  Type(u"a");
  EXPECT_EQ(recorder.states, (std::vector<int>{3}));
  EXPECT_TRUE(InputBoxApi::TypingArmed(*helper));
  Key(VK_BACK);
  EXPECT_EQ(recorder.states, (std::vector<int>{3, 2}));
  EXPECT_FALSE(InputBoxApi::TypingArmed(*helper));

  // A pause of five seconds after typing ends the typing once.
  recorder.states.clear();
  Type(u"b");
  Advance(CChatInputBoxHelper::kTypingPauseMs - 1);
  EXPECT_TRUE(InputBoxApi::TypingArmed(*helper));
  Advance(1);
  EXPECT_FALSE(InputBoxApi::TypingArmed(*helper));
  Advance(CChatInputBoxHelper::kTypingPauseMs);
  EXPECT_EQ(recorder.states, (std::vector<int>{3}));
  // The peer heard each change of state once: typing, the box emptied, typing, the pause.
  std::vector<std::string> sent;
  for (const std::string& line : Host().Messenger().Calls().Lines())
    if (line.rfind("SendTypingState", 0) == 0) sent.push_back(line);
  EXPECT_EQ(sent, (std::vector<std::string>{
                      "SendTypingState(alex@sim.local,3)", "SendTypingState(alex@sim.local,2)",
                      "SendTypingState(alex@sim.local,3)", "SendTypingState(alex@sim.local,4)"}));
}

TEST_F(ChatInputBoxHelperTest, ABoxHoldingOnlyAPictureIsStillBeingTyped) {
  HBITMAP picture = pt::test::SolidBitmap(20, 20, 0xFF3366CC);
  ASSERT_TRUE(edit->InsertBitmapWithID(picture, 1));
  Pump();
  ASSERT_TRUE(helper->HasEmbeddedObjects());
  ASSERT_FALSE(recorder.states.empty());
  EXPECT_EQ(recorder.states.back(), 3);
  EXPECT_TRUE(InputBoxApi::TypingArmed(*helper));
  DeleteObject(picture);
}

TEST_F(ChatInputBoxHelperTest, OnlyAChangedSelectionArmsTheFormattingBar) {
  Type(u"Ship the beta");
  Advance(CChatInputBoxHelper::kFormatBarDelayMs);
  ASSERT_FALSE(InputBoxApi::FormatBarArmed(*helper));
  edit->SetSel(9, 13);
  Pump();
  EXPECT_TRUE(InputBoxApi::FormatBarArmed(*helper));
  Advance(CChatInputBoxHelper::kFormatBarDelayMs);
  EXPECT_FALSE(InputBoxApi::FormatBarArmed(*helper));
  edit->SetSel(9, 13);
  Pump();
  EXPECT_FALSE(InputBoxApi::FormatBarArmed(*helper));
}

TEST_F(ChatInputBoxHelperTest, CtrlKeepsPickingEmojiWithoutMovingTheFocus) {
  IEmojiItem* emoji = AnyEmoji();
  ASSERT_NE(emoji, nullptr);
  struct Row {
    UINT ctrl;
    bool focusBack;
  } rows[] = {{0, true}, {VK_LCONTROL, false}, {VK_RCONTROL, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.ctrl);
    if (row.ctrl) pt::testing::SetKeyState(row.ctrl, true);
    panel->GetMessageList()->SetFocus();
    helper->OnEmojiSelected(emoji);
    EXPECT_EQ(edit->IsFocused(), row.focusBack);
    if (row.ctrl) pt::testing::SetKeyState(row.ctrl, false);
  }
  // No emoji: the focus stays where it is.
  panel->GetMessageList()->SetFocus();
  helper->OnEmojiSelected(nullptr);
  EXPECT_FALSE(edit->IsFocused());
}

TEST_F(ChatInputBoxHelperTest, AChosenMemberRowBecomesAMention) {
  Type(u"hi @B");
  helper->OnAtListChoose(u"x", u"nobody", 7);
  helper->OnAtListChoose(u"bo@sim.local", u"Bo", 3);
  std::vector<MentionRangeInfo> mentions;
  CChatInputBoxHelperTestApi::GetInputHandler(*helper)->GetMentions(mentions);
  ASSERT_EQ(mentions.size(), 1u);
  EXPECT_EQ(mentions[0].id, u"bo@sim.local");
  EXPECT_EQ(edit->GetText().Str(), u"hi @Bo");
  // A box that writes into no open chat shows no list and has no attachment list.
  CChatInputBoxHelper unbound;
  EXPECT_EQ(unbound.OnMentionTriggerTyped(), 0);
  EXPECT_EQ(unbound.OnChannelFilter(u"gen"), 0);
  EXPECT_EQ(unbound.GetAttachmentCount(), -1);
  EXPECT_EQ(helper->GetAttachmentCount(), 0);
}

// A box whose chat page is a recording double.
struct HostedInputBox : CChatInputBoxHelper {
  ISessionHost* GetSessionHost() const override { return host; }
  pt::test::SessionHostDouble* host = nullptr;
};

TEST_F(ChatInputBoxHelperTest, PastedFilesAndMentionListsGoToTheChatsPage) {
  pt::test::SessionHostDouble page;
  HostedInputBox box;
  box.host = &page;
  box.OnFilePasted(u"/tmp/report.pdf");
  EXPECT_EQ(box.OnMentionFilter(u"al"), 1);
  EXPECT_EQ(box.OnChannelTriggerTyped(), 1);
  // An in-place editor sends nothing through the page.
  box.SetSendThrough(0);
  box.OnFilePasted(u"/tmp/photo.jpg");
  EXPECT_EQ(page.calls, (std::vector<std::string>{"SendFiles(/tmp/report.pdf,0)",
                                                  "UpdateAtList(al)", "ShowAtListFor()"}));
  // The search for members has nothing to show.
  EXPECT_EQ(box.OnCommandMemberPick(false), 0);
}

TEST_F(ChatInputBoxHelperTest, BoxesShareOneMenuUntilTheLastGoes) {
  // The compose box, and the reply box under the chat's last replyable message.
  const int open = CChatInputBoxHelperTestApi::GetSharedMenuUsers();
  ASSERT_GE(open, 1);
  Skarn::CSafeDrawMenu* shared = CChatInputBoxHelper::GetSharedMenu();
  ASSERT_NE(shared, nullptr);
  {
    // A second box, in a window of its own.
    pt::test::CRichEditTestWindow window(
        u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"60\"/></VerticalLayout></Window>");
    HWND second = window.Open();
    ASSERT_NE(second, nullptr);
    auto* other = window.Find<DuiLib::CRichEditUI>(u"re");
    CChatInputBoxHelper box;
    CSessionEditInputHandler handler(&box, other, nullptr);
    box.Init(other, &handler, nullptr);
    EXPECT_EQ(CChatInputBoxHelperTestApi::GetSharedMenuUsers(), open + 1);
    EXPECT_EQ(CChatInputBoxHelper::GetSharedMenu(), shared);
    {
      // Init without a handler attaches nothing and counts nothing.
      CChatInputBoxHelper idle;
      idle.Init(other, nullptr, nullptr);
      EXPECT_FALSE(idle.IsAttached());
    }
    EXPECT_EQ(CChatInputBoxHelperTestApi::GetSharedMenuUsers(), open + 1);
    handler.DetachEdit();
    DestroyWindow(second);
  }
  EXPECT_EQ(CChatInputBoxHelperTestApi::GetSharedMenuUsers(), open);
  EXPECT_EQ(CChatInputBoxHelper::GetSharedMenu(), shared);
  // Closing the chat lets go of the last box.
  GetChatUIManager()->CloseSession(u"alex@sim.local");
  Pump();
  panel = nullptr;
  EXPECT_EQ(CChatInputBoxHelperTestApi::GetSharedMenuUsers(), 0);
  EXPECT_EQ(CChatInputBoxHelper::GetSharedMenu(), nullptr);
}

}  // namespace
