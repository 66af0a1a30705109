#pragma once
// The contacts page's view, the panel the main window's layout places for "ContactsPanel".

#include "module/PTUIPagePanel.h"

class CContactsPagePanel : public CPTUIPagePanel {
 public:
  LPCTSTR GetClass() const override;
};
