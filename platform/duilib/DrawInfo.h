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
  RECT rcInset = {0, 0, 0, 0};  // logical room kept free inside the control, each side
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

// Readers of the numbers in attributes and image strings. A number is decimal, optionally
// signed, and fits 32 bits; a list is numbers separated by commas, blanks allowed around
// each; numbers missing at the end read as 0 ("4" is the rectangle 4,0,0,0, an empty value
// is all zeros). Anything else (a letter, a sign without digits, a number that does not fit,
// more numbers than the value holds) is malformed: the reader answers false and leaves its
// output alone, and the caller refuses the value.
bool ParseInt(LPCTSTR text, int& out);
bool ParseRect(LPCTSTR text, RECT& out);
bool ParseSize(LPCTSTR text, SIZE& out);
// "#AARRGGBB", "0xAARRGGBB" or plain hex, one to eight digits; six digits get an opaque
// alpha. An empty value is 0 (no colour).
bool ParseColor(LPCTSTR text, DWORD& out);
bool ParseBool(LPCTSTR text);

// Logs an attribute whose value was refused; the control keeps what it had.
void RefuseAttribute(LPCTSTR name, LPCTSTR value);

// Attribute setters: hand what the value reads as to `apply`, or refuse the attribute.
template <class Apply>
void WithInt(LPCTSTR name, LPCTSTR value, Apply apply) {
  int v = 0;
  if (ParseInt(value, v)) apply(v);
  else RefuseAttribute(name, value);
}
template <class Apply>
void WithRect(LPCTSTR name, LPCTSTR value, Apply apply) {
  RECT rc = {0, 0, 0, 0};
  if (ParseRect(value, rc)) apply(rc);
  else RefuseAttribute(name, value);
}
template <class Apply>
void WithColor(LPCTSTR name, LPCTSTR value, Apply apply) {
  DWORD c = 0;
  if (ParseColor(value, c)) apply(c);
  else RefuseAttribute(name, value);
}

}  // namespace DuiLib
