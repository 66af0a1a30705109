#pragma once
// What the connecting notice keeps to itself, for tests: its spinner.

#include "account/dialogs/CommonConnectingWnd.h"

namespace Skarn {
class CAnimateWaitingImg;
}

class CCommonConnectingWndTestApi {
 public:
  static Skarn::CAnimateWaitingImg* GetWaitingImage(const CCommonConnectingWnd& window) {
    return window.GetWaitingImage();
  }
};
