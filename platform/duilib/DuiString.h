#pragma once
// The text of every control: UTF-16 over std::u16string. Positions and lengths are UTF-16
// units; a null pointer reads as empty text.

#include <string>
#include <string_view>

#include "win32/Format.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CDuiString {
 public:
  CDuiString() = default;
  CDuiString(const WCHAR* text, int len = -1);
  CDuiString(WCHAR ch);
  CDuiString(std::u16string text) : m_str(std::move(text)) {}
  CDuiString(std::u16string_view text) : m_str(text) {}
  CDuiString(const CDuiString&) = default;
  CDuiString(CDuiString&&) noexcept = default;
  CDuiString& operator=(const CDuiString&) = default;
  CDuiString& operator=(CDuiString&&) noexcept = default;
  CDuiString& operator=(const WCHAR* text);
  CDuiString& operator=(WCHAR ch);

  void Empty() { m_str.clear(); }
  int GetLength() const { return static_cast<int>(m_str.size()); }
  bool IsEmpty() const { return m_str.empty(); }
  WCHAR GetAt(int index) const;
  void SetAt(int index, WCHAR ch);
  WCHAR operator[](int index) const { return GetAt(index); }
  LPCTSTR GetData() const { return m_str.c_str(); }
  operator LPCTSTR() const { return m_str.c_str(); }
  const std::u16string& Str() const { return m_str; }
  std::u16string_view View() const { return m_str; }
  // Hands the text over without copying it; the string is left empty.
  std::u16string Take() && { return std::move(m_str); }

  void Append(const WCHAR* text);
  void Assign(const WCHAR* text, int len = -1);

  CDuiString& operator+=(const CDuiString& s) {
    m_str += s.m_str;
    return *this;
  }
  CDuiString& operator+=(const WCHAR* text);
  CDuiString& operator+=(WCHAR ch) {
    m_str += ch;
    return *this;
  }
  friend CDuiString operator+(const CDuiString& a, const CDuiString& b) {
    return CDuiString(a.m_str + b.m_str);
  }
  friend CDuiString operator+(const CDuiString& a, const WCHAR* b) {
    CDuiString r(a);
    r += b;
    return r;
  }
  friend CDuiString operator+(const WCHAR* a, const CDuiString& b) {
    CDuiString r(a);
    r += b;
    return r;
  }

  friend bool operator==(const CDuiString& a, const CDuiString& b) { return a.m_str == b.m_str; }
  // Defined in the class so that only argument-dependent lookup finds it: declared at
  // namespace scope it would take part, through the conversion from a string view, in every
  // comparison of a view with a literal that follows it.
  friend bool operator==(const CDuiString& a, const WCHAR* b) { return a.Compare(b) == 0; }
  friend bool operator<(const CDuiString& a, const CDuiString& b) { return a.m_str < b.m_str; }

  int Compare(const WCHAR* text) const;
  int CompareNoCase(const WCHAR* text) const;

  void MakeUpper();
  void MakeLower();
  CDuiString Left(int len) const;
  CDuiString Mid(int pos, int len = -1) const;
  CDuiString Right(int len) const;
  int Find(WCHAR ch, int pos = 0) const;
  int Find(const WCHAR* text, int pos = 0) const;
  int ReverseFind(WCHAR ch) const;
  int Replace(const WCHAR* from, const WCHAR* to);
  void TrimLeft();
  void TrimRight();

  // Checked formatting; returns the new length, or -1 when an argument did not fit its
  // conversion (the text then shows "<?>" in its place and the debug log says which).
  template <typename... Args>
  int Format(const WCHAR* format, const Args&... args) {
    auto r = pt::TryFormatWide(format ? format : u"", args...);
    m_str = std::move(r.text);
    return r.ok ? GetLength() : -1;
  }

 private:
  std::u16string m_str;
};

// Case-insensitive comparison of wide texts (ASCII and Latin letters), shared by the
// library for class names, attribute names and boolean values.
int CompareNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace DuiLib
