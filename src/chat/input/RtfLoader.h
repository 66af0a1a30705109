#pragma once
// Shows an RTF file (an exported code snippet) in a rich edit: at most lineCount lines of its
// source plus one (the header line), in the editor's monospaced font. Before reading, the
// file's pure black colour-table entries become (1, 1, 1), which the rich edit would
// otherwise show as its automatic colour; that fix is written to a temporary file in the
// same folder and replaces the file only when all of it was written, so a failure leaves
// the file as it was, and a read-only file is loaded as it is.

#include "win32/WinTypes.h"

namespace DuiLib {
class CRichEditUI;
}

// The number of characters streamed in; 0 (and no font changed) for a missing or unreadable
// file. A line count below 1 loads the whole file.
LRESULT LoadRtfIntoRichEdit(DuiLib::CRichEditUI* edit, LPCWSTR path, int lineCount);
