#include "module/ShellLaunch.h"

#include <string>
#include <string_view>

#include "module/SignedLibrary.h"

namespace {

bool StartsWithScheme(LPCWSTR text, const WCHAR* prefix) {
  return text && _wcsnicmp(text, prefix, wcslen(prefix)) == 0;
}

// Only the scheme at the very start counts: leading blanks or another scheme are refused, so
// nothing but a web page can open from a text that came from outside.
bool IsWebLink(LPCWSTR file) {
  return StartsWithScheme(file, u"http:") || StartsWithScheme(file, u"https:");
}

bool IsRelativeFilePath(LPCWSTR path) {
  if (!path || !*path) return false;
  if (path[0] == u'\\' || path[0] == u'/') return false;
  return path[1] != u':';
}

// The file that a program's parameters name: the parameters themselves, or what follows a
// leading "/select," switch without the blanks before it, in either case without the quotes
// around it. A path that holds a quote of its own names nothing, so it can add no switch of
// its own.
std::u16string FileOfParameters(LPCWSTR parameters) {
  constexpr std::u16string_view kSelect = u"/select,";
  std::u16string_view text = parameters ? parameters : u"";
  if (StartsWithScheme(parameters, kSelect.data())) {
    text.remove_prefix(kSelect.size());
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  }
  if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
    text = text.substr(1, text.size() - 2);
  if (text.find(u'"') != std::u16string_view::npos) return {};
  return std::u16string(text);
}

DWORD AttributesOf(LPCWSTR path) {
  return path && *path ? GetFileAttributesW(path) : INVALID_FILE_ATTRIBUTES;
}

bool IsExistingDirectory(LPCWSTR path) {
  DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsExistingPlainFile(LPCWSTR path) {
  DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsSignedProgram(LPCWSTR file) { return IsWindowsOlderThanVista() || VerifyFileSigner(file); }

int ShellExecuteValue(HWND hwnd, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                      int show) {
  return static_cast<int>(
      reinterpret_cast<INT_PTR>(ShellExecuteW(hwnd, verb, file, parameters, directory, show)));
}

// Written once, on the UI thread, the first time a launch needs it.
HMODULE g_advapi = nullptr;

CreateProcessWithTokenWFn FindCreateProcessWithToken() {
  if (!g_advapi) {
    g_advapi = LoadLibraryExW(u"ADVAPI32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!g_advapi) g_advapi = LoadLibraryW(u"ADVAPI32.dll");
  }
  if (!g_advapi) return nullptr;
  return reinterpret_cast<CreateProcessWithTokenWFn>(
      GetProcAddress(g_advapi, "CreateProcessWithTokenW"));
}

// A primary token of the desktop shell's process, which runs unelevated; null when there is
// no shell or a step is refused.
HANDLE DuplicateShellToken() {
  HWND tray = FindWindowW(u"Shell_TrayWnd", nullptr);
  if (!tray) return nullptr;
  DWORD processId = 0;
  GetWindowThreadProcessId(tray, &processId);
  if (!processId) return nullptr;
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
  if (!process) return nullptr;
  HANDLE shellToken = nullptr;
  HANDLE primary = nullptr;
  if (OpenProcessToken(process, TOKEN_DUPLICATE, &shellToken)) {
    if (!DuplicateTokenEx(shellToken, TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation,
                          TokenPrimary, &primary))
      primary = nullptr;
    CloseHandle(shellToken);
  }
  CloseHandle(process);
  return primary;
}

// The program's path in quotes, then the parameters: given alone, the first parameter would
// be taken for the program's name.
std::u16string CommandLineFor(LPCWSTR file, LPCWSTR parameters) {
  std::u16string line = u"\"";
  line += file;
  line += u"\"";
  if (parameters && *parameters) {
    line += u" ";
    line += parameters;
  }
  return line;
}

// Holds a COM pointer and releases it when the scope ends.
template <class T>
struct ComRef {
  T* p = nullptr;
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (p) p->Release();
  }
  void** out() { return reinterpret_cast<void**>(&p); }
};

// A string variant; a null text stays missing.
struct TextVariant {
  VARIANT v;
  explicit TextVariant(LPCWSTR text) {
    VariantInit(&v);
    if (text) {
      v.vt = VT_BSTR;
      v.bstrVal = SysAllocString(text);
    }
  }
  TextVariant(const TextVariant&) = delete;
  TextVariant& operator=(const TextVariant&) = delete;
  ~TextVariant() { VariantClear(&v); }
};

bool RunThroughDesktop(LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                       int show) {
  ComRef<IShellWindows> windows;
  if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_ALL, IID_IShellWindows,
                              windows.out())))
    return false;
  VARIANT location;
  VariantInit(&location);
  location.vt = VT_I4;
  location.lVal = CSIDL_DESKTOP;
  VARIANT root;
  VariantInit(&root);
  LONG desktopWindow = 0;
  ComRef<IDispatch> desktop;
  if (windows.p->FindWindowSW(&location, &root, SWC_DESKTOP, &desktopWindow, SWFO_NEEDDISPATCH,
                              &desktop.p) != S_OK ||
      !desktop.p)
    return false;
  ComRef<IServiceProvider> services;
  if (FAILED(desktop.p->QueryInterface(IID_IServiceProvider, services.out()))) return false;
  ComRef<IShellBrowser> browser;
  if (FAILED(services.p->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.out())))
    return false;
  ComRef<IShellView> view;
  if (FAILED(browser.p->QueryActiveShellView(&view.p)) || !view.p) return false;
  ComRef<IDispatch> background;
  if (FAILED(view.p->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.out())))
    return false;
  ComRef<IShellFolderViewDual> folderView;
  if (FAILED(background.p->QueryInterface(IID_IShellFolderViewDual, folderView.out())))
    return false;
  ComRef<IDispatch> application;
  if (FAILED(folderView.p->get_Application(&application.p)) || !application.p) return false;
  ComRef<IShellDispatch2> shell;
  if (FAILED(application.p->QueryInterface(IID_IShellDispatch2, shell.out()))) return false;
  BSTR fileText = SysAllocString(file ? file : u"");
  if (!fileText) return false;
  TextVariant args(parameters);
  TextVariant folder(directory);
  TextVariant operation(verb);
  VARIANT showValue;
  VariantInit(&showValue);
  showValue.vt = VT_UI4;
  showValue.ulVal = static_cast<ULONG>(show);
  HRESULT hr = shell.p->ShellExecute(fileText, args.v, folder.v, operation.v, showValue);
  SysFreeString(fileText);
  return SUCCEEDED(hr);
}

}  // namespace

bool IsShellTargetAccepted(int kind, LPCWSTR file, LPCWSTR parameters) {
  switch (kind) {
    case kShellOpenWebLink:
    case kShellOpenWebLinkUnelevated: return IsWebLink(file);
    case kShellOpenFolder: return IsExistingDirectory(file);
    case kShellOpenFile: return IsRelativeFilePath(file) || IsExistingPlainFile(file);
    case kShellOpenProgramWithFile: {
      const std::u16string named = FileOfParameters(parameters);
      return IsRelativeFilePath(named.c_str()) || IsExistingPlainFile(named.c_str());
    }
    case kShellOpenMailLink: return StartsWithScheme(file, u"mailto:");
    case kShellOpenSignedProgram:
    case kShellOpenUnelevatedProgram:
    case kShellOpenSignedProgram2: return IsSignedProgram(file);
    default: return false;
  }
}

int OpenWithShell(int kind, HWND hwnd, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                  LPCWSTR directory, int show) {
  if (!IsShellTargetAccepted(kind, file, parameters)) return kShellOpenRefused;
  if (!IsWindowsOlderThanVista() && IsUserAdmin()) {
    if (kind == kShellOpenUnelevatedProgram)
      return LaunchUnelevated(file, parameters, directory, show) ? kShellOpenUnelevatedDone : 0;
    if (kind == kShellOpenWebLink || kind == kShellOpenWebLinkUnelevated) {
      if (ShellExecuteFromDesktop(verb, file, parameters, directory, show))
        return kShellOpenUnelevatedDone;
      if (kind == kShellOpenWebLinkUnelevated) return 0;
    }
  }
  return ShellExecuteValue(hwnd, verb, file, parameters, directory, show);
}

bool IsUserAdmin() {
  SID_IDENTIFIER_AUTHORITY authority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                0, 0, 0, 0, 0, 0, &administrators))
    return false;
  BOOL member = FALSE;
  if (!CheckTokenMembership(nullptr, administrators, &member)) member = FALSE;
  FreeSid(administrators);
  return member != FALSE;
}

bool LaunchUnelevated(LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, int show) {
  if (!file && !parameters) return false;
  if (!IsUserAdmin())
    return ShellExecuteValue(nullptr, u"open", file, parameters, directory, show) > 32;
  // Without a program there is nothing to start with a token.
  if (!file || !*file) return false;
  HANDLE token = DuplicateShellToken();
  if (!token) return false;
  bool started = false;
  std::u16string commandLine = CommandLineFor(file, parameters);
  if (CreateProcessWithTokenWFn create = FindCreateProcessWithToken()) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION info = {};
    started = create(token, LOGON_WITH_PROFILE, file, commandLine.data(), NORMAL_PRIORITY_CLASS,
                     nullptr, directory, &startup, &info) != FALSE;
    if (started) {
      CloseHandle(info.hProcess);
      CloseHandle(info.hThread);
    }
  }
  CloseHandle(token);
  return started;
}

bool ShellExecuteFromDesktop(LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                             int show) {
  if (FAILED(CoInitialize(nullptr))) return false;
  bool done = RunThroughDesktop(verb, file, parameters, directory, show);
  CoUninitialize();
  return done;
}
