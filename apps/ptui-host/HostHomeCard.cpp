/*
 * Reads the upcoming-meeting card off the main window's named controls and tries its more-options
 * menu. PrintHomeCard just reads and prints, while ShowHomeCardMenu clicks the button, looks the
 * opened menu up in the record of draw menu showings, prints its items and then answers it, so
 * that the menu does not stay open for the next step.
 */
#include "HostHomeCard.h"

#include <cstdio>
#include <string>

#include "HostReport.h"
#include "HostUi.h"
#include "duilib/UIlib.h"
#include "skarn/DrawMenu.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "win32/Utf.h"

namespace host {

void PrintHomeCard(HWND mainWindow) {
  if (!NamedVisible(mainWindow, u"container_upcoming_meeting")) {
    std::printf("home card: not shown\n");
    return;
  }
  std::string page = "no meeting";
  // The first shown page decides: loading is asked before the list, and the list before the single
  // meeting. With none shown the text stays "no meeting".
  if (NamedVisible(mainWindow, u"page_loading")) page = "loading";
  else if (NamedVisible(mainWindow, u"page_meeting_list")) page = "a list of meetings";
  else if (NamedVisible(mainWindow, u"page_single_meeting")) page = "one meeting";
  if (page != "one meeting") {
    std::printf("home card: %s\n", page.c_str());
    return;
  }
  DuiLib::CControlUI* action = FindNamed(mainWindow, u"btn_meeting_action");
  std::string more;
  if (NamedVisible(mainWindow, u"btn_view_more_meetings"))
    more = ", " + NamedText(mainWindow, u"btn_view_more_meetings");
  std::printf("home card: one meeting \"%s\" %s, \"%s\", action \"%s\" %s, more options %s%s\n",
              NamedText(mainWindow, u"btn_meeting_topic").c_str(),
              NamedText(mainWindow, u"lb_meeting_time").c_str(),
              NamedText(mainWindow, u"lb_meeting_countdown").c_str(),
              NamedText(mainWindow, u"btn_meeting_action").c_str(),
              action && action->IsEnabled() ? "enabled" : "disabled",
              NamedVisible(mainWindow, u"btn_meeting_op_more") ? "shown" : "hidden", more.c_str());
}

void ShowHomeCardMenu(HWND mainWindow, const std::string& snapshots) {
  // Counted before the click: the record also holds earlier menus, so just a count above this one
  // proves that the click opened something.
  const size_t before = pt::testing::DrawMenuShowings().size();
  const bool clicked = ClickControl(mainWindow, FindShownNamed(mainWindow, u"btn_meeting_op_more"));
  pt::testing::PumpUntilIdle();
  // The card with its menu over it, as the user sees it after the click.
  if (!snapshots.empty()) WriteDesktopPicture(snapshots, "home-card");
  if (!clicked) {
    std::printf("meeting menu: the more-options button is not shown\n");
    return;
  }
  const std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  if (showings.size() <= before) {
    std::printf("meeting menu: none opened\n");
    return;
  }
  std::string items;
  for (const Skarn::CDrawMenuItem& item : showings.back().items) {
    if (item.bSeparator) continue;
    if (!items.empty()) items += ", ";
    items += std::to_string(item.nID) + " \"" + pt::Utf16ToUtf8(item.strText.View()) + "\"";
    if (!item.bEnabled) items += " (disabled)";
  }
  std::printf("meeting menu shown: %s\n", items.c_str());
  // Answering 0 dismisses the menu; the pump then lets the closing finish before the caller goes
  // on.
  pt::testing::AnswerShownDrawMenu(0);
  pt::testing::PumpUntilIdle();
}

}  // namespace host
