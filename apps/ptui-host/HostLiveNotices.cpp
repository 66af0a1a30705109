#include "HostLiveNotices.h"

#include <cstdio>
#include <string>
#include <vector>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

struct LiveNoticeWindows {
  const char16_t* className;
  std::vector<HWND> shown;
};

BOOL CALLBACK CollectLiveNoticeWindow(HWND hwnd, LPARAM param) {
  auto* windows = reinterpret_cast<LiveNoticeWindows*>(param);
  WCHAR name[64] = {};
  GetClassNameW(hwnd, name, 64);
  if (std::u16string(name) == windows->className && IsWindowVisible(hwnd))
    windows->shown.push_back(hwnd);
  return TRUE;
}

std::vector<HWND> ShownLiveNoticeWindows(const char16_t* className) {
  LiveNoticeWindows windows{className, {}};
  EnumWindows(&CollectLiveNoticeWindow, reinterpret_cast<LPARAM>(&windows));
  return windows.shown;
}

std::string LiveNoticeLabel(HWND hwnd, const char16_t* name) {
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(FindNamed(hwnd, name));
  return label ? pt::Utf16ToUtf8(std::u16string(label->GetText().View())) : std::string();
}

}  // namespace

void PrintShownTips() {
  for (HWND tip : ShownLiveNoticeWindows(u"KCAutoCloseTooltipWithXWndClass"))
    std::printf("tip: \"%s\"\n", LiveNoticeLabel(tip, u"text").c_str());
}

void PrintFocusNotice() {
  const std::vector<HWND> shown = ShownLiveNoticeWindows(u"kFocusNotificationWndClass");
  if (shown.empty()) {
    std::printf("focus notice: none shown\n");
    return;
  }
  std::printf("focus notice: \"%s\"\n", LiveNoticeLabel(shown.front(), u"lb_msg").c_str());
}

void PrintSlideShowToasts() {
  if (!FindWindowW(u"screenClass", nullptr)) return;
  std::printf("slide show open: toasts shown %zu\n",
              ShownLiveNoticeWindows(u"TKKavoToastNotifierWnd").size());
}

}  // namespace host
