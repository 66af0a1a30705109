#pragma once
// The common library's string: UTF-16 units for the wide form, UTF-8 bytes for the narrow
// one. Positions and lengths are code units; embedded NULs are kept (GetString shows the
// text only up to the first one, as every C caller expects). Building one form from the
// other converts between UTF-8 and UTF-16.

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "win32/Format.h"
#include "win32/WinTypes.h"

namespace Vrel {

template <class CharT>
class CStringT {
 public:
  using XCHAR = CharT;
  using YCHAR = std::conditional_t<std::is_same_v<CharT, WCHAR>, char, WCHAR>;
  using StringType = std::basic_string<CharT>;
  using ViewType = std::basic_string_view<CharT>;

  CStringT() = default;
  CStringT(const CharT* text);  // null is empty
  CStringT(const CharT* text, int length);
  CStringT(const YCHAR* text);  // converted
  CStringT(CharT ch, int repeat);
  CStringT(ViewType text) : m_str(text) {}
  CStringT(const StringType& text) : m_str(text) {}
  CStringT(StringType&& text) : m_str(std::move(text)) {}
  CStringT(const CStringT<YCHAR>& other);
  CStringT(const CStringT&) = default;
  CStringT(CStringT&&) noexcept = default;

  CStringT& operator=(const CStringT&) = default;
  CStringT& operator=(CStringT&&) noexcept = default;
  CStringT& operator=(const CharT* text);
  CStringT& operator=(const YCHAR* text);
  CStringT& operator=(CharT ch);
  CStringT& operator=(const CStringT<YCHAR>& other);
  CStringT& operator=(const StringType& text);

  int GetLength() const { return static_cast<int>(m_str.size()); }
  const CharT* GetString() const { return m_str.c_str(); }
  operator const CharT*() const { return m_str.c_str(); }
  ViewType View() const { return m_str; }
  const StringType& Str() const { return m_str; }
  // Hands the text, with its buffer, to the caller; the string is left empty.
  StringType Take() && { return std::exchange(m_str, StringType()); }
  bool IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }

  // Out-of-range positions read as 0 and are ignored on write.
  CharT GetAt(int index) const;
  void SetAt(int index, CharT ch);
  CharT operator[](int index) const { return GetAt(index); }

  CStringT& operator+=(const CStringT& other);
  CStringT& operator+=(const CharT* text);
  CStringT& operator+=(CharT ch);
  CStringT& operator+=(const YCHAR* text);

  // Code-unit order; CompareNoCase folds case first.
  int Compare(const CharT* text) const;
  int Compare(const CStringT& other) const;
  int CompareNoCase(const CharT* text) const;
  int CompareNoCase(const CStringT& other) const;

  CStringT& Trim();
  CStringT& Trim(CharT ch);
  CStringT& Trim(const CharT* set);
  CStringT& TrimLeft();
  CStringT& TrimLeft(CharT ch);
  CStringT& TrimLeft(const CharT* set);
  CStringT& TrimRight();
  CStringT& TrimRight(CharT ch);
  CStringT& TrimRight(const CharT* set);

  CStringT& MakeLower();
  CStringT& MakeUpper();
  CStringT& MakeReverse();

  // -1 when not found.
  int Find(CharT ch, int start = 0) const;
  int Find(const CharT* text, int start = 0) const;
  int ReverseFind(CharT ch) const;
  int FindOneOf(const CharT* set) const;

  // Answer the number of replacements.
  int Replace(const CharT* oldText, const CharT* newText);
  int Replace(CharT oldCh, CharT newCh);
  int Remove(CharT ch);

  CStringT Left(int count) const;
  CStringT Right(int count) const;
  CStringT Mid(int first) const;
  CStringT Mid(int first, int count) const;

  // Answer the new length.
  int Insert(int index, const CharT* text);
  int Insert(int index, CharT ch);
  int Delete(int index, int count = 1);

  // The buffer holds at least minLength units plus a NUL and stays valid until the next
  // change; ReleaseBuffer(-1) takes the text up to the first NUL.
  CharT* GetBuffer(int minLength = 0);
  CharT* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

  // Decimal value after leading blanks and an optional sign; 0 when there are no digits.
  // A value beyond the type's range saturates at its limit, as _wtoi and _wtoi64 do.
  int ToInt() const;
  int64_t ToInt64() const;

  // Checked printf-style formatting (win32/Format.h); false when an argument did not match.
  template <class... A>
  bool Format(const CharT* fmt, const A&... args) {
    StringType text;
    bool ok = pt::format_detail::FormatArgs(text, fmt, args...);
    m_str = std::move(text);
    return ok;
  }
  template <class... A>
  bool AppendFormat(const CharT* fmt, const A&... args) {
    StringType text;
    bool ok = pt::format_detail::FormatArgs(text, fmt, args...);
    m_str += text;
    return ok;
  }

  friend CStringT operator+(const CStringT& a, const CStringT& b) {
    CStringT r(a);
    r += b;
    return r;
  }
  friend CStringT operator+(const CStringT& a, const CharT* b) {
    CStringT r(a);
    r += b;
    return r;
  }
  friend CStringT operator+(const CharT* a, const CStringT& b) {
    CStringT r(a);
    r += b;
    return r;
  }
  friend CStringT operator+(const CStringT& a, CharT b) {
    CStringT r(a);
    r += b;
    return r;
  }
  friend CStringT operator+(CharT a, const CStringT& b) {
    CStringT r(a, 1);
    r += b;
    return r;
  }

  // Equal units are equal bytes: the compare runs as one memory compare, where the string's own
  // walks unit by unit (every key in a long message compares the whole text).
  friend bool operator==(const CStringT& a, const CStringT& b) {
    return a.m_str.size() == b.m_str.size() &&
           std::memcmp(a.m_str.data(), b.m_str.data(), a.m_str.size() * sizeof(CharT)) == 0;
  }
  friend bool operator==(const CStringT& a, const CharT* b) { return a.Compare(b) == 0; }
  friend auto operator<=>(const CStringT& a, const CStringT& b) { return a.Compare(b) <=> 0; }
  friend auto operator<=>(const CStringT& a, const CharT* b) { return a.Compare(b) <=> 0; }

 private:
  StringType m_str;
};

extern template class CStringT<WCHAR>;
extern template class CStringT<char>;

typedef CStringT<WCHAR> CStringW;
typedef CStringW CString;
typedef CStringT<char> CStringA;

// Case-insensitive order, for maps keyed by names the user or the server spells freely.
struct CNoCaseString {
  bool operator()(const CStringW& a, const CStringW& b) const { return a.CompareNoCase(b) < 0; }
};

}  // namespace Vrel
