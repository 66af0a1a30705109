#pragma once
// Process-wide tables of the UI base library.

#include <map>
#include <string>

#include "win32/WinTypes.h"

namespace Skarn {

// The edition's layouts: layout id -> XML text that replaces the resource library's layout
// of that id when a window base builds itself. An edition that uses the standard layouts
// empties it.
extern std::map<UINT, std::u16string> g_qel_xml;

// The face name of the library's default UI font; an edition may set another.
extern std::u16string g_strDefaultFont_SegoeUI;
// The face name the library falls back to where a wanted face is missing ("Tahoma").
extern std::u16string g_strDefaultFont_Tahoma;

// The word for everyone in a chat ("all"): a mention of the whole chat shows as "@" and it.
// The mention mark of a chat whose unread messages mention everyone ("@all").
extern std::u16string g_strAll;
extern std::u16string g_strAtAll;

// What names a thing the user left without a title ("Untitled"); it also serves as a file
// name, so it holds no character a file name may not.
extern std::u16string g_strUntitled;

}  // namespace Skarn
