#pragma once
// Reaches the shadow frame's picture, to take it away as a failed load would, or to tell
// whether one was loaded.

#include "mainframe/ShadowFrame.h"
#include "skarn/TKPictureMgr.h"

class CShadowFrameTestApi {
 public:
  static void DropPicture(CShadowFrame& frame) {
    if (frame.m_pPicture) frame.m_pPicture->Release();
    frame.m_pPicture = nullptr;
  }
  static bool HasPicture(const CShadowFrame& frame) { return frame.m_pPicture != nullptr; }
};
