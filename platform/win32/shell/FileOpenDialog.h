#pragma once
// The common item dialog for opening files (CLSID_FileOpenDialog), played from the tests'
// script (testing/FileDialogs.h).

#include <string>
#include <utility>
#include <vector>

#include "win32/WinFileDialog.h"
#include "win32/shell/ComObjectBase.h"

namespace pt {

class FileOpenDialog final : public IFileOpenDialog, public IOleWindow, private ComObjectBase {
 public:
  static HRESULT Create(REFIID riid, void** ppv);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE Show(HWND hwndOwner) override;
  HRESULT STDMETHODCALLTYPE SetFileTypes(UINT cFileTypes,
                                         const COMDLG_FILTERSPEC* rgFilterSpec) override;
  HRESULT STDMETHODCALLTYPE SetFileTypeIndex(UINT iFileType) override;
  HRESULT STDMETHODCALLTYPE GetFileTypeIndex(UINT* piFileType) override;
  HRESULT STDMETHODCALLTYPE Advise(IFileDialogEvents* pfde, DWORD* pdwCookie) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD dwCookie) override;
  HRESULT STDMETHODCALLTYPE SetOptions(DWORD fos) override;
  HRESULT STDMETHODCALLTYPE GetOptions(DWORD* pfos) override;
  HRESULT STDMETHODCALLTYPE SetDefaultFolder(IShellItem* psi) override;
  HRESULT STDMETHODCALLTYPE SetFolder(IShellItem* psi) override;
  HRESULT STDMETHODCALLTYPE GetFolder(IShellItem** ppsi) override;
  HRESULT STDMETHODCALLTYPE GetCurrentSelection(IShellItem** ppsi) override;
  HRESULT STDMETHODCALLTYPE SetFileName(LPCWSTR pszName) override;
  HRESULT STDMETHODCALLTYPE GetFileName(LPWSTR* pszName) override;
  HRESULT STDMETHODCALLTYPE SetTitle(LPCWSTR pszTitle) override;
  HRESULT STDMETHODCALLTYPE SetOkButtonLabel(LPCWSTR pszText) override;
  HRESULT STDMETHODCALLTYPE SetFileNameLabel(LPCWSTR pszLabel) override;
  HRESULT STDMETHODCALLTYPE GetResult(IShellItem** ppsi) override;
  HRESULT STDMETHODCALLTYPE AddPlace(IShellItem* psi, FDAP fdap) override;
  HRESULT STDMETHODCALLTYPE SetDefaultExtension(LPCWSTR pszDefaultExtension) override;
  HRESULT STDMETHODCALLTYPE Close(HRESULT hr) override;
  HRESULT STDMETHODCALLTYPE SetClientGuid(REFGUID guid) override;
  HRESULT STDMETHODCALLTYPE ClearClientData() override;
  HRESULT STDMETHODCALLTYPE SetFilter(IUnknown* pFilter) override;
  HRESULT STDMETHODCALLTYPE GetResults(IShellItemArray** ppenum) override;
  HRESULT STDMETHODCALLTYPE GetSelectedItems(IShellItemArray** ppsai) override;

  // IOleWindow: the dialog's window while it is shown.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* phwnd) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL fEnterMode) override;

 private:
  FileOpenDialog() = default;
  ~FileOpenDialog() override;

  // Each advised handler hears the event in the order advised; a handler unadvised by an
  // earlier one's call is not called.
  template <class Call>
  HRESULT Tell(Call call);
  // Runs the thread's queue until it is empty, as the dialog's modal loop does between the
  // user's actions.
  static void RunQueue();

  DWORD m_options = FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST;
  std::vector<std::pair<std::u16string, std::u16string>> m_fileTypes;
  bool m_fileTypesSet = false;
  UINT m_fileTypeIndex = 0;
  std::u16string m_title;
  std::vector<std::pair<DWORD, IFileDialogEvents*>> m_handlers;
  DWORD m_nextCookie = 1;
  HWND m_hwnd = nullptr;
  std::vector<std::u16string> m_selection;
  std::vector<std::u16string> m_results;
  bool m_confirmed = false;
};

// Forgets the item dialogs' script and record (testing/FileDialogs.h's reset).
void ResetItemDialogs();

}  // namespace pt
