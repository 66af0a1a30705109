// The simple rows of the chat info list in an extended list of a test window: the bottom
// line's padding per section, the view-all button, the link of the text-link row, the wrapped
// sentence of an empty section, and where the rows' key-downs go.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InfoRowsFixture.h"
#include "chat/info/items/ChatMsgInfoSimpleItems.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "duilib/TextUI.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "support/chat/ChatMsgInfoEmptyDescriptionItemTestApi.h"
#include "support/chat/ChatMsgInfoBottomLineItemTestApi.h"
#include "support/chat/ChatMsgInfoLoadingItemTestApi.h"
#include "support/chat/ChatMsgInfoTextLinkItemTestApi.h"

namespace {

using info_rows_test::RowsU8;
using Row = CChatMsgInfoItemBase;

// Hub 205 as the controller hears it: the text (copied while it lives) and the section.
class CSessionResetRecorder final : public INotifcationHandler {
 public:
  // Registers on construction and unregisters in the destructor, so a recorder hears the hub just
  // for its own scope. The hub is handed a raw pointer to this object, so the removal below has to
  // happen before the object goes.
  CSessionResetRecorder() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifySessionReset, this);
  }
  ~CSessionResetRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    const auto values = HubRead<kNotifySessionReset>(value1, value2);
    heard.push_back(pt::Utf16ToUtf8(pt::WideView(values.value1)) + " " +
                    std::to_string(values.value2));
    (void)id;
  }
  std::vector<std::string> heard;
};

// Adds a listener on the list's own events to the shared fixture, so a test can tell a key that a
// row's sink took from one that went on to the list. Listening is opt-in through WatchListKeys,
// and TearDown undoes it only when it was switched on.
class ChatMsgInfoSimpleItemsTest : public info_rows_test::InfoRowsFixture {
 protected:
  // Key-downs that reach the list itself, by key.
  void WatchListKeys() {
    // The delegate holds this fixture and the method, and TearDown builds an equal one to take it
    // off again. The flag set below is what tells TearDown that there is something to remove.
    list->OnEvent += DuiLib::MakeDelegate(this, &ChatMsgInfoSimpleItemsTest::OnListEvent);
    watching_ = true;
  }
  void TearDown() override {
    // Has to come before the base TearDown, which destroys the window and with it the list this
    // pointer refers to. The list is also null when SetUp stopped early.
    if (watching_ && list)
      list->OnEvent -= DuiLib::MakeDelegate(this, &ChatMsgInfoSimpleItemsTest::OnListEvent);
    info_rows_test::InfoRowsFixture::TearDown();
  }
  bool OnListEvent(void* param) {
    auto* event = static_cast<DuiLib::TEventUI*>(param);
    if (event->Type == DuiLib::UIEVENT_KEYDOWN) listKeys.push_back(event->chKey);
    // True lets the list go on and handle the event itself; false would swallow it, and watching
    // would then change the behaviour under test.
    return true;
  }

  std::vector<int> listKeys;
  bool watching_ = false;
};

}  // namespace

// Each case adds one more row to the same list, so the rows of earlier sections are still there
// while the next one is measured.
TEST_F(ChatMsgInfoSimpleItemsTest, TheBottomLinePaddingFollowsItsSection) {
  struct Case {
    int section;
    int top;
    int bottom;
  };
  // The layout's own line is 1 high with 8 above and below; the description and unknown
  // sections keep it.
  const Case cases[] = {{2, 10, 12}, {4, 12, 12}, {5, 12, 12},  {6, 12, 12}, {8, 12, 12},
                        {7, 16, 12}, {9, 16, 12}, {10, 18, 12}, {3, 8, 8},   {12, 8, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    auto* row = AddRow<CChatMsgInfoBottomLineItem>(c.section, Row::kKindBottomLine);
    ASSERT_NE(ChatMsgInfoBottomLineItemTestApi::GetLine(*row), nullptr);
    // The padding is chosen by section, so this call depends on AddRow having set the section id
    // already.
    row->ApplySectionPadding();
    const RECT padding = ChatMsgInfoBottomLineItemTestApi::GetLine(*row)->GetPadding();
    EXPECT_EQ(padding.top, c.top);
    EXPECT_EQ(padding.bottom, c.bottom);
    // The row is exactly the line plus its padding: section 2 gives 1 + 10 + 12 = 23, section 10
    // gives 1 + 18 + 12 = 31, and a section that keeps the layout's own padding gives 1 + 8 + 8 =
    // 17.
    EXPECT_EQ(row->GetFixedHeight(), 1 + c.top + c.bottom);
  }
}

// Follows one row from having no sink to having one, then from a shown button to a hidden one. The
// recorded number is the section id given to AddRow, not the row's place in the list.
TEST_F(ChatMsgInfoSimpleItemsTest, TheViewAllButtonTellsItsSectionAndNamesTheRowWhileShown) {
  auto* row = AddRow<CChatMsgInfoViewAllItem>(6, Row::kKindViewAll);
  DuiLib::CButtonUI* button = row->GetButton();
  ASSERT_NE(button, nullptr);
  button->SetText(u"View all files");
  row->FitHeight();
  EXPECT_EQ(row->GetFixedHeight(), 20 + 4 + 8);

  // No sink yet: the click is nobody's.
  NotifyFrom(button, DUI_MSGTYPE_CLICK);
  EXPECT_TRUE(recorder.calls.empty());
  row->SetViewAllSink(&recorder);
  NotifyFrom(button, DUI_MSGTYPE_CLICK);
  // Comparing the whole vector also proves that the earlier click, made without a sink, was not
  // kept and delivered late.
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"viewall 6"});

  EXPECT_EQ(RowsU8(row->GetAccessibleText()), "View all files");
  button->SetVisible(false);
  // The row has no accessible name apart from its button's text, so hiding the button must empty
  // it, both on the row and through its accessibility proxy. Otherwise a screen reader would
  // announce a button that is not there.
  EXPECT_EQ(RowsU8(row->GetAccessibleText()), "");
  ASSERT_NE(row->GetAccProxyObject(), nullptr);
  EXPECT_EQ(RowsU8(row->GetAccProxyObject()->GetName()), "");
}

// Two rows with the same markup differ only in their section, 6 and 7, so a difference in what the
// hub hears can come only from the section.
TEST_F(ChatMsgInfoSimpleItemsTest, TheTextLinkAsksForAReloadOnlyInThePinnedSection) {
  CSessionResetRecorder hub;
  // The part after "{a " is the link's content and is what gets sent; "Try again" is only what the
  // user sees. The last check expects the former.
  const char16_t markup[] = u"Nothing pinned yet. {a alex@sim.local}Try again{/a}";
  auto* other = AddRow<CChatMsgInfoTextLinkItem>(6, Row::kKindTextLink);
  auto* pinned = AddRow<CChatMsgInfoTextLinkItem>(7, Row::kKindTextLink);
  other->SetText(markup);
  pinned->SetText(markup);
  ASSERT_NE(ChatMsgInfoTextLinkItemTestApi::GetTextControl(*pinned), nullptr);
  // Exactly one link means that index 0 is valid and index 3, used below, is out of range.
  ASSERT_EQ(ChatMsgInfoTextLinkItemTestApi::GetTextControl(*pinned)->GetLinkCount(), 1);

  NotifyFrom(ChatMsgInfoTextLinkItemTestApi::GetTextControl(*other), DUI_MSGTYPE_LINK, 0);
  EXPECT_TRUE(hub.heard.empty());
  // A link index the text does not have has no content to send.
  NotifyFrom(ChatMsgInfoTextLinkItemTestApi::GetTextControl(*pinned), DUI_MSGTYPE_LINK, 3);
  EXPECT_TRUE(hub.heard.empty());
  NotifyFrom(ChatMsgInfoTextLinkItemTestApi::GetTextControl(*pinned), DUI_MSGTYPE_LINK, 0);
  // One entry, made of the link's content and the row's section, so neither of the two earlier
  // notifications reached the hub, not even late.
  EXPECT_EQ(hub.heard, std::vector<std::string>{"alex@sim.local 7"});
}

// Heights are compared with each other rather than with fixed pixels, because the height of a line
// depends on the font. The one-line heights taken first are the yardstick for the wrapped ones.
TEST_F(ChatMsgInfoSimpleItemsTest, WrappedSentencesGrowTheRowAndFollowItsWidth) {
  auto* empty = AddRow<CChatMsgInfoEmptyDescriptionItem>(3, Row::kKindEmptyDescription);
  auto* link = AddRow<CChatMsgInfoTextLinkItem>(7, Row::kKindTextLink);
  empty->SetText(u"No description yet.");
  link->SetText(u"Nothing pinned yet. {a alex@sim.local}Try again{/a}");
  Layout();
  const int emptyOneLine = empty->GetFixedHeight();
  const int linkOneLine = link->GetFixedHeight();
  EXPECT_GT(emptyOneLine, 12) << "a line and the text padding";
  // The label and its row must agree on the height; a shorter row would cut the sentence off.
  EXPECT_EQ(ChatMsgInfoEmptyDescriptionItemTestApi::GetLabel(*empty)->GetFixedHeight(),
            emptyOneLine);

  // Thirty repeats of 23 characters make 690, far more than one line of a 400 wide window holds.
  std::u16string longText;
  for (int i = 0; i < 30; ++i) longText += u"A sentence that wraps. ";
  empty->SetText(longText.c_str());
  link->SetText((longText + u"{a alex@sim.local}Try again{/a}").c_str());
  Layout();
  const int emptyWrapped = empty->GetFixedHeight();
  EXPECT_GT(emptyWrapped, 3 * emptyOneLine);
  EXPECT_GT(link->GetFixedHeight(), 3 * linkOneLine);

  // A narrower list wraps into more lines; the size event alone re-fits.
  ::SetWindowPos(Hwnd(), nullptr, 0, 0, 250, 300, SWP_NOMOVE | SWP_NOZORDER);
  // The first pass hands the rows their new width and delivers what that posts; the second places
  // them with the heights that resulted. No text is set and no fit is asked for in between.
  Layout();
  Layout();
  EXPECT_GT(empty->GetFixedHeight(), emptyWrapped);

  // Markup in others' text is shown as written.
  empty->SetText(u"<b>{a x}bold</b>");
  // Both checks are needed: with markup on, the text would turn bold and the {a x} part would
  // become a link.
  EXPECT_FALSE(ChatMsgInfoEmptyDescriptionItemTestApi::GetLabel(*empty)->IsShowHtml());
  EXPECT_EQ(ChatMsgInfoEmptyDescriptionItemTestApi::GetLabel(*empty)->GetLinkCount(), 0);
}

TEST_F(ChatMsgInfoSimpleItemsTest, TheLoadingRowIsAsHighAsItsPaddedSpinner) {
  auto* row = AddRow<CChatMsgInfoLoadingItem>(6, Row::kKindLoading);
  ASSERT_NE(ChatMsgInfoLoadingItemTestApi::GetIcon(*row), nullptr);
  row->FitHeight();
  // The 20 high spinner with 8 above and 8 below gives 36.
  EXPECT_EQ(row->GetFixedHeight(), 20 + 8 + 8);
}

TEST_F(ChatMsgInfoSimpleItemsTest, KeyDownsGoToTheSinkInAListBodyAndNowhereOutsideOne) {
  WatchListKeys();
  // Takes index 0 in the list, so the three rows after it are 1, 2 and 3. The recorded keys can
  // then show that the index reported is the row's own and not simply zero.
  AddRow<CChatMsgInfoBottomLineItem>(2, Row::kKindBottomLine);
  auto* viewAll = AddRow<CChatMsgInfoViewAllItem>(4, Row::kKindViewAll);
  auto* empty = AddRow<CChatMsgInfoEmptyDescriptionItem>(3, Row::kKindEmptyDescription);
  auto* link = AddRow<CChatMsgInfoTextLinkItem>(7, Row::kKindTextLink);

  // Without a sink the key is the list's, as for any row.
  KeyDown(viewAll, VK_DOWN);
  // Exactly one entry; this count of one is the baseline for the later checks that nothing more
  // reached the list.
  EXPECT_EQ(listKeys, std::vector<int>{VK_DOWN});
  EXPECT_TRUE(recorder.calls.empty());

  viewAll->SetKeySink(&recorder);
  empty->SetKeySink(&recorder);
  link->SetKeySink(&recorder);
  KeyDown(viewAll, VK_DOWN);
  KeyDown(empty, VK_UP);
  KeyDown(link, VK_RIGHT);
  // Each entry is the key code and then the row's index: VK_DOWN is 40 on row 1, VK_UP is 38 on
  // row 2 and VK_RIGHT is 39 on row 3.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"key 40 1", "key 38 2", "key 39 3"}));
  EXPECT_EQ(listKeys.size(), 1u) << "a key the sink had does not reach the list";

  // Outside a list body (as while a row moves), a row keeps its keys to itself.
  auto* root = static_cast<DuiLib::CContainerUI*>(window->Find(u"root"));
  // Built by hand because AddRow would put it into the list. Once Add succeeds the root container
  // owns it, so the test does not delete it.
  auto* loose = new CChatMsgInfoEmptyDescriptionItem(&window->pm, &callback);
  ASSERT_TRUE(root->Add(loose));
  loose->SetKeySink(&recorder);
  Layout();
  // Drops the three keys recorded above, so that the emptiness check below speaks only of the
  // loose row.
  recorder.calls.clear();
  KeyDown(loose, VK_DOWN);
  // With no list body around the row there is nothing to scroll, and the call must cope with that.
  loose->EnsureVisible();
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(listKeys.size(), 1u);
}

TEST_F(ChatMsgInfoSimpleItemsTest, FocusOnTheViewAllButtonBringsItsRowIntoView) {
  // Ten loading rows of 36 make 360, more than the 300 high window, which pushes the next row
  // below the visible part.
  for (int i = 0; i < 10; ++i) AddRow<CChatMsgInfoLoadingItem>(6, Row::kKindLoading)->FitHeight();
  auto* viewAll = AddRow<CChatMsgInfoViewAllItem>(6, Row::kKindViewAll);
  viewAll->GetButton()->SetText(u"View all files");
  viewAll->FitHeight();
  Layout();
  const RECT body = Body()->GetPos();
  ASSERT_GT(viewAll->GetPos().top, body.bottom) << "below the view at first";

  viewAll->TakeFocus(true);
  // Focus changes the scroll position; the row's rectangle is read only after this pass has placed
  // it anew.
  Layout();
  EXPECT_TRUE(viewAll->IsSelected());
  EXPECT_TRUE(viewAll->GetButton()->IsFocused());
  // Equal bottoms mean that the list scrolled just far enough to show the whole row and no
  // further.
  EXPECT_EQ(viewAll->GetPos().bottom, body.bottom);
}
