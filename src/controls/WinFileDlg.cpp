#include "controls/WinFileDlg.h"

#include <utility>

#include "controls/ComRef.h"

namespace WinFileDlg {

HRESULT CDialogEventHandler::QueryInterface(REFIID riid, void** ppv) {
  static const QITAB table[] = {QITABENT(CDialogEventHandler, IFileDialogEvents), {nullptr, 0}};
  return QISearch(this, table, riid, ppv);
}

ULONG CDialogEventHandler::AddRef() { return ++m_refs; }

ULONG CDialogEventHandler::Release() {
  const ULONG left = --m_refs;
  if (left == 0) delete this;
  return left;
}

HRESULT CDialogEventHandler::OnFileOk(IFileDialog*) { return S_OK; }
HRESULT CDialogEventHandler::OnFolderChanging(IFileDialog*, IShellItem*) { return S_OK; }
HRESULT CDialogEventHandler::OnFolderChange(IFileDialog*) { return S_OK; }
HRESULT CDialogEventHandler::OnSelectionChange(IFileDialog*) { return S_OK; }
HRESULT CDialogEventHandler::OnShareViolation(IFileDialog*, IShellItem*,
                                              FDE_SHAREVIOLATION_RESPONSE*) {
  return S_OK;
}
HRESULT CDialogEventHandler::OnTypeChange(IFileDialog*) { return S_OK; }
HRESULT CDialogEventHandler::OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) {
  return S_OK;
}

namespace {

// The confirmed items' file system paths, in order; items without one are skipped.
void WfdCollectResults(IFileOpenDialog* dialog, std::vector<Vrel::CStringW>& paths) {
  ComRef<IShellItemArray> items;
  if (FAILED(dialog->GetResults(items.Put())) || !items) return;
  DWORD count = 0;
  if (FAILED(items->GetCount(&count))) return;
  paths.clear();
  for (DWORD i = 0; i < count; ++i) {
    ComRef<IShellItem> item;
    if (FAILED(items->GetItemAt(i, item.Put())) || !item) continue;
    LPWSTR name = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &name)) || !name) continue;
    paths.emplace_back(name);
    CoTaskMemFree(name);
  }
}

// Options, filters, the modal run and its results; a step that fails ends it.
void WfdRun(IFileOpenDialog* dialog, const OpenDialogParams& params,
            std::vector<Vrel::CStringW>& paths) {
  DWORD options = 0;
  if (FAILED(dialog->GetOptions(&options)) || FAILED(dialog->SetOptions(options | params.options)))
    return;
  if (params.filters) {
    if (FAILED(dialog->SetFileTypes(params.filterCount, params.filters)) ||
        FAILED(dialog->SetFileTypeIndex(params.fileTypeIndex)))
      return;
  }
  if (FAILED(dialog->Show(params.owner))) return;
  WfdCollectResults(dialog, paths);
}

}  // namespace

int ShowOpenFileDialog(OpenDialogParams& params, std::vector<Vrel::CStringW>& paths) {
  // The record's reference is this routine's from here on, whatever happens below.
  ComRef<IUnknown> handler;
  *handler.Put() = std::exchange(params.eventHandler, nullptr);

  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  {
    ComRef<IFileOpenDialog> dialog;
    if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IFileOpenDialog, reinterpret_cast<void**>(dialog.Put()))) &&
        dialog) {
      if (!params.title.IsEmpty()) dialog->SetTitle(params.title.GetString());
      bool ready = true;
      bool advised = false;
      DWORD cookie = 0;
      if (handler) {
        ComRef<IFileDialogEvents> events;
        ready = SUCCEEDED(handler->QueryInterface(IID_IFileDialogEvents,
                                                  reinterpret_cast<void**>(events.Put()))) &&
                events;
        handler.Reset();
        if (ready) ready = advised = SUCCEEDED(dialog->Advise(events.Get(), &cookie));
      }
      if (ready) WfdRun(dialog.Get(), params, paths);
      if (advised) dialog->Unadvise(cookie);
    }
  }
  handler.Reset();
  CoUninitialize();
  return 0;
}

}  // namespace WinFileDlg
