#pragma once
// The leave-a-message window as the host reads it when it shows.

namespace host {

// "leave-message window TKLeaveMsgWndClass: send enabled|disabled, contact me on|off" while
// the window asks for a message, "leave-message window TKLeaveMsgWndClass: thanked" once it
// was sent; nothing while no such window is shown.
void PrintLeaveMessageWindow();

}  // namespace host
