#include "module/MeetingUIPosHelper.h"

#include <algorithm>

#include "duilib/HighDpi.h"
#include "win32/Win32.h"

namespace {

// An overlapped window that clips its children and siblings: the frame the waiting windows
// have.
constexpr DWORD kWaitingWindowStyle = 0x06CF0000;
constexpr int kMaxScreenHeight = 1200;
constexpr int kMinWindowHeight = 480;
constexpr int kAnchorGap = 5;

}  // namespace

CMeetingUIPosHelper::~CMeetingUIPosHelper() = default;

void CMeetingUIPosHelper::GetDefaultWindowSize(SIZE* pSize, const RECT& rcScreen) {
  if (!pSize) return;
  int h = std::min<int>(rcScreen.bottom - rcScreen.top, kMaxScreenHeight);
  // Single precision on purpose: a double product of the same factors falls just below a
  // half on some heights and lands a whole step of 9 lower.
  float factor = 0.638f;
  if (h <= 720) factor = 0.8f;
  else if (h <= 800) factor = 0.75f;
  else if (h <= 900) factor = 0.7f;
  int height = static_cast<int>(static_cast<float>(h) * factor + 0.5f);
  height -= height % 9;
  height = std::max(height, kMinWindowHeight);
  pSize->cx = height / 9 * 16;
  pSize->cy = height;
}

void CMeetingUIPosHelper::CalcWindowRect(RECT* pRect, const RECT& rcAnchor) {
  if (!pRect) return;
  int dpi = DuiLib::CHighDpi::GetDpiFromRect(rcAnchor);
  int scale = DuiLib::CHighDpi::CalculateScaleFactor(dpi);
  RECT anchor = DuiLib::CHighDpi::ConvertPixel(rcAnchor, dpi, 96);

  RECT window = {0, 0, 0, 0};
  GetWindowRect(&window, 1, anchor);
  DuiLib::CHighDpi::AdjustWindowRectExHdpi(&window, kWaitingWindowStyle, FALSE, 0, scale);
  int width = window.right - window.left;
  int height = window.bottom - window.top;

  RECT work = DuiLib::CHighDpi::GetNearScreenRectByRectHdpi(anchor, TRUE, scale);
  RECT rc;
  rc.left = std::max<int>(work.left, anchor.left + (anchor.right - anchor.left - width) / 2);
  rc.right = std::min<int>(rc.left + width, work.right);
  rc.top = std::max<int>(work.top, anchor.top + kAnchorGap);
  rc.bottom = std::min<int>(rc.top + height, work.bottom);
  *pRect = DuiLib::CHighDpi::ToPixel(rc, DuiLib::CHighDpi::DpiFromScale(scale));
}
