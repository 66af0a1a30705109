// The menu window base through a small menu of three items: the mouse moving the selection
// (a repeated move swallowed, the selected item not selected again), the screen reader's
// question (records built once, other objects not answered, names, focus and rectangles read
// back), activation, and the list element's colours and click.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "mainframe/menus/ListContainerElementUIEx.h"
#include "mainframe/menus/MenuWndBase.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "support/module/ListContainerElementUIExTestApi.h"
#include "support/module/MenuWndBaseTestApi.h"
#include "testing/Accessibility.h"
#include "testing/WinEvents.h"
#include "win32/Win32.h"

namespace {

// Three 30-high items; the first two name their labels, two colours for three labels.
constexpr const char16_t* kMwbLayout =
    u"<Window size=\"200,120\"><VerticalLayout>"
    u"<ListWithoutAccNotify name=\"list\" vscrollbar=\"false\">"
    u"<ListContainerElementUIEx name=\"a\" height=\"30\" normal_clr1=\"#FF010101\" "
    u"normal_clr2=\" #FF020202\" select_clr=\"FF0A0A0A\" normal_clr3=\"zz\" "
    u"normal_clr4=\"123456789\"><HorizontalLayout>"
    u"<Label name=\"lb\" text=\"First\"/><Label name=\"lb2\" text=\"x\"/>"
    u"<VerticalLayout><Label name=\"lb3\" text=\"y\"/><Label text=\"unnamed\"/></VerticalLayout>"
    u"</HorizontalLayout></ListContainerElementUIEx>"
    u"<ListContainerElementUIEx name=\"b\" height=\"30\"><Label name=\"lb\" text=\"Second\"/>"
    u"</ListContainerElementUIEx>"
    u"<ListContainerElementUIEx name=\"c\" height=\"30\"><Label name=\"lb\" text=\"Third\"/>"
    u"</ListContainerElementUIEx>"
    u"</ListWithoutAccNotify></VerticalLayout></Window>";

class CMwbTestMenu : public CMenuWndBase {
 public:
  bool activatable = true;
  int builds = 0;
  std::vector<std::u16string> selects;

  bool IsActivatable() override { return activatable; }
  UINT GetLayoutId() override { return 0; }
  void InitWindow() override {
    SetMenuList(static_cast<DuiLib::CListUI*>(m_pm.FindControl(u"list")));
  }
  void BuildAccItems() override {
    ++builds;
    for (int i = 0; i < m_pMenuList->GetCount(); ++i) {
      auto record = std::make_unique<CListMenuItem>();
      auto* item = static_cast<DuiLib::CContainerUI*>(m_pMenuList->GetItemAt(i));
      record->m_strName = item->FindSubControl(u"lb")->GetText().GetData();
      record->m_bFocused = i == m_pMenuList->GetCurSel();
      m_accItems.push_back(std::move(record));
    }
  }
  RECT GetItemRect(int index) override { return GetListElementScreenRect(index); }
  void OnNotify(DuiLib::TNotifyUI& msg) override {
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT || msg.sType == u"listmenuclick")
      selects.push_back(std::u16string(msg.sType.GetData()) + u":" +
                        std::u16string(1, static_cast<char16_t>(u'0' + m_pMenuList->GetCurSel())));
  }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtTestMenuWnd"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) return DoCreateFromText(kMwbLayout, u"test menu");
    LRESULT result = 0;
    if (RouteMenuMessage(message, wParam, lParam, result)) return result;
    return CMenuWndBase::HandleMessage(message, wParam, lParam);
  }
};

class MenuWndBaseTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    pt::testing::ClearRecordedWinEvents();
  }
  void TearDown() override {
    if (menu && IsWindow(menu->GetHWND())) DestroyWindow(menu->GetHWND());
    menu.reset();
    DesktopFixture::TearDown();
  }
  void Open(bool activatable = true) {
    menu = std::make_unique<CMwbTestMenu>();
    menu->activatable = activatable;
    ASSERT_NE(menu->CreateMenuWindow(nullptr, 100), nullptr);
    menu->ShowAt({300, 200});
    UpdateWindow(menu->GetHWND());
  }
  void Move(int x, int y) { SendMessageW(menu->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

  std::unique_ptr<CMwbTestMenu> menu;
};

TEST_F(MenuWndBaseTest, TheMouseSelectsTheItemUnderItOnceAndARepeatedMoveIsSwallowed) {
  Open();
  Move(10, 45);
  EXPECT_EQ(CMenuWndBaseTestApi::GetMenuList(*menu)->GetCurSel(), 1);
  Move(10, 45);  // the same point again
  Move(12, 50);  // another point on the selected item
  Move(10, 75);
  EXPECT_EQ(menu->selects, (std::vector<std::u16string>{u"itemselect:1", u"itemselect:2"}));
  Move(10, 500);  // below every item: nothing changes
  EXPECT_EQ(CMenuWndBaseTestApi::GetMenuList(*menu)->GetCurSel(), 2);
}

TEST_F(MenuWndBaseTest, TheScreenReaderGetsRecordsBuiltOnceAndReadsNamesFocusAndPlaces) {
  Open();
  CMenuWndBaseTestApi::GetMenuList(*menu)->SelectItem(1);
  EXPECT_EQ(SendMessageW(menu->GetHWND(), WM_GETOBJECT, 0, OBJID_WINDOW), 0);
  EXPECT_EQ(menu->builds, 0);

  pt::testing::AccClientRead read;
  ASSERT_TRUE(pt::testing::ReadAccClient(menu->GetHWND(), read));
  ASSERT_EQ(read.children.size(), 3u);
  EXPECT_EQ(read.children[0].name, u"First");
  EXPECT_EQ(read.children[2].name, u"Third");
  EXPECT_EQ(read.focusedChild, 2);
  RECT window = {};
  GetWindowRect(menu->GetHWND(), &window);
  EXPECT_EQ(read.children[1].location.top, window.top + 30);
  EXPECT_EQ(read.children[1].location.bottom, window.top + 60);

  menu->MarkAccItemFocused(2, 0);
  menu->MarkAccItemFocused(7, 0);  // outside the records: nothing
  ASSERT_TRUE(pt::testing::ReadAccClient(menu->GetHWND(), read));
  EXPECT_EQ(read.focusedChild, 3);
  EXPECT_EQ(menu->builds, 1);
  EXPECT_EQ(pt::testing::LiveAccProxies().size(), 1u);

  const auto events = pt::testing::RecordedWinEvents();
  int focus = 0;
  for (const auto& e : events)
    if (e.event == EVENT_OBJECT_FOCUS && e.hwnd == menu->GetHWND()) focus = e.idChild;
  EXPECT_EQ(focus, 3);

  // Closing frees the records and announces the end; the proxy stays for the next opening.
  HWND closed = menu->GetHWND();
  menu->CloseMenu();
  pt::test::UiPump();
  EXPECT_FALSE(IsWindow(closed));
  EXPECT_EQ(menu->GetItemCount(), 0);
  EXPECT_EQ(menu->GetFocusedItemIndex(), -1);
  EXPECT_EQ(menu->GetItem(0), nullptr);
  EXPECT_EQ(pt::testing::RecordedWinEvents().back().event,
            static_cast<DWORD>(EVENT_SYSTEM_MENUPOPUPEND));
  EXPECT_EQ(pt::testing::LiveAccProxies().size(), 1u);
  const RECT gone = menu->GetMenuRect();
  EXPECT_EQ(gone.right - gone.left, 0);
}

TEST_F(MenuWndBaseTest, OnlyAnActivatableMenuTakesTheActivation) {
  for (bool activatable : {true, false}) {
    SCOPED_TRACE(activatable);
    Open(activatable);
    EXPECT_EQ(SendMessageW(menu->GetHWND(), WM_MOUSEACTIVATE, 0, 0),
              activatable ? MA_ACTIVATE : MA_NOACTIVATE);
    EXPECT_EQ((GetWindowLongPtrW(menu->GetHWND(), GWL_EXSTYLE) & WS_EX_NOACTIVATE) != 0,
              !activatable);
    EXPECT_TRUE(IsWindowVisible(menu->GetHWND()));
    DestroyWindow(menu->GetHWND());
  }
}

TEST_F(MenuWndBaseTest, NamedLabelsTakeTheLayoutsColoursInTurn) {
  Open();
  auto* first = static_cast<CListContainerElementUIEx*>(
      CMenuWndBaseTestApi::GetMenuList(*menu)->GetItemAt(0));
  // "zz" and nine digits add no colour; blanks and "#" before the digits are allowed.
  EXPECT_EQ(CListContainerElementUIExTestApi::GetNormalColours(*first),
            (std::vector<DWORD>{0xFF010101, 0xFF020202}));
  first->Select(false);
  auto colour = [&](LPCTSTR name) {
    return static_cast<DuiLib::CLabelUI*>(menu->GetPaintManager()->FindControl(name))
        ->GetTextColor();
  };
  EXPECT_EQ(colour(u"lb"), 0xFF010101u);
  EXPECT_EQ(colour(u"lb2"), 0xFF020202u);
  EXPECT_EQ(colour(u"lb3"), 0xFF010101u);
  first->Select(true);
  EXPECT_EQ(colour(u"lb3"), 0xFF0A0A0Au);
}

TEST(ListContainerElementUIExColour, ReadsOnlyHexadecimalValuesOfAtMostEightDigits) {
  struct Row {
    const char16_t* value;
    bool ok;
    DWORD colour;
  } rows[] = {
      {u"FF112233", true, 0xFF112233},
      {u" #FF112233", true, 0xFF112233},
      {u"\t\n#ff112233", true, 0xFF112233},
      {u"#12", true, 0x12},
      {u"zz", false, 0},
      {u"FF11223344", false, 0},
      {u"#", false, 0},
      {u"", false, 0},
      {u"FF11 2233", false, 0},
      {u"##FF112233", false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.value, row.value + std::char_traits<char16_t>::length(row.value)));
    DWORD colour = 7;
    EXPECT_EQ(CListContainerElementUIEx::ParseColour(row.value, colour), row.ok);
    EXPECT_EQ(colour, row.ok ? row.colour : 7u);
  }
}

}  // namespace
