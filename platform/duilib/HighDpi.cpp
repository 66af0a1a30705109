/*
 * Converts between logical units (96 to the inch) and device pixels, and answers questions about
 * windows, monitors, fonts and icons in those terms. Geometry goes through ScaleSaturated, while
 * fonts and scale percentages go through MulDivRound, which answers -1 when the result is out of
 * range. The window and monitor rectangle functions that take a scale turn it into a DPI with
 * DpiFromScale, then convert edge by edge. The position flag is separate per-thread state whose
 * set and restore calls must pair up.
 */
#include "duilib/HighDpi.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "duilib/Win32Deps.h"
#include "win32/WinRes.h"

namespace DuiLib {

CHighDpi::CHighDpi(int dpi) : m_nDPI(dpi > 0 ? dpi : 96) {}

void CHighDpi::SetDPI(int dpi) { m_nDPI = dpi > 0 ? dpi : 96; }

// Multiplies in 64 bits, so the product of two ints cannot overflow, then adds half the divisor to
// the magnitude and divides. The sign is put back last, which rounds halves away from zero.
// MulDivRound(100, 144, 96) is (14400 + 48) / 96 = 150. A zero denominator or a magnitude above
// INT_MAX answers -1, the same value as a true result of -1.
int CHighDpi::MulDivRound(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  int64_t p = static_cast<int64_t>(number) * numerator;
  int64_t half = (denominator < 0 ? -denominator : denominator) / 2;
  bool negative = (p < 0) != (denominator < 0);
  int64_t ap = p < 0 ? -p : p;
  int64_t ad = denominator < 0 ? -static_cast<int64_t>(denominator) : denominator;
  int64_t q = (ap + half) / ad;
  if (q > std::numeric_limits<int>::max()) return -1;
  return static_cast<int>(negative ? -q : q);
}

namespace {

// MulDivRound for geometry: a result beyond 32 bits saturates instead of answering -1, so a
// huge logical size stays a huge pixel size at any DPI.
int ScaleSaturated(int number, int numerator, int denominator) {
  int64_t p = static_cast<int64_t>(number) * numerator;
  // Never 0 here: the callers divide by 96, by 100 or by a DPI they have found to be positive.
  int64_t d = denominator;
  if (d < 0) {
    p = -p;
    d = -d;
  }
  // Rounds the magnitude, so negative coordinates mirror positive ones: -15 at 120 DPI is -1800 /
  // 96, worked out as (1800 + 48) / 96 = 19 and returned as -19.
  int64_t q = (p < 0 ? -p + d / 2 : p + d / 2) / d;
  if (p < 0) q = -q;
  if (q > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (q < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(q);
}

}  // namespace

int CHighDpi::ToPixel(int logical, int dpi) {
  return dpi == 96 ? logical : ScaleSaturated(logical, dpi, 96);
}
// The DPI is the divisor here, so a value of 0 or less hands the pixels back unchanged.
int CHighDpi::ToLogic(int pixel, int dpi) {
  return dpi == 96 || dpi <= 0 ? pixel : ScaleSaturated(pixel, 96, dpi);
}
int CHighDpi::ConvertPixel(int pixel, int fromDpi, int toDpi) {
  return fromDpi == toDpi || fromDpi <= 0 ? pixel : ScaleSaturated(pixel, toDpi, fromDpi);
}
int CHighDpi::CalculateScaleFactor(int dpi) { return MulDivRound(100, dpi > 0 ? dpi : 96, 96); }
// 125 gives 120. Where the DPI has to be rounded the percentage still comes back: 110 gives 106,
// and CalculateScaleFactor(106) is 110 again.
int CHighDpi::DpiFromScale(int scale) { return scale > 0 ? ScaleSaturated(scale, 96, 100) : 96; }

RECT CHighDpi::ConvertPixel(const RECT& rc, int fromDpi, int toDpi) {
  return {ConvertPixel(rc.left, fromDpi, toDpi), ConvertPixel(rc.top, fromDpi, toDpi),
          ConvertPixel(rc.right, fromDpi, toDpi), ConvertPixel(rc.bottom, fromDpi, toDpi)};
}
RECT CHighDpi::ToPixel(const RECT& rc, int dpi) {
  return {ToPixel(rc.left, dpi), ToPixel(rc.top, dpi), ToPixel(rc.right, dpi),
          ToPixel(rc.bottom, dpi)};
}

BOOL CHighDpi::AdjustWindowRectExHdpi(RECT* rc, DWORD style, BOOL menu, DWORD exStyle, int scale) {
  if (!rc) return FALSE;
  int dpi = DpiFromScale(scale);
  // The frame alone, so that the client rectangle itself is never rounded twice.
  RECT frame = {0, 0, 0, 0};
  // On failure rc has not been touched yet, so the caller keeps its client rectangle.
  if (!AdjustWindowRectExForDpi(&frame, style, menu, exStyle, static_cast<UINT>(dpi))) return FALSE;
  // Growing an empty rectangle puts the frame's left and top at negative coordinates, hence the
  // negation. At 150 percent a left edge of -12 pixels moves rc->left out by 8 logical units.
  rc->left -= ToLogic(-frame.left, dpi);
  rc->top -= ToLogic(-frame.top, dpi);
  rc->right += ToLogic(frame.right, dpi);
  rc->bottom += ToLogic(frame.bottom, dpi);
  return TRUE;
}

BOOL CHighDpi::FitWindowRectHdpi(RECT* rc, int scale) {
  if (!rc) return FALSE;
  *rc = ToPixel(*rc, DpiFromScale(scale));
  return TRUE;
}

BOOL CHighDpi::GetWindowRectHdpi(HWND hWnd, RECT* rc) {
  if (!rc) return FALSE;
  return GetWindowRect(hWnd, rc);
}

BOOL CHighDpi::ScreenToClientHdpi(HWND hWnd, POINT* pt, int scale) {
  if (!pt || scale <= 0 || !IsWindow(hWnd)) return FALSE;
  return ScreenToClient(hWnd, pt);
}

BOOL CHighDpi::ClientToScreenHdpi(HWND hWnd, POINT* pt, int scale) {
  if (!pt || scale <= 0 || !IsWindow(hWnd)) return FALSE;
  return ClientToScreen(hWnd, pt);
}

RECT CHighDpi::GetNearScreenRectByRectHdpi(const RECT& rc, BOOL bWorkArea, int scale) {
  int dpi = DpiFromScale(scale);
  // MonitorFromRect compares with the desktop in pixels, so the logical rectangle is converted
  // first. The answer goes back through the same DPI, not through that of the monitor found.
  RECT pixels = ToPixel(rc, dpi);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  HMONITOR monitor = MonitorFromRect(&pixels, MONITOR_DEFAULTTONEAREST);
  if (!monitor || !GetMonitorInfoW(monitor, &info)) return {0, 0, 0, 0};
  const RECT& screen = bWorkArea ? info.rcWork : info.rcMonitor;
  return {ToLogic(screen.left, dpi), ToLogic(screen.top, dpi), ToLogic(screen.right, dpi),
          ToLogic(screen.bottom, dpi)};
}

RECT CHighDpi::GetNearScreenRectHdpi(HWND hWnd, BOOL bWorkArea, int dpi) {
  if (dpi <= 0) dpi = 96;
  HMONITOR monitor = hWnd && IsWindow(hWnd)
                         ? MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST)
                         : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!monitor || !GetMonitorInfoW(monitor, &info)) return {0, 0, 0, 0};
  const RECT& screen = bWorkArea ? info.rcWork : info.rcMonitor;
  return {ToLogic(screen.left, dpi), ToLogic(screen.top, dpi), ToLogic(screen.right, dpi),
          ToLogic(screen.bottom, dpi)};
}

RECT CHighDpi::ToPixel(const RECT& rc) const {
  return {ToPixel(rc.left), ToPixel(rc.top), ToPixel(rc.right), ToPixel(rc.bottom)};
}
SIZE CHighDpi::ToPixel(const SIZE& sz) const { return {ToPixel(sz.cx), ToPixel(sz.cy)}; }
POINT CHighDpi::ToPixel(const POINT& pt) const { return {ToPixel(pt.x), ToPixel(pt.y)}; }
RECT CHighDpi::ToLogic(const RECT& rc) const {
  return {ToLogic(rc.left), ToLogic(rc.top), ToLogic(rc.right), ToLogic(rc.bottom)};
}
SIZE CHighDpi::ToLogic(const SIZE& sz) const { return {ToLogic(sz.cx), ToLogic(sz.cy)}; }

int CHighDpi::GetPrimaryScreenDpi() {
  UINT dpi = GetDpiForSystem();
  return dpi > 0 ? static_cast<int>(dpi) : 96;
}

int CHighDpi::GetDpiFromRect(const RECT& rc) {
  HMONITOR monitor = MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST);
  UINT x = 0, y = 0;
  // Windows reports equal horizontal and vertical figures, so x alone is enough. Any failure falls
  // back to the system DPI.
  if (monitor && SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && x > 0)
    return static_cast<int>(x);
  return GetPrimaryScreenDpi();
}

HICON CHighDpi::LoadIconHighDpi(HINSTANCE hInst, LPCTSTR name, int dpi, int logicalSize) {
  if (dpi <= 0) dpi = GetPrimaryScreenDpi();
  int size = ToPixel(logicalSize, dpi);
  // Without LR_SHARED this icon belongs to the caller, who must destroy it; the LoadIconW fallback
  // below returns a shared one, which is not destroyed.
  if (HANDLE icon = LoadImageW(hInst, name, IMAGE_ICON, size, size, LR_DEFAULTCOLOR))
    return static_cast<HICON>(icon);
  return LoadIconW(hInst, name);
}

RECT CHighDpi::GetPrimaryScreenRectHdpi(BOOL bWorkArea) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info))
    return RECT{0, 0, 0, 0};
  const RECT& rc = bWorkArea ? info.rcWork : info.rcMonitor;
  const int dpi = GetPrimaryScreenDpi();
  return RECT{ToLogic(rc.left, dpi), ToLogic(rc.top, dpi), ToLogic(rc.right, dpi),
              ToLogic(rc.bottom, dpi)};
}

HFONT CHighDpi::CreateFontIndirectHdpi(const LOGFONTW* lf, int scale) {
  if (!lf) return nullptr;
  LOGFONTW scaled = *lf;
  if (scale > 0 && scale != 100) {
    // The sign of lfHeight survives, which matters because a negative height asks for a character
    // height and a positive one for a cell height: -11 at 150 percent becomes -17. A width of 0
    // stays 0, so the font mapper still picks the width.
    scaled.lfHeight = MulDivRound(lf->lfHeight, scale, 100);
    scaled.lfWidth = MulDivRound(lf->lfWidth, scale, 100);
  }
  return CreateFontIndirectW(&scaled);
}

namespace {
// Windows are moved on their own thread only, so each thread keeps its own bracket.
thread_local BOOL hdpiPositionFlag = FALSE;
// The flags replaced by SetPositionFlag calls not yet restored, innermost last.
thread_local std::vector<BOOL> hdpiSavedPositionFlags;
}  // namespace

void CHighDpi::SetPositionFlag(BOOL flag) {
  hdpiSavedPositionFlags.push_back(hdpiPositionFlag);
  hdpiPositionFlag = flag;
}

// After SetPositionFlag(TRUE) and then SetPositionFlag(FALSE), the first restore gives TRUE and
// the second the flag from before both. A restore with nothing saved resets the flag to FALSE.
void CHighDpi::RestorePositionFlag() {
  if (hdpiSavedPositionFlags.empty()) {
    hdpiPositionFlag = FALSE;
    return;
  }
  hdpiPositionFlag = hdpiSavedPositionFlags.back();
  hdpiSavedPositionFlags.pop_back();
}

BOOL CHighDpi::GetPositionFlag() { return hdpiPositionFlag; }

}  // namespace DuiLib
