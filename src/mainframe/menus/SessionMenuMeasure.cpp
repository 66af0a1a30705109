#include <utility>

#include "mainframe/menus/SessionMenuHelper.h"
#include "win32/GdiPlus.h"

std::pair<float, float> CSessionMenuHelper::MeasureTextSize(Gdiplus::Graphics& graphics,
                                                            const Vrel::CStringW& text,
                                                            const Gdiplus::Font& font,
                                                            const Gdiplus::StringFormat& format) {
  if (text.GetLength() == 0) return {0.0f, 0.0f};
  Gdiplus::RectF bounds;
  graphics.MeasureString(text.GetString(), text.GetLength(), &font, Gdiplus::RectF(0, 0, 999, 100),
                         &format, &bounds);
  return {bounds.Width, bounds.Height};
}
