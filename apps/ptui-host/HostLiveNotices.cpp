/*
 * Finds the notice windows by class and prints their texts or their number. The toast count is
 * printed just while a window of the slide show class exists, even a hidden one.
 */
#include "HostLiveNotices.h"

#include <cstdio>
#include <string>
#include <vector>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

void PrintShownTips() {
  for (HWND tip : WindowsOfClass(u"KCAutoCloseTooltipWithXWndClass", true))
    std::printf("tip: \"%s\"\n", NamedText(tip, u"text").c_str());
}

void PrintFocusNotice() {
  const std::vector<HWND> shown = WindowsOfClass(u"kFocusNotificationWndClass", true);
  // front() below needs at least one window.
  if (shown.empty()) {
    std::printf("focus notice: none shown\n");
    return;
  }
  std::printf("focus notice: \"%s\"\n", NamedText(shown.front(), u"lb_msg").c_str());
}

void PrintSlideShowToasts() {
  if (!FindWindowW(u"screenClass", nullptr)) return;
  std::printf("slide show open: toasts shown %zu\n",
              WindowsOfClass(u"TKKavoToastNotifierWnd", true).size());
}

}  // namespace host
