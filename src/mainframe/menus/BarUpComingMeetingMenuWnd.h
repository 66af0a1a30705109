#pragma once
// The upcoming-meetings drop-down's popup (layout 11029): a list of upcoming-meeting rows,
// at most three tall, that closes when it loses the focus or on Esc.

#include "duilib/NotifyUI.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "module/PTUIViewBase.h"
#include "module/PTUIWinPopupBase.h"

namespace DuiLib {
class CListUI;
}  // namespace DuiLib
class CHomeUpcomingMeetingDataSource;
class CHomeUpcomingMeetingEventHandler;

class CBarUpComingMeetingMenuWnd : public CPTUIWinPopupBase, public CPTUIViewBase {
 public:
  static constexpr UINT kViewId = 10827;
  static constexpr UINT kLayoutId = 11029;
  static constexpr int kRowHeight = 51;
  static constexpr int kMaxShownRows = 3;
  static constexpr int kExtraHeight = 64;
  // The rows' focus frame stays clear of the list's scroll bar on the right.
  static constexpr RECT kRowFocusInset = {0, 0, 10, 0};
  // The drop-down's right edge lies this far right of its anchor.
  static constexpr int kAnchorOffset = 77;

  CBarUpComingMeetingMenuWnd();
  ~CBarUpComingMeetingMenuWnd() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override { return kLayoutId; }
  void InitWindow() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnDefaultCancel() override;
  // "itemselect" of the list: the rows' selected look follows the new selection.
  void OnNotify(DuiLib::TNotifyUI& msg) override;

  // One row per meeting (null records skipped); the height of at most three rows plus 64.
  // Nothing for an empty list.
  void FillList(const HomeUpcomingMeetingList& meetings);
  void ClearList();
  // Each row shows the selected look exactly when it is the current selection.
  void UpdateSelectionLook();
  // Every row's buttons from the first meeting's state and whether no conference runs.
  void UpdateItems(int state, bool noConference);
  void ShowAt(POINT pt);
  void OnArrowKey(UINT key);

 private:
  friend class CBarUpComingMeetingMenuWndTestApi;
  // The rows' list, which only tests and benchmarks reach.
  DuiLib::CListUI* GetList() const { return m_pList; }

  CHomeUpcomingMeetingEventHandler* m_pHandler = nullptr;
  CHomeUpcomingMeetingDataSource* m_pSource = nullptr;
  DuiLib::CListUI* m_pList = nullptr;
};
