#pragma once
// The client's per-user data folder with a trailing "\": where the download window unpacks
// the code editor component and its property file.

#include "vadorar/StringT.h"

// Empty when the folder is unknown, so that no caller builds a path from the root.
Vrel::CStringW GetUserDataDir();
