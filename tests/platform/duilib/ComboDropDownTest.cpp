// The combo's drop-down through its real popup: where it opens and how big, what it lists,
// and the key and click sequences that pick an item or close it, with the combo's selection
// and notifications each leaves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RichEditTestWindow.h"
#include "duilib/ComboWnd.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// The tests open a real window with one combo, send it mouse and key input, and check the popup's
// place and contents, the combo's selection and the window's log of notifications. Open builds the
// window, fills the combo, gives it the focus and empties the log, so a test starts from a known
// state. Input goes to the window, the popup or a point on the screen, and the message queue is
// pumped before the outcome is read. Tests that loop over rows destroy the window at the end of a
// pass, and the next Open replaces it.
class ComboDropDownTest : public pt::testing::DesktopFixture {
 protected:
  // The attributes go into the combo's tag as they are. The fatal checks end only this function,
  // not the test that called it.
  void Open(const char16_t* attributes = u"") {
    std::u16string markup = u"<Window><VerticalLayout><Combo name=\"c\" height=\"30\" ";
    markup += attributes;
    markup += u"/></VerticalLayout></Window>";
    wnd = std::make_unique<pt::test::CRichEditTestWindow>(markup);
    ASSERT_NE(wnd->Open(), nullptr);
    combo = wnd->Find<CComboUI>(u"c");
    ASSERT_NE(combo, nullptr);
    // The texts name their own index, so index 3 is "three" in the checks.
    for (const char16_t* text : {u"zero", u"one", u"two", u"three", u"four"})
      combo->AddItem(text, 0);
    wnd->pm.UpdateLayout();
    // Activation and focus cause messages and notifications of their own. They are pumped through
    // first and then cleared from the log, so that it holds only what the test brings about.
    SetForegroundWindow(*wnd);
    wnd->pm.SetFocus(combo);
    pt::test::UiPump();
    wnd->log.clear();
  }
  void TearDown() override {
    // A test may have destroyed the window already, hence the IsWindow check. The queue is pumped
    // while the window object still exists, because messages may still be handled by it.
    if (wnd && IsWindow(*wnd)) DestroyWindow(*wnd);
    pt::test::UiPump();
    wnd.reset();
    DesktopFixture::TearDown();
  }
  // Asked anew at each use, since every opening makes another popup; null while the list is
  // closed.
  HWND Popup() const {
    CComboWnd* drop = combo->GetDropWindow();
    return drop ? drop->GetHWND() : nullptr;
  }
  // In screen coordinates, as GetWindowRect gives them.
  RECT PopupRect() const {
    RECT rc = {};
    GetWindowRect(Popup(), &rc);
    return rc;
  }
  std::unique_ptr<pt::test::CRichEditTestWindow> wnd;
  // Belongs to the window's control tree, so it is valid only while the combo is in it. The test
  // that removes the combo sets it to null.
  CComboUI* combo = nullptr;
};

}  // namespace

TEST_F(ComboDropDownTest, OpensBelowAsWideAsTheComboOrItsDropBox) {
  struct Row {
    const char* name;
    const char16_t* attributes;
    int windowTop;
    RECT expected;  // screen
  };
  // The combo is 320 wide and 30 high at the window's top left corner, so a list below starts at y
  // 30. A 0 in dropboxsize leaves the width to the combo. In the last row the combo covers 950 to
  // 980 and the list would need 980 to 1080; it opens upward instead, from 950 - 100 = 850.
  const Row rows[] = {
      // Five rows of 30 and the border: within the default drop box height of 150.
      {"below, the combo's width", u"", 0, {0, 30, 320, 30 + 150}},
      {"the drop box cuts the height", u"dropboxsize=\"0,100\"", 0, {0, 30, 320, 130}},
      {"the drop box width", u"dropboxsize=\"150,100\"", 0, {0, 30, 150, 130}},
      {"above without room below", u"dropboxsize=\"0,100\"", 950, {0, 850, 320, 950}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(row.attributes);
    // The window is moved before the click, as the popup's place is worked out on opening.
    // SWP_NOSIZE makes the two zeros for the size count for nothing.
    SetWindowPos(*wnd, nullptr, 0, row.windowTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    pt::testing::Click(*wnd, 10, 15);
    pt::test::UiPump();
    ASSERT_TRUE(combo->IsDropped());
    ASSERT_NE(Popup(), nullptr);
    // Being owned by the combo's window keeps the popup above it, and WS_EX_TOOLWINDOW keeps it
    // off the taskbar.
    EXPECT_EQ(GetWindow(Popup(), GW_OWNER), wnd->GetHWND());
    EXPECT_TRUE(GetWindowLongW(Popup(), GWL_STYLE) & WS_POPUP);
    EXPECT_TRUE(GetWindowLongW(Popup(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    const RECT rc = PopupRect();
    EXPECT_EQ(rc.left, row.expected.left);
    EXPECT_EQ(rc.top, row.expected.top);
    EXPECT_EQ(rc.right, row.expected.right);
    EXPECT_EQ(rc.bottom, row.expected.bottom);
    EXPECT_EQ(GetActiveWindow(), Popup());
    DestroyWindow(*wnd);
    pt::test::UiPump();
    EXPECT_FALSE(combo == nullptr);
  }
}

TEST_F(ComboDropDownTest, ListsTheItemsWithTheSelectedOneMarked) {
  // A height of 62 holds two rows of 30 and 2 for the border, so five items have to scroll.
  Open(u"dropboxsize=\"0,62\"");
  // Selected without an event, so the log checked at the end holds only the opening.
  combo->SelectItem(3, false, false);
  pt::testing::Click(*wnd, 10, 15);
  pt::test::UiPump();
  ASSERT_NE(combo->GetDropWindow(), nullptr);
  CListUI* list = combo->GetDropWindow()->GetList();
  ASSERT_EQ(list->GetCount(), 5);
  EXPECT_EQ(list->GetItemAt(1)->GetText(), u"one");
  EXPECT_EQ(list->GetCurSel(), 3);
  // Two rows show; the selected one is scrolled into view, and End scrolls to the last.
  EXPECT_GT(list->GetScrollPos().cy, 0);
  // End moves the mark in the popup's list only. The log below has no "itemselect", because the
  // combo is told of a choice only when it is made.
  pt::testing::PressKey(combo->GetDropWindow()->GetHWND(), VK_END);
  pt::test::UiPump();
  EXPECT_EQ(list->GetCurSel(), 4);
  EXPECT_EQ(list->GetScrollPos().cy, list->GetScrollRange().cy);
  EXPECT_EQ(wnd->log,
            (std::vector<std::string>{"cmb_before_dropdown c 0", "cmb_after_dropdown c 0"}));
}

TEST_F(ComboDropDownTest, RowsPaintInTheCombosItemLook) {
  Open(
      u"itemfont=\"3\" itemtextcolor=\"#FF102030\" itemselectedtextcolor=\"#FF405060\" "
      u"itemselectedbkcolor=\"#FFAABBCC\"");
  // The font is registered after the markup that refers to it, but before the list is opened and
  // painted.
  wnd->pm.AddFont(3, u"Tahoma", 17, false);
  combo->SelectItem(1, false, false);
  pt::testing::ClickAtScreen({10, 15});
  pt::test::UiPump();
  ASSERT_NE(combo->GetDropWindow(), nullptr);
  CListUI* list = combo->GetDropWindow()->GetList();
  // The list is painted into a DC of the test's own, so the result does not depend on when the
  // popup paints itself.
  HDC dc = pt::CreateRecordingDC(320, 150, 96);
  list->DoPaint(dc, list->GetPos());
  const auto items = pt::testing::DisplayList(dc);
  std::vector<std::u16string> texts;
  bool selectedBand = false;
  for (const auto& item : items) {
    if (item.kind == pt::DisplayKind::Text) {
      texts.push_back(item.text);
      EXPECT_EQ(item.font.face, u"Tahoma");
      // The selected row alone has the selected text colour; the other four must show the ordinary
      // one.
      EXPECT_EQ(item.color, item.text == u"one" ? RGB(0x40, 0x50, 0x60) : RGB(0x10, 0x20, 0x30))
          << pt::Utf16ToUtf8(item.text);
    } else if (item.kind == pt::DisplayKind::FillRect && item.color == RGB(0xAA, 0xBB, 0xCC)) {
      selectedBand = true;
      // Rows start below the 1 pixel border and are 30 high, so row 1 covers 31 to 61.
      EXPECT_EQ(item.rect.top, 1 + 30);
      EXPECT_EQ(item.rect.bottom, 1 + 60);
    }
  }
  DeleteDC(dc);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"zero", u"one", u"two", u"three", u"four"}));
  // Without this check the test would pass even if no band were painted, since the edges are
  // compared only when one is found.
  EXPECT_TRUE(selectedBand);
  pt::testing::PressKey(combo->GetDropWindow()->GetHWND(), VK_ESCAPE);
  pt::test::UiPump();
}

TEST_F(ComboDropDownTest, KeysAndClicksPickOrCloseWithoutAPick) {
  // kClickCombo and kClickOutside use screen points, kClickRow and kKeyPopup need an open popup,
  // and kKeyCombo and kAltDown go to the combo's window.
  enum Kind { kClickCombo, kClickRow, kKeyCombo, kAltDown, kKeyPopup, kClickOutside };
  struct Step {
    Kind kind;
    // The row's index for kClickRow, the virtual key for kKeyCombo and kKeyPopup; the other steps
    // do not read it.
    UINT arg = 0;
  };
  struct Row {
    const char* name;
    int start;
    std::vector<Step> steps;
    int selection;
    std::vector<std::string> tail;  // after the two opening notifications
  };
  // Keys in the popup move a mark that becomes the selection only on return. From 0, down twice
  // and return give 2; end and up give 4, then 3. Escape after down leaves the combo at 1. Return
  // on the item already selected closes the list without "itemselect", and where there is a choice
  // its event comes before the closing one.
  const Row rows[] = {
      {.name = "a click on a row",
       .start = -1,
       .steps = {{kClickCombo}, {kClickRow, 2}},
       .selection = 2,
       .tail = {"itemselect c 2", "cmb_dropdown_closed c 0"}},
      {.name = "escape keeps the selection",
       .start = 1,
       .steps = {{kClickCombo}, {kKeyPopup, VK_DOWN}, {kKeyPopup, VK_ESCAPE}},
       .selection = 1,
       .tail = {"cmb_dropdown_closed c 0"}},
      {.name = "F4, down twice, return",
       .start = 0,
       .steps =
           {{kKeyCombo, VK_F4}, {kKeyPopup, VK_DOWN}, {kKeyPopup, VK_DOWN}, {kKeyPopup, VK_RETURN}},
       .selection = 2,
       .tail = {"itemselect c 2", "cmb_dropdown_closed c 0"}},
      {.name = "space, end, up, return",
       .start = -1,
       .steps =
           {{kKeyCombo, VK_SPACE}, {kKeyPopup, VK_END}, {kKeyPopup, VK_UP}, {kKeyPopup, VK_RETURN}},
       .selection = 3,
       .tail = {"itemselect c 3", "cmb_dropdown_closed c 0"}},
      {.name = "alt+down, home, return",
       .start = 4,
       .steps = {{kAltDown}, {kKeyPopup, VK_HOME}, {kKeyPopup, VK_RETURN}},
       .selection = 0,
       .tail = {"itemselect c 0", "cmb_dropdown_closed c 0"}},
      {.name = "return on the selected one",
       .start = 1,
       .steps = {{kClickCombo}, {kKeyPopup, VK_RETURN}},
       .selection = 1,
       .tail = {"cmb_dropdown_closed c 0"}},
      {.name = "a click outside",
       .start = 1,
       .steps = {{kClickCombo}, {kKeyPopup, VK_DOWN}, {kClickOutside}},
       .selection = 1,
       .tail = {"cmb_dropdown_closed c 0"}},
      {.name = "a click on the combo again",
       .start = -1,
       .steps = {{kClickCombo}, {kClickCombo}},
       .selection = -1,
       .tail = {"cmb_dropdown_closed c 0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Narrower than the window, so a click beside it lands on the window.
    Open(u"dropboxsize=\"150,200\"");
    combo->SelectItem(row.start, false, false);
    for (const Step& step : row.steps) {
      switch (step.kind) {
        case kClickCombo: pt::testing::ClickAtScreen({10, 15}); break;
        case kClickRow:
          // The middle of the row in the popup: for row 2 it is 1 + 60 + 15 = 76.
          pt::testing::Click(Popup(), 10, 1 + 30 * static_cast<int>(step.arg) + 15);
          break;
        case kKeyCombo: pt::testing::PressKey(*wnd, step.arg); break;
        case kAltDown:
          // Alt has to be down while the key is handled, so it is released only after the queue is
          // pumped, below.
          pt::testing::SetKeyState(VK_MENU, true);
          pt::testing::PressKey(*wnd, VK_DOWN);
          break;
        // The handle is fetched at this step, because the popup does not exist until an earlier
        // step has opened it.
        case kKeyPopup: pt::testing::PressKey(Popup(), step.arg); break;
        case kClickOutside: pt::testing::ClickAtScreen({300, 100}); break;
      }
      pt::test::UiPump();
      // Done after every step; for those without Alt it changes nothing.
      pt::testing::SetKeyState(VK_MENU, false);
    }
    EXPECT_FALSE(combo->IsDropped());
    EXPECT_EQ(combo->GetDropWindow(), nullptr);
    EXPECT_EQ(combo->GetCurSel(), row.selection);
    std::vector<std::string> expected = {"cmb_before_dropdown c 0", "cmb_after_dropdown c 0"};
    expected.insert(expected.end(), row.tail.begin(), row.tail.end());
    // Focus moves when the click lands on the window; only the combo's own part counts.
    std::vector<std::string> heard;
    // rfind with position 0 matches only at the start of the entry, so this is a test of the
    // prefix.
    for (const std::string& entry : wnd->log)
      if (entry.rfind("cmb_", 0) == 0 || entry.rfind("itemselect", 0) == 0) heard.push_back(entry);
    EXPECT_EQ(heard, expected);
    // Closing the list has to give activation back to the combo's window, whichever way it was
    // closed.
    EXPECT_EQ(GetActiveWindow(), wnd->GetHWND());
    DestroyWindow(*wnd);
    pt::test::UiPump();
  }
}

TEST_F(ComboDropDownTest, TheOpenPopupGoesWithTheComboOrItsWindow) {
  Open();
  pt::testing::ClickAtScreen({10, 15});
  pt::test::UiPump();
  ASSERT_NE(Popup(), nullptr);
  // The combo's window and the popup; after the popup goes only the first is left.
  EXPECT_EQ(LeftoverWindows(), 2);
  // The combo goes while its list is open: the popup goes with it.
  auto* parent = static_cast<CContainerUI*>(combo->GetParent());
  ASSERT_TRUE(parent->Remove(combo));
  // The pointer is not to be used after the removal. The parent was fetched beforehand, since it
  // could not be asked for through the combo any more.
  combo = nullptr;
  pt::test::UiPump();
  EXPECT_EQ(LeftoverWindows(), 1);
  // The combo's window goes while the list is open: the combo hears the popup went.
  CComboUI* second = new CComboUI;
  parent->Add(second);
  second->AddItem(u"x", 0);
  // The new combo takes the freed place in the layout, so the same screen point hits it once the
  // layout is updated.
  wnd->pm.UpdateLayout();
  pt::testing::ClickAtScreen({10, 15});
  pt::test::UiPump();
  ASSERT_TRUE(second->IsDropped());
  ASSERT_NE(second->GetDropWindow(), nullptr);
  HWND popup = second->GetDropWindow()->GetHWND();
  // Here the popup itself is destroyed from outside, not through the combo. DestroyWindow returns
  // only when the window is gone, so the combo must have dropped its state already, without a pump
  // in between.
  DestroyWindow(popup);
  EXPECT_FALSE(second->IsDropped());
  EXPECT_EQ(second->GetDropWindow(), nullptr);
}

TEST_F(ComboDropDownTest, AChangeOfTheItemsClosesTheListUnpicked) {
  for (bool add : {true, false}) {
    SCOPED_TRACE(add ? "added" : "removed");
    Open();
    combo->SelectItem(2, false, false);
    pt::testing::ClickAtScreen({10, 15});
    pt::test::UiPump();
    ASSERT_TRUE(combo->IsDropped());
    // An item is appended, or the first is removed, which moves the selected "two" from index 2 to
    // 1. In both cases the combo must go on showing the same text.
    if (add) combo->AddItem(u"new", 0);
    else combo->RemoveAt(0);
    // The combo counts as closed at once, before any message is pumped. The windows are counted
    // only after the pump.
    EXPECT_FALSE(combo->IsDropped());
    EXPECT_EQ(combo->GetText(), u"two");
    pt::test::UiPump();
    EXPECT_EQ(LeftoverWindows(), 1);
    DestroyWindow(*wnd);
    pt::test::UiPump();
  }
}

TEST_F(ComboDropDownTest, AnEditableComboShowsItsTextInItsEditBox) {
  Open(u"textpadding=\"4,1,24,0\"");
  combo->SetEditable(true);
  CRichEditUI* edit = combo->GetEditUI();
  ASSERT_NE(edit, nullptr);
  // The edit box gets its place in the layout pass: the padding of 4 and 24 leaves it 4 to 296 of
  // the combo's 320.
  wnd->pm.UpdateLayout();
  EXPECT_EQ(edit->GetPos().left, 4);
  EXPECT_EQ(edit->GetPos().right, 320 - 24);
  // A quiet selection: the item's text in the edit box, no event and no focus change.
  ASSERT_TRUE(combo->SelectItem(1, false, false));
  EXPECT_EQ(combo->GetText(), u"one");
  EXPECT_EQ(edit->GetText(), u"one");
  // Text set by hand replaces the selected item's text, and again without an entry in the log.
  combo->SetText(u"typed");
  EXPECT_EQ(combo->GetText(), u"typed");
  EXPECT_EQ(wnd->pm.GetFocus(), combo);
  EXPECT_EQ(wnd->log, std::vector<std::string>{});
  // Without a selection the prompt shows in its colour.
  edit->SetAttribute(u"prompttextcolor", u"#FF747487");
  edit->SetPromptText(u"Pick one");
  // With -1 the selection is cleared and the edit box becomes empty, which is when a prompt can
  // show.
  combo->SelectItem(-1, false, false);
  EXPECT_EQ(combo->GetText(), u"");
  EXPECT_EQ(edit->GetPromptText(), u"Pick one");
  EXPECT_EQ(edit->GetPromptTextColor(), 0xFF747487u);
  // Hidden and shown again, by itself or with its parent: the items stay in the drop list
  // and a press in the box is still the combo's.
  combo->SetVisible(false);
  combo->SetVisible(true);
  combo->GetParent()->SetVisible(false);
  combo->GetParent()->SetVisible(true);
  wnd->pm.UpdateLayout();
  // Showing a container again could show its children too. The items must stay hidden inside the
  // combo, while the edit box has to come back.
  EXPECT_FALSE(combo->GetItemAt(0)->IsVisible());
  EXPECT_TRUE(edit->IsVisible());
  edit->SetReadOnly(true);
  // The point is well inside the edit box (4 to 296), yet with the box read-only the hit test must
  // give the combo, so that a press there opens the list.
  EXPECT_EQ(wnd->pm.FindControl(POINT{150, 15}), combo);
}

TEST_F(ComboDropDownTest, AClickOnAnItemClosesTheListUnlessTheEditBoxTakesTyping) {
  for (bool typing : {false, true}) {
    SCOPED_TRACE(typing ? "typing" : "read-only");
    Open(u"textpadding=\"4,1,24,0\"");
    combo->RemoveAll();
    for (const char16_t* name : {u"a", u"b", u"c"}) {
      // The items have names because "itemclick" is logged with the sender's name: the click on
      // row 1 shows as "itemclick b 0".
      auto* item = new CListLabelElementUI;
      item->SetName(name);
      item->SetText(name);
      combo->Add(item);
    }
    combo->GetItemAt(1)->SetToolTip(u"b in full");
    combo->SetEditable(true);
    combo->GetEditUI()->SetReadOnly(!typing);
    wnd->pm.UpdateLayout();
    // Cleared again, as filling the combo and changing its mode are not part of what is checked.
    wnd->log.clear();
    // The middle of the combo opens the list whether the edit box takes typing or not; one
    // that takes typing also takes the caret. The arrow beside the box opens it the same.
    for (int x : {310, 150}) {
      pt::testing::ClickAtScreen({x, 15});
      pt::test::UiPump();
      EXPECT_TRUE(combo->IsDropped()) << x;
      if (x == 310) combo->ExitDropList();
    }
    if (typing) {
      // Checked only while typing is allowed, when the click at 150 has put the caret into the
      // edit box.
      EXPECT_EQ(wnd->pm.GetFocus(), combo->GetEditUI());
    }
    ASSERT_TRUE(combo->IsDropped());
    CListUI* list = combo->GetDropWindow()->GetList();
    EXPECT_EQ(list->GetItemAt(1)->GetToolTip(), u"b in full");
    // 1 + 30 + 15 = 46 is the middle of row 1.
    pt::testing::Click(Popup(), 10, 1 + 30 + 15);
    pt::test::UiPump();
    EXPECT_EQ(combo->GetCurSel(), 1);
    EXPECT_EQ(combo->GetText(), u"b");
    // The item is taken over either way, but with typing allowed the list stays open after the
    // click.
    EXPECT_EQ(combo->IsDropped(), typing);
    // Closes the list that typing left open. In the read-only pass it is closed already and the
    // call must add no second closing event, so both passes expect the same log.
    combo->ExitDropList();
    std::vector<std::string> heard;
    // "cmb_dropdown" matches the closing event only; the two opening ones start with "cmb_before"
    // and "cmb_after" and are left out.
    for (const std::string& entry : wnd->log)
      if (entry.rfind("item", 0) == 0 || entry.rfind("cmb_dropdown", 0) == 0)
        heard.push_back(entry);
    EXPECT_EQ(heard, (std::vector<std::string>{"cmb_dropdown_closed c 0", "itemselect c 1",
                                               "itemclick b 0", "cmb_dropdown_closed c 0"}));
    DestroyWindow(*wnd);
    pt::test::UiPump();
  }
}
