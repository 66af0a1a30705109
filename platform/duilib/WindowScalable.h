#pragma once
// The scale face of a window: its DPI and the scale factor (a percentage, 100 at 96 DPI)
// that child popups take over from it. A custom scale factor, when set, wins over the DPI.

#include "win32/WinTypes.h"

namespace DuiLib {

class CWindowScalable {
 public:
  CWindowScalable() = default;
  virtual int GetScaleFactor() const;
  virtual int GetDpi() const { return m_nDpi; }
  virtual void SetScaleFactor(int scale);
  virtual void SetDpi(int dpi);
  virtual int GetCustomScaleFactor() const { return m_nCustomScale; }
  virtual ~CWindowScalable() = default;

 protected:
  int m_nDpi = 96;
  int m_nCustomScale = 0;  // 0: none
};

}  // namespace DuiLib
