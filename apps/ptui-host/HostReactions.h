#pragma once

namespace host {

// Per shown reaction row of the shown chat: "reactions of <message> in <session>: <short
// name> <count> own|other, …".
void PrintReactionRows();

}  // namespace host
