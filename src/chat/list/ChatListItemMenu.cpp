// The small menu of the other chats' header: one check item that keeps chats with unread
// messages at the top of the category. All rows share one menu; it lives from the first
// row's init to the last row's end.

#include "chat/list/ChatListItem.h"
#include "chat/menus/CheckBoxMenuItem.h"

#include "chat/ResourceIds.h"
#include "chat/services/ISessionService.h"
#include "controls/ResourceIds.h"
#include "duilib/ButtonUI.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/presence/AccNotify.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "skarn/DrawMenu.h"
#include "win32/WinUser.h"

namespace {

constexpr UINT kCommandUnreadOnTop = 99;
// Where the menu opens: left of the collapse icon and a little above its bottom edge.
constexpr int kMenuOffsetLeft = 9;
constexpr int kMenuOffsetUp = 5;

struct SharedCategoryMenu {
  Skarn::CSafeDrawMenu* menu = nullptr;
  int refs = 0;
  // False from the menu's opening until a click elsewhere than the collapse icon closed it,
  // so the click that closes the menu on the icon does not open it again.
  bool mayOpen = true;
};

SharedCategoryMenu& SharedMenu() {
  static SharedCategoryMenu shared;
  return shared;
}

Skarn::tagPicResData CategoryMenuPicture(const WCHAR* name) {
  Skarn::tagPicResData picture;
  picture.strImageName = name;
  return picture;
}

}  // namespace

bool CChatListItem::CategoryMenuMayOpen() { return SharedMenu().mayOpen; }

void CChatListItem::CreateCategoryMenu() {
  if (m_holdsMenuRef) return;
  SharedCategoryMenu& shared = SharedMenu();
  m_holdsMenuRef = true;
  if (shared.refs++ > 0 && shared.menu) return;
  auto* menu = new Skarn::CSafeDrawMenu();
  shared.menu = menu;
  menu->InitDrawMenu(m_pManager ? m_pManager->GetPaintWindow() : nullptr, this,
                     CategoryMenuPicture(controls_res::kImageMenuBkDefault), Skarn::tagPicResData(),
                     CategoryMenuPicture(controls_res::kImageMenuItemSelected),
                     CategoryMenuPicture(controls_res::kImageMenuSeparatorBkDefault),
                     CategoryMenuPicture(chat_res::kImageMenuItemChecked), 0, 0, 0, 0, TRUE);
  menu->SetLeftInnerMargin(17);
  menu->SetRightInnerMargin(17);
  menu->SetMenuTextColor(0x000000, 0xFFFFFF);
  AddCheckBoxMenuItem(*menu, kCommandUnreadOnTop,
                      module_res::Text(chat_res::kStringChatListUnreadOnTop).GetString(), 0);
  if (Skarn::CDrawMenuItem* item = menu->GetMenuItem(kCommandUnreadOnTop))
    item->SetDescription(
        module_res::Text(chat_res::kStringChatListUnreadOnTopDescription).GetString());
}

void CChatListItem::ReleaseCategoryMenu() {
  if (!m_holdsMenuRef) return;
  m_holdsMenuRef = false;
  SharedCategoryMenu& shared = SharedMenu();
  Skarn::CSafeDrawMenu* menu = shared.menu;
  if (menu) {
    if (menu->IsMenuShown()) menu->HideMenu();
    // A row that goes leaves no sink behind; the next opening names its own.
    if (menu->GetSink() == this) menu->SetSink(nullptr);
  }
  if (--shared.refs > 0) return;
  shared.refs = 0;
  shared.menu = nullptr;
  shared.mayOpen = true;
  if (menu) menu->Release();
}

void CChatListItem::ShowCategoryMenu() {
  Skarn::CSafeDrawMenu* menu = SharedMenu().menu;
  if (!m_pManager || !menu || menu->IsMenuShown() || !m_pCollapseIcon) return;
  const RECT& icon = m_pCollapseIcon->GetPos();
  const int scale = m_pManager->GetScale();
  POINT pt = {icon.left - DuiLib::CHighDpi::MulDivRound(kMenuOffsetLeft, scale, 100),
              icon.bottom - DuiLib::CHighDpi::MulDivRound(kMenuOffsetUp, scale, 100)};
  HWND window = m_pManager->GetPaintWindow();
  ClientToScreen(window, &pt);
  menu->ChangeParentWnd(window);
  menu->SetSink(this);
  // The item must show the option before the menu can be picked in.
  SyncCategoryMenuCheck();
  SharedMenu().mayOpen = false;
  menu->ShowMenu(nullptr, pt, 0, FALSE);
}

void CChatListItem::CloseCategoryMenu() {
  SharedCategoryMenu& shared = SharedMenu();
  if (shared.menu && shared.menu->IsMenuShown()) shared.menu->HideMenu();
  shared.mayOpen = true;
}

void CChatListItem::SyncCategoryMenuCheck() {
  Skarn::CSafeDrawMenu* menu = SharedMenu().menu;
  ISessionService* service = GetSessionService();
  if (!menu || !service) return;
  SetCheckBoxMenuItem(*menu, kCommandUnreadOnTop, service->GetNotifySettingB() != 0);
}

void CChatListItem::OnMenuCommand(int id) {
  Skarn::CSafeDrawMenu* menu = SharedMenu().menu;
  ISessionService* service = GetSessionService();
  if (id != static_cast<int>(kCommandUnreadOnTop) || !menu || !service) return;
  const bool wasOn = menu->GetMenuChecked(kCommandUnreadOnTop) != FALSE;
  if (!service->ApplyNotifySettingValue(wasOn ? 0 : 1)) return;
  CNotificationSettingsHelper::GetInstance()->SyncSettings();
  const Vrel::CStringW text =
      module_res::Text(wasOn ? chat_res::kStringUnchecked : chat_res::kStringChecked) + u" " +
      module_res::Text(chat_res::kStringChatListUnreadOnTop);
  NotifyAccText(text.GetString());
}

void CChatListItem::OnPostEndPopUpMenu(Skarn::IDrawMenu* /*menu*/) { OnMenuClosed(0); }

void CChatListItem::OnMenuClosed(int /*id*/) {
  SharedMenu().mayOpen = !(m_pManager && m_pCollapseIcon && IsPointerIn(m_pCollapseIcon));
}
