#pragma once
// Scaling between logical (design) units and device pixels. A paint manager holds one of
// these at its window's DPI; layouts keep logical sizes and scale them on use, so a DPI
// change is a new DPI and a re-layout, not a rewrite of every size.

#include "win32/WinGdi.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CHighDpi {
 public:
  explicit CHighDpi(int dpi = 96);

  int GetDPI() const { return m_nDPI; }
  void SetDPI(int dpi);
  // The scale as a percentage (100 at 96 DPI, 150 at 144 DPI).
  int GetScale() const { return CalculateScaleFactor(m_nDPI); }

  int ToPixel(int logical) const { return ToPixel(logical, m_nDPI); }
  int ToLogic(int pixel) const { return ToLogic(pixel, m_nDPI); }
  RECT ToPixel(const RECT& rc) const;
  SIZE ToPixel(const SIZE& sz) const;
  POINT ToPixel(const POINT& pt) const;
  RECT ToLogic(const RECT& rc) const;
  SIZE ToLogic(const SIZE& sz) const;

  // MulDiv(v, dpi, 96) and back; rounding is to the nearest, halves away from zero, and a
  // result beyond 32 bits saturates.
  static int ToPixel(int logical, int dpi);
  static int ToLogic(int pixel, int dpi);
  // A value in pixels at one DPI converted to pixels at another.
  static int ConvertPixel(int pixel, int fromDpi, int toDpi);
  static bool IsIdenticalScale(int dpiA, int dpiB) {
    return CalculateScaleFactor(dpiA) == CalculateScaleFactor(dpiB);
  }
  static int CalculateScaleFactor(int dpi);
  // The DPI of a scale factor in percent (144 for 150); 96 for a scale of 0 or less.
  static int DpiFromScale(int scale);
  static int MulDivRound(int number, int numerator, int denominator);
  // A rectangle's four edges converted as ConvertPixel does.
  static RECT ConvertPixel(const RECT& rc, int fromDpi, int toDpi);
  // A rectangle in logical units converted to pixels at a DPI.
  static RECT ToPixel(const RECT& rc, int dpi);

  // A client rectangle in logical units at a scale (percent) grown by the frame a window of
  // the style has at that scale, the frame converted to logical units too; so a caller
  // keeps working in one unit and converts the result once.
  static BOOL AdjustWindowRectExHdpi(RECT* rc, DWORD style, BOOL menu, DWORD exStyle, int scale);
  // A window rectangle worked out in logical units at a scale (percent), made the pixel
  // rectangle the window takes: edge by edge, so neighbouring windows keep their seams.
  static BOOL FitWindowRectHdpi(RECT* rc, int scale);
  // A font of a description in logical units at a scale (percent): its height and width
  // scaled to pixels; null for a null description.
  static HFONT CreateFontIndirectHdpi(const LOGFONTW* lf, int scale);
  // A window's rectangle in screen pixels, whatever the scale of the monitor it is on.
  static BOOL GetWindowRectHdpi(HWND hWnd, RECT* rc);
  // The monitor nearest a rectangle given in logical units at a scale: with bWorkArea its
  // work area, else its whole rectangle, in logical units at the same scale.
  static RECT GetNearScreenRectByRectHdpi(const RECT& rc, BOOL bWorkArea, int scale);
  // The monitor nearest a window (the primary one for a null handle or one that is no
  // window): with bWorkArea its work area, else its whole rectangle, in logical units at
  // `dpi` (pixels for 96; a DPI of 0 or less counts as 96).
  static RECT GetNearScreenRectHdpi(HWND hWnd, BOOL bWorkArea, int dpi);

  // Between screen and client coordinates of a window at a scale (percent). Windows and
  // their controls are laid out in pixels at their own scale, so the conversion moves the
  // point by the client area's origin; false for a null point, a scale of 0 or less, or a
  // handle that is no window (the point is left alone).
  static BOOL ScreenToClientHdpi(HWND hWnd, POINT* pt, int scale);
  static BOOL ClientToScreenHdpi(HWND hWnd, POINT* pt, int scale);

  // Per-monitor figures of the desktop.
  static int GetPrimaryScreenDpi();
  // The DPI of the monitor a rectangle (screen pixels) lies on most.
  static int GetDpiFromRect(const RECT& rc);
  // An icon resource at logicalSize x logicalSize scaled to the DPI (0: the primary
  // screen's); the plain icon when no size-specific one can be loaded.
  static HICON LoadIconHighDpi(HINSTANCE hInst, LPCTSTR name, int dpi = 0, int logicalSize = 16);

 private:
  int m_nDPI;

  // The primary screen in logical units
 public:
  // The primary monitor's work area (bWorkArea) or whole rectangle, each edge converted to
  // logical units at that monitor's DPI.
  static RECT GetPrimaryScreenRectHdpi(BOOL bWorkArea);

  // The position flag: set while a window moves itself by sizes already in pixels at its
  // own scale, so the DPI face leaves the move as it is. The bracket nests: each
  // SetPositionFlag saves the flag it replaces and RestorePositionFlag puts that back.
  static void SetPositionFlag(BOOL flag = TRUE);
  static void RestorePositionFlag();
  static BOOL GetPositionFlag();
};

}  // namespace DuiLib
