#pragma once
// printf-style formatting of wide text for CDuiString::Format, checked per argument: wide
// %s takes wide text (pointer or string object), %S and %hs narrow text, integer
// conversions take integers, %f and friends floating values, %p pointers. A mismatch
// formats nothing and is reported in the debug log.

#include <string>
#include <string_view>
#include <type_traits>

#include "win32/WinTypes.h"

namespace DuiLib {
class CDuiString;

namespace detail {

struct FormatArg {
  enum Kind { Signed, Unsigned, Floating, Wide, Narrow, Pointer } kind;
  long long i = 0;
  unsigned long long u = 0;
  double d = 0;
  std::u16string_view w;
  std::string_view n;
  const void* p = nullptr;
};

FormatArg MakeFormatArg(const CDuiString& s);
inline FormatArg MakeFormatArg(const std::u16string& s) { return {FormatArg::Wide, 0, 0, 0, s, {}, nullptr}; }
inline FormatArg MakeFormatArg(std::u16string_view s) { return {FormatArg::Wide, 0, 0, 0, s, {}, nullptr}; }
inline FormatArg MakeFormatArg(const std::string& s) { return {FormatArg::Narrow, 0, 0, 0, {}, s, nullptr}; }
inline FormatArg MakeFormatArg(std::string_view s) { return {FormatArg::Narrow, 0, 0, 0, {}, s, nullptr}; }
FormatArg MakeFormatArg(const WCHAR* s);
FormatArg MakeFormatArg(WCHAR* s);
FormatArg MakeFormatArg(const char* s);
FormatArg MakeFormatArg(char* s);

template <typename T>
FormatArg MakeFormatArg(const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return {FormatArg::Signed, v ? 1 : 0, 0, 0, {}, {}, nullptr};
  } else if constexpr (std::is_enum_v<T>) {
    return {FormatArg::Signed, static_cast<long long>(v), 0, 0, {}, {}, nullptr};
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return {FormatArg::Signed, static_cast<long long>(v), 0, 0, {}, {}, nullptr};
  } else if constexpr (std::is_integral_v<T>) {
    return {FormatArg::Unsigned, 0, static_cast<unsigned long long>(v), 0, {}, {}, nullptr};
  } else if constexpr (std::is_floating_point_v<T>) {
    return {FormatArg::Floating, 0, 0, static_cast<double>(v), {}, {}, nullptr};
  } else if constexpr (std::is_pointer_v<T>) {
    return {FormatArg::Pointer, 0, 0, 0, {}, {}, static_cast<const void*>(v)};
  } else {
    static_assert(sizeof(T) == 0, "argument type cannot be formatted");
    return {};
  }
}

// Formats into out; false (and out emptied) when an argument does not fit its conversion.
bool FormatWideArgs(std::u16string_view format, const FormatArg* args, size_t count, std::u16string& out);

}  // namespace detail
}  // namespace DuiLib
