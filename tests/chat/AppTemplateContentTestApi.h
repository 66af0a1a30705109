#pragma once
// What the card's field grid keeps of its attributes, for tests: the column count, the line
// and column spaces and the auto height as given.

#include "chat/items/cards/AppTemplateContentUI.h"

class AppTemplateContentTestApi {
 public:
  static int GetMaxColumn(const CAppTemplateContentUI& grid) { return grid.GetMaxColumn(); }
  static int GetLineSpace(const CAppTemplateContentUI& grid) { return grid.GetLineSpace(); }
  static int GetColumnSpace(const CAppTemplateContentUI& grid) { return grid.GetColumnSpace(); }
  static bool IsAutoHeight(const CAppTemplateContentUI& grid) { return grid.IsAutoHeight(); }
};
