#pragma once
// What a list row or tile announces to accessibility clients. A row usually sums up its
// parts in one text; a row with a name of its own (a file, a meeting) announces that name
// instead.

#include "duilib/DuiString.h"

namespace DuiLib {

class IAccListItemContainerImpl {
 public:
  virtual ~IAccListItemContainerImpl() = default;
  // The text the row's parts make; a control that is also a row overrides the control's
  // accessible text and this one with the same function.
  virtual CDuiString GetAccText() const = 0;
  // A name of the row's own; empty when the row has none.
  virtual CDuiString GetAccDisplayName() const { return CDuiString(); }
  // What is announced: the row's own name when it has one, else its text.
  CDuiString GetAccessibleText() const {
    CDuiString name = GetAccDisplayName();
    return name.IsEmpty() ? GetAccText() : name;
  }
};

}  // namespace DuiLib
