#pragma once
// The common library's C face for files: whole-file reads.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// The whole file named by its Windows path into bytes (every byte kept, NULs too); 1 on
// success, 0 with bytes emptied when the path is empty, names no file (a folder is none) or
// cannot be read.
int vrel_fs_read(const WCHAR* path, Vrel::CStringA& bytes);
