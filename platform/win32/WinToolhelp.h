#pragma once
// The process snapshot of the tool-help functions. The desktop's processes, as the stand-in
// knows them: this process, the shell's while it runs, and the processes a test started
// (pt::testing::StartProcess), each with the id of the process that started it.

#include "win32/WinTypes.h"

#define TH32CS_SNAPHEAPLIST 0x00000001
#define TH32CS_SNAPPROCESS 0x00000002
#define TH32CS_SNAPTHREAD 0x00000004
#define TH32CS_SNAPMODULE 0x00000008
#define TH32CS_SNAPMODULE32 0x00000010
#define TH32CS_INHERIT 0x80000000

#define ERROR_BAD_LENGTH 24L

typedef struct tagPROCESSENTRY32W {
  DWORD dwSize;  // set by the caller to sizeof(PROCESSENTRY32W)
  DWORD cntUsage;
  DWORD th32ProcessID;
  ULONG_PTR th32DefaultHeapID;
  DWORD th32ModuleID;
  DWORD cntThreads;
  DWORD th32ParentProcessID;
  LONG pcPriClassBase;
  DWORD dwFlags;
  WCHAR szExeFile[MAX_PATH];  // the executable's file name, without its folder
} PROCESSENTRY32W, *LPPROCESSENTRY32W;

// Only TH32CS_SNAPPROCESS is served (the process id is then ignored); any other kind fails
// with ERROR_NOT_SUPPORTED and answers INVALID_HANDLE_VALUE. The snapshot is a kernel object
// that CloseHandle ends; it lists the processes as they were when it was taken.
HANDLE WINAPI CreateToolhelp32Snapshot(DWORD dwFlags, DWORD th32ProcessID);
// The first and the next entry of a process snapshot; FALSE with ERROR_NO_MORE_FILES past
// the last one, ERROR_BAD_LENGTH when dwSize is too small for the entry, ERROR_INVALID_HANDLE
// for a handle that is no process snapshot.
BOOL WINAPI Process32FirstW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe);
BOOL WINAPI Process32NextW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe);
