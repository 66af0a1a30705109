#include "vadorar/StringT.h"

#include <algorithm>
#include <limits>

#include "win32/Utf.h"

namespace Vrel {

namespace {

template <class C>
std::basic_string_view<C> ViewOf(const C* text) {
  if (!text) return {};
  size_t n = 0;
  while (text[n]) ++n;
  return {text, n};
}

// Simple one-to-one case mapping over the scripts the client's users type: ASCII,
// Latin-1, Latin Extended-A, Greek, Cyrillic and full-width Latin. Narrow text maps ASCII
// only, since its other bytes are parts of UTF-8 sequences.
WCHAR LowerUnit(WCHAR c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? WCHAR(c + 32) : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return WCHAR(c + 32);
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x130) return 0x69;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? WCHAR(c + 1) : c;
    if (c == 0x178) return 0xFF;
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c & 1) ? c : WCHAR(c + 1);
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return WCHAR(c + 32);
  if (c >= 0x410 && c <= 0x42F) return WCHAR(c + 32);
  if (c >= 0x400 && c <= 0x40F) return WCHAR(c + 80);
  if (c >= 0xFF21 && c <= 0xFF3A) return WCHAR(c + 32);
  return c;
}

WCHAR UpperUnit(WCHAR c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? WCHAR(c - 32) : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return WCHAR(c - 32);
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : WCHAR(c - 1);
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c & 1) ? WCHAR(c - 1) : c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return WCHAR(c - 32);
  if (c >= 0x430 && c <= 0x44F) return WCHAR(c - 32);
  if (c >= 0x450 && c <= 0x45F) return WCHAR(c - 80);
  if (c >= 0xFF41 && c <= 0xFF5A) return WCHAR(c - 32);
  return c;
}

char LowerUnit(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
char UpperUnit(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

template <class C>
bool IsBlank(C c) {
  return c == C(' ') || c == C('\t') || c == C('\r') || c == C('\n') || c == C('\v') ||
         c == C('\f') || (sizeof(C) == 2 && (c == C(0xA0) || c == C(0x3000)));
}

template <class C>
int Sign(std::basic_string_view<C> a, std::basic_string_view<C> b) {
  int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

template <class C>
int SignNoCase(std::basic_string_view<C> a, std::basic_string_view<C> b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    C x = LowerUnit(a[i]), y = LowerUnit(b[i]);
    if (x != y) {
      using U = std::make_unsigned_t<C>;
      return U(x) < U(y) ? -1 : 1;
    }
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::u16string Convert(const char* text) { return pt::Utf8ToUtf16(ViewOf(text)); }
std::string Convert(const WCHAR* text) { return pt::Utf16ToUtf8(ViewOf(text)); }
std::u16string ConvertAll(const std::string& text) { return pt::Utf8ToUtf16(text); }
std::string ConvertAll(const std::u16string& text) { return pt::Utf16ToUtf8(text); }

template <class C, class Pred>
void TrimIf(std::basic_string<C>& s, bool left, bool right, Pred in) {
  size_t b = 0, e = s.size();
  if (left)
    while (b < e && in(s[b])) ++b;
  if (right)
    while (e > b && in(s[e - 1])) --e;
  s = s.substr(b, e - b);
}

template <class C>
int64_t ParseDecimal(std::basic_string_view<C> v) {
  size_t i = 0;
  while (i < v.size() && IsBlank(v[i])) ++i;
  bool neg = false;
  if (i < v.size() && (v[i] == C('-') || v[i] == C('+'))) neg = v[i++] == C('-');
  uint64_t value = 0;
  const uint64_t limit = neg ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                             : uint64_t(std::numeric_limits<int64_t>::max());
  for (; i < v.size() && v[i] >= C('0') && v[i] <= C('9'); ++i) {
    const uint64_t digit = uint64_t(v[i] - C('0'));
    // Checked before multiplying: once the product passes 2^64 it would wrap to a small
    // number that no later test can tell from a real one.
    if (value > (limit - digit) / 10) {
      value = limit;
      break;
    }
    value = value * 10 + digit;
  }
  return neg ? int64_t(0 - value) : int64_t(value);
}

}  // namespace

template <class C>
CStringT<C>::CStringT(const C* text) : m_str(ViewOf(text)) {}

template <class C>
CStringT<C>::CStringT(const C* text, int length) {
  if (text && length > 0) m_str.assign(text, size_t(length));
}

template <class C>
CStringT<C>::CStringT(const YCHAR* text) : m_str(Convert(text)) {}

template <class C>
CStringT<C>::CStringT(C ch, int repeat) : m_str(size_t(std::max(0, repeat)), ch) {}

template <class C>
CStringT<C>::CStringT(const CStringT<YCHAR>& other) : m_str(ConvertAll(other.Str())) {}

template <class C>
CStringT<C>& CStringT<C>::operator=(const C* text) {
  m_str.assign(ViewOf(text));  // safe when text points into this string
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator=(const YCHAR* text) {
  m_str = Convert(text);
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator=(C ch) {
  m_str.assign(1, ch);
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator=(const CStringT<YCHAR>& other) {
  m_str = ConvertAll(other.Str());
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator=(const StringType& text) {
  m_str = text;
  return *this;
}

template <class C>
C CStringT<C>::GetAt(int index) const {
  return (index >= 0 && index < GetLength()) ? m_str[size_t(index)] : C(0);
}

template <class C>
void CStringT<C>::SetAt(int index, C ch) {
  if (index >= 0 && index < GetLength()) m_str[size_t(index)] = ch;
}

template <class C>
CStringT<C>& CStringT<C>::operator+=(const CStringT& other) {
  m_str += other.m_str;
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator+=(const C* text) {
  m_str += StringType(ViewOf(text));
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator+=(C ch) {
  m_str += ch;
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator+=(const YCHAR* text) {
  m_str += Convert(text);
  return *this;
}

template <class C>
int CStringT<C>::Compare(const C* text) const {
  return Sign<C>(m_str, ViewOf(text));
}
template <class C>
int CStringT<C>::Compare(const CStringT& other) const {
  return Sign<C>(m_str, other.m_str);
}
template <class C>
int CStringT<C>::CompareNoCase(const C* text) const {
  return SignNoCase<C>(m_str, ViewOf(text));
}
template <class C>
int CStringT<C>::CompareNoCase(const CStringT& other) const {
  return SignNoCase<C>(m_str, other.m_str);
}

template <class C>
CStringT<C>& CStringT<C>::Trim() {
  TrimIf(m_str, true, true, IsBlank<C>);
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::Trim(C ch) {
  TrimIf(m_str, true, true, [ch](C c) { return c == ch; });
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::Trim(const C* set) {
  auto s = ViewOf(set);
  TrimIf(m_str, true, true, [s](C c) { return s.find(c) != s.npos; });
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimLeft() {
  TrimIf(m_str, true, false, IsBlank<C>);
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimLeft(C ch) {
  TrimIf(m_str, true, false, [ch](C c) { return c == ch; });
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimLeft(const C* set) {
  auto s = ViewOf(set);
  TrimIf(m_str, true, false, [s](C c) { return s.find(c) != s.npos; });
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimRight() {
  TrimIf(m_str, false, true, IsBlank<C>);
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimRight(C ch) {
  TrimIf(m_str, false, true, [ch](C c) { return c == ch; });
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimRight(const C* set) {
  auto s = ViewOf(set);
  TrimIf(m_str, false, true, [s](C c) { return s.find(c) != s.npos; });
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::MakeLower() {
  for (auto& c : m_str) c = LowerUnit(c);
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::MakeUpper() {
  for (auto& c : m_str) c = UpperUnit(c);
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::MakeReverse() {
  std::reverse(m_str.begin(), m_str.end());
  return *this;
}

template <class C>
int CStringT<C>::Find(C ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  size_t p = m_str.find(ch, size_t(start));
  return p == StringType::npos ? -1 : int(p);
}
template <class C>
int CStringT<C>::Find(const C* text, int start) const {
  if (!text || start < 0 || start > GetLength()) return -1;
  size_t p = m_str.find(ViewOf(text), size_t(start));
  return p == StringType::npos ? -1 : int(p);
}
template <class C>
int CStringT<C>::ReverseFind(C ch) const {
  size_t p = m_str.rfind(ch);
  return p == StringType::npos ? -1 : int(p);
}
template <class C>
int CStringT<C>::FindOneOf(const C* set) const {
  auto s = ViewOf(set);
  if (s.empty()) return -1;
  size_t p = m_str.find_first_of(s);
  return p == StringType::npos ? -1 : int(p);
}

template <class C>
int CStringT<C>::Replace(const C* oldText, const C* newText) {
  ViewType from = ViewOf(oldText);
  if (from.empty()) return 0;
  StringType to(ViewOf(newText));  // copied: newText may point into this string
  StringType from_copy(from);
  StringType out;
  int n = 0;
  size_t pos = 0;
  for (size_t hit; (hit = m_str.find(from_copy, pos)) != StringType::npos;
       pos = hit + from_copy.size()) {
    out.append(m_str, pos, hit - pos);
    out += to;
    ++n;
  }
  if (n == 0) return 0;
  out.append(m_str, pos, StringType::npos);
  m_str = std::move(out);
  return n;
}
template <class C>
int CStringT<C>::Replace(C oldCh, C newCh) {
  int n = 0;
  for (auto& c : m_str)
    if (c == oldCh) c = newCh, ++n;
  return n;
}
template <class C>
int CStringT<C>::Remove(C ch) {
  size_t before = m_str.size();
  m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
  return int(before - m_str.size());
}

template <class C>
CStringT<C> CStringT<C>::Left(int count) const {
  return CStringT(m_str.substr(0, size_t(std::clamp(count, 0, GetLength()))));
}
template <class C>
CStringT<C> CStringT<C>::Right(int count) const {
  int n = std::clamp(count, 0, GetLength());
  return CStringT(m_str.substr(size_t(GetLength() - n)));
}
template <class C>
CStringT<C> CStringT<C>::Mid(int first) const {
  return Mid(first, GetLength());
}
template <class C>
CStringT<C> CStringT<C>::Mid(int first, int count) const {
  int f = std::clamp(first, 0, GetLength());
  int n = std::clamp(count, 0, GetLength() - f);
  return CStringT(m_str.substr(size_t(f), size_t(n)));
}

template <class C>
int CStringT<C>::Insert(int index, const C* text) {
  StringType t(ViewOf(text));
  m_str.insert(size_t(std::clamp(index, 0, GetLength())), t);
  return GetLength();
}
template <class C>
int CStringT<C>::Insert(int index, C ch) {
  m_str.insert(size_t(std::clamp(index, 0, GetLength())), 1, ch);
  return GetLength();
}
template <class C>
int CStringT<C>::Delete(int index, int count) {
  if (index >= 0 && index < GetLength() && count > 0)
    m_str.erase(size_t(index), size_t(std::min(count, GetLength() - index)));
  return GetLength();
}

template <class C>
C* CStringT<C>::GetBuffer(int minLength) {
  if (minLength > GetLength()) m_str.resize(size_t(minLength));
  return m_str.data();
}
template <class C>
C* CStringT<C>::GetBufferSetLength(int length) {
  m_str.resize(size_t(std::max(0, length)));
  return m_str.data();
}
template <class C>
void CStringT<C>::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    size_t n = m_str.find(C(0));
    if (n != StringType::npos) m_str.resize(n);
  } else if (newLength < GetLength()) {
    m_str.resize(size_t(newLength));
  }
}

template <class C>
int CStringT<C>::ToInt() const {
  int64_t v = ParseDecimal<C>(m_str);
  return int(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
template <class C>
int64_t CStringT<C>::ToInt64() const {
  return ParseDecimal<C>(m_str);
}

template class CStringT<WCHAR>;
template class CStringT<char>;

}  // namespace Vrel
