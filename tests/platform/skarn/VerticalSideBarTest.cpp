// The side bar of notices: a thin control filled with its colour, built by a window's
// builder callback from the layout class "VerticalSideBar".

#include <gtest/gtest.h>

#include "duilib/UIlib.h"
#include "skarn/VerticalSideBarUI.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Makes the bar for its layout class and nothing else, as a window's builder does.
struct BarBuilder : IDialogBuilderCallback {
  CControlUI* CreateControl(LPCTSTR pstrClass) override {
    if (pt::WideView(pstrClass) == pt::WideView(Skarn::VerticalSideBarClassName()))
      return new Skarn::CVerticalSideBarUI();
    return nullptr;
  }
  CControlUI* CreateControlEx(LPCTSTR, CPaintManagerUI*) override { return nullptr; }
};

}  // namespace

TEST(VerticalSideBar, IsBuiltFromItsClassAndPaintsItsColour) {
  CPaintManagerUI pm;
  BarBuilder callback;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<Window><HorizontalLayout><VerticalSideBar name=\"bar\" width=\"4\"/><Control/>"
      u"</HorizontalLayout></Window>",
      nullptr, &callback, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  root->SetPos({0, 0, 100, 40});
  CControlUI* found = pm.FindControl(u"bar");
  ASSERT_NE(found, nullptr);
  auto* bar = static_cast<Skarn::CVerticalSideBarUI*>(found->GetInterface(u"VerticalSideBar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetVerticalSideBarColor(), 0xFF0E71EBu);  // before anyone colours it

  struct Row {
    const char* name;
    DWORD argb;
    COLORREF painted;
  };
  const Row rows[] = {
      {"orange", 0xFFFF742E, RGB(0xFF, 0x74, 0x2E)},
      {"red", 0xFFFF4242, RGB(0xFF, 0x42, 0x42)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    bar->SetVerticalSideBarColor(row.argb);
    EXPECT_EQ(bar->GetVerticalSideBarColor(), row.argb);
    HDC dc = pt::CreateRecordingDC(100, 40, 96);
    RECT all = {0, 0, 100, 40};
    root->DoPaint(dc, all);
    bool filled = false;
    for (const auto& item : pt::testing::DisplayList(dc))
      if (item.kind == pt::DisplayKind::FillRect && item.color == row.painted &&
          item.rect.left == 0 && item.rect.right == 4 && item.rect.bottom == 40)
        filled = true;
    EXPECT_TRUE(filled);
    DeleteDC(dc);
  }
}
