#pragma once
// Test hooks of the common Open and Save As dialogs: the answers the user will give, in
// order, and a record of every dialog shown.

#include <string>
#include <utility>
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
// ---- the common item dialog (CLSID_FileOpenDialog) ----
// The next Show without an earlier scripted answer: the user selects each list of paths in
// turn (the dialog's handlers hear each), then confirms the last selection (ok) or cancels.
// A confirmation while the Open button is disabled cannot be made: the dialog is cancelled.
void QueueItemDialogAnswer(std::vector<std::vector<std::u16string>> selections, bool ok);

struct ItemDialogStep {
  size_t selected = 0;       // paths selected at this step
  std::u16string title;      // the dialog window's title once the handlers ran
  bool openEnabled = false;  // the Open button's state then
};

struct ItemDialogCall {
  HWND owner = nullptr;
  DWORD options = 0;
  std::vector<std::pair<std::u16string, std::u16string>> fileTypes;  // name, pattern
  UINT fileTypeIndex = 0;
  std::u16string title;  // as the dialog showed, before any selection
  std::vector<ItemDialogStep> steps;
  bool confirmed = false;
};

// Every Show of an item dialog since the last reset, oldest first.
std::vector<ItemDialogCall> ItemDialogCalls();

// No scripted answers, no recorded calls (both kinds of dialog). ResetDesktop does this too.
void ResetFileDialogs();

}  // namespace pt::testing
