#include "HostHomePage.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

namespace {

std::string HhpText(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  return control ? pt::Utf16ToUtf8(control->GetText().View()) : std::string();
}

const char* HhpEnabled(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  return control && control->IsEnabled() ? "enabled" : "disabled";
}

}  // namespace

void PrintHomePage(HWND mainWindow) {
  DuiLib::CControlUI* room = FindNamed(mainWindow, u"layout_call_room_system");
  std::printf(
      "home page: start \"%s\" %s, join %s, schedule %s, share \"%s\" %s, room system %s\n",
      HhpText(mainWindow, u"lb_startmeeting").c_str(), HhpEnabled(mainWindow, u"btn_startmeeting"),
      HhpEnabled(mainWindow, u"btn_joinmeeting"), HhpEnabled(mainWindow, u"btn_schedule"),
      HhpText(mainWindow, u"lb_direct_share").c_str(), HhpEnabled(mainWindow, u"btn_direct_share"),
      room && room->IsVisible() ? "shown" : "hidden");
}

}  // namespace host
