#pragma once
// What the main window keeps to itself, for tests: whether it holds the taskbar's interface,
// and the tab bar and page layout it bound.

#include "duilib/UIlib.h"
#include "mainframe/MainFrameWindow.h"

class CMainFrameWindowTestApi {
 public:
  static bool IsTaskbarReady(const CMainFrameWindow& window) { return window.IsTaskbarReady(); }
  static DuiLib::CContainerUI* GetTabBar(const CMainFrameWindow& window) {
    return window.GetTabBar();
  }
  static DuiLib::CTabLayoutUI* GetPageLayout(const CMainFrameWindow& window) {
    return window.GetPageLayout();
  }
};
