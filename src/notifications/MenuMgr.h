#pragma once
// The tray menu: built from menu resource 10000, fitted to the client's current face (the
// main window or the sign-in window), shown at the cursor from a hidden owner window and the
// command picked run here.

#include "duilib/WindowImpl.h"
#include "win32/WinTypes.h"

class CMenuMgr;

// The owner of the tray menu while it is up; a menu still open when the window goes is
// closed first.
class CMenuHandlerWnd : public DuiLib::CWindowImpl<CMenuHandlerWnd> {
 public:
  DECLARE_WND_CLASS(u"TKMenuHandlerWndClass")

  explicit CMenuHandlerWnd(CMenuMgr& owner) : m_owner(owner) {}

  BEGIN_MSG_MAP(CMenuHandlerWnd)
    MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
    MESSAGE_HANDLER(WM_CLOSE, OnClose)
  END_MSG_MAP()

 private:
  LRESULT OnDestroy(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnClose(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);

  CMenuMgr& m_owner;
};

class CMenuMgr {
 public:
  static constexpr UINT kMenuResource = 10000;

  // The one manager of the process. While the module has its tray the manager has a handler
  // window; the first call of a module's life makes it.
  static CMenuMgr* GetInstance();
  // Whether GetInstance was ever called: only then is there a menu to close at a quit.
  static bool Exists();

  void ShowTrayMenu();
  // Dismisses the menu that is up, if any.
  void CloseMenu();
  void RunCommand(UINT command);
  // Closes an open menu and destroys the handler window; until the module has a tray again
  // ShowTrayMenu and RunCommand do nothing.
  void ReleaseHandlerWnd();

  HWND GetHandlerHwnd() const;

  CMenuMgr(const CMenuMgr&) = delete;
  CMenuMgr& operator=(const CMenuMgr&) = delete;

 private:
  CMenuMgr() = default;
  ~CMenuMgr();

  bool HasHandlerWindow() const;
  void EnsureHandlerWindow();
  // Checks the command of the module's language in the language sub-menu and unchecks the
  // others.
  static void MarkLanguage(HMENU languageMenu);
  // Grays the commands that cannot run now or have nothing to run yet, in both menus.
  static void GrayUnavailableCommands(HMENU menu);
  static void FitToMainWindow(HMENU menu);
  static void FitToSignInWindow(HMENU menu);
  static POINT MenuPosition();
  // The posted half of the folder commands: the folder is asked for once the menu is gone.
  void OpenTrayFolder();

  CMenuHandlerWnd* m_handler = nullptr;
};
