#include "win32/Win32.h"
#include "testing/Shell.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using pt::testing::NotifyIconFailure;

const HWND kTray = reinterpret_cast<HWND>(0x5100);
const HICON kIcon = reinterpret_cast<HICON>(0x4014);
constexpr UINT kIconCallback = 0x8027;

// The record as the tray filler writes it: 32-bit size, flags message|icon|tip.
NOTIFYICONDATAW IconRecord(const char16_t* tip, DWORD size = NOTIFYICONDATAW_SIZE_32) {
  NOTIFYICONDATAW data{};
  data.cbSize = size;
  data.hWnd = kTray;
  data.uID = 0;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kIconCallback;
  data.hIcon = kIcon;
  for (int i = 0; tip[i] && i < 127; ++i) data.szTip[i] = tip[i];
  return data;
}

enum class Do { Add, Modify, Delete, Script, StopShell, RestartShell };

struct IconStep {
  Do what;
  const char16_t* tip = u"";
  BOOL result = TRUE;
  DWORD error = 0;  // the last error of a failed call, or the scripted error
  int count = 0;    // scripted failures
  NotifyIconFailure how = NotifyIconFailure::kRejected;
};

IconStep Call(Do what, const char16_t* tip = u"") { return {what, tip}; }
IconStep Fails(Do what, DWORD error, const char16_t* tip = u"") {
  return {what, tip, FALSE, error};
}
IconStep ScriptedStep(int count, DWORD error, NotifyIconFailure how) {
  return {Do::Script, u"", TRUE, error, count, how};
}
IconStep Just(Do what) { return {what}; }

struct Row {
  const char* name;
  std::vector<IconStep> steps;
  std::optional<std::u16string> tipAfter;  // nullopt: no icon left
};

class ShellNotifyIcon : public ::testing::Test {
 protected:
  void SetUp() override { pt::testing::ResetShell(); }
  void TearDown() override { pt::testing::ResetShell(); }
};

TEST_F(ShellNotifyIcon, RulesOfTheNotificationArea) {
  const auto late = NotifyIconFailure::kLate, rejected = NotifyIconFailure::kRejected;
  const Row rows[] = {
      {"add", {Call(Do::Add, u"Ostrel")}, u"Ostrel"},
      {"add twice fails", {Call(Do::Add, u"a"), Fails(Do::Add, ERROR_ALREADY_EXISTS, u"b")}, u"a"},
      {"modify", {Call(Do::Add, u"a"), Call(Do::Modify, u"b")}, u"b"},
      {"modify missing fails", {Fails(Do::Modify, ERROR_NOT_FOUND)}, std::nullopt},
      {"delete", {Call(Do::Add, u"a"), Call(Do::Delete)}, std::nullopt},
      {"delete missing fails", {Fails(Do::Delete, ERROR_NOT_FOUND)}, std::nullopt},
      {"late 1008 on add: the retry as modify succeeds",
       {ScriptedStep(1, ERROR_NO_TOKEN, late), Fails(Do::Add, ERROR_NO_TOKEN, u"a"),
        Call(Do::Modify, u"a")},
       u"a"},
      {"rejected 1008 on add: the icon is missing, so modify fails",
       {ScriptedStep(1, ERROR_NO_TOKEN, rejected), Fails(Do::Add, ERROR_NO_TOKEN, u"a"),
        Fails(Do::Modify, ERROR_NOT_FOUND, u"a"), Call(Do::Add, u"a")},
       u"a"},
      {"scripted failures count adds and modifies only",
       {Call(Do::Add, u"a"), ScriptedStep(2, ERROR_TIMEOUT, rejected), Call(Do::Delete),
        Fails(Do::Add, ERROR_TIMEOUT, u"b"), Fails(Do::Modify, ERROR_TIMEOUT, u"b"),
        Call(Do::Add, u"c")},
       u"c"},
      {"shell not running refuses every call and loses the icons",
       {Call(Do::Add, u"a"), Just(Do::StopShell), Fails(Do::Modify, ERROR_INVALID_WINDOW_HANDLE),
        Fails(Do::Delete, ERROR_INVALID_WINDOW_HANDLE),
        Fails(Do::Add, ERROR_INVALID_WINDOW_HANDLE)},
       std::nullopt},
      {"after a restart the icon must be added again",
       {Call(Do::Add, u"a"), Just(Do::RestartShell), Fails(Do::Modify, ERROR_NOT_FOUND, u"a"),
        Call(Do::Add, u"a")},
       u"a"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetShell();
    for (size_t i = 0; i < row.steps.size(); ++i) {
      const IconStep& step = row.steps[i];
      SCOPED_TRACE("step " + std::to_string(i));
      switch (step.what) {
        case Do::Script:
          pt::testing::FailNextNotifyIconCalls(step.count, step.error, step.how);
          continue;
        case Do::StopShell: pt::testing::StopShell(); continue;
        case Do::RestartShell: pt::testing::RestartShell(); continue;
        default: break;
      }
      const DWORD message = step.what == Do::Add      ? NIM_ADD
                            : step.what == Do::Modify ? NIM_MODIFY
                                                      : NIM_DELETE;
      NOTIFYICONDATAW data = IconRecord(step.tip);
      SetLastError(0);
      EXPECT_EQ(Shell_NotifyIconW(message, &data), step.result);
      if (!step.result) {
        EXPECT_EQ(GetLastError(), step.error);
      }
    }
    auto icon = pt::testing::FindNotifyIcon(kTray, 0);
    ASSERT_EQ(icon.has_value(), row.tipAfter.has_value());
    if (icon) {
      EXPECT_EQ(icon->tip, *row.tipAfter);
      EXPECT_EQ(icon->callbackMessage, kIconCallback);
      EXPECT_EQ(icon->icon, kIcon);
      EXPECT_EQ(pt::testing::NotifyIcons().size(), 1u);
    }
  }
}

TEST_F(ShellNotifyIcon, IconsAreKeyedByWindowAndIdAndOnlyFlaggedFieldsChange) {
  NOTIFYICONDATAW first = IconRecord(u"first");
  NOTIFYICONDATAW second = IconRecord(u"second");
  second.uID = 7;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &first));
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &second));

  NOTIFYICONDATAW tipOnly = IconRecord(u"renamed");
  tipOnly.uFlags = NIF_TIP;
  tipOnly.hIcon = nullptr;
  tipOnly.uCallbackMessage = 0;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &tipOnly));

  auto icons = pt::testing::NotifyIcons();
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].tip, u"renamed");
  EXPECT_EQ(icons[0].icon, kIcon);
  EXPECT_EQ(icons[0].callbackMessage, kIconCallback);
  EXPECT_EQ(icons[1].id, 7u);
  EXPECT_EQ(icons[1].tip, u"second");
}

TEST_F(ShellNotifyIcon, RecordSizeIsTheFullRecordInEitherLayout) {
  struct SizeRow {
    const char* name;
    DWORD size;
    BOOL result;
  } rows[] = {
      {"32-bit figure", NOTIFYICONDATAW_SIZE_32, TRUE},
      {"native sizeof", static_cast<DWORD>(sizeof(NOTIFYICONDATAW)), TRUE},
      {"older record", 88, FALSE},
      {"zero", 0, FALSE},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetShell();
    NOTIFYICONDATAW data = IconRecord(u"t", row.size);
    SetLastError(0);
    EXPECT_EQ(Shell_NotifyIconW(NIM_ADD, &data), row.result);
    if (!row.result) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
  }
  EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, nullptr));
}

TEST_F(ShellNotifyIcon, VersionAndBalloonAreKept) {
  NOTIFYICONDATAW data = IconRecord(u"t");
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
  data.uVersion = NOTIFYICON_VERSION_4;
  EXPECT_TRUE(Shell_NotifyIconW(NIM_SETVERSION, &data));
  data.uVersion = 9;
  EXPECT_FALSE(Shell_NotifyIconW(NIM_SETVERSION, &data));

  NOTIFYICONDATAW balloon = IconRecord(u"t");
  balloon.uFlags = NIF_INFO;
  std::u16string text = u"New message", title = u"Ostrel";
  std::copy(text.begin(), text.end(), balloon.szInfo);
  std::copy(title.begin(), title.end(), balloon.szInfoTitle);
  balloon.dwInfoFlags = NIIF_INFO;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &balloon));

  auto icon = pt::testing::FindNotifyIcon(kTray, 0);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->version, static_cast<UINT>(NOTIFYICON_VERSION_4));
  EXPECT_EQ(icon->balloonText, text);
  EXPECT_EQ(icon->balloonTitle, title);
  EXPECT_EQ(icon->balloonFlags, static_cast<DWORD>(NIIF_INFO));
  EXPECT_EQ(icon->tip, u"t");
}

}  // namespace
