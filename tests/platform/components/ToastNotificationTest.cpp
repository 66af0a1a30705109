// The toast library component: every export records its call, the results tests set are
// answered, and a hidden export is not found.
#include <gtest/gtest.h>

#include "components/ToastNotification/ToastNotification.h"
#include "testing/Process.h"
#include "testing/ToastLibrary.h"
#include "win32/Win32.h"

namespace {

TEST(ToastNotificationTest, RecordsEachCallAndAnswersTheSetResults) {
  pt::testing::ClearToastLibraryCalls();
  HMODULE library = LoadLibraryW(u"kToastNotification.dll");
  ASSERT_NE(library, nullptr);
  auto initialize = reinterpret_cast<toast::InitializeFn>(GetProcAddress(library, "Initialize"));
  auto show = reinterpret_cast<toast::ShowToastExFn>(GetProcAddress(library, "ShowToastEx"));
  auto removeGroup =
      reinterpret_cast<toast::RemoveToastGroupFn>(GetProcAddress(library, "RemoveToastGroup"));
  ASSERT_TRUE(initialize && show && removeGroup);
  for (const char* name : {"Uninitialize", "SetActivator", "ShowToast", "UpdateToastData",
                           "RemoveToast", "RemoveAllToast"})
    EXPECT_NE(GetProcAddress(library, name), nullptr) << name;

  EXPECT_EQ(initialize(u"C:\\start\\x.lnk"), 0);
  pt::testing::SetToastLibraryInitializeResult(3);
  EXPECT_EQ(initialize(u"C:\\start\\x.lnk"), 3);
  pt::testing::SetToastLibraryInitializeResult(0);

  const toast::ToastContent content{2,   u"Title", u"one", nullptr, u"C:\\logo.png", 1, u"a=1",
                                    u"", u"B1",    u"b=1", nullptr, nullptr,         0};
  EXPECT_EQ(show(&content, u"id", u"G", 9), 0);
  pt::testing::SetToastLibraryShowResult(-1);
  EXPECT_EQ(show(&content, u"id", u"G", 9), -1);
  pt::testing::SetToastLibraryShowResult(0);
  removeGroup(u"G");

  const auto calls = pt::testing::ToastLibraryCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].text, u"C:\\start\\x.lnk");
  EXPECT_EQ(calls[2].name, "ShowToastEx");
  EXPECT_EQ(calls[2].content.scenario, 2);
  EXPECT_EQ(calls[2].content.title, u"Title");
  EXPECT_EQ(calls[2].content.secondLine, u"");
  EXPECT_TRUE(calls[2].content.cropCircle);
  EXPECT_EQ(calls[2].content.button1Param, u"b=1");
  EXPECT_EQ(calls[2].expiration, 9u);
  EXPECT_EQ(calls[4].name, "RemoveToastGroup");
  EXPECT_EQ(calls[4].group, u"G");

  pt::testing::HideLibraryExport(u"KTOASTNOTIFICATION.DLL", "RemoveAllToast");
  EXPECT_EQ(GetProcAddress(library, "RemoveAllToast"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_NE(GetProcAddress(library, "RemoveToast"), nullptr);
  pt::testing::RestoreLibraryExports();
  EXPECT_NE(GetProcAddress(library, "RemoveAllToast"), nullptr);
  FreeLibrary(library);
}

}  // namespace
