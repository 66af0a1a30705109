#include "duilib/WindowScalable.h"

#include "duilib/HighDpi.h"

namespace DuiLib {

int CWindowScalable::GetScaleFactor() const {
  return m_nCustomScale > 0 ? m_nCustomScale : CHighDpi::CalculateScaleFactor(m_nDpi);
}

void CWindowScalable::SetScaleFactor(int scale) {
  // A scale factor given on its own stands for the DPI it implies.
  if (scale <= 0) return;
  m_nDpi = CHighDpi::MulDivRound(96, scale, 100);
}

void CWindowScalable::SetDpi(int dpi) {
  if (dpi > 0) m_nDpi = dpi;
}

}  // namespace DuiLib
