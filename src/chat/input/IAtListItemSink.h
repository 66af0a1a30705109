#pragma once
// What a row of the mention list tells its list: the button released over it (a choice),
// the mouse entering it (with the tool tip to show) and leaving it. The first and third
// slots keep their places in the table; the rows never call them.

#include "vadorar/StringT.h"

class IAtListItemSink {
 public:
  virtual void OnItemReserved1(const Vrel::CStringW& /*id*/) {}
  virtual void OnItemClick(const Vrel::CStringW& id, const Vrel::CStringW& name, int kind) = 0;
  virtual void OnItemReserved3(const Vrel::CStringW& /*id*/) {}
  virtual void OnItemHover(const Vrel::CStringW& id, const Vrel::CStringW& tooltip) = 0;
  virtual void OnItemLeave(const Vrel::CStringW& id) = 0;

 protected:
  ~IAtListItemSink() = default;
};
