// The emoji download bar of an open chat: offered while a message in view shows an emoji only
// the pack draws, its height and place over the list, its two buttons, and what hides it (a
// started download, the catalogue's load, the scroll to the newest message).

#include <string>

#include <gtest/gtest.h>

#include "chat/MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatDataManager.h"
#include "controls/ListUIEx.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/platform/StringPrinters.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kBarDesignTeam[] = u"design-team@groups.sim.local";
constexpr WCHAR kBarRui[] = u"rui@sim.local";

class EmojiDownloadBarTest : public pt::test::MessagePanelFixture {
 protected:
  // The pack stays missing: the server announces none. Kim's "Sounds good 👍" in the design
  // team needs it.
  bool EditDataSet(Json::Value& root) override {
    root["messenger"].removeMember("resourceVersions");
    return true;
  }
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    helper_ = GetChatUIManager()->GetEmojiHelper();
    ASSERT_NE(helper_, nullptr);
    // The thumbs up is known, as the compact table makes it known while the pack is missing.
    if (!helper_->FindEmojiByText(EmojiHelperTestApi::TextOfCode("1f44d")))
      EmojiHelperTestApi::AddCatalogueEmoji(*helper_, "1f44d");
  }
  // The chat opened, scrolled to Kim's message when it holds it, and its visible rows looked
  // at as once the list has rested.
  CChatMsgPanel* OpenAndSettle(const WCHAR* session) {
    CChatMsgPanel* panel = Open(session);
    if (!panel) return nullptr;
    auto* list = dynamic_cast<CListUIEx*>(Find(panel, u"chat_msg_panel_msg_list"));
    for (int i = 0; list && i < list->GetCount(); ++i) {
      auto* item = dynamic_cast<CMessageItemBase*>(list->GetItemAt(i));
      if (item && item->GetMessageId() == Vrel::CStringW(u"m-4b")) list->EnsureVisible(i);
    }
    if (list) list->SetPos(list->GetPos());
    // What the panel runs once the list has rested after a scroll.
    panel->OnListVisibleRangeChanged();
    return panel;
  }
  static void Click(DuiLib::CControlUI* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Activate());
  }
  static bool BarShown(CChatMsgPanel* panel) {
    DuiLib::CControlUI* bar = Find(panel, u"win_emoji_download");
    return bar && bar->IsVisible();
  }
  static Vrel::CStringW RemindInFile() {
    WCHAR buffer[32] = {};
    GetPrivateProfileStringW(u"emoji.download", u"do_remind", u"", buffer, 32,
                             GetChatDataManager()->GetUserClientConfigPath().GetString());
    return Vrel::CStringW(buffer);
  }
  CEmojiHelper* helper_ = nullptr;
};

TEST_F(EmojiDownloadBarTest, AMessageInViewThatNeedsThePackOffersIt) {
  CChatMsgPanel* panel = OpenAndSettle(kBarDesignTeam);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(BarShown(panel));
  auto* tip = dynamic_cast<DuiLib::CRichEditUI*>(Find(panel, u"lb_emoji_download_tip"));
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(Vrel::CStringW(tip->GetText().GetData()),
            module_res::Text(chat_res::kStringEmojiDownloadTip));
  EXPECT_EQ(Vrel::CStringW(Find(panel, u"btn_download_emoji_from_msgpanel")->GetText().GetData()),
            module_res::Text(chat_res::kStringDownloadEmoji));
  EXPECT_TRUE(Find(panel, u"btn_download_emoji_from_msgpanel")->IsEnabled());
  // The user has not cancelled the bar yet: no do-not-remind box.
  EXPECT_FALSE(Find(panel, u"win_chk_download_emoji_donot_remind_me")->IsVisible());
  // The bar lies over the list's top edge.
  const RECT list = Find(panel, u"chat_msg_panel_msg_list")->GetPos();
  const RECT bar = Find(panel, u"win_emoji_download")->GetPos();
  EXPECT_EQ(bar.left, list.left);
  EXPECT_EQ(bar.top, list.top);
  EXPECT_EQ(bar.right, list.right);
}

TEST_F(EmojiDownloadBarTest, NotOfferedWithoutSuchAMessageOnceDeclinedOrOnceLoaded) {
  EXPECT_FALSE(BarShown(OpenAndSettle(kBarRui)));

  GetChatDataManager()->SetEmojiDownloadRemind(0);
  EXPECT_FALSE(BarShown(OpenAndSettle(kBarDesignTeam)));
  GetChatDataManager()->SetEmojiDownloadRemind(1);

  EmojiHelperTestApi::SetLoaded(*helper_, true);
  CChatMsgPanel* panel = Open(kBarDesignTeam);
  panel->OfferEmojiPackForVisibleItems(
      dynamic_cast<CListUIEx*>(Find(panel, u"chat_msg_panel_msg_list")));
  EXPECT_FALSE(BarShown(panel));
}

TEST_F(EmojiDownloadBarTest, TheBarIsAsTallAsItsTipAndTheRemindRow) {
  CChatMsgPanel* panel = OpenAndSettle(kBarDesignTeam);
  ASSERT_TRUE(BarShown(panel));
  DuiLib::CControlUI* tip = Find(panel, u"lb_emoji_download_tip");
  DuiLib::CControlUI* bar = Find(panel, u"win_emoji_download");
  DuiLib::CControlUI* box = Find(panel, u"win_chk_download_emoji_donot_remind_me");
  tip->SetFixedHeight(20);
  panel->LayoutEmojiDownloadBar();
  EXPECT_EQ(bar->GetFixedHeight(), 76);
  box->SetVisible(true);
  panel->LayoutEmojiDownloadBar();
  EXPECT_EQ(bar->GetFixedHeight(), 99);
  bar->SetFixedHeight(0);
  panel->PositionEmojiDownloadBar();
  const RECT list = Find(panel, u"chat_msg_panel_msg_list")->GetPos();
  EXPECT_EQ(bar->GetPos().bottom - list.top, 9999);
}

TEST_F(EmojiDownloadBarTest, CancelWithTheBoxCheckedIsRemembered) {
  CChatMsgPanel* panel = OpenAndSettle(kBarDesignTeam);
  ASSERT_TRUE(BarShown(panel));
  // A first cancel only hides the bar; the next offer brings the box.
  Click(Find(panel, u"btn_cancel_download_emoji_from_msgpanel"));
  EXPECT_FALSE(BarShown(panel));
  EXPECT_EQ(GetChatDataManager()->GetEmojiBarFlag(), 0u);
  EXPECT_EQ(GetChatDataManager()->GetEmojiDownloadRemind(), 1u);
  panel->UpdateEmojiDownloadBar();
  ASSERT_TRUE(BarShown(panel));
  EXPECT_TRUE(Find(panel, u"win_chk_download_emoji_donot_remind_me")->IsVisible());
  auto* check =
      dynamic_cast<DuiLib::CCheckBoxUI*>(Find(panel, u"chk_download_emoji_donot_remind_me"));
  ASSERT_NE(check, nullptr);
  check->SetCheck(true);
  Click(Find(panel, u"btn_cancel_download_emoji_from_msgpanel"));
  EXPECT_FALSE(BarShown(panel));
  EXPECT_EQ(GetChatDataManager()->GetEmojiDownloadRemind(), 0u);
  EXPECT_EQ(RemindInFile(), Vrel::CStringW(u"0"));
}

TEST_F(EmojiDownloadBarTest, DownloadStartsThePackAndHidesTheBar) {
  CChatMsgPanel* panel = OpenAndSettle(kBarDesignTeam);
  ASSERT_TRUE(BarShown(panel));
  Host().Messenger().SetResourceVersions(R"({"emojione":{"version":"3"}})");
  Host().Script().HoldDownloads(1);
  Click(Find(panel, u"btn_download_emoji_from_msgpanel"));
  EXPECT_EQ(helper_->IsDownloadingEmojiPack(), 1);
  EXPECT_FALSE(BarShown(panel));
  helper_->CancelEmojiPackDownload();
  Host().Script().HoldDownloads(0);
  Pump();
}

TEST_F(EmojiDownloadBarTest, TheCatalogueLoadAndTheScrollToTheNewestHideIt) {
  CChatMsgPanel* panel = OpenAndSettle(kBarDesignTeam);
  ASSERT_TRUE(BarShown(panel));
  SendHub<kNotifyBannerBarHidden>(0, 0);
  EXPECT_FALSE(BarShown(panel));

  panel->UpdateEmojiDownloadBar();
  ASSERT_TRUE(BarShown(panel));
  panel->ScrollToLatest();
  EXPECT_FALSE(BarShown(panel));
}

}  // namespace
