#pragma once
// The contact cards the common library caches on disk: one picture file per contact and
// account type, under the client's per-user data folder.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Vrel {

// The path of the cached card picture of a contact for an account type:
// "<data folder>\vcard\<type>\<jid>.png", the JID in lower case with every character a file
// name cannot hold replaced by "_". Empty when the JID is empty or no such file exists, so a
// caller can tell that the card must be fetched.
CStringW GetVCardFileName(int signInType, const WCHAR* jid);

}  // namespace Vrel
