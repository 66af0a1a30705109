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

int CallWindowTop(HWND hwnd) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  return rc.top;
}

}  // namespace

void PrintCallingWindows() {
  std::vector<HWND> windows = WindowsOfClass(kCallingWindowClass, false);
  // From the top of the stack down.
  std::sort(windows.begin(), windows.end(),
            [](HWND a, HWND b) { return CallWindowTop(a) < CallWindowTop(b); });
  if (windows.empty()) std::printf("calling windows: none\n");
  for (HWND window : windows) {
    // The avatar stands for the caller: its session id is the caller's JID.
    auto* avatar = dynamic_cast<Skarn::CNewAvatarUI*>(FindNamed(window, u"lb_buddyavatar"));
    const std::string jid =
        avatar ? pt::Utf16ToUtf8(std::u16string(avatar->GetSessionID().View())) : std::string("?");
    std::printf("calling window %s: names \"%s\", accept \"%s\"%s\n", jid.c_str(),
                NamedText(window, u"lb_names").c_str(), NamedText(window, u"btn_accept").c_str(),
                IsWindowVisible(window) ? "" : " (hidden)");
  }
}

}  // namespace host
