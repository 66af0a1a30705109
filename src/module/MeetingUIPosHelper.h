#pragma once
// Sizing and placing of the meeting waiting windows against the meeting window. Each
// waiting window mixes this in and answers the two pure operations; the helpers turn those
// answers into a rectangle on the screen.

#include "win32/WinTypes.h"

class CMeetingUIPosHelper {
 public:
  virtual ~CMeetingUIPosHelper();

  // The window's size for a screen rectangle.
  virtual void GetWindowSize(RECT* pRect, const RECT& rcScreen) = 0;
  // The window's client rectangle in logical units for an anchor in logical units; the
  // flag says how the window reads the anchor.
  virtual void GetWindowRect(RECT* pRect, int nFlag, const RECT& rcAnchor) = 0;

  // A 16:9 size for a window on a screen: its height a multiple of 9 and at least 480.
  static void GetDefaultWindowSize(SIZE* pSize, const RECT& rcScreen);
  // The window's rectangle in device pixels, centred under the top of the anchor (device
  // pixels) and kept inside the nearest work area.
  void CalcWindowRect(RECT* pRect, const RECT& rcAnchor);
};
