#pragma once
// The chat page's view, the panel the main window's layout places for "ChatPanel".

#include "module/PTUIPagePanel.h"

class CChatPagePanel : public CPTUIPagePanel {
 public:
  LPCTSTR GetClass() const override;
};
