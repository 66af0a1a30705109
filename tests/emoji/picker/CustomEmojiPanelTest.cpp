// The picker's custom emoji tab opened from alex's compose box, over the sim's sticker
// service: the panes by state, the grid's geometry and order, downloads into the user's
// sticker folder and the one retry, uploads and their limits, the delete state, sending
// into the chat or a thread, the keys, the preview, the sign-out, and what the service or a
// file may claim without the panel following it out of the folder.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/EditStyleLayoutUI.h"
#include "duilib/OptionUI.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/ResourceIds.h"
#include "CustomEmojiPanelTestApi.h"
#include "emoji/picker/CustomEmojiPanelUI.h"
#include "emoji/picker/EmojiNotificationWnd.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "emoji/picker/PickerFixture.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimDiskFiles.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimHost.h"
#include "skarn/LoadResString.h"
#include "testing/Desktop.h"
#include "testing/FileDialogs.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"

namespace custom_emoji_panel_test {

// The picker's caller: alex's chat, or a thread of it.
class StickerTestSink final : public IEmojiSelectWndSink {
 public:
  // The tests read sends from the simulated services' call logs, so the callback itself has
  // nothing to record.
  void OnEmojiSelected(IEmojiItem*) override {}
  void OnEmojiSelectWndClosed() override { ++closed; }
  // The same session that SetUp() opens; the send tests look for this id in the logged calls.
  Vrel::CStringW GetSessionId() const override { return u"alex@sim.local"; }
  Vrel::CStringW GetThreadId() const override { return thread; }
  // Empty stands for the chat itself. A test that wants a thread sets it before Open().
  Vrel::CStringW thread;
  // A count and not a flag, so that a test can tell one closing from two.
  int closed = 0;
};

bool HasLine(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}
// Also a prefix match: a bare call name counts each line that begins with it, whatever the
// arguments.
int CountLines(const std::vector<std::string>& lines, const std::string& start) {
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}

// Kind 0 is a sticker known by its file id. It gets no path here, so its picture has to come from
// the file store.
PrivateStickerInfo StoreSticker(const char16_t* fileId) {
  PrivateStickerInfo sticker;
  sticker.kind = 0;
  sticker.fileId = fileId;
  return sticker;
}
// Kind 1 is a sticker known by its path on this machine; it carries no file id.
PrivateStickerInfo LocalSticker(const std::u16string& path) {
  PrivateStickerInfo sticker;
  sticker.kind = 1;
  sticker.path = path;
  return sticker;
}

class CustomEmojiPanelTest : public pt::test::PickerFixture {
 protected:
  void SetUp() override {
    PickerFixture::SetUp();
    // An ASSERT that fails inside the base SetUp() returns from that function alone, so the
    // failure has to be asked for here before the chat is opened.
    if (HasFatalFailure()) return;
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    // The cast gives null both for no page and for a page of another type, and the ASSERT below
    // stops the test in either case.
    auto* page = dynamic_cast<CChatMsgController*>(
        GetChatUIManager()->OpenChatSession(u"alex@sim.local", 1, 1));
    ASSERT_NE(page, nullptr);
    // Moves the clock on by the page's first load delay and delivers what came due, so that the
    // load does not fall into the middle of a test that advances the clock itself.
    Advance(CChatMsgController::kFirstLoadDelayMs);
    Pump();
    chat = page->GetPanel();
    ASSERT_NE(chat, nullptr);
  }
  void TearDown() override {
    // The picker was given a pointer to sink, a member of this fixture. It is hidden, and its
    // messages delivered, while the fixture is still whole.
    CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
    Pump();
    PickerFixture::TearDown();
  }
  sim::SimStickerMgr& Stickers() { return Host().App().Stickers(); }
  // Null until a picker exists. Panel() and Find() pass that null on instead of following it.
  CEmojiSelectWnd* Picker() const { return CYLWndContainer::GetInstance()->GetEmojiSelectWnd(); }
  CCustomEmojiPanelUI* Panel() const { return Picker() ? Picker()->GetCustomPanel() : nullptr; }
  // The name is looked up through the paint manager, not among the panel's own children, so Open()
  // can find the tab option this way too.
  DuiLib::CControlUI* Find(const char16_t* name) const {
    return Panel() ? Panel()->GetManager()->FindControl(name) : nullptr;
  }
  // Shows the picker for the sink (staying open: the tests' pointer is elsewhere) and
  // selects the custom tab; the backend's answers are delivered.
  void Open() {
    const RECT anchor = {400, 500, 420, 520};
    CYLWndContainer::GetInstance()->ShowEmojiSelectWnd(chat->GetManager(), &sink, anchor, 0, 1, 1);
    Pump();
    ASSERT_NE(Panel(), nullptr);
    auto* tab = dynamic_cast<DuiLib::COptionUI*>(Find(u"tab_custom_emojis"));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->IsEnabled());
    tab->Selected(true);
    Pump();
    ASSERT_TRUE(Panel()->IsVisible());
  }
  // The picker made and shown once, then the service's list replaced and reloaded, as a
  // list change of the service would.
  void OpenWith(std::vector<PrivateStickerInfo> stickers) {
    Open();
    // A failed ASSERT in Open() leaves Open() alone; without this check the lines below would go
    // on with a panel that may be null.
    if (HasFatalFailure()) return;
    Stickers().SetStickers(std::move(stickers));
    // Cleared after the list is replaced and before the reload, so the log starts with the calls
    // of this reload. The retry test counts on finding exactly one GetStickers there.
    Stickers().ClearCalls();
    Panel()->OnStickersChanged();
    Pump();
  }
  // A snapshot in grid order, empty when there is no panel. Tiles added by a later reload are not
  // in it, so tests ask again after a change.
  std::vector<CCustomEmojiItemUI*> Tiles() const {
    std::vector<CCustomEmojiItemUI*> tiles;
    for (int i = 0; Panel() && i < Panel()->GetItemCount(); ++i)
      tiles.push_back(Panel()->GetItem(i));
    return tiles;
  }
  std::u16string Staged(const char16_t* name) { return sim::StageDataFile(name); }
  // A file of `bytes` bytes under the test's folder, by its Windows path.
  std::u16string WriteSized(const std::string& name, size_t bytes) {
    const std::string native = folder + name;
    std::ofstream out(native, std::ios::binary | std::ios::trunc);
    std::string chunk(1 << 16, 'x');
    // Written in pieces of 65,536 bytes with the rest last: 9,000,000 bytes make 137 full pieces
    // and one of 21,568. A size of 0 leaves an empty file.
    for (size_t left = bytes; left > 0;) {
      const size_t n = std::min(left, chunk.size());
      out.write(chunk.data(), static_cast<std::streamsize>(n));
      left -= n;
    }
    // The panel takes Windows paths, hence the conversion. The stream's destructor flushes and
    // closes the file on return, so the caller finds it at its full size.
    return pt::FromNativePath(native);
  }
  // False for a hidden control and for a name that does not exist, so a negative check says
  // nothing about whether the control is in the layout.
  bool Shown(const char16_t* name) const {
    DuiLib::CControlUI* control = Find(name);
    return control && control->IsVisible();
  }

  StickerTestSink sink;
  // Borrowed from the page that SetUp() opened; the fixture does not delete it.
  CChatMsgPanel* chat = nullptr;
};

TEST_F(CustomEmojiPanelTest, TheDataSetsStickersShowKnownFilesFirstAndTheMissingPictureArrives) {
  Open();
  // The downloaded badge and the GIF (whose file is fetched) by their files' order, then
  // the local sketch, whose file the store does not know.
  const std::vector<CCustomEmojiItemUI*> tiles = Tiles();
  // Fatal, because the checks below index the first three tiles.
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0]->GetSticker().fileId, u"sticker-file-badge");
  EXPECT_EQ(tiles[1]->GetSticker().fileId, u"sticker-file-picture");
  EXPECT_EQ(tiles[2]->GetSticker().kind, 1);
  EXPECT_EQ(Panel()->GetPanelState(), CCustomEmojiPanelUI::kStateNormal);
  EXPECT_TRUE(Shown(u"normal"));
  EXPECT_EQ(CustomEmojiPanelTestApi::GetPendingDownloadCount(*Panel()), 0u)
      << "the GIF's download has ended";
  for (CCustomEmojiItemUI* tile : tiles) EXPECT_TRUE(tile->IsVisible());
  // The GIF went into the user's sticker folder under a new name with its extension.
  const Vrel::CStringW folder = CCustomEmojiPanelUI::GetStickerFolder();
  EXPECT_TRUE(folder.View().ends_with(u"\\ada.quill@sim.local\\Stickers"))
      << pt::Utf16ToUtf8(folder.View());
  const std::u16string gif(CustomEmojiPanelTestApi::GetImagePath(*tiles[1]).View());
  // The backslash belongs to the prefix: without it, a sibling folder whose name merely begins
  // with "Stickers" would match as well.
  EXPECT_EQ(gif.rfind(std::u16string(folder.View()) + u"\\", 0), 0u);
  EXPECT_TRUE(gif.ends_with(u".gif"));
  EXPECT_TRUE(Stickers().Callback() == Panel());
}

TEST_F(CustomEmojiPanelTest, NothingDownloadedShowsTheSyncingPaneUntilTheFirstPictureArrives) {
  Open();
  Stickers().SetStickers({StoreSticker(u"img-file-2"), StoreSticker(u"img-file-5")});
  // Called directly and not through OpenWith(), whose Pump() would deliver the downloads and end
  // the syncing state before it could be checked.
  Panel()->OnStickersChanged();
  EXPECT_EQ(Panel()->GetPanelState(), CCustomEmojiPanelUI::kStateSyncing);
  EXPECT_TRUE(Shown(u"syncing"));
  EXPECT_FALSE(Shown(u"normal"));
  EXPECT_EQ(CustomEmojiPanelTestApi::GetPendingDownloadCount(*Panel()), 2u);
  Pump();
  EXPECT_EQ(Panel()->GetPanelState(), CCustomEmojiPanelUI::kStateNormal);
  EXPECT_TRUE(Shown(u"normal"));
  EXPECT_TRUE(Tiles()[0]->IsVisible());
}

TEST_F(CustomEmojiPanelTest, MissingFileRecordsArmOneRetryThatReloadsAfter30Seconds) {
  // Neither id has a file record, so no download can start and the pane stays at syncing.
  OpenWith({StoreSticker(u"no-such-file-1"), StoreSticker(u"no-such-file-2")});
  EXPECT_TRUE(CustomEmojiPanelTestApi::IsRetryPending(*Panel()));
  EXPECT_EQ(Panel()->GetPanelState(), CCustomEmojiPanelUI::kStateSyncing);
  EXPECT_EQ(CountLines(Stickers().Calls().Lines(), "GetStickers"), 1);
  // Stops 100 ms short of the retry, where the count must still be 1. The next 200 ms carry the
  // clock 100 ms past it.
  Advance(CCustomEmojiPanelUI::kRetryMs - 100);
  Pump();
  EXPECT_EQ(CountLines(Stickers().Calls().Lines(), "GetStickers"), 1);
  Advance(200);
  Pump();
  // Going from 1 to 2 shows that the two missing records share one timer; a timer for each would
  // have made it 3.
  EXPECT_EQ(CountLines(Stickers().Calls().Lines(), "GetStickers"), 2) << "one reload for both";
}

TEST_F(CustomEmojiPanelTest, TheEmptyPaneShowsTheFourTipsAndTheFirstUploadShowsTheGrid) {
  OpenWith({});
  EXPECT_EQ(Panel()->GetPanelState(), CCustomEmojiPanelUI::kStateEmpty);
  EXPECT_TRUE(Shown(u"add_emoji"));
  EXPECT_FALSE(Shown(u"normal"));
  Vrel::CStringW second;
  // The second tip is put together from two resources: 12557 is the format and 12553 the text
  // inserted into it.
  second.Format(Skarn::LoadResStringEx(12557), Skarn::LoadResStringEx(12553));
  const std::pair<const char16_t*, Vrel::CStringW> tips[] = {
      {u"lb_add_tip1", Skarn::LoadResStringEx(12556)},
      {u"lb_add_tip2", second},
      {u"lb_add_tip3", Skarn::LoadResStringEx(12558)},
      {u"lb_add_tip4", Skarn::LoadResStringEx(12559)}};
  for (const auto& [name, text] : tips) {
    ASSERT_NE(Find(name), nullptr);
    EXPECT_EQ(Vrel::CStringW(Find(name)->GetText()), text);
    // If a resource were missing, both sides of the comparison above could be empty and equal;
    // this check rules that out.
    EXPECT_FALSE(text.IsEmpty());
  }
  // True means that the upload was started. The tile follows with the service's answer, so the
  // clock has to move on by kUploadAnswerMs before the grid is looked at.
  ASSERT_TRUE(Panel()->UploadStickers({Vrel::CStringW(Staged(u"photo.jpg").c_str())}));
  Advance(sim::SimStickerMgr::kUploadAnswerMs);
  Pump();
  ASSERT_EQ(Tiles().size(), 1u);
  EXPECT_EQ(Panel()->GetPanelState(), CCustomEmojiPanelUI::kStateNormal);
  EXPECT_TRUE(Shown(u"normal"));
  EXPECT_FALSE(Shown(u"add_emoji"));
}

TEST_F(CustomEmojiPanelTest, ANineMegabyteFileAloneIsRefusedAndBesideASmallOneSkipped) {
  Open();
  Stickers().ClearCalls();
  // 9,000,000 bytes are about 8.58 MiB. The file holds nothing but the letter x, so it is refused
  // for its size before its content could count.
  const Vrel::CStringW large(WriteSized("large.png", 9 * 1000 * 1000).c_str());
  const Vrel::CStringW small(Staged(u"badge.png").c_str());
  // With no file left to upload the result is false, the error window comes up and the service is
  // not called.
  EXPECT_FALSE(Panel()->UploadStickers({large}));
  EXPECT_NE(CYLWndContainerTestApi::GetErrorMessageWnd(*CYLWndContainer::GetInstance()), nullptr);
  EXPECT_FALSE(HasLine(Stickers().Calls().Lines(), "UploadSticker"));
  // An empty list has nothing to upload either and gives the same false.
  EXPECT_FALSE(Panel()->UploadStickers({}));

  EXPECT_TRUE(Panel()->UploadStickers({large, small}));
  const std::vector<std::string> lines = Stickers().Calls().Lines();
  EXPECT_EQ(CountLines(lines, "UploadSticker"), 1);
  // The count of one above and this exact path together show that the small file went up and the
  // large one did not.
  EXPECT_TRUE(HasLine(lines, "UploadSticker(" + pt::Utf16ToUtf8(small.View()) + ")"));
}

TEST_F(CustomEmojiPanelTest, APictureUploadedAgainBringsTheTipAtTheEmojiButtonNotASecondTile) {
  Open();
  const int before = Panel()->GetItemCount();
  // The same bytes as the data set's own sketch.
  ASSERT_TRUE(Panel()->UploadStickers({Vrel::CStringW(Staged(u"sketch.png").c_str())}));
  // The answer is due kUploadAnswerMs after the upload. Hiding the picker and activating the chat
  // window before the clock moves makes it arrive with the picker gone, which is when the tip at
  // the emoji button is expected.
  CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
  SetActiveWindow(chat->GetManager()->GetPaintWindow());
  Advance(sim::SimStickerMgr::kUploadAnswerMs);
  Pump();
  // Hiding keeps the picker and its panel, so the tiles can still be counted.
  EXPECT_EQ(Panel()->GetItemCount(), before);
  CEmojiNotificationWnd* tip =
      CYLWndContainerTestApi::GetEmojiNotificationWnd(*CYLWndContainer::GetInstance());
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->GetHWND() && IsWindowVisible(tip->GetHWND()));
  EXPECT_EQ(tip->GetSessionId(), Vrel::CStringW(u"alex@sim.local"));
  DuiLib::CPaintManagerUI* tipManager = DuiLib::CPaintManagerUI::FromWindow(tip->GetHWND());
  DuiLib::CControlUI* text = tipManager ? tipManager->FindControl(u"text") : nullptr;
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(Vrel::CStringW(text->GetText()),
            Vrel::CStringW(Skarn::LoadResStringEx(kStringCustomEmojiDuplicate)));
  // Opening the picker closes it.
  Open();
  // IsWindowVisible() gives FALSE for a hidden window and for a handle that no longer names one,
  // so closing the tip in either way passes.
  EXPECT_FALSE(IsWindowVisible(tip->GetHWND()));
}

TEST_F(CustomEmojiPanelTest, TheDeleteStateSelectsInsteadOfSendingAndDeletingAllEndsEmpty) {
  Open();
  // Goes in through the menu command; further down EnterDeleteMode() is called directly, so both
  // ways into the state are covered.
  Picker()->OnMenuItemClicked(CEmojiSelectWnd::kMenuDeleteStickers);
  EXPECT_EQ(Panel()->GetPanelState(), CCustomEmojiPanelUI::kStateEdit);
  EXPECT_TRUE(Shown(u"add_more_emoji"));
  EXPECT_TRUE(Picker()->IsBusy());
  CCustomEmojiItemUI* first = Tiles()[0];
  // In this state a click toggles the tile: the first one selects it, the second one below takes
  // the selection back.
  Panel()->OnItemClicked(first);
  EXPECT_TRUE(first->IsSelected());
  ASSERT_NE(Find(u"container"), nullptr);
  // Searched for the file name and not compared whole, since the image string may hold a path or
  // drawing attributes around it.
  EXPECT_NE(std::u16string(first->FindSubControl(u"container")->GetBkImage())
                .find(u"emoji_bg_delete.png"),
            std::u16string::npos);
  EXPECT_TRUE(Find(u"btn_delete_confirm")->IsEnabled());
  Panel()->OnItemClicked(first);
  EXPECT_FALSE(first->IsSelected());
  // The confirm button follows the number of selected tiles: enabled at one, disabled again at
  // zero.
  EXPECT_FALSE(Find(u"btn_delete_confirm")->IsEnabled());
  // The log was not cleared in this test, so this covers each of the clicks so far.
  EXPECT_FALSE(HasLine(Host().Messenger().Calls().Lines(), "SendChatMessage"));
  // Leaving the state drops the selection.
  Panel()->OnItemClicked(first);
  Panel()->SetPanelState(CCustomEmojiPanelUI::kStateNormal);
  EXPECT_FALSE(first->IsSelected());

  Picker()->EnterDeleteMode();
  for (CCustomEmojiItemUI* tile : Tiles()) Panel()->OnItemClicked(tile);
  // Three shows that the first tile had lost its earlier selection. Had it kept it, this round of
  // clicks would have switched it off and left two.
  EXPECT_EQ(Panel()->GetSelectedCount(), 3);
  Stickers().ClearCalls();
  Panel()->DeleteSelected();
  EXPECT_EQ(CountLines(Stickers().Calls().Lines(), "DeleteSticker"), 3);
  // Checked before any Pump(): the panel drops its tiles at once, without waiting for the service
  // to report the change.
  EXPECT_EQ(Panel()->GetItemCount(), 0);
  EXPECT_EQ(Panel()->GetPanelState(), CCustomEmojiPanelUI::kStateEmpty);
  EXPECT_TRUE(Shown(u"add_emoji"));
  EXPECT_FALSE(Find(u"btn_delete_confirm")->IsEnabled());
  Pump();
  EXPECT_TRUE(Stickers().Stickers().empty());
}

TEST_F(CustomEmojiPanelTest, FourSquareTilesFillALineAndFollowTheGridsWidth) {
  Open();
  DuiLib::CEditStyleLayoutUI* grid = CustomEmojiPanelTestApi::GetGrid(*Panel());
  ASSERT_NE(grid, nullptr);
  // The expected sizes rest on this gap. Four tiles have three gaps, so a tile is (width - 12) / 4
  // rounded down: 300 gives 72, 259 gives 61 from 61.75, and 200 gives 47.
  ASSERT_EQ(grid->GetSpace(), 4);
  const struct {
    int width;
    int tile;
  } cases[] = {{300, 72}, {259, 61}, {200, 47}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    RECT rc = grid->GetPos();
    rc.right = rc.left + c.width;
    // Sets the width by hand, leaving the left edge alone; the tiles must have their new size when
    // SetPos() returns, as nothing is pumped before the check.
    grid->SetPos(rc);
    for (CCustomEmojiItemUI* tile : Tiles()) {
      EXPECT_EQ(tile->GetFixedWidth(true), c.tile);
      EXPECT_EQ(tile->GetFixedHeight(true), c.tile);
    }
  }
}

TEST_F(CustomEmojiPanelTest, TheFirstUpFocusesTheFirstTileAndDownPastTheGridDoesNothing) {
  std::vector<PrivateStickerInfo> eight;
  // The same path eight times still makes eight tiles, that is two full lines of four with the
  // indexes 0 to 7.
  for (int i = 0; i < 8; ++i) eight.push_back(LocalSticker(Staged(u"badge.png")));
  OpenWith(eight);
  ASSERT_EQ(Tiles().size(), 8u);
  Panel()->OnKeyDown(VK_UP);
  EXPECT_EQ(CustomEmojiPanelTestApi::GetKeyboardIndex(*Panel()), 0);
  EXPECT_TRUE(Tiles()[0]->IsFocused());
  // Up and Down move by one line of four: 0 goes to 4 here, and 5 goes back to 1 further down.
  Panel()->OnKeyDown(VK_DOWN);
  EXPECT_EQ(CustomEmojiPanelTestApi::GetKeyboardIndex(*Panel()), 4);
  Panel()->OnKeyDown(VK_RIGHT);
  EXPECT_EQ(CustomEmojiPanelTestApi::GetKeyboardIndex(*Panel()), 5);
  Panel()->OnKeyDown(VK_DOWN);
  EXPECT_EQ(CustomEmojiPanelTestApi::GetKeyboardIndex(*Panel()), 5) << "9 lies beyond 8 tiles";
  EXPECT_TRUE(Tiles()[5]->IsFocused());
  Panel()->OnKeyDown(VK_UP);
  EXPECT_EQ(CustomEmojiPanelTestApi::GetKeyboardIndex(*Panel()), 1);
  Panel()->OnKeyDown(VK_LEFT);
  // The second Left starts at index 0 and must stay there, neither wrapping to the end nor going
  // negative.
  Panel()->OnKeyDown(VK_LEFT);
  EXPECT_EQ(CustomEmojiPanelTestApi::GetKeyboardIndex(*Panel()), 0);
  // Enter sends the focused tile's sticker and closes the picker.
  Panel()->OnKeyDown(VK_RETURN);
  Pump();
  EXPECT_TRUE(HasLine(Host().Messenger().Calls().Lines(), "SendChatMessage(alex@sim.local"));
  // Exactly one closing is reported to the sink for the one Enter.
  EXPECT_EQ(sink.closed, 1);
}

TEST_F(CustomEmojiPanelTest, HalfASecondOverATileShowsItsPreviewAndLeavingHidesIt) {
  Open();
  CCustomEmojiItemUI* tile = Tiles()[0];
  // The notification is sent by hand, so the test does not depend on where the desktop's pointer
  // is.
  tile->GetManager()->SendNotify(tile, u"mouseenter");
  EXPECT_TRUE(CustomEmojiPanelTestApi::IsHovered(*tile));
  EXPECT_NE(
      std::u16string(tile->FindSubControl(u"container")->GetBkImage()).find(u"emoji_bg_hover.png"),
      std::u16string::npos);
  // The preview must still be absent 100 ms before its delay has run out; the 200 ms after that
  // take the clock past it.
  Advance(CCustomEmojiItemUI::kPreviewDelayMs - 100);
  Pump();
  EXPECT_FALSE(CYLWndContainer::GetInstance()->IsImagePreviewWndVisible());
  Advance(200);
  Pump();
  EXPECT_TRUE(CYLWndContainer::GetInstance()->IsImagePreviewWndVisible());
  tile->GetManager()->SendNotify(tile, u"mouseleave");
  EXPECT_FALSE(CYLWndContainer::GetInstance()->IsImagePreviewWndVisible());
  // Leaving must also disarm the delay, or a preview could come up for a tile the pointer has
  // left.
  EXPECT_FALSE(CustomEmojiPanelTestApi::IsPreviewPending(*tile));
}

TEST_F(CustomEmojiPanelTest, AStickerGoesIntoTheChatOrIntoTheThreadThePickerWasOpenedFor) {
  const struct {
    const char* what;
    const char16_t* thread;
  } cases[] = {{"the chat", u""}, {"a thread", u"alex-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the picker is shown, as each round opens it anew for its own target.
    sink.thread = c.thread;
    Open();
    // Both logs are cleared in each round, or the thread's checks could be met by the calls of the
    // chat's round.
    Host().Messenger().ClearCalls();
    Stickers().ClearCalls();
    Panel()->OnItemClicked(Tiles()[0]);
    Pump();
    // The thread id is the last argument. For the chat it is empty, so the expected line ends in
    // ",)".
    EXPECT_TRUE(HasLine(
        Stickers().Calls().Lines(),
        "SendSticker(sticker-file-badge,alex@sim.local," + pt::Utf16ToUtf8(c.thread) + ")"));
    const std::vector<std::string> sent = Host().Messenger().Calls().Lines();
    ASSERT_EQ(CountLines(sent, "SendChatMessage(alex@sim.local,1,"), 1);
    // The third argument has to be 2 exactly when the thread id is not empty, so the chat's round
    // also checks that 2 is absent.
    EXPECT_EQ(HasLine(sent, "SendChatMessage(alex@sim.local,1,2,"), *c.thread != 0);
    EXPECT_FALSE(Picker()->IsVisible());
  }
}

TEST_F(CustomEmojiPanelTest, SignOutEmptiesTheGridAndSignInRegistersTheCallbackAgain) {
  Open();
  // Without a tile to begin with, the empty grid after the sign-out would prove nothing.
  ASSERT_GT(Panel()->GetItemCount(), 0);
  SendHub<kNotifySignedOutState>(0, 0);
  EXPECT_EQ(Panel()->GetItemCount(), 0);
  // Takes the callback away by hand, so the last check can pass only if the sign-in registers the
  // panel again.
  Stickers().SetCallback(nullptr);
  SendHub<kNotifySignInResult>(0, 0);
  EXPECT_TRUE(Stickers().Callback() == Panel());
}

TEST_F(CustomEmojiPanelTest, KnownFilesSortByTheirOrderingValuesSignedHighHalvesFirst) {
  sim::SimFileContentMgr& files = Host().App().FileContent();
  ASSERT_TRUE(files.SetShareTime(u"img-file-1", 5));
  // As a signed value this is -4294967295: high half -1, low half 1. Compared unsigned, it would
  // come last of the three known files.
  ASSERT_TRUE(files.SetShareTime(u"img-file-3", static_cast<long long>(0xFFFFFFFF00000001ULL)));
  // High half 0, low half with its top bit set. Read as signed, that low half would be -2147483648
  // and sort before the 5 of img-file-1; unsigned it comes after.
  ASSERT_TRUE(files.SetShareTime(u"img-file-7", 0x80000000LL));
  // The values are set before this load, which does the sorting. The list is mixed so that neither
  // the service's order nor the order of the ids gives the expected result.
  OpenWith({StoreSticker(u"unknown-a"), StoreSticker(u"img-file-1"), StoreSticker(u"unknown-b"),
            StoreSticker(u"img-file-7"), StoreSticker(u"img-file-3")});
  std::vector<std::u16string> order;
  for (CCustomEmojiItemUI* tile : Tiles()) order.push_back(tile->GetSticker().fileId);
  // The negative high half first, then the low halves compared unsigned, then the unknown
  // ones in the service's order.
  const std::vector<std::u16string> expected = {u"img-file-3", u"img-file-1", u"img-file-7",
                                                u"unknown-a", u"unknown-b"};
  EXPECT_EQ(order, expected);
}

TEST_F(CustomEmojiPanelTest, WhatTheServiceOrAFileClaimsNeverLeavesTheFolderOrSendsWrongly) {
  // The user's id names the folder as one plain name.
  const Vrel::CStringW base = CCustomEmojiPanelUI::StickerFolderFor(u"ada@sim.local");
  ASSERT_FALSE(base.IsEmpty());
  // The folder above the user's own, found by cutting the known ending off the path made for a
  // plain id.
  const std::u16string parent =
      std::u16string(base.View())
          .substr(0, base.View().size() - std::u16string(u"\\ada@sim.local\\Stickers").size());
  for (const char16_t* jid : {u"a\\..\\b", u"..\\..\\x", u"a/../b"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(jid));
    const std::u16string folder(CCustomEmojiPanelUI::StickerFolderFor(jid).View());
    // Fatal, because the substr() below would throw if the path were no longer than the parent.
    ASSERT_EQ(folder.rfind(parent + u"\\", 0), 0u);
    const std::u16string rest = folder.substr(parent.size() + 1);
    // First and last backslash being the same means there is at most one; the ending checked next
    // makes it exactly one.
    EXPECT_EQ(rest.find(u'\\'), rest.rfind(u'\\')) << "one component before Stickers";
    EXPECT_TRUE(rest.ends_with(u"\\Stickers"));
    const std::u16string component = rest.substr(0, rest.find(u'\\'));
    EXPECT_NE(component, u"..");
    EXPECT_NE(component, u".");
  }
  // These two hold no separator but would name the folder itself or its parent, so the component
  // becomes "-" instead.
  for (const char16_t* jid : {u".", u".."})
    EXPECT_NE(CCustomEmojiPanelUI::StickerFolderFor(jid).View().find(u"\\-\\Stickers"),
              std::u16string_view::npos);

  // The reported extension is kept only as a few letters or digits.
  const struct {
    const char16_t* reported;
    const char16_t* ending;
  } extensions[] = {{u"png\\..\\x", u""}, {u"gif", u".gif"}, {u"toolongext", u""}, {u"", u""}};
  // An unfit extension is dropped whole, not shortened: neither "png" nor a cut "toolongext"
  // remains. A kept one gets its dot added, so "gif" ends the name as ".gif".
  for (const auto& e : extensions) {
    SCOPED_TRACE(pt::Utf16ToUtf8(e.reported));
    const std::u16string path(CCustomEmojiPanelUI::MakeStickerFilePath(e.reported).View());
    const std::u16string folder(CCustomEmojiPanelUI::GetStickerFolder().View());
    ASSERT_EQ(path.rfind(folder + u"\\", 0), 0u);
    const std::u16string name = path.substr(folder.size() + 1);
    EXPECT_EQ(name.find(u'\\'), std::u16string::npos);
    // For the rows with an empty ending the ends_with() below is true of any name, so it is this
    // length that shows nothing was appended.
    EXPECT_EQ(name.size(), 36 + std::u16string(e.ending).size());
    EXPECT_TRUE(name.ends_with(e.ending));
  }

  // Local stickers: only an existing picture the policy lets through is shown or sent.
  const std::u16string blocked = Staged(u"photo.jpg");
  // Set before the list is loaded, since the tile is expected to be hidden right after it.
  Host().App().FileRestrictions().Set(blocked, true, false);
  const std::u16string empty = pt::FromNativePath(folder + "empty.png");
  // The temporary stream creates the file and closes it at the end of the statement, leaving zero
  // bytes.
  std::ofstream(folder + "empty.png", std::ios::binary | std::ios::trunc);
  OpenWith({LocalSticker(u"C:\\Windows\\win.ini"), LocalSticker(blocked), LocalSticker(empty),
            LocalSticker(Staged(u"sketch.png")), LocalSticker(Staged(u"picture.gif"))});
  const std::vector<CCustomEmojiItemUI*> tiles = Tiles();
  // A refused sticker keeps its tile, merely hidden, so the indexes below match the order of the
  // list above.
  ASSERT_EQ(tiles.size(), 5u);
  EXPECT_FALSE(tiles[0]->IsVisible());
  EXPECT_FALSE(tiles[1]->IsVisible());
  EXPECT_TRUE(tiles[3]->IsVisible());
  // The empty picture, and a GIF claiming some 30,000 pixels a side, do not decode: their
  // tiles leave the grid when they would be drawn.
  for (int i : {2, 4}) {
    // Loads the picture directly instead of waiting for a paint; the failed decoding is what hides
    // the tile.
    tiles[i]->LoadTileImage(true);
    EXPECT_FALSE(tiles[i]->IsVisible());
  }
  Host().Messenger().ClearCalls();
  // Hidden tiles cannot be clicked, so their stickers are handed to SendSticker() directly: it has
  // to refuse them by itself.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Panel()->SendSticker(tiles[i]->GetSticker()));
  EXPECT_FALSE(HasLine(Host().Messenger().Calls().Lines(), "SendChatMessage"));

  // An empty file uploaded is refused by the service: no tile, nothing else.
  const int before = Panel()->GetItemCount();
  // True although the file is empty: the panel starts the upload, and the refusal comes with the
  // service's answer. The count is therefore compared after that delay.
  EXPECT_TRUE(Panel()->UploadStickers({Vrel::CStringW(empty.c_str())}));
  Advance(sim::SimStickerMgr::kUploadAnswerMs);
  Pump();
  EXPECT_EQ(Panel()->GetItemCount(), before);
}

}  // namespace custom_emoji_panel_test
