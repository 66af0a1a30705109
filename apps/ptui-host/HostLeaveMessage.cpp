/*
 * Prints the state of the leave-a-message window from its controls, and nothing when the window is
 * absent or hidden.
 */
#include "HostLeaveMessage.h"

#include <cstdio>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Win32.h"

namespace host {

void PrintLeaveMessageWindow() {
  HWND window = FindWindowW(u"TKLeaveMsgWndClass", nullptr);
  if (!window || !IsWindowVisible(window)) return;
  DuiLib::CControlUI* content = FindNamed(window, u"vl_content");
  // A hidden content area means the message went out. When the control is absent, the form line is
  // printed, with missing controls as "disabled" and "off".
  if (content && !content->IsVisible()) {
    std::printf("leave-message window TKLeaveMsgWndClass: thanked\n");
    return;
  }
  DuiLib::CControlUI* send = FindNamed(window, u"btn_submit");
  DuiLib::CControlUI* box = FindNamed(window, u"chk_contact_me");
  auto* check = box ? static_cast<DuiLib::CCheckBoxUI*>(box->GetInterface(u"CheckBox")) : nullptr;
  std::printf("leave-message window TKLeaveMsgWndClass: send %s, contact me %s\n",
              send && send->IsEnabled() ? "enabled" : "disabled",
              check && check->GetCheck() ? "on" : "off");
}

}  // namespace host
