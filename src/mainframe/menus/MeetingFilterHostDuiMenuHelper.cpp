/*
 * Runs the popup menu that picks whose meetings are listed. ShowMenu sets the menu up with this
 * object as both its observer and its UI provider, and the menu is styled, filled and answered
 * through those overrides. A click hands the entry's user id to the meeting item manager, then to
 * m_strCurrentFilter, and last tells the listener. The next build reads m_strCurrentFilter to
 * decide which entries carry the mark.
 */
#include "mainframe/menus/MeetingFilterHostDuiMenuHelper.h"

#include "host/IMeetingItemMgr.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "host/ScheduleForHostInfo.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/MenuItemXMLWithMark.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "win32/Win32.h"

using namespace DuiLib;

using module_res::Text;

namespace {

constexpr UINT kFhmAllId = 1;
constexpr UINT kFhmMineId = 2;
// Host i gets id 3 + i, so the ids of hosts never meet the two fixed ones.
constexpr UINT kFhmFirstHostId = 3;

constexpr const WCHAR* kFhmRootImage =
    u"res='Menu_bk_default.png' restype='TKIMGRES' corner='14,14,14,14' ";
constexpr const WCHAR* kFhmMarkImage =
    u"restype='TKIMGRES' res='search_combo_select_flag.svg|#FF0E72ED' valign='center'";
constexpr const WCHAR* kFhmMarkHotImage =
    u"restype='TKIMGRES' res='search_combo_select_flag.svg' valign='center'";

// The name a host is listed under: first and last name, else the e-mail address.
Vrel::CStringW FhmHostName(const tagScheduleForHostInfo& host) {
  Vrel::CStringW name(host.firstName.c_str());
  name.Trim();
  Vrel::CStringW last(host.lastName.c_str());
  last.Trim();
  if (!last.IsEmpty()) {
    name += u" ";
    name += last;
  }
  // With an empty first name and the last name "Lee", the joined text is " Lee"; this trim drops
  // the leading space.
  name.Trim();
  if (name.IsEmpty()) {
    name = host.account.c_str();
    name.Trim();
  }
  return name;
}

}  // namespace

CMeetingFilterHostDuiMenuHelper* CMeetingFilterHostDuiMenuHelper::GetInstance() {
  static CMeetingFilterHostDuiMenuHelper instance;
  return &instance;
}

CMeetingFilterHostDuiMenuHelper::~CMeetingFilterHostDuiMenuHelper() {
  m_menu.CloseMenu();
  m_bInitialised = 0;
}

void CMeetingFilterHostDuiMenuHelper::ShowMenu(HWND owner, POINT client) {
  if (!owner || !::IsWindow(owner)) return;
  // Init runs once until SetInitialised(false) clears the flag. Until then a different owner
  // changes only the coordinate conversion below.
  if (!m_bInitialised) {
    m_menu.Init(owner, this, this);
    m_bInitialised = 1;
  }
  POINT screen = client;
  ::ClientToScreen(owner, &screen);
  m_menu.ShowMenu(screen);
}

// Without a root the item style is still set; without a menu only the background image can be.
void CMeetingFilterHostDuiMenuHelper::StyleMenuWindow(CModelessMenu* menu, CPaintManagerUI*,
                                                      CControlUI* root) {
  if (root) {
    root->SetBkImage(kFhmRootImage);
    if (menu && menu->IsInitialised()) {
      if (auto* box = static_cast<CContainerUI*>(root->GetInterface(u"Container")))
        box->SetInset({9, 12, 9, 12});
    }
  }
  if (!menu) return;
  UIMenu::tagMenuItemStyle& style = menu->GetItemStyle();
  style.nItemHeight = 32;
  style.nFont = 0;
  style.dwTextColor = 0xFF222230;
  style.dwHotTextColor = 0xFFFFFFFF;
  style.dwDisabledTextColor = 0xFF909096;
  style.dwItemColors[0] = 0xFFFFFFFF;
  style.dwItemColors[1] = 0xFF0E71EB;
  style.dwItemColors[2] = 0xFFFFFFFF;
}

// Adds the two fixed entries, then one per host. With no hosts the menu gets no entries at all,
// not even the fixed ones.
void CMeetingFilterHostDuiMenuHelper::BuildMenuItems(CModelessMenu* menu) {
  if (menu != &m_menu) return;
  IYLPTAppAPI* app = GetPTAppAPI();
  IUserProfile* profile = app ? app->GetUserProfile() : nullptr;
  if (!profile) return;
  const Vrel::CStringW myId(profile->GetUserId() ? profile->GetUserId() : u"");
  const int hosts = app->GetScheduleForHostCount();
  if (hosts <= 0) return;
  AddMenuItem(kFhmAllId, module_res::Text(mainframe_res::kStringFilterAllMeetings), u"");
  AddMenuItem(kFhmMineId, module_res::Text(mainframe_res::kStringFilterMyMeetings), myId);
  for (int i = 0; i < hosts; ++i) {
    tagScheduleForHostInfo host;
    // A record the app cannot give adds nothing: its place would carry no user id.
    if (!app->GetScheduleForHost(i, host)) continue;
    // The id follows the index, not the number of entries added: if host 1 is skipped, host 2
    // still gets id 5 and id 4 stays unused.
    AddMenuItem(kFhmFirstHostId + static_cast<UINT>(i), FhmHostName(host), host.hostId.c_str());
  }
  for (int i = 0; i < m_menu.GetItemCount(); ++i) {
    if (UIMenu::CMenuItemXML* item = m_menu.GetItemAt(i)) item->SetMarked(false);
  }
  for (int i = 0; i < m_menu.GetItemCount(); ++i) {
    UIMenu::CMenuItemXML* item = m_menu.GetItemAt(i);
    // Case is ignored, and the loop goes on after a match, so entries sharing the same user id are
    // all marked.
    if (item && item->GetUserData().CompareNoCase(m_strCurrentFilter) == 0) item->SetMarked(true);
  }
}

void CMeetingFilterHostDuiMenuHelper::AddMenuItem(UINT id, const WCHAR* text,
                                                  const WCHAR* userData) {
  auto* item = new CMenuItemXMLWithMark(&m_menu);
  // The item is deleted here only if the menu refuses it; once accepted, it is left to the menu.
  if (!m_menu.AddMenuItem(item)) {
    delete item;
    return;
  }
  item->SetID(id);
  item->SetText(text);
  item->SetUserData(userData);
  item->SetMarkImages(kFhmMarkImage, kFhmMarkHotImage, u"");
  item->UpdateLook();
  if (CLabelUI* label = item->GetTextLabel()) label->SetFont(0);
}

// Without a matching item or a meeting item manager the click changes nothing: the filter is not
// remembered and the listener is not told.
void CMeetingFilterHostDuiMenuHelper::OnMenuItemClick(CModelessMenu* menu, UINT id) {
  if (menu != &m_menu) return;
  UIMenu::CMenuItemXML* found = m_menu.FindItem(id);
  auto* item = found
                   ? static_cast<CMenuItemXMLWithMark*>(found->GetInterface(u"MenuItemXMLWithMark"))
                   : nullptr;
  if (!item) return;
  IYLPTAppAPI* app = GetPTAppAPI();
  IMeetingItemMgr* items = app ? app->GetMeetingItemMgr() : nullptr;
  if (!items) return;
  // Local copies keep both strings independent of the item while the manager and the listener run.
  const Vrel::CStringW text(item->GetText().GetData());
  const Vrel::CStringW filter(item->GetUserData().GetData());
  items->SetHostFilter(filter);
  m_strCurrentFilter = filter;
  // Called last, so the listener finds the manager and m_strCurrentFilter already given the new
  // choice.
  if (m_pListener) m_pListener->OnMeetingFilterHostChosen(text);
}
