#include "mainframe/menus/ShareMenuWnd.h"

#include "controls/ControlBinding.h"
#include "controls/UIHelpers.h"
#include "controls/UpTailVertiaclLayoutUI.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/HighDpi.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/IShareMenuWndDataSource.h"
#include "mainframe/menus/ShareMenuWndEventHandler.h"
#include "module/ResourceText.h"
#include "win32/Win32.h"

using namespace mainframe_res;

namespace {

constexpr UINT kSmwPositionFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
constexpr int kSmwShareSoundsIndex = 0;
// The menu's tail and corners in the background picture, as in the new-meeting menu.
constexpr RECT kSmwTipRect = {110, 0, 130, 148};
constexpr RECT kSmwCornerRect = {12, 16, 12, 16};

int SmwHorizontalInsets(DuiLib::CControlUI* control) {
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  if (!container) return 0;
  const RECT inset = container->GetInset();
  return inset.left + inset.right;
}

}  // namespace

CShareMenuWnd::CShareMenuWnd() = default;
CShareMenuWnd::~CShareMenuWnd() = default;

LPCTSTR CShareMenuWnd::GetWindowClassName() const { return u"TKPTShareMenuWndClass"; }

DuiLib::CControlUI* CShareMenuWnd::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && std::u16string_view(pstrClass) == u"UpTailVerticalLayout")
    return new CUpTailVertiaclLayoutUI();
  return CMenuWndBase::CreateControl(pstrClass);
}

void CShareMenuWnd::InitWindow() {
  m_pHandler = dynamic_cast<CShareMenuWndEventHandler*>(GetEventHandler());
  auto* list = BindControl<DuiLib::CListUI>(&m_pm, u"list_menu");
  m_pShareSounds = BindControl<DuiLib::CCheckBoxUI>(&m_pm, u"chk_share_sounds");
  if (m_pShareSounds) m_pShareSounds->SetText(module_res::Text(kStringShareMenuShareSounds));
  if (list) {
    SetMenuList(list);
    list->OnEvent += DuiLib::MakeDelegate(this, &CShareMenuWnd::OnListEvent);
  }
  LayoutMenu();
  LoadOption();
}

void CShareMenuWnd::LayoutMenu() {
  DuiLib::CControlUI* row = m_pm.FindControl(u"ele_share_sounds");
  DuiLib::CControlUI* layout = m_pm.FindControl(u"menu_layout");
  int width = SmwHorizontalInsets(row);
  if (m_pShareSounds)
    width += CalcLabelTextSize(m_pShareSounds, m_pShareSounds->GetText().GetData(), false);
  if (width < 0) width = 0;
  width += 2 + SmwHorizontalInsets(layout);
  const int height = m_pm.GetInitSize().cy;
  if (m_hWnd && ::IsWindow(m_hWnd)) ResizeClient(m_pm.ToPixel(width), m_pm.ToPixel(height));
  if (auto* tail = dynamic_cast<CUpTailVertiaclLayoutUI*>(layout)) {
    tail->SetPictureName(kImageShareMenuBackground);
    tail->SetTipRect(kSmwTipRect);
    tail->SetCornerRect(kSmwCornerRect);
  }
}

void CShareMenuWnd::LoadOption() {
  auto* source = dynamic_cast<IShareMenuWndDataSource*>(GetDataSource());
  if (!m_pShareSounds || !source) return;
  BOOL locked = FALSE;
  const BOOL on = source->GetShareSounds(&locked);
  m_pShareSounds->SetCheck(on != FALSE, false);
  m_pShareSounds->SetEnabled(locked == FALSE);
}

void CShareMenuWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!m_pHandler) return;
  if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender && msg.pSender == m_pShareSounds) {
    const bool checked = m_pShareSounds->GetCheck();
    LRESULT result = 0;
    m_pHandler->OnUIEvent(3, CShareMenuWndEventHandler::kCmdShareSounds, checked ? 1 : 0, &result);
    MarkAccItemFocused(kSmwShareSoundsIndex, checked ? 1 : 0);
    return;
  }
  if (msg.sType == DUI_MSGTYPE_ITEMSELECT && m_pMenuList && msg.pSender == m_pMenuList &&
      m_pMenuList->GetCurSel() == kSmwShareSoundsIndex) {
    const int checked = m_pShareSounds && m_pShareSounds->GetCheck() ? 1 : 0;
    MarkAccItemFocused(kSmwShareSoundsIndex, checked);
  }
}

bool CShareMenuWnd::OnListEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!m_pMenuList || !m_pHandler || !event) return true;
  const int selection = m_pMenuList->GetCurSel();
  if (selection < 0) return true;
  if (event->Type != DuiLib::UIEVENT_KEYUP) return true;
  return m_pHandler->OnMenuKey(DuiLib::UIEVENT_KEYUP, static_cast<WORD>(event->chKey), selection);
}

LRESULT CShareMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The menu keeps its layout on a monitor of another DPI: it is short-lived and closes when
  // the focus goes.
  if (uMsg == WM_DPICHANGED) return 0;
  LRESULT result = 0;
  if (DuiLib::CHighDpiWnd::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, result))
    return result;
  switch (uMsg) {
    case WM_CREATE: DoCreate(GetLayoutId()); return 0;
    case WM_KILLFOCUS: ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0); return 0;
    default: break;
  }
  if (RouteMenuMessage(uMsg, wParam, lParam, result)) return result;
  return Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CShareMenuWnd::ShowAt(POINT pt) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  RECT rc = {0, 0, 0, 0};
  DuiLib::CHighDpi::GetWindowRectHdpi(m_hWnd, &rc);
  const int width = rc.right - rc.left;
  ::SetWindowPos(m_hWnd, nullptr, pt.x - width / 2, pt.y, 0, 0, kSmwPositionFlags | SWP_NOACTIVATE);
  if (m_pMenuList) m_pMenuList->SetFocus();
}

void CShareMenuWnd::OnMenuDestroy() {
  if (m_pMenuList) m_pMenuList->OnEvent -= DuiLib::MakeDelegate(this, &CShareMenuWnd::OnListEvent);
  m_pShareSounds = nullptr;
}

void CShareMenuWnd::BuildAccItems() {
  if (!m_hWnd || !::IsWindow(m_hWnd) || !m_pMenuList || !m_pShareSounds) return;
  ClearAccItems();
  auto item = std::make_unique<CListMenuItem>();
  item->m_strName = m_pShareSounds->GetText().GetData();
  item->m_bCheckBox = 1;
  item->m_nCheckState = m_pShareSounds->GetCheck() ? 1 : 0;
  item->m_bFocused = m_pMenuList->GetCurSel() == kSmwShareSoundsIndex ? 1 : 0;
  m_accItems.push_back(std::move(item));
}

RECT CShareMenuWnd::GetItemRect(int child) {
  if (child != kSmwShareSoundsIndex) return {0, 0, 0, 0};
  return GetListElementScreenRect(kSmwShareSoundsIndex);
}
