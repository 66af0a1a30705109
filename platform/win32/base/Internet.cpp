/*
 * Answers whether the machine is online from the process state's internetConnected flag, read
 * under that state's lock.
 */
#include "win32/WinInet.h"

#include "win32/WinCore.h"
#include "win32/base/ProcessState.h"

BOOL InternetGetConnectedState(LPDWORD lpdwFlags, DWORD dwReserved) {
  // Zeroed before the check below, so a refused call still leaves zero flags.
  if (lpdwFlags) *lpdwFlags = 0;
  if (dwReserved != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  bool connected = true;
  {
    std::lock_guard<std::mutex> lock(pt::process::Lock());
    connected = pt::process::Get().internetConnected;
  }
  // The machine's one connection is a configured network card.
  if (lpdwFlags)
    *lpdwFlags = INTERNET_CONNECTION_CONFIGURED | (connected ? INTERNET_CONNECTION_LAN : 0);
  return connected ? TRUE : FALSE;
}
