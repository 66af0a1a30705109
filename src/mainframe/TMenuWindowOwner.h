#pragma once
// A window that owns a drop-down menu window anchored to one of its controls (the main
// window's quick search list): the owner's own messages close the menu or pass keys and
// clicks to it while it is shown. The owner chains it into its message handling.

#include "win32/WinTypes.h"

class CMenuWindowBase;

class TMenuWindowOwner {
 public:
  // The menu is not owned; it must outlive the owner or be reset to null.
  void SetMenuWindow(CMenuWindowBase* menu) { m_pMenuWindow = menu; }
  CMenuWindowBase* GetMenuWindow() const { return m_pMenuWindow; }

  // True when the menu used the message and the owner must not handle it further.
  bool HandleMenuOwnerMessage(HWND owner, UINT uMsg, WPARAM wParam, LPARAM lParam);

 protected:
  ~TMenuWindowOwner() = default;

 private:
  void CloseMenu();

  CMenuWindowBase* m_pMenuWindow = nullptr;
};
