#pragma once
// The search detail's controller, controller id 10833 below the main frame controller, with
// its panel CSearchDetailPanel, the in-window view of all search results. Its content comes
// with search.

#include "module/PTUIPageController.h"
#include "search/SearchDetailPanel.h"

class CSearchDetailController : public CPTUIPageController<CSearchDetailPanel> {
 public:
  static constexpr UINT kControllerId = 10833;

  explicit CSearchDetailController(CPTUIControllerBase* owner);

  // The main window's search banner was cleared: the panel forgets its keyword.
  void ResetKeyword();
  // Before the main window shows all results: the panel starts from its empty state.
  void PrepareView();
};
