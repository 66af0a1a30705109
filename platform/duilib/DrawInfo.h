#pragma once
// An image description string of a control ("res='name' restype='TKIMGRES' dest='0,0,16,16'
// halign='center'", or a bare file name), parsed once and kept with the text it came from.

#include <map>

#include "duilib/DuiString.h"
#include "win32/WinTypes.h"

namespace DuiLib {

struct TDrawInfo {
  CDuiString sDrawString;  // the text as given
  CDuiString sName;        // res= / file= / a bare name
  CDuiString sResType;     // restype=, empty for files
  RECT rcDest = {0, 0, 0, 0};
  RECT rcSource = {0, 0, 0, 0};
  RECT rcCorner = {0, 0, 0, 0};
  CDuiString sHAlign;
  CDuiString sVAlign;
  BYTE uFade = 255;
  bool bHole = false;
  // Keys this parser does not interpret ("scaletype", "highcontrast_*", ...), kept verbatim.
  std::map<std::u16string, CDuiString> mOther;

  void Clear();
  // Parses the string; a malformed piece ends the parse with what was read so far.
  void Parse(LPCTSTR text);
  bool IsEmpty() const { return sName.IsEmpty(); }
};

// "l,t,r,b" and "w,h" readers shared by attributes and image strings; missing numbers are 0.
RECT ParseRect(LPCTSTR text);
SIZE ParseSize(LPCTSTR text);
// "#AARRGGBB", "0xAARRGGBB" or plain hex; six digits get an opaque alpha.
DWORD ParseColor(LPCTSTR text);
bool ParseBool(LPCTSTR text);

}  // namespace DuiLib
