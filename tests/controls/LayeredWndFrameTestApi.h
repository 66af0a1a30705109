#pragma once
// Reaches the layered frame's pictures, to take one away as a failed load would.

#include "controls/LayeredWndFrame.h"
#include "skarn/TKPictureMgr.h"

class CLayeredWndFrameTestApi {
 public:
  static void DropPicture(CLayeredWndFrame& frame, int style) {
    if (frame.m_pPics[style]) frame.m_pPics[style]->Release();
    frame.m_pPics[style] = nullptr;
  }
};
