#pragma once
// The menu of the sign-in methods that do not fit on the sign-in window's three method
// buttons. One menu serves every sign-in window of the process: each new window attaches
// itself, and a window that goes away detaches, so a pick made later reaches nothing.

#include <vector>

#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Skarn {
class CSafeDrawMenu;
}
class CPTUIEventHandlerBase;

// One sign-in method as the window offers it: kind (0 single sign-on, 1 Google, 2 Facebook,
// 3 WeChat, 4 QQ, 5 Alipay, 6 more), its picture and its text.
struct tagLoginMethodEntry {
  int kind = -1;
  Vrel::CStringW icon;
  Vrel::CStringW label;
};

class CLoginMethodMenuHelper : public Skarn::IDrawMenuSink {
 public:
  static constexpr UINT kFirstCommand = 8132;
  static constexpr UINT kLastCommand = 8135;

  static CLoginMethodMenuHelper* GetInstance();

  // Creates the menu for the owner window; the pick goes to `sink` as its event 3
  // (command, kind).
  void Init(HWND owner, CPTUIEventHandlerBase* sink);
  // Forgets the sink when it is this one (its window goes away).
  void Detach(CPTUIEventHandlerBase* sink);
  // Opens the menu at the screen point with one item per entry (at most four).
  void Show(POINT anchor, const std::vector<tagLoginMethodEntry>& entries, HWND owner);
  bool IsShown() const;
  // A start posted for a sign-in window: it runs only while that window is still the
  // container's live sign-in window.
  void RunPostedMethod(HWND window, int kind);

  // Skarn::IDrawMenuSink
  void OnMenuCommand(int id) override;

 private:
  CLoginMethodMenuHelper() = default;
  ~CLoginMethodMenuHelper() override;
  CLoginMethodMenuHelper(const CLoginMethodMenuHelper&) = delete;
  CLoginMethodMenuHelper& operator=(const CLoginMethodMenuHelper&) = delete;

  Skarn::CSafeDrawMenu* m_pMenu = nullptr;
  HWND m_hOwner = nullptr;
  CPTUIEventHandlerBase* m_pSink = nullptr;
};
