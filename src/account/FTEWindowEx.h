#pragma once
// The first-run and sign-in window: one window built from its layout whose content is
// switched between pages, each page showing one of six panels. The window container creates
// it (as the edition's subclass) and shows, hides and raises it; the object deletes itself
// when its window is destroyed.

#include "module/NotificationCenter.h"
#include "module/PTUIEventHandlerBase.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CControlUI;
class CEditUI;
class CLabelUI;
}  // namespace DuiLib

class CFTEWindowEx : public Skarn::CKUIWindowBaseImpl,
                     public INotifcationHandler,
                     public Vrel::CTimerProc,
                     public CPTUIEventHandlerBase {
 public:
  // The six panels of the layout, in the order the page table names them.
  enum Panel {
    kPanelStart,
    kPanelSignIn,
    kPanelSso,
    kPanelWaiting,
    kPanelAge,
    kPanelMfa,
    kPanelCount
  };
  static constexpr int kLastPage = 13;
  // Private message: refresh the page (wParam: the page to resume on).
  static constexpr UINT kMsgRefreshPage = WM_APP + 6;

  CFTEWindowEx();
  ~CFTEWindowEx() override;

  // The window's show operation: a show command, refused (the window stays hidden) while
  // the app module asks the client to hide its interface.
  virtual void ShowWindow(int nCmdShow);
  // Restores a minimised or maximised window and centres it on its screen.
  void RestoreAndCenterWindow();
  // Lets the edition see (or take over) the switch first, then records the page
  // and shows its panel; a page above the last one is only recorded.
  void ShowPage(int page, int flag);
  // Exactly the given panel visible; kPanelCount hides all six.
  void ShowPanel(int panel);
  int GetCurrentPage() const { return m_nCurPage; }

  // The inactive sign-out message: stored by the container, shown once, then emptied.
  void SetNoticeText(const WCHAR* text);
  void ShowNotice(BOOL show);

  // How often the page refresh was asked for, and the page of the last request; the flows
  // that act on it arrive with the sign-in pages.
  int GetRefreshRequestCount() const { return m_nRefreshRequests; }
  int GetLastRefreshPage() const { return m_nLastRefreshPage; }

  // Controls the edition acts on; null when the layout lacks them.
  DuiLib::CEditUI* GetSsoEdit() const { return m_pEditSso; }
  DuiLib::CLabelUI* GetCompanyDomainLink() const { return m_pLbGetCompanyDomain; }
  DuiLib::CControlUI* GetSsoDomainCombo() const { return m_pSsoComboDomains; }
  DuiLib::CControlUI* GetPrivacyDiv() const { return m_pCtrlPrivacyDiv; }
  DuiLib::CLabelUI* GetPhoneSignInLink() const { return m_pLbPhoneMessageLogin; }
  DuiLib::CLabelUI* GetInactiveLogoutLabel() const { return m_pLbInactiveLogout; }
  DuiLib::CControlUI* GetPanel(int panel) const;

  // INotifcationHandler: the sign-in outcomes arrive with the sign-in flows.
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // Vrel::CTimerProc: no timers run yet.
  void OnTimer(Vrel::CTimerID* timer) override;
  // CPTUIEventHandlerBase: the sign-in method menus report here.
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;
  LRESULT OnUIEventEx(int code, WPARAM value1, LPARAM value2, LPARAM value3) override;

 protected:
  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND hWnd) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  void InitWindow() override;
  UINT GetSkinRes() override;

  // Binds every named control of the layout; a missing one is logged and left null.
  void InitControls();
  void ResetControlPointers();
  bool HasPaintManager() const;
  void StoreCurrentPage(int page) { m_nCurPage = page; }

 private:
  template <class T>
  T* Bind(LPCTSTR name);

  int m_nCurPage = 0;
  int m_nRefreshRequests = 0;
  int m_nLastRefreshPage = -1;
  Vrel::CStringW m_strInactiveLogoutMsg;

  DuiLib::CControlUI* m_pPanels[kPanelCount] = {};
  DuiLib::CEditUI* m_pEditSso = nullptr;
  DuiLib::CLabelUI* m_pLbGetCompanyDomain = nullptr;
  DuiLib::CControlUI* m_pSsoComboDomains = nullptr;
  DuiLib::CControlUI* m_pCtrlPrivacyDiv = nullptr;
  DuiLib::CLabelUI* m_pLbPhoneMessageLogin = nullptr;
  DuiLib::CLabelUI* m_pLbInactiveLogout = nullptr;
};
