// The main window's data model: its keys in "client.config" (the round trip, the older
// logical-unit keys, and what a damaged file may not change), the page and layout sends,
// the toasters' base point, and the clipboard the copy hot key borrows.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "duilib/UIlib.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ClientConfig.h"
#include "module/FakeHost.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "quarn/Quarn.h"
#include "support/module/HubRecorder.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/SolidBitmap.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Clipboard.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

using Keys = std::vector<std::pair<const char16_t*, const char16_t*>>;

class NarrowableAppAPI : public ptui_test::FakeAppAPI {
 public:
  BOOL IsNarrowLayoutForced() override { return narrowForced; }
  BOOL narrowForced = FALSE;
};

std::string Text(const RECT& rc) {
  return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) +
         "," + std::to_string(rc.bottom);
}

class MainFrameDataModelTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    SetPTUIManager(new CPTUIManager());
    app.profile = &profile;
    GetPTUIManager()->SetPTAppAPI(&app);
  }
  void TearDown() override {
    if (CMainFrameController* controller = GetMainFrameController()) controller->DestroyMainFrame();
    DeletePTUIManager();
    pt::testing::ResetClipboard();
    DesktopFixture::TearDown();
  }
  static void Write(const Keys& keys) {
    for (const auto& [key, value] : keys) ASSERT_TRUE(WriteClientConfigString(key, value));
  }
  static std::string Read(const char16_t* key) {
    Vrel::CStringW value;
    return ReadClientConfigString(key, value) ? pt::Utf16ToUtf8(value.View()) : "(absent)";
  }
  // The window the clipboard calls take as their owner.
  HWND OpenMainWindow() {
    HMODULE resources = pt::test::ResourceLibrary();
    if (!resources || !QuarnStartup(resources, 0)) return nullptr;
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(resources));
    if (GetMainFrameController()->OpenMainFrame() != 1) return nullptr;
    return GetMainFrameHwnd();
  }

  pt::test::DataRootScope root;
  NarrowableAppAPI app;
  ptui_test::FakeUserProfile profile{u"user-1"};
};

TEST_F(MainFrameDataModelTest, EveryKeySurvivesSaveAndLoad) {
  CMainFrameDataModel saved;
  saved.SetLandscapeMode(0);
  saved.SetPage(4);
  saved.SetSavedRect(RECT{10, 20, 1090, 800}, 1);
  saved.SetSavedRect(RECT{-300, 5, 100, 700}, 0);
  saved.SetRestrictionApplied(1);
  saved.Save();
  EXPECT_EQ(Read(u"main_frame_pixel_pos_wide"), "10,20,1090,800");
  EXPECT_EQ(Read(u"main_frame_pixel_pos_narrow"), "-300,5,100,700");

  CMainFrameDataModel loaded;
  loaded.Load();
  EXPECT_EQ(loaded.IsLandscapeMode(), 0);
  EXPECT_EQ(loaded.GetPage(), 4);
  EXPECT_EQ(loaded.GetPreviousPage(), 1) << "Load sets the page without a page change";
  EXPECT_EQ(loaded.IsRestrictionApplied(), 1);
  RECT wide{}, narrow{};
  ASSERT_EQ(loaded.GetSavedRect(wide, 1), 1);
  ASSERT_EQ(loaded.GetSavedRect(narrow, 0), 1);
  EXPECT_EQ(Text(wide), "10,20,1090,800");
  EXPECT_EQ(Text(narrow), "-300,5,100,700");
}

TEST_F(MainFrameDataModelTest, EmptyRectanglesAreNeitherSavedNorAnswered) {
  CMainFrameDataModel model;
  RECT rc{1, 2, 3, 4};
  EXPECT_EQ(model.GetSavedRect(rc, 1), 0);
  EXPECT_EQ(Text(rc), "1,2,3,4") << "an empty rectangle leaves the caller's alone";
  model.Save();
  EXPECT_EQ(Read(u"main_frame_pixel_pos_wide"), "(absent)");
  EXPECT_EQ(Read(u"main_frame_pixel_pos_narrow"), "(absent)");
  EXPECT_EQ(Read(u"is_landscape_mode"), "1");
  EXPECT_EQ(Read(u"last_im_selected_page"), "1");
}

// What the file holds is read by Load into a model whose values are known beforehand, so a
// key that is ignored shows as a value left alone.
TEST_F(MainFrameDataModelTest, LoadTakesOnlyWhatIsSound) {
  const RECT kBefore = {11, 22, 333, 444};
  struct Row {
    const char* name;
    Keys keys;
    BOOL narrowForced;
    int page;
    int landscape;
    RECT wide;
    int restricted;
  };
  const Row rows[] = {
      {.name = "nothing stored",
       .keys = {},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "page 3",
       .keys = {{u"last_im_selected_page", u"3"}},
       .narrowForced = FALSE,
       .page = 3,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "page 0 is no page",
       .keys = {{u"last_im_selected_page", u"0"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "page 6 is no page",
       .keys = {{u"last_im_selected_page", u"6"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "a page that is no number",
       .keys = {{u"last_im_selected_page", u"chat"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "narrow stored",
       .keys = {{u"is_landscape_mode", u"0"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 0,
       .wide = kBefore,
       .restricted = 0},
      {.name = "narrow forced over a stored wide",
       .keys = {{u"is_landscape_mode", u"1"}},
       .narrowForced = TRUE,
       .page = 1,
       .landscape = 0,
       .wide = kBefore,
       .restricted = 0},
      {.name = "restriction",
       .keys = {{u"ib_restricted_applied", u"1"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 1},
      {.name = "pixel rectangle with blanks and an empty part",
       .keys = {{u"main_frame_pixel_pos_wide", u" 5, 6,, 705 ,506"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = {5, 6, 705, 506},
       .restricted = 0},
      {.name = "three values are no rectangle",
       .keys = {{u"main_frame_pixel_pos_wide", u"5,6,705"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "a value beyond 32 bits",
       .keys = {{u"main_frame_pixel_pos_wide", u"0,0,99999999999,500"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "a value below 32 bits",
       .keys = {{u"main_frame_pixel_pos_wide", u"-99999999999,0,100,500"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "inverted",
       .keys = {{u"main_frame_pixel_pos_wide", u"700,0,100,500"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "upside down",
       .keys = {{u"main_frame_pixel_pos_wide", u"0,500,100,10"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "a damaged pixel key falls back to the older one",
       .keys = {{u"main_frame_pixel_pos_wide", u"1,2"},
                {u"main_frame_pos_wide", u"100,50,900,650"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = {100, 50, 900, 650},
       .restricted = 0},
      {.name = "an older key inverted",
       .keys = {{u"main_frame_pos_wide", u"900,50,100,650"}},
       .narrowForced = FALSE,
       .page = 1,
       .landscape = 1,
       .wide = kBefore,
       .restricted = 0},
      {.name = "a damaged rectangle does not stop the other keys",
       .keys = {{u"main_frame_pixel_pos_wide", u"0,0,99999999999,500"},
                {u"last_im_selected_page", u"5"},
                {u"is_landscape_mode", u"0"},
                {u"ib_restricted_applied", u"1"}},
       .narrowForced = FALSE,
       .page = 5,
       .landscape = 0,
       .wide = kBefore,
       .restricted = 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::test::DataRootScope fresh;
    Write(row.keys);
    app.narrowForced = row.narrowForced;
    CMainFrameDataModel model;
    model.SetSavedRect(kBefore, 1);
    model.Load();
    EXPECT_EQ(model.GetPage(), row.page);
    EXPECT_EQ(model.IsLandscapeMode(), row.landscape);
    EXPECT_EQ(model.IsRestrictionApplied(), row.restricted);
    RECT wide{};
    ASSERT_EQ(model.GetSavedRect(wide, 1), 1);
    EXPECT_EQ(Text(wide), Text(row.wide));
  }
}

TEST_F(MainFrameDataModelTest, OlderKeysAreConvertedAtTheirMonitorsDpiOnce) {
  UseSecondScreenAt144Dpi(RECT{1920, 0, 3840, 1080}, RECT{1920, 0, 3840, 1040});
  // Logical units that fit in 32 bits but not once scaled by 1.5 leave the rectangle absent.
  Write({{u"main_frame_pos_narrow", u"2000,100,1500000000,600"}});
  CMainFrameDataModel model;
  model.Load();
  RECT narrow{};
  EXPECT_EQ(model.GetSavedRect(narrow, 0), 0);

  Write({{u"main_frame_pos_narrow", u"2000,100,2400,600"}});
  model.Load();
  ASSERT_EQ(model.GetSavedRect(narrow, 0), 1);
  EXPECT_EQ(Text(narrow), "3000,150,3600,900");

  model.Save();
  EXPECT_EQ(Read(u"main_frame_pixel_pos_narrow"), "3000,150,3600,900");
  // From now on the pixel key is the one read, whatever the older key holds.
  Write({{u"main_frame_pos_narrow", u"10,10,20,20"}});
  CMainFrameDataModel next;
  next.Load();
  ASSERT_EQ(next.GetSavedRect(narrow, 0), 1);
  EXPECT_EQ(Text(narrow), "3000,150,3600,900");
}

TEST_F(MainFrameDataModelTest, NothingIsReadOrWrittenWithoutTheAppModule) {
  Write({{u"last_im_selected_page", u"3"}});
  GetPTUIManager()->SetPTAppAPI(nullptr);
  CMainFrameDataModel model;
  model.Load();
  EXPECT_EQ(model.GetPage(), 1);
  model.SetPage(2);
  model.Save();
  GetPTUIManager()->SetPTAppAPI(&app);
  EXPECT_EQ(Read(u"last_im_selected_page"), "3");
}

// Each handler runs inside the setter and already sees the new value.
class PageWatcher : public INotifcationHandler {
 public:
  PageWatcher() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyMainFramePageChanged, this);
    CNotificationCenter::GetInstance()->AddHandler(kNotifyMainFrameWideLayout, this);
  }
  ~PageWatcher() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value, LPARAM) override {
    seen.push_back({id, int(value),
                    id == kNotifyMainFramePageChanged
                        ? GetMainFramePage()
                        : GetMainFrameDataModel()->IsLandscapeMode()});
  }
  struct Seen {
    UINT id;
    int value;
    int stored;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
};

TEST_F(MainFrameDataModelTest, PageAndModeChangesAreSentOnceAfterStoring) {
  PageWatcher watcher;
  SetMainFramePage(1);
  SetMainFrameLandscapeMode(1);
  EXPECT_TRUE(watcher.seen.empty()) << "the values it already has send nothing";

  SetMainFramePage(3);
  SetMainFramePage(3);
  SetMainFramePage(5);
  SetMainFrameLandscapeMode(0);
  const std::vector<PageWatcher::Seen> expected = {
      {kNotifyMainFramePageChanged, 3, 3},
      {kNotifyMainFramePageChanged, 5, 5},
      {kNotifyMainFrameWideLayout, 0, 0},
  };
  EXPECT_EQ(watcher.seen, expected);
  EXPECT_EQ(GetMainFrameDataModel()->GetPreviousPage(), 3);

  DeletePTUIManager();
  EXPECT_EQ(GetMainFramePage(), 0);
  SetMainFramePage(2);  // nothing to store it in
  EXPECT_EQ(watcher.seen.size(), expected.size());
}

TEST_F(MainFrameDataModelTest, ToasterPointFollowsTheMonitorArrangement) {
  struct Row {
    const char* name;
    bool save;
    POINT saved;
    bool addScreenAfterSaving;
    UINT primaryDpi;
    POINT expected;
  };
  const Row rows[] = {
      {.name = "nothing saved: the work area's corner",
       .save = false,
       .saved = {},
       .addScreenAfterSaving = false,
       .primaryDpi = 96,
       .expected = {1906, 1032}},
      {.name = "saved on this arrangement",
       .save = true,
       .saved = {1500, 900},
       .addScreenAfterSaving = false,
       .primaryDpi = 96,
       .expected = {1500, 900}},
      {.name = "saved on another arrangement",
       .save = true,
       .saved = {1500, 900},
       .addScreenAfterSaving = true,
       .primaryDpi = 96,
       .expected = {1906, 1032}},
      {.name = "a saved (0, 0) is none",
       .save = true,
       .saved = {0, 0},
       .addScreenAfterSaving = false,
       .primaryDpi = 96,
       .expected = {1906, 1032}},
      // 1920 x 1040 pixels are 1280 x 693 units at 150 %; the corner goes back to pixels.
      {.name = "the corner at 150 %",
       .save = false,
       .saved = {},
       .addScreenAfterSaving = false,
       .primaryDpi = 144,
       .expected = {1899, 1028}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::test::DataRootScope fresh;
    pt::testing::Screen primary;
    primary.primary = true;
    primary.dpi = row.primaryDpi;
    pt::testing::SetScreens({primary});
    CMainFrameDataModel model;
    if (row.save) model.SaveToasterBasePoint(row.saved.x, row.saved.y);
    if (row.addScreenAfterSaving)
      UseSecondScreenAt144Dpi(RECT{1920, 0, 3840, 1080}, RECT{1920, 0, 3840, 1040});
    POINT pt{-1, -1};
    EXPECT_EQ(model.GetToasterBasePoint(pt), 1);
    EXPECT_EQ(pt.x, row.expected.x);
    EXPECT_EQ(pt.y, row.expected.y);
  }
  pt::testing::ResetScreens();
}

void PlaceBitmapAsAnotherProgram(HWND other, HBITMAP bitmap) {
  ASSERT_TRUE(OpenClipboard(other));
  EmptyClipboard();
  EXPECT_NE(SetClipboardData(CF_BITMAP, bitmap), nullptr);
  CloseClipboard();
}

TEST_F(MainFrameDataModelTest, ClipboardIsGivenBackAfterTheCopyHotKey) {
  ASSERT_NE(OpenMainWindow(), nullptr);
  CMainFrameDataModel& model = *GetMainFrameDataModel();
  struct Row {
    const char* name;
    const char16_t* before;  // null: nothing; the copy then places "copied"
    const char* after;       // the clipboard's text after the restore
  };
  const Row rows[] = {
      {"a text comes back whole", u"  keep me\t", "  keep me\t"},
      {"a blank text is not kept", u" \t ", "copied"},
      {"an empty text is not kept", u"", "copied"},
      {"an empty clipboard keeps nothing", nullptr, "copied"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetClipboard();
    if (row.before) pt::testing::SetClipboardText(row.before);
    model.SaveClipboard();
    pt::testing::SetClipboardText(u"copied");
    EXPECT_EQ(pt::Utf16ToUtf8(model.GetClipboardText().View()), "copied");
    model.RestoreClipboard();
    auto text = pt::testing::ClipboardText();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(pt::Utf16ToUtf8(*text), row.after);
  }

  // A copy kept once and never put back does not come back after a later, blank save.
  pt::testing::SetClipboardText(u"old");
  model.SaveClipboard();
  pt::testing::SetClipboardText(u"   ");
  model.SaveClipboard();
  pt::testing::SetClipboardText(u"copied");
  model.RestoreClipboard();
  EXPECT_EQ(pt::Utf16ToUtf8(pt::testing::ClipboardText().value_or(u"")), "copied");
}

TEST_F(MainFrameDataModelTest, ClipboardPictureIsGivenBack) {
  ASSERT_NE(OpenMainWindow(), nullptr);
  HWND other = pt::testing::PlainPopup(RECT{0, 0, 10, 10});
  CMainFrameDataModel& model = *GetMainFrameDataModel();
  PlaceBitmapAsAnotherProgram(other, pt::test::SolidBitmap(3, 2, 0xFF336699u));
  model.SaveClipboard();
  pt::testing::SetClipboardText(u"copied");
  model.RestoreClipboard();

  ASSERT_TRUE(OpenClipboard(other));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  pt::Image image = pt::ImageFromBitmap(bitmap);
  CloseClipboard();
  ASSERT_EQ(image.Width(), 3);
  ASSERT_EQ(image.Height(), 2);
  EXPECT_EQ(image.Pixel(2, 1), 0xFF336699u);
  DestroyWindow(other);
}

TEST_F(MainFrameDataModelTest, ClipboardIsLeftAloneWithoutTheMainWindow) {
  CMainFrameDataModel& model = *GetMainFrameDataModel();
  pt::testing::SetClipboardText(u"theirs");
  EXPECT_TRUE(model.GetClipboardText().IsEmpty());
  model.SaveClipboard();
  pt::testing::SetClipboardText(u"copied");
  model.RestoreClipboard();
  EXPECT_EQ(pt::Utf16ToUtf8(pt::testing::ClipboardText().value_or(u"")), "copied");

  // Another window holding it open keeps the model out as well.
  ASSERT_NE(OpenMainWindow(), nullptr);
  HWND other = pt::testing::PlainPopup(RECT{0, 0, 10, 10});
  ASSERT_TRUE(OpenClipboard(other));
  EXPECT_TRUE(model.GetClipboardText().IsEmpty());
  model.SaveClipboard();
  CloseClipboard();
  model.RestoreClipboard();
  EXPECT_EQ(pt::Utf16ToUtf8(pt::testing::ClipboardText().value_or(u"")), "copied");
  DestroyWindow(other);
}

}  // namespace
