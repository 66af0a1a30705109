#include "win32/Format.h"

#include <algorithm>
#include <cstdio>

#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace pt::format_detail {

size_t Length(const WCHAR* text) { return pt::WideLength(text); }
size_t Length(const char* text) {
  size_t n = 0;
  if (text)
    while (text[n]) ++n;
  return n;
}

namespace {

constexpr std::string_view kMarker = "<?>";

struct Spec {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = -1;
  int precision = -1;
  enum Len { kNone, kHH, kH, kL, kLL, kI64, kI32, kSizeT, kLongDouble, kWideW } len = kNone;
  char conv = 0;
};

// Everything written into the output goes through these, whatever the output's unit type.
void AppendAsciiText(std::u16string& out, std::string_view ascii) {
  out.append(ascii.begin(), ascii.end());
}
void AppendAsciiText(std::string& out, std::string_view ascii) { out.append(ascii); }

void AppendWideText(std::u16string& out, std::u16string_view t) { out.append(t); }
void AppendWideText(std::string& out, std::u16string_view t) { out += Utf16ToUtf8(t); }
void AppendNarrowText(std::u16string& out, std::string_view t) { out += Utf8ToUtf16(t); }
void AppendNarrowText(std::string& out, std::string_view t) { out.append(t); }

template <class S>
void Pad(S& out, size_t n, char c) {
  out.append(n, static_cast<typename S::value_type>(c));
}

// Keeps at most `precision` units and never splits a surrogate pair or a UTF-8 sequence.
void Cut(std::u16string& t, size_t n) {
  if (t.size() <= n) return;
  if (n > 0 && t[n - 1] >= 0xD800 && t[n - 1] <= 0xDBFF) --n;
  t.resize(n);
}
void Cut(std::string& t, size_t n) {
  if (t.size() <= n) return;
  while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
  t.resize(n);
}

template <class S>
void AppendPadded(S& out, const S& body, const Spec& s, char fill = ' ') {
  size_t w = s.width > 0 ? size_t(s.width) : 0;
  if (!s.left && body.size() < w) Pad(out, w - body.size(), fill);
  out += body;
  if (s.left && body.size() < w) Pad(out, w - body.size(), ' ');
}

// Runs the C library's own number formatting for one conversion; the values handed to it
// always match the conversion, so this is the one place that needs no checking.
std::string CNumber(const Spec& s, const char* lengthMod, char conv, uint64_t u, int64_t i,
                    double d, int which) {
  std::string f = "%";
  if (s.left) f += '-';
  if (s.plus) f += '+';
  if (s.space) f += ' ';
  if (s.alt) f += '#';
  if (s.zero) f += '0';
  if (s.width >= 0) f += std::to_string(s.width);
  if (s.precision >= 0) {
    f += '.';
    f += std::to_string(s.precision);
  }
  f += lengthMod;
  f += conv;
  std::string buf(64, '\0');
  for (int pass = 0; pass < 2; ++pass) {
    int n = 0;
    if (which == 0) n = std::snprintf(buf.data(), buf.size(), f.c_str(), static_cast<long long>(i));
    else if (which == 1)
      n = std::snprintf(buf.data(), buf.size(), f.c_str(), static_cast<unsigned long long>(u));
    else n = std::snprintf(buf.data(), buf.size(), f.c_str(), d);
    if (n < 0) return std::string(kMarker);
    if (size_t(n) < buf.size()) {
      buf.resize(size_t(n));
      return buf;
    }
    buf.assign(size_t(n) + 1, '\0');
  }
  return std::string(kMarker);
}

int BitsFor(const Spec& s, const Arg& a) {
  if (s.len == Spec::kHH) return 8;
  if (s.len == Spec::kH) return 16;
  return a.size ? a.size * 8 : 64;
}

int64_t AsSigned(const Arg& a, int bits) {
  uint64_t raw = a.kind == Arg::kSigned ? static_cast<uint64_t>(a.i) : a.u;
  if (bits >= 64) return static_cast<int64_t>(raw);
  uint64_t mask = (uint64_t(1) << bits) - 1;
  raw &= mask;
  uint64_t sign = uint64_t(1) << (bits - 1);
  return (raw & sign) ? static_cast<int64_t>(raw | ~mask) : static_cast<int64_t>(raw);
}

uint64_t AsUnsigned(const Arg& a, int bits) {
  uint64_t raw = a.kind == Arg::kSigned ? static_cast<uint64_t>(a.i) : a.u;
  if (bits >= 64) return raw;
  return raw & ((uint64_t(1) << bits) - 1);
}

bool IsInteger(const Arg& a) { return a.kind == Arg::kSigned || a.kind == Arg::kUnsigned; }

template <class S>
class Formatter {
 public:
  using C = typename S::value_type;
  static constexpr bool kWideOut = std::is_same_v<C, WCHAR>;

  Formatter(S& out, std::basic_string_view<C> fmt, const Arg* args, size_t count)
      : out_(out), fmt_(fmt), args_(args), count_(count) {}

  bool Run() {
    size_t i = 0;
    while (i < fmt_.size()) {
      C c = fmt_[i++];
      if (c != C('%')) {
        out_ += c;
        continue;
      }
      if (i < fmt_.size() && fmt_[i] == C('%')) {
        out_ += C('%');
        ++i;
        continue;
      }
      size_t start = i - 1;
      Spec s;
      if (!Parse(i, s)) {
        Fail(start, i, "incomplete or unknown conversion");
        continue;
      }
      Convert(s, start, i);
    }
    if (next_ < count_) Fail(fmt_.size(), fmt_.size(), "more arguments than conversions");
    return ok_;
  }

 private:
  bool Parse(size_t& i, Spec& s) {
    auto at = [&](size_t k) -> char {
      return k < fmt_.size() && fmt_[k] < 0x80 ? static_cast<char>(fmt_[k]) : '\0';
    };
    for (;; ++i) {
      char f = at(i);
      if (f == '-') s.left = true;
      else if (f == '+') s.plus = true;
      else if (f == ' ') s.space = true;
      else if (f == '#') s.alt = true;
      else if (f == '0') s.zero = true;
      else break;
    }
    if (at(i) == '*') {
      ++i;
      s.width = StarValue(i);
      if (s.width < 0) {
        s.left = true;
        s.width = s.width == INT32_MIN ? 0 : -s.width;
      }
    } else {
      s.width = Digits(i);
    }
    if (at(i) == '.') {
      ++i;
      if (at(i) == '*') {
        ++i;
        s.precision = StarValue(i);
        if (s.precision < 0) s.precision = -1;  // a negative precision counts as none
      } else {
        s.precision = std::max(0, Digits(i));
      }
    }
    char l = at(i);
    if (l == 'h') {
      ++i;
      s.len = Spec::kH;
      if (at(i) == 'h') ++i, s.len = Spec::kHH;
    } else if (l == 'l') {
      ++i;
      s.len = Spec::kL;
      if (at(i) == 'l') ++i, s.len = Spec::kLL;
    } else if (l == 'I') {
      if (at(i + 1) == '6' && at(i + 2) == '4') i += 3, s.len = Spec::kI64;
      else if (at(i + 1) == '3' && at(i + 2) == '2') i += 3, s.len = Spec::kI32;
      else ++i, s.len = Spec::kSizeT;
    } else if (l == 'z' || l == 'j' || l == 't') {
      ++i;
      s.len = Spec::kSizeT;
    } else if (l == 'L') {
      ++i;
      s.len = Spec::kLongDouble;
    } else if (l == 'w') {
      ++i;
      s.len = Spec::kWideW;
    }
    s.conv = at(i);
    if (!s.conv) return false;
    if (std::string_view("diuxXocCsSfFeEgGaApn").find(s.conv) == std::string_view::npos) {
      ++i;  // the unknown letter belongs to the failed conversion
      return false;
    }
    ++i;
    return true;
  }

  int Digits(size_t& i) {
    int v = -1;
    while (i < fmt_.size() && fmt_[i] >= C('0') && fmt_[i] <= C('9')) {
      v = (v < 0 ? 0 : v);
      if (v < 100000) v = v * 10 + int(fmt_[i] - C('0'));  // wider fields are nonsense
      ++i;
    }
    return v;
  }

  int StarValue(size_t i) {
    const Arg* a = Take();
    if (!a || !IsInteger(*a)) {
      Fail(i - 1, i, a ? "'*' needs an integer" : "missing argument for '*'");
      return -1;
    }
    int64_t v = AsSigned(*a, BitsFor(Spec(), *a));
    return static_cast<int>(std::clamp<int64_t>(v, -100000, 100000));
  }

  const Arg* Take() { return next_ < count_ ? &args_[next_++] : nullptr; }

  void Convert(const Spec& s, size_t start, size_t end) {
    if (s.conv == 'n') {
      Take();
      Fail(start, end, "%n is not supported");
      return;
    }
    const Arg* a = Take();
    if (!a) {
      Fail(start, end, "missing argument");
      return;
    }
    switch (s.conv) {
      case 'd':
      case 'i':
        if (!IsInteger(*a)) return Mismatch(start, end);
        return AppendAscii(CNumber(s, "ll", s.conv, 0, AsSigned(*a, BitsFor(s, *a)), 0, 0));
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        if (!IsInteger(*a)) return Mismatch(start, end);
        return AppendAscii(CNumber(s, "ll", s.conv, AsUnsigned(*a, BitsFor(s, *a)), 0, 0, 1));
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (a->kind != Arg::kFloat) return Mismatch(start, end);
        return AppendAscii(CNumber(s, "", s.conv, 0, 0, a->d, 2));
      case 'p':
        if (!a->isPointer) return Mismatch(start, end);
        return Pointer(s, a->ptr);
      case 'c':
      case 'C':
        if (!IsInteger(*a)) return Mismatch(start, end);
        return Char(s, *a);
      default: return Text(s, *a, start, end);
    }
  }

  // Text conversions: which kind of text the conversion asks for depends on the output.
  void Text(const Spec& s, const Arg& a, size_t start, size_t end) {
    bool wantWide;
    if (s.len == Spec::kL || s.len == Spec::kWideW) wantWide = true;
    else if (s.len == Spec::kH) wantWide = false;
    else wantWide = (s.conv == 's') == kWideOut;
    Arg::Kind want = wantWide ? Arg::kWide : Arg::kNarrow;
    if (a.kind != want) return Mismatch(start, end);
    S body;
    if (!a.text) {
      AppendAsciiText(body, "(null)");
    } else if (wantWide) {
      AppendWideText(body, std::u16string_view(static_cast<const WCHAR*>(a.text), a.length));
    } else {
      AppendNarrowText(body, std::string_view(static_cast<const char*>(a.text), a.length));
    }
    if (s.precision >= 0) Cut(body, size_t(s.precision));
    AppendPadded(out_, body, s);
  }

  void Char(const Spec& s, const Arg& a) {
    bool wantWide;
    if (s.len == Spec::kL || s.len == Spec::kWideW) wantWide = true;
    else if (s.len == Spec::kH) wantWide = false;
    else wantWide = (s.conv == 'c') == kWideOut;
    S body;
    if (wantWide) {
      WCHAR w = static_cast<WCHAR>(AsUnsigned(a, 16));
      AppendWideText(body, std::u16string_view(&w, 1));
    } else {
      char n = static_cast<char>(AsUnsigned(a, 8));
      AppendNarrowText(body, std::string_view(&n, 1));
    }
    AppendPadded(out_, body, s);
  }

  void Pointer(const Spec& s, const void* p) {
    // Addresses print as 16 upper-case hex digits, as the platform's runtime does.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%016llX", s.alt ? "0x" : "",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
    S body;
    AppendAsciiText(body, buf);
    AppendPadded(out_, body, s);
  }

  void AppendAscii(const std::string& t) { AppendAsciiText(out_, t); }

  void Mismatch(size_t start, size_t end) { Fail(start, end, "argument does not match"); }

  void Fail(size_t start, size_t end, const char* why) {
    if (end > start) AppendAsciiText(out_, kMarker);
    if (!ok_) return;  // one report per call is enough to find the caller
    ok_ = false;
    std::string conv;
    AppendWideOrNarrow(conv, fmt_.substr(start, end - start));
    std::string whole;
    AppendWideOrNarrow(whole, fmt_);
    std::string msg = "pt::Format: " + std::string(why) + " (argument " + std::to_string(next_) +
                      ", conversion \"" + conv + "\") in \"" + whole + "\"";
    std::u16string wide = Utf8ToUtf16(msg);
    OutputDebugStringW(wide.c_str());
  }

  static void AppendWideOrNarrow(std::string& to, std::basic_string_view<C> from) {
    if constexpr (kWideOut) to += Utf16ToUtf8(from);
    else to.append(from);
  }

  S& out_;
  std::basic_string_view<C> fmt_;
  const Arg* args_;
  size_t count_;
  size_t next_ = 0;
  bool ok_ = true;
};

}  // namespace

bool FormatInto(std::u16string& out, std::u16string_view fmt, const Arg* args, size_t count) {
  return Formatter<std::u16string>(out, fmt, args, count).Run();
}

bool FormatInto(std::string& out, std::string_view fmt, const Arg* args, size_t count) {
  return Formatter<std::string>(out, fmt, args, count).Run();
}

int CopyOut(WCHAR* buffer, size_t size, size_t limit, const std::u16string& text, bool ok,
            bool emptyWhenTooLong) {
  if (!buffer || size == 0) return -1;
  size_t room = std::min(limit, size - 1);
  bool cut = text.size() > room;
  if (cut && emptyWhenTooLong && limit > size - 1) {
    buffer[0] = 0;
    return -1;
  }
  size_t n = std::min(text.size(), room);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return (cut || !ok) ? -1 : static_cast<int>(n);
}

int CopyOutCut(WCHAR* buffer, size_t size, const std::u16string& text) {
  if (!buffer || size == 0) return 0;
  size_t n = std::min(text.size(), size - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return static_cast<int>(n);
}

}  // namespace pt::format_detail
