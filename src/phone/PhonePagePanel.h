#pragma once
// The phone page's view, the panel the main window's layout places for "PhonePanel".

#include "module/PTUIPagePanel.h"

class CPhonePagePanel : public CPTUIPagePanel {
 public:
  LPCTSTR GetClass() const override;
};
