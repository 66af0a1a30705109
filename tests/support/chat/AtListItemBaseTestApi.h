#pragma once
// What a row of the mention list keeps to itself, for tests: the tool tip it was made with.
// The product does not read it back through the row.

#include "chat/input/AtListItemBase.h"
#include "vadorar/StringT.h"

class AtListItemBaseTestApi {
 public:
  static const Vrel::CStringW& GetItemToolTip(const CAtListItemBase& row) {
    return row.GetItemToolTip();
  }
};
