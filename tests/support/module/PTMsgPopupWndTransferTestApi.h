#pragma once
// What the popup transfer keeps to itself, for tests: the minutes each away tip counted and
// the availability each tip last showed.

#include <cstdint>
#include <map>

#include "notifications/presence/PTMsgPopupWndTransfer.h"

class CAutoCloseTooltipWithXWnd;

class CPTMsgPopupWndTransferTestApi {
 public:
  static const std::map<CAutoCloseTooltipWithXWnd*, uint32_t>& GetMinutesMap(
      const CPTMsgPopupWndTransfer& transfer) {
    return transfer.GetMinutesMap();
  }
  static const std::map<CAutoCloseTooltipWithXWnd*, int>& GetAvailabilityMap(
      const CPTMsgPopupWndTransfer& transfer) {
    return transfer.GetAvailabilityMap();
  }
};
