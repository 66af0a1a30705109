/*
 * Implements a UTF-16 string with int positions, together with the case folding behind its
 * comparisons and case changes. Raw text pointers are turned into views by pt::WideView before
 * use. Positions and lengths out of range are clamped, ignored or answered with an empty result, 0
 * or -1, so callers need not test them first.
 */
#include "duilib/DuiString.h"

#include <algorithm>

#include "win32/Utf.h"

namespace DuiLib {

namespace {

// Folds ASCII and the Latin-1 capitals, whose small letters stand 32 higher. 0xD7 is the
// multiplication sign inside that range and stays as it is, as do letters beyond it.
WCHAR Lower(WCHAR c) {
  if (c >= u'A' && c <= u'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

// The mirror of Lower, with the division sign 0xF7 left out. 0xDF and 0xFF lie outside the range
// because they have no capital 32 below.
WCHAR Upper(WCHAR c) {
  if (c >= u'a' && c <= u'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

bool IsWhiteSpace(WCHAR c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

// The first pair of units that differs after folding decides; with none, the shorter text sorts
// first, so "ab" against "ABC" gives -1.
int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    WCHAR x = Lower(a[i]), y = Lower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

CDuiString::CDuiString(const WCHAR* text, int len) { Assign(text, len); }
CDuiString::CDuiString(WCHAR ch) : m_str(1, ch) {}

CDuiString& CDuiString::operator=(const WCHAR* text) {
  Assign(text);
  return *this;
}

CDuiString& CDuiString::operator=(WCHAR ch) {
  m_str.assign(1, ch);
  return *this;
}

WCHAR CDuiString::GetAt(int index) const {
  return index >= 0 && index < GetLength() ? m_str[index] : WCHAR(0);
}

void CDuiString::SetAt(int index, WCHAR ch) {
  if (index >= 0 && index < GetLength()) m_str[index] = ch;
}

void CDuiString::Append(const WCHAR* text) { m_str += pt::WideView(text); }

void CDuiString::Assign(const WCHAR* text, int len) {
  std::u16string_view v = pt::WideView(text);
  // A negative `len` takes the whole text, and one beyond its end changes nothing.
  if (len >= 0 && static_cast<size_t>(len) < v.size()) v = v.substr(0, len);
  m_str.assign(v);
}

CDuiString& CDuiString::operator+=(const WCHAR* text) {
  Append(text);
  return *this;
}

int CDuiString::Compare(const WCHAR* text) const {
  int r = View().compare(pt::WideView(text));
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CDuiString::CompareNoCase(const WCHAR* text) const {
  return DuiLib::CompareNoCase(View(), pt::WideView(text));
}

void CDuiString::MakeUpper() { std::transform(m_str.begin(), m_str.end(), m_str.begin(), Upper); }
void CDuiString::MakeLower() { std::transform(m_str.begin(), m_str.end(), m_str.begin(), Lower); }

CDuiString CDuiString::Left(int len) const {
  if (len <= 0) return CDuiString();
  return CDuiString(m_str.substr(0, static_cast<size_t>(len)));
}

// A negative `pos` becomes 0 without shortening `len`: Mid(-2, 3) of "abcdef" is "abc".
CDuiString CDuiString::Mid(int pos, int len) const {
  if (pos < 0) pos = 0;
  if (pos >= GetLength()) return CDuiString();
  if (len < 0) return CDuiString(m_str.substr(pos));
  return CDuiString(m_str.substr(pos, static_cast<size_t>(len)));
}

CDuiString CDuiString::Right(int len) const {
  if (len <= 0) return CDuiString();
  if (len >= GetLength()) return *this;
  return CDuiString(m_str.substr(m_str.size() - len));
}

int CDuiString::Find(WCHAR ch, int pos) const {
  if (pos < 0 || pos > GetLength()) return -1;
  size_t r = m_str.find(ch, pos);
  return r == std::u16string::npos ? -1 : static_cast<int>(r);
}

// A `pos` equal to the length is allowed; an empty `text` is found at `pos` itself, even there.
int CDuiString::Find(const WCHAR* text, int pos) const {
  if (pos < 0 || pos > GetLength()) return -1;
  size_t r = m_str.find(pt::WideView(text), pos);
  return r == std::u16string::npos ? -1 : static_cast<int>(r);
}

int CDuiString::ReverseFind(WCHAR ch) const {
  size_t r = m_str.rfind(ch);
  return r == std::u16string::npos ? -1 : static_cast<int>(r);
}

// Neither text may point into this string, which changes while the views are in use.
int CDuiString::Replace(const WCHAR* from, const WCHAR* to) {
  std::u16string_view f = pt::WideView(from), t = pt::WideView(to);
  // An empty `from` would match at every position, and with an empty `to` the loop would never
  // move on.
  if (f.empty()) return 0;
  int count = 0;
  size_t pos = 0;
  while ((pos = m_str.find(f, pos)) != std::u16string::npos) {
    m_str.replace(pos, f.size(), t);
    // Searching goes on behind the inserted text, so replacing "a" with "aa" ends: "aba" becomes
    // "aabaa" with a count of 2.
    pos += t.size();
    ++count;
  }
  return count;
}

void CDuiString::TrimLeft() {
  size_t i = 0;
  while (i < m_str.size() && IsWhiteSpace(m_str[i])) ++i;
  m_str.erase(0, i);
}

void CDuiString::TrimRight() {
  while (!m_str.empty() && IsWhiteSpace(m_str.back())) m_str.pop_back();
}

}  // namespace DuiLib
