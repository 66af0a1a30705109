#pragma once
// The header row of a chat's shown message panel, as the host reads it after a chat opened
// and after each click on one of its controls.

#include <string>

namespace host {

// message panel header <session>: "<name>", status "<text>", star checked|unchecked
// "<tooltip>", members "<text>" shown|hidden, call shown|hidden, info enabled|disabled.
// False when the session's panel is not shown.
bool PrintSessionHeader(const std::u16string& sessionId);
// Whether a script's click names a control of the header row.
bool IsSessionHeaderControl(const std::u16string& name);

}  // namespace host
