#pragma once
// What the demo shows of the incoming-call windows at a snapshot.

namespace host {

constexpr const char16_t* kCallingWindowClass = u"TKToasterWndHelper";

// For each open call window, in stacking order: "calling window <jid>: names "<names>",
// accept "<accept text>"".
void PrintCallingWindows();

}  // namespace host
