#include "duilib/DrawInfo.h"

#include <cstdint>
#include <string>

#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

bool IsBlank(WCHAR c) { return c == u' ' || c == u'\t'; }

// Reads up to `capacity` comma-separated numbers into `values` (the rest stay 0); false
// when the text is not such a list.
bool ReadNumbers(LPCTSTR text, int32_t* values, size_t capacity) {
  for (size_t i = 0; i < capacity; ++i) values[i] = 0;
  std::u16string_view s = pt::WideView(text);
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && IsBlank(s[i])) ++i;
  };
  skipBlanks();
  if (i == s.size()) return true;
  for (size_t n = 0;; ++n) {
    if (n == capacity) return false;
    skipBlanks();
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
    if (i == s.size() || s[i] < u'0' || s[i] > u'9') return false;
    // Accumulated as a magnitude in 64 bits, checked after every digit against what the
    // sign allows, so no length of digits can wrap.
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t magnitude = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
      magnitude = magnitude * 10 + (s[i++] - u'0');
      if (magnitude > limit) return false;
    }
    values[n] = static_cast<int32_t>(negative ? -magnitude : magnitude);
    skipBlanks();
    if (i == s.size()) return true;
    if (s[i++] != u',') return false;
  }
}

}  // namespace

bool ParseInt(LPCTSTR text, int& out) {
  int32_t v[1];
  if (!ReadNumbers(text, v, 1)) return false;
  out = v[0];
  return true;
}

bool ParseRect(LPCTSTR text, RECT& out) {
  int32_t v[4];
  if (!ReadNumbers(text, v, 4)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ParseSize(LPCTSTR text, SIZE& out) {
  int32_t v[2];
  if (!ReadNumbers(text, v, 2)) return false;
  out = {v[0], v[1]};
  return true;
}

bool ParseColor(LPCTSTR text, DWORD& out) {
  std::u16string_view v = pt::WideView(text);
  while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
  while (!v.empty() && IsBlank(v.back())) v.remove_suffix(1);
  if (v.empty()) {
    out = 0;
    return true;
  }
  if (v.front() == u'#') v.remove_prefix(1);
  else if (v.size() > 1 && v[0] == u'0' && (v[1] == u'x' || v[1] == u'X')) v.remove_prefix(2);
  if (v.empty() || v.size() > 8) return false;
  DWORD c = 0;
  for (WCHAR ch : v) {
    int d;
    if (ch >= u'0' && ch <= u'9') d = ch - u'0';
    else if (ch >= u'a' && ch <= u'f') d = ch - u'a' + 10;
    else if (ch >= u'A' && ch <= u'F') d = ch - u'A' + 10;
    else return false;
    c = (c << 4) | static_cast<DWORD>(d);
  }
  if (v.size() == 6) c |= 0xFF000000;
  out = c;
  return true;
}

bool ParseBool(LPCTSTR text) {
  std::u16string_view v = pt::WideView(text);
  return CompareNoCase(v, u"true") == 0 || v == u"1";
}

void RefuseAttribute(LPCTSTR name, LPCTSTR value) {
  std::u16string line = u"DirectUI: attribute " + std::u16string(pt::WideView(name)) + u"=\"" +
                        std::u16string(pt::WideView(value)) + u"\" refused\n";
  OutputDebugStringW(line.c_str());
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
    else if (CompareNoCase(key, u"dest") == 0) {
      if (!ParseRect(value, rcDest)) return;
    } else if (CompareNoCase(key, u"source") == 0) {
      if (!ParseRect(value, rcSource)) return;
    } else if (CompareNoCase(key, u"corner") == 0) {
      if (!ParseRect(value, rcCorner)) return;
    } else if (CompareNoCase(key, u"inset") == 0) {
      if (!ParseRect(value, rcInset)) return;
    } else if (CompareNoCase(key, u"halign") == 0) sHAlign = value;
    else if (CompareNoCase(key, u"valign") == 0) sVAlign = value;
    else if (CompareNoCase(key, u"fade") == 0) {
      int fade = 0;
      if (!ParseInt(value, fade) || fade < 0 || fade > 255) return;
      uFade = static_cast<BYTE>(fade);
    } else if (CompareNoCase(key, u"hole") == 0) bHole = ParseBool(value);
    else mOther[key] = value;
  }
}

}  // namespace DuiLib
