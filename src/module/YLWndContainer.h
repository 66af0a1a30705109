#pragma once
// Owns the module's dialogs and stand-alone windows, one instance per kind; answers the
// host's questions about the two top-level windows and switches between sign-in mode and
// main-window mode.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CFTEWindowEx;
class INewTipXWndActionSink;
class CNewTooltipWnd;
class CNewTooltipWithCloseWnd;
class INewTooltipWndActionHandler;
class CPopupWindow;
class CSimpleMessageDialog;
namespace Skarn {
class CMessageDlgEx;
}

namespace DuiLib {
class CControlUI;
}

class CYLWndContainer {
 public:
  static CYLWndContainer* GetInstance();

  void InitWindows();
  void DestroyAll();
  // Sign-out: destroys the chat-side windows and keeps the sign-in related ones.
  void DestroyAllExcept();

  HWND GetWindowHandleByKind(int kind);
  BOOL IsWindowOfKindVisible(int kind);
  int ShowMainWindow(int action, int hostMode);

  HWND GetMainFrameHwnd();
  HWND GetActiveMainHwnd();

  void OpenMainFrame();
  void ShowSignInWindow(WPARAM unused, BOOL raise);
  void ShowSignInWindowWithNotice(WPARAM unused, const WCHAR* notice);
  void HideSignInWindow();
  void HideVisibleSignInWindow();
  void ActivateMainWindow();
  void MinimizeAll();
  void RestoreAll();

  // An auto-closing tip on the main window at its scale, with the tip manager's values as
  // callers pass them after the owner and the scale.
  void ShowTipOnMainFrame(const Vrel::CString& text, int kind, int timeoutMs,
                          const Vrel::CString& linkText, int actionKind,
                          INewTipXWndActionSink* actionSink, const Vrel::CString& key,
                          bool persistent, int sinkKind, bool forceCloseButton);

  int GetMode() const { return m_mode; }
  // The simple message dialog shown last; null when there is none.
  CSimpleMessageDialog* GetSimpleMessageDialog() const { return m_pSimpleMsgDlg; }
  CFTEWindowEx* GetSignInWindow() const { return m_pSignInWnd; }
  // The sign-in window deletes itself when its window is destroyed; it clears its field
  // through this call first.
  void OnSignInWindowDestroyed(CFTEWindowEx* window);

  // Tooltips of the chat pages; each does nothing without an anchor control.
  // The small dark tooltip above the control (maximum width 180, gap 3, no link).
  void ShowSmallTooltip(DuiLib::CControlUI* control, const Vrel::CStringW& text);
  // Hides and destroys the small tooltip's window when it has one.
  void CloseSmallTooltip();
  // The tooltip with close button below the control; closing it sets *closedFlag to 1.
  void ShowTooltipWithClose(DuiLib::CControlUI* control, const Vrel::CStringW& text,
                            int* closedFlag);
  BOOL IsTooltipWithCloseVisible();
  // No operation fills the second tooltip with close button, so it is never visible.
  BOOL IsSecondTooltipWithCloseVisible();
  // The shared light tooltip, with the caller's values.
  void ShowNewTooltip(DuiLib::CControlUI* control, const Vrel::CStringW& text, int maxWidth,
                      int gap, bool linkMode, const Vrel::CStringW& linkText,
                      INewTooltipWndActionHandler* handler, bool closeOnTextClick);
  void HideNewTooltip();

 private:
  friend class CYLWndContainerTestApi;

  CYLWndContainer() = default;
  bool IsSignInWindowAlive() const;
  void DestroySignInWindow();
  // Runs the destroy steps of one pass (Uninit or sign-out) in the order of its table.
  void RunDestroyTable(bool atUninit);

  // Destroys the popup's window when it has one, then deletes the popup.
  template <class Popup>
  static void DestroyPopup(Popup*& popup);

  CFTEWindowEx* m_pSignInWnd = nullptr;
  Skarn::CMessageDlgEx* m_pMessageDlg = nullptr;
  CSimpleMessageDialog* m_pStatusDlg = nullptr;
  CSimpleMessageDialog* m_pSimpleMsgDlg = nullptr;
  CNewTooltipWnd* m_pSmallTooltip = nullptr;
  CNewTooltipWithCloseWnd* m_pTooltipWithClose = nullptr;
  CNewTooltipWnd* m_pSharedTooltip = nullptr;
  CNewTooltipWithCloseWnd* m_pSecondTooltipWithClose = nullptr;
  // 0: sign-in mode (the sign-in window is the top-level window); 1: main-window mode.
  int m_mode = 0;
};
