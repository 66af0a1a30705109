/*
 * Opens the home page's new-meeting menu by a click, then drives it by keyboard and prints what
 * each stage shows. The keys go to whichever window has the focus, so their order matters: each
 * step starts from the row the previous one left highlighted. After each key the messages it
 * caused are pumped until idle, so the next read sees the result.
 */
#include "HostNewMeetingMenu.h"

#include <cstdio>
#include <string>

#include "HostReport.h"
#include "HostUi.h"
#include "duilib/AccProxyObject.h"
#include "duilib/UIlib.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr char16_t kNmhSubMenuClass[] = u"TKPTPMISubMenuWndClass";

// Answers "missing" for a control that is absent or no check box, which keeps that case apart from
// an unchecked one.
const char* NmhChecked(HWND menu, const char16_t* name) {
  auto* check = dynamic_cast<DuiLib::CCheckBoxUI*>(FindNamed(menu, name));
  if (!check) return "missing";
  return check->GetCheck() ? "checked" : "unchecked";
}

// The key to the focused window, then everything it caused.
void NmhKey(UINT vk) {
  pt::testing::PressKey(nullptr, vk);
  pt::testing::PumpUntilIdle();
}

// Reads the accessible name, not the button's text; a missing button and one without an
// accessibility object give the same line.
void NmhPrintStartButtonName(HWND mainWindow) {
  DuiLib::CControlUI* start = FindNamed(mainWindow, u"btn_startmeeting");
  DuiLib::CAccProxyObject* acc = start ? start->GetAccProxyObject() : nullptr;
  if (!acc) {
    std::printf("start button: not on the home page\n");
    return;
  }
  std::printf("start button: accessible name \"%s\"\n",
              pt::Utf16ToUtf8(acc->GetDisplayName().GetData()).c_str());
}

}  // namespace

void ShowNewMeetingMenu(HWND mainWindow, const std::string& snapshots) {
  if (!ClickControl(mainWindow, FindShownNamed(mainWindow, u"btn_dropdown_new_meeting"))) {
    std::printf("new-meeting menu: the start button's arrow is not shown\n");
    return;
  }
  // The menu is looked up only after the click's messages have run.
  pt::testing::PumpUntilIdle();
  HWND menu = ShownWindow(kNewMeetingMenuClass);
  if (!menu) {
    std::printf("new-meeting menu not shown\n");
    return;
  }
  std::printf(
      "new-meeting menu %s shown: with video %s, use personal meeting ID %s, personal "
      "meeting ID \"%s\"\n",
      pt::Utf16ToUtf8(kNewMeetingMenuClass).c_str(), NmhChecked(menu, u"chk_with_video"),
      NmhChecked(menu, u"chk_use_pmi"), NamedText(menu, u"lb_pmi", "<none>").c_str());
  // The picture is taken before any key is sent, so it shows the menu as it opened.
  if (!snapshots.empty()) WriteWindowPicture(menu, snapshots);

  // Row 0: each Space turns starting with video over, and the start button says so.
  NmhKey(VK_DOWN);
  // Two turns bring the video option back to the value it had when the menu opened.
  for (int i = 0; i < 2; ++i) {
    NmhKey(VK_SPACE);
    NmhPrintStartButtonName(mainWindow);
  }
  // Row 2: Right opens the personal-meeting-ID sub-menu.
  NmhKey(VK_DOWN);
  // The second Down of the pair, from row 0 past row 1 to row 2.
  NmhKey(VK_DOWN);
  NmhKey(VK_RIGHT);
  if (HWND sub = ShownWindow(kNmhSubMenuClass)) {
    std::printf("personal-meeting-ID sub-menu %s shown: \"%s\", \"%s\", \"%s\"\n",
                pt::Utf16ToUtf8(kNmhSubMenuClass).c_str(),
                NamedText(sub, u"lb_copy_pmi", "<none>").c_str(),
                NamedText(sub, u"lb_copy_invitation", "<none>").c_str(),
                NamedText(sub, u"lb_edit", "<none>").c_str());
  } else {
    std::printf("personal-meeting-ID sub-menu not shown\n");
  }
  // Both Escapes are sent even when the sub-menu did not open: one for the sub-menu, one for the
  // menu beneath it.
  NmhKey(VK_ESCAPE);
  NmhKey(VK_ESCAPE);
  // Either window still standing counts as not closed.
  const bool open = ShownWindow(kNewMeetingMenuClass) || ShownWindow(kNmhSubMenuClass);
  std::printf(open ? "new-meeting menu still shown\n" : "new-meeting menu closed\n");
}

}  // namespace host
