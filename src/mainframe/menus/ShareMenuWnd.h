#pragma once
// The share menu's popup (layout 11197): one row with the check box for sharing the
// computer's sound. It never takes the activation from the main window, closes when it
// loses the focus, and stays as it is when it moves to a monitor of another DPI.

#include "duilib/NotifyUI.h"
#include "mainframe/menus/MenuWndBase.h"
#include "module/PTUIViewBase.h"

namespace DuiLib {
class CCheckBoxUI;
}  // namespace DuiLib
class CShareMenuWndEventHandler;

class CShareMenuWnd : public CMenuWndBase, public CPTUIViewBase {
 public:
  static constexpr UINT kViewId = 10828;
  static constexpr UINT kLayoutId = 11197;

  CShareMenuWnd();
  ~CShareMenuWnd() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetLayoutId() override { return kLayoutId; }
  bool IsActivatable() override { return false; }
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  // Centred under the point, then the list takes the keyboard focus.
  void ShowAt(POINT pt) override;
  void OnMenuDestroy() override;
  void BuildAccItems() override;
  RECT GetItemRect(int child) override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

  // The width from the check box's text, the height from the layout.
  void LayoutMenu();
  // The check box from the stored option, disabled when the option is locked.
  void LoadOption();
  DuiLib::CCheckBoxUI* GetShareSoundsCheck() const { return m_pShareSounds; }

 private:
  bool OnListEvent(void* param);

  CShareMenuWndEventHandler* m_pHandler = nullptr;
  DuiLib::CCheckBoxUI* m_pShareSounds = nullptr;
};
