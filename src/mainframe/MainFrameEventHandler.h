#pragma once
// What the main window reports to its controller and asks of it. The controller implements
// both faces; the window keeps them from the moment the controller links itself in.

#include "module/PTUIDataSourceBase.h"
#include "module/PTUIEventHandlerBase.h"
#include "win32/WinTypes.h"

class CMainFrameEventHandler : public CPTUIEventHandlerBase {
 public:
  // No view events of its own: the window calls the operations below.
  void OnUIEvent(int, WPARAM, LPARAM, LRESULT*) override {}

  // Sees every message of the main window before the window does; the answer is the
  // window procedure's result when handled is set.
  virtual LRESULT OnWindowMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& handled) = 0;
  // The user selected the tab with this index (0-4) of the tab bar.
  virtual void OnTabSelected(int index) = 0;
  // -1 a mouse click, 0 the keys Down, Space or Return, 1 the key Up.
  virtual void OnAvatarClicked(int focusHint) = 0;
  virtual void OnSearchTextChanged(const WCHAR* text) = 0;
  virtual void OnMeetingsMessage(WPARAM wParam, LPARAM lParam) = 0;
  virtual void ShowSearchWindow() = 0;
  virtual void RefreshBadges() = 0;
  virtual void OnDpiChanged() = 0;
  virtual BOOL IsInSizeMove() = 0;
  virtual void OnWindowMoved() = 0;
};

class CMainFrameDataSource : public CPTUIDataSourceBase {
 public:
  // 1 wide, 0 narrow.
  virtual int IsLandscapeMode() = 0;
  // 1 and the saved window rectangle of the mode; 0 when there is none.
  virtual int GetSavedFramePosition(int mode, RECT& rc) = 0;
};
