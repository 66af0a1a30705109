#pragma once
// Reads back whether a card's footer shows its text with its styles.

#include "chat/items/cards/AppTemplateFooterItem.h"

class AppTemplateFooterItemTestApi {
 public:
  static bool IsStyled(const CAppTemplateFooterItem& footer) { return footer.IsStyled(); }
};
