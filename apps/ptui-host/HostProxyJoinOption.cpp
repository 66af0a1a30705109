/*
 * Prints one line each for the proxy credentials window and the join-option window, if visible.
 * The two are looked up independently, so both, one or neither may be printed.
 */
#include "HostProxyJoinOption.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

void PrintProxyAndJoinOptionWindows() {
  HWND proxy = FindWindowW(u"TKProxySettingWndCls", nullptr);
  // FindWindowW also finds hidden windows, hence the separate visibility test.
  if (proxy && IsWindowVisible(proxy)) {
    DuiLib::CControlUI* ok = FindNamed(proxy, u"btn_ok");
    std::printf("proxy window TKProxySettingWndCls: host \"%s\", OK %s\n",
                ControlText(FindNamed(proxy, u"lb_hostinfo")).c_str(),
                ok && ok->IsEnabled() ? "enabled" : "disabled");
  }
  HWND join = FindWindowW(u"kJoinOptionWindowClass", nullptr);
  if (join && IsWindowVisible(join)) {
    DuiLib::CControlUI* cancel = FindNamed(join, u"btn_cancel");
    std::printf("join option kJoinOptionWindowClass: title \"%s\", cancel %s\n",
                ControlText(FindNamed(join, u"lb_msg_title")).c_str(),
                cancel && cancel->IsVisible() ? "shown" : "hidden");
  }
}

}  // namespace host
