// The popup frame and the tooltip layouts build, and hold the controls their windows bind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ResourceIds.h"
#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "win32/Utf.h"

namespace {

TEST(PopupLayouts, HoldTheNamedControlsOfTheirWindows) {
  HMODULE module = pt::test::ResourceLibrary();
  ASSERT_NE(module, nullptr) << pt::test::ResourceLibraryPath();
  ASSERT_TRUE(QuarnStartup(module, 0));
  DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
  struct Control {
    const char16_t* name;
    const char16_t* face;  // the interface the window asks it for
  };
  struct Row {
    const char* name;
    UINT layout;
    std::vector<Control> controls;
  } rows[] = {
      {"the popup frame", controls_res::kLayoutPopupFrame, {{u"all", u"BubbleBox"}}},
      {"the tooltip", controls_res::kLayoutNewTooltip, {{u"text", u"Label"}}},
      {"the tooltip with a close button",
       controls_res::kLayoutNewTooltipWithClose,
       {{u"text", u"Label"}, {u"close", u"Button"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DuiLib::CPaintManagerUI pm;
    DuiLib::CDialogBuilder builder;
    DuiLib::CControlUI* root = builder.Create(row.layout, u"xml", nullptr, &pm);
    ASSERT_NE(root, nullptr) << pt::Utf16ToUtf8(
        pt::WideView(builder.GetLastErrorMessage().GetData()));
    pm.AttachDialog(root);
    for (const Control& c : row.controls) {
      DuiLib::CControlUI* control = pm.FindControl(c.name);
      ASSERT_NE(control, nullptr);
      EXPECT_NE(control->GetInterface(c.face), nullptr);
    }
  }
}

}  // namespace
