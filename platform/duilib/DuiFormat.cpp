/*
 * Formats wide text from a printf-style format and an array of typed arguments. The MakeFormatArg
 * overloads tag each value with its kind; FormatWideArgs then walks the format, parses one
 * conversion at a time, checks the kind of the next argument and appends the padded result.
 * Numbers go through snprintf with a rebuilt spec that carries no width, because Pad does all the
 * filling. Arguments are consumed strictly in order and all of them must be used, or the call
 * fails with `out` empty.
 */
#include "duilib/DuiFormat.h"

#include <cstdio>

#include "duilib/DuiString.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace DuiLib {
namespace detail {

// The argument keeps a view into the string and no copy, so the string must live until the
// formatting is done.
FormatArg MakeFormatArg(const CDuiString& s) { return MakeFormatArg(std::u16string_view(s.GetData(), s.GetLength())); }
FormatArg MakeFormatArg(const WCHAR* s) { return MakeFormatArg(pt::WideView(s)); }
FormatArg MakeFormatArg(WCHAR* s) { return MakeFormatArg(pt::WideView(s)); }
FormatArg MakeFormatArg(const char* s) { return MakeFormatArg(std::string_view(s ? s : "")); }
FormatArg MakeFormatArg(char* s) { return MakeFormatArg(std::string_view(s ? s : "")); }

namespace {

// Zeros go between the sign and the digits: "-5" at width 4 becomes "-005". Left alignment wins
// over zero filling.
void Pad(std::u16string& out, std::u16string_view body, int width, bool left, bool zero) {
  int fill = width - static_cast<int>(body.size());
  // The width is a minimum and never cuts: a body as long or longer goes in whole.
  if (fill <= 0) {
    out += body;
    return;
  }
  if (left) {
    out += body;
    out.append(fill, u' ');
  } else if (zero && !body.empty() && (body[0] == u'-' || body[0] == u'+')) {
    out += body[0];
    out.append(fill, u'0');
    out += body.substr(1);
  } else {
    out.append(fill, zero ? u'0' : u' ');
    out += body;
  }
}

}  // namespace

bool FormatWideArgs(std::u16string_view f, const FormatArg* args, size_t count, std::u16string& out) {
  out.clear();
  size_t next = 0;
  auto fail = [&](const char* why) {
    // Text before the bad conversion has already been appended, so it is taken back here.
    out.clear();
    std::string msg = std::string("DuiLib: Format: ") + why + " in \"" + pt::Utf16ToUtf8(f) + "\"";
    OutputDebugStringA(msg.c_str());
    return false;
  };
  for (size_t i = 0; i < f.size(); ++i) {
    WCHAR c = f[i];
    if (c != u'%') {
      out += c;
      continue;
    }
    if (++i >= f.size()) return fail("dangling %");
    if (f[i] == u'%') {
      out += u'%';
      continue;
    }
    // Flags may come in any order and repeat. A leading 0 is taken here, so "%05d" reads as the
    // zero flag and the width 5.
    bool left = false, zero = false, plus = false, space = false, alt = false;
    for (; i < f.size(); ++i) {
      if (f[i] == u'-') left = true;
      else if (f[i] == u'0') zero = true;
      else if (f[i] == u'+') plus = true;
      else if (f[i] == u' ') space = true;
      else if (f[i] == u'#') alt = true;
      else break;
    }
    // A precision of -1 means none was given, which is not the same as 0: "%.s" cuts the text to
    // nothing.
    int width = 0, precision = -1;
    if (i < f.size() && f[i] == u'*') {
      // The width is an argument of its own and is consumed before the value it applies to.
      if (next >= count || args[next].kind != FormatArg::Signed) return fail("'*' needs an int");
      width = static_cast<int>(args[next++].i);
      ++i;
    }
    while (i < f.size() && f[i] >= u'0' && f[i] <= u'9') width = width * 10 + (f[i++] - u'0');
    if (i < f.size() && f[i] == u'.') {
      precision = 0;
      ++i;
      while (i < f.size() && f[i] >= u'0' && f[i] <= u'9') precision = precision * 10 + (f[i++] - u'0');
    }
    bool narrowText = false;
    while (i < f.size()) {  // length modifiers carry no meaning: arguments know their size
      // The one modifier that matters, and only for text: "%hs" takes narrow text as "%S" does.
      if (f[i] == u'h') narrowText = true;
      if (f[i] == u'l' || f[i] == u'h' || f[i] == u'z' || f[i] == u'j' || f[i] == u't' || f[i] == u'L') {
        ++i;
      } else if (f[i] == u'I' && i + 2 < f.size() && f[i + 1] == u'6' && f[i + 2] == u'4') {
        i += 3;
      } else {
        break;
      }
    }
    if (i >= f.size()) return fail("incomplete conversion");
    WCHAR conv = f[i];
    if (next >= count) return fail("too few arguments");
    const FormatArg& a = args[next++];
    std::u16string body;
    char buf[512];
    switch (conv) {
      case u'd':
      case u'i':
      case u'u':
      case u'x':
      case u'X':
      case u'o': {
        if (a.kind != FormatArg::Signed && a.kind != FormatArg::Unsigned) return fail("integer conversion takes an integer");
        std::string spec = "%";
        if (plus) spec += '+';
        if (space) spec += ' ';
        if (alt) spec += '#';
        if (precision >= 0) spec += "." + std::to_string(precision);
        bool isSigned = conv == u'd' || conv == u'i';
        // Both calls below pass a 64-bit value, so the spec needs "ll" whatever modifier the
        // format had.
        spec += "ll";
        spec += static_cast<char>(conv);
        // The conversion decides how the number prints; the argument's kind only tells which
        // member holds it.
        if (isSigned)
          std::snprintf(buf, sizeof buf, spec.c_str(), a.kind == FormatArg::Signed ? a.i : static_cast<long long>(a.u));
        else
          std::snprintf(buf, sizeof buf, spec.c_str(), a.kind == FormatArg::Unsigned ? a.u : static_cast<unsigned long long>(a.i));
        body = pt::Utf8ToUtf16(buf);
        break;
      }
      case u'f':
      case u'F':
      case u'e':
      case u'E':
      case u'g':
      case u'G': {
        double v;
        if (a.kind == FormatArg::Floating) v = a.d;
        else return fail("floating conversion takes a floating value");
        std::string spec = "%";
        if (plus) spec += '+';
        if (precision >= 0) spec += "." + std::to_string(precision);
        spec += static_cast<char>(conv);
        std::snprintf(buf, sizeof buf, spec.c_str(), v);
        body = pt::Utf8ToUtf16(buf);
        break;
      }
      case u'c':
      case u'C':
        // Characters arrive as integers, so the signedness of their type picks the branch: a
        // char16_t comes as Unsigned.
        if (a.kind == FormatArg::Signed) body = std::u16string(1, static_cast<WCHAR>(a.i));
        else if (a.kind == FormatArg::Unsigned) body = std::u16string(1, static_cast<WCHAR>(a.u));
        else return fail("%c takes a character");
        break;
      case u's':
      case u'S': {
        bool wantNarrow = conv == u'S' || narrowText;
        if (wantNarrow && a.kind == FormatArg::Narrow) body = pt::Utf8ToUtf16(a.n);
        else if (!wantNarrow && a.kind == FormatArg::Wide) body = std::u16string(a.w);
        else return fail(wantNarrow ? "%S takes narrow text" : "%s takes wide text");
        // Precision counts UTF-16 units: "%.3s" turns "hello" into "hel".
        if (precision >= 0 && body.size() > static_cast<size_t>(precision)) body.resize(precision);
        break;
      }
      case u'p':
        if (a.kind != FormatArg::Pointer) return fail("%p takes a pointer");
        std::snprintf(buf, sizeof buf, "%p", a.p);
        body = pt::Utf8ToUtf16(buf);
        break;
      default:
        return fail("unknown conversion");
    }
    // A precision switches zero filling off: 7 under "%05.3d" is "007" from snprintf and then gets
    // two blanks in front. Text is filled with blanks only.
    Pad(out, body, width, left, zero && precision < 0 && conv != u's' && conv != u'S');
  }
  // Checked after the whole format is done, so leftover arguments discard a text that was
  // otherwise complete.
  if (next != count) return fail("too many arguments");
  return true;
}

}  // namespace detail
}  // namespace DuiLib
