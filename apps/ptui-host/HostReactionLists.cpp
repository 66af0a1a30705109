/*
 * Prints the two windows that tell who reacted to a message: the tooltip with the names for one
 * reaction, and the full list with a tab per reaction. Each is found by window class and read on
 * its own, so a window that is not shown adds no line.
 */
#include "HostReactionLists.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

HWND ShownReactionWindow(const char16_t* windowClass) {
  HWND hwnd = FindWindowW(windowClass, nullptr);
  // FindWindowW finds hidden windows too, so a window that exists but is not visible is turned
  // into null here.
  return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
}

void PrintWhoReacted() {
  HWND hwnd = ShownReactionWindow(u"TKEmojiReactionBuddyListTooltipClass");
  auto* names =
      hwnd ? dynamic_cast<DuiLib::CContainerUI*>(FindShownNamed(hwnd, u"win_all")) : nullptr;
  if (!names) return;
  std::string line;
  DuiLib::CControlUI* more = nullptr;
  for (int i = 0, n = names->GetCount(); i < n; ++i) {
    DuiLib::CControlUI* item = names->GetItemAt(i);
    if (!item || !item->IsVisible()) continue;
    // The show-more button sits among the names; it is set aside and printed after them wherever
    // it stands.
    if (item->GetName().View() == u"btn_showmore") {
      more = item;
      continue;
    }
    // Two names give `"Ann", "Bob"`: the opening quote comes with the separator, the closing one
    // after the name.
    line += (line.empty() ? "\"" : ", \"") + pt::Utf16ToUtf8(item->GetText().View()) + "\"";
  }
  if (more) line += ", show more \"" + pt::Utf16ToUtf8(more->GetText().View()) + "\"";
  std::printf("who reacted with %s: %s\n", pt::Utf16ToUtf8(names->GetUserData().View()).c_str(),
              line.c_str());
}

void PrintFullReactionList() {
  HWND hwnd = ShownReactionWindow(u"TKEmojiReactionFullBuddyListWnd");
  auto* bar =
      hwnd ? dynamic_cast<DuiLib::CContainerUI*>(FindShownNamed(hwnd, u"win_tabbar")) : nullptr;
  if (!bar) return;
  std::string tabs;
  for (int i = 0, n = bar->GetCount(); i < n; ++i) {
    auto* tab = dynamic_cast<DuiLib::COptionUI*>(bar->GetItemAt(i));
    // Children of the bar that are no option buttons are not tabs.
    if (!tab) continue;
    if (!tabs.empty()) tabs += ", ";
    // User data, then text: "smile" and "3" on the chosen tab print as "smile 3 selected".
    tabs += pt::Utf16ToUtf8(tab->GetUserData().View()) + " " +
            pt::Utf16ToUtf8(tab->GetText().View()) + (tab->IsSelected() ? " selected" : "");
  }
  auto* list = dynamic_cast<DuiLib::CContainerUI*>(FindShownNamed(hwnd, u"list_buddy"));
  int rows = 0;
  // A missing list counts as 0 rows, and the tabs are still printed.
  for (int i = 0, n = list ? list->GetCount() : 0; i < n; ++i)
    if (list->GetItemAt(i)->IsVisible()) ++rows;
  std::printf("reaction list: tabs %s; rows %d\n", tabs.c_str(), rows);
}

}  // namespace

void PrintReactionWindows() {
  PrintWhoReacted();
  PrintFullReactionList();
}

}  // namespace host
