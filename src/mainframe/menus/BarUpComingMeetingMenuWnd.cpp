/*
 * Shows the upcoming meetings as a popup list and handles its size, place, selection, arrow keys
 * and closing. InitWindow must find the list control before FillList can add rows, which receive
 * the handler and source stored there. FillList sets the height; ShowAt then places the window by
 * its width and selects the first row. Losing the keyboard focus empties the list and posts a
 * close.
 */
#include "mainframe/menus/BarUpComingMeetingMenuWnd.h"

#include "duilib/HighDpi.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "mainframe/home/HomeUpcomingMeetingDataSource.h"
#include "mainframe/home/HomeUpcomingMeetingEventHandler.h"
#include "mainframe/home/UpcomingMeetingItem.h"
#include "mainframe/menus/MeetingMenuHelper.h"
#include "win32/Win32.h"

namespace {

// ShowAt moves the window without resizing it, and FillList resizes it without moving it.
constexpr UINT kBumPositionFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
constexpr UINT kBumSizeFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER;

}  // namespace

CBarUpComingMeetingMenuWnd::CBarUpComingMeetingMenuWnd() = default;
CBarUpComingMeetingMenuWnd::~CBarUpComingMeetingMenuWnd() = default;

LPCTSTR CBarUpComingMeetingMenuWnd::GetWindowClassName() const {
  return u"TKPTBarUpComingMeetingMenuWndClass";
}

void CBarUpComingMeetingMenuWnd::InitWindow() {
  m_pHandler = dynamic_cast<CHomeUpcomingMeetingEventHandler*>(GetEventHandler());
  m_pSource = dynamic_cast<CHomeUpcomingMeetingDataSource*>(GetDataSource());
  m_pList = dynamic_cast<DuiLib::CListUI*>(m_pm.FindControl(u"bar_list_upcoming_meeting"));
  FireViewInit();
}

void CBarUpComingMeetingMenuWnd::FillList(const HomeUpcomingMeetingList& meetings) {
  if (meetings.empty() || !m_pList) return;
  m_pList->RemoveAll();
  for (const auto& meeting : meetings) {
    if (!meeting) continue;
    auto* row = new CUpcomingMeetingItem(&m_pm, m_pHandler, m_pSource);
    // Once added, the row belongs to the list; a refused row is still owned here and must be
    // deleted.
    if (!m_pList->Add(row)) {
      delete row;
      continue;
    }
    row->SetFocusPadding(kRowFocusInset);
    row->SetFixedHeight(kRowHeight);
    row->SetMeeting(*meeting);
  }
  UpdateSelectionLook();
  int height = kExtraHeight;
  // Rows beyond kMaxShownRows stay in the list but add no height. The sum is unscaled until
  // ToPixel converts it below.
  const int shown = m_pList->GetCount() < kMaxShownRows ? m_pList->GetCount() : kMaxShownRows;
  for (int i = 0; i < shown; ++i)
    if (DuiLib::CControlUI* row = m_pList->GetItemAt(i)) height += row->GetFixedHeight();
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  RECT rc = {0, 0, 0, 0};
  DuiLib::CHighDpi::GetWindowRectHdpi(m_hWnd, &rc);
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, rc.right - rc.left, m_pm.ToPixel(height), kBumSizeFlags);
}

void CBarUpComingMeetingMenuWnd::ClearList() {
  if (m_pList) m_pList->RemoveAll();
}

void CBarUpComingMeetingMenuWnd::UpdateSelectionLook() {
  CUpcomingMeetingItem::UpdateSelectionLook(m_pList);
}

void CBarUpComingMeetingMenuWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_ITEMSELECT && m_pList && msg.pSender == m_pList)
    UpdateSelectionLook();
}

void CBarUpComingMeetingMenuWnd::UpdateItems(int state, bool noConference) {
  CMeetingMenuHelper* helper = CMeetingMenuHelper::GetInstance();
  if (!m_pList || !helper) return;
  // A meeting that starts soon or runs shows the primary look; later or ended ones do not.
  const bool primary = state == 1 || state == 2;
  for (int i = 0; i < m_pList->GetCount(); ++i) {
    auto* row = dynamic_cast<CUpcomingMeetingItem*>(m_pList->GetItemAt(i));
    if (!row) continue;
    row->SetButtonStates(
        primary, noConference,
        helper->HasMenuItems(row->GetMeetingNumber(), row->GetSecondNumber(), row->GetLinkFlag()));
  }
}

void CBarUpComingMeetingMenuWnd::ShowAt(POINT pt) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  RECT rc = {0, 0, 0, 0};
  // The popup hangs from its right edge: with pt.x 1000 and a width of 300, the left edge lands at
  // 700 plus kAnchorOffset.
  DuiLib::CHighDpi::GetWindowRectHdpi(m_hWnd, &rc);
  ::SetWindowPos(m_hWnd, nullptr, pt.x + kAnchorOffset - (rc.right - rc.left), pt.y, 0, 0,
                 kBumPositionFlags);
  if (!m_pList || m_pList->GetCount() == 0) return;
  // Selected without a notification, so the look follows here.
  m_pList->SelectItem(0, false, false, false);
  UpdateSelectionLook();
  if (DuiLib::CControlUI* first = m_pList->GetItemAt(0)) first->SetFocus();
  m_pm.SetNeedFocusIndicator(true);
}

void CBarUpComingMeetingMenuWnd::OnArrowKey(UINT key) {
  if (!m_pList) return;
  const int step = key == VK_DOWN ? 1 : -1;
  const int count = m_pList->GetCount();
  const bool wrap = m_pList->IsWrapAround();
  // With 3 rows and wrapping on, Down from row 2 gives 3, which becomes 0, and Up from row 0 gives
  // -1, which becomes 2.
  int target = m_pList->GetCurSel() + step;
  if (wrap) {
    if (target >= count) target = 0;
    else if (target < 0) target = count - 1;
  }
  int found = m_pList->FindSelectable(target, step > 0);
  // A hit on the wrong side of the target means that no selectable row lay ahead and the search
  // turned back. Going down with target 2 and found 1, the selection therefore wraps to row 0.
  if (wrap) {
    if (step < 0 && found > target) found = count - 1;
    else if (step > 0 && found >= 0 && found < target) found = 0;
  }
  // An index without a row gives null, so the cast also covers an empty list and a failed search.
  if (!dynamic_cast<CUpcomingMeetingItem*>(m_pList->GetItemAt(found))) return;
  m_pList->SetFocus();
  // Unlike in ShowAt, the last argument is true: the list reports the selection and OnNotify
  // updates the look.
  m_pList->SelectItem(found, false, false, true);
}

LRESULT CBarUpComingMeetingMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (DuiLib::CHighDpiWnd::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, result))
    return result;
  switch (uMsg) {
    case WM_CREATE: DoCreate(kLayoutId); return 0;
    case WM_KILLFOCUS:
      // The close is posted, not sent, so the handling of this message ends before the window is
      // destroyed.
      if (m_hWnd && ::IsWindow(m_hWnd)) {
        ClearList();
        ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
      }
      return 0;
    // The list control goes with the window; the null pointer makes later calls return early until
    // InitWindow finds a new one.
    case WM_DESTROY: m_pList = nullptr; return 0;
    case WM_KEYDOWN:
      if (wParam == VK_DOWN || wParam == VK_UP) {
        OnArrowKey(static_cast<UINT>(wParam));
        return 0;
      }
      break;
    default: break;
  }
  return Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CBarUpComingMeetingMenuWnd::OnDefaultCancel() {
  // Closes by the same posted message as a focus loss, so the window outlives this call.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}
