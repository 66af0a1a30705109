#include "duilib/TimeWnd.h"

#include <algorithm>

#include "duilib/TimeUI.h"
#include "win32/Win32.h"

namespace DuiLib {

CTimeWnd::CTimeWnd(CTimeUI* owner) : CDropDownWnd(owner) {
  m_info.dwSelectedBkColor = 0xFFC1E3FF;
  m_info.dwHotBkColor = 0xFFE9F5FF;
  m_info.rcTextPadding = {4, 0, 4, 0};
}

CTimeUI* CTimeWnd::Owner() const { return static_cast<CTimeUI*>(OwnerControl()); }

CTimeWnd* CTimeWnd::Open(CTimeUI* owner) {
  auto* wnd = new CTimeWnd(owner);
  if (!wnd->Build()) {
    wnd->Abandon();
    return nullptr;
  }
  return wnd;
}

bool CTimeWnd::Build() {
  if (!CreatePopup()) return false;
  CTimeUI* owner = Owner();
  m_pList = new CDropListUI(&m_info);
  AttachList(m_pList, 0);
  const int last = owner->GetLatestMinute();
  const int current = owner->GetHour() * 60 + owner->GetMinute();
  int selected = -1;
  for (int minute = 0; minute < 24 * 60 && minute <= last; minute += kStepMinutes) {
    AddRow(m_pList, owner->FormatTime(minute / 60, minute % 60), kRowHeight, true);
    if (minute <= current) selected = int(m_times.size());
    m_times.push_back(minute);
  }
  m_pList->SelectItem(selected, false, false, false);
  const int rows = std::min(int(m_times.size()), kVisibleRows);
  ShowAtOwner({0, m_pm.ToPixel(std::max(rows, 1) * kRowHeight + 2)}, nullptr);
  if (selected >= 0) m_pList->EnsureVisible(selected);
  m_pm.SetFocus(m_pList);
  return true;
}

void CTimeWnd::Pick(int row) {
  CTimeUI* owner = Owner();
  if (!owner || row < 0 || row >= int(m_times.size())) return;
  // CloseUp dismisses this window.
  owner->CloseUp(m_times[row] / 60, m_times[row] % 60);
}

void CTimeWnd::Cancel(bool pressOnOwner) {
  CTimeUI* owner = Owner();
  if (!owner) return;
  if (pressOnOwner) owner->IgnoreNextPress();
  owner->CloseUp();
}

void CTimeWnd::OwnerLost() { Owner()->OnDropWindowGone(); }

bool CTimeWnd::OnKey(WPARAM key) {
  if (key != VK_RETURN) return false;
  Pick(m_pList ? m_pList->GetCurSel() : -1);
  return true;
}

void CTimeWnd::Notify(TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_ITEMCLICK && m_pList) Pick(m_pList->GetCurSel());
}

}  // namespace DuiLib
