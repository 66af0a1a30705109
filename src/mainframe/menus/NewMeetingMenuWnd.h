#pragma once
// The popup of the home page's new-meeting menu, built from layout 11027 over an up-tail
// bubble: start with video, use the personal meeting ID, and the personal meeting ID row
// with its sub-menu. Its width follows the texts; without the personal meeting ID rows it is
// shorter by their heights. The list's keys go to the controller, which drives the sub-menu.

#include "duilib/NotifyUI.h"
#include "mainframe/menus/MenuWndBase.h"
#include "module/PTUIViewBase.h"

namespace DuiLib {
class CCheckBoxUI;
class CControlUI;
class CLabelUI;
}  // namespace DuiLib
class INewMeetingMenuEventHandler;

class CNewMeetingMenuWnd : public CMenuWndBase, public CPTUIViewBase {
 public:
  static constexpr UINT kViewId = 10822;
  static constexpr int kRowCount = 3;

  CNewMeetingMenuWnd();
  ~CNewMeetingMenuWnd() override;

  // ---- window ----
  LPCTSTR GetWindowClassName() const override;
  UINT GetLayoutId() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnDefaultCancel() override;
  // Hangs centred under the point and gives the list the keyboard focus.
  void ShowAt(POINT pt) override;
  void CloseMenu() override;
  void BuildAccItems() override;
  RECT GetItemRect(int index) override;

  // ---- what the controller calls ----
  // The right edge and top - 2 of the selected row in screen coordinates; (0, 0) without one.
  POINT GetSubMenuAnchor();
  DuiLib::CListUI* GetList() const { return m_pList; }
  DuiLib::CCheckBoxUI* GetWithVideoCheck() const { return m_pChkWithVideo; }
  DuiLib::CCheckBoxUI* GetUsePMICheck() const { return m_pChkUsePMI; }

 private:
  friend class CNewMeetingMenuWndTestApi;
  // The personal meeting number's label, which only tests read back.
  DuiLib::CLabelUI* GetPMILabel() const { return m_pLbPMI; }

  void OnItemSelect(int index, int oldIndex);
  void SetSubMenuArrow(int index, bool light);
  bool OnListEvent(void* param);
  void OnKillFocus(HWND newFocus);
  void OnWindowDestroy();
  // The row's insets plus the text's width in the control's font; -1 without the row.
  static int RowWidth(DuiLib::CControlUI* row, DuiLib::CLabelUI* text, LPCTSTR value);

  INewMeetingMenuEventHandler* m_pHandler = nullptr;
  DuiLib::CListUI* m_pList = nullptr;
  DuiLib::CCheckBoxUI* m_pChkWithVideo = nullptr;
  DuiLib::CCheckBoxUI* m_pChkUsePMI = nullptr;
  DuiLib::CLabelUI* m_pLbPMI = nullptr;
  DuiLib::CLabelUI* m_pLbSubMenu = nullptr;
  DuiLib::CControlUI* m_pElePMI = nullptr;
};
