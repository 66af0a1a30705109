// The message panels' shared menus, on chats opened through the chat manager: the upload
// sources as the messenger lists them, the two option menus' check boxes, and the menus'
// life across the panels that use them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "skarn/DrawMenu.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "testing/DrawMenus.h"
#include "vadorar/AppPropData.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

// Signs in but opens no chat. The shared menus are built with the first panel, so each test can
// first set the services, the stored option or the video choice.
class MessagePanelMenusTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal assertion only leaves the function it is in, so a failed base setup has to be
    // checked for before signing in.
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
    pt::testing::ResetDrawMenus();
  }
  void TearDown() override {
    pt::testing::ResetDrawMenus();
    ModuleFixture::TearDown();
  }
  // Null when the manager gives no chat page for the id. Pump lets the opening finish before the
  // panel is used.
  CChatMsgPanel* Open(const WCHAR* sessionId) {
    auto* page = dynamic_cast<CChatMsgController*>(chat->OpenChatSession(sessionId, 1, 1));
    Pump();
    return page ? page->GetPanel() : nullptr;
  }
  // Reads the globals at the time of the call, so lists taken earlier and later can be compared
  // pointer by pointer to see whether the menus were kept, replaced or released.
  static std::vector<Skarn::CSafeDrawMenu*> Menus() {
    return {g_pMsgMenu, g_pPinMenu, g_pUploadMenu, g_pCaptureOptionMenu, g_pMeetOptionMenu};
  }

  CChatUIManager* chat = nullptr;
};

// commands, texts and icons run in parallel, one element per entry, with the computer's last. The
// height is 30 per entry plus 20, so the computer alone gives 50.
struct UploadRow {
  const char* name;
  std::vector<int> codes;  // as the messenger lists them
  std::vector<UINT> commands;
  std::vector<UINT> texts;
  std::vector<const WCHAR*> icons;
  int height;
};

void PrintTo(const UploadRow& row, std::ostream* os) { *os << row.name; }

class UploadMenuTest : public MessagePanelMenusTest,
                       public ::testing::WithParamInterface<UploadRow> {};

// Here the messenger's own order is kept: 4 then 1 gives 89, 88, 93. In the last row 0, 6 and -1
// drop out, leaving 2, 5 and 3 as 92, 90, 91, then 93: four entries, 4 * 30 + 20 = 140.
const UploadRow kUploadRows[] = {
    {.name = "no providers: only the computer",
     .codes = {},
     .commands = {93},
     .texts = {chat_res::kStringUploadFromComputer},
     .icons = {chat_res::kImageComputer},
     .height = 50},
    {.name = "box then dropbox, in the messenger's order",
     .codes = {4, 1},
     .commands = {89, 88, 93},
     .texts = {module_res::kStringFileServiceCode4, module_res::kStringFileServiceCode1,
               chat_res::kStringUploadFromComputer},
     .icons = {chat_res::kImageLogoBox, chat_res::kImageLogoDropbox, chat_res::kImageComputer},
     .height = 110},
    {.name = "codes outside 1 to 5 add nothing",
     .codes = {0, 6, 2, -1, 5, 3},
     .commands = {92, 90, 91, 93},
     .texts = {module_res::kStringFileServiceCode2, module_res::kStringFileServiceCode5,
               module_res::kStringFileServiceCode3, chat_res::kStringUploadFromComputer},
     .icons = {chat_res::kImageLogoOneDrive, chat_res::kImageLogoSharePoint,
               chat_res::kImageLogoGoogleDrive, chat_res::kImageComputer},
     .height = 140},
};

INSTANTIATE_TEST_SUITE_P(Rows, UploadMenuTest, ::testing::ValuesIn(kUploadRows));

TEST_P(UploadMenuTest, TheUploadMenuListsTheMessengersSourcesThenTheComputer) {
  const UploadRow& row = GetParam();
  // Has to come before the chat opens, because this test reads the menu as it was built with the
  // panel and never clicks the upload button.
  Host().Script().SetCloudSources(row.codes);
  ASSERT_NE(Open(u"alex@sim.local"), nullptr);
  ASSERT_NE(g_pUploadMenu, nullptr);
  EXPECT_EQ(g_nUploadMenuHeight, row.height);
  // Fatal on a mismatch, since the loop below indexes the menu by the row's length.
  ASSERT_EQ(g_pUploadMenu->GetMenuItemCount(), static_cast<int>(row.commands.size()));
  std::vector<DuiLib::CDuiString> icons, white;
  for (size_t i = 0; i < row.commands.size(); ++i) {
    const Skarn::CDrawMenuItem* item = g_pUploadMenu->GetMenuItemAt(static_cast<int>(i));
    EXPECT_EQ(item->nID, row.commands[i]) << i;
    EXPECT_EQ(item->strText, module_res::Text(row.texts[i]).GetString()) << i;
    EXPECT_EQ(item->nHeight, 30) << i;
    EXPECT_FALSE(item->bBold) << i;
    icons.push_back(row.icons[i]);
    // The hot picture is the same image with a white colour suffix, not a second file.
    white.push_back(DuiLib::CDuiString(row.icons[i]) + u"|*#FFFFFFFF");
  }
  EXPECT_TRUE(g_pUploadMenu->GetCheckPic().strImageName.IsEmpty()) << "no check mark";
  // Shown, each item draws its picture, and the white one while it is hot.
  ASSERT_TRUE(g_pUploadMenu->ShowMenu(nullptr, POINT{10, 10}));
  const std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  EXPECT_EQ(showings[0].drawnIcons, icons);
  EXPECT_EQ(showings[0].drawnHighlightIcons, white);
  EXPECT_EQ(showings[0].leftIconMargin, 5);
  g_pUploadMenu->HideMenu();
}

struct CaptureRow {
  const char* name;
  const WCHAR* stored;  // null: the profile holds no value
  bool checked;
};

void PrintTo(const CaptureRow& row, std::ostream* os) { *os << row.name; }

class CaptureOptionTest : public MessagePanelMenusTest,
                          public ::testing::WithParamInterface<CaptureRow> {};

// Only a stored value that reads as false turns the option off, "false" and "0" alike. A missing
// value and one that is no boolean both leave it on.
const CaptureRow kCaptureRows[] = {
    {"fresh profile", nullptr, true}, {"stored false", u"false", false}, {"stored 0", u"0", false},
    {"stored true", u"true", true},   {"not a boolean", u"maybe", true},
};

INSTANTIATE_TEST_SUITE_P(Rows, CaptureOptionTest, ::testing::ValuesIn(kCaptureRows));

TEST_P(CaptureOptionTest, TheCaptureOptionIsOnUnlessStoredOff) {
  const CaptureRow& row = GetParam();
  // The option is read when the menu is built, so the value has to be stored before the chat
  // opens.
  if (row.stored) {
    ASSERT_TRUE(Vrel::GetKavoAppPropData()->SetProperty(u"pt.kavo.screencapture_option_minimize",
                                                        row.stored, u"KavoChat", 0));
  }
  ASSERT_NE(Open(u"alex@sim.local"), nullptr);
  ASSERT_NE(g_pCaptureOptionMenu, nullptr);
  const Skarn::CDrawMenuItem* item = g_pCaptureOptionMenu->GetMenuItem(53);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->strText, module_res::Text(chat_res::kStringCaptureHidesWindow).GetString());
  EXPECT_TRUE(item->bHasCheckbox);
  EXPECT_EQ(item->nHeight, 22);
  EXPECT_EQ(item->bChecked, row.checked);
  EXPECT_EQ(item->strIcon, DuiLib::CDuiString(row.checked ? chat_res::kImageCheckboxChecked
                                                          : chat_res::kImageCheckboxUnchecked));
  // An index of 0 or more means that the menu has the item's picture among those it can draw.
  EXPECT_GE(g_pCaptureOptionMenu->GetDrawnIconIndex(*item), 0);
}

// Checks the model's announcements first, then that a menu built later takes its check from the
// model.
TEST_F(MessagePanelMenusTest, TheMeetOptionFollowsTheStartWithVideoChoice) {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->IsStartWithVideo(), 1) << "a new user starts with video";
  pt::test::HubRecorder hub({kNotifyStartWithVideoChanged});
  options->SetStartWithVideo(1);
  EXPECT_EQ(hub.Count(kNotifyStartWithVideoChanged), 0) << "no change, no announcement";
  // Of the three settings, 1 to 1, 1 to 0 and 0 to 0, only the middle one changes anything, so
  // exactly one event with two zero arguments is expected.
  options->SetStartWithVideo(0);
  options->SetStartWithVideo(0);
  EXPECT_EQ(hub.Events(), (std::vector<pt::test::HubEvent>{{kNotifyStartWithVideoChanged, 0, 0}}));

  ASSERT_NE(Open(u"alex@sim.local"), nullptr);
  ASSERT_NE(g_pMeetOptionMenu, nullptr);
  const Skarn::CDrawMenuItem* item = g_pMeetOptionMenu->GetMenuItem(100);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->strText, module_res::Text(chat_res::kStringStartMeetingsWithVideo).GetString());
  EXPECT_FALSE(item->bChecked);
  EXPECT_EQ(item->strIcon, DuiLib::CDuiString(chat_res::kImageCheckboxUnchecked));
  // This was the only panel, so its menus go with it. The choice then changes while no menu
  // exists, and only a rebuild from the model can show it.
  ASSERT_TRUE(chat->CloseSession(u"alex@sim.local"));
  ASSERT_EQ(g_pMeetOptionMenu, nullptr);

  options->SetStartWithVideo(1);
  ASSERT_NE(Open(u"alex@sim.local"), nullptr);
  ASSERT_NE(g_pMeetOptionMenu, nullptr);
  EXPECT_TRUE(g_pMeetOptionMenu->GetMenuChecked(100)) << "built anew from the choice";
}

// The menus are counted by the panels using them: the first panel builds them, later ones share
// them and the last one releases them. The count runs 1, 2, 1, 0 here.
TEST_F(MessagePanelMenusTest, TheMenusLiveWhileAnyPanelUsesThem) {
  CChatMsgPanel* alex = Open(u"alex@sim.local");
  ASSERT_NE(alex, nullptr);
  // Kept to compare addresses later: equal lists mean the very same menus, not new ones with the
  // same content.
  const std::vector<Skarn::CSafeDrawMenu*> built = Menus();
  for (Skarn::CSafeDrawMenu* menu : built) ASSERT_NE(menu, nullptr);
  EXPECT_EQ(g_pMsgMenu->GetIconResources(),
            (std::vector<DuiLib::CDuiString>{chat_res::kImageMenuExtend}));
  EXPECT_EQ(g_pMsgMenu->GetMenuItemCount(), 0) << "filled per showing";
  EXPECT_EQ(g_pUploadMenu->GetLastMenuItemID(), 93u);
  // Two services and the computer: 3 * 30 + 20 = 110.
  EXPECT_EQ(g_nUploadMenuHeight, 110) << "the sample messenger lists two services";
  EXPECT_EQ(g_pPinMenu->GetLeftInnerMargin(), 18);
  EXPECT_EQ(g_pPinMenu->GetRightIconMargin(), 8);

  // A second initialisation of the same panel counts nothing more.
  alex->DoInit();
  EXPECT_EQ(g_nPanelMenuUsers, 1);

  ASSERT_NE(Open(u"bo@sim.local"), nullptr);
  EXPECT_EQ(g_nPanelMenuUsers, 2);
  EXPECT_EQ(Menus(), built) << "the second panel shares the first one's menus";

  // The first panel goes while the second is a menu's sink: the menu is hidden and told no
  // more, and lives on.
  Skarn::IDrawMenuSink later;
  g_pUploadMenu->SetSink(&later);
  ASSERT_TRUE(g_pUploadMenu->ShowMenu(nullptr, POINT{10, 10}));
  ASSERT_TRUE(chat->CloseSession(u"alex@sim.local"));
  EXPECT_EQ(g_nPanelMenuUsers, 1);
  EXPECT_EQ(Menus(), built);
  EXPECT_FALSE(g_pUploadMenu->IsMenuShown());
  EXPECT_EQ(g_pUploadMenu->GetSink(), nullptr);

  ASSERT_TRUE(chat->CloseSession(u"bo@sim.local"));
  EXPECT_EQ(g_nPanelMenuUsers, 0);
  EXPECT_EQ(Menus(), std::vector<Skarn::CSafeDrawMenu*>(5, nullptr)) << "the last one released";
}

// Only a panel that was counted may take a use back. If the windowless one did, the count would
// fall to 0 and the menus would be released under the chat still open.
TEST_F(MessagePanelMenusTest, APanelWithoutAWindowNeitherCountsNorUncounts) {
  ASSERT_NE(Open(u"alex@sim.local"), nullptr);
  ASSERT_EQ(g_nPanelMenuUsers, 1);
  {
    // The inner braces end this panel's life before the count is checked again, so its destructor
    // is covered too.
    CChatMsgPanel orphan(nullptr, nullptr);
    orphan.InitMenus();
    EXPECT_FALSE(ChatMsgPanelTestApi::CountsForSharedMenus(orphan));
    EXPECT_EQ(g_nPanelMenuUsers, 1);
  }
  EXPECT_EQ(g_nPanelMenuUsers, 1) << "its teardown took nothing from the count";
  EXPECT_NE(g_pUploadMenu, nullptr);
  // The counted panel still releases as usual: its close takes the count from 1 to 0 and the menus
  // go.
  ASSERT_TRUE(chat->CloseSession(u"alex@sim.local"));
  EXPECT_EQ(g_nPanelMenuUsers, 0);
  EXPECT_EQ(g_pUploadMenu, nullptr);
}

}  // namespace
