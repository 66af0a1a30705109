#pragma once
// Reaches the layered frame's pictures, to take one away as a failed load would, and the
// state only its tests read or switch.

#include "controls/LayeredWndFrame.h"
#include "skarn/TKPictureMgr.h"

class CLayeredWndFrameTestApi {
 public:
  static void DropPicture(CLayeredWndFrame& frame, int style) {
    if (frame.m_pPics[style]) frame.m_pPics[style]->Release();
    frame.m_pPics[style] = nullptr;
  }
  static int GetStyle(const CLayeredWndFrame& frame) { return frame.GetStyle(); }
  static void SetRectMode(CLayeredWndFrame& frame, int mode) { frame.SetRectMode(mode); }
  static int GetRectMode(const CLayeredWndFrame& frame) { return frame.GetRectMode(); }
};
