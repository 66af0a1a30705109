/*
 * Turns each selection change into a new dialog title and, for a non-empty selection, a request to
 * the main window to switch the Open button on or off. A failed query for the selection returns
 * its error before either is touched.
 */
#include "chat/messages/panel/ChatDialogEventHandler.h"

#include "chat/ResourceIds.h"
#include "controls/ComRef.h"
#include "mainframe/MainFrameMessages.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

HRESULT CChatDialogEventHandler::OnSelectionChange(IFileDialog* pfd) {
  if (!pfd) return S_FALSE;
  ComRef<IFileOpenDialog> dialog;
  HRESULT hr = pfd->QueryInterface(IID_IFileOpenDialog, reinterpret_cast<void**>(dialog.Put()));
  if (FAILED(hr)) return hr;
  ComRef<IShellItemArray> items;
  hr = dialog->GetSelectedItems(items.Put());
  if (FAILED(hr)) return hr;
  if (!items) return E_POINTER;
  DWORD count = 0;
  hr = items->GetCount(&count);
  if (FAILED(hr)) return hr;

  if (count == 0) {
    hr = dialog->SetTitle(module_res::Text(chat_res::kStringFileDialogTitle).GetString());
    return hr;
  }
  const Vrel::CStringW title =
      module_res::Formatted(chat_res::kStringFileDialogCount, static_cast<int>(count));
  hr = dialog->SetTitle(title.GetString());
  // The button belongs to the dialog's own modal loop: the main window changes it from its
  // message handling.
  ComRef<IOleWindow> window;
  HWND hwnd = nullptr;
  // Without a window handle the button is left alone, and the title's result is still what the
  // method answers.
  if (SUCCEEDED(dialog->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(window.Put()))))
    window->GetWindow(&hwnd);
  HWND open = hwnd ? GetDlgItem(hwnd, IDOK) : nullptr;
  HWND main = GetMainFrameHwnd();
  // Posted rather than sent, so the dialog's callback does not wait for the main window. Ten
  // selected files post 1, eleven post 0.
  if (open && main)
    PostMessageW(main, WM_APP_ENABLE_WINDOW, reinterpret_cast<WPARAM>(open),
                 count <= kMaxSelected ? 1 : 0);
  return hr;
}
