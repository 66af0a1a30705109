#pragma once
// The common library's C face for files: whole-file reads and folder removal.

#include "vadorar/StringT.h"
#include "win32/WinBase.h"
#include "win32/WinTypes.h"

// The whole file named by its Windows path into bytes (every byte kept, NULs too); 1 on
// success, 0 with bytes emptied when the path is empty, names no file (a folder is none) or
// cannot be read.
int vrel_fs_read(const WCHAR* path, Vrel::CStringA& bytes);

// Removes the folder named by its Windows path with everything in it; 1 when it is gone, 0
// when the path is empty, names no folder (a file, a link to a folder or nothing), names a
// drive, share or mapped root, or something in it could not be removed (what could be is
// gone). Links inside the folder are removed as links: nothing outside it is touched.
int vrel_fs_rmdirs(const WCHAR* path);

// The first entry of the folder named by its Windows path ("." and ".." left out), as
// FindFirstFileW gives it for the folder's "*": a handle that FindNextFileW walks on and
// FindClose closes; INVALID_HANDLE_VALUE for an empty path, a folder that does not exist
// or one without entries.
HANDLE vrel_fs_find_first(const WCHAR* folder, WIN32_FIND_DATAW* data);
