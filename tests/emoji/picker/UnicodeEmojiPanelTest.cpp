// The Unicode emoji panel over a loaded catalogue: the grid's order, the recent row, search,
// the category bar, skin tones, the skin-tone button's picture and the download pane.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "duilib/LabelUI.h"
#include "EmojiGifImageTestApi.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/PanelFixture.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "skarn/LoadResString.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "support/emoji/UnicodeEmojiItemUITestApi.h"

namespace unicode_emoji_panel_test {

class UnicodeEmojiPanelTest : public pt::test::PanelFixture {
 protected:
  void Choose(int container, int cell) {
    CUnicodeEmojiItemUI* item = Cell(container, cell);
    ASSERT_NE(item, nullptr);
    panel->SelectEmoji(item);
  }
  std::vector<std::string> RecentRow() {
    std::vector<std::string> names;
    for (int i = 0; i < CellCount(1); ++i) names.push_back(ShortNameAt(1, i));
    return names;
  }
  void TypeSearch(const char16_t* text) {
    api->SearchEdit()->SetText(text);
    pt::test::UiPump();
  }
};

TEST_F(UnicodeEmojiPanelTest, EveryControlTheCodeBindsIsInItsLayout) {
  LoadCatalogue({{"people", "Smileys & People", 1}});
  OpenPanel();
  for (const char16_t* name : {u"win_unicode_emojis_download",
                               u"lb_unicode_emojis_download_tip",
                               u"progress_unicode_emojis_download",
                               u"btn_unicode_emojis_download_start",
                               u"btn_unicode_emojis_download_cancel",
                               u"btn_unicode_emojis_download_retry",
                               u"win_unicode_emojis",
                               u"emoji_panel_search_edit",
                               u"btn_emoji_search_cancel",
                               u"unicode_emoji_panel_list",
                               u"unicode_emoji_panel_search_list",
                               u"opt_emojis_frequently",
                               u"opt_emojis_people",
                               u"opt_emojis_nature",
                               u"opt_emojis_food",
                               u"opt_emojis_activity",
                               u"opt_emojis_travel",
                               u"opt_emojis_objects",
                               u"opt_emojis_symbols",
                               u"opt_emojis_flags"})
    EXPECT_NE(panel->FindSubControl(name), nullptr) << pt::Utf16ToUtf8(name);
  CUnicodeEmojiItemUI* cell = Cell(3, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_NE(cell->FindSubControl(u"container"), nullptr);
  EXPECT_NE(CUnicodeEmojiItemUITestApi::GetImage(*cell), nullptr) << "an EmojiGifImage named img";
  auto* title = static_cast<CUnicodeEmojiCategoryTitleUI*>(api->MainList()->GetItemAt(2));
  EXPECT_NE(title->FindSubControl(u"unicode_emoji_category_title_label"), nullptr);
  EXPECT_EQ(title->GetFixedHeight(), CUnicodeEmojiCategoryTitleUI::kHeight);
  EXPECT_EQ(api->SearchList()->GetCount(), 2) << "its title and the results";
}

TEST_F(UnicodeEmojiPanelTest, TheGridHoldsTitlesAndContainersInCatalogueOrder) {
  LoadCatalogue({{"people", "Smileys & People", 5}, {"odd", "Odd things", 2}});
  OpenPanel();
  CListUIEx* list = api->MainList();
  ASSERT_EQ(list->GetCount(), 6);
  EXPECT_FALSE(api->RecentTitle()->IsVisible()) << "no recents yet";
  EXPECT_FALSE(api->RecentContainer()->IsVisible());
  // The thumbs-up and four more; its tones and the hidden code have no cell.
  EXPECT_EQ(CellCount(3), 5);
  EXPECT_EQ(ShortNameAt(3, 0), ":thumbsup:");
  for (int i = 0; i < CellCount(3); ++i) EXPECT_NE(ShortNameAt(3, i), ":middle_finger:");
  auto* people = static_cast<CUnicodeEmojiCategoryTitleUI*>(list->GetItemAt(2));
  auto* odd = static_cast<CUnicodeEmojiCategoryTitleUI*>(list->GetItemAt(4));
  EXPECT_EQ(people->GetTitleText(), Vrel::CStringW(Skarn::LoadResStringEx(13577)));
  EXPECT_EQ(odd->GetTitleText(), Vrel::CStringW(Skarn::LoadResStringEx(13611)))
      << "a label of no option keeps the layout's text";
  EXPECT_EQ(odd->GetUserData(), DuiLib::CDuiString(u"Odd things"));
  // Docked, it selects no option.
  api->Option(4)->Selected(true, false);
  odd->SetDocked(true);
  for (int i = 0; i < CUnicodeEmojiPanelUI::kCategoryCount; ++i)
    EXPECT_EQ(api->Option(i)->IsSelected(), i == 4) << i;
}

TEST_F(UnicodeEmojiPanelTest, TheRecentRowShowsOnFirstUseMovesAChosenCellAndHoldsSixteen) {
  LoadCatalogue({{"people", "Smileys & People", 20}});
  OpenPanel();
  Choose(3, 2);
  ASSERT_EQ(window->chosen.size(), 1u);
  EXPECT_TRUE(api->RecentContainer()->IsVisible());
  EXPECT_EQ(RecentRow(), (std::vector<std::string>{":people_1:"}));
  Choose(3, 3);
  Choose(1, 1);  // the first choice again, from the recent row: it moves to the front
  EXPECT_EQ(RecentRow(), (std::vector<std::string>{":people_1:", ":people_2:"}));
  for (int i = 4; i < 20; ++i) Choose(3, i);
  EXPECT_EQ(CellCount(1), 16);
  EXPECT_EQ(ShortNameAt(1, 0), ":people_18:");
  EXPECT_EQ(ShortNameAt(1, 15), ":people_3:") << "the seventeenth pushed the oldest out";
}

TEST_F(UnicodeEmojiPanelTest, HiddenCodesNeverReachTheRecentRow) {
  LoadCatalogue({{"people", "Smileys & People", 3}});
  OpenPanel();
  catalogue->AddRecentEmoji(u":middle_finger:");
  EXPECT_EQ(CellCount(1), 0);
  catalogue->AddRecentEmoji(u":no_such_emoji:");
  EXPECT_EQ(CellCount(1), 0);
  // A rebuild reads the recents the same way.
  CNotificationCenter::GetInstance()->SendNotification(kNotifyBannerBarHidden, 0, 0);
  EXPECT_EQ(CellCount(1), 0);
}

TEST_F(UnicodeEmojiPanelTest, ATonedChoiceGoesOutTonedAndIsRememberedPlain) {
  LoadCatalogue({{"people", "Smileys & People", 3}});
  OpenPanel();
  catalogue->SetSkinTone(u"1f3fd", false);
  CUnicodeEmojiItemUI* thumbs = Cell(3, 0);
  ASSERT_NE(thumbs->GetSkinToneItem(), nullptr);
  EXPECT_EQ(thumbs->GetSkinToneItem()->GetCode(), Vrel::CStringW(u"1f44d-1f3fd"));
  EXPECT_EQ(Cell(3, 1)->GetSkinToneItem(), nullptr) << "an emoji without tones stays plain";
  panel->SelectEmoji(thumbs);
  ASSERT_EQ(window->chosen.size(), 1u);
  EXPECT_EQ(window->chosen[0]->GetCode(), Vrel::CStringW(u"1f44d-1f3fd"));
  EXPECT_EQ(catalogue->GetRecentEmojis().front(), Vrel::CStringW(u":thumbsup:"));
  EXPECT_EQ(Cell(1, 0)->GetSkinToneItem(), thumbs->GetSkinToneItem()) << "toned when shown";
  catalogue->SetSkinTone(u"", false);
  EXPECT_EQ(thumbs->GetSkinToneItem(), nullptr);
}

TEST_F(UnicodeEmojiPanelTest, TheSkinToneButtonShowsTheThumbsUpOnlyInAKnownTone) {
  LoadCatalogue({{"people", "Smileys & People", 1}});
  const std::u16string base = catalogue->GetResourceFolder().GetString();
  struct Row {
    const char16_t* tone;
    const char16_t* file;
  } rows[] = {{u"", u"Emojis\\1f44d.svg"},
              {u"1f3fd", u"Emojis\\1f44d-1f3fd.svg"},
              {u"1f3ff", u"Emojis\\1f44d-1f3ff.svg"},
              {u"../x", u"Emojis\\1f44d.svg"},
              {u"1f3fa", u"Emojis\\1f44d.svg"}};
  for (const Row& row : rows)
    EXPECT_EQ(std::u16string(CUnicodeEmojiPanelUI::GetSkinToneButtonImagePath(
                                 *catalogue, Vrel::CStringW(row.tone))
                                 .View()),
              base + row.file)
        << pt::Utf16ToUtf8(row.tone);
  OpenPanel();
  auto* button =
      static_cast<CEmojiGifImageUI*>(window->pm.FindControl(u"btn_emoji_panel_skin_tone"));
  ASSERT_NE(button, nullptr);
  panel->SetSkinToneButton(button);
  panel->UpdateSkinToneButton();
  EXPECT_TRUE(button->HasImage());
  EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*button).cx, 20);
}

TEST_F(UnicodeEmojiPanelTest, ASearchShowsItsResultsAndClearingItGoesBackToTheGrid) {
  LoadCatalogue({{"people", "Smileys & People", 12}, {"nature", "Animals & Nature", 3}});
  OpenPanel();
  TypeSearch(u"nature_");
  EXPECT_FALSE(api->MainList()->IsVisible());
  EXPECT_TRUE(api->SearchList()->IsVisible());
  EXPECT_TRUE(api->SearchCancel()->IsVisible());
  ASSERT_EQ(api->SearchResults()->GetCount(), 3);
  TypeSearch(u"Nature_");
  EXPECT_TRUE(api->SearchList()->IsVisible()) << "no result (the match is exact): lists kept";
  EXPECT_EQ(api->SearchResults()->GetCount(), 0);
  TypeSearch(u"");
  EXPECT_TRUE(api->MainList()->IsVisible());
  EXPECT_FALSE(api->SearchList()->IsVisible());
  EXPECT_FALSE(api->SearchCancel()->IsVisible());
  EXPECT_EQ(window->pm.GetFocus(), api->SearchEdit());
  // The cancel button empties the box.
  TypeSearch(u"people_1");
  EXPECT_EQ(api->SearchResults()->GetCount(), 2);  // 1 and 10
  pt::test::UiClick(window->GetHWND(), u"btn_emoji_search_cancel");
  EXPECT_TRUE(api->SearchEdit()->GetText().IsEmpty());
  EXPECT_TRUE(api->MainList()->IsVisible());
}

TEST_F(UnicodeEmojiPanelTest, AnOptionAnchorsItsTitleAndEmptiesTheSearch) {
  LoadCatalogue({{"people", "Smileys & People", 80}, {"nature", "Animals & Nature", 80}});
  OpenPanel();
  TypeSearch(u"people_1");
  api->Option(2)->Selected(true, true);
  pt::test::UiPump();
  window->Layout();
  EXPECT_TRUE(api->SearchEdit()->GetText().IsEmpty());
  EXPECT_TRUE(api->MainList()->IsVisible());
  EXPECT_EQ(api->MainList()->GetItemAt(4)->GetPos().top, api->MainList()->GetPos().top)
      << "the Animals & Nature title at the list's top";
}

TEST_F(UnicodeEmojiPanelTest, TheDownloadPaneShowsEachStateAndAFailureOnce) {
  LoadCatalogue({{"people", "Smileys & People", 2}});
  OpenPanel();
  auto* tip = static_cast<DuiLib::CLabelUI*>(api->DownloadTip());
  struct Row {
    const char* name;
    int needed, downloading, failure, percent;
    UINT text;
    DWORD color;
    const char16_t* button;
  } rows[] = {
      {"downloading", 1, 1, 0, 40, 12617, 0xFF232333, u"btn_unicode_emojis_download_cancel"},
      {"failed", 1, 0, 1, 0, 12711, 0xFFE02828, u"btn_unicode_emojis_download_retry"},
      {"idle after the failure was shown", 1, 0, -1, 0, 12618, 0xFF232333,
       u"btn_unicode_emojis_download_start"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.failure >= 0)
      EmojiHelperTestApi::SetPackState(*catalogue, row.needed, row.downloading, row.failure,
                                       row.percent);
    panel->UpdateDownloadPane();
    EXPECT_TRUE(api->DownloadPane()->IsVisible());
    EXPECT_FALSE(api->EmojiPane()->IsVisible());
    EXPECT_EQ(tip->GetTextColor(), row.color);
    Vrel::CStringW text;
    text.Format(Skarn::LoadResStringEx(row.text), row.percent);
    EXPECT_EQ(std::u16string(tip->GetText().View()), std::u16string(text.View()));
    for (const char16_t* name :
         {u"btn_unicode_emojis_download_start", u"btn_unicode_emojis_download_cancel",
          u"btn_unicode_emojis_download_retry"})
      EXPECT_EQ(window->pm.FindControl(name)->IsVisible(), std::u16string_view(name) == row.button)
          << pt::Utf16ToUtf8(name);
  }
  EXPECT_EQ(catalogue->GetPackFailureState(), 0) << "shown once, then forgotten";
  // Hub 260 moves the bar; an end with an error shows the failure.
  EmojiHelperTestApi::SetPackState(*catalogue, 1, 1, 0, 0);
  panel->UpdateDownloadPane();
  EmojiPackProgress progress;
  progress.state = 1;
  progress.percent = 70;
  CNotificationCenter::GetInstance()->SendNotification(kNotifyEmojiPackProgress,
                                                       reinterpret_cast<WPARAM>(&progress), 0);
  EXPECT_NE(std::u16string(tip->GetText().View()).find(u"70"), std::u16string::npos);
  EmojiHelperTestApi::SetPackState(*catalogue, 1, 0, 1, 0);
  progress.state = 0;
  progress.result = -1;
  CNotificationCenter::GetInstance()->SendNotification(kNotifyEmojiPackProgress,
                                                       reinterpret_cast<WPARAM>(&progress), 0);
  EXPECT_EQ(tip->GetTextColor(), 0xFFE02828u);
  // Ready again: the grid is back.
  EmojiHelperTestApi::SetPackState(*catalogue, 0, 0, 0, 0);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyBannerBarHidden, 0, 0);
  EXPECT_FALSE(api->DownloadPane()->IsVisible());
  EXPECT_TRUE(api->EmojiPane()->IsVisible());
  EXPECT_EQ(window->skinToneBarUpdates, 1);
}

}  // namespace unicode_emoji_panel_test

namespace unicode_emoji_panel_test {

// Outside input the panel must take without a crash or a wrong cell.
TEST_F(UnicodeEmojiPanelTest, APackWithoutCategoriesGivesAnEmptyGridThatIgnoresEveryKey) {
  LoadCatalogue({}, false);
  OpenPanel();
  EXPECT_EQ(api->MainList()->GetCount(), 0) << "no recent title either";
  for (UINT key : {VK_DOWN, VK_UP, VK_LEFT, VK_RIGHT, VK_RETURN, VK_SPACE}) panel->OnKeyDown(key);
  EXPECT_EQ(Cell(api->ContainerIndex(), api->CellIndex()), nullptr);
  EXPECT_TRUE(window->chosen.empty());
  TypeSearch(u"a");
  EXPECT_EQ(api->SearchResults()->GetCount(), 0);
  EXPECT_TRUE(api->MainList()->IsVisible());
  catalogue->SetSkinTone(u"1f3fd", false);
  catalogue->AddRecentEmoji(u":thumbsup:");
  EXPECT_EQ(api->MainList()->GetCount(), 0);
}

TEST_F(UnicodeEmojiPanelTest, AnEmptyShortNameGetsACellButNoSearchResultOrRecentCell) {
  LoadCatalogue({{"people", "Smileys & People", 3}});
  OpenPanel();
  // The pack's second emoji comes without a short name; the grid is made again.
  Cell(3, 1)->GetEmojiItem()->SetShortCut(u"");
  CNotificationCenter::GetInstance()->SendNotification(kNotifyBannerBarHidden, 0, 0);
  ASSERT_EQ(CellCount(3), 3);
  EXPECT_EQ(ShortNameAt(3, 1), "");
  TypeSearch(u":");
  EXPECT_EQ(api->SearchResults()->GetCount(), 2) << "an empty name holds no text";
  TypeSearch(u"");
  Choose(3, 1);
  ASSERT_EQ(window->chosen.size(), 1u) << "it is still an emoji to send";
  EXPECT_EQ(CellCount(1), 0) << "an empty name finds no emoji for the recent row";
  // The keyboard passes over the recent row without cells.
  window->pm.SetFocus(api->SearchEdit());
  panel->OnKeyDown(VK_DOWN);
  EXPECT_EQ(api->ContainerIndex(), 3);
  EXPECT_EQ(api->CellIndex(), 0);
}

TEST_F(UnicodeEmojiPanelTest, AToneOfNoModifierLeavesEveryCellPlain) {
  LoadCatalogue({{"people", "Smileys & People", 3}});
  OpenPanel();
  catalogue->SetSkinTone(u"1f3fd", false);
  ASSERT_NE(Cell(3, 0)->GetSkinToneItem(), nullptr);
  // As "client.config" may hold it: kept as the tone, but no variant and no path from it.
  catalogue->SetSkinTone(u"../x", false);
  for (int i = 0; i < CellCount(3); ++i) EXPECT_EQ(Cell(3, i)->GetSkinToneItem(), nullptr) << i;
  panel->SelectEmoji(Cell(3, 0));
  ASSERT_EQ(window->chosen.size(), 1u);
  EXPECT_EQ(window->chosen[0]->GetCode(), Vrel::CStringW(u"1f44d"));
}

}  // namespace unicode_emoji_panel_test
