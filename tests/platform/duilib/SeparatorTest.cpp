// Separators of a horizontal layout's children: where each strip lies (bare layouts with
// fixed-size children, at 96 and 144 DPI), that the layout takes the mouse there, and how a
// drag through the window's mouse messages resizes the child, at once or on release, within
// its minimum, its maximum and the layout.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/ResourceWindowFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Win32.h"
#include "win32/WinCore.h"

namespace {

// Checks separators in three stages: the strip rectangle a layout reports, which control a point
// on or beside the strip hits, and what a drag does to the child's width. The first two use a
// layout without a window; the drag goes through a real window whose paint manager gets the mouse
// messages. Tables of rows hold the expected pixels, and a loop or a parameterised test runs them.
// In the drag rows a step depends on the ones before it, since one window lives through the whole
// row.
struct StripRow {
  const char* name;
  const char16_t* child;  // attributes of the first child; the second shares the rest
  RECT strip96;           // pixels; empty: no strip
  RECT strip144;
  RECT child96;  // where the first child lies
};

// Also stands in the child column, where it means that the child's place is not checked.
const RECT kNoStrip = {0, 0, 0, 0};

// At 96 DPI the strip runs from 100 - 3 = 97 to 100. At 144 DPI the child is 150 wide and the
// separator's 4.5 pixels become 5, so the strip starts at 145. A separator of 5 on a child of 2 is
// cut to the child: 2 pixels, or 3 at 144 DPI.
const StripRow kStripRows[] = {
    {.name = "a strip at the right edge of a fixed child",
     .child = u"width=\"100\" sepwidth=\"3\"",
     .strip96 = {97, 0, 100, 40},
     .strip144 = {145, 0, 150, 60},
     .child96 = {0, 0, 100, 40}},
    {.name = "a strip wider than its child covers the child only",
     .child = u"width=\"2\" sepwidth=\"5\"",
     .strip96 = {0, 0, 2, 40},
     .strip144 = {0, 0, 3, 60},
     .child96 = {0, 0, 2, 40}},
    {.name = "no strip without a separator width",
     .child = u"width=\"100\"",
     .strip96 = kNoStrip,
     .strip144 = kNoStrip,
     .child96 = {0, 0, 100, 40}},
    {.name = "none for a zero width",
     .child = u"width=\"100\" sepwidth=\"0\"",
     .strip96 = kNoStrip,
     .strip144 = kNoStrip,
     .child96 = {0, 0, 100, 40}},
    {.name = "none for a negative one",
     .child = u"width=\"100\" sepwidth=\"-3\"",
     .strip96 = kNoStrip,
     .strip144 = kNoStrip,
     .child96 = {0, 0, 100, 40}},
    {.name = "none while the child is hidden",
     .child = u"width=\"100\" sepwidth=\"3\" visible=\"false\"",
     .strip96 = kNoStrip,
     .strip144 = kNoStrip,
     .child96 = kNoStrip},
    {.name = "none for a float child",
     .child = u"float=\"true\" pos=\"0,0,50,40\" sepwidth=\"3\"",
     .strip96 = kNoStrip,
     .strip144 = kNoStrip,
     .child96 = {0, 0, 50, 40}},
    {.name = "width 0 is no fixed width: the child shares the rest",
     .child = u"width=\"0\" sepwidth=\"4\"",
     .strip96 = {96, 0, 100, 40},
     .strip144 = {144, 0, 150, 60},
     .child96 = {0, 0, 100, 40}},
};

bool SameSeparatorRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string ShowSeparatorRect(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// A 200 x 40 layout (logical) with the row's child and a second child that shares the rest.
struct SeparatorTree {
  explicit SeparatorTree(DuiLib::CPaintManagerUI& pm, const char16_t* childAttributes) {
    // The layout gets its manager before the children are added, so that sizes are worked out with
    // that manager's DPI.
    layout.SetManager(&pm, nullptr, false);
    first = new DuiLib::CControlUI;
    first->ApplyAttributeList(childAttributes);
    second = new DuiLib::CControlUI;
    layout.Add(first);
    // This child has no attributes, hence no fixed width, and takes what the first one leaves.
    layout.Add(second);
  }
  DuiLib::CHorizontalLayoutUI layout;
  // Plain pointers for the test to look at. The children are handed to the layout by Add and are
  // not deleted here.
  DuiLib::CControlUI* first;
  DuiLib::CControlUI* second;
};

}  // namespace

TEST(HorizontalSeparators, StripsAt96And144Dpi) {
  for (int dpi : {96, 144}) {
    for (const StripRow& row : kStripRows) {
      SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(dpi) + " DPI");
      // A new manager and tree for each row and DPI, so nothing carries over. The manager is
      // declared first and therefore outlives the tree that points to it.
      DuiLib::CPaintManagerUI pm;
      pm.SetDPI(dpi);
      SeparatorTree tree(pm, row.child);
      // The second child is hidden for the width-0 row's sake: the first then takes the
      // whole layout, as the list does when the page beside it is hidden.
      tree.second->SetVisible(false);
      // The layout is 100 x 40 logical units here, which is 150 x 60 pixels at 144 DPI. That is
      // why the child without a fixed width ends at 100 or 150.
      tree.layout.SetPos(pm.GetDPIObj()->ToPixel(RECT{0, 0, 100, 40}));
      const RECT strip = tree.layout.GetSeparatorRect(tree.first);
      const RECT& want = dpi == 96 ? row.strip96 : row.strip144;
      EXPECT_TRUE(SameSeparatorRect(strip, want))
          << "got " << ShowSeparatorRect(strip) << ", want " << ShowSeparatorRect(want);
      // The child's place is compared at 96 DPI, the one scale the table gives it for.
      if (dpi == 96 && !SameSeparatorRect(row.child96, kNoStrip)) {
        EXPECT_TRUE(SameSeparatorRect(tree.first->GetPos(), row.child96))
            << "child at " << ShowSeparatorRect(tree.first->GetPos());
      }
    }
  }
}

TEST(HorizontalSeparators, TheLayoutIsHitOnTheStripAndTheChildBesideIt) {
  DuiLib::CPaintManagerUI pm;
  SeparatorTree tree(pm, u"width=\"100\" sepwidth=\"3\"");
  tree.layout.SetPos(RECT{0, 0, 200, 40});
  // The callback accepts whichever control it is offered, so the answer depends on the flags and
  // the point alone. The height of 20 is the middle of the layout, away from its edges.
  auto hit = [&](int x) {
    POINT pt = {x, 20};
    return tree.layout.FindControl([](DuiLib::CControlUI* c, LPVOID) { return c; }, &pt,
                                   UIFIND_VISIBLE | UIFIND_HITTEST | UIFIND_TOP_FIRST);
  };
  // 96 is the last column before the strip, 97 and 99 are its first and last, and 100 already
  // belongs to the second child, because right edges are not included.
  EXPECT_EQ(hit(96), tree.first);
  EXPECT_EQ(hit(97), &tree.layout);
  EXPECT_EQ(hit(99), &tree.layout);
  EXPECT_EQ(hit(100), tree.second);
  tree.layout.SetMouseEnabled(false);
  EXPECT_EQ(hit(98), tree.first) << "a layout that takes no mouse leaves the strip to the child";
}

namespace {

// A window whose layout is 300 x 40: "list" (the row's attributes) beside "page".
class SeparatorWindow : public DuiLib::CWindowWnd, public DuiLib::INotifyUI {
 public:
  explicit SeparatorWindow(std::u16string attributes) : m_attributes(std::move(attributes)) {}
  LPCTSTR GetWindowClassName() const override { return u"SeparatorTestWindow"; }
  // Keeps the widths reported for the list, in the order they arrive. Other notifications and
  // other senders are passed over.
  void Notify(DuiLib::TNotifyUI& msg) override {
    if (msg.sType == DUI_MSGTYPE_SEPAREADRAG && msg.pSender == list)
      told.push_back(static_cast<int>(msg.wParam));
  }
  DuiLib::CPaintManagerUI pm;
  DuiLib::CControlUI* list = nullptr;
  std::vector<int> told;  // the widths "sep_area_drag" gave

 protected:
  // Builds the controls while the window is being created, so the list pointer is set by the time
  // Create returns. Answering -1 when the XML gives no root makes the creation fail. Later
  // messages go to the paint manager first, and those it does not handle go on to the base window.
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      // The right inset of 20 leaves a content area of 300 - 20 = 280, the width that the row
      // dragging past the layout ends at.
      std::u16string xml =
          u"<Window size=\"300,40\"><HorizontalLayout inset=\"0,0,20,0\"><Control name=\"list\" " +
          m_attributes + u"/><Control name=\"page\"/></HorizontalLayout></Window>";
      DuiLib::CDialogBuilder builder;
      DuiLib::CControlUI* root = builder.Create(xml.c_str(), nullptr, nullptr, &pm);
      if (!root) return -1;
      pm.AttachDialog(root);
      pm.AddNotifier(this);
      list = pm.FindControl(u"list");
      return 0;
    }
    LRESULT lRes = 0;
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }

 private:
  std::u16string m_attributes;
};

enum class SepAct { kDown, kMove, kUp, kLoseCapture };
// One mouse action and the width it must leave. The position is not used when the capture is lost,
// as that step carries no point.
struct SepStep {
  SepAct act;
  int x;
  int width;  // the list's width after the step, once laid out
};

// The told widths are compared as a whole list, so a repeated, missing or extra notification fails
// the row as well as a wrong width.
struct SepDragRow {
  const char* name;
  const char16_t* attributes;
  std::vector<SepStep> steps;
  std::vector<int> told;
};

// The width changes by the distance from the press: down at 98 and a move to 128 give 100 + 30 =
// 130. A release that leaves the width as it is tells nothing more, so the immediate row tells 130
// and 80 but not 80 twice. Down at 97 and up at 500 would give 503, which is cut to 280.
const SepDragRow kSepDragRows[] = {
    {"immediate: the list follows the drag",
     u"width=\"100\" sepwidth=\"3\" sepimm=\"true\"",
     {{SepAct::kDown, 98, 100},
      {SepAct::kMove, 128, 130},
      {SepAct::kMove, 78, 80},
      {SepAct::kUp, 78, 80}},
     {130, 80}},
    {"not immediate: only the release resizes",
     u"width=\"100\" sepwidth=\"3\"",
     {{SepAct::kDown, 98, 100},
      {SepAct::kMove, 128, 100},
      {SepAct::kMove, 148, 100},
      {SepAct::kUp, 148, 150}},
     {150}},
    {"clamped to the minimum and the maximum",
     u"width=\"100\" minwidth=\"60\" maxwidth=\"140\" sepwidth=\"3\" sepimm=\"true\"",
     {{SepAct::kDown, 99, 100},
      {SepAct::kMove, 10, 60},
      {SepAct::kMove, 290, 140},
      {SepAct::kUp, 290, 140}},
     {60, 140}},
    {"never past the layout's content area",
     u"width=\"100\" sepwidth=\"3\" maxwidth=\"9999\"",
     {{SepAct::kDown, 97, 100}, {SepAct::kUp, 500, 280}},
     {280}},
    {"a lost capture keeps the width dragged to",
     u"width=\"100\" sepwidth=\"3\"",
     {{SepAct::kDown, 98, 100}, {SepAct::kMove, 118, 100}, {SepAct::kLoseCapture, 0, 120}},
     {120}},
    {"a press and release on the strip changes nothing",
     u"width=\"100\" sepwidth=\"3\"",
     {{SepAct::kDown, 98, 100}, {SepAct::kUp, 98, 100}},
     {}},
    {"a press beside the strip drags nothing",
     u"width=\"100\" sepwidth=\"3\" sepimm=\"true\"",
     {{SepAct::kDown, 90, 100}, {SepAct::kMove, 150, 100}, {SepAct::kUp, 150, 100}},
     {}},
    {"without a separator nothing drags",
     u"width=\"100\" sepimm=\"true\"",
     {{SepAct::kDown, 99, 100}, {SepAct::kMove, 150, 100}, {SepAct::kUp, 150, 100}},
     {}},
};

// Joins the window fixture with one table row as the test's parameter, so each row is a test of
// its own.
class SeparatorDrag : public pt::test::ResourceWindowFixture,
                      public ::testing::WithParamInterface<SepDragRow> {};

}  // namespace

TEST_P(SeparatorDrag, ResizesTheChildThroughTheMouse) {
  const SepDragRow& row = GetParam();
  SeparatorWindow w(row.attributes);
  HWND hwnd = w.Create(nullptr, u"separator", WS_POPUP, 0, 0, 0, 300, 40);
  ASSERT_NE(hwnd, nullptr);
  w.ShowWindow(true);
  pt::test::UiPump();
  ASSERT_NE(w.list, nullptr);
  for (const SepStep& step : row.steps) {
    SCOPED_TRACE(step.x);
    // The height of 10 lies inside the 40 pixel layout, so the horizontal position alone decides
    // whether the strip is hit.
    LPARAM at = MAKELPARAM(step.x, 10);
    switch (step.act) {
      case SepAct::kDown: SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at); break;
      case SepAct::kMove: SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, at); break;
      case SepAct::kUp: SendMessageW(hwnd, WM_LBUTTONUP, 0, at); break;
      // No position comes with this, so the final width has to come from the last move: 118 - 98 =
      // 20, added to 100.
      case SepAct::kLoseCapture: ReleaseCapture(); break;
    }
    // Lets the pending layout run, as the width is read from the control right after.
    pt::test::UiPump();
    EXPECT_EQ(w.list->GetWidth(), step.width);
  }
  EXPECT_EQ(w.told, row.told);
  DestroyWindow(hwnd);
}

INSTANTIATE_TEST_SUITE_P(Rows, SeparatorDrag, ::testing::ValuesIn(kSepDragRows),
                         [](const ::testing::TestParamInfo<SepDragRow>& info) {
                           // GoogleTest takes letters, digits and underscores in a parameter name,
                           // so each other character becomes an underscore: "not immediate" turns
                           // into "not_immediate". Two rows must not end up with the same name.
                           std::string name;
                           // The cast to unsigned char is needed because isalnum is undefined for
                           // negative values other than EOF.
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });
