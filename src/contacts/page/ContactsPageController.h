#pragma once
// The contacts page's controller, controller id 6 below the main frame controller, with its panel
// CContactsPagePanel. Its content comes with the page.

#include "contacts/page/ContactsPagePanel.h"
#include "module/PTUIPageController.h"

class CContactsPageController : public CPTUIPageController<CContactsPagePanel> {
 public:
  static constexpr UINT kControllerId = 6;

  explicit CContactsPageController(CPTUIControllerBase* owner);
};
