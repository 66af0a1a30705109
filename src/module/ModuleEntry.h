#pragma once
// The module's two exported entry points and the module-wide resource values they own.

#include "duilib/DuiString.h"
#include "host/IVrelMessageQueueClient.h"
#include "win32/WinTypes.h"

extern "C" {
// The module object (its message-queue client face), or null when the resource library
// can't be loaded; the loader's last error stays for the host to read.
PT_EXPORT Vrel::IVrelMessageQueueClient* InitModule();
// Destroys the object (null allowed), stops and unloads the resource library; always -1.
PT_EXPORT int TermModule(Vrel::IVrelMessageQueueClient* module);
}

// The module handle of "kWinRes.dll" while it is loaded: the source of raw resources and
// the instance of the module's hidden window classes.
HINSTANCE GetResourceInstance();

// The DirectUI library's string loader: the text of a string id in the chosen language.
DuiLib::CDuiString& LoadDuiString(DuiLib::CDuiString& out, UINT id);
