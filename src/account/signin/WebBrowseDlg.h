#pragma once
// The empty child window of the embedded web sign-in host that the app module's browser
// attaches to. It handles no message of its own: everything goes to default processing after
// the DPI face.

#include "duilib/WindowImplHdpi.h"
#include "duilib/WindowScalable.h"

class CWebBrowseDlg : public DuiLib::CWindowImplHdpi<CWebBrowseDlg>,
                      public DuiLib::CWindowScalable {
 public:
  DECLARE_WND_CLASS(u"TKWebBrowseWnd")

  CWebBrowseDlg() = default;
  ~CWebBrowseDlg() override;

 protected:
  // The scale follows the window's new DPI.
  void OnDpiChanged(int newDpi, int oldDpi) override;
};
