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

// A file name from the backend as it is shown: without any bidirectional override,
// embedding or isolate mark (U+202A to U+202E, U+2066 to U+2069), so that a name cannot
// show its extension reversed or elsewhere than at its end. Empty when nothing but the
// extension is left. Writes `result` and answers it.
const Vrel::CStringW& StripDirectionMarksFromFileName(Vrel::CStringW& result,
                                                      const WCHAR* fileName);
bool IsDirectionMark(WCHAR c);

// An e-mail address as a group title built from members' addresses shows it: its first two
// characters (the first alone when "@" is the second) and "**@**"; empty for a text that is
// no valid address.
Vrel::CStringW MaskEmailAddress(const Vrel::CStringW& text);

// The part of a path after its last "\" or "/"; the whole text when it has none.
Vrel::CStringW LastPathComponent(const Vrel::CStringW& path);
// A file name another user chose, made a name inside a folder of ours: its last component,
// or `fallback` when that is empty, a parent or current step, or holds what no plain file
// name of that folder may hold (a drive colon, a control character, a device name...).
Vrel::CStringW SafeFileLeaf(const Vrel::CStringW& name, const WCHAR* fallback);

// A file name as a warning tip shows it: names longer than 37 units become their first 30,
// "..." and their last 7, never splitting a surrogate pair at either cut.
Vrel::CStringW ShortenedFileName(const Vrel::CStringW& name);

// Deletes the file when its path is a plain absolute file path (no parent or current
// steps, no device or stream names); the deletion's result, 0 for a refused path.
BOOL SafeDeleteFile(const WCHAR* path);

// The dropped path at the index (of a drop or the clipboard's file list), whole; empty when
// it is empty or would not fit the shell's MAX_PATH buffer, so that a longer path is never
// cut to the name of another file.
Vrel::CStringW DroppedFilePath(HDROP drop, UINT index);
