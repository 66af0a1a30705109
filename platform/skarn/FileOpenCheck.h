#pragma once
// Whether a received file may be handed to the shell to open by its own type.

#include "win32/WinTypes.h"

namespace Skarn {

// False for a name without an extension and for the types the shell would run rather than
// show: programs, installers, scripts, shortcuts, registry and settings files. The
// extension is read after the last dot of the last path component, without case, and with
// the trailing dots and blanks that the file system drops taken away first ("a.exe." is a
// program). A null name is not valid.
bool IsFileExtOpenValid(LPCWSTR name);

}  // namespace Skarn
