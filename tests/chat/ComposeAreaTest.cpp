// An open chat's compose area: the compose box shows while the user may write, the notice
// box tells why not (with the buddy's name as written, cut to fit), the limited-broadcast
// notice replaces the box, and the box grows with its content up to its maximum.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "duilib/HtmlText.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "MessagePanelFixture.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

// 33 units; 31 units and a pair that starts at unit 32; markup and a placeholder.
const std::u16string kComposeLongName = u"Maximilian Alexander Wolfgang Bo";
const std::u16string kPairName = std::u16string(31, u'p') + u"\U0001F600" + u"tail";
const std::u16string kEvilName = u"{a evil}x@2";

class ComposeAreaTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    const std::pair<const char*, std::u16string> buddies[] = {
        {"long@sim.local", kComposeLongName + u"!"},
        {"pair@sim.local", kPairName},
        {"evil@sim.local", kEvilName},
    };
    for (const auto& [jid, name] : buddies) {
      Json::Value buddy;
      buddy["jid"] = jid;
      buddy["name"] = pt::Utf16ToUtf8(name);
      buddy["email"] = jid;
      root["buddies"].append(buddy);
      Json::Value session;
      session["id"] = jid;
      root["sessions"].append(session);
    }
    return true;
  }
  static std::u16string Notice(CChatMsgPanel* panel) {
    return std::u16string(Find(panel, u"fake_edit_input_link_text")->GetText().View());
  }
  static bool Shown(CChatMsgPanel* panel, const WCHAR* name) {
    return Find(panel, name)->IsVisible();
  }
};

}  // namespace

TEST_F(ComposeAreaTest, TheNoticeShowsTheLastReasonWrittenAndStaysWhileAnyIsOn) {
  CChatMsgPanel* panel = Open(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ChatMsgPanelTestApi::GetInputAllowedMask(*panel), 15);
  EXPECT_TRUE(Shown(panel, u"chat_msg_panel_whole_input"));
  EXPECT_FALSE(Shown(panel, u"fake_edit_input"));

  ASSERT_TRUE(panel->SetFakeInputReasonA(true));
  EXPECT_EQ(
      Notice(panel),
      u"You can't send messages to Alex Rivera right now. {a Settings}{c #0C63CE}Settings{/c}{/a}");
  ASSERT_TRUE(panel->SetDeactivatedNotice(true));
  EXPECT_EQ(Notice(panel), u"Alex Rivera's account has been deactivated.");
  EXPECT_EQ(ChatMsgPanelTestApi::GetFakeInputMask(*panel), 3);
  EXPECT_EQ(ChatMsgPanelTestApi::GetInputAllowedMask(*panel), 12);

  // A off with B on: the notice box stays and the compose box stays hidden.
  panel->SetFakeInputReasonA(false);
  EXPECT_EQ(ChatMsgPanelTestApi::GetFakeInputMask(*panel), 2);
  EXPECT_TRUE(Shown(panel, u"fake_edit_input"));
  EXPECT_FALSE(Shown(panel, u"chat_msg_panel_whole_input"));
  // The two texts of B share their bit.
  panel->SetDisabledNotice(true);
  EXPECT_EQ(Notice(panel), u"Alex Rivera's account has been disabled.");
  panel->SetDeactivatedNotice(false);
  EXPECT_EQ(ChatMsgPanelTestApi::GetFakeInputMask(*panel), 0);
  EXPECT_FALSE(Shown(panel, u"fake_edit_input"));
  EXPECT_TRUE(Shown(panel, u"chat_msg_panel_whole_input"));
}

TEST_F(ComposeAreaTest, ClearingAnyAllowBitHidesTheComposeBox) {
  CChatMsgPanel* panel = Open(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  struct Row {
    const char* name;
    bool (CChatMsgPanel::*set)(bool);
    int allowed;
    int notice;
  };
  const Row rows[] = {
      {"A", &CChatMsgPanel::SetFakeInputReasonA, 14, 1},
      {"B", &CChatMsgPanel::SetDeactivatedNotice, 13, 2},
      {"posting", &CChatMsgPanel::SetPostingAllowed, 11, 0},
      {"C", &CChatMsgPanel::SetFakeInputReasonC, 7, 4},
  };
  for (const Row& row : rows) {
    // Posting is an allow switch: false takes the bit away.
    const bool posting = row.set == &CChatMsgPanel::SetPostingAllowed;
    ASSERT_TRUE((panel->*row.set)(!posting)) << row.name;
    EXPECT_EQ(ChatMsgPanelTestApi::GetInputAllowedMask(*panel), row.allowed) << row.name;
    EXPECT_EQ(ChatMsgPanelTestApi::GetFakeInputMask(*panel), row.notice) << row.name;
    EXPECT_FALSE(Shown(panel, u"chat_msg_panel_whole_input")) << row.name;
    (panel->*row.set)(posting);
    EXPECT_EQ(ChatMsgPanelTestApi::GetInputAllowedMask(*panel), 15) << row.name;
    EXPECT_TRUE(Shown(panel, u"chat_msg_panel_whole_input")) << row.name;
  }
}

TEST_F(ComposeAreaTest, PostingNotAllowedShowsTheLimitedBroadcastNotice) {
  CChatMsgPanel* panel = Open(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->SetPostingAllowed(false));
  EXPECT_TRUE(Shown(panel, u"limited_broadcast_area"));
  EXPECT_FALSE(Shown(panel, u"chat_msg_panel_whole_input"));
  EXPECT_EQ(std::u16string(Find(panel, u"lb_limited_broadcast")->GetText().View()),
            u"Posting is limited in this chat.");
  ASSERT_TRUE(panel->SetPostingAllowed(true));
  EXPECT_FALSE(Shown(panel, u"limited_broadcast_area"));
  EXPECT_TRUE(Shown(panel, u"chat_msg_panel_whole_input"));
}

TEST_F(ComposeAreaTest, ReasonCOffersItsLinkOnlyWhenTheMessengerSaysSo) {
  CChatMsgPanel* panel = Open(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  panel->SetFakeInputReasonC(true);
  EXPECT_EQ(Notice(panel), u"Alex Rivera can't receive chat messages.");
  Host().Script().SetNoticeLinkOffered(u"alex@sim.local", 1);
  panel->SetFakeInputReasonC(true);
  EXPECT_EQ(Notice(panel),
            u"Alex Rivera can't receive chat messages. {a Accept}{c #0C63CE}Accept{/c}{/a}");
}

TEST_F(ComposeAreaTest, TheBuddysNameIsCutTo32UnitsAndShownAsWritten) {
  struct Row {
    const WCHAR* session;
    std::u16string shown;
  };
  const Row rows[] = {
      {u"long@sim.local", kComposeLongName + u"..."},
      // Unit 32 starts a pair: the cut is one unit shorter.
      {u"pair@sim.local", std::u16string(31, u'p') + u"..."},
  };
  for (const Row& row : rows) {
    CChatMsgPanel* panel = Open(row.session);
    ASSERT_NE(panel, nullptr);
    panel->SetDeactivatedNotice(true);
    EXPECT_EQ(Notice(panel), row.shown + u"'s account has been deactivated.")
        << pt::Utf16ToUtf8(row.session);
  }
}

TEST_F(ComposeAreaTest, ANameWithMarkupAndAPlaceholderAddsNoLink) {
  CChatMsgPanel* panel = Open(u"evil@sim.local");
  ASSERT_NE(panel, nullptr);
  panel->SetFakeInputReasonA(true);
  auto* text = dynamic_cast<DuiLib::CLabelUI*>(Find(panel, u"fake_edit_input_link_text"));
  ASSERT_NE(text, nullptr);
  // The name reads as written; only the notice's own link is a link.
  const std::u16string plain(DuiLib::CRenderEngine::GetHtmlPlainText(text->GetText()).View());
  EXPECT_EQ(plain, u"You can't send messages to {a evil}x@2 right now. Settings");
  EXPECT_EQ(DuiLib::ParseHtmlText(text->GetText().View()).links.size(), 1u);
}

TEST_F(ComposeAreaTest, GrowingContentStopsAtTheMaximumPlusTheAttachments) {
  CChatMsgPanel* panel = Open(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  auto* input = dynamic_cast<DuiLib::CRichEditUI*>(Find(panel, u"chat_msg_panel_input"));
  DuiLib::CControlUI* whole = Find(panel, u"chat_msg_panel_whole_input");
  DuiLib::CControlUI* files = Find(panel, u"chat_msg_panel_files_container");
  ASSERT_NE(input, nullptr);
  const int preferred = ChatMsgPanelTestApi::GetInputHeight(*panel);
  const int maxEdit = input->GetMaxHeight();
  EXPECT_EQ(preferred, whole->GetFixedHeight());

  input->SetText(u"one line");
  panel->FitComposeHeight();
  EXPECT_EQ(whole->GetFixedHeight(), preferred);

  std::u16string tall;
  for (int i = 0; i < 60; ++i) tall += u"line\n";
  // Written at the caret as typing does: the box fits itself on every change of its text.
  input->SetText(u"");
  input->ReplaceSel(tall.c_str(), false);
  const int range = panel->FitComposeHeight();
  EXPECT_EQ(whole->GetFixedHeight(), maxEdit);
  EXPECT_GT(range, 0);
  EXPECT_EQ(input->GetVScrollPos(), input->GetVScrollRange().cx) << "the caret stays in view";

  files->SetVisible(true);
  panel->FitComposeHeight();
  EXPECT_EQ(whole->GetFixedHeight(), maxEdit + files->GetFixedHeight());
}

TEST_F(ComposeAreaTest, AStoredHeightOutsideTheComposeBoxsRangeIsIgnored) {
  CChatMsgPanel* panel = Open(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  const int preferred = ChatMsgPanelTestApi::GetInputHeight(*panel);
  auto* whole = panel->FindSubControl(u"chat_msg_panel_whole_input");
  ASSERT_NE(whole, nullptr);
  // The greatest height follows the panel's own.
  const int most = whole->GetMaxHeight();
  ASSERT_GT(most, 200);
  const std::u16string above = pt::Utf8ToUtf16(std::to_string(most + 1));
  const std::u16string top = pt::Utf8ToUtf16(std::to_string(most));
  struct Row {
    const WCHAR* stored;
    int expected;
  };
  const Row rows[] = {
      {u"tall", preferred},       {u"-200", preferred}, {u"50", preferred},
      {above.c_str(), preferred}, {u"200", 200},        {top.c_str(), most},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(WritePrivateProfileStringW(u"chat.recent", u"chat.edit.box.height", row.stored,
                                           data->GetUserClientConfigPath()));
    panel->ApplyStoredComposeHeight();
    EXPECT_EQ(ChatMsgPanelTestApi::GetInputHeight(*panel), row.expected)
        << pt::Utf16ToUtf8(row.stored);
  }
}

TEST_F(ComposeAreaTest, TheComposeBoxCountsItsObjectsAndKnowsItsRectangle) {
  CChatMsgPanel* panel = Open(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsInputEmpty());
  EXPECT_EQ(panel->GetInputObjectCount(), 0);
  auto* input = dynamic_cast<DuiLib::CRichEditUI*>(Find(panel, u"chat_msg_panel_input"));
  ASSERT_NE(input, nullptr);
  HBITMAP bitmap = pt::test::SolidBitmap(4, 4, 0xFF336699);
  ASSERT_TRUE(input->InsertBitmapWithID(bitmap, 7));
  DeleteObject(bitmap);
  EXPECT_EQ(panel->GetInputObjectCount(), 1);
  EXPECT_FALSE(panel->IsInputEmpty());

  const RECT rc = Find(panel, u"chat_msg_panel_whole_input")->GetPos();
  EXPECT_TRUE(panel->IsPointInCompose({rc.left + 1, rc.top + 1}));
  EXPECT_FALSE(panel->IsPointInCompose({rc.left + 1, rc.top - 1}));
}

TEST_F(ComposeAreaTest, TheMaximumHeightFollowsThePanelBelowItsHeader) {
  CChatMsgPanel* panel = Open(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  ASSERT_GT(panel->GetHeight(), 0);
  DuiLib::CControlUI* whole = Find(panel, u"chat_msg_panel_whole_input");
  DuiLib::CControlUI* files = Find(panel, u"chat_msg_panel_files_container");
  DuiLib::CControlUI* header = Find(panel, u"layout_session_group_header");
  const RECT area = Find(panel, u"chat_msg_panel_input_area")->GetPadding();
  const int toolbar = Find(panel, u"chat_msg_panel_action_bar")->GetFixedHeight();
  for (bool headerShown : {false, true}) {
    header->SetVisible(headerShown);
    panel->UpdateComposeMaxHeight();
    const int available = panel->GetHeight() - (headerShown ? header->GetFixedHeight() : 0);
    const int expected = 10 + available * 6 / 10;
    EXPECT_EQ(whole->GetMaxHeight(), expected) << headerShown;
    EXPECT_EQ(files->GetMaxHeight(), expected - (area.top + 120 + toolbar + area.bottom))
        << headerShown;
  }
}

TEST_F(ComposeAreaTest, HighContrastIndentsTheComposeTextAndKeepsTheOtherInsets) {
  CChatMsgPanel* panel = Open(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  auto* input = dynamic_cast<DuiLib::CRichEditUI*>(Find(panel, u"chat_msg_panel_input"));
  ASSERT_NE(input, nullptr);
  input->SetInset({7, 3, 5, 2});
  for (bool on : {true, false}) {
    pt::testing::SetHighContrast(on);
    Pump();
    panel->UpdateInputInset();
    const RECT inset = input->GetInset();
    EXPECT_EQ(inset.left, on ? 4 : 0) << on;
    EXPECT_EQ(inset.top, 3);
    EXPECT_EQ(inset.right, 5);
    EXPECT_EQ(inset.bottom, 2);
  }
}
