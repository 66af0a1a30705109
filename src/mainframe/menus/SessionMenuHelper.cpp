/*
 * Gives the four popup menus one look, supplies the small steps their builders use and routes each
 * pick to the code that runs it. A menu goes through a fixed order: a CanShow check, BeginMenu to
 * clear the main menu and store the id, the item builders, then FinishAndShow. The id travels as
 * the main menu's string datum, so picks and builders read it back from there. Picks from the main
 * menu and its sub-menus arrive in the same OnMenuCommand, which tells them apart by id range.
 * Init has to run first, because without a parent window every Show is refused.
 */
#include "mainframe/menus/SessionMenuHelper.h"

#include "chat/services/ISessionService.h"
#include "controls/ResourceIds.h"
#include "host/IKavoMessenger.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/SessionDrawMenu.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIEventHandlerBase.h"
#include "module/ResourceText.h"
#include "skarn/DrawMenu.h"
#include "win32/Win32.h"

namespace {

// Variants of appended pictures: the light arrow of a hot item, the greyed check marks.
constexpr WCHAR kSmhSubMenuArrowLight[] = u"SUB_MENU_ARROW.SVG?light";
constexpr WCHAR kSmhCheckboxCheckedDisabled[] = u"g_checkbox_checked.svg?disable";
constexpr WCHAR kSmhCheckboxUncheckedDisabled[] = u"g_checkbox_unchecked.svg?disable";
constexpr WCHAR kSmhRadioCheckedDisabled[] = u"g_radio_checked.svg?disable";
constexpr WCHAR kSmhRadioUncheckedDisabled[] = u"g_radio_unchecked.svg?disable";
// Both bounds are inclusive. An id outside them, such as 97, still reaches the listener but runs
// no single command, so a new command needs an id in this range or its own test in OnMenuCommand.
constexpr int kSmhMenuCommandFirst = 34;
constexpr int kSmhMenuCommandLast = 96;
constexpr int kSmhMoreCommand = 8152;
// The builders write these three ids as plain numbers, so a change here has to be made there too.
constexpr int kSmhItemAddToGroup = 48;
constexpr int kSmhItemCopyToGroup = 49;
constexpr int kSmhItemMoveToGroup = 50;

Skarn::tagPicResData SmhPicture(const WCHAR* name, RECT corner) {
  Skarn::tagPicResData picture;
  picture.strImageName = name;
  picture.nDrawMode = 1;
  picture.rcCorner = corner;
  return picture;
}

}  // namespace

// The menus are given up through Release, not delete. The same deleter serves the notification
// menu because CSessionDrawMenu converts to its base, which needs the full class to be known here.
void CSessionMenuHelper::MenuReleaser::operator()(Skarn::CSafeDrawMenu* menu) const {
  if (menu) menu->Release();
}

// The instance is built on the first call and destroyed at process exit.
CSessionMenuHelper* CSessionMenuHelper::GetInstance() {
  static CSessionMenuHelper instance;
  return &instance;
}

// The menus exist from here on but have no pictures, colours or window until Init. The shortcut
// text stands until SetCloseChatShortcutText replaces it.
CSessionMenuHelper::CSessionMenuHelper()
    : m_pSessionMenu(new Skarn::CSafeDrawMenu()),
      m_pNotifyMenu(new CSessionDrawMenu()),
      m_pGroupMenu(new Skarn::CSafeDrawMenu()),
      m_pNumberMenu(new Skarn::CSafeDrawMenu()),
      m_strCloseChatShortcut(u"Ctrl+W") {}

CSessionMenuHelper::~CSessionMenuHelper() {
  if (m_pSessionMenu) {
    // The sink goes first, so that ReleaseMenu cannot report back into an object that is already
    // being destroyed.
    m_pSessionMenu->SetSink(nullptr);
    m_pSessionMenu->ReleaseMenu();
  }
  // The members then go in reverse order: the two texts, then the four menus.
}

void CSessionMenuHelper::Init(HWND parent) {
  Skarn::CSafeDrawMenu* menus[] = {m_pSessionMenu.get(), m_pNotifyMenu.get(), m_pGroupMenu.get(),
                                   m_pNumberMenu.get()};
  for (Skarn::CSafeDrawMenu* menu : menus) {
    menu->InitDrawMenu(
        parent, this, SmhPicture(controls_res::kImageMenuBkDefault, {14, 14, 14, 14}),
        Skarn::tagPicResData(), SmhPicture(controls_res::kImageMenuItemSelected, {0, 4, 0, 4}),
        SmhPicture(controls_res::kImageMenuSeparatorBkDefault, {0, 0, 0, 0}),
        Skarn::tagPicResData(), 9, 13, 9, 13, TRUE);
    menu->SetMenuTextColor(0x000000, 0xFFFFFF);
  }
  using namespace mainframe_res;
  Skarn::CSafeDrawMenu& main = *m_pSessionMenu;
  // SetArrow uses these same two picture names; a change of arrow belongs in both places.
  main.AppendIconResource(kImageSessionMenuSubMenuArrow, 1);
  main.AppendIconResource(kSmhSubMenuArrowLight, 1);
  main.SetLeftInnerMargin(16);
  main.SetRightInnerMargin(16);

  CSessionDrawMenu& notify = *m_pNotifyMenu;
  // BuildNotifySubMenu shows a choice as on or off by naming one of the checkbox or radio pictures
  // from this list.
  for (const WCHAR* icon :
       {kImageSessionMenuCheckboxChecked, kSmhCheckboxCheckedDisabled,
        kImageSessionMenuCheckboxUnchecked, kSmhCheckboxUncheckedDisabled,
        kImageSessionMenuRadioChecked, kSmhRadioCheckedDisabled, kImageSessionMenuRadioUnchecked,
        kSmhRadioUncheckedDisabled, CSessionDrawMenu::kTipIcon, CSessionDrawMenu::kTipIconDisabled})
    notify.AppendIconResource(icon, 1);
  // The display-only style is for the two headings, items 59 and 55, which BuildNotifySubMenu
  // marks as display only.
  notify.SetMenuOnlyDisplayTextColor(0x877474);
  notify.SetMenuOnlyDisplayTextFontSize(10);
  notify.SetMenuOnlyDisplayCenter(FALSE);
  notify.SetLeftInnerMargin(16);
  notify.SetRightInnerMargin(0);
  notify.SetLeftIconMargin(8);

  Skarn::CSafeDrawMenu& groups = *m_pGroupMenu;
  groups.AppendIconResource(kImageSessionMenuCreateCustomGroup, 1);
  groups.AppendIconResource(kImageSessionMenuCreateCustomGroupHover, 1);
  // These two menus show group names and number labels from the backend, whose length is not known
  // here, hence the width limit.
  Skarn::CSafeDrawMenu* bounded[] = {m_pGroupMenu.get(), m_pNumberMenu.get()};
  for (Skarn::CSafeDrawMenu* menu : bounded) {
    menu->SetLeftInnerMargin(16);
    menu->SetRightInnerMargin(16);
    menu->SetLeftIconMargin(8);
    menu->SetMenuMaxWidth(300);
  }
  // Stored last: CanShowPlain refuses while this is null, so no menu shows before its first set-up
  // is complete.
  m_hParent = parent;
}

// ---- items --------------------------------------------------------------------------------

void CSessionMenuHelper::AddItem(UINT id, UINT textId, LPCTSTR rightText) {
  AddItemText(id, module_res::Text(textId), rightText);
}

// The item starts with the numeric datum 0 and an empty string datum. A builder that needs a datum
// sets it afterwards by id, as items 51 and 53 do.
void CSessionMenuHelper::AddItemText(UINT id, LPCTSTR text, LPCTSTR rightText) {
  m_pSessionMenu->AddMenuItem(id, text, nullptr, 0, 0, FALSE, kItemHeight, 0, u"",
                              rightText ? rightText : u"");
}

void CSessionMenuHelper::AddSeparator(UINT id) {
  m_pSessionMenu->AddMenuItem(id, u"", u"", 0, 0, TRUE, kSeparatorHeight, 0);
}

// Builders add a separator after a block without knowing whether anything follows, and this takes
// off the one left at the end. It removes by id and takes just one, so a separator id should occur
// once per menu. For example, 5009 goes when no contact, block or delete item came after it.
void CSessionMenuHelper::RemoveTrailingSeparator() {
  const UINT last = m_pSessionMenu->GetLastMenuItemID();
  const Skarn::CDrawMenuItem* item =
      m_pSessionMenu->GetMenuItemAt(m_pSessionMenu->GetMenuItemCount() - 1);
  if (item && item->bSeparator && item->nID == last) m_pSessionMenu->RemoveMenuItem(last);
}

// This sets only the pictures for the plain and the hovered item. The sub-menu itself is attached
// by HangSubMenu.
void CSessionMenuHelper::SetArrow(UINT id) {
  m_pSessionMenu->SetMenuRightIcon(id, mainframe_res::kImageSessionMenuSubMenuArrow, 0);
  m_pSessionMenu->SetMenuHoverRightIcon(id, kSmhSubMenuArrowLight, 0);
  m_pSessionMenu->SetMenuIconVisible(id, TRUE);
}

void CSessionMenuHelper::SetRed(UINT id) {
  m_pSessionMenu->SetMenuItemTextColor(id, 0xFF2828E0, 0xFFFFFFFF, 0xFFAAAAAA);
}

// The sink is set so that picks in the sub-menu reach OnMenuCommand as well. One sub-menu may hang
// under several items: the group sub-menu hangs under both 49 and 50.
void CSessionMenuHelper::HangSubMenu(UINT parentItem, Skarn::CSafeDrawMenu& subMenu) {
  subMenu.SetParentMenu(m_pSessionMenu.get());
  subMenu.ChangeParentWnd(m_hParent);
  subMenu.SetSink(this);
  m_pSessionMenu->SetSubMenu(parentItem, &subMenu, 0);
}

// ---- showing ------------------------------------------------------------------------------

bool CSessionMenuHelper::CanShowPlain() const {
  // The window may have been destroyed since Init, so the stored handle is tested again each time.
  return m_hParent && ::IsWindow(m_hParent) && !m_pSessionMenu->IsMenuShown();
}

// The Show methods that pass this check use the session service and the messenger without testing
// them for null again.
bool CSessionMenuHelper::CanShowWithBackend() const {
  if (!CanShowPlain()) return false;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return GetPTAppAPI() && GetSessionService() && messenger && messenger->IsConnected();
}

// Dropping the listener keeps the previous caller from hearing the picks of this menu.
// AddCloseItem reads the id back while the menu is being built, so this must run before any item
// is added.
void CSessionMenuHelper::BeginMenu(const Vrel::CStringW& id) {
  m_pMenuListener = nullptr;
  m_pSessionMenu->RemoveAllMenus();
  m_pSessionMenu->SetStringData(id);
}

// Call this after the last item is added: both the separator clean-up and the disabling work on
// the finished list.
BOOL CSessionMenuHelper::FinishAndShow(POINT pt, DuiLib::CWindowScalable* scalable) {
  RemoveTrailingSeparator();
  // The channel windows and the profile card these items open are not part of the client
  // yet: the items show, disabled.
  for (UINT id : {40u, 70u, 71u, 72u, 73u, 74u, 81u})
    if (m_pSessionMenu->GetMenuItem(id)) m_pSessionMenu->SetMenuEnabled(id, FALSE);
  m_pSessionMenu->ChangeParentWnd(m_hParent);
  m_pSessionMenu->SetSink(this);
  m_pSessionMenu->ShowMenu(m_hParent, pt, 0, 1, 0, 0, 0, scalable);
  return TRUE;
}

Vrel::CStringW CSessionMenuHelper::GetMenuId() const {
  return Vrel::CStringW(m_pSessionMenu->GetStringData());
}

BOOL CSessionMenuHelper::IsSessionMenuShown() const { return m_pSessionMenu->IsMenuShown(); }

// ---- picks --------------------------------------------------------------------------------

void CSessionMenuHelper::OnMenuCommand(int id) {
  // The listener hears of every id before any range test, and what it writes to handled does not
  // stop the command from running.
  if (m_pMenuListener) {
    LRESULT handled = 1;
    m_pMenuListener->OnUIEvent(kListenerEventCode, static_cast<WPARAM>(id), 0, &handled);
  }
  if (id >= kFirstGroupItemId && id <= kLastGroupItemId) {
    // Other menus use these ids too: only an item of the group sub-menu that carries its own
    // id is a group pick.
    const Skarn::CDrawMenuItem* item = m_pGroupMenu->GetMenuItem(static_cast<UINT>(id));
    // AddCustomGroupEntries stores each item's id as its datum, so item 8003 carries 8003. Without
    // a match the id fits none of the ranges below and nothing runs.
    if (item && item->nData == static_cast<UINT_PTR>(id)) {
      RunGroupPick(id);
      return;
    }
  }
  if (id >= kFirstMenuNumberId && id <= kLastMenuNumberId) {
    // The id range says which menu the number came from: 8075 is in the main menu, 8105 in the
    // sub-menu. An id with no item in that menu is ignored.
    if (m_pSessionMenu->GetMenuItem(static_cast<UINT>(id))) RunNumberPick(*m_pSessionMenu, id);
    return;
  }
  if (id >= kFirstSubMenuNumberId && id <= kLastSubMenuNumberId) {
    if (m_pNumberMenu->GetMenuItem(static_cast<UINT>(id))) RunNumberPick(*m_pNumberMenu, id);
    return;
  }
  if ((id >= kSmhMenuCommandFirst && id <= kSmhMenuCommandLast) || id == kSmhMoreCommand)
    RunSingleCommand(id);
}

// Items 48, 49 and 50 share one group sub-menu, so its datum records which of them it was entered
// from: 0, 1 or 2. Other ids leave the datum alone, which keeps it intact while the selection
// moves inside the sub-menu.
void CSessionMenuHelper::OnMenuItemSelected(int id) {
  switch (id) {
    case kSmhItemAddToGroup: m_pGroupMenu->SetData(0); break;
    case kSmhItemCopyToGroup: m_pGroupMenu->SetData(1); break;
    case kSmhItemMoveToGroup: m_pGroupMenu->SetData(2); break;
    default: break;
  }
}

void CSessionMenuHelper::CloseMenus() {
  m_pMenuListener = nullptr;
  // The sub-menus are hidden before the main menu they hang from.
  Skarn::CSafeDrawMenu* menus[] = {m_pNotifyMenu.get(), m_pGroupMenu.get(), m_pSessionMenu.get()};
  for (Skarn::CSafeDrawMenu* menu : menus)
    if (menu->IsMenuShown()) menu->HideMenu();
  m_strRememberedSessionId.Empty();
}
