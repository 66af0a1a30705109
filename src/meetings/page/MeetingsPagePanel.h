#pragma once
// The meetings page's view, the panel the main window's layout places for "MettingsPanel".

#include "module/PTUIPagePanel.h"

class CMeetingsPagePanel : public CPTUIPagePanel {
 public:
  LPCTSTR GetClass() const override;
};
