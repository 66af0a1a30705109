#pragma once
// A one-line bar at the top of an area of the main window (its top notifications, its call
// bar, the home page's bars). The bar says only whether it has something to show; the bar
// manager decides which one bar of all is visible. Layouts create it under
// "NotifyBarContainer"; its owner sets the priority and the masks once the layout is built.

#include "duilib/ContainerUI.h"

class CNotifyBarContainerUI : public DuiLib::CContainerUI {
 public:
  // Page bits: 1 home, 2 chat, 4 phone, 8 meetings, 16 contacts. Layout bits: 1 wide, 2
  // narrow.
  static constexpr int kAllPages = 31;
  static constexpr int kAllLayouts = 3;

  CNotifyBarContainerUI();
  ~CNotifyBarContainerUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // Higher wins when several bars want to show.
  void SetPriority(int priority) { m_priority = priority; }
  int GetPriority() const { return m_priority; }
  void SetPageMask(int mask) { m_pageMask = mask; }
  int GetPageMask() const { return m_pageMask; }
  void SetLayoutMask(int mask) { m_layoutMask = mask; }
  int GetLayoutMask() const { return m_layoutMask; }
  // Whether the bar has content to show; the manager chooses again at once.
  void SetWantShown(bool want);
  bool GetWantShown() const { return m_wantShown; }

 private:
  int m_priority = -1;
  int m_pageMask = kAllPages;
  int m_layoutMask = kAllLayouts;
  bool m_wantShown = false;
};
