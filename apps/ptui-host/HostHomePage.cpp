/*
 * Prints the home page's buttons in one line, with labels and states read from the named controls
 * at the moment of the call. The room system area prints "hidden" both when it is hidden and when
 * it is absent.
 */
#include "HostHomePage.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

void PrintHomePage(HWND mainWindow) {
  DuiLib::CControlUI* room = FindNamed(mainWindow, u"layout_call_room_system");
  std::printf(
      "home page: start \"%s\" %s, join %s, schedule %s, share \"%s\" %s, room system %s\n",
      NamedText(mainWindow, u"lb_startmeeting").c_str(),
      NamedEnabled(mainWindow, u"btn_startmeeting"), NamedEnabled(mainWindow, u"btn_joinmeeting"),
      NamedEnabled(mainWindow, u"btn_schedule"), NamedText(mainWindow, u"lb_direct_share").c_str(),
      NamedEnabled(mainWindow, u"btn_direct_share"),
      room && room->IsVisible() ? "shown" : "hidden");
}

}  // namespace host
