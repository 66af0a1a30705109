#include "mainframe/MainFrameWindow.h"

#include <string>

#include "duilib/UIlib.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/ResourceIds.h"
#include "module/ShortcutMgr.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kWindowProperty[] = u"KAVOIMWND";

// Tab buttons of pages 1-5 with their labels.
struct TabRow {
  const WCHAR* name;
  UINT label;
};
constexpr TabRow kTabs[CMainFrameWindow::kPageCount] = {
    {u"tbtn_home", mainframe_res::kStringTabHome},
    {u"tbtn_chats", mainframe_res::kStringTabChats},
    {u"tbtn_sipcall", mainframe_res::kStringTabPhone},
    {u"tbtn_mymeeting", mainframe_res::kStringTabMeetings},
    {u"tbtn_contacts", mainframe_res::kStringTabContacts},
};

bool IsUsableTab(DuiLib::CControlUI* control) {
  return control && control->GetInterface(u"Option") && control->IsVisible() &&
         control->IsEnabled();
}

}  // namespace

CMainFrameWindow::CMainFrameWindow() = default;
CMainFrameWindow::~CMainFrameWindow() = default;

LPCTSTR CMainFrameWindow::GetWindowClassName() const { return u"TKPTMainFrmWndClassEx"; }

UINT CMainFrameWindow::GetSkinRes() { return mainframe_res::kLayoutMainFrame; }

DuiLib::CControlUI* CMainFrameWindow::CreateControl(LPCTSTR pstrClass) {
  if (m_pOwner) {
    if (DuiLib::CControlUI* control = m_pOwner->CreateControl(pstrClass)) return control;
  }
  return CPTUIWinPopupBase::CreateControl(pstrClass);
}

DuiLib::CControlUI* CMainFrameWindow::CreateControlEx(LPCTSTR pstrClass,
                                                      DuiLib::CPaintManagerUI* pManager) {
  return m_pOwner ? m_pOwner->CreateControlEx(pstrClass, pManager)
                  : CPTUIWinPopupBase::CreateControlEx(pstrClass, pManager);
}

void CMainFrameWindow::QelInitModuleEx(DuiLib::CControlUI* pControl, UINT uLayoutId,
                                       DuiLib::CPaintManagerUI* pManager) {
  if (m_pOwner) m_pOwner->QelInitModuleEx(pControl, uLayoutId, pManager);
  else CPTUIWinPopupBase::QelInitModuleEx(pControl, uLayoutId, pManager);
}

template <class T>
T* CMainFrameWindow::Bind(LPCTSTR name) {
  T* control = dynamic_cast<T*>(m_pm.FindControl(name));
  if (!control) {
    std::u16string line = u"Attach UI fails. Check XML please!!! (" + std::u16string(name) + u")\n";
    ::OutputDebugStringW(line.c_str());
  }
  return control;
}

void CMainFrameWindow::InitWindow() {
  if (!m_pm.GetRoot()) return;
  m_pTabBar = Bind<DuiLib::CContainerUI>(u"panel_tab_bar");
  m_pPageLayout = Bind<DuiLib::CTabLayoutUI>(u"panel_main");
  for (int i = 0; i < kPageCount; ++i) {
    m_pTabButtons[i] = Bind<DuiLib::COptionUI>(kTabs[i].name);
    if (m_pTabButtons[i]) m_pTabButtons[i]->SetText(Skarn::LoadResStringEx(kTabs[i].label));
  }
  ::SetPropW(m_hWnd, kWindowProperty, reinterpret_cast<HANDLE>(1));
  FireViewInit();
}

void CMainFrameWindow::ForgetControls() {
  m_pTabBar = nullptr;
  m_pPageLayout = nullptr;
  for (DuiLib::COptionUI*& tab : m_pTabButtons) tab = nullptr;
}

LRESULT CMainFrameWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // Accelerator commands and hot keys of the shortcuts come back as the shortcut.
  if (uMsg == WM_COMMAND) {
    const WORD cmd = LOWORD(wParam);
    CShortcutMgr* shortcuts = CShortcutMgr::GetInstance();
    if (!CShortcutMgr::IsShortcutCommandBlocked() && !CShortcutMgr::IsFontSizeCommandBlocked(cmd))
      if (const WORD id = shortcuts->GetShortcutIdByCommand(cmd)) shortcuts->FireCommand(id);
  } else if (uMsg == WM_HOTKEY) {
    CShortcutMgr::GetInstance()->OnHotKey(uMsg, wParam, lParam);
    return 0;
  }
  if (uMsg == WM_DESTROY) {
    ::RemovePropW(m_hWnd, kWindowProperty);
    FireViewDestroy();
    ForgetControls();
    m_bPlaced = false;
  }
  return CPTUIWinPopupBase::HandleMessage(uMsg, wParam, lParam);
}

int CMainFrameWindow::TabIndexOf(DuiLib::CControlUI* control) const {
  if (!m_pTabBar || !control || !control->GetInterface(u"Option")) return -1;
  return m_pTabBar->GetItemIndex(control);
}

void CMainFrameWindow::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!m_pOwner) return;
  // An option of a group also reports being unselected; only the newly selected tab counts.
  if (msg.sType == DUI_MSGTYPE_SELECTCHANGED) {
    auto* option = dynamic_cast<DuiLib::COptionUI*>(msg.pSender);
    int index = TabIndexOf(option);
    if (option && option->IsSelected() && index >= 0) m_pOwner->OnTabSelected(index);
  }
}

DuiLib::COptionUI* CMainFrameWindow::GetTabButton(int page) const {
  return page >= 1 && page <= kPageCount ? m_pTabButtons[page - 1] : nullptr;
}

void CMainFrameWindow::ShowPage(int page) {
  if (!m_pPageLayout) return;
  if (page < 1 || page > kPageCount) page = 1;
  m_pPageLayout->SelectItem(page - 1);
}

void CMainFrameWindow::SelectTab(int page) {
  DuiLib::COptionUI* tab = GetTabButton(page);
  if (tab && !tab->IsSelected()) tab->Selected(true);
}

int CMainFrameWindow::GetSelectedTabPage() const {
  for (int i = 0; i < kPageCount; ++i)
    if (m_pTabButtons[i] && m_pTabButtons[i]->IsSelected()) return i + 1;
  return 0;
}

void CMainFrameWindow::SwitchPage(bool forward) {
  if (!m_pTabBar) return;
  const int count = m_pTabBar->GetCount();
  if (count == 0) return;
  int current = -1;
  for (int i = 0; i < count; ++i) {
    auto* option = dynamic_cast<DuiLib::COptionUI*>(m_pTabBar->GetItemAt(i));
    if (option && option->IsSelected()) current = i;
  }
  // With nothing selected the walk starts before the first tab (or after the last).
  if (current < 0) current = forward ? -1 : count;
  for (int step = 1; step <= count; ++step) {
    int index = ((current + (forward ? step : -step)) % count + count) % count;
    DuiLib::CControlUI* next = m_pTabBar->GetItemAt(index);
    if (!IsUsableTab(next)) continue;
    if (index == current) return;
    if (m_pm.GetPaintWindow()) m_pm.SetNeedFocusIndicator(true);
    next->Activate();
    return;
  }
}

void CMainFrameWindow::PlaceWindow() {
  if (!::IsWindow(m_hWnd)) return;
  if (::IsIconic(m_hWnd) || ::IsZoomed(m_hWnd)) ::ShowWindow(m_hWnd, SW_RESTORE);
  Skarn::CenterWindowFromParent(m_hWnd, nullptr);
  m_bPlaced = true;
}
