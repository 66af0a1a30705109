#pragma once
// The personal-meeting-ID sub-menu's window (layout 11031): copy the ID, copy the
// invitation, the personal meeting's settings. Its width follows the texts; the
// new-meeting menu gets its focus and keys through the navigation map and drives it.

#include "duilib/NotifyUI.h"
#include "mainframe/menus/SubMenuWnd.h"
#include "module/PTUIViewBase.h"

namespace DuiLib {
class CLabelUI;
}  // namespace DuiLib
class CPMISubMenuWndEventHandler;

class CPMISubMenuWnd : public CSubMenuWnd, public CPTUIViewBase {
 public:
  static constexpr UINT kViewId = 10825;
  static constexpr int kRowCount = 3;

  CPMISubMenuWnd();
  ~CPMISubMenuWnd() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetLayoutId() override;
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnMenuDestroy() override;
  void BuildAccItems() override;
  CPTUIViewBase* GetViewFace() override { return this; }

  // The window's width in logical units as the texts made it; 0 before the first opening.
  int GetMenuWidth() const { return m_nWidth; }

 private:
  bool HasAllControls() const;
  // Each row (with its label) enabled as its command can act now.
  void EnableRows();

  CPMISubMenuWndEventHandler* m_pHandler = nullptr;
  DuiLib::CLabelUI* m_pLbCopyPMI = nullptr;
  DuiLib::CLabelUI* m_pLbEdit = nullptr;
  DuiLib::CLabelUI* m_pLbCopyInvitation = nullptr;
  DuiLib::CControlUI* m_pEleEdit = nullptr;
  DuiLib::CControlUI* m_pEleCopyInvitation = nullptr;
  DuiLib::CControlUI* m_pEleCopyPMI = nullptr;
  DuiLib::CListUI* m_pList = nullptr;
  int m_nWidth = 0;
};
