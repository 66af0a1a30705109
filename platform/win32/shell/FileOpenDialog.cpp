// The item dialog plays one scripted answer per Show: a real owned window with its Open
// button, each selection told to the advised handlers with the thread's queue run after it,
// then the confirmation or the cancel. The script and the record are process-wide.

#include "win32/shell/FileOpenDialog.h"

#include <deque>
#include <mutex>
#include <optional>

#include "testing/FileDialogs.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"
#include "win32/shell/ShellItems.h"

namespace pt {

namespace {

// One scripted Show: the selections are played in order, then ok tells whether Open is pressed.
// With selections {a}, {a, b} and ok true, handlers hear two changes and the result is a and b.
struct IdItemAnswer {
  std::vector<std::vector<std::u16string>> selections;
  bool ok = false;
};

struct IdItemDialogs {
  std::mutex mutex;
  std::deque<IdItemAnswer> answers;
  std::vector<testing::ItemDialogCall> calls;
};

IdItemDialogs& IdState() {
  static IdItemDialogs dialogs;
  return dialogs;
}

// Moves the oldest answer out, holding the lock only for that, so handlers called later by Show
// run without it and may queue answers or read the record. An empty script gives none, which Show
// plays as a cancel without any selection.
std::optional<IdItemAnswer> IdTakeAnswer() {
  std::lock_guard<std::mutex> lock(IdState().mutex);
  if (IdState().answers.empty()) return std::nullopt;
  IdItemAnswer answer = std::move(IdState().answers.front());
  IdState().answers.pop_front();
  return answer;
}

constexpr WCHAR kIdDialogClass[] = u"#32770";
constexpr WCHAR kIdButtonClass[] = u"Button";

// Registers a class only if the lookup fails, so a repeated Show does not register it again. A
// failed registration is not reported here; for the dialog class it surfaces as a null window in
// Show.
void IdEnsureClass(LPCWSTR name) {
  WNDCLASSW existing{};
  if (GetClassInfoW(nullptr, name, &existing)) return;
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = name;
  RegisterClassW(&wc);
}

// The buffer counts the terminating zero, so a longer text is recorded as its first 511
// characters.
std::u16string IdWindowText(HWND hwnd) {
  WCHAR text[512] = {};
  GetWindowTextW(hwnd, text, 512);
  return std::u16string(WideView(text));
}

}  // namespace

// The Release gives up the creator's own reference: after a successful QueryInterface the caller's
// is the one left, and after a refused riid none is, so the object goes away.
HRESULT FileOpenDialog::Create(REFIID riid, void** ppv) {
  auto* dialog = new FileOpenDialog();
  const HRESULT hr = dialog->QueryInterface(riid, ppv);
  static_cast<IFileOpenDialog*>(dialog)->Release();
  return hr;
}

// Handlers still advised hold the reference Advise took; it is returned here.
FileOpenDialog::~FileOpenDialog() {
  for (auto& [cookie, handler] : m_handlers) handler->Release();
}

// Both interface bases carry an IUnknown, so the cast must be explicit. IUnknown is answered
// through IFileOpenDialog each time, because COM compares that pointer to tell whether two
// interfaces belong to one object.
HRESULT FileOpenDialog::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IModalWindow || riid == IID_IFileDialog ||
      riid == IID_IFileOpenDialog) {
    *ppv = static_cast<IFileOpenDialog*>(this);
  } else if (riid == IID_IOleWindow) {
    *ppv = static_cast<IOleWindow*>(this);
  } else {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  AddRefImpl();
  return S_OK;
}

ULONG FileOpenDialog::AddRef() { return AddRefImpl(); }
ULONG FileOpenDialog::Release() { return ReleaseImpl(); }

template <class Call>
HRESULT FileOpenDialog::Tell(Call call) {
  HRESULT last = S_OK;
  // A handler may advise or unadvise during its call, which would invalidate iterators into
  // m_handlers, so the walk uses a copy. The copy holds bare pointers; each cookie is therefore
  // looked up in the live list before its handler is touched. The answer is that of the last
  // handler called, or S_OK with none, so a dialog nobody advises can still be confirmed.
  const auto handlers = m_handlers;
  for (const auto& [cookie, handler] : handlers) {
    bool still = false;
    for (const auto& entry : m_handlers) still = still || entry.first == cookie;
    if (!still) continue;
    // Keeps the handler alive through its own call, in which it may unadvise itself and lose the
    // list's reference.
    handler->AddRef();
    last = call(handler);
    handler->Release();
  }
  return last;
}

void FileOpenDialog::RunQueue() {
  MSG msg;
  // The null window takes messages for every window of this thread, so work a handler posted to
  // its own windows runs as well.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // The loop of the caller ends too.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Plays the whole dialog before returning. m_hwnd doubles as the mark that it is up, so a handler
// calling Show again on the same object gets E_UNEXPECTED.
HRESULT FileOpenDialog::Show(HWND hwndOwner) {
  if (m_hwnd) return E_UNEXPECTED;
  if (hwndOwner && !IsWindow(hwndOwner)) return E_INVALIDARG;
  IdEnsureClass(kIdDialogClass);
  IdEnsureClass(kIdButtonClass);
  m_hwnd = CreateWindowExW(0, kIdDialogClass, m_title.empty() ? u"Open" : m_title.c_str(),
                           WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100, 640, 480, hwndOwner,
                           nullptr, nullptr, nullptr);
  if (!m_hwnd) return E_FAIL;
  HWND open =
      CreateWindowExW(0, kIdButtonClass, u"Open", WS_CHILD | WS_VISIBLE, 440, 430, 90, 26, m_hwnd,
                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDOK)), nullptr, nullptr);
  // Modal: the owner takes no input while the dialog is up.
  const bool ownerWasEnabled = hwndOwner && IsWindowEnabled(hwndOwner);
  // Disabled only if it was enabled, and enabled again on the same condition, so an owner that was
  // already disabled stays so afterwards.
  if (ownerWasEnabled) EnableWindow(hwndOwner, FALSE);
  ShowWindow(m_hwnd, SW_SHOW);

  testing::ItemDialogCall call;
  call.owner = hwndOwner;
  call.options = m_options;
  call.fileTypes = m_fileTypes;
  call.fileTypeIndex = m_fileTypeIndex;
  call.title = IdWindowText(m_hwnd);
  m_selection.clear();
  // Cleared before any handler runs, so GetResult and GetResults refuse during the play, even when
  // an earlier Show was confirmed. Handlers read the choice through GetSelectedItems or
  // GetCurrentSelection.
  m_confirmed = false;
  const std::optional<IdItemAnswer> answer = IdTakeAnswer();
  bool confirmed = false;
  if (answer) {
    for (const std::vector<std::u16string>& selection : answer->selections) {
      // Set before the handlers are told, since they ask for it from inside OnSelectionChange. The
      // step is recorded only after the queue has run, so it shows the title and button state left
      // by the handlers and by whatever they posted.
      m_selection = selection;
      Tell([this](IFileDialogEvents* h) { return h->OnSelectionChange(this); });
      RunQueue();
      call.steps.push_back({m_selection.size(), IdWindowText(m_hwnd), IsWindowEnabled(open) != 0});
    }
    // A disabled Open button cannot be pressed; a handler that refuses the choice keeps the
    // dialog up, and the user, with nothing more to do, cancels.
    if (answer->ok && !m_selection.empty() && IsWindowEnabled(open))
      confirmed = Tell([this](IFileDialogEvents* h) { return h->OnFileOk(this); }) == S_OK;
  }
  call.confirmed = confirmed;
  {
    std::lock_guard<std::mutex> lock(IdState().mutex);
    IdState().calls.push_back(std::move(call));
  }
  // Copied while m_selection still holds the final choice. A cancelled Show leaves older results
  // in place, but m_confirmed hides them.
  if (confirmed) m_results = m_selection;
  m_confirmed = confirmed;
  // Must come before DestroyWindow: Windows does not activate a disabled owner, and the activation
  // would pass to some other window.
  if (ownerWasEnabled) EnableWindow(hwndOwner, TRUE);
  DestroyWindow(m_hwnd);
  m_hwnd = nullptr;
  m_selection.clear();
  return confirmed ? S_OK : HRESULT_FROM_WIN32(ERROR_CANCELLED);
}

HRESULT FileOpenDialog::SetFileTypes(UINT cFileTypes, const COMDLG_FILTERSPEC* rgFilterSpec) {
  if (!cFileTypes || !rgFilterSpec) return E_INVALIDARG;
  // The types can be set once per dialog. A null name or pattern drops the entries already added
  // and leaves the flag unset, so a corrected call can still succeed.
  if (m_fileTypesSet) return E_UNEXPECTED;
  for (UINT i = 0; i < cFileTypes; ++i) {
    if (!rgFilterSpec[i].pszName || !rgFilterSpec[i].pszSpec) {
      m_fileTypes.clear();
      return E_INVALIDARG;
    }
    m_fileTypes.emplace_back(WideView(rgFilterSpec[i].pszName), WideView(rgFilterSpec[i].pszSpec));
  }
  m_fileTypesSet = true;
  return S_OK;
}

// Kept as given, without a check against the number of types.
HRESULT FileOpenDialog::SetFileTypeIndex(UINT iFileType) {
  m_fileTypeIndex = iFileType;
  return S_OK;
}

HRESULT FileOpenDialog::GetFileTypeIndex(UINT* piFileType) {
  if (!piFileType) return E_POINTER;
  *piFileType = m_fileTypeIndex;
  return S_OK;
}

// Takes a reference that Unadvise or the destructor returns. Cookies count up from 1 and a removed
// one is not handed out again, which lets Tell recognise a handler that has gone.
HRESULT FileOpenDialog::Advise(IFileDialogEvents* pfde, DWORD* pdwCookie) {
  if (!pfde || !pdwCookie) return E_INVALIDARG;
  pfde->AddRef();
  *pdwCookie = m_nextCookie++;
  m_handlers.emplace_back(*pdwCookie, pfde);
  return S_OK;
}

HRESULT FileOpenDialog::Unadvise(DWORD dwCookie) {
  for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
    if (it->first != dwCookie) continue;
    IFileDialogEvents* handler = it->second;
    // Erased before the Release, which may destroy the handler and run code that calls back into
    // this dialog.
    m_handlers.erase(it);
    handler->Release();
    return S_OK;
  }
  return E_INVALIDARG;
}

HRESULT FileOpenDialog::SetOptions(DWORD fos) {
  m_options = fos;
  return S_OK;
}

HRESULT FileOpenDialog::GetOptions(DWORD* pfos) {
  if (!pfos) return E_POINTER;
  *pfos = m_options;
  return S_OK;
}

// While the dialog is up the caption changes too, and a later recorded step shows it. A null title
// is stored as empty, for which Show opens with "Open".
HRESULT FileOpenDialog::SetTitle(LPCWSTR pszTitle) {
  m_title = pszTitle ? std::u16string(WideView(pszTitle)) : std::u16string();
  if (m_hwnd) SetWindowTextW(m_hwnd, m_title.c_str());
  return S_OK;
}

HRESULT FileOpenDialog::GetResults(IShellItemArray** ppenum) {
  if (!ppenum) return E_POINTER;
  *ppenum = nullptr;
  if (!m_confirmed) return E_UNEXPECTED;
  *ppenum = ShellItemArray::Make(m_results);
  return S_OK;
}

// Reads the live selection, which Show empties on its way out; the confirmed choice is then
// reached through GetResults.
HRESULT FileOpenDialog::GetSelectedItems(IShellItemArray** ppsai) {
  if (!ppsai) return E_POINTER;
  *ppsai = ShellItemArray::Make(m_selection);
  return S_OK;
}

HRESULT FileOpenDialog::GetResult(IShellItem** ppsi) {
  if (!ppsi) return E_POINTER;
  *ppsi = nullptr;
  if (!m_confirmed || m_results.empty()) return E_UNEXPECTED;
  *ppsi = ShellItem::Make(m_results.front());
  return S_OK;
}

HRESULT FileOpenDialog::GetCurrentSelection(IShellItem** ppsi) {
  if (!ppsi) return E_POINTER;
  *ppsi = nullptr;
  if (m_selection.empty()) return E_FAIL;
  *ppsi = ShellItem::Make(m_selection.front());
  return S_OK;
}

// Succeeds only during Show; otherwise the handle is null and the answer E_FAIL.
HRESULT FileOpenDialog::GetWindow(HWND* phwnd) {
  if (!phwnd) return E_INVALIDARG;
  *phwnd = m_hwnd;
  return m_hwnd ? S_OK : E_FAIL;
}

// What the module does not use: accepted where harmless, else not served.
HRESULT FileOpenDialog::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }
HRESULT FileOpenDialog::SetDefaultFolder(IShellItem*) { return E_NOTIMPL; }
HRESULT FileOpenDialog::SetFolder(IShellItem*) { return E_NOTIMPL; }
// The out pointer is cleared even though the call is refused, so the caller does not go on to use
// a stale value.
HRESULT FileOpenDialog::GetFolder(IShellItem** ppsi) {
  if (ppsi) *ppsi = nullptr;
  return E_NOTIMPL;
}
HRESULT FileOpenDialog::SetFileName(LPCWSTR) { return E_NOTIMPL; }
HRESULT FileOpenDialog::GetFileName(LPWSTR* pszName) {
  if (pszName) *pszName = nullptr;
  return E_NOTIMPL;
}
HRESULT FileOpenDialog::SetOkButtonLabel(LPCWSTR) { return E_NOTIMPL; }
HRESULT FileOpenDialog::SetFileNameLabel(LPCWSTR) { return E_NOTIMPL; }
HRESULT FileOpenDialog::AddPlace(IShellItem*, FDAP) { return E_NOTIMPL; }
HRESULT FileOpenDialog::SetDefaultExtension(LPCWSTR) { return E_NOTIMPL; }
HRESULT FileOpenDialog::Close(HRESULT) { return E_NOTIMPL; }
HRESULT FileOpenDialog::SetClientGuid(REFGUID) { return E_NOTIMPL; }
HRESULT FileOpenDialog::ClearClientData() { return E_NOTIMPL; }
HRESULT FileOpenDialog::SetFilter(IUnknown*) { return E_NOTIMPL; }

// ResetFileDialogs calls this with its own mutex held, so code holding this mutex must not take
// that one, or the two could deadlock.
void ResetItemDialogs() {
  std::lock_guard<std::mutex> lock(IdState().mutex);
  IdState().answers.clear();
  IdState().calls.clear();
}

}  // namespace pt

namespace pt::testing {

// An answer whose last selection is empty ends as a cancel even with ok true.
void QueueItemDialogAnswer(std::vector<std::vector<std::u16string>> selections, bool ok) {
  std::lock_guard<std::mutex> lock(pt::IdState().mutex);
  pt::IdState().answers.push_back({std::move(selections), ok});
}

std::vector<ItemDialogCall> ItemDialogCalls() {
  std::lock_guard<std::mutex> lock(pt::IdState().mutex);
  return pt::IdState().calls;
}

}  // namespace pt::testing
