#pragma once
// The meetings page's controller, controller id 5 below the main frame controller, with its panel
// CMeetingsPagePanel. Its content comes with the page.

#include "meetings/page/MeetingsPagePanel.h"
#include "module/PTUIPageController.h"

class CMeetingsPageController : public CPTUIPageController<CMeetingsPagePanel> {
 public:
  static constexpr UINT kControllerId = 5;

  explicit CMeetingsPageController(CPTUIControllerBase* owner);
};
