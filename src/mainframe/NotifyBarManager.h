#pragma once
// Chooses the one notification bar of the process that is visible: among the bars that
// want to show and whose masks hold the main window's page and layout mode, the one of the
// highest priority (the earlier registered between equals); every other bar is hidden. It
// chooses again whenever a bar's wish, the page (300) or the layout mode (301) changes.
// Created on first use, it lives until the module is unloaded; UI thread only.

#include <vector>

#include "module/NotificationCenter.h"

class CNotifyBarContainerUI;

class CNotifyBarManager : public INotifcationHandler {
 public:
  static CNotifyBarManager& GetInstance();

  // Bars register for their whole life. Registering also subscribes the manager again,
  // since the hub forgets its handlers when a module run ends and the manager outlives it.
  void AddBar(CNotifyBarContainerUI* bar);
  void RemoveBar(CNotifyBarContainerUI* bar);
  void Refresh();

  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

 private:
  CNotifyBarManager();
  ~CNotifyBarManager();

  // In registration order.
  std::vector<CNotifyBarContainerUI*> m_bars;
};
