#pragma once
// The home page's view, the panel the main window's layout places for "HomePanel".

#include "module/PTUIPagePanel.h"

class CHomePagePanel : public CPTUIPagePanel {
 public:
  LPCTSTR GetClass() const override;
};
