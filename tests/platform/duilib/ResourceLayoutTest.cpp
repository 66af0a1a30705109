// Layouts, strings and images from the built resource library.

#include <gtest/gtest.h>

#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "skarn/LoadResString.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinCore.h"

using namespace DuiLib;

namespace {

// The loader the module installs: the whole text of a string id in the current language.
CDuiString& LoadLayoutString(CDuiString& out, UINT id) {
  out = Skarn::LoadResStringEx(id, -1);
  return out;
}

// Runs each test with the module started on the test's resource library and string ids resolved by
// the loader above. The resource library and the loader are static settings of DuiLib classes, so
// they outlive a test and have to be put back.
class ResourceLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(pt::test::ResourceLibrary(), nullptr);
    ASSERT_TRUE(QuarnStartup(pt::test::ResourceLibrary(), 0));
    CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(pt::test::ResourceLibrary()));
    saved_ = CControlUI::s_funcLoadString;
    CControlUI::s_funcLoadString = LoadLayoutString;
  }
  void TearDown() override {
    CControlUI::s_funcLoadString = saved_;
    CPaintManagerUI::SetResourceDll(nullptr);
    // The language test ends with table 4103 loaded; this goes back to 4101, the English one,
    // while the module is still started.
    LoadResXml(4101);
    QuarnShutdown();
  }
  LPLOADSTRINGFUNC saved_ = nullptr;
};

}  // namespace

TEST_F(ResourceLayout, TextNamingAStringIdShowsTheChosenLanguage) {
  struct Row {
    const char* name;
    UINT table;
    const char16_t* title;
    const char16_t* ok;
  };
  const Row rows[] = {
      {"Simplified Chinese", 4102, u"Ostrel 会议", u"确定"},
      {"English", 4101, u"Ostrel Meetings", u"OK"},
      {"Traditional Chinese", 4103, u"Ostrel 會議", u"確定"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The same layout is built anew for each table under its own manager, so no text can linger
    // from the row before.
    ASSERT_TRUE(LoadResXml(row.table));
    CPaintManagerUI pm;
    CDialogBuilder builder;
    CControlUI* root = builder.Create(60001u, u"XML", nullptr, &pm);
    ASSERT_NE(root, nullptr) << pt::Utf16ToUtf8(builder.GetLastErrorMessage().View());
    pm.AttachDialog(root);
    EXPECT_EQ(pm.FindControl(u"lb_title")->GetText(), row.title);
    EXPECT_EQ(pm.FindControl(u"btn_ok")->GetText(), row.ok);
    // Text that names no string id stays as written in every language.
    EXPECT_EQ(pm.FindControl(u"lb_literal")->GetText(), u"A literal label");
    EXPECT_EQ(pm.GetInitSize().cx, 320);
  }
}

TEST_F(ResourceLayout, ImageStringsDrawResourceImagesAndSkipMissingOnes) {
  CPaintManagerUI pm;
  // The test deletes none of these controls: the manager takes the root, and the root its
  // children.
  auto* root = new CVerticalLayoutUI;
  pm.AttachDialog(root);
  auto* pic = new CControlUI;
  pic->SetBkImage(u"res='platform_test_circle.svg' restype='TKIMGRES' dest='2,2,18,18'");
  auto* missing = new CControlUI;
  missing->SetBkImage(u"res='nothing.png' restype='TKIMGRES'");
  root->Add(pic);
  root->Add(missing);
  root->SetPos({0, 0, 40, 40});
  HDC dc = pt::CreateRecordingDC(40, 40, 96);
  root->DoPaint(dc, {0, 0, 40, 40});
  auto items = pt::testing::DisplayList(dc);
  // The container's clip around its children is no drawing.
  std::erase_if(items, [](const auto& item) { return item.kind == pt::DisplayKind::Clip; });
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, pt::DisplayKind::Image);
  // The picture's control starts at the root's left edge, so the 2 and 18 of its dest appear
  // unshifted.
  EXPECT_EQ(items[0].rect.left, 2);
  EXPECT_EQ(items[0].rect.right, 18);
  // Nobody called AddImage; naming the image in the string was enough to load it.
  ASSERT_NE(pm.GetImage(u"platform_test_circle.svg"), nullptr);  // kept in the table
  EXPECT_EQ(pm.GetImage(u"nothing.png", u"TKIMGRES"), nullptr);
  DeleteDC(dc);
}
