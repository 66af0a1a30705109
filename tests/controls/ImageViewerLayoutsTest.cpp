// The image viewer's two layouts build and hold every control the viewer and its window bind,
// each of the class the viewer asks it for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControlFactory.h"
#include "controls/ResourceIds.h"
#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "win32/Utf.h"

namespace {

// Whether the library itself builds a class (a layout of just that element builds).
bool LibraryKnows(LPCTSTR className) {
  std::u16string xml = u"<" + std::u16string(className) + u"/>";
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* made = builder.Create(xml.c_str());
  delete made;
  return made != nullptr;
}

// The module's class-name function, and a plain control for a class that neither it nor the
// library builds yet (the image control and the busy animation come with their own work).
class Callback : public DuiLib::IDialogBuilderCallback {
 public:
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    if (DuiLib::CControlUI* made = CreateCommonControl(className)) return made;
    std::u16string_view name = pt::WideView(className);
    if ((name == u"D2DImage" || name == u"GifImage") && !LibraryKnows(className)) {
      doubled.push_back(pt::Utf16ToUtf8(name));
      return new DuiLib::CControlUI;
    }
    return nullptr;
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) override {
    return nullptr;
  }
  std::vector<std::string> doubled;
};

struct Control {
  const char16_t* name;
  const char16_t* face;  // the interface the viewer asks it for; null: the class is doubled
};

TEST(ImageViewerLayouts, HoldEveryControlTheViewerBinds) {
  HMODULE module = pt::test::ResourceLibrary();
  ASSERT_NE(module, nullptr) << pt::test::ResourceLibraryPath();
  ASSERT_TRUE(QuarnStartup(module, 0));
  DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
  Callback callback;
  struct Row {
    const char* name;
    UINT layout;
    std::vector<Control> controls;
  } rows[] = {
      {"the viewer",
       controls_res::kLayoutImageViewer,
       {{u"sender_avatar", u"NewAvatar"},
        {u"image_name", u"Label"},
        {u"label_image_owner_name", u"Label"},
        {u"label_image_timestamp", u"Label"},
        {u"d2d_pic", u"D2DImage"},
        {u"btn_download", u"Button"},
        {u"btn_star", u"Button"},
        {u"btn_share", u"Button"},
        {u"btn_dock_out", u"Button"},
        {u"btn_more", u"Button"},
        {u"btn_close", u"Button"},
        {u"btn_previous", u"Button"},
        {u"btn_next", u"Button"},
        {u"gif_waiting", u"GifImage"},
        {u"image_layout", u"Container"},
        {u"image_info_area", u"Container"},
        {u"win_loadfail", u"Container"},
        {u"ctrl_loadfail", u"Container"},
        {u"win_loading", u"Container"},
        {u"win_waitingMask", u"Container"},
        {u"img_magnify_control_area", u"Container"},
        {u"slider_img_magnify", u"Slider"},
        {u"btn_slider_minus", u"Button"},
        {u"btn_slider_plus", u"Button"}}},
      {"the viewer's window",
       controls_res::kLayoutImageViewerWnd,
       {{u"container_img_viewer", u"Container"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DuiLib::CPaintManagerUI pm;
    DuiLib::CDialogBuilder builder;
    DuiLib::CControlUI* root = builder.Create(row.layout, u"xml", &callback, &pm);
    ASSERT_NE(root, nullptr) << pt::Utf16ToUtf8(builder.GetLastErrorMessage().View());
    pm.AttachDialog(root);
    for (const Control& c : row.controls) {
      SCOPED_TRACE(pt::Utf16ToUtf8(c.name));
      DuiLib::CControlUI* control = pm.FindControl(c.name);
      ASSERT_NE(control, nullptr);
      bool doubled = false;
      for (const std::string& d : callback.doubled)
        doubled = doubled || pt::Utf16ToUtf8(c.face) == d;
      if (!doubled) {
        EXPECT_NE(control->GetInterface(c.face), nullptr);
      }
    }
  }
  // Each step arrow's column (two containers up) holds only it, so hiding the column while
  // the image is magnified hides nothing else.
  DuiLib::CPaintManagerUI pm;
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root =
      builder.Create(controls_res::kLayoutImageViewer, u"xml", &callback, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  for (const char16_t* arrow : {u"btn_previous", u"btn_next"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(arrow));
    DuiLib::CControlUI* column = pm.FindControl(arrow)->GetParent()->GetParent();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->GetParent(), pm.FindControl(u"image_viewer_body"));
  }
  DuiLib::CPaintManagerUI::SetResourceDll(nullptr);
  QuarnShutdown();
}

}  // namespace
