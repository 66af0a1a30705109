#pragma once
// The name of a file from the backend as a card shows it.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// The last component of the name without any bidirectional embedding, override or isolate
// mark (U+202A to U+202E, U+2066 to U+2069), so that another user's name can't show its
// extension reversed or pushed elsewhere; empty when nothing but the extension is left.
Vrel::CStringW ShownFileName(const WCHAR* name);
