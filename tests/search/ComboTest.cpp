// The customizable combo, its drop-down and its option rows, in a real window on the
// simulated host, driven by queued input; the drop-down's nested loop is driven by input
// queued before the click or by actions run while the loop waits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/ComboTestWindow.h"
#include "search/widgets/ComboDropDownWindow.h"
#include "module/NotificationCenter.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiSnapshot.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "testing/WinEvents.h"
#include "win32/Win32.h"

using combo_test::CComboTestWindow;
using combo_test::DropDownWindow;
using combo_test::DuringLoop;
using combo_test::QueueClick;
using Strings = std::vector<std::string>;

namespace {

// Builds the page: a combo in a row of its own and, below it, a button that gives the tests a
// place to click outside the combo. comboAttributes is pasted unescaped into the open TCombo tag,
// so it must be well-formed attribute text; an empty string leaves the combo's defaults in force.
std::u16string ComboLayout(const char16_t* comboAttributes) {
  std::u16string body =
      u"<VerticalLayout>"
      u"<HorizontalLayout height=\"30\" padding=\"0,10,0,0\">"
      u"<TCombo name=\"cb\" height=\"30\" width=\"150\" maxwidth=\"300\" ";
  body += comboAttributes;
  body +=
      u"/></HorizontalLayout>"
      u"<Button name=\"btn_other\" height=\"30\" width=\"80\"/>"
      u"</VerticalLayout>";
  return combo_test::WindowWithFonts(u"400,300", body);
}

// Counts its destruction, to tell which code destroys an item.
class CountedItem : public TComboListItemUI {
 public:
  // The destructor writes through destroyed, so the counter it points to must outlive the item.
  // 822 is the layout id that the test window's factory also uses for its rows.
  CountedItem(DuiLib::CPaintManagerUI* pm, LPCTSTR text, int* destroyed)
      : TComboListItemUI(pm, text, 822), m_destroyed(destroyed) {}
  ~CountedItem() override { ++*m_destroyed; }

 private:
  int* m_destroyed;
};

class RecordingProvider : public ICustomizableItemComboUIDataProvider {
 public:
  std::vector<std::u16string> texts;
  // Logs the text, then hides the list while the old items go and the new ones come, and shows it
  // again. Typing x leaves exactly "match x" at index 0 and "other x" at index 1, so a test can
  // tell replaced rows from kept ones.
  void OnEditTextChanged(LPCTSTR text, CCustomizableItemComboUI* combo) override {
    texts.emplace_back(text);
    combo->ShowItemList(false);
    combo->RemoveAll();
    const std::u16string t(text);
    combo->AddItem((u"match " + t).c_str(), u"m1");
    combo->AddItem((u"other " + t).c_str(), u"m2");
    combo->ShowItemList(true);
  }
  int CheckSelectionKey(LPCTSTR) override { return 0; }
  void AddItemForKey(LPCTSTR key, CCustomizableItemComboUI* combo) override {
    combo->AddItem(u"added", key);
  }
};

class ComboTest : public pt::test::ModuleFixture {
 protected:
  void TearDown() override {
    // Drops the actions still waiting before anything else: they may refer to locals of the test
    // body, which is already over. The empty list starts a timer whose first tick stops it again.
    DuringLoop({});
    if (m_window && IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    ModuleFixture::TearDown();
  }

  // Makes the new window the current one; nullptr means that creation failed. An earlier window is
  // not closed here, so tests that loop over rows destroy each window before the next call, and
  // TearDown deals with the last.
  CCustomizableItemComboUI* Open(const char16_t* comboAttributes = u"popupedit=\"false\"",
                                 const RECT& rect = {100, 100, 500, 400}) {
    m_window = CComboTestWindow::Open(ComboLayout(comboAttributes), rect);
    if (!m_window) return nullptr;
    m_hwnd = m_window->GetHWND();
    return m_window->Combo();
  }

  void AddThree(CCustomizableItemComboUI* combo) {
    combo->AddItem(u"Alpha", u"a");
    combo->AddItem(u"Beta", u"b");
    combo->AddItem(u"Gamma", u"c");
    m_window->Layout();
  }

  // Clicks the combo with the actions to run inside its loop; a last Escape ends a loop
  // that the actions left open.
  void ClickCombo(std::vector<std::function<void()>> actions) {
    m_safetyEscape = combo_test::ClickAndRun(m_hwnd, m_window->Combo(), std::move(actions));
  }

  // Reaches the row through the object pointer that the drop-down window keeps in its user data.
  // Answers nullptr while there is no drop-down or no list, so it is of use inside the loop's
  // actions.
  DuiLib::CControlUI* DropDownItem(int index) {
    HWND dd = DropDownWindow();
    auto* window =
        dd ? reinterpret_cast<CComboDropDownWindow*>(GetWindowLongPtrW(dd, GWLP_USERDATA))
           : nullptr;
    return window && window->GetList() ? window->GetList()->GetItemAt(index) : nullptr;
  }

  CComboTestWindow* m_window = nullptr;
  HWND m_hwnd = nullptr;
  // Whether the last Escape of ClickCombo found the drop-down still open.
  bool m_safetyEscape = false;
};

// ---- selection --------------------------------------------------------------------------

TEST_F(ComboTest, SelectionThatCannotHappenClearsWithoutNotice) {
  struct Row {
    const char* name;
    int index;
  };
  const Row rows[] = {
      {"past the end", 7}, {"negative", -2}, {"disabled item", 1}, {"not a list item", 3}};
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  // With item 1 disabled and a plain label added as item 3 the combo holds four items: indices 1
  // and 3 exist but cannot be selected, 7 and -2 do not exist.
  combo->GetItemAt(1)->SetEnabled(false);
  combo->Add(new DuiLib::CLabelUI);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from a real selection, so that -1 afterwards shows it was cleared and not
    // merely never set. The notes are emptied next because this selection sends a notice of its
    // own.
    combo->SelectItem(0);
    m_window->notes.clear();
    combo->SelectItem(row.index);
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(combo->GetText(), u"");
    EXPECT_EQ(m_window->notes, Strings{});
  }
}

TEST_F(ComboTest, SelectionNoticesAndTheSameIndexAgain) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  combo->SelectItem(1);
  // Choosing the selected index again sends nothing, and the silent call below moves to item 2
  // without a notice. The one note is therefore from the first call: new index 1, previous index
  // -1 for none.
  combo->SelectItem(1);
  combo->SelectItemSilently(2);
  EXPECT_EQ(m_window->notes, (Strings{"itemselect 1 -1"}));
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_EQ(combo->GetText(), u"Gamma");
  EXPECT_EQ(combo->GetSelectedUserData(), u"c");
  auto* row = static_cast<TComboListItemUI*>(combo->GetItemAt(2));
  EXPECT_TRUE(row->IsSelected());
  EXPECT_FALSE(static_cast<TComboListItemUI*>(combo->GetItemAt(1))->IsSelected());
}

TEST_F(ComboTest, TheWidthFollowsTheSelectedTextUpToTheMaximum) {
  CCustomizableItemComboUI* combo = Open(u"popupedit=\"false\" textpadding=\"10,0,30,0\"");
  ASSERT_NE(combo, nullptr);
  combo->AddItem(u"Go", u"s");
  combo->AddItem(u"A much longer option text that passes any maximum width of the combo box", u"l");
  combo->SelectItem(0);
  const int shortWidth = combo->GetFixedWidth(true);
  const SIZE text = DuiLib::CRenderEngine::GetTextSize(m_window->pm.GetPaintDC(), &m_window->pm,
                                                       u"Go", 1, DT_SINGLELINE | DT_NOPREFIX);
  // The combo asks for the text's width plus a fixed 5 and its side padding, 10 + 30 = 40; a text
  // 16 px wide would give 61. The text is measured with font 1, so the sum holds only while the
  // combo uses that font.
  EXPECT_EQ(shortWidth, text.cx + 5 + 40);
  combo->SelectItem(1);
  EXPECT_EQ(combo->GetFixedWidth(true), 300);
}

TEST_F(ComboTest, RemovingTheSelectedItemSelectsTheOneBefore) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  combo->SelectItem(2);
  m_window->notes.clear();
  // Index 2 is gone, so the selection falls back to index 1, and this is announced. The notice's
  // second number is -1, not the removed index 2.
  combo->RemoveAt(2);
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_EQ(combo->GetText(), u"Beta");
  EXPECT_EQ(m_window->notes, (Strings{"itemselect 1 -1"}));
  // An item before the selection moves it down with the rest.
  combo->RemoveAt(0);
  EXPECT_EQ(combo->GetCurSel(), 0);
  EXPECT_EQ(combo->GetText(), u"Beta");
}

TEST_F(ComboTest, AnItemTheComboHoldsIsNotAddedAgain) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  DuiLib::CControlUI* beta = combo->GetItemAt(1);
  EXPECT_FALSE(combo->Add(beta));
  EXPECT_EQ(combo->GetCount(), 3);
  // While the drop-down is open its list is the item's parent.
  bool addedWhileOpen = true;
  // Both starting values are the opposite of what is expected: if the action never ran, the checks
  // after the click would fail.
  int countWhileOpen = -1;
  ClickCombo({[&] {
    addedWhileOpen = combo->AddAt(beta, 0);
    countWhileOpen = combo->GetCount();
  }});
  EXPECT_FALSE(addedWhileOpen);
  EXPECT_EQ(countWhileOpen, 3);
  EXPECT_EQ(combo->GetItemAt(1), beta);
}

TEST_F(ComboTest, SelectByUserDataIgnoresCaseAndAsksTheProviderForAMissingKey) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  combo->SelectByUserData(u"B");
  EXPECT_EQ(combo->GetCurSel(), 1);
  combo->SelectByUserData(u"zzz");  // no provider: nothing
  EXPECT_EQ(combo->GetCurSel(), 1);
  RecordingProvider provider;
  combo->SetDataProvider(&provider);
  combo->SelectByUserData(u"zzz");
  // The provider answered with one new item at the end: the count goes from 3 to 4, and index 3,
  // carrying the key zzz, becomes the selection.
  EXPECT_EQ(combo->GetCount(), 4);
  EXPECT_EQ(combo->GetCurSel(), 3);
  EXPECT_EQ(combo->GetSelectedUserData(), u"zzz");
  // The provider is a local of this test, while the combo lives until TearDown. Detaching it keeps
  // the combo from holding a pointer to a dead object.
  combo->SetDataProvider(nullptr);
}

TEST_F(ComboTest, PopupEditAttributeIsTrueInAnyCaseOnly) {
  struct Row {
    const char* name;
    const char16_t* attribute;
    bool edit;
  };
  const Row rows[] = {{"capitals", u"popupedit=\"TRUE\"", true},
                      {"mixed", u"popupedit=\"True\"", true},
                      {"yes is not true", u"popupedit=\"yes\"", false},
                      {"absent: the default", u"", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CCustomizableItemComboUI* combo = Open(row.attribute);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->IsPopupEdit(), row.edit);
    DestroyWindow(m_hwnd);
  }
}

// ---- painting ---------------------------------------------------------------------------

TEST_F(ComboTest, WhileEmptyTheEmptyImagesShowAndNoText) {
  // The two images differ by their destination: 10 px wide while empty, 20 px otherwise.
  constexpr const char16_t* kImages =
      u"popupedit=\"false\" normalimage=\"res='g_search.svg' restype='TKIMGRES' "
      u"dest='0,0,20,20'\" empty_normalimage=\"res='g_search.svg' restype='TKIMGRES' "
      u"dest='0,0,10,10'\"";
  struct Row {
    const char* name;
    bool items;
    bool listEnabled;
    bool emptyImage;  // whether the empty_ image is set
    int imageWidth;
    bool text;
  };
  const Row rows[] = {
      {.name = "no items",
       .items = false,
       .listEnabled = true,
       .emptyImage = true,
       .imageWidth = 10,
       .text = false},
      {.name = "items",
       .items = true,
       .listEnabled = true,
       .emptyImage = true,
       .imageWidth = 20,
       .text = true},
      {.name = "the list switched off",
       .items = true,
       .listEnabled = false,
       .emptyImage = true,
       .imageWidth = 10,
       .text = true},
      {.name = "no items and no empty image",
       .items = false,
       .listEnabled = true,
       .emptyImage = false,
       .imageWidth = 20,
       .text = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CCustomizableItemComboUI* combo = Open(kImages);
    ASSERT_NE(combo, nullptr);
    // An empty value takes the image away, so the combo has to fall back on normalimage, 20 px
    // wide, though it has no items.
    if (!row.emptyImage) combo->SetAttribute(u"empty_normalimage", u"");
    if (row.items) {
      AddThree(combo);
      combo->SelectItem(0);
    }
    // Switching the list off picks the empty image even with items present, but the selected text
    // is still painted. That is why the table states image and text separately.
    combo->SetListEnabled(row.listEnabled);
    m_window->Layout();
    const RECT pos = combo->GetPos();
    HDC dc = pt::CreateRecordingDC(500, 400, 96);
    combo->DoPaint(dc, pos);
    std::vector<LONG> images;
    std::vector<std::u16string> texts;
    for (const pt::DisplayItem& item : pt::testing::DisplayList(dc)) {
      if (item.kind == pt::DisplayKind::Image) images.push_back(item.rect.right - item.rect.left);
      if (item.kind == pt::DisplayKind::Text) texts.push_back(item.text);
    }
    DeleteDC(dc);
    // Whole lists are compared, so a second image or a stray text fails as well as a wrong width.
    EXPECT_EQ(images, std::vector<LONG>{row.imageWidth});
    EXPECT_EQ(texts,
              row.text ? std::vector<std::u16string>{u"Alpha"} : std::vector<std::u16string>{});
    DestroyWindow(m_hwnd);
  }
}

// ---- the drop-down and its loop ---------------------------------------------------------

TEST_F(ComboTest, WithoutItemsTheDropDownDoesNotOpen) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(pt::test::UiClick(m_hwnd, u"cb"));
  EXPECT_EQ(DropDownWindow(), nullptr);
  EXPECT_EQ(m_window->notes, Strings{});
}

TEST_F(ComboTest, OpeningSendsItsNotificationsInOrderAndTheOwnerKeepsTheFocus) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  bool open = false;
  HWND active = nullptr, focus = nullptr, foreground = nullptr;
  // The state is copied inside the loop, since by the time ClickCombo returns its last Escape has
  // closed the drop-down. The owner keeping the focus is also why other tests send their keys to
  // m_hwnd.
  ClickCombo({[&] {
    open = combo->IsDropDownOpen();
    active = GetActiveWindow();
    focus = GetFocus();
    foreground = GetForegroundWindow();
  }});
  EXPECT_TRUE(open);
  EXPECT_EQ(active, m_hwnd);
  EXPECT_EQ(focus, m_hwnd);
  EXPECT_EQ(foreground, m_hwnd);
  EXPECT_EQ(m_window->notes, (Strings{"cmb_before_dropdown 0 0", "cmb_after_dropdown 0 0",
                                      "cmb_dropdown_closed 0 0"}));
  EXPECT_EQ(DropDownWindow(), nullptr);
  EXPECT_FALSE(combo->IsDropDownOpen());
}

TEST_F(ComboTest, AnItemClickSelectsAndCloses) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  // The click is queued from within the loop because the drop-down window exists only then.
  // m_safetyEscape staying false shows that the click closed it, not the Escape that ClickCombo
  // adds.
  ClickCombo({[&] { QueueClick(DropDownWindow(), DropDownItem(2)); }});
  EXPECT_FALSE(m_safetyEscape);
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_EQ(DropDownWindow(), nullptr);
  EXPECT_EQ(m_window->notes, (Strings{"cmb_before_dropdown 0 0", "cmb_after_dropdown 0 0",
                                      "itemselect 2 -1", "cmb_dropdown_closed 0 0"}));
}

TEST_F(ComboTest, AnOutsideClickClosesAndIsSwallowed) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  combo->SelectItem(1);
  ClickCombo({[&] { QueueClick(m_hwnd, m_window->pm.FindControl(u"btn_other")); }});
  EXPECT_FALSE(m_safetyEscape);
  EXPECT_EQ(DropDownWindow(), nullptr);
  // The click over btn_other closes the drop-down and goes no further: Notify would have recorded
  // the button's name here.
  EXPECT_EQ(m_window->clicks, Strings{});
  EXPECT_EQ(combo->GetCurSel(), 1);
}

TEST_F(ComboTest, EscapeKeepsWhatUpAndDownChose) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  combo->SelectItem(0);
  m_window->notes.clear();
  bool stayedOpen = false;
  // The first action only queues the keys; the second runs on a later tick, to see the state they
  // led to. From item 0 the path is down to 1, down to 2, up to 1, and each note gives the new
  // index and then the one left: 1 0, 2 1, 1 2.
  ClickCombo({[&] {
                pt::testing::PressKey(m_hwnd, VK_DOWN);
                pt::testing::PressKey(m_hwnd, VK_DOWN);
                pt::testing::PressKey(m_hwnd, VK_UP);
              },
              [&] { stayedOpen = combo->IsDropDownOpen(); }});
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_EQ(m_window->notes,
            (Strings{"cmb_before_dropdown 0 0", "cmb_after_dropdown 0 0", "itemselect 1 0",
                     "itemselect 2 1", "itemselect 1 2", "cmb_dropdown_closed 0 0"}));
  // Keyboard navigation tells screen readers of each row it reaches.
  const auto events = pt::testing::RecordedWinEvents();
  int focusEvents = 0;
  for (const auto& e : events)
    if (e.event == EVENT_OBJECT_FOCUS && e.idObject == OBJID_CLIENT) ++focusEvents;
  EXPECT_EQ(focusEvents, 3);
}

TEST_F(ComboTest, SelectItemKeepOpenNotifiesAndStaysOpen) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  bool openAfterKeep = false, openAfterSilent = true;
  ClickCombo({[&] { combo->SelectItemKeepOpen(2); },
              [&] {
                openAfterKeep = combo->IsDropDownOpen();
                // Unlike SelectItemKeepOpen, the silent call closes the drop-down at once, which
                // is why IsDropDownOpen is read right after it. It leaves no itemselect note for
                // index 0.
                combo->SelectItemSilently(0);
                openAfterSilent = combo->IsDropDownOpen();
              }});
  EXPECT_TRUE(openAfterKeep);
  EXPECT_FALSE(openAfterSilent);
  EXPECT_EQ(combo->GetCurSel(), 0);
  EXPECT_EQ(m_window->notes, (Strings{"cmb_before_dropdown 0 0", "cmb_after_dropdown 0 0",
                                      "itemselect 2 -1", "cmb_dropdown_closed 0 0"}));
}

TEST_F(ComboTest, TheOwnerLosingTheForegroundClosesWithoutAChange) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  combo->SelectItem(1);
  HWND other = pt::testing::PlainPopup({0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
  ClickCombo({[&] { SetForegroundWindow(other); }});
  EXPECT_FALSE(m_safetyEscape);
  EXPECT_EQ(DropDownWindow(), nullptr);
  EXPECT_EQ(combo->GetCurSel(), 1);
  DestroyWindow(other);
}

TEST_F(ComboTest, TheEditAdds28PixelsAndTheBottomOfTheWorkAreaMovesItUp) {
  struct Row {
    const char* name;
    const char16_t* attributes;
    RECT window;
    int height;  // 3 rows of 32 plus the root's insets (and the edit)
    bool movedUp;
  };
  // Three rows take 3 * 32 = 96. The insets make it 132 without the edit and 160 with it, a
  // difference of 28. A drop-box height of 300 leaves both alone, while 120 cuts the 160 down to
  // 120.
  const Row rows[] = {
      {.name = "without edit",
       .attributes = u"popupedit=\"false\" dropboxsize=\"0,300\"",
       .window = {100, 100, 500, 400},
       .height = 96 + 36,
       .movedUp = false},
      {.name = "with edit",
       .attributes = u"popupedit=\"true\" dropboxsize=\"0,300\"",
       .window = {100, 100, 500, 400},
       .height = 96 + 64,
       .movedUp = false},
      {.name = "capped by the drop-box height",
       .attributes = u"popupedit=\"true\" dropboxsize=\"0,120\"",
       .window = {100, 100, 500, 400},
       .height = 120,
       .movedUp = false},
      {.name = "near the bottom",
       .attributes = u"popupedit=\"false\"",
       .window = {100, 950, 500, 1030},
       .height = 96 + 36,
       .movedUp = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CCustomizableItemComboUI* combo = Open(row.attributes, row.window);
    ASSERT_NE(combo, nullptr);
    AddThree(combo);
    RECT rc = {};
    RECT comboOnScreen = combo->GetPos();
    // GetPos is relative to the window's client area. The test window is a borderless popup, so
    // adding its left and top is enough to get screen coordinates.
    OffsetRect(&comboOnScreen, row.window.left, row.window.top);
    ClickCombo({[&] { GetWindowRect(DropDownWindow(), &rc); }});
    EXPECT_EQ(rc.bottom - rc.top, row.height);
    if (row.movedUp) {
      // The work area ends at 1040. Opening below the combo would pass it, since even from the
      // window's top 950 + 132 = 1082. So the drop-down ends at 1040 and starts at 1040 - 132 =
      // 908, over the combo.
      EXPECT_EQ(rc.bottom, 1040);
      EXPECT_LT(rc.top, comboOnScreen.bottom);
    } else {
      EXPECT_EQ(rc.top, comboOnScreen.bottom + 1);
    }
    EXPECT_EQ(rc.left, comboOnScreen.left);
    DestroyWindow(m_hwnd);
  }
}

TEST_F(ComboTest, TypingWithoutAProviderChangesNothingAndWithOneRebuildsTheRows) {
  CCustomizableItemComboUI* combo = Open(u"popupedit=\"true\"");
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  std::u16string edit;
  // The keys go to the owner, which keeps the focus, yet the characters must land in the
  // drop-down's edit. The text is read in a second action, before the last Escape closes the
  // window.
  ClickCombo({[&] { pt::testing::TypeText(m_hwnd, u"ab"); }, [&] { edit = combo->GetEditText(); }});
  EXPECT_EQ(edit, u"ab");
  EXPECT_EQ(combo->GetCount(), 3);
  EXPECT_EQ(combo->GetItemAt(0)->GetText(), u"Alpha");

  RecordingProvider provider;
  combo->SetDataProvider(&provider);
  int rows = 0;
  bool open = false;
  ClickCombo({[&] { pt::testing::TypeText(m_hwnd, u"x"); },
              [&] {
                // The provider hides and shows the list from inside the loop, and the drop-down
                // must come out of that open. The rows are counted in the window's own list, 2
                // instead of 3, to show that it was rebuilt too and not only the combo.
                open = combo->IsDropDownOpen();
                HWND dd = DropDownWindow();
                auto* window =
                    reinterpret_cast<CComboDropDownWindow*>(GetWindowLongPtrW(dd, GWLP_USERDATA));
                rows = window ? window->GetList()->GetCount() : -1;
              }});
  EXPECT_TRUE(open);
  EXPECT_EQ(rows, 2);
  // Opening with an empty stored text tells the provider nothing; each change does.
  EXPECT_EQ(provider.texts, (std::vector<std::u16string>{u"x"}));
  EXPECT_EQ(combo->GetItemAt(0)->GetText(), u"match x");
  combo->SetDataProvider(nullptr);
}

TEST_F(ComboTest, TypedTextStaysClearOfTheSearchIcon) {
  CCustomizableItemComboUI* combo = Open(u"popupedit=\"true\"");
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  std::vector<pt::DisplayItem> painted;
  ClickCombo({[&] { pt::testing::TypeText(m_hwnd, u"ab"); },
              [&] { painted = pt::test::UiDisplayList(DropDownWindow()); }});
  // Both point into painted, which must not change while they are in use. They stay null when
  // nothing matches, and the asserts below stop the test before they are followed.
  const pt::DisplayItem* icon = nullptr;
  const pt::DisplayItem* typed = nullptr;
  for (const pt::DisplayItem& item : painted) {
    // The icon is the edit's background image: the one 12 px wide.
    if (item.kind == pt::DisplayKind::Image && item.rect.right - item.rect.left == 12) icon = &item;
    if (item.kind == pt::DisplayKind::Text && item.text == u"ab") typed = &item;
  }
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(typed, nullptr);
  EXPECT_GE(typed->rect.left, icon->rect.right);
}

// ---- faults of the nested loop ----------------------------------------------------------

TEST_F(ComboTest, ItemsRemovedWhileOpenAreDestroyedWhenItCloses) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  int destroyed = 0;
  for (const char16_t* text : {u"one", u"two", u"three"}) {
    auto* item = new CountedItem(&m_window->pm, text, &destroyed);
    combo->Add(item);
  }
  m_window->Layout();
  int destroyedWhileOpen = -1;
  ClickCombo({[&] {
    combo->RemoveAt(1);
    // Copied at once, because the counter rises when the loop ends: 0 while open, 1 after closing.
    // The open drop-down may still be using the row, so removal must not destroy it on the spot.
    destroyedWhileOpen = destroyed;
  }});
  EXPECT_EQ(destroyedWhileOpen, 0);
  EXPECT_EQ(destroyed, 1);
  ASSERT_EQ(combo->GetCount(), 2);
  // The items the combo holds came back whole: they open again.
  ClickCombo({[&] { destroyedWhileOpen = DropDownItem(1) ? 0 : -1; }});
  EXPECT_EQ(destroyedWhileOpen, 0);
  EXPECT_EQ(destroyed, 1);
  // The window is destroyed here and not left to TearDown, because the items write to the local
  // counter as they die. The two that remain bring it from 1 to 3.
  DestroyWindow(m_hwnd);
  EXPECT_EQ(destroyed, 3);
}

TEST_F(ComboTest, DestroyingWhileTheLoopWaitsEndsItSafely) {
  struct Row {
    const char* name;
    int kind;  // 0 the window closes, 1 the combo is removed, 2 the module quits (hub 18)
  };
  const Row rows[] = {{"window closed", 0}, {"combo removed from its page", 1}, {"hub 18", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CCustomizableItemComboUI* combo = Open();
    ASSERT_NE(combo, nullptr);
    AddThree(combo);
    HWND hwnd = m_hwnd;
    CComboTestWindow* window = m_window;
    ClickCombo({[&] {
      if (row.kind == 0) PostMessageW(hwnd, WM_CLOSE, 0, 0);
      if (row.kind == 1) {
        auto* page = static_cast<DuiLib::CContainerUI*>(combo->GetParent());
        // A container can put off deleting what it removes. With that switched off, Remove
        // destroys the combo immediately, while the loop that the combo started is still running;
        // combo must not be used afterwards.
        page->SetDelayedDestroy(false);
        page->Remove(combo);
      }
      if (row.kind == 2) CNotificationCenter::GetInstance()->SendNotification(18, 0, 0);
    }});
    EXPECT_FALSE(m_safetyEscape);
    EXPECT_EQ(DropDownWindow(), nullptr);
    EXPECT_EQ(IsWindow(hwnd) != FALSE, row.kind != 0);
    if (row.kind == 2) {
      EXPECT_EQ(window->notes.back(), "cmb_dropdown_closed 0 0");
    }
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }
}

TEST_F(ComboTest, QuitEndsTheLoopAndReachesTheOuterLoop) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  // ClickCombo would pump the messages itself and add an Escape. Here WM_QUIT alone must end the
  // loop, and the test's own loop has to see it arrive.
  DuringLoop({[] { PostQuitMessage(7); }});
  QueueClick(m_hwnd, combo);
  MSG msg = {};
  bool quit = false;
  // The click is dispatched from this loop, so the nested loop runs inside that dispatch and must
  // pass WM_QUIT on with its exit code 7. The limit of 100 messages and the break on an empty
  // queue make a lost quit fail instead of hang.
  for (int i = 0; i < 100 && !quit; ++i) {
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) break;
    if (msg.message == WM_QUIT) quit = true;
    else if (!DuiLib::CPaintManagerUI::TranslateMessage(&msg)) DispatchMessageW(&msg);
  }
  EXPECT_TRUE(quit);
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_EQ(DropDownWindow(), nullptr);
}

// ---- option rows ------------------------------------------------------------------------

TEST_F(ComboTest, RowTooltipOnlyForCutText) {
  CCustomizableItemComboUI* combo = Open(u"popupedit=\"false\" dropboxsize=\"120,300\"");
  ASSERT_NE(combo, nullptr);
  combo->AddItem(u"Short", u"s");
  combo->AddItem(u"A very long option text that cannot fit into a narrow drop-down", u"l");
  m_window->Layout();
  // shortTip starts as a text the row would not give, so an empty result proves that it was read.
  // The tooltips are taken while the drop-down is open, when the rows have its narrow width.
  std::u16string shortTip = u"unset", longTip;
  ClickCombo({[&] {
    auto* shortRow = static_cast<DuiLib::CContainerUI*>(DropDownItem(0));
    auto* longRow = static_cast<DuiLib::CContainerUI*>(DropDownItem(1));
    shortTip = shortRow->FindSubControl(u"lb_option")->GetToolTip().Str();
    longTip = longRow->FindSubControl(u"lb_option")->GetToolTip().Str();
  }});
  EXPECT_EQ(shortTip, u"");
  EXPECT_EQ(longTip, u"A very long option text that cannot fit into a narrow drop-down");
}

TEST_F(ComboTest, HoveringARowHighlightsItWithoutTheMark) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  AddThree(combo);
  combo->SelectItem(0);
  auto* row = static_cast<TComboListItemUI*>(combo->GetItemAt(1));
  // The row is highlighted directly, without a drop-down. Item 1 is not the selected one, so its
  // mark has to stay hidden even while the highlight is on.
  row->HoverItem(true);
  auto* option = static_cast<DuiLib::CLabelUI*>(row->FindSubControl(u"lb_option"));
  DuiLib::CControlUI* mark = row->FindSubControl(u"lb_select_flag");
  DuiLib::CControlUI* main = row->FindSubControl(u"hl_main");
  EXPECT_EQ(option->GetTextColor(), 0xFFFFFFFFu);
  // Fonts 0 and 1 come from WindowWithFonts: the first is bold, the second regular. Hovering makes
  // the text bold and leaving undoes it.
  EXPECT_EQ(option->GetFont(), 0);
  EXPECT_EQ(main->GetBkColor(), 0xFF0E71EBu);
  EXPECT_FALSE(mark->IsNativeVisible());
  row->HoverItem(false);
  EXPECT_EQ(option->GetTextColor(), 0xFF232333u);
  EXPECT_EQ(option->GetFont(), 1);
  EXPECT_EQ(main->GetBkColor(), 0xFFFFFFFFu);
  // The selected row shows its mark.
  auto* selected = static_cast<TComboListItemUI*>(combo->GetItemAt(0));
  EXPECT_TRUE(selected->FindSubControl(u"lb_select_flag")->IsNativeVisible());
  EXPECT_EQ(selected->GetAccText(), u"Alpha");
}

TEST_F(ComboTest, ARowWithoutItsLabelKeepsItsTextAndHasNoAccessibleText) {
  CCustomizableItemComboUI* combo = Open();
  ASSERT_NE(combo, nullptr);
  // A layout id that the library does not have: the row is built empty.
  auto* row = new TComboListItemUI(&m_window->pm, u"Bare", 60999);
  combo->Add(row);
  row->SetOptionText(u"Bare text");
  // Without the label there is nowhere to show the text, but the row still stores it, and the
  // combo takes its own text from the row when it is selected below.
  EXPECT_EQ(row->GetText(), u"Bare text");
  EXPECT_EQ(row->GetAccText(), u"");
  EXPECT_EQ(row->GetFixedHeight(), 32);
  combo->SelectItem(0);
  EXPECT_EQ(combo->GetText(), u"Bare text");
}

}  // namespace
