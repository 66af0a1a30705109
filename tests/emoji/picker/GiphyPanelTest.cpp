// The picker's GIF tab opened from alex's compose box after the sign-in: the default list,
// the delayed search, the answers it keeps and drops, the tiles made six first and the rest
// at the list's end, the tiles' downloads and looks, sending, the keys, and hostile input.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/LabelUI.h"
#include "duilib/OptionUI.h"
#include "duilib/RichEditUI.h"
#include "duilib/ScrollBarUI.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "emoji/picker/GiphyItemUI.h"
#include "emoji/picker/GiphyListUI.h"
#include "GiphyPanelTestApi.h"
#include "emoji/picker/GiphyPanelUI.h"
#include "emoji/picker/PickerFixture.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "skarn/LoadResString.h"
#include "testing/Desktop.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/emoji/GiphyItemUITestApi.h"

namespace giphy_panel_test {

constexpr char16_t kAlex[] = u"alex@sim.local";

// Runs the GIF tab against a simulated messenger. OpenGifTab shows the picker for alex's compose
// box, the panel's requests end up as lines in the messenger's call log, and the answers arrive
// when messages are pumped. Tests either let the simulator answer or raise a result themselves,
// then compare the tiles' ids, their states and the logged calls.
class GiphyPanelTest : public pt::test::PickerFixture {
 protected:
  // Adds the extra GIF after the base class has made its own edits to the data set.
  bool EditDataSet(Json::Value& root) override {
    PickerFixture::EditDataSet(root);
    // A GIF whose files are not on disk yet, and one the service offers but no chat may
    // receive (its send fails).
    Json::Value pending;
    // The files and ready arrays run in parallel: entry 0 is the preview and entry 1 the full
    // file. With both not ready, a tile for this GIF has to download its preview first. The key
    // "cat" is the text a search finds it by.
    pending["id"] = "gif-3";
    pending["files"].append("wave-anim.gif");
    pending["files"].append("wave-large.gif");
    pending["ready"].append(false);
    pending["ready"].append(false);
    pending["keys"].append("cat");
    root["gifs"].append(pending);
    return true;
  }
  void SetUp() override {
    PickerFixture::SetUp();
    if (HasFatalFailure()) return;
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    auto* page =
        dynamic_cast<CChatMsgController*>(GetChatUIManager()->OpenChatSession(kAlex, 1, 1));
    ASSERT_NE(page, nullptr);
    Advance(CChatMsgController::kFirstLoadDelayMs);
    Pump();
    chat = page->GetPanel();
    ASSERT_NE(chat, nullptr);
    helper = &chat->GetInputBoxHelper();
    // Opening the chat may already have logged calls. Clearing them here lets the tests expect
    // absolute counts.
    Host().Messenger().ClearCalls();
  }
  void TearDown() override {
    // A test that stops halfway can leave downloads set to fail, so this is reset whatever the
    // outcome.
    Host().Messenger().FailGiphyDownloads(0);
    CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
    PickerFixture::TearDown();
  }

  CEmojiSelectWnd* Picker() const { return CYLWndContainer::GetInstance()->GetEmojiSelectWnd(); }
  bool PickerShown() const {
    CEmojiSelectWnd* picker = Picker();
    return picker && picker->GetHWND() && IsWindowVisible(picker->GetHWND());
  }
  DuiLib::CPaintManagerUI& PickerManager() const { return *Picker()->GetPaintManager(); }
  // The picker shown for alex's compose box, on its GIF tab.
  CGiphyPanelUI* OpenGifTab() {
    // Any step that does not work out gives null: the picker not shown, the tab missing or
    // disabled, the panel absent or hidden. That is why the tests assert on the result first. The
    // default list has merely been asked for on return; it takes another Pump to arrive.
    const RECT anchor = {400, 500, 420, 520};
    CYLWndContainer::GetInstance()->ShowEmojiSelectWnd(chat->GetManager(), helper, anchor, 0, 0, 1);
    Pump();
    if (!PickerShown()) return nullptr;
    auto* tab = dynamic_cast<DuiLib::COptionUI*>(PickerManager().FindControl(u"tab_giphy"));
    if (!tab || !tab->IsEnabled()) return nullptr;
    tab->Selected(true);
    Pump();
    auto* panel = dynamic_cast<CGiphyPanelUI*>(PickerManager().FindControl(u"giphy_panel"));
    return panel && panel->IsVisible() ? panel : nullptr;
  }
  // A logged line reads as a name, a bracket and the arguments. Searching backwards from position
  // 0 tests for a prefix, and the bracket is part of it so that a name does not also match longer
  // names that begin the same way.
  size_t CallsNamed(const std::string& name) {
    const auto& lines = Host().Messenger().Calls().Lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.rfind(name + "(", 0) == 0;
    }));
  }
  // Compares the whole line, arguments included, which are joined by commas without spaces.
  bool HasCall(const std::string& line) {
    const auto& lines = Host().Messenger().Calls().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Copies the ids in tile order, so the result stays usable after the panel has replaced its
  // tiles.
  std::vector<std::u16string> TileIds(CGiphyPanelUI& panel) const {
    std::vector<std::u16string> ids;
    for (int i = 0; i < panel.GetTileCount(); ++i)
      ids.emplace_back(panel.GetTileAt(i)->GetGifId().View());
    return ids;
  }
  void Type(CGiphyPanelUI& panel, std::u16string_view text) {
    // Typed keys go to whichever control has the focus in the picker, so the search box must get
    // it first.
    GiphyPanelTestApi::GetSearchBox(panel)->SetFocus();
    pt::testing::TypeText(Picker()->GetHWND(), text);
    Pump();
  }
  // The panel's list answered as the messenger would answer its current request.
  void Answer(CGiphyPanelUI& panel, int result, const ns_kavo_messager::IdList& ids) {
    // Repeats the panel's present request id and the present text of the box. An answer that
    // differs in either is dropped, so both have to be read at the moment of the call.
    Host().Messenger().RaiseGifSearchResult(
        result, GiphyPanelTestApi::GetRequestId(panel).GetString(), ids,
        std::u16string(GiphyPanelTestApi::GetSearchBox(panel)->GetText().View()));
    Pump();
  }
  // The numbers are padded to six digits so that sorting the ids as text gives their numeric
  // order: n-000009 comes before n-000010, whereas n-10 would come before n-9.
  static ns_kavo_messager::IdList NumberedIds(int count) {
    ns_kavo_messager::IdList ids;
    for (int i = 0; i < count; ++i) {
      char id[16];
      std::snprintf(id, sizeof id, "n-%06d", i);
      ids.push_back(pt::Utf8ToUtf16(id));
    }
    return ids;
  }

  CChatMsgPanel* chat = nullptr;
  CChatInputBoxHelper* helper = nullptr;
};

TEST_F(GiphyPanelTest, TheTabAsksForTheDefaultListOnceAndItsTilesFetchTheirFiles) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  // The list is not held yet: it is asked for, for alex's chat, and comes on the next pump.
  EXPECT_EQ(CallsNamed("RequestDefaultGiphy"), 1u);
  EXPECT_TRUE(HasCall("RequestDefaultGiphy(alex@sim.local)"));
  // OpenGifTab's own pump sent the request; this one delivers the answer.
  Pump();
  EXPECT_EQ(TileIds(*panel), (std::vector<std::u16string>{u"gif-1", u"gif-2"}));
  // gif-1 had its preview only: it showed it and fetched the full file from the third
  // rendition; gif-2 had both.
  EXPECT_TRUE(
      HasCall("DownloadGiphyFile(gif-1,alex@sim.local,https://media.example.com/gif-1/large.gif)"));
  // Counts for both tiles together: gif-2 already had its full file and must not ask for it.
  EXPECT_EQ(CallsNamed("DownloadGiphyFile"), 1u);
  EXPECT_EQ(panel->GetTileAt(0)->GetState(), CGiphyItemUI::kStateFullReady);
  EXPECT_EQ(panel->GetTileAt(1)->GetState(), CGiphyItemUI::kStateFullReady);
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(panel->GetTileAt(i)->FindSubControl(u"giphy")->IsVisible());

  // Showing the tab again only looks at the tiles' files; the held list needs no request.
  Host().Messenger().ClearCalls();
  // The tiles stay as they are, so their number is unchanged and no second list is asked for.
  panel->Refresh();
  EXPECT_EQ(CallsNamed("RequestDefaultGiphy"), 0u);
  EXPECT_EQ(panel->GetTileCount(), 2);

  // A picker shown again on the GIF tab has its tiles look again.
  panel->GetTileAt(0)->SetState(CGiphyItemUI::kStatePreviewFailed);
  CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
  CYLWndContainer::GetInstance()->ShowEmojiSelectWnd(chat->GetManager(), helper,
                                                     RECT{400, 500, 420, 520}, 0, 0, 1);
  // Read without a Pump after the show: the tiles have to look at their files during the call
  // itself and replace the failed state set by hand above.
  EXPECT_EQ(panel->GetTileAt(0)->GetState(), CGiphyItemUI::kStateFullReady);
  EXPECT_EQ(CallsNamed("RequestDefaultGiphy"), 0u);
}

TEST_F(GiphyPanelTest, TypingSearchesOnceHalfASecondAfterTheLastKey) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  Pump();
  Host().Messenger().ClearCalls();
  // Each key is followed by 400 of the 500 ms. Over three keys that makes 1200 ms, far more than
  // one delay, yet no search may go out because every key starts the wait again.
  for (char16_t c : std::u16string(u"cat")) {
    Type(*panel, std::u16string(1, c));
    Advance(CGiphyPanelUI::kSearchDelayMs - 100);
    Pump();
  }
  EXPECT_EQ(CallsNamed("SearchGiphy"), 0u);
  EXPECT_TRUE(panel->FindSubControl(u"btn_giphy_cancelsearch")->IsVisible());
  // Completes the 500 ms after the last key: 400 in the loop and 100 here.
  Advance(100);
  Pump();
  ASSERT_EQ(CallsNamed("SearchGiphy"), 1u);
  EXPECT_TRUE(HasCall("SearchGiphy(cat,alex@sim.local)"));
  // The search went out in the previous pump; its answer is delivered in this one.
  Pump();
  EXPECT_EQ(TileIds(*panel), std::vector<std::u16string>{u"gif-3"});
  // A tile also remembers the text that its list was searched with.
  EXPECT_EQ(panel->GetTileAt(0)->GetSearchText(), Vrel::CStringW(u"cat"));
}

TEST_F(GiphyPanelTest, ANewListCancelsThePreviewsStillComing) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  Pump();
  // Fills the list directly, without a search. Nothing of gif-3 is on disk, so its tile begins a
  // download at once.
  panel->FillList({u"gif-3"});
  ASSERT_EQ(panel->GetTileAt(0)->GetState(), CGiphyItemUI::kStatePreviewDownloading);
  // The id is copied because the next FillList replaces the tile that holds it.
  const std::u16string running(panel->GetTileAt(0)->GetDownloadRequestId().View());
  ASSERT_TRUE(Host().Messenger().IsGiphyDownloadPending(running));
  // No Pump has run since the download started, so it is still under way when its tile is replaced
  // and has to be cancelled.
  panel->FillList({u"gif-2"});
  EXPECT_EQ(CallsNamed("CancelGiphyDownload"), 1u);
  EXPECT_FALSE(Host().Messenger().IsGiphyDownloadPending(running));
  Pump();
  EXPECT_EQ(TileIds(*panel), std::vector<std::u16string>{u"gif-2"});
}

TEST_F(GiphyPanelTest, TheClearButtonEmptiesTheBoxAndTheDefaultsComeBack) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  Pump();
  DuiLib::CRichEditUI* box = GiphyPanelTestApi::GetSearchBox(*panel);
  DuiLib::CControlUI* clear = panel->FindSubControl(u"btn_giphy_cancelsearch");
  // Both keys press a focused button, but the focus comes back to the box in different ways, so
  // each goes through the whole round.
  for (UINT key : {VK_RETURN, VK_SPACE}) {
    SCOPED_TRACE(key);
    Type(*panel, u"cat");
    Advance(CGiphyPanelUI::kSearchDelayMs);
    Pump();
    ASSERT_EQ(TileIds(*panel), std::vector<std::u16string>{u"gif-3"});
    // The key has to reach the button and not the search box, where Return and Space would mean
    // something else.
    clear->SetFocus();
    pt::testing::PressKey(Picker()->GetHWND(), key);
    Pump();
    EXPECT_TRUE(box->GetText().IsEmpty());
    // The button is there only while the box holds text.
    EXPECT_FALSE(clear->IsVisible());
    // Space would land in the box: the list holds the focus until the key is over.
    if (key == VK_SPACE) {
      // The delay keeps the character that belongs to the key press out of the box, which has just
      // been emptied.
      EXPECT_EQ(PickerManager().GetFocus(), GiphyPanelTestApi::GetList(*panel));
      Advance(CGiphyPanelUI::kFocusDelayMs);
      Pump();
    }
    EXPECT_EQ(PickerManager().GetFocus(), box);
    // Emptying the box is a change of text like any other, so the defaults return after the usual
    // search delay. This also gives the second round the same start as the first.
    Advance(CGiphyPanelUI::kSearchDelayMs);
    Pump();
    EXPECT_EQ(TileIds(*panel), (std::vector<std::u16string>{u"gif-1", u"gif-2"}));
  }
}

TEST_F(GiphyPanelTest, AnAnswerToAnOlderTextOrRequestIsDropped) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  Pump();
  GiphyPanelTestApi::GetSearchBox(*panel)->SetText(u"cat");
  // Searches at once, without waiting for the typing delay.
  panel->Search();
  // The text changes before the answer to "cat" arrives.
  GiphyPanelTestApi::GetSearchBox(*panel)->SetText(u"cats");
  // The answer names "cat" while the box says "cats", so the default tiles must still be there.
  Pump();
  EXPECT_EQ(TileIds(*panel), (std::vector<std::u16string>{u"gif-1", u"gif-2"}));
  // Nor does an answer for the current text but another request replace the list.
  Host().Messenger().RaiseGifSearchResult(0, u"gif-search-old", {u"gif-3"}, u"CATS");
  Pump();
  EXPECT_EQ(TileIds(*panel), (std::vector<std::u16string>{u"gif-1", u"gif-2"}));
  // The request and the text match without regard to case.
  Advance(CGiphyPanelUI::kSearchDelayMs);
  // The change to "cats" had started the delay. Letting it run out sends a search and gives the
  // panel a current request id, which the next answer uses. That answer spells the text "CATS" and
  // is still accepted.
  Pump();
  Host().Messenger().RaiseGifSearchResult(0, GiphyPanelTestApi::GetRequestId(*panel).GetString(),
                                          {u"gif-2"}, u"CATS");
  Pump();
  EXPECT_EQ(TileIds(*panel), std::vector<std::u16string>{u"gif-2"});
}

TEST_F(GiphyPanelTest, ErrorCodesAndAnEmptyListShowTheirTexts) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  Pump();
  // Two cases carry an id along with an error code; the error must win and the id must not become
  // a tile. A result of 0 with no ids is not an error but has a text of its own.
  struct Case {
    int result;
    ns_kavo_messager::IdList ids;
    UINT text;
  } cases[] = {{1, {u"gif-1"}, 12620}, {999, {}, 12620}, {1000, {u"gif-1"}, 12621}, {0, {}, 12619}};
  DuiLib::CControlUI* list = panel->FindSubControl(u"layout_giphy_list");
  DuiLib::CControlUI* area = panel->FindSubControl(u"win_error_info");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // The list and the error area take turns: exactly one of them is visible after an answer.
    Answer(*panel, c.result, c.ids);
    EXPECT_FALSE(list->IsVisible());
    EXPECT_TRUE(area->IsVisible());
    EXPECT_EQ(panel->FindSubControl(u"lb_error_info")->GetText(), Skarn::LoadResStringEx(c.text));
    // A good answer after each bad one shows that the error text goes away, and keeps one case
    // from passing on what the previous one left.
    Answer(*panel, 0, {u"gif-2"});
    EXPECT_TRUE(list->IsVisible());
    EXPECT_FALSE(area->IsVisible());
  }
}

TEST_F(GiphyPanelTest, SixTilesComeFirstAndTheRestInIdOrderAtTheListsEndOnce) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  Pump();
  ns_kavo_messager::IdList ids = NumberedIds(20);
  // Reversed so that arrival order and id order differ. The first six tiles are n-000019 down to
  // n-000014 as they arrived, and the remaining fourteen must later come out sorted, from n-000000
  // up to n-000013.
  std::reverse(ids.begin(), ids.end());
  Answer(*panel, 0, ids);
  EXPECT_EQ(TileIds(*panel), std::vector<std::u16string>(ids.begin(), ids.begin() + 6));
  // The messenger has no record of these ids, so the tiles exist but have nothing to download or
  // show.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(panel->GetTileAt(i)->GetState(), CGiphyItemUI::kStateCreated);

  // Two tiles a row fill the list's width less its bar and gap, 106 units high.
  CGiphyListUI* list = GiphyPanelTestApi::GetList(*panel);
  Pump();
  // The gap is kept in logical units and has to be converted, while the widths are already in
  // pixels.
  const int width = list->GetWidth() - list->GetVerticalScrollBar()->GetFixedWidth(true) -
                    PickerManager().ToPixel(list->GetSpace());
  EXPECT_EQ(panel->GetTileAt(0)->GetFixedWidth(true), width / 2);
  // Tiles 0 and 1 share a row and tile 2 begins the next one.
  EXPECT_EQ(panel->GetTileAt(0)->GetPos().top, panel->GetTileAt(1)->GetPos().top);
  EXPECT_LT(panel->GetTileAt(1)->GetPos().top, panel->GetTileAt(2)->GetPos().top);
  // A list of another width sizes its tiles again.
  list->SetFixedWidth(200, true);
  // Forces the layout now, since the new tile widths follow from the list's width. With a bar of 8
  // and a gap of 4 pixels, for instance, each tile would get (200 - 8 - 4) / 2 = 94.
  PickerManager().UpdateLayout();
  Pump();
  ASSERT_EQ(list->GetWidth(), 200);
  EXPECT_EQ(panel->GetTileAt(5)->GetFixedWidth(true),
            (200 - list->GetVerticalScrollBar()->GetFixedWidth(true) -
             PickerManager().ToPixel(list->GetSpace())) /
                2);

  // Scrolling to the end makes the other fourteen, in the order of their ids.
  ASSERT_GT(list->GetScrollRange().cy, 0);
  list->SetScrollPos({0, list->GetScrollRange().cy});
  Pump();
  // An ASSERT, because the comparison below needs more than six entries to build its range.
  ASSERT_EQ(panel->GetTileCount(), 20);
  const std::vector<std::u16string> shown = TileIds(*panel);
  // The expected tail is sorted here separately, leaving the first six out of the sorting.
  std::vector<std::u16string> rest(ids.begin() + 6, ids.end());
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(std::vector<std::u16string>(shown.begin() + 6, shown.end()), rest);
  // Leaves the end and comes back to it. By now every id has its tile, so reaching the end again
  // must add none.
  list->SetScrollPos({0, 0});
  list->SetScrollPos({0, list->GetScrollRange().cy});
  Pump();
  EXPECT_EQ(panel->GetTileCount(), 20);
}

TEST_F(GiphyPanelTest, ATileShowsEachStateAndRetriesAFailedPreviewOnAClick) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  Pump();
  // A value other than zero makes the coming downloads fail; zero further down lets them succeed
  // again.
  Host().Messenger().FailGiphyDownloads(5);
  // The first id has a record without files and starts a download, while the second has no record
  // and stays in its created state.
  panel->FillList({u"gif-3", u"no-record"});
  CGiphyItemUI* tile = panel->GetTileAt(0);
  EXPECT_EQ(panel->GetTileAt(1)->GetState(), CGiphyItemUI::kStateCreated);
  EXPECT_EQ(tile->GetState(), CGiphyItemUI::kStatePreviewDownloading);
  // The failure is reported through the message queue, so the tile still counts as downloading
  // until this pump.
  Pump();
  EXPECT_EQ(tile->GetState(), CGiphyItemUI::kStatePreviewFailed);

  // The four flags are the expected visibility of the picture, the mask, the failure sign and the
  // loading sign. The picture and the mask exclude each other, and either sign appears only on top
  // of the mask.
  struct Look {
    int state;
    bool image, mask, failure, loading;
  } looks[] = {{1, false, true, false, true},  {3, false, true, false, true},
               {4, false, true, true, false},  {5, true, false, false, false},
               {6, true, false, false, false}, {8, true, false, false, false}};
  for (const Look& look : looks) {
    SCOPED_TRACE(look.state);
    tile->SetState(look.state);
    // The states are set by hand, without any files behind them, so this checks how a state is
    // drawn and not how it is reached.
    tile->UpdateLook();
    EXPECT_EQ(tile->FindSubControl(u"giphy")->IsVisible(), look.image);
    EXPECT_EQ(tile->FindSubControl(u"win_giphy_mask")->IsVisible(), look.mask);
    EXPECT_EQ(tile->FindSubControl(u"win_giphy_loadfail")->IsVisible(), look.failure);
    EXPECT_EQ(tile->FindSubControl(u"win_giphy_loading")->IsVisible(), look.loading);
  }

  // A click on the failed tile fetches its preview again; then the full file follows.
  tile->SetState(CGiphyItemUI::kStatePreviewFailed);
  tile->UpdateLook();
  Host().Messenger().FailGiphyDownloads(0);
  // Handles what is still queued before the log is cleared, so that the two downloads counted
  // below come from the click.
  Pump();
  Host().Messenger().ClearCalls();
  const RECT rc = tile->GetPos();
  pt::testing::Click(Picker()->GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  Pump();
  // A click on a failed tile is a retry and not a choice, so the picker must stay open.
  EXPECT_TRUE(PickerShown());
  EXPECT_EQ(CallsNamed("DownloadGiphyFile"), 2u) << "the preview, then the full file";
  EXPECT_EQ(tile->GetState(), CGiphyItemUI::kStateFullReady);
}

TEST_F(GiphyPanelTest, AClickSendsTheGifAndClosesThePickerButAFailedSendKeepsIt) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  Pump();
  Pump();
  // A shown tile's click sends its GIF into alex's chat, which closes the picker.
  const RECT rc = panel->GetTileAt(0)->GetPos();
  pt::testing::Click(Picker()->GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  Pump();
  ASSERT_EQ(CallsNamed("SendGifChatMessage"), 1u);
  // The successful send is what closes the picker; the second half of the test shows the other
  // outcome.
  EXPECT_FALSE(PickerShown());
  EXPECT_EQ(Host().Messenger().LastRequest().gifId, u"gif-1");

  // A GIF the messenger does not know cannot be sent: the picker stays.
  ASSERT_EQ(OpenGifTab(), panel);
  Answer(*panel, 0, {u"gif-gone"});
  // Goes straight to the handler, as if the tile had been clicked.
  panel->OnItemClicked(panel->GetTileAt(0));
  // Still the one send from before: the unknown GIF must not produce a second logged call.
  EXPECT_EQ(CallsNamed("SendGifChatMessage"), 1u);
  EXPECT_TRUE(PickerShown());
}

TEST_F(GiphyPanelTest, TheArrowsWalkTheTilesTwoARowAndReturnSendsTheFocusedOne) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  Pump();
  // Three tiles make a full row with 0 and 1 and a second row with 2 alone, which gives the walk
  // an edge in both directions.
  Answer(*panel, 0, {u"gif-1", u"gif-2", u"gif-3"});
  DuiLib::CRichEditUI* box = GiphyPanelTestApi::GetSearchBox(*panel);
  box->SetFocus();
  // Down leaves the search box for tile 0. Right goes on to the next row from 1 to 2 and then
  // stays at the last tile. Up from 1 has no row above and ends at 0, while Down and Up between 0
  // and 2 move by a row of two.
  struct Step {
    UINT key;
    int index;
  } steps[] = {{VK_DOWN, 0}, {VK_RIGHT, 1}, {VK_RIGHT, 2}, {VK_RIGHT, 2},
               {VK_LEFT, 1}, {VK_UP, 0},    {VK_DOWN, 2},  {VK_UP, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    pt::testing::PressKey(Picker()->GetHWND(), step.key);
    Pump();
    // The panel's index, the paint manager's focus and the tile's own mark are kept separately, so
    // all three are compared after every key.
    EXPECT_EQ(GiphyPanelTestApi::GetFocusIndex(*panel), step.index);
    EXPECT_EQ(PickerManager().GetFocus(), panel->GetTileAt(step.index));
    EXPECT_TRUE(CGiphyItemUITestApi::IsItemFocused(*panel->GetTileAt(step.index)));
  }
  // The walk ended on tile 0, so Return must send gif-1.
  pt::testing::PressKey(Picker()->GetHWND(), VK_RETURN);
  Pump();
  ASSERT_EQ(CallsNamed("SendGifChatMessage"), 1u);
  EXPECT_EQ(Host().Messenger().LastRequest().gifId, u"gif-1");
}

TEST_F(GiphyPanelTest, HostileListsAndFilesNeverExhaustTheTiles) {
  CGiphyPanelUI* panel = OpenGifTab();
  ASSERT_NE(panel, nullptr);
  Pump();
  // 100,000 ids: six tiles, every id kept once for later.
  ns_kavo_messager::IdList ids = NumberedIds(100000);
  // Repeats the first id. Of the 100,001 ids handed over, 100,000 may be kept.
  ids.push_back(ids.front());
  Answer(*panel, 0, ids);
  // The number of tiles is bounded by the first batch, however long the answer is.
  EXPECT_EQ(panel->GetTileCount(), CGiphyPanelUI::kFirstTiles);
  EXPECT_EQ(GiphyPanelTestApi::GetIds(*panel).size(), 100000u);

  // A preview claiming 30,000 x 30,000 pixels is a failed preview, not a picture.
  ns_kavo_messager::GiphyInfoRecord gif;
  // The record is needed for the place of gif-2's preview on disk, which is then overwritten.
  ASSERT_TRUE(Host().Messenger().GetGiphyInfo(u"gif-2", gif));
  pt::testing::GifSpec spec;
  // The size is merely claimed in the header; the one frame is 4 x 4, so the file itself stays
  // tiny. Decoded at 4 bytes a pixel, the claim would take 30,000 * 30,000 * 4 = 3.6 billion
  // bytes.
  spec.width = spec.height = 30000;
  spec.globalColors = {0xFF0000, 0x00FF00};
  pt::testing::GifFrameSpec frame;
  frame.width = frame.height = 4;
  spec.frames.push_back(frame);
  ASSERT_TRUE(
      pt::testing::WriteBytes(pt::ToNativePath(gif.variantPaths[0]), pt::testing::GifBytes(spec)));
  Answer(*panel, 0, {u"gif-2"});
  ASSERT_EQ(panel->GetTileCount(), 1);
  // The file is present, so nothing has to be downloaded; the tile must reach the failed state
  // from reading it.
  EXPECT_EQ(panel->GetTileAt(0)->GetState(), CGiphyItemUI::kStatePreviewFailed);
  EXPECT_FALSE(panel->GetTileAt(0)->FindSubControl(u"giphy")->IsVisible());
}

}  // namespace giphy_panel_test
