#pragma once
// The Win32 subset the module calls, in the platform's own terms: types and constants,
// windows and messages, kernel objects and files, drawing, trust, resources and menus, the
// shell and its file dialogs, global memory blocks and the clipboard.

#include "win32/WinTypes.h"
#include "win32/WinCore.h"
#include "win32/WinUser.h"
#include "win32/WinBase.h"
#include "win32/WideCrt.h"
#include "win32/Format.h"
#include "win32/WinGdi.h"
#include "win32/WinTrust.h"
#include "win32/WinRes.h"
#include "win32/WinMenu.h"
#include "win32/WinShell.h"
#include "win32/WinCommDlg.h"
#include "win32/WinFileDialog.h"
#include "win32/WinSecurity.h"
#include "win32/WinOleAuto.h"
#include "win32/WinOleAcc.h"
#include "win32/WinShellDispatch.h"
#include "win32/WinClipboard.h"
#include "win32/WinCodec.h"

// The file decompression interface of the built-in "Cabinet.dll".
#include "win32/WinCabinet.h"

// The input-method contexts of windows.
#include "win32/WinImm.h"

// The session notifications and lock state of the built-in "Wtsapi32.dll", and the
// connection state.
#include "win32/WinTs.h"
#include "win32/WinInet.h"

// The process snapshot of the tool-help functions.
#include "win32/WinToolhelp.h"

// Short sounds: a module's wave resources and the system's event sounds.
#include "win32/WinSound.h"

// The common controls: the date and time picker.
#include "win32/WinCommCtrl.h"
#include "win32/WinVersion.h"

// The registry subset: reading a key's values.
#include "win32/WinReg.h"
