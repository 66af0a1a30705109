#include "skarn/DrawMenu.h"

#include <algorithm>
#include <utility>

#include "duilib/PaintManagerUI.h"
#include "skarn/DrawMenuRecorder.h"
#include "win32/WinCore.h"
#include "win32/WinUser.h"

namespace pt::skarn {

DrawMenuRecorder& DrawMenus() {
  static DrawMenuRecorder* recorder = new DrawMenuRecorder;  // menus may outlive statics
  return *recorder;
}

pt::testing::DrawMenuShowing* DrawMenuRecorder::Find(size_t number) {
  for (auto it = showings.rbegin(); it != showings.rend(); ++it)
    if (it->number == number) return &*it;
  return nullptr;
}

}  // namespace pt::skarn

namespace Skarn {

CDrawMenu::CDrawMenu() = default;

CDrawMenu::~CDrawMenu() {
  if (m_pAlive) *m_pAlive = false;
  // Deleted while up, the menu goes away as a dismissal nobody hears of.
  ForgetShowing();
}

void CDrawMenu::ForgetShowing() {
  if (CDrawMenu* sub = m_pOpenSub) {
    m_pOpenSub = nullptr;
    sub->m_pOpenedFrom = nullptr;
    sub->ForgetShowing();
  }
  if (m_pOpenedFrom) {
    m_pOpenedFrom->m_pOpenSub = nullptr;
    m_pOpenedFrom = nullptr;
  }
  if (!m_bShown) return;
  m_bShown = false;
  m_rcShown = {0, 0, 0, 0};
  m_pScalable = nullptr;
  pt::skarn::DrawMenuRecorder& r = pt::skarn::DrawMenus();
  std::lock_guard<std::mutex> guard(r.lock);
  if (r.shown == this) r.shown = nullptr;
  if (pt::testing::DrawMenuShowing* showing = r.Find(m_nShowing)) showing->closed = true;
}

BOOL CDrawMenu::InitDrawMenu(HWND hOwner, IDrawMenuSink* pSink, const tagPicResData& background,
                             const tagPicResData& hotBackground, const tagPicResData& selected,
                             const tagPicResData& separator, const tagPicResData& check,
                             int nInsetLeft, int nInsetTop, int nInsetRight, int nInsetBottom,
                             BOOL bDpiScaled) {
  if (m_bShown) return FALSE;
  m_hOwner = hOwner;
  m_pSink = pSink;
  m_picBk = background;
  m_picHotBk = hotBackground;
  m_picSelected = selected;
  m_picSeparator = separator;
  m_picCheck = check;
  m_rcInset = {nInsetLeft, nInsetTop, nInsetRight, nInsetBottom};
  m_bDpiScaled = bDpiScaled;
  m_items.clear();
  return TRUE;
}

void CDrawMenu::SetMenuTextColor(COLORREF normal, COLORREF hot) {
  m_crText = normal;
  m_crHotText = hot;
}

BOOL CDrawMenu::RemoveAllMenus() {
  if (m_bShown) return FALSE;
  m_items.clear();
  return TRUE;
}

BOOL CDrawMenu::AddMenuItem(UINT nID, LPCTSTR text, LPCTSTR icon, int nIconKind, int nIndent,
                            BOOL bSeparator, int nHeight, UINT_PTR nData, LPCTSTR stringData,
                            LPCTSTR rightText) {
  if (m_bShown) return FALSE;
  if (!bSeparator && FindItem(nID)) return FALSE;
  CDrawMenuItem item;
  item.nID = nID;
  item.strText = text ? text : u"";
  item.strIcon = icon ? icon : u"";
  item.nIconKind = nIconKind;
  item.nIndent = nIndent;
  item.bSeparator = bSeparator != FALSE;
  item.nHeight = nHeight;
  item.nData = nData;
  item.strData = stringData ? stringData : u"";
  item.strRightText = rightText ? rightText : u"";
  m_items.push_back(std::move(item));
  return TRUE;
}

BOOL CDrawMenu::RemoveMenuItem(UINT nID) {
  if (m_bShown) return FALSE;
  auto it = std::find_if(m_items.begin(), m_items.end(),
                         [nID](const CDrawMenuItem& i) { return i.nID == nID; });
  if (it == m_items.end()) return FALSE;
  m_items.erase(it);
  return TRUE;
}

CDrawMenuItem* CDrawMenu::FindItem(UINT nID) {
  for (CDrawMenuItem& item : m_items)
    if (item.nID == nID) return &item;
  return nullptr;
}

const CDrawMenuItem* CDrawMenu::GetMenuItem(UINT nID) const {
  return const_cast<CDrawMenu*>(this)->FindItem(nID);
}

const CDrawMenuItem* CDrawMenu::GetMenuItemAt(int index) const {
  return index >= 0 && index < GetMenuItemCount() ? &m_items[static_cast<size_t>(index)] : nullptr;
}

UINT CDrawMenu::GetLastMenuItemID() const { return m_items.empty() ? 0 : m_items.back().nID; }

BOOL CDrawMenu::SetItemFlag(UINT nID, bool CDrawMenuItem::*flag, BOOL value) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->*flag = value != FALSE;
  return TRUE;
}

BOOL CDrawMenu::SetMenuEnabled(UINT nID, BOOL v) {
  return SetItemFlag(nID, &CDrawMenuItem::bEnabled, v);
}
BOOL CDrawMenu::SetMenuChecked(UINT nID, BOOL v) {
  return SetItemFlag(nID, &CDrawMenuItem::bChecked, v);
}
BOOL CDrawMenu::SetMenuHasCheckbox(UINT nID, BOOL v) {
  return SetItemFlag(nID, &CDrawMenuItem::bHasCheckbox, v);
}
BOOL CDrawMenu::SetMenuIconVisible(UINT nID, BOOL v) {
  return SetItemFlag(nID, &CDrawMenuItem::bIconVisible, v);
}
BOOL CDrawMenu::SetMenuBoldFont(UINT nID, BOOL v) {
  return SetItemFlag(nID, &CDrawMenuItem::bBold, v);
}

void CDrawMenu::AppendIconResource(LPCTSTR name, int nKind) {
  if (!name || !*name) return;
  const DuiLib::CDuiString picture(name);
  if (std::find(m_iconResources.begin(), m_iconResources.end(), picture) != m_iconResources.end())
    return;
  m_iconResources.push_back(picture);
  m_iconKinds.push_back(nKind);
}

int CDrawMenu::GetIconResourceKind(LPCTSTR name) const {
  if (!name) return 0;
  auto it = std::find(m_iconResources.begin(), m_iconResources.end(), DuiLib::CDuiString(name));
  return it == m_iconResources.end()
             ? 0
             : m_iconKinds[static_cast<size_t>(it - m_iconResources.begin())];
}

BOOL CDrawMenu::SetMenuIconHightlight(UINT nID, LPCTSTR name) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->strHighlightIcon = name ? name : u"";
  return TRUE;
}

BOOL CDrawMenu::SetMenuIcon(UINT nID, LPCTSTR name, int nNormalFrame, int nHighlightFrame) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->strIcon = name ? name : u"";
  item->nIconFrame = nNormalFrame;
  item->nIconHighlightFrame = nHighlightFrame;
  return TRUE;
}

BOOL CDrawMenu::SetMenuRightIcon(UINT nID, LPCTSTR name, int nFrame) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->strRightIcon = name ? name : u"";
  item->nRightIconFrame = nFrame;
  return TRUE;
}

BOOL CDrawMenu::SetMenuHoverRightIcon(UINT nID, LPCTSTR name, int nFrame) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->strHoverRightIcon = name ? name : u"";
  item->nHoverRightIconFrame = nFrame;
  return TRUE;
}

BOOL CDrawMenu::SetMenuOnlyDisplay(UINT nID, BOOL v) {
  return SetItemFlag(nID, &CDrawMenuItem::bOnlyDisplay, v);
}

BOOL CDrawMenu::SetMenuItemOwnerPaint(UINT nID, BOOL v) {
  return SetItemFlag(nID, &CDrawMenuItem::bOwnerPaint, v);
}

BOOL CDrawMenu::SetMenuItemTextColor(UINT nID, COLORREF normal, COLORREF hot, COLORREF disabled) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->bHasTextColor = true;
  item->crText = normal;
  item->crHotText = hot;
  item->crDisabledText = disabled;
  return TRUE;
}

BOOL CDrawMenu::SetMenuItemRightTextColor(UINT nID, COLORREF normal, COLORREF hot,
                                          COLORREF disabled) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->bHasRightTextColor = true;
  item->crRightText = normal;
  item->crHotRightText = hot;
  item->crDisabledRightText = disabled;
  return TRUE;
}

BOOL CDrawMenu::SetMenuCustomizeAccRole(UINT nID, int role) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->nAccRole = role;
  return TRUE;
}

BOOL CDrawMenu::SetMenuAccPrefixName(UINT nID, LPCTSTR prefix) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->strAccPrefixName = prefix ? prefix : u"";
  return TRUE;
}

BOOL CDrawMenu::SetMenuData(UINT nID, UINT_PTR data) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->nData = data;
  return TRUE;
}

UINT_PTR CDrawMenu::GetMenuData(UINT nID) const {
  const CDrawMenuItem* item = GetMenuItem(nID);
  return item ? item->nData : 0;
}

BOOL CDrawMenu::SetMenuStringData(UINT nID, LPCTSTR data) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item) return FALSE;
  item->strData = data ? data : u"";
  return TRUE;
}

DuiLib::CDuiString CDrawMenu::GetMenuStringData(UINT nID) const {
  const CDrawMenuItem* item = GetMenuItem(nID);
  return item ? item->strData : DuiLib::CDuiString();
}

BOOL CDrawMenu::SetSubMenu(UINT nID, CDrawMenu* pSubMenu, int nPopupType) {
  CDrawMenuItem* item = FindItem(nID);
  if (!item || pSubMenu == this) return FALSE;
  item->pSubMenu = pSubMenu;
  item->nSubMenuPopupType = nPopupType;
  return TRUE;
}

CDrawMenu* CDrawMenu::GetSubMenu(UINT nID) const {
  const CDrawMenuItem* item = GetMenuItem(nID);
  return item ? item->pSubMenu : nullptr;
}

int CDrawMenu::IconIndex(const CDrawMenuItem& item, const DuiLib::CDuiString& name) const {
  if (!item.bIconVisible || item.bSeparator || name.IsEmpty()) return -1;
  auto it = std::find(m_iconResources.begin(), m_iconResources.end(), name);
  return it == m_iconResources.end() ? -1 : static_cast<int>(it - m_iconResources.begin());
}

int CDrawMenu::GetDrawnIconIndex(const CDrawMenuItem& item) const {
  return IconIndex(item, item.strIcon);
}

int CDrawMenu::GetDrawnHighlightIconIndex(const CDrawMenuItem& item) const {
  return IconIndex(item, item.strHighlightIcon.IsEmpty() ? item.strIcon : item.strHighlightIcon);
}

void CDrawMenu::ReleaseMenu() {
  if (m_bShown) HideMenu();
  m_items.clear();
  m_iconResources.clear();
  m_iconKinds.clear();
  m_icons.clear();
  m_pSink = nullptr;
  m_pMouseSink = nullptr;
}

BOOL CDrawMenu::GetMenuChecked(UINT nID) const {
  const CDrawMenuItem* item = GetMenuItem(nID);
  return item && item->bChecked;
}

BOOL CDrawMenu::ShowMenu(HWND hParent, POINT pt, UINT uAlign, BOOL bLogicalPoint) {
  return ShowMenu(hParent, pt, uAlign, bLogicalPoint, 0, 0, 0, nullptr);
}

void CDrawMenu::FillShowing(pt::testing::DrawMenuShowing& showing) const {
  showing.items = m_items;
  auto picture = [this](int index) {
    return index < 0 ? DuiLib::CDuiString() : m_iconResources[static_cast<size_t>(index)];
  };
  for (const CDrawMenuItem& item : m_items) {
    showing.drawnIcons.push_back(picture(GetDrawnIconIndex(item)));
    showing.drawnHighlightIcons.push_back(picture(GetDrawnHighlightIconIndex(item)));
  }
  showing.maxWidth = m_nMaxWidth;
  showing.leftIconMargin = m_nLeftIconMargin;
  showing.rightIconMargin = m_nRightIconMargin;
  // The sub-menus hung under the items, depth first; a menu hung under itself further down
  // is not followed again.
  std::vector<std::pair<const CDrawMenu*, size_t>> pending;  // menu, next item index
  pending.emplace_back(this, 0);
  while (!pending.empty()) {
    auto& [menu, next] = pending.back();
    if (next >= menu->m_items.size() || pending.size() > kMaxSubMenuDepth) {
      pending.pop_back();
      continue;
    }
    const CDrawMenuItem& item = menu->m_items[next++];
    if (!item.pSubMenu) continue;
    showing.subMenus.push_back({item.nID, item.pSubMenu->m_items});
    pending.emplace_back(item.pSubMenu, 0);
  }
}

BOOL CDrawMenu::ShowMenu(HWND hParent, POINT pt, UINT uAlign, BOOL bLogicalPoint, int nReserved1,
                         int nReserved2, int nReserved3, DuiLib::CWindowScalable* pScalable) {
  (void)nReserved1;
  (void)nReserved2;
  (void)nReserved3;
  // An empty menu shows too (a bare frame): the owner decides whether it is worth showing.
  if (m_bShown) return FALSE;
  HWND owner = hParent ? hParent : m_hOwner;
  if (owner && !IsWindow(owner)) return FALSE;
  m_hOwner = owner;

  pt::skarn::DrawMenuRecorder& r = pt::skarn::DrawMenus();
  CDrawMenu* other = nullptr;
  {
    std::lock_guard<std::mutex> guard(r.lock);
    other = r.shown;
  }
  // One menu is up at a time: a new one closes the other, as a click outside it would.
  if (other) other->HideMenu();

  bool alive = true;
  m_pAlive = &alive;
  bool answered = false;
  UINT answer = 0;
  m_pScalable = pScalable;
  m_nHotID = 0;
  for (CDrawMenuItem& item : m_items) item.bHovered = false;
  {
    std::lock_guard<std::mutex> guard(r.lock);
    pt::testing::DrawMenuShowing showing;
    showing.owner = owner;
    showing.point = pt;
    showing.logicalPoint = bLogicalPoint != FALSE;
    FillShowing(showing);
    showing.number = m_nShowing = ++r.lastNumber;
    r.showings.push_back(std::move(showing));
    r.shown = this;
    if (!r.answers.empty()) {
      answered = true;
      answer = r.answers.front();
      r.answers.pop_front();
    }
  }
  m_bShown = true;
  m_nShownWidth = 0;
  m_nShownWidth = GetMenuWidth();
  m_rcShown = PlaceShown(bLogicalPoint ? POINT{ToPixel(pt.x), ToPixel(pt.y)} : pt, uAlign);
  if (m_pSink) m_pSink->OnPrePopUpMenu(this);
  if (alive && m_pSink) m_pSink->OnBeginPopUpMenu();
  if (alive && answered && m_bShown) CloseWithCommand(answer);
  if (alive) m_pAlive = nullptr;
  return TRUE;
}

void CDrawMenu::HideMenu() {
  if (!m_bShown) return;
  if (m_pOpenedFrom) {
    m_pOpenedFrom->m_pOpenSub = nullptr;
    m_pOpenedFrom = nullptr;
  }
  CloseShowing(0, false);
}

BOOL CDrawMenu::CloseWithCommand(UINT nID) { return CloseWith(nID, nID != 0); }

BOOL CDrawMenu::PickCommand(UINT nID) { return CloseWith(nID, true); }

BOOL CDrawMenu::CloseWith(UINT nID, bool pick) {
  if (!m_bShown) return FALSE;
  const CDrawMenuItem* item = pick ? GetMenuItem(nID) : nullptr;
  const bool picked = item && item->bEnabled && !item->bSeparator && !item->bOnlyDisplay;
  const UINT command = picked ? nID : 0;
  // A pick in a sub-menu closes the menus it is open from first, then reports the command.
  if (CDrawMenu* parent = m_pOpenedFrom) {
    parent->m_pOpenSub = nullptr;
    m_pOpenedFrom = nullptr;
    bool alive = true;
    bool* outer = m_pAlive;
    m_pAlive = &alive;
    parent->CloseWith(0, false);
    if (!alive) {
      if (outer) *outer = false;
      return TRUE;
    }
    m_pAlive = outer;
  }
  CloseShowing(command, picked);
  return TRUE;
}

bool CDrawMenu::CloseShowing(UINT command, bool picked) {
  // The sink may delete the menu in any of these: the flag tells.
  bool alive = true;
  bool* outer = m_pAlive;
  m_pAlive = &alive;
  auto restore = [&] {
    if (alive) m_pAlive = outer;
    else if (outer) *outer = false;
    return alive;
  };
  if (CDrawMenu* sub = m_pOpenSub) {
    sub->HideMenu();
    if (!alive) return restore();
  }
  if (!m_bShown) return restore();
  m_bShown = false;
  m_rcShown = {0, 0, 0, 0};
  m_bMouseInside = false;
  m_nHotID = 0;
  m_pScalable = nullptr;  // the caller's; it may go once the menu is down
  for (CDrawMenuItem& i : m_items) i.bHovered = false;
  {
    pt::skarn::DrawMenuRecorder& r = pt::skarn::DrawMenus();
    std::lock_guard<std::mutex> guard(r.lock);
    if (r.shown == this) r.shown = nullptr;
    if (pt::testing::DrawMenuShowing* showing = r.Find(m_nShowing)) {
      showing->closed = true;
      showing->command = command;
    }
  }
  if (m_pSink) m_pSink->OnEndPopUpMenu();
  if (alive && picked && m_pSink) m_pSink->OnMenuCommand(static_cast<int>(command));
  if (alive && m_pSink) m_pSink->OnPostEndPopUpMenu(this);
  return restore();
}

BOOL CDrawMenu::TrackMenuMouse(bool inside) {
  if (!m_bShown) return FALSE;
  if (inside == m_bMouseInside) return TRUE;
  m_bMouseInside = inside;
  if (!m_pMouseSink) return TRUE;
  if (inside) m_pMouseSink->OnEntireMenuMouseEnter();
  else m_pMouseSink->OnEntireMenuMouseLeave();
  return TRUE;
}

ULONG CSafeDrawMenu::Release() {
  ULONG left = --m_nRef;
  if (left == 0) delete this;
  return left;
}

}  // namespace Skarn
