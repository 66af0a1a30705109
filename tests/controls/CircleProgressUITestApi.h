#pragma once
// Reads back what the progress ring stored from its attributes and its progress.

#include "controls/CircleProgressUI.h"

class CCircleProgressUITestApi {
 public:
  static float GetProgress(const CCircleProgressUI& ring) { return ring.GetProgress(); }
  static DWORD GetCircleColor(const CCircleProgressUI& ring) { return ring.GetCircleColor(); }
  static DWORD GetProgressColor(const CCircleProgressUI& ring) { return ring.GetProgressColor(); }
};
