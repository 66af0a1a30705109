#pragma once
// The signed-in user's settings file "client.config" (INI section "kavo_new_im") and the
// list texts the data models keep in it. Every call builds the path anew, so the functions
// follow whoever is signed in.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// The special folder number of the client's per-user data folder, below which each user's
// folder lies.
constexpr int kClientDataFolder = 5;

// The file's path below the client's data folder; empty when there is no app module, no
// profile, or a folder name that could lead out of the data folder.
void GetClientConfigPath(Vrel::CStringW& path);

// Non-zero on success; 0 without a path.
BOOL WriteClientConfigString(const WCHAR* key, const WCHAR* value);
BOOL WriteClientConfigInt(const WCHAR* key, int value);

// 1 and the value when the key holds a non-empty text (all of it, however long); 0
// otherwise, the value untouched.
BOOL ReadClientConfigString(const WCHAR* key, Vrel::CStringW& value);
// Like the string reader; the number is the text's decimal value (0 for no number), and
// the answer is 1 only when that is not 0 or the text is exactly "0".
BOOL ReadClientConfigInt(const WCHAR* key, int& value);

// "1,22,333"; empty for an empty list.
void JoinIntList(Vrel::CStringW& text, const std::vector<int>& list);
// 0 for an empty text (the list untouched); otherwise the list is rebuilt from the parts
// between commas (trimmed, blanks skipped, 0 for a part that is not a number) and the answer
// is 1 when it is not empty.
BOOL ParseIntList(const Vrel::CStringW& text, std::vector<int>& list);

// Whether a user id or JID may name a folder below the data folder: not empty, no
// separator, drive, wildcard, redirection or control character, no parent step, no
// trailing dot or blank, and not a device name (CON, NUL, COM1, "nul.txt", ...).
bool IsSafeConfigFolderName(const Vrel::CStringW& name);

// The application-wide settings file "client.config" directly in the client's data folder
// (for settings that hold before and across sign-ins, such as the sign-in window's size);
// empty when the folder is unknown.
void GetAppClientConfigPath(Vrel::CStringW& path);
