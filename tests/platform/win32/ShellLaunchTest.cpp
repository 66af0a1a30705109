// Launches on the desktop: ShellExecuteW, the shell's tray window and its process, tokens,
// starting a program with a token from "ADVAPI32.dll", and the shell's dispatch chain.
#include <gtest/gtest.h>

#include <string>

#include "testing/Process.h"
#include "testing/Shell.h"
#include "win32/Win32.h"

namespace {

class ShellLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    pt::testing::ResetShell();
    pt::testing::ResetProcessHooks();
  }
  void TearDown() override {
    pt::testing::ResetShell();
    pt::testing::ResetProcessHooks();
  }
};

INT_PTR Execute(LPCWSTR file, LPCWSTR parameters = nullptr) {
  return reinterpret_cast<INT_PTR>(ShellExecuteW(reinterpret_cast<HWND>(0x20), u"open", file,
                                                 parameters, u"C:\\work", SW_SHOWMAXIMIZED));
}

TEST_F(ShellLaunch, ShellExecuteRecordsEachLaunchAndAnswers42) {
  EXPECT_EQ(Execute(u"https://example.com", u"--x"), 42);
  EXPECT_EQ(Execute(u""), SE_ERR_FNF);
  pt::testing::FailNextShellExecute(1, SE_ERR_NOASSOC);
  EXPECT_EQ(Execute(u"notes.txt"), SE_ERR_NOASSOC);
  pt::testing::SetElevatedAdministrator(true);
  EXPECT_EQ(Execute(u"notes.txt"), 42);

  const auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_EQ(launches[0].way, pt::LaunchWay::kPlain);
  EXPECT_EQ(launches[0].window, reinterpret_cast<HWND>(0x20));
  EXPECT_EQ(launches[0].verb, u"open");
  EXPECT_EQ(launches[0].file, u"https://example.com");
  EXPECT_EQ(launches[0].parameters, u"--x");
  EXPECT_EQ(launches[0].directory, u"C:\\work");
  EXPECT_EQ(launches[0].show, SW_SHOWMAXIMIZED);
  EXPECT_FALSE(launches[0].elevated);
  EXPECT_TRUE(launches[1].elevated) << "a plain launch inherits the elevation";
}

TEST_F(ShellLaunch, TrayWindowBelongsToTheShellWhileItRuns) {
  HWND tray = FindWindowW(u"Shell_TrayWnd", nullptr);
  ASSERT_NE(tray, nullptr);
  EXPECT_TRUE(IsWindow(tray));
  DWORD processId = 0;
  GetWindowThreadProcessId(tray, &processId);
  EXPECT_NE(processId, 0u);
  EXPECT_NE(processId, GetCurrentProcessId());
  EXPECT_FALSE(PostMessageW(tray, WM_NULL, 0, 0)) << "another process's window";

  pt::testing::StopShell();
  EXPECT_EQ(FindWindowW(u"Shell_TrayWnd", nullptr), nullptr);
  EXPECT_FALSE(IsWindow(tray));
  EXPECT_EQ(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId), nullptr);

  pt::testing::RestartShell();
  HWND again = FindWindowW(u"shell_traywnd", nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, tray) << "handles are never reused";
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {}
}

bool IsAdministrator(HANDLE token) {
  SID_IDENTIFIER_AUTHORITY authority = SECURITY_NT_AUTHORITY;
  PSID sid = nullptr;
  EXPECT_TRUE(AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                       DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &sid));
  BOOL member = TRUE;
  EXPECT_TRUE(CheckTokenMembership(token, sid, &member));
  EXPECT_EQ(FreeSid(sid), nullptr);
  return member != FALSE;
}

HANDLE TokenOf(DWORD processId, DWORD access) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
  EXPECT_NE(process, nullptr);
  HANDLE token = nullptr;
  EXPECT_TRUE(OpenProcessToken(process, access, &token));
  CloseHandle(process);
  return token;
}

DWORD ShellProcess() {
  DWORD processId = 0;
  GetWindowThreadProcessId(FindWindowW(u"Shell_TrayWnd", nullptr), &processId);
  return processId;
}

TEST_F(ShellLaunch, OnlyTheElevatedTokenCountsAsAdministrator) {
  EXPECT_FALSE(IsAdministrator(nullptr));
  pt::testing::SetElevatedAdministrator(true);
  EXPECT_TRUE(IsAdministrator(nullptr));
  HANDLE own = TokenOf(GetCurrentProcessId(), TOKEN_QUERY);
  HANDLE shell = TokenOf(ShellProcess(), TOKEN_QUERY);
  EXPECT_TRUE(IsAdministrator(own));
  EXPECT_FALSE(IsAdministrator(shell));
  CloseHandle(own);
  CloseHandle(shell);

  SID_IDENTIFIER_AUTHORITY authority = SECURITY_NT_AUTHORITY;
  PSID users = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID, 0x221, 0, 0, 0,
                                       0, 0, 0, &users));
  BOOL member = TRUE;
  EXPECT_TRUE(CheckTokenMembership(nullptr, users, &member));
  EXPECT_FALSE(member) << "only the Administrators group is known";
  FreeSid(users);
}

TEST_F(ShellLaunch, ProcessesAndTokensCheckTheirAccess) {
  EXPECT_EQ(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, 0x7FFF0000u), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, ShellProcess());
  ASSERT_NE(process, nullptr);
  HANDLE token = nullptr;
  EXPECT_FALSE(OpenProcessToken(process, TOKEN_DUPLICATE, &token));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  CloseHandle(process);

  HANDLE queryOnly = TokenOf(ShellProcess(), TOKEN_QUERY);
  HANDLE copy = nullptr;
  EXPECT_FALSE(DuplicateTokenEx(queryOnly, TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation,
                                TokenPrimary, &copy));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  CloseHandle(queryOnly);
}

TEST_F(ShellLaunch, StartWithTokenRecordsALaunchOfTheTokensUser) {
  pt::testing::SetElevatedAdministrator(true);
  HMODULE advapi = LoadLibraryExW(u"ADVAPI32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  ASSERT_NE(advapi, nullptr);
  auto start = reinterpret_cast<CreateProcessWithTokenWFn>(
      GetProcAddress(advapi, "CreateProcessWithTokenW"));
  ASSERT_NE(start, nullptr);

  HANDLE shellToken = TokenOf(ShellProcess(), TOKEN_DUPLICATE);
  HANDLE primary = nullptr;
  ASSERT_TRUE(DuplicateTokenEx(shellToken, TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation,
                               TokenPrimary, &primary));
  CloseHandle(shellToken);

  std::u16string commandLine = u"\"C:\\Program Files\\app.exe\" --play";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWMINIMIZED;
  PROCESS_INFORMATION info = {};
  ASSERT_TRUE(start(primary, LOGON_WITH_PROFILE, u"C:\\Program Files\\app.exe", commandLine.data(),
                    NORMAL_PRIORITY_CLASS, nullptr, u"C:\\Program Files", &startup, &info));
  EXPECT_TRUE(CloseHandle(info.hProcess));
  EXPECT_TRUE(CloseHandle(info.hThread));

  // A token that may not be assigned to a process is refused.
  HANDLE duplicateOnly = TokenOf(ShellProcess(), TOKEN_DUPLICATE);
  EXPECT_FALSE(start(duplicateOnly, LOGON_WITH_PROFILE, u"C:\\app.exe", nullptr, 0, nullptr,
                     nullptr, &startup, &info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  CloseHandle(duplicateOnly);
  CloseHandle(primary);

  const auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].way, pt::LaunchWay::kUnelevated);
  EXPECT_EQ(launches[0].file, u"C:\\Program Files\\app.exe");
  EXPECT_EQ(launches[0].commandLine, commandLine);
  EXPECT_EQ(launches[0].directory, u"C:\\Program Files");
  EXPECT_EQ(launches[0].show, SW_SHOWMINIMIZED);
  EXPECT_FALSE(launches[0].elevated) << "the shell's token is not elevated";
}

template <class T>
T* As(IUnknown* object, REFIID riid) {
  void* out = nullptr;
  EXPECT_EQ(object->QueryInterface(riid, &out), S_OK);
  return static_cast<T*>(out);
}

TEST_F(ShellLaunch, DesktopDispatchRunsTheLaunchInTheShell) {
  pt::testing::SetElevatedAdministrator(true);
  ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  const int liveBefore = pt::testing::LiveComObjects();
  IShellWindows* windows = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_INPROC_SERVER, IID_IShellWindows,
                             reinterpret_cast<void**>(&windows)),
            REGDB_E_CLASSNOTREG)
      << "served by the shell's process only";
  ASSERT_EQ(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_ALL, IID_IShellWindows,
                             reinterpret_cast<void**>(&windows)),
            S_OK);
  VARIANT location;
  VariantInit(&location);
  location.vt = VT_I4;
  location.lVal = CSIDL_DESKTOP;
  VARIANT empty;
  VariantInit(&empty);
  LONG hwnd = 0;
  IDispatch* desktop = nullptr;
  EXPECT_EQ(
      windows->FindWindowSW(&location, &empty, SWC_BROWSER, &hwnd, SWFO_NEEDDISPATCH, &desktop),
      S_FALSE);
  ASSERT_EQ(
      windows->FindWindowSW(&location, &empty, SWC_DESKTOP, &hwnd, SWFO_NEEDDISPATCH, &desktop),
      S_OK);
  auto* services = As<IServiceProvider>(desktop, IID_IServiceProvider);
  IShellBrowser* browser = nullptr;
  ASSERT_EQ(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser,
                                   reinterpret_cast<void**>(&browser)),
            S_OK);
  IShellView* view = nullptr;
  ASSERT_EQ(browser->QueryActiveShellView(&view), S_OK);
  IDispatch* background = nullptr;
  ASSERT_EQ(
      view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, reinterpret_cast<void**>(&background)),
      S_OK);
  auto* folderView = As<IShellFolderViewDual>(background, IID_IShellFolderViewDual);
  IDispatch* application = nullptr;
  ASSERT_EQ(folderView->get_Application(&application), S_OK);
  auto* shell = As<IShellDispatch2>(application, IID_IShellDispatch2);

  BSTR file = SysAllocString(u"https://example.com");
  EXPECT_EQ(SysStringLen(file), 19u);
  VARIANT args, folder, verb, show;
  VariantInit(&args);
  VariantInit(&folder);
  folder.vt = VT_BSTR;
  folder.bstrVal = SysAllocString(u"C:\\work");
  VariantInit(&verb);
  verb.vt = VT_BSTR;
  verb.bstrVal = SysAllocString(u"open");
  VariantInit(&show);
  show.vt = VT_UI4;
  show.ulVal = SW_SHOWNORMAL;
  EXPECT_EQ(shell->ShellExecute(file, args, folder, verb, show), S_OK);
  VARIANT number;
  VariantInit(&number);
  number.vt = VT_I4;
  EXPECT_EQ(shell->ShellExecute(file, number, folder, verb, show), DISP_E_TYPEMISMATCH);
  SysFreeString(file);
  VariantClear(&folder);
  VariantClear(&verb);

  for (IUnknown* object : std::initializer_list<IUnknown*>{
           shell, application, folderView, background, view, browser, services, desktop, windows})
    object->Release();
  EXPECT_EQ(pt::testing::LiveComObjects(), liveBefore);
  CoUninitialize();

  const auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].way, pt::LaunchWay::kDesktop);
  EXPECT_EQ(launches[0].file, u"https://example.com");
  EXPECT_EQ(launches[0].parameters, u"");
  EXPECT_EQ(launches[0].directory, u"C:\\work");
  EXPECT_EQ(launches[0].verb, u"open");
  EXPECT_FALSE(launches[0].elevated);
}

TEST_F(ShellLaunch, VariantClearReleasesWhatItHolds) {
  ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  const int liveBefore = pt::testing::LiveComObjects();
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_DISPATCH;
  ASSERT_EQ(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                             reinterpret_cast<void**>(&v.pdispVal)),
            S_OK);
  EXPECT_EQ(VariantClear(&v), S_OK);
  EXPECT_EQ(v.vt, VT_EMPTY);
  EXPECT_EQ(pt::testing::LiveComObjects(), liveBefore);
  v.vt = 0x4000;
  EXPECT_EQ(VariantClear(&v), DISP_E_BADVARTYPE);
  CoUninitialize();
}

}  // namespace
