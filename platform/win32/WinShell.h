#pragma once
// Desktop shell state: notification-area icons, app bars, the taskbar's overlay icons and
// the jump list with the shell objects it is built from (destination list, object
// collection, shell link and its property store). What these calls change is kept as state
// of the desktop; the hooks in testing/Shell.h and testing/Taskbar.h read it.

#include "win32/WinCom.h"
#include "win32/WinTypes.h"

// ---- notification area ---------------------------------------------------------------
#define NIM_ADD 0x00000000
#define NIM_MODIFY 0x00000001
#define NIM_DELETE 0x00000002
#define NIM_SETFOCUS 0x00000003
#define NIM_SETVERSION 0x00000004

#define NIF_MESSAGE 0x00000001
#define NIF_ICON 0x00000002
#define NIF_TIP 0x00000004
#define NIF_STATE 0x00000008
#define NIF_INFO 0x00000010
#define NIF_GUID 0x00000020
#define NIF_REALTIME 0x00000040
#define NIF_SHOWTIP 0x00000080

#define NIS_HIDDEN 0x00000001
#define NIS_SHAREDICON 0x00000002

#define NIIF_NONE 0x00000000
#define NIIF_INFO 0x00000001
#define NIIF_WARNING 0x00000002
#define NIIF_ERROR 0x00000003
#define NIIF_USER 0x00000004
#define NIIF_NOSOUND 0x00000010

#define NOTIFYICON_VERSION 3
#define NOTIFYICON_VERSION_4 4

// The size callers write into cbSize for the full record in the platform's 32-bit layout;
// the stand-in accepts it as well as sizeof(NOTIFYICONDATAW) and reads fields by name.
#define NOTIFYICONDATAW_SIZE_32 956

typedef struct _NOTIFYICONDATAW {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  WCHAR szTip[128];
  DWORD dwState;
  DWORD dwStateMask;
  WCHAR szInfo[256];
  union {
    UINT uTimeout;
    UINT uVersion;
  };
  WCHAR szInfoTitle[64];
  DWORD dwInfoFlags;
  GUID guidItem;
  HICON hBalloonIcon;
} NOTIFYICONDATAW, *PNOTIFYICONDATAW;

// Icons are keyed by (hWnd, uID). Adding an existing icon, or modifying, deleting or
// setting the version of a missing one, fails; so does every call while the shell is not
// running. Failures set the last error.
BOOL Shell_NotifyIconW(DWORD dwMessage, PNOTIFYICONDATAW lpData);

// ---- app bars ------------------------------------------------------------------------
#define ABM_NEW 0x00000000
#define ABM_REMOVE 0x00000001
#define ABM_QUERYPOS 0x00000002
#define ABM_SETPOS 0x00000003

#define ABE_LEFT 0
#define ABE_TOP 1
#define ABE_RIGHT 2
#define ABE_BOTTOM 3

// Notification codes of a bar's callback message (wParam). ABN_FULLSCREENAPP: a full-screen
// window came to cover (lParam TRUE) or stopped covering (FALSE) the bar's monitor.
#define ABN_FULLSCREENAPP 0x00000002

// cbSize as callers write it in the platform's 32-bit layout; sizeof is accepted too.
#define APPBARDATA_SIZE_32 36

typedef struct _AppBarData {
  DWORD cbSize;
  HWND hWnd;
  UINT uCallbackMessage;
  UINT uEdge;
  RECT rc;
  LPARAM lParam;
} APPBARDATA, *PAPPBARDATA;

UINT_PTR SHAppBarMessage(DWORD dwMessage, PAPPBARDATA pData);

// ---- opening files, folders and links --------------------------------------------------
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

// Records the launch on the desktop (testing/Shell.h) and opens nothing. Answers 42 (above
// 32: success), or the value a test scripted (32 or less), which records nothing. A null
// or empty file fails with SE_ERR_FNF.
HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters,
                        LPCWSTR lpDirectory, INT nShowCmd);

// ---- property keys (values are the COM bits' PROPVARIANT) ----------------------------
typedef struct _tagpropertykey {
  GUID fmtid;
  DWORD pid;
} PROPERTYKEY;
typedef const PROPERTYKEY& REFPROPERTYKEY;

inline bool operator==(const PROPERTYKEY& a, const PROPERTYKEY& b) {
  return a.fmtid == b.fmtid && a.pid == b.pid;
}

inline constexpr PROPERTYKEY PKEY_Title = {
    {0xF29F85E0, 0x4FF9, 0x1068, {0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9}}, 2};

// The string is copied into task memory; PropVariantClear frees it.
HRESULT InitPropVariantFromString(LPCWSTR psz, PROPVARIANT* ppropvar);

// ---- shell objects of the jump list ----------------------------------------------------
inline constexpr CLSID CLSID_DestinationList = {
    0x77F10CF0, 0x3DB5, 0x4966, {0xB5, 0x20, 0xB7, 0xC5, 0x4F, 0xD3, 0x5E, 0xD6}};
inline constexpr CLSID CLSID_EnumerableObjectCollection = {
    0x2D3468C1, 0x36A7, 0x43B6, {0xAC, 0x24, 0xD3, 0xF0, 0x2F, 0xD9, 0x60, 0x7A}};
inline constexpr CLSID CLSID_ShellLink = {
    0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

inline constexpr IID IID_ICustomDestinationList = {
    0x6332DEBF, 0x87B5, 0x4670, {0x90, 0xC0, 0x5E, 0x57, 0xB4, 0x08, 0xA4, 0x9E}};
inline constexpr IID IID_IObjectCollection = {
    0x5632B1A4, 0xE38A, 0x400A, {0x92, 0x8A, 0xD4, 0xCD, 0x63, 0x23, 0x02, 0x95}};
inline constexpr IID IID_IObjectArray = {
    0x92CA9DCD, 0x5622, 0x4BBA, {0xA8, 0x05, 0x5E, 0x9F, 0x54, 0x1B, 0xD8, 0xC9}};
inline constexpr IID IID_IShellLinkW = {
    0x000214F9, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IPropertyStore = {
    0x886D8EEB, 0x8CF2, 0x4446, {0x8D, 0x02, 0xCD, 0xBA, 0x1D, 0xBD, 0xCF, 0x99}};

struct IObjectArray : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetCount(UINT* pcObjects) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetAt(UINT uiIndex, REFIID riid, void** ppv) = 0;

 protected:
  ~IObjectArray() = default;
};

struct IObjectCollection : public IObjectArray {
  virtual HRESULT STDMETHODCALLTYPE AddObject(IUnknown* punk) = 0;

 protected:
  ~IObjectCollection() = default;
};

// A list is built between BeginList and CommitList (or AbortList); committing replaces
// the app id's list on the desktop. Before BeginList, SetAppID names the list.
struct ICustomDestinationList : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetAppID(LPCWSTR pszAppID) = 0;
  virtual HRESULT STDMETHODCALLTYPE BeginList(UINT* pcMinSlots, REFIID riid, void** ppv) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddUserTasks(IObjectArray* poa) = 0;
  virtual HRESULT STDMETHODCALLTYPE CommitList() = 0;
  virtual HRESULT STDMETHODCALLTYPE DeleteList(LPCWSTR pszAppID) = 0;
  virtual HRESULT STDMETHODCALLTYPE AbortList() = 0;

 protected:
  ~ICustomDestinationList() = default;
};

// The link's find data is not served: GetPath takes null there.
struct _WIN32_FIND_DATAW;

#define SLGP_SHORTPATH 0x1
#define SLGP_UNCPRIORITY 0x2
#define SLGP_RAWPATH 0x4

struct IShellLinkW : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetPath(LPWSTR pszFile, int cch, _WIN32_FIND_DATAW* pfd,
                                            DWORD fFlags) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDescription(LPWSTR pszName, int cch) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDescription(LPCWSTR pszName) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetArguments(LPWSTR pszArgs, int cch) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetArguments(LPCWSTR pszArgs) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetIconLocation(LPWSTR pszIconPath, int cch, int* piIcon) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetIconLocation(LPCWSTR pszIconPath, int iIcon) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetPath(LPCWSTR pszFile) = 0;

 protected:
  ~IShellLinkW() = default;
};

// Values set on a store reach the object it describes only when committed.
struct IPropertyStore : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetValue(REFPROPERTYKEY key, PROPVARIANT* pv) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetValue(REFPROPERTYKEY key, REFPROPVARIANT propvar) = 0;
  virtual HRESULT STDMETHODCALLTYPE Commit() = 0;

 protected:
  ~IPropertyStore() = default;
};

// What a NOTIFYICON_VERSION_4 icon hears after a left click (a right click gives it
// WM_CONTEXTMENU).
#define NIN_SELECT (WM_USER + 0)

// ---- dropped files ------------------------------------------------------------------------
// Sets or clears WS_EX_ACCEPTFILES, as SetWindowLongPtrW does (with WM_STYLECHANGING and
// WM_STYLECHANGED); a window with it is offered files dropped on it as WM_DROPFILES.
void DragAcceptFiles(HWND hWnd, BOOL fAccept);

// The header of a list of files, as CF_HDROP on the clipboard and the HDROP of WM_DROPFILES
// hold it in a global block: pFiles is the offset of the list from the block's start; the
// list is the paths, each with its terminating zero, and one more zero after the last
// (wide paths when fWide, else narrow ones). pt is the drop point, in client coordinates of
// the window dropped on unless fNC.
typedef struct _DROPFILES {
  DWORD pFiles;
  POINT pt;
  BOOL fNC;
  BOOL fWide;
} DROPFILES, *LPDROPFILES;
static_assert(sizeof(DROPFILES) == 20, "DROPFILES is laid out as on the platform");

// An HDROP is the global block such a list is in; the functions lock it to read it. With
// index 0xFFFFFFFF: the number of files. With another index: copies that path, cut to
// size - 1 characters, with its zero, and answers the characters copied; with a null
// buffer: the path's length. 0 for an index past the last file, a handle that names no
// block and a block whose header or list is damaged (a list that runs past the block's end).
UINT DragQueryFileW(HDROP hDrop, UINT iFile, LPWSTR lpszFile, UINT cch);
// The drop point; TRUE when it was in the client area (fNC clear). FALSE, point untouched,
// for a handle that names no block or a damaged block.
BOOL DragQueryPoint(HDROP hDrop, LPPOINT ppt);
// Frees the block of a WM_DROPFILES drop. Never for a clipboard's CF_HDROP: the clipboard
// owns that one.
void DragFinish(HDROP hDrop);

// ---- the taskbar's buttons -----------------------------------------------------------------
inline constexpr CLSID CLSID_TaskbarList = {
    0x56FDF344, 0xFD6D, 0x11D0, {0x95, 0x8A, 0x00, 0x60, 0x97, 0xC9, 0xA0, 0x90}};
inline constexpr IID IID_ITaskbarList = {
    0x56FDF342, 0xFD6D, 0x11D0, {0x95, 0x8A, 0x00, 0x60, 0x97, 0xC9, 0xA0, 0x90}};
inline constexpr IID IID_ITaskbarList2 = {
    0x602D4995, 0xB13A, 0x429B, {0xA6, 0x6E, 0x19, 0x35, 0xE4, 0x4F, 0x43, 0x17}};
inline constexpr IID IID_ITaskbarList3 = {
    0xEA1AFB91, 0x9E28, 0x4B86, {0x90, 0xE9, 0x9E, 0x9F, 0x8A, 0x5E, 0xEF, 0xAF}};
inline constexpr IID IID_ITaskbarList4 = {
    0xC43DC798, 0x95D1, 0x4BEA, {0x90, 0x30, 0xBB, 0x99, 0xE2, 0x98, 0x3A, 0x1A}};

struct _IMAGELIST;
typedef struct _IMAGELIST* HIMAGELIST;

typedef enum TBPFLAG {
  TBPF_NOPROGRESS = 0,
  TBPF_INDETERMINATE = 0x1,
  TBPF_NORMAL = 0x2,
  TBPF_ERROR = 0x4,
  TBPF_PAUSED = 0x8
} TBPFLAG;

typedef enum STPFLAG {
  STPF_NONE = 0,
  STPF_USEAPPTHUMBNAILALWAYS = 0x1,
  STPF_USEAPPTHUMBNAILWHENACTIVE = 0x2,
  STPF_USEAPPPEEKALWAYS = 0x4,
  STPF_USEAPPPEEKWHENACTIVE = 0x8
} STPFLAG;

typedef struct THUMBBUTTON {
  DWORD dwMask;
  UINT iId;
  UINT iBitmap;
  HICON hIcon;
  WCHAR szTip[260];
  DWORD dwFlags;
} THUMBBUTTON, *LPTHUMBBUTTON;

// The taskbar list (CLSID_TaskbarList, in-process): HrInit first, or every other method
// answers E_UNEXPECTED; while the shell is not running they answer E_FAIL. Only the overlay
// icon is kept (testing/Taskbar.h): the taskbar takes a copy of the icon's picture, so the
// caller may destroy the icon as soon as the call returns; a null icon removes the overlay.
// A handle that is no window, or no icon, answers E_INVALIDARG. The other methods change
// nothing here and answer S_OK.
struct ITaskbarList : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE HrInit() = 0;
  virtual HRESULT STDMETHODCALLTYPE AddTab(HWND hwnd) = 0;
  virtual HRESULT STDMETHODCALLTYPE DeleteTab(HWND hwnd) = 0;
  virtual HRESULT STDMETHODCALLTYPE ActivateTab(HWND hwnd) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND hwnd) = 0;

 protected:
  ~ITaskbarList() = default;
};

struct ITaskbarList2 : public ITaskbarList {
  virtual HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND hwnd, BOOL fFullscreen) = 0;

 protected:
  ~ITaskbarList2() = default;
};

struct ITaskbarList3 : public ITaskbarList2 {
  virtual HRESULT STDMETHODCALLTYPE SetProgressValue(HWND hwnd, ULONGLONG ullCompleted,
                                                     ULONGLONG ullTotal) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetProgressState(HWND hwnd, TBPFLAG tbpFlags) = 0;
  virtual HRESULT STDMETHODCALLTYPE RegisterTab(HWND hwndTab, HWND hwndMDI) = 0;
  virtual HRESULT STDMETHODCALLTYPE UnregisterTab(HWND hwndTab) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetTabOrder(HWND hwndTab, HWND hwndInsertBefore) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetTabActive(HWND hwndTab, HWND hwndMDI, DWORD dwReserved) = 0;
  virtual HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND hwnd, UINT cButtons,
                                                       LPTHUMBBUTTON pButton) = 0;
  virtual HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND hwnd, UINT cButtons,
                                                          LPTHUMBBUTTON pButton) = 0;
  virtual HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND hwnd, HIMAGELIST himl) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND hwnd, HICON hIcon,
                                                   LPCWSTR pszDescription) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND hwnd, LPCWSTR pszTip) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND hwnd, RECT* prcClip) = 0;

 protected:
  ~ITaskbarList3() = default;
};

struct ITaskbarList4 : public ITaskbarList3 {
  virtual HRESULT STDMETHODCALLTYPE SetTabProperties(HWND hwndTab, STPFLAG stpFlags) = 0;

 protected:
  ~ITaskbarList4() = default;
};

// ---- file operations: only FO_DELETE of a file or a folder tree is served ------------------
#define FO_DELETE 0x0003
#define FOF_SILENT 0x0004
#define FOF_NOCONFIRMATION 0x0010
typedef WORD FILEOP_FLAGS;
typedef struct _SHFILEOPSTRUCTW {
  HWND hwnd;
  UINT wFunc;
  LPCWSTR pFrom;  // double-null terminated list of paths
  LPCWSTR pTo;
  FILEOP_FLAGS fFlags;
  BOOL fAnyOperationsAborted;
  LPVOID hNameMappings;
  LPCWSTR lpszProgressTitle;
} SHFILEOPSTRUCTW, *LPSHFILEOPSTRUCTW;

// Deletes each listed file or folder with everything under it; 0 on success, else a Win32
// error. An empty list, a path that is not full (relative, or drive-relative as "C:"), a
// root ("C:\", a share) or a path with wildcards is refused with ERROR_INVALID_PARAMETER
// and deletes nothing; other operations answer
// ERROR_NOT_SUPPORTED. A missing path answers ERROR_FILE_NOT_FOUND.
int SHFileOperationW(LPSHFILEOPSTRUCTW lpFileOp);

// ---- the Open-with dialog and showing a file in its folder -------------------------------
// The Open-with dialog's flags: offer the registration of the choice, let the user choose,
// register the choice, and open the file.
#define OAIF_ALLOW_REGISTRATION 0x00000001
#define OAIF_REGISTER_EXT 0x00000002
#define OAIF_EXEC 0x00000004
#define OAIF_FORCE_REGISTRATION 0x00000008
#define OAIF_HIDE_REGISTRATION 0x00000020
#define OAIF_URL_PROTOCOL 0x00000040
#define OAIF_FILE_IS_URI 0x00000080

typedef struct _openasinfo {
  LPCWSTR pcszFile;
  LPCWSTR pcszClass;
  int oaifInFlags;
} OPENASINFO, *POPENASINFO;

// An export of "Shell32.dll" only (callers find it with GetProcAddress). Headless: the
// dialog's open is recorded on the desktop (testing/Shell.h, LaunchWay::kOpenWith, with the
// flags) as if the user chose a program; a null record or an empty file is E_INVALIDARG.
typedef HRESULT(WINAPI* SHOpenWithDialogProc)(HWND hwndParent, const OPENASINFO* poainfo);
HRESULT SHOpenWithDialog(HWND hwndParent, const OPENASINFO* poainfo);

// Item lists: the stand-in's list names one item by its full path. Each is task memory the
// caller frees with CoTaskMemFree.
typedef struct _SHITEMID {
  USHORT cb;
  BYTE abID[1];
} SHITEMID;
typedef struct _ITEMIDLIST {
  SHITEMID mkid;
} ITEMIDLIST;
typedef ITEMIDLIST* PIDLIST_RELATIVE;
typedef ITEMIDLIST* PIDLIST_ABSOLUTE;
typedef const ITEMIDLIST* PCIDLIST_ABSOLUTE;
typedef const ITEMIDLIST* PCUITEMID_CHILD;
typedef const PCUITEMID_CHILD* PCUITEMID_CHILD_ARRAY;

struct IBindCtx;

inline constexpr IID IID_IShellFolder = {
    0x000214E6, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The desktop folder parses full paths (a drive or a share) of files and folders that exist
// into item lists; any other name fails with HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) and a
// null list.
struct IShellFolder : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE ParseDisplayName(HWND hwnd, IBindCtx* pbc,
                                                     LPWSTR pszDisplayName, ULONG* pchEaten,
                                                     PIDLIST_RELATIVE* ppidl,
                                                     ULONG* pdwAttributes) = 0;

 protected:
  ~IShellFolder() = default;
};

HRESULT SHGetDesktopFolder(IShellFolder** ppshf);
// Opens the folder in the shell with the items selected; with no items, the folder item is
// itself the one to select and its parent folder opens. Recorded on the desktop
// (LaunchWay::kShowInFolder: the folder as the file, the selection in order); nothing is
// opened. A list that names nothing, or a folder that is not one, is E_INVALIDARG.
HRESULT SHOpenFolderAndSelectItems(PCIDLIST_ABSOLUTE pidlFolder, UINT cidl,
                                   PCUITEMID_CHILD_ARRAY apidl, DWORD dwFlags);
