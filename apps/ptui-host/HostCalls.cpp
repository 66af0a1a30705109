#include "HostCalls.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "skarn/NewAvatarUI.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

struct ShownCallWindow {
  HWND hwnd;
  RECT rect;
};

BOOL CALLBACK CollectCallWindow(HWND hwnd, LPARAM param) {
  WCHAR name[64] = {};
  GetClassNameW(hwnd, name, 64);
  if (std::u16string(name) == kCallingWindowClass) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    reinterpret_cast<std::vector<ShownCallWindow>*>(param)->push_back({hwnd, rc});
  }
  return TRUE;
}

std::string CallControlText(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  return control ? pt::Utf16ToUtf8(std::u16string(control->GetText().View())) : std::string();
}

}  // namespace

void PrintCallingWindows() {
  std::vector<ShownCallWindow> windows;
  EnumWindows(&CollectCallWindow, reinterpret_cast<LPARAM>(&windows));
  // From the top of the stack down.
  std::sort(windows.begin(), windows.end(), [](const ShownCallWindow& a, const ShownCallWindow& b) {
    return a.rect.top < b.rect.top;
  });
  if (windows.empty()) std::printf("calling windows: none\n");
  for (const ShownCallWindow& window : windows) {
    // The avatar stands for the caller: its session id is the caller's JID.
    auto* avatar = dynamic_cast<Skarn::CNewAvatarUI*>(FindNamed(window.hwnd, u"lb_buddyavatar"));
    const std::string jid =
        avatar ? pt::Utf16ToUtf8(std::u16string(avatar->GetSessionID().View())) : std::string("?");
    std::printf("calling window %s: names \"%s\", accept \"%s\"%s\n", jid.c_str(),
                CallControlText(window.hwnd, u"lb_names").c_str(),
                CallControlText(window.hwnd, u"btn_accept").c_str(),
                IsWindowVisible(window.hwnd) ? "" : " (hidden)");
  }
}

}  // namespace host
