/*
 * Reads the avatar's menu and its do-not-disturb sub-menu from their windows and prints them. Both
 * are found by window class and listed by the same PrintItems, which gives each item its control
 * name and the first text shown inside it. The printers change nothing in the menus, so they can
 * be called at any point between the clicks and keys that open and close them.
 */
#include "HostMainMenu.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr char16_t kDndSubMenuClass[] = u"TKPTDndSubMenuWndClass";

// The first label of the item that shows a text: the item's own words.
std::u16string LabelText(DuiLib::CControlUI* control) {
  if (!control) return {};
  if ((control->GetInterface(u"Label") || control->GetInterface(u"RichEdit")) &&
      control->IsVisible() && !control->GetText().IsEmpty())
    return control->GetText().GetData();
  if (auto* container = dynamic_cast<DuiLib::CContainerUI*>(control))
    for (int i = 0; i < container->GetCount(); ++i) {
      // Depth first, so the text nearest the front of the item wins, and an empty result lets the
      // search go on to the next child. A label that is hidden or empty is not taken, though its
      // own children are still tried if it is a container.
      std::u16string text = LabelText(container->GetItemAt(i));
      if (!text.empty()) return text;
    }
  return {};
}

void PrintItems(HWND menu, const char16_t* listName) {
  auto* list = dynamic_cast<DuiLib::CListUI*>(FindNamed(menu, listName));
  if (!list) {
    std::printf("  no list %s\n", pt::Utf16ToUtf8(listName).c_str());
    return;
  }
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* item = list->GetItemAt(i);
    std::printf("  %s \"%s\" %s\n", pt::Utf16ToUtf8(item->GetName().GetData()).c_str(),
                pt::Utf16ToUtf8(LabelText(item)).c_str(), item->IsVisible() ? "shown" : "hidden");
  }
}

const char* PresenceWord(int code) {
  switch (code) {
    case 0: return "offline";
    case 1: return "away";
    case 2: return "busy";
    case 3: return "available";
    default: return "other";
  }
}

}  // namespace

void PrintMainMenu(HWND mainWindow) {
  HWND menu = ShownWindow(kMainMenuClass);
  if (!menu) {
    std::printf("main menu not shown\n");
    return;
  }
  RECT rc = {};
  GetWindowRect(menu, &rc);
  std::string where;
  if (DuiLib::CControlUI* avatar = FindNamed(mainWindow, u"btn_avatar")) {
    // The avatar's position is in client coordinates and the menu's in screen coordinates, so the
    // corner is converted before the two are compared. With the avatar's edge at 1000 on the
    // screen, a menu edge at 1002 counts as standing at the avatar; another value prints both
    // numbers.
    const RECT a = avatar->GetPos();
    POINT right = {a.right, a.bottom};
    ClientToScreen(mainWindow, &right);
    where = rc.right == right.x + 2 ? ", right edge at the avatar"
                                    : ", right edge at " + std::to_string(rc.right) +
                                          ", the avatar's at " + std::to_string(right.x);
  }
  std::printf("main menu %s shown at (%ld,%ld) %ldx%ld%s\n",
              pt::Utf16ToUtf8(kMainMenuClass).c_str(), static_cast<long>(rc.left),
              static_cast<long>(rc.top), static_cast<long>(rc.right - rc.left),
              static_cast<long>(rc.bottom - rc.top), where.c_str());
  PrintItems(menu, u"list_menu");
}

void PrintDndSubMenu() {
  HWND menu = ShownWindow(kDndSubMenuClass);
  if (!menu) {
    std::printf("do-not-disturb sub-menu not shown\n");
    return;
  }
  std::printf("do-not-disturb sub-menu %s shown\n", pt::Utf16ToUtf8(kDndSubMenuClass).c_str());
  PrintItems(menu, u"list_menu");
}

void PrintMainMenuClosed() {
  const bool main = ShownWindow(kMainMenuClass) != nullptr;
  const bool dnd = ShownWindow(kDndSubMenuClass) != nullptr;
  if (!main && !dnd) std::printf("main menu closed\n");
  else if (!dnd) std::printf("do-not-disturb sub-menu closed, the main menu still shown\n");
  else std::printf("both menus still shown\n");
}

void PrintOwnPresence(sim::SimMessenger& messenger) {
  // As the module reads it: through the messenger interface.
  const int code = static_cast<ns_kavo_messager::IKavoMessenger&>(messenger).GetMyPresence();
  std::printf("own presence: %s (code %d)\n", PresenceWord(code), code);
}

}  // namespace host
