#pragma once
// Reference counting shared by the desktop's COM objects. An object starts with one
// reference (the creator's) and deletes itself when the last is released. The live count
// lets tests see that every object created was released.

#include <atomic>

#include "win32/WinTypes.h"

namespace pt {

class ComObjectBase {
 public:
  ComObjectBase(const ComObjectBase&) = delete;
  ComObjectBase& operator=(const ComObjectBase&) = delete;

  static int LiveObjects();

 protected:
  ComObjectBase();
  virtual ~ComObjectBase();

  ULONG AddRefImpl();
  ULONG ReleaseImpl();

 private:
  std::atomic<ULONG> m_refs{1};
};

}  // namespace pt
