#pragma once
// The terminal-services subset of the built-in "Wtsapi32.dll": session change notifications
// and the session's lock state. The functions are exports of that module only, reached with
// LoadLibraryW and GetProcAddress; the pointer types below are how callers hold them. The
// desktop has one session; tests lock and unlock it (testing/Session.h).

#include "win32/WinTypes.h"

#define WTS_CURRENT_SERVER_HANDLE ((HANDLE) nullptr)
#define WTS_CURRENT_SESSION ((DWORD)-1)

// WTSRegisterSessionNotification flags.
#define NOTIFY_FOR_THIS_SESSION 0
#define NOTIFY_FOR_ALL_SESSIONS 1

// wParam of WM_WTSSESSION_CHANGE; lParam is the session id.
#define WTS_CONSOLE_CONNECT 0x1
#define WTS_CONSOLE_DISCONNECT 0x2
#define WTS_REMOTE_CONNECT 0x3
#define WTS_REMOTE_DISCONNECT 0x4
#define WTS_SESSION_LOGON 0x5
#define WTS_SESSION_LOGOFF 0x6
#define WTS_SESSION_LOCK 0x7
#define WTS_SESSION_UNLOCK 0x8
#define WTS_SESSION_REMOTE_CONTROL 0x9

// SessionFlags of WTSINFOEX_LEVEL1_W.
#define WTS_SESSIONSTATE_UNKNOWN 0xFFFFFFFF
#define WTS_SESSIONSTATE_LOCK 0x00000000
#define WTS_SESSIONSTATE_UNLOCK 0x00000001

#define WINSTATIONNAME_LENGTH 32
#define DOMAIN_LENGTH 17
#define USERNAME_LENGTH 20

// A session id that names no session.
#define ERROR_CTX_WINSTATION_NOT_FOUND 7022L

typedef enum _WTS_INFO_CLASS {
  WTSInitialProgram,
  WTSApplicationName,
  WTSWorkingDirectory,
  WTSOEMId,
  WTSSessionId,
  WTSUserName,
  WTSWinStationName,
  WTSDomainName,
  WTSConnectState,
  WTSClientBuildNumber,
  WTSClientName,
  WTSClientDirectory,
  WTSClientProductId,
  WTSClientHardwareId,
  WTSClientAddress,
  WTSClientDisplay,
  WTSClientProtocolType,
  WTSIdleTime,
  WTSLogonTime,
  WTSIncomingBytes,
  WTSOutgoingBytes,
  WTSIncomingFrames,
  WTSOutgoingFrames,
  WTSClientInfo,
  WTSSessionInfo,
  WTSSessionInfoEx,
  WTSConfigInfo,
  WTSValidationInfo,
  WTSSessionAddressV4,
  WTSIsRemoteSession
} WTS_INFO_CLASS;

typedef enum _WTS_CONNECTSTATE_CLASS {
  WTSActive,
  WTSConnected,
  WTSConnectQuery,
  WTSShadow,
  WTSDisconnected,
  WTSIdle,
  WTSListen,
  WTSReset,
  WTSDown,
  WTSInit
} WTS_CONNECTSTATE_CLASS;

typedef struct _WTSINFOEX_LEVEL1_W {
  ULONG SessionId;
  WTS_CONNECTSTATE_CLASS SessionState;
  LONG SessionFlags;
  WCHAR WinStationName[WINSTATIONNAME_LENGTH + 1];
  WCHAR UserName[USERNAME_LENGTH + 1];
  WCHAR DomainName[DOMAIN_LENGTH + 1];
  LARGE_INTEGER LogonTime;
  LARGE_INTEGER ConnectTime;
  LARGE_INTEGER DisconnectTime;
  LARGE_INTEGER LastInputTime;
  LARGE_INTEGER CurrentTime;
  DWORD IncomingBytes;
  DWORD OutgoingBytes;
  DWORD IncomingFrames;
  DWORD OutgoingFrames;
  DWORD IncomingCompressedBytes;
  DWORD OutgoingCompressedBytes;
} WTSINFOEX_LEVEL1_W, *PWTSINFOEX_LEVEL1_W;

typedef union _WTSINFOEX_LEVEL_W {
  WTSINFOEX_LEVEL1_W WTSInfoExLevel1;
} WTSINFOEX_LEVEL_W, *PWTSINFOEX_LEVEL_W;

typedef struct _WTSINFOEXW {
  DWORD Level;
  WTSINFOEX_LEVEL_W Data;
} WTSINFOEXW, *PWTSINFOEXW;

// The exports of "Wtsapi32.dll", as GetProcAddress answers them:
//   "WTSRegisterSessionNotification": the window hears WM_WTSSESSION_CHANGE for this
//     session (flags NOTIFY_FOR_THIS_SESSION or NOTIFY_FOR_ALL_SESSIONS, else
//     ERROR_INVALID_PARAMETER; a handle that is no window: ERROR_INVALID_WINDOW_HANDLE),
//     until it is unregistered or destroyed. Registering again changes nothing.
//   "WTSUnRegisterSessionNotification": the window hears no more; TRUE also for a window
//     that was not registered.
//   "WTSQuerySessionInformationW": for WTS_CURRENT_SERVER_HANDLE and WTS_CURRENT_SESSION or
//     the session's own id; classes WTSSessionId (a DWORD), WTSConnectState (a
//     WTS_CONNECTSTATE_CLASS) and WTSSessionInfoEx (a WTSINFOEXW of level 1). The buffer
//     is the caller's to free with WTSFreeMemory; *pBytesReturned is its size. Another
//     server: ERROR_INVALID_HANDLE; another session: ERROR_CTX_WINSTATION_NOT_FOUND;
//     another class: ERROR_NOT_SUPPORTED; a null out pointer: ERROR_INVALID_PARAMETER.
//   "WTSFreeMemory": frees such a buffer (null is ignored).
typedef BOOL(WINAPI* PFN_WTSRegisterSessionNotification)(HWND hWnd, DWORD dwFlags);
typedef BOOL(WINAPI* PFN_WTSUnRegisterSessionNotification)(HWND hWnd);
typedef BOOL(WINAPI* PFN_WTSQuerySessionInformationW)(HANDLE hServer, DWORD SessionId,
                                                      WTS_INFO_CLASS WTSInfoClass, LPWSTR* ppBuffer,
                                                      DWORD* pBytesReturned);
typedef void(WINAPI* PFN_WTSFreeMemory)(PVOID pMemory);
