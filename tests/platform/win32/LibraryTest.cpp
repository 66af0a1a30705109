#include <gtest/gtest.h>

#include <string>

#include "support/platform/DataRootFixture.h"
#include "testing/Process.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "support/platform/BuildPaths.h"

namespace {

using AnswerProc = int (*)();

class LibraryTest : public pt::test::FreshDataRoot {
 protected:
  std::u16string TestLibrary() {
    return pt::FromNativePath(pt::test::BinDir() + "/libpttestlib.so");
  }
  std::u16string FileName(HMODULE module) {
    WCHAR path[3000];
    DWORD length = GetModuleFileNameW(module, path, 3000);
    return std::u16string(path, length);
  }
};

int LocalFunction() { return 1; }

TEST_F(LibraryTest, LoadsALibraryByPathAndFindsItsExports) {
  HMODULE module = LoadLibraryW(TestLibrary().c_str());
  ASSERT_NE(module, nullptr);
  auto answer = reinterpret_cast<AnswerProc>(GetProcAddress(module, "PtTestLibAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);

  EXPECT_EQ(GetModuleHandleW(u"LIBPTTESTLIB.so"), module);
  EXPECT_EQ(FileName(module), TestLibrary());
  HMODULE fromAddress = nullptr;
  EXPECT_TRUE(GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(answer), &fromAddress));
  EXPECT_EQ(fromAddress, module);
  EXPECT_TRUE(GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&LocalFunction), &fromAddress));
  EXPECT_EQ(fromAddress, GetModuleHandleW(nullptr));

  // A bare name is looked for in the executable's folder.
  HMODULE again = LoadLibraryW(u"libpttestlib.so");
  EXPECT_EQ(again, module);
  EXPECT_TRUE(FreeLibrary(again));
  EXPECT_TRUE(FreeLibrary(module));

  EXPECT_EQ(LoadLibraryW(pt::FromNativePath(DataRootPath() + "/missing.dll").c_str()), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  EXPECT_EQ(LoadLibraryExW(u"kSipcallUI.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST_F(LibraryTest, BuiltInModulesServeOurExportsAndTestsCanRemoveThem) {
  HMODULE kernel32 = GetModuleHandleW(u"kernel32.dll");
  HMODULE kernelbase = GetModuleHandleW(u"KERNELBASE");
  ASSERT_NE(kernel32, nullptr);
  ASSERT_NE(kernelbase, nullptr);
  EXPECT_NE(kernel32, kernelbase);
  EXPECT_EQ(LoadLibraryW(u"Kernel32.DLL"), kernel32);
  EXPECT_EQ(GetProcAddress(kernel32, "LoadLibraryW"),
            reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&LoadLibraryW)));

  pt::testing::RemoveBuiltinExport("KERNEL32.dll", "LoadLibraryW");
  EXPECT_EQ(GetProcAddress(kernel32, "LoadLibraryW"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  EXPECT_NE(GetProcAddress(kernelbase, "LoadLibraryW"), nullptr);
  pt::testing::RestoreBuiltinExport("kernel32.dll", "LoadLibraryW");
  EXPECT_NE(GetProcAddress(kernel32, "LoadLibraryW"), nullptr);

  using GeoNameProc = int (*)(LPWSTR, int);
  auto geoName = reinterpret_cast<GeoNameProc>(GetProcAddress(kernel32, "GetUserDefaultGeoName"));
  ASSERT_NE(geoName, nullptr);
  WCHAR geo[85];
  EXPECT_EQ(geoName(geo, 85), 3);
  EXPECT_EQ(std::u16string(geo), u"US");
  using LocaleProc = int (*)(LCID, LPWSTR, int, DWORD);
  auto localeName = reinterpret_cast<LocaleProc>(GetProcAddress(kernelbase, "LCIDToLocaleName"));
  ASSERT_NE(localeName, nullptr);
  WCHAR locale[LOCALE_NAME_MAX_LENGTH];
  EXPECT_EQ(localeName(2052, locale, LOCALE_NAME_MAX_LENGTH, 0), 6);
  EXPECT_EQ(std::u16string(locale), u"zh-CN");

  using AppIdProc = HRESULT (*)(LPCWSTR);
  auto setAppId = reinterpret_cast<AppIdProc>(
      GetProcAddress(LoadLibraryW(u"Shell32.dll"), "SetCurrentProcessExplicitAppUserModelID"));
  ASSERT_NE(setAppId, nullptr);
  EXPECT_EQ(setAppId(u"Kavo.PTUI"), S_OK);
  EXPECT_EQ(pt::testing::AppUserModelId(), u"Kavo.PTUI");

  using FilterProc = BOOL (*)(HWND, UINT, DWORD, PCHANGEFILTERSTRUCT);
  auto filter = reinterpret_cast<FilterProc>(
      GetProcAddress(GetModuleHandleW(u"User32.dll"), "ChangeWindowMessageFilterEx"));
  ASSERT_NE(filter, nullptr);
  HWND window = reinterpret_cast<HWND>(0x1234);
  CHANGEFILTERSTRUCT status{sizeof(CHANGEFILTERSTRUCT), 0};
  EXPECT_TRUE(filter(window, WM_COPYDATA, MSGFLT_ALLOW, &status));
  EXPECT_EQ(status.ExtStatus, DWORD(MSGFLTINFO_NONE));
  EXPECT_TRUE(filter(window, WM_COPYDATA, MSGFLT_ALLOW, &status));
  EXPECT_EQ(status.ExtStatus, DWORD(MSGFLTINFO_ALREADYALLOWED_FORWND));
  EXPECT_TRUE(pt::testing::MessageFilterAllows(window, WM_COPYDATA));
  EXPECT_FALSE(pt::testing::MessageFilterAllows(window, WM_USER));
  EXPECT_TRUE(FreeLibrary(kernel32));
}

TEST_F(LibraryTest, ExecutablePathFollowsTheHookAndTruncatesAsThePlatformDoes) {
  EXPECT_EQ(FileName(nullptr).substr(0, 3), u"C:\\");
  const std::string exe = DataRootPath() + "/app/PtHost.exe";
  pt::testing::SetExecutablePath(exe);
  EXPECT_EQ(FileName(nullptr), pt::FromNativePath(exe));
  EXPECT_EQ(FileName(GetModuleHandleW(nullptr)), pt::FromNativePath(exe));

  WCHAR small[5];
  SetLastError(0);
  EXPECT_EQ(GetModuleFileNameW(nullptr, small, 5), 5u);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::u16string(small), pt::FromNativePath(exe).substr(0, 4));
  pt::testing::ResetExecutablePath();
  EXPECT_NE(FileName(nullptr), pt::FromNativePath(exe));
}

}  // namespace
