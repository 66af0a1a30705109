#pragma once
// The do-not-disturb sub-menu's window (layout 11032): the turn-off item, six snooze periods
// and the quiet-hours schedule. Each chosen item becomes a command for the controller; the
// main menu drives the keys.

#include "mainframe/menus/SubMenuWnd.h"
#include "module/PTUIViewBase.h"

namespace DuiLib {
class CLabelUI;
}  // namespace DuiLib
class CDndSubMenuWndEventHandler;

class CDndSubMenuWnd : public CSubMenuWnd, public CPTUIViewBase {
 public:
  static constexpr UINT kViewId = 10824;
  static constexpr int kItemCount = 8;

  CDndSubMenuWnd();
  ~CDndSubMenuWnd() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetLayoutId() override;
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnMenuDestroy() override;
  void BuildAccItems() override;
  CPTUIViewBase* GetViewFace() override { return this; }

  // Finds the controls, sets the texts and hands the list to the menu base; nothing before
  // the content is built.
  void BindControls();
  // The turn-off item, and the separator under it, show exactly while do-not-disturb is on.
  void SetDoNotDisturbOn(bool on);

 private:
  bool OnScheduleTitleSize(void* param);
  bool HasAllControls() const;

  CDndSubMenuWndEventHandler* m_pHandler = nullptr;
  DuiLib::CListUI* m_pList = nullptr;
  // In item order: turn off, the six periods, the schedule.
  DuiLib::CLabelUI* m_pLabels[kItemCount] = {};
  DuiLib::CControlUI* m_pItems[kItemCount] = {};
};
