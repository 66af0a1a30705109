#pragma once
// The Help sub-menu's window (layout 11198): About, Help center and Report a problem. Each
// chosen item becomes a command for the controller; the main menu drives the keys.

#include "mainframe/menus/SubMenuWnd.h"
#include "module/PTUIViewBase.h"

namespace DuiLib {
class CLabelUI;
}  // namespace DuiLib
class CPTUIEventHandlerBase;

class CHelpSubMenuWnd : public CSubMenuWnd, public CPTUIViewBase {
 public:
  static constexpr UINT kViewId = 10826;
  static constexpr int kItemCount = 3;
  // Commands of the items, sent as event code 3.
  static constexpr int kCmdAbout = 8;
  static constexpr int kCmdHelpCenter = 92;
  static constexpr int kCmdReportProblem = 93;

  CHelpSubMenuWnd();
  ~CHelpSubMenuWnd() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetLayoutId() override;
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnMenuDestroy() override;
  void BuildAccItems() override;
  CPTUIViewBase* GetViewFace() override { return this; }

  // Finds the controls, sets the texts, lets the edition hide items and hands the list to
  // the menu base; nothing before the content is built.
  void BindControls();

 private:
  bool HasAllControls() const;

  CPTUIEventHandlerBase* m_pHandler = nullptr;
  DuiLib::CListUI* m_pList = nullptr;
  DuiLib::CControlUI* m_pEleAbout = nullptr;
  DuiLib::CControlUI* m_pEleHelpCenter = nullptr;
  DuiLib::CControlUI* m_pEleReportProblem = nullptr;
  DuiLib::CLabelUI* m_pLbAbout = nullptr;
  DuiLib::CLabelUI* m_pLbHelpCenter = nullptr;
  DuiLib::CLabelUI* m_pLbReportProblem = nullptr;
};
