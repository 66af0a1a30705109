#pragma once
// Test hooks of the common Open and Save As dialogs: the answers the user will give, in
// order, and a record of every dialog shown.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::testing {

// The next dialog without an earlier scripted answer chooses `path` (as the user would by
// typing it or picking it) or is cancelled.
void QueueFileDialogPath(std::u16string path);
void QueueFileDialogCancel();

struct FileDialogCall {
  bool save = false;  // GetSaveFileNameW, else GetOpenFileNameW
  HWND owner = nullptr;
  // The double-zero-terminated filter with each of its zeros, the last two included,
  // replaced by '|': u"Text|*.txt||". Empty without a filter.
  std::u16string filter;
  DWORD filterIndex = 0;
  std::u16string initialName;  // lpstrFile's content on entry, up to its first zero
  std::u16string defExt;
  std::u16string title;
  DWORD flags = 0;
};

// Every dialog shown since the last reset, oldest first; calls refused before a dialog would
// show (a bad record size, no file buffer) are not among them.
std::vector<FileDialogCall> FileDialogCalls();
// No scripted answers, no recorded calls. ResetDesktop does this too.
void ResetFileDialogs();

}  // namespace pt::testing
