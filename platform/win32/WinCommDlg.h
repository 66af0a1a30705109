#pragma once
// The common Open and Save As dialogs. Headless: each call takes the next answer tests
// scripted (testing/FileDialogs.h), a path or a cancel, as the user's final choice, and is
// recorded; with nothing scripted it is cancelled. No window is shown and the current
// directory never changes; the flags are recorded, not acted on (the user of the script has
// already answered any prompt they would bring up).

#include "win32/WinTypes.h"

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_ENABLEHOOK 0x00000020
#define OFN_ENABLETEMPLATE 0x00000040
#define OFN_ENABLETEMPLATEHANDLE 0x00000080
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXTENSIONDIFFERENT 0x00000400
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_SHAREAWARE 0x00004000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_NOTESTFILECREATE 0x00010000
#define OFN_NONETWORKBUTTON 0x00020000
#define OFN_NOLONGNAMES 0x00040000
#define OFN_EXPLORER 0x00080000
#define OFN_NODEREFERENCELINKS 0x00100000
#define OFN_LONGNAMES 0x00200000
#define OFN_ENABLEINCLUDENOTIFY 0x00400000
#define OFN_ENABLESIZING 0x00800000
#define OFN_DONTADDTORECENT 0x02000000
#define OFN_FORCESHOWHIDDEN 0x10000000

#define OFN_EX_NOPLACESBAR 0x00000001

// CommDlgExtendedError's answers.
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagOFNW {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCWSTR lpstrFilter;  // pairs of display text and pattern, each with its zero; one more zero
  LPWSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;  // 1-based; the pair the user had chosen on return
  LPWSTR lpstrFile;    // the name to start with on entry; the chosen path on return
  DWORD nMaxFile;      // in characters
  LPWSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCWSTR lpstrInitialDir;
  LPCWSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;     // where the file name starts in lpstrFile
  WORD nFileExtension;  // where its extension starts, after the dot
  LPCWSTR lpstrDefExt;
  LPARAM lCustData;
  LPOFNHOOKPROC lpfnHook;
  LPCWSTR lpTemplateName;
  void* pvReserved;
  DWORD dwReserved;
  DWORD FlagsEx;
} OPENFILENAMEW, *LPOPENFILENAMEW;

// The sizes callers write into lStructSize: the whole record and the record up to
// lpTemplateName, in the platform's 32-bit layout and in this build's own. Any other size
// fails with CDERR_STRUCTSIZE; with a short one, FlagsEx is not read.
#define OPENFILENAMEW_SIZE_32 88
#define OPENFILENAME_SIZE_VERSION_400W_32 76
#define OPENFILENAME_SIZE_VERSION_400W offsetof(OPENFILENAMEW, pvReserved)

// TRUE when a path was chosen: lpstrFile holds it with its zero (two zeros with
// OFN_ALLOWMULTISELECT | OFN_EXPLORER), nFileOffset and nFileExtension point into it (the
// extension offset at the final zero for a name with none, 0 for a name that ends in a dot),
// lpstrFileTitle (when given) holds the file name, and a name without an extension has had
// the first three characters of lpstrDefExt added, after a dot. FALSE otherwise, with
// CommDlgExtendedError: 0 for a cancel; FNERR_BUFFERTOOSMALL when the path does not fit
// nMaxFile, its first WCHAR then holding the size it needs, in characters; CDERR_STRUCTSIZE
// for a size above; CDERR_INITIALIZATION for a null record or file buffer (no dialog then).
BOOL GetOpenFileNameW(LPOPENFILENAMEW lpofn);
BOOL GetSaveFileNameW(LPOPENFILENAMEW lpofn);
// The outcome of the calling thread's last dialog call; 0 after a success or a cancel.
DWORD CommDlgExtendedError();
