#include "mainframe/menus/SubMenuWnd.h"

#include <algorithm>
#include <memory>

#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "win32/Win32.h"

CSubMenuWnd::CSubMenuWnd() = default;
CSubMenuWnd::~CSubMenuWnd() = default;

LRESULT CSubMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (DuiLib::CHighDpiWnd::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, result))
    return result;
  if (uMsg == WM_CREATE) return DoCreate(GetLayoutId());
  if (CSubMenuNavigateMap::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, result, 0))
    return result;
  if (RouteMenuMessage(uMsg, wParam, lParam, result)) return result;
  if (m_pm.MessageHandler(uMsg, wParam, lParam, result)) return result;
  return DuiLib::CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void CSubMenuWnd::FitHeight() {
  if (!m_pMenuList || !m_hWnd || !::IsWindow(m_hWnd)) return;
  int insets = 0;
  if (auto* frame = dynamic_cast<DuiLib::CContainerUI*>(m_pm.FindControl(u"ver_frame"))) {
    const RECT inset = frame->GetInset();
    insets = inset.top + inset.bottom;
  }
  int sum = 0;
  for (int i = 0; i < m_pMenuList->GetCount(); ++i) {
    DuiLib::CControlUI* item = m_pMenuList->GetItemAt(i);
    if (item && item->IsVisible() && item->GetInterface(u"ListItem")) sum += item->GetFixedHeight();
  }
  const int height = std::max(0, insets + sum);
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_pm.ToPixel(kSubMenuWidth), m_pm.ToPixel(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void CSubMenuWnd::BuildAccItemsFromLabels(LPCTSTR labelName) {
  ClearAccItems();
  if (!m_pMenuList) return;
  const int current = m_pMenuList->GetCurSel();
  for (int i = 0; i < m_pMenuList->GetCount(); ++i) {
    // One record per item, hidden ones too, so a record's index is its item's.
    auto* element = dynamic_cast<DuiLib::CContainerUI*>(m_pMenuList->GetItemAt(i));
    auto record = std::make_unique<CListMenuItem>();
    DuiLib::CControlUI* label = element && labelName ? element->FindSubControl(labelName) : nullptr;
    if (label) record->m_strName = label->GetText().GetData();
    record->m_bFocused = i == current ? 1 : 0;
    m_accItems.push_back(std::move(record));
  }
}

void CSubMenuWnd::OnListItemSelected(int itemCount) {
  if (!m_pMenuList) return;
  const int current = m_pMenuList->GetCurSel();
  if (current < 0 || current >= itemCount) return;
  if (current >= GetItemCount()) return;
  ResetAccItemFocus();
  m_accItems[static_cast<size_t>(current)]->m_bFocused = 1;
  ::NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, current + 1);
}
RECT CSubMenuWnd::GetItemRect(int index) { return GetListElementScreenRect(index); }
