#pragma once
// Saving chat files to disk and the names and sizes the chat views show for them: the
// save-file dialog, a free name beside a taken one, a name the file system takes, the size
// text, the extension and file-name parts of a path, and the target of a shortcut file.

#include <cstdint>

#include "vadorar/FileName.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// Asks where to save a file, offering the suggested name and a filter for its extension.
// 1 when the user chose a path that leaves room for the download's work-file suffixes;
// a path too long for them, or for the dialog's buffer, shows the path-too-long tip on the
// main window. 0 for that, a cancel, or an owner that is no window.
int ShowSaveFileAsDialog(HWND owner, Vrel::CStringW& chosenPath, Vrel::CStringW suggestedName);

// Turns a taken path into the first free "name(n).ext" beside it, n from 1; the split
// into name and extension happens inside the last path component. A path that is free
// stays as it is; when 9,999 numbered names are taken too, the path becomes empty, so the
// caller never overwrites a file.
void MakeUniqueFilePath(Vrel::CStringW& path);
// Numbered names tried before giving up on a free one.
inline constexpr int kUniqueFilePathTries = 9999;

// Makes a name from outside one the file system takes: the characters a file name may not
// hold, control characters among them, become "-"; trailing dots and blanks go; a name
// left empty (or "." or "..") becomes "-"; a device name gets "_" after it ("con.txt" is
// "con_.txt"). With keepSlashes the slashes stay and every component is cleaned the same
// way, so no component can climb out of the folder the name is put in.
void MakeValidFileName(Vrel::CStringW& name, bool keepSlashes);

// "0 byte", "1023 bytes", "1.00 KB", "1.00 MB", "5.00 GB".
Vrel::CStringW FormatFileSize(uint64_t size);

// The extension of the path's file name without its dot, in lower case; empty when the
// name has none.
Vrel::CStringW GetLowerExtension(const Vrel::CStringW& path);

// The part of the path after its last separator.
Vrel::CFileName GetFileNameOfPath(const Vrel::CStringW& path);

// Reads the target path of a shortcut file through the shell's link object; false when
// any step fails or the shortcut names no path.
bool ResolveShortcutTarget(const Vrel::CStringW& shortcutPath, Vrel::CStringW& targetPath);
