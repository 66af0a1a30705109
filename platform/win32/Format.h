#pragma once
// printf-style formatting that checks every argument against its conversion at run time.
// The arguments arrive as a variadic template, so each one carries its real type; the
// conversion that does not fit its argument (an int for %s, a string for %d, a missing
// argument) writes "<?>" instead, the result is flagged as failed and the debug log says
// which argument it was. Integers print at their own width, so 64-bit values are whole
// whatever length modifier the format uses.
//
// Wide formats: %s %ls %ws take wide text, %S %hs narrow (UTF-8). Narrow formats: %s %hs
// take narrow text, %S %ls %ws wide. Text is a character pointer (null prints "(null)"),
// a standard string or view, or any string object whose data()+size(), GetString() or
// c_str() answers characters of the right type.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "win32/WinTypes.h"

#ifndef _TRUNCATE
#define _TRUNCATE ((size_t)-1)
#endif

namespace pt {

namespace format_detail {

// One argument as the formatter sees it.
struct Arg {
  enum Kind : uint8_t { kSigned, kUnsigned, kFloat, kWide, kNarrow, kPointer };
  Kind kind = kSigned;
  uint8_t size = 0;        // bytes of an integer argument
  bool isPointer = false;  // the value is also an address (%p accepts it)
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
  const void* ptr = nullptr;
  const void* text = nullptr;  // WCHAR or char units; null text prints "(null)"
  size_t length = 0;
};

template <class T, class C>
concept DataSizeText = requires(const T& t) {
  { t.data() } -> std::convertible_to<const C*>;
  { t.size() } -> std::convertible_to<size_t>;
};
template <class T, class C>
concept GetStringLengthText = requires(const T& t) {
  { t.GetString() } -> std::convertible_to<const C*>;
  { t.GetLength() } -> std::convertible_to<size_t>;
};
template <class T, class C>
concept GetStringText = requires(const T& t) {
  { t.GetString() } -> std::convertible_to<const C*>;
};
template <class T, class C>
concept GetDataText = requires(const T& t) {
  { t.GetData() } -> std::convertible_to<const C*>;
};
template <class T, class C>
concept CStrText = requires(const T& t) {
  { t.c_str() } -> std::convertible_to<const C*>;
};
template <class T, class C>
concept TextObject =
    DataSizeText<T, C> || GetStringText<T, C> || GetDataText<T, C> || CStrText<T, C>;

size_t Length(const WCHAR* text);
size_t Length(const char* text);

template <class C>
Arg TextArg(const C* text, size_t length, bool isPointer) {
  Arg a;
  a.kind = std::is_same_v<C, char> ? Arg::kNarrow : Arg::kWide;
  a.text = text;
  a.length = text ? length : 0;
  a.isPointer = isPointer;
  a.ptr = text;
  return a;
}

template <class C, class T>
Arg ObjectText(const T& v) {
  if constexpr (DataSizeText<T, C>) {
    return TextArg<C>(v.data(), v.size(), false);
  } else if constexpr (GetStringLengthText<T, C>) {
    const C* p = v.GetString();
    return TextArg<C>(p ? p : static_cast<const C*>(nullptr), p ? size_t(v.GetLength()) : 0, false);
  } else if constexpr (GetStringText<T, C>) {
    const C* p = v.GetString();
    return TextArg<C>(p, p ? Length(p) : 0, false);
  } else if constexpr (GetDataText<T, C>) {
    const C* p = v.GetData();
    return TextArg<C>(p, p ? Length(p) : 0, false);
  } else {
    const C* p = v.c_str();
    return TextArg<C>(p, p ? Length(p) : 0, false);
  }
}

template <class>
inline constexpr bool kAlwaysFalse = false;

template <class T>
Arg MakeArg(const T& v) {
  using D = std::remove_cv_t<T>;
  Arg a;
  if constexpr (std::is_same_v<D, bool>) {
    a.kind = Arg::kSigned;
    a.size = sizeof(int);
    a.i = v ? 1 : 0;
  } else if constexpr (std::is_enum_v<D>) {
    return MakeArg(static_cast<std::underlying_type_t<D>>(v));
  } else if constexpr (std::is_integral_v<D>) {
    a.size = sizeof(D);
    if constexpr (std::is_signed_v<D>) {
      a.kind = Arg::kSigned;
      a.i = static_cast<int64_t>(v);
    } else {
      a.kind = Arg::kUnsigned;
      a.u = static_cast<uint64_t>(v);
    }
  } else if constexpr (std::is_floating_point_v<D>) {
    a.kind = Arg::kFloat;
    a.d = static_cast<double>(v);
  } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
    a.kind = Arg::kPointer;
    a.isPointer = true;
  } else if constexpr (std::is_array_v<D>) {
    using E = std::remove_cv_t<std::remove_extent_t<D>>;
    if constexpr (std::is_same_v<E, WCHAR> || std::is_same_v<E, char>) {
      // A buffer: the text ends at its first NUL or at the end of the array.
      size_t n = 0;
      while (n < std::extent_v<D> && v[n]) ++n;
      return TextArg<E>(v, n, true);
    } else {
      a.kind = Arg::kPointer;
      a.isPointer = true;
      a.ptr = static_cast<const void*>(v);
    }
  } else if constexpr (std::is_pointer_v<D>) {
    using E = std::remove_cv_t<std::remove_pointer_t<D>>;
    if constexpr (std::is_same_v<E, WCHAR> || std::is_same_v<E, char>) {
      return TextArg<E>(v, v ? Length(v) : 0, true);
    } else if constexpr (std::is_function_v<E>) {
      a.kind = Arg::kPointer;
      a.isPointer = true;
      a.ptr = reinterpret_cast<const void*>(v);
    } else {
      a.kind = Arg::kPointer;
      a.isPointer = true;
      a.ptr = static_cast<const void*>(v);
    }
  } else if constexpr (TextObject<D, WCHAR>) {
    return ObjectText<WCHAR>(v);
  } else if constexpr (TextObject<D, char>) {
    return ObjectText<char>(v);
  } else {
    static_assert(kAlwaysFalse<D>, "this argument type can't be formatted");
  }
  return a;
}

// The formatting engines; they append to out and answer whether every conversion matched
// its argument and every argument was used.
bool FormatInto(std::u16string& out, std::u16string_view fmt, const Arg* args, size_t count);
bool FormatInto(std::string& out, std::string_view fmt, const Arg* args, size_t count);

// Copies text into a caller's buffer of `size` units; see swprintf below.
int CopyOut(WCHAR* buffer, size_t size, size_t limit, const std::u16string& text, bool ok,
            bool emptyWhenTooLong);
// Copies as much of text as fits into a buffer of `size` units, terminated, and answers the
// units copied (0 when there is no buffer).
int CopyOutCut(WCHAR* buffer, size_t size, const std::u16string& text);

template <class S, class C, class... A>
bool FormatArgs(S& out, const C* fmt, const A&... args) {
  const Arg list[sizeof...(A) + 1] = {MakeArg(args)..., Arg()};
  std::basic_string_view<C> f =
      fmt ? std::basic_string_view<C>(fmt, Length(fmt)) : std::basic_string_view<C>();
  return FormatInto(out, f, list, sizeof...(A));
}

}  // namespace format_detail

template <class S>
struct FormatResult {
  S text;
  bool ok = true;  // false: some conversion did not match its argument (see the debug log)
};

template <class... A>
FormatResult<std::u16string> TryFormatWide(const WCHAR* fmt, const A&... args) {
  FormatResult<std::u16string> r;
  r.ok = format_detail::FormatArgs(r.text, fmt, args...);
  return r;
}

template <class... A>
std::u16string FormatWide(const WCHAR* fmt, const A&... args) {
  return TryFormatWide(fmt, args...).text;
}

template <class... A>
FormatResult<std::string> TryFormatNarrow(const char* fmt, const A&... args) {
  FormatResult<std::string> r;
  r.ok = format_detail::FormatArgs(r.text, fmt, args...);
  return r;
}

template <class... A>
std::string FormatNarrow(const char* fmt, const A&... args) {
  return TryFormatNarrow(fmt, args...).text;
}

}  // namespace pt

// The wide C-runtime formatters over WCHAR. The buffer is always NUL-terminated (when it
// has room for anything); the result is the number of units written, or -1 when the text
// was cut or an argument did not match its conversion.
template <class... A>
int swprintf(WCHAR* buffer, size_t count, const WCHAR* fmt, const A&... args) {
  auto r = pt::TryFormatWide(fmt, args...);
  return pt::format_detail::CopyOut(buffer, count, _TRUNCATE, r.text, r.ok, false);
}

template <size_t N, class... A>
int swprintf_s(WCHAR (&buffer)[N], const WCHAR* fmt, const A&... args) {
  auto r = pt::TryFormatWide(fmt, args...);
  return pt::format_detail::CopyOut(buffer, N, _TRUNCATE, r.text, r.ok, true);
}

template <class... A>
int swprintf_s(WCHAR* buffer, size_t size, const WCHAR* fmt, const A&... args) {
  auto r = pt::TryFormatWide(fmt, args...);
  return pt::format_detail::CopyOut(buffer, size, _TRUNCATE, r.text, r.ok, true);
}

// count is the most units to write, or _TRUNCATE for "as much as fits".
template <class... A>
int _snwprintf_s(WCHAR* buffer, size_t size, size_t count, const WCHAR* fmt, const A&... args) {
  auto r = pt::TryFormatWide(fmt, args...);
  return pt::format_detail::CopyOut(buffer, size, count, r.text, r.ok, count != _TRUNCATE);
}

template <size_t N, class... A>
int _snwprintf_s(WCHAR (&buffer)[N], size_t count, const WCHAR* fmt, const A&... args) {
  return _snwprintf_s(buffer, N, count, fmt, args...);
}

// The window manager's formatter fills at most 1024 units, the terminator included, as its
// callers size their buffers; a longer text is cut there. The answer is the number of units
// written before the terminator, also when the text was cut or an argument did not match.
template <class... A>
int wsprintfW(WCHAR* buffer, const WCHAR* fmt, const A&... args) {
  auto r = pt::TryFormatWide(fmt, args...);
  return pt::format_detail::CopyOutCut(buffer, 1024, r.text);
}
