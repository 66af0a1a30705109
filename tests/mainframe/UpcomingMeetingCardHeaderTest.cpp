// The upcoming-meeting card's header picture after a sign-in: a picked picture copied into
// the user's folder or, above 1920 x 1080, reduced and saved as PNG; a picture that does not
// load or cannot be stored keeps the previous one; a stored picture deleted outside the
// client falls back to the built-in one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/RoundVerticalLayout.h"
#include "duilib/UIlib.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/home/HomeUpcomingMeetingController.h"
#include "mainframe/home/HomeUpcomingMeetingPanel.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "mainframe/home/UpcomingMeetingHeaderFolder.h"
#include "module/ModuleAccessors.h"
#include "skarn/TKImage.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/PictureFixtures.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/FileDialogs.h"
#include "win32/WinBase.h"
#include "support/controls/RoundVerticalLayoutTestApi.h"

namespace {

using pt::test::kMainFrameClass;

bool UmhWrite(const WCHAR* path, const std::vector<uint8_t>& bytes) {
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == bytes.size();
}

std::vector<uint8_t> UmhRead(const WCHAR* path) {
  std::vector<uint8_t> bytes;
  HANDLE file = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  bytes.resize(GetFileSize(file, nullptr));
  DWORD read = 0;
  if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
    bytes.clear();
  CloseHandle(file);
  return bytes;
}

class UpcomingMeetingCardHeaderTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(kMainFrameClass);
    if (main) pt::test::UiClick(main, u"tbtn_home");
    Pump();
    CreateDirectoryW(u"C:\\pictures", nullptr);
  }
  void ShowButton() {
    if (DuiLib::CControlUI* button = pt::test::UiFindControl(main, u"btn_change_image"))
      button->SetVisible(true);
    Pump();
  }
  CRoundVerticalLayout* Header() {
    return dynamic_cast<CRoundVerticalLayout*>(
        pt::test::UiFindControl(main, u"upcoming_meeting_header"));
  }
  Vrel::CStringW StoredPath() {
    Vrel::CStringW path;
    GetHomeUpcomingMeetingDataModel()->GetHeaderImagePath(path);
    return path;
  }
  // Picks the file in the card's open dialog (the button shown, as over the header).
  void Pick(const char16_t* path) {
    pt::testing::QueueFileDialogPath(path);
    ShowButton();
    ASSERT_TRUE(pt::test::UiClick(main, u"btn_change_image"));
    Pump();
  }

  HWND main = nullptr;
};

TEST_F(UpcomingMeetingCardHeaderTest, APickedPictureIsCopiedOrReducedIntoTheUsersFolder) {
  ASSERT_NE(main, nullptr);
  Vrel::CStringW folder;
  GetUpcomingMeetingHeaderFolder(folder);
  ASSERT_FALSE(folder.IsEmpty());
  struct Case {
    const char16_t* path;
    uint32_t width, height;
    bool copied;  // the same bytes, else reduced and saved again
  };
  const Case cases[] = {{u"C:\\pictures\\exact.png", 1920, 1080, true},
                        {u"C:\\pictures\\wide.png", 1921, 1080, false},
                        {u"C:\\pictures\\high.png", 1920, 1081, false}};
  Vrel::CStringW previous;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width * 10000 + c.height);
    const std::vector<uint8_t> source = pt::test::SolidPng(c.width, c.height);
    ASSERT_TRUE(UmhWrite(c.path, source));
    Pick(c.path);
    const Vrel::CStringW stored = StoredPath();
    ASSERT_FALSE(stored.IsEmpty());
    EXPECT_EQ(stored.Find(folder), 0);
    EXPECT_EQ(std::u16string(CRoundVerticalLayoutTestApi::GetImagePath(*Header()).View()),
              std::u16string(stored.View()));
    const std::vector<uint8_t> bytes = UmhRead(stored.GetString());
    EXPECT_EQ(bytes == source, c.copied);
    Skarn::CTKImage saved;
    ASSERT_TRUE(saved.LoadFromFile(stored.GetString()));
    EXPECT_LE(saved.GetImageWidth(), 1920);
    EXPECT_LE(saved.GetImageHeight(), 1080);
    // The previous picture of the folder goes.
    if (!previous.IsEmpty()) {
      EXPECT_EQ(GetFileAttributesW(previous.GetString()), INVALID_FILE_ATTRIBUTES);
    }
    previous = stored;
  }
}

TEST_F(UpcomingMeetingCardHeaderTest, APictureThatDoesNotLoadOrIsCancelledKeepsThePrevious) {
  ASSERT_TRUE(UmhWrite(u"C:\\pictures\\first.png", pt::test::SolidPng(64, 32)));
  Pick(u"C:\\pictures\\first.png");
  const Vrel::CStringW first = StoredPath();
  ASSERT_FALSE(first.IsEmpty());
  ASSERT_TRUE(UmhWrite(u"C:\\pictures\\broken.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'}));
  Pick(u"C:\\pictures\\broken.png");
  EXPECT_EQ(std::u16string(StoredPath().View()), std::u16string(first.View()));
  pt::testing::QueueFileDialogCancel();
  ShowButton();
  ASSERT_TRUE(pt::test::UiClick(main, u"btn_change_image"));
  Pump();
  EXPECT_EQ(std::u16string(StoredPath().View()), std::u16string(first.View()));
  EXPECT_NE(GetFileAttributesW(first.GetString()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(UpcomingMeetingCardHeaderTest, ADeletedPictureFallsBackAndClearsThePath) {
  ASSERT_TRUE(UmhWrite(u"C:\\pictures\\first.png", pt::test::SolidPng(64, 32)));
  Pick(u"C:\\pictures\\first.png");
  const Vrel::CStringW first = StoredPath();
  ASSERT_FALSE(first.IsEmpty());
  ASSERT_TRUE(DeleteFileW(first.GetString()));
  auto* card = dynamic_cast<CHomeUpcomingMeetingController*>(
      GetMainFrameController()->FindChildController(2)->FindChildController(
          CHomeUpcomingMeetingController::kControllerId));
  ASSERT_NE(card, nullptr);
  card->RestoreHeaderImage();
  EXPECT_TRUE(StoredPath().IsEmpty());
  EXPECT_EQ(std::u16string(CRoundVerticalLayoutTestApi::GetImagePath(*Header()).View()),
            std::u16string(mainframe_res::kImageCardHeader));
}

}  // namespace
