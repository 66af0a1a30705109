#pragma once
// Whether the desktop is connected to the internet. Nothing goes over a network here: the
// answer is a switch that tests turn (testing/Process.h); it starts connected.

#include "win32/WinTypes.h"

#define INTERNET_CONNECTION_MODEM 0x01
#define INTERNET_CONNECTION_LAN 0x02
#define INTERNET_CONNECTION_PROXY 0x04
#define INTERNET_CONNECTION_MODEM_BUSY 0x08
#define INTERNET_RAS_INSTALLED 0x10
#define INTERNET_CONNECTION_OFFLINE 0x20
#define INTERNET_CONNECTION_CONFIGURED 0x40

// TRUE with INTERNET_CONNECTION_LAN | INTERNET_CONNECTION_CONFIGURED in *lpdwFlags while
// connected; FALSE with INTERNET_CONNECTION_CONFIGURED alone while not. lpdwFlags may be
// null; dwReserved must be 0 (else ERROR_INVALID_PARAMETER).
BOOL InternetGetConnectedState(LPDWORD lpdwFlags, DWORD dwReserved);
