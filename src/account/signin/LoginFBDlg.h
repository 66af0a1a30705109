#pragma once
// The embedded web sign-in host: a child window covering the sign-in window's client area
// while a provider's page is shown there. It holds one empty child window (`CWebBrowseDlg`)
// whose handle the app module's browser attaches to, asks the browser to be created,
// activated, attached again after every move or resize, and closed when the host goes.

#include <memory>

#include "account/signin/WebBrowseDlg.h"
#include "duilib/WindowImplHdpi.h"
#include "duilib/WindowScalable.h"

class IWebLoginHelper;

class CLoginFBDlg : public DuiLib::CWindowImplHdpi<CLoginFBDlg>, public DuiLib::CWindowScalable {
 public:
  DECLARE_WND_CLASS(u"TKLoginFBWnd")

  static constexpr DWORD kHostStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  static constexpr WCHAR kChildTitle[] = u"TKFBWndHelper";

  CLoginFBDlg() = default;
  ~CLoginFBDlg() override;

  // Creates the host as a child of `parent` (no title); the rectangle is in logical units
  // at the parent's DPI, which the host takes as its own.
  HWND Create(HWND parent, const RECT& rc);
  // Creates the browser inside the child window when it has none; true when the browser
  // window exists and is ready.
  bool PrepareBrowser();
  // Activates the browser when its window exists.
  void ActivateBrowser();
  // The child fills the host's client area and the browser is attached to it again.
  void FitBrowser();
  // The child's place refreshed in place, and the browser attached to it again.
  void ReattachBrowser();
  // The child's place refreshed in place.
  void RefreshChild();
  // Moves the child window; the values are pixels at the host's scale.
  BOOL SetChildPos(int x, int y, int cx, int cy, UINT flags);

  HWND GetChildWindow() const;

  BEGIN_MSG_MAP(CLoginFBDlg)
    MESSAGE_HANDLER(WM_CREATE, OnCreate)
    MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
    MESSAGE_HANDLER(WM_CLOSE, OnClose)
    MESSAGE_HANDLER(WM_SIZE, OnSize)
  END_MSG_MAP()

 protected:
  // The scale follows the window's new DPI and the child is fitted again.
  void OnDpiChanged(int newDpi, int oldDpi) override;

 private:
  friend class CLoginFBDlgTestApi;

  const CWebBrowseDlg* GetChild() const { return m_pChild.get(); }

  LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
  LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
  LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
  LRESULT OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
  // The app module's browser helper; null without the app interface or the helper.
  static IWebLoginHelper* Helper();
  // The helper's browser window, null when there is none.
  static HWND BrowserWindow(IWebLoginHelper* helper);

  std::unique_ptr<CWebBrowseDlg> m_pChild;
};
