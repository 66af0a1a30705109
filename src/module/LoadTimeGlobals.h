#pragma once
// What the module builds when it is loaded, before InitModule: the shell's registered
// "TaskbarCreated" message, the primary screen's DPI and the language table of the time
// formatting. Each is a function-local static, so no global of another file depends on
// the order in which the files are linked; one object of this file asks for all of them
// at load.

#include <map>

#include "win32/Win32.h"

// The registered "TaskbarCreated" message, kept for the tray window.
UINT GetTaskbarCreatedMessage();
// The primary screen's DPI as it was when the module was loaded.
int GetLoadTimeScreenDpi();

// The C runtime's locale name of each interface language, in language-id order.
const std::map<LCID, const char*>& GetLanguageLocaleNames();
// Formats `seconds` (since 1970, as local time) into `buffer` with `format`, in the
// locale named for `languageId`, or plainly when the table has no name for it. Answers
// the count written as wcsftime does (0: nothing fits or the time is not valid).
size_t FormatTimeForLanguage(LCID languageId, __time64_t seconds, WCHAR* buffer, size_t size,
                             const WCHAR* format);
