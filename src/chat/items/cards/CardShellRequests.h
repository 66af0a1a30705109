#pragma once
// What the rows of app cards ask the shell to open. A row sends its window's
// "asyncop_shellexecute" with a text that these requests keep until the message list's helper
// of that window takes it, so that of every listener of the window exactly one opens and
// frees it; a text nobody takes goes with the process. UI thread only.

#include <memory>

#include "duilib/UIlib.h"
#include "vadorar/StringT.h"

// Sends the request to the manager's listeners, asynchronously; nothing without a manager
// or its window. The mode is the notification's (2: open as a link).
void SendCardShellRequest(DuiLib::CPaintManagerUI* manager, const Vrel::CStringW& text,
                          LPARAM mode);
// The text of a request sent and not yet taken, now the caller's; null for any other address.
std::unique_ptr<Vrel::CStringW> TakeCardShellRequest(WPARAM address);
