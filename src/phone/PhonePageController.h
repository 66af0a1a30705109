#pragma once
// The phone page's controller, controller id 4 below the main frame controller, with its panel
// CPhonePagePanel. Its content comes with the page.

#include "phone/PhonePagePanel.h"
#include "module/PTUIPageController.h"

class CPhonePageController : public CPTUIPageController<CPhonePagePanel> {
 public:
  static constexpr UINT kControllerId = 4;

  explicit CPhonePageController(CPTUIControllerBase* owner);
};
