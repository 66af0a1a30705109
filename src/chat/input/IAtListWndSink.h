#pragma once
// What the mention list tells the compose box it was opened for: the row the user chose,
// with its id, its shown name and its kind (2 everyone, 3 a member, 4 a channel).

#include "vadorar/StringT.h"

class IAtListWndSink {
 public:
  virtual void OnAtListChoose(const Vrel::CStringW& id, const Vrel::CStringW& name, int kind) = 0;

 protected:
  ~IAtListWndSink() = default;
};
