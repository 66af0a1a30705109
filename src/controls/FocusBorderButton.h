#pragma once
// A button that shows keyboard focus as a frame drawn over its border, inside its focus
// padding, in its focus colour or, in high contrast, the theme's focus frame colour. Layouts
// create it under the class name "FocusBorderButton".

#include "duilib/ButtonUI.h"

class CFocusBorderButton : public DuiLib::CButtonUI {
 public:
  LPCTSTR GetClass() const override;
  void PaintBorder(HDC hDC) override;
};
