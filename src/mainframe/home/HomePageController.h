#pragma once
// The home page's controller, controller id 2 below the main frame controller, with its panel
// CHomePagePanel. Its content comes with the page.

#include "mainframe/home/HomePagePanel.h"
#include "module/PTUIPageController.h"

class CHomePageController : public CPTUIPageController<CHomePagePanel> {
 public:
  static constexpr UINT kControllerId = 2;

  explicit CHomePageController(CPTUIControllerBase* owner);
};
