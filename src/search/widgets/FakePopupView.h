#pragma once
// A view that looks and behaves like a popup but is a control inside its window: the mask
// layer with a close button "btn_close" in its content. The close button and Escape (through
// the mask's Escape handler) both ask the host to close the view; a click on the mask
// itself does nothing.

#include "controls/MaskControl.h"

namespace DuiLib {
class CControlUI;
}

class CFakePopupView : public CMaskControl {
 public:
  CFakePopupView();
  ~CFakePopupView() override;

  // The mask's init, then the close button is bound (a view without one is still closed
  // through Escape).
  void DoInit() override;

 private:
  bool OnCloseNotify(void* param);
  bool OnCloseDestroy(void* param);

  DuiLib::CControlUI* m_pBtnClose = nullptr;
};
