#pragma once
// The common item dialog (CLSID_FileOpenDialog) and the shell items it hands back, with the
// table-driven QueryInterface helper of the shell's light-weight utilities. Headless: Show
// makes a real dialog window with its Open button (a child of id IDOK) and plays the next
// scripted answer of testing/FileDialogs.h: each selection in turn (the advised handlers
// hear OnSelectionChange, and the dialog's loop runs the thread's queue as a modal loop
// would), then OK or cancel. With nothing scripted the dialog is cancelled.

#include "win32/WinCom.h"
#include "win32/WinShell.h"
#include "win32/WinTypes.h"

#define IDOK 1
#define IDCANCEL 2

#define ERROR_CANCELLED 1223L
#define ERROR_CONTROL_ID_NOT_FOUND 1421L

// The child of the dialog with that id; null (ERROR_CONTROL_ID_NOT_FOUND) when none.
HWND GetDlgItem(HWND hDlg, int nIDDlgItem);

// ---- table-driven QueryInterface -------------------------------------------------------
typedef struct {
  const IID* piid;
  DWORD dwOffset;  // of the interface's part inside the object
} QITAB;
typedef const QITAB* LPCQITAB;

// The offset of an interface's part inside an object of class Cthis.
#define QITABENTMULTI(Cthis, Ifoo, Iimpl)                                                      \
  {                                                                                            \
    &IID_##Ifoo,                                                                               \
        static_cast<DWORD>(                                                                    \
            reinterpret_cast<DWORD_PTR>(static_cast<Iimpl*>(reinterpret_cast<Cthis*>(8))) - 8) \
  }
#define QITABENT(Cthis, Ifoo) QITABENTMULTI(Cthis, Ifoo, Ifoo)

// Walks the table (ended by an entry with a null IID): IUnknown answers the first entry's
// interface; a match adds a reference and answers that part. E_NOINTERFACE otherwise, with
// *ppv null; E_POINTER for a null ppv.
HRESULT QISearch(void* that, LPCQITAB pqit, REFIID riid, void** ppv);

// ---- windows of objects ----------------------------------------------------------------
inline constexpr IID IID_IOleWindow = {
    0x00000114, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct IOleWindow : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetWindow(HWND* phwnd) = 0;
  virtual HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL fEnterMode) = 0;

 protected:
  ~IOleWindow() = default;
};

// ---- shell items -----------------------------------------------------------------------
typedef enum _SIGDN : int {
  SIGDN_NORMALDISPLAY = 0x00000000,
  SIGDN_PARENTRELATIVEPARSING = (int)0x80018001,
  SIGDN_DESKTOPABSOLUTEPARSING = (int)0x80028000,
  SIGDN_FILESYSPATH = (int)0x80058000,
  SIGDN_URL = (int)0x80068000,
} SIGDN;

typedef DWORD SFGAOF;
typedef DWORD SICHINTF;

inline constexpr IID IID_IShellItem = {
    0x43826D1E, 0xE718, 0x42EE, {0xBC, 0x55, 0xA1, 0xE2, 0x61, 0xC3, 0x7B, 0xFE}};
inline constexpr IID IID_IShellItemArray = {
    0xB63EA76D, 0x1F85, 0x456F, {0xA1, 0x9C, 0x48, 0x15, 0x9E, 0xFA, 0x85, 0x8B}};

// One file system item by its full path. GetDisplayName hands out task memory the caller
// frees with CoTaskMemFree; only SIGDN_FILESYSPATH, SIGDN_DESKTOPABSOLUTEPARSING and
// SIGDN_NORMALDISPLAY (the last component) are served, others are E_INVALIDARG.
struct IShellItem : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE BindToHandler(IBindCtx* pbc, REFGUID bhid, REFIID riid,
                                                  void** ppv) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetParent(IShellItem** ppsi) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDisplayName(SIGDN sigdnName, LPWSTR* ppszName) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetAttributes(SFGAOF sfgaoMask, SFGAOF* psfgaoAttribs) = 0;
  virtual HRESULT STDMETHODCALLTYPE Compare(IShellItem* psi, SICHINTF hint, int* piOrder) = 0;

 protected:
  ~IShellItem() = default;
};

// Items in order; GetItemAt past the end is E_INVALIDARG with a null item.
struct IShellItemArray : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE BindToHandler(IBindCtx* pbc, REFGUID bhid, REFIID riid,
                                                  void** ppvOut) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPropertyStore(int flags, REFIID riid, void** ppv) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPropertyDescriptionList(REFPROPERTYKEY keyType, REFIID riid,
                                                               void** ppv) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetAttributes(int attribFlags, SFGAOF sfgaoMask,
                                                  SFGAOF* psfgaoAttribs) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCount(DWORD* pdwNumItems) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetItemAt(DWORD dwIndex, IShellItem** ppsi) = 0;
  virtual HRESULT STDMETHODCALLTYPE EnumItems(IUnknown** ppenumShellItems) = 0;

 protected:
  ~IShellItemArray() = default;
};

// ---- the common item dialog ------------------------------------------------------------
#define FOS_OVERWRITEPROMPT 0x00000002
#define FOS_STRICTFILETYPES 0x00000004
#define FOS_NOCHANGEDIR 0x00000008
#define FOS_PICKFOLDERS 0x00000020
#define FOS_FORCEFILESYSTEM 0x00000040
#define FOS_ALLNONSTORAGEITEMS 0x00000080
#define FOS_NOVALIDATE 0x00000100
#define FOS_ALLOWMULTISELECT 0x00000200
#define FOS_PATHMUSTEXIST 0x00000800
#define FOS_FILEMUSTEXIST 0x00001000
#define FOS_CREATEPROMPT 0x00002000
#define FOS_SHAREAWARE 0x00004000
#define FOS_NOREADONLYRETURN 0x00008000
#define FOS_NOTESTFILECREATE 0x00010000
#define FOS_DONTADDTORECENT 0x02000000
#define FOS_FORCESHOWHIDDEN 0x10000000

typedef struct _COMDLG_FILTERSPEC {
  LPCWSTR pszName;
  LPCWSTR pszSpec;
} COMDLG_FILTERSPEC;

typedef int FDE_SHAREVIOLATION_RESPONSE;
typedef int FDE_OVERWRITE_RESPONSE;
typedef int FDAP;

inline constexpr CLSID CLSID_FileOpenDialog = {
    0xDC1C5A9C, 0xE88A, 0x4DDE, {0xA5, 0xA1, 0x60, 0xF8, 0x2A, 0x20, 0xAE, 0xF7}};
inline constexpr IID IID_IModalWindow = {
    0xB4DB1657, 0x70D7, 0x485E, {0x8E, 0x3E, 0x6F, 0xCB, 0x5A, 0x5C, 0x18, 0x02}};
inline constexpr IID IID_IFileDialog = {
    0x42F85136, 0xDB7E, 0x439C, {0x85, 0xF1, 0xE4, 0x07, 0x5D, 0x13, 0x5F, 0xC8}};
inline constexpr IID IID_IFileOpenDialog = {
    0xD57C7288, 0xD4AD, 0x4768, {0xBE, 0x02, 0x9D, 0x96, 0x95, 0x32, 0xD9, 0x60}};
inline constexpr IID IID_IFileDialogEvents = {
    0x973510DB, 0x7D7F, 0x452B, {0x89, 0x75, 0x74, 0xA8, 0x58, 0x28, 0xD3, 0x54}};

struct IFileDialog;

// What the dialog tells its advised handlers; S_OK from each lets the dialog go on.
struct IFileDialogEvents : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog* pfd) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog* pfd, IShellItem* psiFolder) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog* pfd) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog* pfd) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog* pfd, IShellItem* psi,
                                                     FDE_SHAREVIOLATION_RESPONSE* pResponse) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog* pfd) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog* pfd, IShellItem* psi,
                                                FDE_OVERWRITE_RESPONSE* pResponse) = 0;

 protected:
  ~IFileDialogEvents() = default;
};

// Show answers S_OK when the user confirmed, HRESULT_FROM_WIN32(ERROR_CANCELLED) when the
// dialog was cancelled, E_UNEXPECTED when it is shown already.
struct IModalWindow : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Show(HWND hwndOwner) = 0;

 protected:
  ~IModalWindow() = default;
};

// Advise keeps a reference on the handler until Unadvise with its cookie (or the dialog's
// end). SetFileTypes is refused (E_UNEXPECTED) once types were set; SetFileTypeIndex is
// 1-based, as the platform has it, and recorded as given. Only the calls the module makes do
// something; the others answer E_NOTIMPL.
struct IFileDialog : public IModalWindow {
  virtual HRESULT STDMETHODCALLTYPE SetFileTypes(UINT cFileTypes,
                                                 const COMDLG_FILTERSPEC* rgFilterSpec) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFileTypeIndex(UINT iFileType) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFileTypeIndex(UINT* piFileType) = 0;
  virtual HRESULT STDMETHODCALLTYPE Advise(IFileDialogEvents* pfde, DWORD* pdwCookie) = 0;
  virtual HRESULT STDMETHODCALLTYPE Unadvise(DWORD dwCookie) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetOptions(DWORD fos) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetOptions(DWORD* pfos) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDefaultFolder(IShellItem* psi) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFolder(IShellItem* psi) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFolder(IShellItem** ppsi) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCurrentSelection(IShellItem** ppsi) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFileName(LPCWSTR pszName) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFileName(LPWSTR* pszName) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetTitle(LPCWSTR pszTitle) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetOkButtonLabel(LPCWSTR pszText) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFileNameLabel(LPCWSTR pszLabel) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetResult(IShellItem** ppsi) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddPlace(IShellItem* psi, FDAP fdap) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDefaultExtension(LPCWSTR pszDefaultExtension) = 0;
  virtual HRESULT STDMETHODCALLTYPE Close(HRESULT hr) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetClientGuid(REFGUID guid) = 0;
  virtual HRESULT STDMETHODCALLTYPE ClearClientData() = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFilter(IUnknown* pFilter) = 0;

 protected:
  ~IFileDialog() = default;
};

// GetResults answers the confirmed items (E_UNEXPECTED before a confirmed Show);
// GetSelectedItems the items selected now (an empty array while nothing is selected).
struct IFileOpenDialog : public IFileDialog {
  virtual HRESULT STDMETHODCALLTYPE GetResults(IShellItemArray** ppenum) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSelectedItems(IShellItemArray** ppsai) = 0;

 protected:
  ~IFileOpenDialog() = default;
};
