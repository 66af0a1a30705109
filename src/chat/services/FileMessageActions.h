#pragma once
// What the chat views do with the file of a message: put it on the clipboard as a file or,
// for a picture, as a bitmap.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// Puts the file on the clipboard as a file drop that asks to be copied, when the file
// exists; the owner window becomes the clipboard's owner.
void CopyFileToClipboard(HWND owner, const Vrel::CStringW& path);
// Puts the picture of the file on the clipboard as a bitmap on white. Answers the error
// text to show: empty when the path is empty or the copy worked, the missing-file text when
// the file is not there.
Vrel::CStringW CopyImageFileToClipboard(HWND owner, const Vrel::CStringW& path);

// True when the file is there and is not a folder.
bool IsExistingFile(const Vrel::CStringW& path);
