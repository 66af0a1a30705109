// The formatting bar's, the picture preview's and the attachment tiles' layouts build, and
// hold the controls their windows and tiles bind, the bar's buttons in their order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ResourceIds.h"
#include "controls/ControlFactory.h"
#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "win32/Utf.h"

namespace {

// Each layout resource is built by a dialog builder, attached to a paint manager of its own and
// searched by control name, so a renamed or retyped control fails here before a window binds it.
// The callback supplies the elements that CreateCommonControl makes, through both overloads the
// builder can call. A last step builds the formatting bar again, without the callback, and reads
// its tabs by index. The resource module has to be set before the first Create, which looks the
// layouts up by id.
struct CommonControls : DuiLib::IDialogBuilderCallback {
  DuiLib::CControlUI* CreateControl(LPCTSTR name) override { return CreateCommonControl(name); }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR name, DuiLib::CPaintManagerUI*) override {
    return CreateCommonControl(name);
  }
};

TEST(ComposePopupLayouts, HoldTheNamedControlsOfTheirWindowsAndTiles) {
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
      {"the formatting bar",
       chat_res::kLayoutFontStyleWnd,
       {{u"font_style_bar", u"HorizontalTabBar"},
        {u"btn_bold", u"Option"},
        {u"btn_italic", u"Option"},
        {u"btn_strikethrough", u"Option"},
        {u"btn_bulletedList", u"Option"}}},
      {"the picture preview",
       chat_res::kLayoutImagePreviewWnd,
       {{u"win_main", u"Container"}, {u"chat_image", u"D2DImage"}}},
      {"the file tile",
       chat_res::kLayoutInputFileItem,
       {{u"win_main", u"Container"},
        {u"file_icon", u"Control"},
        {u"lb_file_name", u"Label"},
        {u"lb_tips", u"Label"},
        {u"action_bar", u"Container"},
        {u"btn_close", u"Button"}}},
      {"the picture tile",
       chat_res::kLayoutInputImageItem,
       {{u"win_main", u"Container"},
        {u"image_layout", u"Container"},
        {u"chat_image", u"D2DImage"},
        {u"action_bar", u"Container"},
        {u"btn_edit", u"Button"},
        {u"btn_close", u"Button"}}},
  };
  CommonControls callback;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh manager for each row matters because the layouts share names: win_main occurs in
    // three of them and must be found in the tree of this row.
    DuiLib::CPaintManagerUI pm;
    DuiLib::CDialogBuilder builder;
    DuiLib::CControlUI* root = builder.Create(row.layout, u"xml", &callback, &pm);
    ASSERT_NE(root, nullptr) << pt::Utf16ToUtf8(
        pt::WideView(builder.GetLastErrorMessage().GetData()));
    // FindControl searches the attached tree, so the lookups below have to come after this call.
    pm.AttachDialog(root);
    for (const Control& c : row.controls) {
      SCOPED_TRACE(pt::Utf16ToUtf8(pt::WideView(c.name)));
      DuiLib::CControlUI* control = pm.FindControl(c.name);
      // A missing control ends the whole test, since the next line uses the pointer; a wrong type
      // is only recorded and the remaining controls are still checked.
      ASSERT_NE(control, nullptr);
      EXPECT_NE(control->GetInterface(c.face), nullptr);
    }
  }
  // The bar's tabs in the order the bar reports them.
  DuiLib::CPaintManagerUI pm;
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root = builder.Create(chat_res::kLayoutFontStyleWnd, u"xml", nullptr, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  // GetInterface returns an untyped pointer, so the interface name and the class in the cast have
  // to stay a matching pair.
  auto* bar = static_cast<DuiLib::CHorizontalTabBarUI*>(
      pm.FindControl(u"font_style_bar")->GetInterface(u"HorizontalTabBar"));
  const char16_t* order[] = {u"btn_bold", u"btn_italic", u"btn_strikethrough", u"btn_bulletedList"};
  // A different count stops the test here, so the loop does not ask for a tab that is not there.
  ASSERT_EQ(bar->GetTabCount(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(std::u16string(bar->GetTabAt(i)->GetName().GetData()), order[i]);
}

}  // namespace
