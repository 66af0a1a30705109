#pragma once
// The system's file-open dialog (the common item dialog) run modally on the calling thread,
// with an optional handler of its events. The dialog's own calls do the picking; this only
// sets it up, hands back the chosen paths and leaves COM as it found it.

#include <atomic>
#include <vector>

#include "vadorar/StringT.h"
#include "win32/Win32.h"

namespace WinFileDlg {

struct OpenDialogParams {
  HWND owner = nullptr;
  Vrel::CStringW title;                        // empty: the dialog's own title
  DWORD options = 0;                           // OR-ed into the dialog's current options
  const COMDLG_FILTERSPEC* filters = nullptr;  // null: no filter
  UINT filterCount = 0;
  UINT fileTypeIndex = 0;  // passed to the dialog as given
  // One reference, which ShowOpenFileDialog takes over; null: no handler.
  IUnknown* eventHandler = nullptr;
};

// A handler of the dialog's events that lets each one pass; derived handlers override the
// events they care about. Created with one reference; the last Release deletes it.
class CDialogEventHandler : public IFileDialogEvents {
 public:
  CDialogEventHandler() = default;
  CDialogEventHandler(const CDialogEventHandler&) = delete;
  CDialogEventHandler& operator=(const CDialogEventHandler&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog* pfd) override;
  HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog* pfd, IShellItem* psiFolder) override;
  HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog* pfd) override;
  HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog* pfd) override;
  HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog* pfd, IShellItem* psi,
                                             FDE_SHAREVIOLATION_RESPONSE* pResponse) override;
  HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog* pfd) override;
  HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog* pfd, IShellItem* psi,
                                        FDE_OVERWRITE_RESPONSE* pResponse) override;
  virtual ~CDialogEventHandler() = default;

 private:
  std::atomic<ULONG> m_refs{1};
};

// Shows the dialog owned by params.owner and, when the user confirms, replaces `paths` with
// the chosen files' paths (items without a file system path are skipped). 0 when the dialog
// could be asked for (confirmed, cancelled or failed: `paths` is then left as it was), 1 when
// COM cannot be set up on this thread. The handler's reference is released in every case.
int ShowOpenFileDialog(OpenDialogParams& params, std::vector<Vrel::CStringW>& paths);

}  // namespace WinFileDlg
