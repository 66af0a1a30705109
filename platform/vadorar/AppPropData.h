#pragma once
// The app-property face of the common library: texts and numbers by section and key that
// survive a restart. It reads and writes the same store as the application context, so a
// value written through either face is read back through the other.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Vrel {

class IKavoAppPropData {
 public:
  // FALSE when the property is absent or holds no value of that kind; out is left alone.
  // The trailing arguments are reserved and ignored.
  virtual BOOL GetProperty(const WCHAR* key, CStringW& out, const WCHAR* section, int reserved1,
                           int reserved2) = 0;
  // FALSE when the store could not be written; the earlier value stays.
  virtual BOOL SetProperty(const WCHAR* key, const WCHAR* value, const WCHAR* section,
                           int reserved) = 0;
  virtual BOOL GetIntProperty(const WCHAR* key, int& out, const WCHAR* section) = 0;
  virtual BOOL SetIntProperty(const WCHAR* key, int value, const WCHAR* section) = 0;

 protected:
  ~IKavoAppPropData() = default;
};

// Never null in this build; callers still skip their step when it is.
IKavoAppPropData* GetKavoAppPropData();

}  // namespace Vrel
