#pragma once
// The resource library runtime: serves the loaded resource library ("kWinRes.dll") to the
// module: the language of its strings, and its menus.

#include "win32/WinTypes.h"

// Starts serving the resource library behind the module handle (flags: 0). English until a
// language table is loaded. FALSE (ERROR_INVALID_HANDLE) when the module serves no resources.
BOOL QuarnStartup(HMODULE resources, DWORD flags);
// Stops serving; strings answer empty until the next start.
void QuarnShutdown();
// Loads a language table: 4101 English (1033), 4102 Simplified Chinese (2052), 4103
// Traditional Chinese (3076). Strings then answer in that language, each falling back to
// English where the table has no text. FALSE, language unchanged, for any other id.
BOOL LoadResXml(UINT id);

// A menu resource as a native menu; "#" and digits in a text name a string of the current
// language. The caller destroys the menu.
HMENU LoadMenuW(HINSTANCE hInstance, LPCWSTR lpMenuName);
