// The common file dialogs, answered from the tests' script. The script and the record are
// one process-wide list each; the extended error is per thread, as each caller asks about
// its own last call.

#include "win32/WinCommDlg.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testing/FileDialogs.h"
#include "win32/Utf.h"
#include "win32/shell/FileOpenDialog.h"

namespace {

struct Dialogs {
  std::mutex mutex;
  std::deque<std::optional<std::u16string>> answers;  // none: the user cancels
  std::vector<pt::testing::FileDialogCall> calls;
};

Dialogs& DialogState() {
  static Dialogs dialogs;
  return dialogs;
}

thread_local DWORD lastError = 0;

bool SizeAccepted(DWORD size) {
  return size == OPENFILENAMEW_SIZE_32 || size == OPENFILENAME_SIZE_VERSION_400W_32 ||
         size == sizeof(OPENFILENAMEW) || size == OPENFILENAME_SIZE_VERSION_400W;
}

// The list of zero-terminated strings up to the empty one, each zero (the list's own
// included) as '|'.
std::u16string FilterText(LPCWSTR filter) {
  std::u16string text;
  if (!filter || !*filter) return text;
  for (LPCWSTR at = filter;; ++at) {
    text.push_back(*at ? *at : u'|');
    if (!*at && !at[1]) {
      text.push_back(u'|');
      return text;
    }
  }
}

std::u16string FileBufferText(const OPENFILENAMEW& ofn) {
  const size_t limit = ofn.nMaxFile;
  size_t length = 0;
  while (length < limit && ofn.lpstrFile[length]) ++length;
  return std::u16string(ofn.lpstrFile, length);
}

// The position after the last separator.
size_t NameStart(std::u16string_view path) {
  const size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? 0 : slash + 1;
}

// The user's choice as the dialog hands it back: the default extension added to a name that
// has none.
std::u16string Completed(std::u16string path, LPCWSTR defExt) {
  std::u16string_view ext = pt::WideView(defExt);
  const std::u16string_view name = std::u16string_view(path).substr(NameStart(path));
  if (!ext.empty() && !name.empty() && name.find(u'.') == std::u16string_view::npos)
    path += u"." + std::u16string(ext.substr(0, 3));
  return path;
}

BOOL FailDialog(DWORD error) {
  lastError = error;
  return FALSE;
}

BOOL RunDialog(LPOPENFILENAMEW ofn, bool save) {
  if (!ofn) return FailDialog(CDERR_INITIALIZATION);
  if (!SizeAccepted(ofn->lStructSize)) return FailDialog(CDERR_STRUCTSIZE);
  if (!ofn->lpstrFile || ofn->nMaxFile == 0) return FailDialog(CDERR_INITIALIZATION);
  pt::testing::FileDialogCall call;
  call.save = save;
  call.owner = ofn->hwndOwner;
  call.filter = FilterText(ofn->lpstrFilter);
  call.filterIndex = ofn->nFilterIndex;
  call.initialName = FileBufferText(*ofn);
  call.defExt = std::u16string(pt::WideView(ofn->lpstrDefExt));
  call.title = std::u16string(pt::WideView(ofn->lpstrTitle));
  call.flags = ofn->Flags;
  std::optional<std::u16string> answer;
  {
    std::lock_guard<std::mutex> lock(DialogState().mutex);
    DialogState().calls.push_back(std::move(call));
    if (!DialogState().answers.empty()) {
      answer = std::move(DialogState().answers.front());
      DialogState().answers.pop_front();
    }
  }
  if (!answer || answer->empty()) return FailDialog(0);
  const std::u16string path = Completed(std::move(*answer), ofn->lpstrDefExt);
  const bool list =
      (ofn->Flags & (OFN_ALLOWMULTISELECT | OFN_EXPLORER)) == (OFN_ALLOWMULTISELECT | OFN_EXPLORER);
  const size_t needed = path.size() + (list ? 2 : 1);
  if (needed > ofn->nMaxFile) {
    // The size needed, in characters, stands in the buffer's first WCHAR (cut to 16 bits,
    // as the platform writes it).
    ofn->lpstrFile[0] = static_cast<WCHAR>(std::min<size_t>(needed, 0xFFFF));
    return FailDialog(FNERR_BUFFERTOOSMALL);
  }
  std::copy(path.begin(), path.end(), ofn->lpstrFile);
  ofn->lpstrFile[path.size()] = u'\0';
  if (list) ofn->lpstrFile[path.size() + 1] = u'\0';
  const size_t nameAt = NameStart(path);
  const size_t dot = path.find_last_of(u'.');
  size_t extAt = path.size();
  if (dot != std::u16string::npos && dot >= nameAt) extAt = dot + 1 == path.size() ? 0 : dot + 1;
  ofn->nFileOffset = static_cast<WORD>(std::min<size_t>(nameAt, 0xFFFF));
  ofn->nFileExtension = static_cast<WORD>(std::min<size_t>(extAt, 0xFFFF));
  if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) {
    const std::u16string_view name = std::u16string_view(path).substr(nameAt);
    const size_t copied = std::min<size_t>(name.size(), ofn->nMaxFileTitle - 1);
    std::copy_n(name.data(), copied, ofn->lpstrFileTitle);
    ofn->lpstrFileTitle[copied] = u'\0';
  }
  lastError = 0;
  return TRUE;
}

}  // namespace

BOOL GetOpenFileNameW(LPOPENFILENAMEW lpofn) { return RunDialog(lpofn, false); }

BOOL GetSaveFileNameW(LPOPENFILENAMEW lpofn) { return RunDialog(lpofn, true); }

DWORD CommDlgExtendedError() { return lastError; }

namespace pt::testing {

void QueueFileDialogPath(std::u16string path) {
  std::lock_guard<std::mutex> lock(DialogState().mutex);
  DialogState().answers.emplace_back(std::move(path));
}

void QueueFileDialogCancel() {
  std::lock_guard<std::mutex> lock(DialogState().mutex);
  DialogState().answers.emplace_back(std::nullopt);
}

std::vector<FileDialogCall> FileDialogCalls() {
  std::lock_guard<std::mutex> lock(DialogState().mutex);
  return DialogState().calls;
}

void ResetFileDialogs() {
  std::lock_guard<std::mutex> lock(DialogState().mutex);
  DialogState().answers.clear();
  DialogState().calls.clear();
  pt::ResetItemDialogs();
}

}  // namespace pt::testing
