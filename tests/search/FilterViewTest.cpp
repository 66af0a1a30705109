// The filter view placed by a window's factory: its attributes, its options with and without
// user data (also while its drop-down is open), its caption and the drop-down's alignment
// under it, and enabling.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "search/ComboTestWindow.h"
#include "search/widgets/ComboDropDownWindow.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Win32.h"

using combo_test::CComboTestWindow;
using combo_test::ClickAndRun;
using combo_test::DropDownWindow;
using Strings = std::vector<std::string>;

namespace {

// The filter starts 40 px into the window, in a bar 32 high.
std::u16string FilterLayout(const char16_t* filterAttributes) {
  std::u16string body =
      u"<VerticalLayout>"
      u"<HorizontalLayout height=\"32\" inset=\"40,0,0,0\">"
      u"<FilterView name=\"filter\" width=\"400\" ";
  body += filterAttributes;
  body += u"/></HorizontalLayout><Control/></VerticalLayout>";
  return combo_test::WindowWithFonts(u"600,300", body);
}

std::vector<std::u16string> OptionTexts(CCustomizableItemComboUI* combo) {
  std::vector<std::u16string> texts;
  for (int i = 0; i < combo->GetCount(); ++i) texts.push_back(combo->GetItemAt(i)->GetText().Str());
  return texts;
}

class FilterViewTest : public pt::test::ModuleFixture {
 protected:
  void TearDown() override {
    combo_test::DuringLoop({});
    if (m_window && IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    ModuleFixture::TearDown();
  }

  CFilterViewUI* Open(const char16_t* filterAttributes = u"") {
    m_window = CComboTestWindow::Open(FilterLayout(filterAttributes), {100, 100, 700, 400});
    if (!m_window) return nullptr;
    m_hwnd = m_window->GetHWND();
    return dynamic_cast<CFilterViewUI*>(m_window->pm.FindControl(u"filter"));
  }

  CComboDropDownWindow* DropDown() {
    HWND dd = DropDownWindow();
    return dd ? reinterpret_cast<CComboDropDownWindow*>(GetWindowLongPtrW(dd, GWLP_USERDATA))
              : nullptr;
  }

  CComboTestWindow* m_window = nullptr;
  HWND m_hwnd = nullptr;
};

TEST_F(FilterViewTest, AttributesNeedTheirExactNamesAndTrueInSmallLetters) {
  struct Row {
    const char* name;
    const char16_t* attributes;
    bool edit;
    bool footer;
  };
  const Row rows[] = {
      {"no attribute: the search edit", u"", true, false},
      {"True is not true", u"firstitemisEdit=\"True\" lastitemisFooter=\"TRUE\"", false, false},
      {"true turns both on", u"firstitemisEdit=\"true\" lastitemisFooter=\"true\"", true, true},
      {"false", u"firstitemisEdit=\"false\"", false, false},
      {"a name in other letters is no attribute of the filter",
       u"firstitemisedit=\"false\" lastitemisfooter=\"true\"", true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CFilterViewUI* filter = Open(row.attributes);
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->GetCombo(), nullptr);
    EXPECT_EQ(filter->GetCombo()->IsPopupEdit(), row.edit);
    EXPECT_EQ(filter->GetCombo()->IsFooterEnabled(), row.footer);
    DestroyWindow(m_hwnd);
  }
}

TEST_F(FilterViewTest, OptionChanges) {
  struct Row {
    const char* name;
    std::function<void(CFilterViewUI*)> change;
    std::vector<std::u16string> texts;
    int selection;
    Strings notes;
  };
  const Row rows[] = {
      {.name = "an empty list keeps the options",
       .change = [](CFilterViewUI* f) { f->SetOptions({}); },
       .texts = {u"Alpha", u"Beta"},
       .selection = 1,
       .notes = {}},
      {.name = "lists of different lengths do nothing",
       .change =
           [](CFilterViewUI* f) {
             f->SetOptionsWithData({u"X", u"Y"}, {u"x"});
           },
       .texts = {u"Alpha", u"Beta"},
       .selection = 1,
       .notes = {}},
      {.name = "new texts replace the options and select none",
       .change =
           [](CFilterViewUI* f) {
             f->SetOptions({u"X", u"Y", u"Z"});
           },
       .texts = {u"X", u"Y", u"Z"},
       .selection = -1,
       .notes = {}},
      {.name = "texts with data select the first",
       .change =
           [](CFilterViewUI* f) {
             f->SetOptionsWithData({u"X", u"Y"}, {nullptr, u"y"});
           },
       .texts = {u"X", u"Y"},
       .selection = 0,
       .notes = {"itemselect 0 -1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CFilterViewUI* filter = Open();
    ASSERT_NE(filter, nullptr);
    filter->SetOptions({u"Alpha", u"Beta"});
    filter->SelectItem(1);
    m_window->notes.clear();
    row.change(filter);
    EXPECT_EQ(OptionTexts(filter->GetCombo()), row.texts);
    EXPECT_EQ(filter->GetCurSel(), row.selection);
    EXPECT_EQ(m_window->notes, row.notes);
    DestroyWindow(m_hwnd);
  }
}

TEST_F(FilterViewTest, UserDataIsStoredAsGivenAndMatchedExactly) {
  CFilterViewUI* filter = Open();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->GetSelectedUserData(), nullptr);
  EXPECT_EQ(filter->GetSelectedItem(), nullptr);
  filter->SetOptionsWithData({u"Anyone", u"Me", u"Robin"}, {nullptr, u"self", u"Robin.K"});
  // A null datum is an empty text, not a missing one.
  ASSERT_NE(filter->GetSelectedUserData(), nullptr);
  EXPECT_EQ(std::u16string(filter->GetSelectedUserData()), u"");
  filter->SelectByUserData(u"robin.k");
  EXPECT_EQ(filter->GetCurSel(), 0);
  filter->SelectByUserData(u"Robin.K");
  EXPECT_EQ(filter->GetCurSel(), 2);
  EXPECT_EQ(std::u16string(filter->GetSelectedUserData()), u"Robin.K");
  EXPECT_EQ(filter->GetSelectedItem(), filter->GetCombo()->GetItemAt(2));
  filter->SelectFirst();
  EXPECT_EQ(filter->GetCurSel(), 0);
  EXPECT_EQ(filter->GetCombo()->GetText(), u"Anyone");
}

TEST_F(FilterViewTest, NewOptionsWhileTheDropDownIsOpenShowThereAndKeepItOpen) {
  CFilterViewUI* filter = Open();
  ASSERT_NE(filter, nullptr);
  filter->SetOptionsWithData({u"Alpha", u"Beta", u"Gamma"}, {u"a", u"b", u"c"});
  m_window->Layout();
  m_window->notes.clear();
  bool open = false, comboShown = false, closedOpen = false;
  int rows = -1;
  std::u16string firstRow, edit = u"unset";
  const bool leftOpen =
      ClickAndRun(m_hwnd, filter->GetCombo(), {[&] {
                    filter->SetOptionsWithData({u"X", u"Y"}, {u"x", u"y"});
                    filter->SelectByUserData(u"Y");  // no such key: nothing
                    filter->SelectByUserData(u"y");  // selected, and the drop-down stays
                    open = filter->GetCombo()->IsDropDownOpen();
                    comboShown = filter->GetCombo()->IsVisible();
                    CComboDropDownWindow* dd = DropDown();
                    rows = dd ? dd->GetList()->GetCount() : -1;
                    firstRow = dd && rows > 0 ? dd->GetList()->GetItemAt(0)->GetText().Str() : u"";
                    edit = filter->GetEditText().Str();
                    closedOpen = filter->CloseDropDown();
                  }});
  EXPECT_FALSE(leftOpen);
  EXPECT_TRUE(open);
  EXPECT_TRUE(comboShown);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(firstRow, u"X");
  EXPECT_EQ(edit, u"");
  EXPECT_TRUE(closedOpen);
  EXPECT_FALSE(filter->CloseDropDown());
  EXPECT_EQ(filter->GetCurSel(), 1);
  EXPECT_EQ(m_window->notes,
            (Strings{"cmb_before_dropdown 0 0", "cmb_after_dropdown 0 0", "itemselect 0 -1",
                     "itemselect 1 0", "cmb_dropdown_closed 0 0"}));
}

TEST_F(FilterViewTest, TheCaptionNamesTheComboAndTheDropDownOpensUnderIt) {
  CFilterViewUI* filter = Open(u"info=\"Sent by\"");
  ASSERT_NE(filter, nullptr);
  CCustomizableItemComboUI* combo = filter->GetCombo();
  DuiLib::CControlUI* caption = m_window->pm.FindControl(u"lb_info");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetText(), u"Sent by");
  filter->SetAccessiblePrefix(u"Filter: ");
  EXPECT_EQ(combo->GetAccProxyObject()->GetPrefixName(), u"Filter: Sent by");
  filter->SetInfoTextId(2321);
  EXPECT_EQ(caption->GetText(), u"Search");
  EXPECT_EQ(combo->GetAccProxyObject()->GetPrefixName(), u"Filter: Search");

  filter->SetOptions({u"Anyone", u"Me"});
  filter->SelectFirst();
  m_window->Layout();
  ASSERT_GT(combo->GetPos().left, filter->GetPos().left);
  RECT dropDown = {};
  ClickAndRun(m_hwnd, combo, {[&] { GetWindowRect(DropDownWindow(), &dropDown); }});
  EXPECT_EQ(dropDown.left, 100 + filter->GetPos().left);
  EXPECT_EQ(dropDown.left, 140);
}

TEST_F(FilterViewTest, DisablingTheFilterDisablesItsCaptionAndItsCombo) {
  CFilterViewUI* filter = Open(u"info=\"Type\"");
  ASSERT_NE(filter, nullptr);
  filter->SetOptions({u"Any", u"Images"});
  m_window->Layout();
  DuiLib::CControlUI* caption = m_window->pm.FindControl(u"lb_info");
  filter->SetEnabled(false);
  EXPECT_FALSE(caption->IsEnabled());
  EXPECT_FALSE(filter->GetCombo()->IsEnabled());
  ASSERT_TRUE(pt::test::UiClick(m_hwnd, u"cb_list"));
  EXPECT_EQ(DropDownWindow(), nullptr);
  EXPECT_EQ(m_window->notes, Strings{});
  filter->SetEnabled(true);
  EXPECT_TRUE(caption->IsEnabled());
  EXPECT_TRUE(filter->GetCombo()->IsEnabled());
}

}  // namespace
