#pragma once
// What the demo host tells of a text-with-files row: its pictures and its file cards.

#include <string>

namespace host {

// Prints each picture of the message's row (its shown size and corner mode) and each file
// (its name, size line and state), as the shown message panel of the session reports them.
void PrintAttachments(const std::u16string& sessionId, const std::u16string& messageId);

}  // namespace host
