#pragma once
// The top-level window of the signed-in client: a tab bar over a tab layout of the five
// pages (1 home, 2 chat, 3 phone, 4 meetings, 5 contacts). Its controller creates, shows
// and destroys it; a tab the user selects goes to the controller, which switches the page.

#include "module/PTUIViewBase.h"
#include "module/PTUIWinPopupBase.h"

namespace DuiLib {
class CContainerUI;
class COptionUI;
class CTabLayoutUI;
}  // namespace DuiLib

class CMainFrameController;

class CMainFrameWindow : public CPTUIWinPopupBase, public CPTUIViewBase {
 public:
  static constexpr int kPageCount = 5;

  CMainFrameWindow();
  ~CMainFrameWindow() override;

  // The controller that created the window; it answers the layout's custom classes and
  // hears the tab selections.
  void SetOwnerController(CMainFrameController* controller) { m_pOwner = controller; }

  // Selects the page's panel; any value outside 1-5 selects the home page.
  void ShowPage(int page);
  // Selects the page's tab button unless it is selected already.
  void SelectTab(int page);
  // The page of the selected tab button; 0 when none is.
  int GetSelectedTabPage() const;
  // Ctrl+Tab: moves the selection to the next (or previous) usable tab, wrapping at the
  // ends, and activates it so that its page is shown.
  void SwitchPage(bool forward);

  // Centres the window on its screen the first time it is shown.
  void PlaceWindow();
  bool IsPlaced() const { return m_bPlaced; }

  DuiLib::CContainerUI* GetTabBar() const { return m_pTabBar; }
  DuiLib::CTabLayoutUI* GetPageLayout() const { return m_pPageLayout; }
  DuiLib::COptionUI* GetTabButton(int page) const;

  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;
  void QelInitModuleEx(DuiLib::CControlUI* pControl, UINT uLayoutId,
                       DuiLib::CPaintManagerUI* pManager) override;

 protected:
  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void InitWindow() override;

 private:
  template <class T>
  T* Bind(LPCTSTR name);
  void ForgetControls();
  // The index of a tab button in the tab bar; -1 for any other control.
  int TabIndexOf(DuiLib::CControlUI* control) const;

  CMainFrameController* m_pOwner = nullptr;
  DuiLib::CContainerUI* m_pTabBar = nullptr;
  DuiLib::CTabLayoutUI* m_pPageLayout = nullptr;
  DuiLib::COptionUI* m_pTabButtons[kPageCount] = {};
  bool m_bPlaced = false;
};
