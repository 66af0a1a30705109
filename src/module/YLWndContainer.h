#pragma once
// Owns the module's dialogs and stand-alone windows, one instance per kind; answers the
// host's questions about the two top-level windows and switches between sign-in mode and
// main-window mode.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CFTEWindowEx;
class INewTipXWndActionSink;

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
  CFTEWindowEx* GetSignInWindow() const { return m_pSignInWnd; }
  // The sign-in window deletes itself when its window is destroyed; it clears its field
  // through this call first.
  void OnSignInWindowDestroyed(CFTEWindowEx* window);

 private:
  friend class CYLWndContainerTestApi;

  CYLWndContainer() = default;
  bool IsSignInWindowAlive() const;
  void DestroySignInWindow();
  // Runs the destroy steps of one pass (Uninit or sign-out) in the order of its table.
  void RunDestroyTable(bool atUninit);

  CFTEWindowEx* m_pSignInWnd = nullptr;
  // 0: sign-in mode (the sign-in window is the top-level window); 1: main-window mode.
  int m_mode = 0;
};
