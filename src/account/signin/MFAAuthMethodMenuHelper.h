#pragma once
// The small menu of the other second-factor methods, under the sign-in window's
// other-method link. One per process; it outlives the windows it serves, so a window
// detaches itself when it goes and a pick arriving after that reaches nothing.

#include <vector>

#include "skarn/DrawMenu.h"
#include "skarn/DrawMenuSink.h"
#include "win32/WinTypes.h"

class CPTUIEventHandlerBase;

class CMFAAuthMethodMenuHelper : public Skarn::IDrawMenuSink {
 public:
  // The command ids of the entries, in order.
  static constexpr UINT kFirstCommand = 8138;
  static constexpr UINT kLastCommand = 8140;
  struct Entry {
    int method;  // 0: no entry
    const WCHAR* text;
  };

  static CMFAAuthMethodMenuHelper* GetInstance();
  // Creates the menu for the owner window once and keeps the owner and the sink; a null
  // owner and sink detach the window that was attached.
  void Init(HWND owner, CPTUIEventHandlerBase* sink);
  // Detaches the sink only when it is the one attached.
  void Detach(CPTUIEventHandlerBase* sink);
  // Opens the menu centred under the anchor (screen point); nothing when the owner window is
  // gone, the menu is up already, or no entry has a method.
  void Show(POINT anchor, const std::vector<Entry>& entries, HWND owner);

  // Skarn::IDrawMenuSink
  void OnMenuCommand(int id) override;

 private:
  friend class CMFAAuthMethodMenuHelperTestApi;

  Skarn::CSafeDrawMenu* GetMenu() const { return m_pMenu; }

  CMFAAuthMethodMenuHelper() = default;
  ~CMFAAuthMethodMenuHelper() override;
  Skarn::CSafeDrawMenu* m_pMenu = nullptr;
  HWND m_hOwner = nullptr;
  CPTUIEventHandlerBase* m_pSink = nullptr;
};
