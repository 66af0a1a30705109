#pragma once
// The scaling face of a container: measuring a text as the render engine draws it on the
// window's device context, and mapping a client point to the screen. IScalable is what a
// caller holding the face asks; CScalable carries the unit conversions its implementers share.

#include "win32/WinTypes.h"

namespace DuiLib {

class IScalable {
 public:
  // The text's size in pixels with the font of that index, single-line unless rc's width
  // breaks it (its height is the height given); {0, 0} without a window to measure on.
  virtual SIZE GetTextSizeGDI(LPCTSTR text, int font, RECT rc) = 0;
  // A point in the client pixels of the control's window, in screen pixels; unchanged
  // without a window.
  virtual void ClientToScreenHdpi(POINT& pt) = 0;

 protected:
  ~IScalable() = default;
};

class CScalable {
 public:
  // Logical units at a scale (percent) as pixels, and back, rounded toward zero.
  static int ScaleToPixel(int logical, int scale) { return logical * scale / 100; }
  static int PixelToLogical(int pixel, int scale) { return scale > 0 ? pixel * 100 / scale : 0; }

 protected:
  ~CScalable() = default;
};

}  // namespace DuiLib
