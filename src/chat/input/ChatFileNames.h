#pragma once
// File names from the backend made safe to show.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// The name with every occurrence of the byte sequence removed from its UTF-8 form (callers
// pass "\xE2\x80\xAE", the right-to-left override mark, so that a name cannot show its
// extension reversed). Empty when nothing but the extension is left. Writes `result` and
// answers it.
const Vrel::CStringW& StripSequenceFromFileName(Vrel::CStringW& result, const WCHAR* fileName,
                                                const char* sequence);
