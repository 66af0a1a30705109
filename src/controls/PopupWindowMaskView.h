#pragma once
// The mask under the layout class name "PopupWindowMaskView".

#include "controls/MaskControl.h"

class CPopupWindowMaskView : public CMaskControl {
 public:
  CPopupWindowMaskView() = default;
  ~CPopupWindowMaskView() override;
};
