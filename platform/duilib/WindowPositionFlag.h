#pragma once
// Whether a window places itself again after a DPI or screen change, and how.

#include "win32/WinTypes.h"

namespace DuiLib {

class IWindowPositionFlag {
 public:
  virtual DWORD GetRepositionFlag() const { return m_dwRepositionFlag; }
  virtual void SetRepositionFlag(DWORD flag) { m_dwRepositionFlag = flag; }

 protected:
  ~IWindowPositionFlag() = default;
  DWORD m_dwRepositionFlag = 0;
};

}  // namespace DuiLib
