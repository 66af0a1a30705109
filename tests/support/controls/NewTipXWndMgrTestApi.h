#pragma once
// What the tip manager keeps to itself, for tests: its pool of free tips, the requests
// waiting for a place and whether their run is scheduled.

#include <memory>
#include <vector>

#include "controls/TipXWndMgr.h"

class CNewTipXWndMgrTestApi {
 public:
  static size_t GetFreeTipCount(const CNewTipXWndMgr& manager) { return manager.GetFreeTipCount(); }
  static const std::vector<std::unique_ptr<TipRequest>>& GetPendingTips(
      const CNewTipXWndMgr& manager) {
    return manager.GetPendingTips();
  }
  static bool IsPendingRunScheduled(const CNewTipXWndMgr& manager) {
    return manager.IsPendingRunScheduled();
  }
};
