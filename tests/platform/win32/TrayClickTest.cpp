// Clicks on a notification-area icon arrive as its callback message, as the shell sends
// them for the icon's version.

#include "support/platform/DesktopFixture.h"
#include "testing/Shell.h"
#include "testing/Tray.h"

namespace pt::testing {
namespace {

// Clicks notification icons and checks the callback messages their window receives. A case adds an
// icon, clicks it through ClickNotifyIcon and then pumps, because the messages are posted and stay
// queued until then. Shell state outlives a single case, so it is reset around each test and after
// each row, which lets the same icon id be added again.
constexpr UINT kTrayCallback = 0x8027;
constexpr UINT kIconId = 1;

class TrayClickTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    ResetShell();
  }
  void TearDown() override {
    ResetShell();
    DesktopFixture::TearDown();
  }
  // The version is set after the icon is added, because NIM_SETVERSION acts on an existing icon; 0
  // leaves the icon with its default behaviour.
  static void AddIcon(HWND hwnd, UINT version) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = hwnd;
    data.uID = kIconId;
    data.uFlags = NIF_MESSAGE | NIF_TIP;
    data.uCallbackMessage = kTrayCallback;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    if (!version) return;
    data.uVersion = version;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_SETVERSION, &data));
  }
};

// Before version 4, wParam is the icon id and lParam the mouse message.
Expected Old(UINT mouse) { return {kTrayCallback, posted, WPARAM(kIconId), LPARAM(mouse)}; }
// Version 4 packs the click position into wParam, x in the low word, and puts the message and icon
// id into the low and high words of lParam.
Expected V4(UINT mouse) {
  return {kTrayCallback, posted, MAKEWPARAM(1800, 1060), MAKELPARAM(mouse, kIconId)};
}

struct ClickCase {
  const char* name;
  UINT version;
  TrayClick click;
  std::vector<Expected> heard;
};

TEST_F(TrayClickTest, EachClickIsTheShellsSequenceOfCallbackMessages) {
  const ClickCase cases[] = {
      {"left", 0, TrayClick::kLeft, {Old(WM_LBUTTONDOWN), Old(WM_LBUTTONUP)}},
      {"right", 0, TrayClick::kRight, {Old(WM_RBUTTONDOWN), Old(WM_RBUTTONUP)}},
      {"double",
       0,
       TrayClick::kDouble,
       {Old(WM_LBUTTONDOWN), Old(WM_LBUTTONUP), Old(WM_LBUTTONDBLCLK), Old(WM_LBUTTONUP)}},
      {"right, version 3",
       NOTIFYICON_VERSION,
       TrayClick::kRight,
       {Old(WM_RBUTTONDOWN), Old(WM_RBUTTONUP)}},
      {"left, version 4",
       NOTIFYICON_VERSION_4,
       TrayClick::kLeft,
       {V4(WM_LBUTTONDOWN), V4(WM_LBUTTONUP), V4(NIN_SELECT)}},
      {"right, version 4",
       NOTIFYICON_VERSION_4,
       TrayClick::kRight,
       {V4(WM_RBUTTONDOWN), V4(WM_RBUTTONUP), V4(WM_CONTEXTMENU)}},
  };
  for (const ClickCase& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_POPUP);
    AddIcon(w, row.version);
    rec.Only({kTrayCallback});
    ASSERT_TRUE(ClickNotifyIcon(w, kIconId, row.click));
    EXPECT_TRUE(rec.Messages().empty()) << "posted, not sent";
    PumpUntilIdle();
    EXPECT_MESSAGES(rec, row.heard);
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 1800) << "the pointer is where the user clicked";
    ResetShell();
    DestroyWindow(w);
  }
}

TEST_F(TrayClickTest, NoIconOrNoShellMeansNoClick) {
  Recorder rec;
  HWND w = rec.Create(WS_POPUP);
  rec.Only({kTrayCallback});
  EXPECT_FALSE(ClickNotifyIcon(w, kIconId, TrayClick::kLeft)) << "no icon";
  AddIcon(w, 0);
  EXPECT_FALSE(ClickNotifyIcon(w, kIconId + 1, TrayClick::kLeft)) << "another id";
  StopShell();
  EXPECT_FALSE(ClickNotifyIcon(w, kIconId, TrayClick::kRight)) << "the shell is stopped";
  // A wrongly posted message would still be queued, so the queue is emptied before checking that
  // nothing was heard.
  PumpUntilIdle();
  EXPECT_TRUE(rec.Messages().empty());
  DestroyWindow(w);
}

}  // namespace
}  // namespace pt::testing
