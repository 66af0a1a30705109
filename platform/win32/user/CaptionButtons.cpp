// Where the caption's boxes sit.

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

namespace pt::user {

namespace {
constexpr int kButtonWidth = 36;  // SM_CXSIZE at 96 DPI
}  // namespace

CaptionButtons CaptionButtonsFor(const RECT& caption, DWORD style, UINT dpi) {
  CaptionButtons boxes;
  if (!(style & WS_SYSMENU) || caption.right <= caption.left || caption.bottom <= caption.top)
    return boxes;
  const int width = ScaleForDpi(kButtonWidth, dpi);
  RECT r{caption.right - width, caption.top, caption.right, caption.bottom};
  boxes.close = r;
  if (style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) {
    OffsetRect(&r, -width, 0);
    boxes.maximize = r;
    OffsetRect(&r, -width, 0);
    boxes.minimize = r;
  }
  return boxes;
}

}  // namespace pt::user
