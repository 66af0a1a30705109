#pragma once
// What a window that shows a mask or an in-window popup view does when the view asks to be
// closed (its close button, Escape). The mask tells its listener; a host is that listener.

#include "controls/MaskControl.h"

class IFakePopupViewHost : public IMaskControlListener {
 public:
  // The mask or view that asks; the host decides what closing means (hide, cancel).
  virtual void OnFakePopupViewClose(CMaskControl* view) = 0;

  // Every request of the mask reaches the one operation above.
  void OnMaskControlNotify(CMaskControl* mask) final { OnFakePopupViewClose(mask); }

 protected:
  ~IFakePopupViewHost() = default;
};
