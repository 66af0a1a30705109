#pragma once
// The chat page's controller, controller id 3 below the main frame controller, with its panel
// CChatPagePanel. Its content comes with the page.

#include "chat/list/ChatPagePanel.h"
#include "module/PTUIPageController.h"

class CChatPageController : public CPTUIPageController<CChatPagePanel> {
 public:
  static constexpr UINT kControllerId = 3;

  explicit CChatPageController(CPTUIControllerBase* owner);
};
