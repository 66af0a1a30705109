#pragma once
// A native window (over CWindowImpl) with the DPI face in front of its message map.

#include "duilib/HighDpiWnd.h"
#include "duilib/WindowImpl.h"

namespace DuiLib {

template <class T, class TBase = CWindowImplBase>
class CWindowImplHdpi : public CWindowImpl<T, TBase>, public CHighDpiWnd {
 public:
  HWND GetHwnd() const override { return this->m_hWnd; }

 protected:
  LRESULT RouteMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    LRESULT lResult = 0;
    if (CHighDpiWnd::ProcessWindowMessage(this->m_hWnd, uMsg, wParam, lParam, lResult))
      return lResult;
    return CWindowImpl<T, TBase>::RouteMessage(uMsg, wParam, lParam);
  }
};

}  // namespace DuiLib
