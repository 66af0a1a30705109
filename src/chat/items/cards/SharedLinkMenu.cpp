/*
 * Keeps one menu behind a global pointer and a count of its users. The window passed in matters
 * only to the acquisition that creates the menu; later users get the menu as it is. Releasing
 * detaches the menu first and then lowers the count, so an open menu closes even while other users
 * remain.
 */
#include "chat/items/cards/SharedLinkMenu.h"

#include "chat/ResourceIds.h"
#include "chat/items/cards/MarkdownSafeDrawMenu.h"
#include "controls/ResourceIds.h"

namespace {

CMarkdownSafeDrawMenu* g_pSharedLinkMenu = nullptr;
int g_nSharedLinkMenuUsers = 0;

Skarn::tagPicResData LinkMenuPicture(const WCHAR* name, int mode, RECT corner) {
  Skarn::tagPicResData picture;
  picture.strImageName = name;
  picture.nDrawMode = mode;
  picture.rcCorner = corner;
  return picture;
}

CMarkdownSafeDrawMenu* NewSharedLinkMenu(HWND owner) {
  auto* menu = new CMarkdownSafeDrawMenu();
  menu->InitDrawMenu(
      owner, nullptr, LinkMenuPicture(controls_res::kImageMenuBkDefault, 1, {14, 14, 14, 14}),
      Skarn::tagPicResData(), LinkMenuPicture(chat_res::kImageMenuItemBkSelected, 1, {0, 4, 0, 4}),
      LinkMenuPicture(controls_res::kImageMenuSeparatorBkDefault, 0, {0, 0, 0, 0}),
      Skarn::tagPicResData(), 9, 13, 9, 13, TRUE);
  menu->SetMenuTextColor(0x000000, 0xFFFFFF);
  menu->SetLeftInnerMargin(12);
  menu->SetRightInnerMargin(12);
  return menu;
}

}  // namespace

void AcquireSharedLinkMenu(int& holder, HWND owner) {
  if (holder == 1) return;
  // Only a count of 0 creates the menu, so the count and the pointer must change together.
  if (g_nSharedLinkMenuUsers == 0) g_pSharedLinkMenu = NewSharedLinkMenu(owner);
  ++g_nSharedLinkMenuUsers;
  holder = 1;
}

void ReleaseSharedLinkMenu(int& holder) {
  if (holder == 0) return;
  holder = 0;
  DetachSharedLinkMenu();
  if (g_nSharedLinkMenuUsers > 0) --g_nSharedLinkMenuUsers;
  if (g_nSharedLinkMenuUsers > 0 || !g_pSharedLinkMenu) return;
  CMarkdownSafeDrawMenu* menu = g_pSharedLinkMenu;
  // The global is cleared before the teardown, so GetSharedLinkMenu gives null to code that runs
  // during it.
  g_pSharedLinkMenu = nullptr;
  menu->ReleaseMenu();
  delete menu;
}

void DetachSharedLinkMenu() {
  if (!g_pSharedLinkMenu) return;
  g_pSharedLinkMenu->HideMenu();
  g_pSharedLinkMenu->SetSink(nullptr);
  g_pSharedLinkMenu->ChangeParentWnd(nullptr);
}

CMarkdownSafeDrawMenu* GetSharedLinkMenu() { return g_pSharedLinkMenu; }
