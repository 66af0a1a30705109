#include "HostSessionMenus.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "chat/list/ChatListRowFacts.h"
#include "duilib/UIlib.h"
#include "skarn/DrawMenu.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr char16_t kSmhAlex[] = u"alex@sim.local";
constexpr char16_t kSmhDesignTeam[] = u"design-team@groups.sim.local";

void SmhPrintItems(const Skarn::CDrawMenu& menu, const std::string& indent) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const Skarn::CDrawMenuItem* item = menu.GetMenuItemAt(i);
    if (!item) continue;
    if (item->bSeparator) {
      std::printf("%s%u separator\n", indent.c_str(), item->nID);
      continue;
    }
    std::printf("%s%u \"%s\" %s, %s\n", indent.c_str(), item->nID,
                pt::Utf16ToUtf8(item->strText.GetData()).c_str(),
                item->bEnabled ? "enabled" : "disabled", item->bChecked ? "checked" : "unchecked");
    if (const Skarn::CDrawMenu* sub = menu.GetSubMenu(item->nID))
      SmhPrintItems(*sub, indent + "  ");
  }
}

// Right-clicks the session's row; false when the list shows none.
bool SmhRightClickRow(HWND hwnd, const char16_t* sessionId) {
  auto* list = dynamic_cast<DuiLib::CListUI*>(FindNamed(hwnd, u"chat_list"));
  const IChatListPanelFacts* facts = ChatListPanelFactsOf(list);
  if (!list || !facts) return false;
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* row = list->GetItemAt(i);
    if (facts->GetRowSessionId(i) != sessionId || !row || !row->IsVisible()) continue;
    const RECT rc = row->GetPos();
    const int x = (rc.left + rc.right) / 2;
    const int y = (rc.top + rc.bottom) / 2;
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::RightClick(hwnd, x, y);
    pt::testing::PumpUntilIdle();
    return true;
  }
  return false;
}

// Right-clicks the row and prints the menu it opened; false when none opened.
bool SmhShowFor(HWND hwnd, const char16_t* sessionId) {
  const std::string id = pt::Utf16ToUtf8(sessionId);
  if (!SmhRightClickRow(hwnd, sessionId)) {
    std::printf("session menu: no row of %s shown\n", id.c_str());
    return false;
  }
  const Skarn::CDrawMenu* menu = pt::testing::ShownDrawMenu();
  if (!menu) {
    std::printf("session menu not shown for %s\n", id.c_str());
    return false;
  }
  std::printf("session menu shown for %s:\n", id.c_str());
  SmhPrintItems(*menu, "  ");
  return true;
}

}  // namespace

void ShowSessionMenus(HWND mainWindow) {
  if (SmhShowFor(mainWindow, kSmhAlex)) {
    if (ClickControl(mainWindow, FindNamed(mainWindow, u"tbtn_home"))) {
      pt::testing::PumpUntilIdle();
      std::printf(pt::testing::ShownDrawMenu() ? "session menu still shown after the page switch\n"
                                               : "session menu closed by the page switch\n");
    }
  }
  if (!ClickControl(mainWindow, FindNamed(mainWindow, u"tbtn_chats"))) return;
  pt::testing::PumpUntilIdle();
  if (SmhShowFor(mainWindow, kSmhDesignTeam)) {
    pt::testing::AnswerShownDrawMenu(0);
    pt::testing::PumpUntilIdle();
    std::printf("session menu dismissed\n");
  }
}

}  // namespace host
