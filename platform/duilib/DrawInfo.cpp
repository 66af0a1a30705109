#include "duilib/DrawInfo.h"


#include "win32/Utf.h"

namespace DuiLib {

namespace {

// Reads a (possibly negative) decimal integer; advances p; 0 when there is none.
long ReadInt(const WCHAR*& p) {
  while (*p == u' ') ++p;
  bool neg = false;
  if (*p == u'-' || *p == u'+') neg = *p++ == u'-';
  long v = 0;
  while (*p >= u'0' && *p <= u'9') {
    if (v < 100000000000L) v = v * 10 + (*p - u'0');
    ++p;
  }
  while (*p == u' ') ++p;
  if (*p == u',') ++p;
  return neg ? -v : v;
}

}  // namespace

RECT ParseRect(LPCTSTR text) {
  RECT rc = {0, 0, 0, 0};
  if (!text) return rc;
  const WCHAR* p = text;
  rc.left = ReadInt(p);
  rc.top = ReadInt(p);
  rc.right = ReadInt(p);
  rc.bottom = ReadInt(p);
  return rc;
}

SIZE ParseSize(LPCTSTR text) {
  SIZE sz = {0, 0};
  if (!text) return sz;
  const WCHAR* p = text;
  sz.cx = ReadInt(p);
  sz.cy = ReadInt(p);
  return sz;
}

DWORD ParseColor(LPCTSTR text) {
  std::u16string_view v = pt::WideView(text);
  while (!v.empty() && v.front() == u' ') v.remove_prefix(1);
  if (!v.empty() && v.front() == u'#') v.remove_prefix(1);
  else if (v.size() > 1 && v[0] == u'0' && (v[1] == u'x' || v[1] == u'X')) v.remove_prefix(2);
  DWORD c = 0;
  size_t digits = 0;
  for (WCHAR ch : v) {
    int d;
    if (ch >= u'0' && ch <= u'9') d = ch - u'0';
    else if (ch >= u'a' && ch <= u'f') d = ch - u'a' + 10;
    else if (ch >= u'A' && ch <= u'F') d = ch - u'A' + 10;
    else break;
    c = (c << 4) | static_cast<DWORD>(d);
    ++digits;
  }
  if (digits == 6) c |= 0xFF000000;
  return c;
}

bool ParseBool(LPCTSTR text) {
  std::u16string_view v = pt::WideView(text);
  return CompareNoCase(v, u"true") == 0 || v == u"1";
}

void TDrawInfo::Clear() { *this = TDrawInfo(); }

void TDrawInfo::Parse(LPCTSTR text) {
  Clear();
  sDrawString = text;
  std::u16string_view s = pt::WideView(text);
  if (s.find(u'=') == std::u16string_view::npos) {
    sName = CDuiString(s);
    return;
  }
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t' || s[i] == u'\r' || s[i] == u'\n')) ++i;
    size_t start = i;
    while (i < s.size() && s[i] != u'=' && s[i] != u' ') ++i;
    std::u16string key(s.substr(start, i - start));
    while (i < s.size() && s[i] == u' ') ++i;
    if (key.empty() || i >= s.size() || s[i] != u'=') return;
    ++i;
    while (i < s.size() && s[i] == u' ') ++i;
    if (i >= s.size() || (s[i] != u'\'' && s[i] != u'"')) return;
    WCHAR quote = s[i++];
    size_t end = s.find(quote, i);
    if (end == std::u16string_view::npos) return;
    CDuiString value(s.substr(i, end - i));
    i = end + 1;
    if (CompareNoCase(key, u"res") == 0 || CompareNoCase(key, u"file") == 0) sName = value;
    else if (CompareNoCase(key, u"restype") == 0) sResType = value;
    else if (CompareNoCase(key, u"dest") == 0) rcDest = ParseRect(value);
    else if (CompareNoCase(key, u"source") == 0) rcSource = ParseRect(value);
    else if (CompareNoCase(key, u"corner") == 0) rcCorner = ParseRect(value);
    else if (CompareNoCase(key, u"halign") == 0) sHAlign = value;
    else if (CompareNoCase(key, u"valign") == 0) sVAlign = value;
    else if (CompareNoCase(key, u"fade") == 0) uFade = static_cast<BYTE>(ParseSize(value).cx);
    else if (CompareNoCase(key, u"hole") == 0) bHole = ParseBool(value);
    else mOther[key] = value;
  }
}

}  // namespace DuiLib
