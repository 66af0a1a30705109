#pragma once
// Whether the mute tip's show timer runs, for tests.

#include "controls/MuteSessionTooltipHandler.h"

class CMuteSessionTooltipHandlerTestApi {
 public:
  static bool IsShowPending(const CMuteSessionTooltipHandler& handler) {
    return handler.IsShowPending();
  }
};
