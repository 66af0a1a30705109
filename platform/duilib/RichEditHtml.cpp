/*
 * Turns an HTML string into plain text with format spans and link addresses in one forward pass.
 * ParseHtmlSubset walks the input with a single position, which the tag reader and the entity
 * decoder move on. Tags change the builder's depth counters and link index; characters go through
 * Text, which collapses white space, into Put, which appends them and extends or opens a span. A
 * format thus reaches just the characters met while it is on. Finish has to come last, as it trims
 * the text and moves the result out of the builder.
 */
#include "duilib/RichEditHtml.h"

#include <algorithm>
#include <cstdint>

namespace DuiLib {

namespace {

char16_t RhLowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

bool RhEqualsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (RhLowerAscii(a[i]) != RhLowerAscii(b[i])) return false;
  return true;
}

bool RhIsSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

void RhAppendCodePoint(std::u16string& out, uint32_t cp) {
  // Nothing that is no character: NUL, surrogates, beyond Unicode.
  if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
    return;
  }
  // Above 0xFFFF the value is split into a surrogate pair of ten bits each: 0x1F600 leaves 0xF600,
  // whose upper bits 0x3D give 0xD83D and lower bits 0x200 give 0xDE00.
  cp -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

// Decodes the entity at html[pos] ('&'); advances pos past it. An unknown entity is the
// ampersand itself.
void RhDecodeEntity(std::u16string_view html, size_t& pos, std::u16string& out) {
  const size_t semi = html.find(u';', pos);
  // The semicolon may stand at most ten units after the ampersand, so an ampersand in running text
  // is not paired with a semicolon far behind it.
  if (semi == std::u16string_view::npos || semi - pos > 10) {
    out.push_back(u'&');
    // Only the ampersand is consumed; the caller reads what follows it as ordinary characters.
    ++pos;
    return;
  }
  std::u16string_view name = html.substr(pos + 1, semi - pos - 1);
  struct RhNamed {
    std::u16string_view name;
    char16_t ch;
  };
  static constexpr RhNamed kNamed[] = {{u"amp", u'&'},  {u"lt", u'<'},    {u"gt", u'>'},
                                       {u"quot", u'"'}, {u"apos", u'\''}, {u"nbsp", 0xA0}};
  for (const RhNamed& n : kNamed) {
    if (RhEqualsNoCase(name, n.name)) {
      out.push_back(n.ch);
      pos = semi + 1;
      return;
    }
  }
  if (name.size() >= 2 && name[0] == u'#') {
    const bool hex = name[1] == u'x' || name[1] == u'X';
    // "&#39;" leaves the digits "39" and "&#x27;" leaves "27", both 39. "&#x;" leaves none and so
    // stays as written.
    std::u16string_view digits = name.substr(hex ? 2 : 1);
    uint32_t value = 0;
    bool ok = !digits.empty();
    for (char16_t c : digits) {
      int d = -1;
      if (c >= u'0' && c <= u'9') d = c - u'0';
      if (hex && c >= u'a' && c <= u'f') d = c - u'a' + 10;
      if (hex && c >= u'A' && c <= u'F') d = c - u'A' + 10;
      if (d < 0) {
        ok = false;
        break;
      }
      value = value * (hex ? 16 : 10) + static_cast<uint32_t>(d);
      // The largest next step, 0x110000 * 16 + 15, still fits 32 bits, and RhAppendCodePoint
      // writes 0xFFFD for the result.
      if (value > 0x10FFFF) value = 0x110000;  // stays out of range, never wraps
    }
    if (ok) {
      RhAppendCodePoint(out, value);
      pos = semi + 1;
      return;
    }
  }
  out.push_back(u'&');
  ++pos;
}

struct RhTag {
  std::u16string name;  // lower case
  bool closing = false;
  std::u16string href;  // decoded, for <a>
  bool hasHref = false;
};

// Reads the tag at html[pos] ('<'); pos ends past its '>' (or at the end).
RhTag RhReadTag(std::u16string_view html, size_t& pos) {
  RhTag tag;
  size_t i = pos + 1;
  if (i < html.size() && html[i] == u'/') {
    tag.closing = true;
    ++i;
  }
  // The name ends at a slash too, so "<br/>" is read as "br".
  while (i < html.size() && !RhIsSpace(html[i]) && html[i] != u'>' && html[i] != u'/')
    tag.name.push_back(RhLowerAscii(html[i++]));
  // Attributes: name, optional '=' and a quoted or bare value.
  while (i < html.size() && html[i] != u'>') {
    if (RhIsSpace(html[i]) || html[i] == u'/') {
      ++i;
      continue;
    }
    std::u16string attr;
    while (i < html.size() && !RhIsSpace(html[i]) && html[i] != u'=' && html[i] != u'>')
      attr.push_back(RhLowerAscii(html[i++]));
    while (i < html.size() && RhIsSpace(html[i])) ++i;
    std::u16string value;
    if (i < html.size() && html[i] == u'=') {
      ++i;
      while (i < html.size() && RhIsSpace(html[i])) ++i;
      if (i < html.size() && (html[i] == u'"' || html[i] == u'\'')) {
        const char16_t quote = html[i++];
        while (i < html.size() && html[i] != quote) {
          // Entities count inside a value as well: "a&amp;b" becomes "a&b". The decoder cannot run
          // past the closing quote, because no name or digit it accepts holds one.
          if (html[i] == u'&') {
            RhDecodeEntity(html, i, value);
          } else {
            value.push_back(html[i++]);
          }
        }
        if (i < html.size()) ++i;
      } else {
        // A bare value ends at white space or '>' alone, so the slashes of an address stay in it.
        while (i < html.size() && !RhIsSpace(html[i]) && html[i] != u'>') {
          if (html[i] == u'&') {
            RhDecodeEntity(html, i, value);
          } else {
            value.push_back(html[i++]);
          }
        }
      }
    }
    // The first href of a tag wins; a repeated one is read and dropped.
    if (attr == u"href" && !tag.hasHref) {
      tag.href = value;
      tag.hasHref = true;
    }
    if (attr.empty()) ++i;  // a stray character: never stall
  }
  pos = i < html.size() ? i + 1 : html.size();
  return tag;
}

class RhBuilder {
 public:
  void Text(char16_t c) {
    // A NUL would end the text for every reader that takes it as a C string.
    if (c == u'\0') return;
    if (RhIsSpace(c)) {
      // The space takes the format where it stands, not the one of the next word.
      if (!m_pendingSpace) m_spaceFormat = Format();
      // The space is only noted. It is written when a visible character follows, so blanks before
      // a line end or at the end of the text vanish.
      m_pendingSpace = true;
      return;
    }
    if (m_pendingSpace && !m_out.text.empty() && !AtLineStart()) {
      const RhFormat now = Format();
      // The space is put under its own format and the current one is restored: "<b>a </b>b" gives
      // "a b" with the bold span 0 to 2.
      SetFormat(m_spaceFormat);
      Put(u' ');
      SetFormat(now);
    }
    m_pendingSpace = false;
    Put(c);
  }
  // Adds a line end each time, so two in a row leave an empty line, unlike Paragraph, which adds
  // none at a line's start.
  void Break() {
    m_pendingSpace = false;
    Put(u'\r');
  }
  void Paragraph() {
    // A paragraph starts on a line of its own, and one paragraph end closes it.
    m_pendingSpace = false;
    if (!m_out.text.empty() && !AtLineStart()) Put(u'\r');
  }
  // Depths instead of flags: in "<b><strong>x</strong>y</b>" the y is still bold, as the depth
  // only falls from 2 to 1.
  int bold = 0, italic = 0, underline = 0;
  int link = -1;

  THtmlSubset Finish() {
    // A last paragraph end carries nothing.
    while (!m_out.text.empty() && m_out.text.back() == u'\r') m_out.text.pop_back();
    for (THtmlSubsetSpan& s : m_out.spans) s.end = std::min<long>(s.end, Size());
    std::erase_if(m_out.spans, [](const THtmlSubsetSpan& s) { return s.end <= s.start; });
    // The builder is empty in effect after this move and must not be used again.
    return std::move(m_out);
  }
  THtmlSubset& Out() { return m_out; }

 private:
  long Size() const { return static_cast<long>(m_out.text.size()); }
  bool AtLineStart() const { return m_out.text.empty() || m_out.text.back() == u'\r'; }
  void Put(char16_t c) {
    const bool formatted = bold > 0 || italic > 0 || underline > 0 || link >= 0;
    const long at = Size();
    m_out.text.push_back(c);
    // A line end belongs to no span, so a format that goes on over it starts a second span with
    // the same values and link index.
    if (!formatted || c == u'\r') return;
    THtmlSubsetSpan want{at, at + 1, bold > 0, italic > 0, underline > 0, link};
    if (!m_out.spans.empty()) {
      THtmlSubsetSpan& last = m_out.spans.back();
      // A span grows only while the characters touch and agree in all four values; this keeps the
      // spans ordered and free of overlap.
      if (last.end == at && last.bold == want.bold && last.italic == want.italic &&
          last.underline == want.underline && last.link == want.link) {
        last.end = at + 1;
        return;
      }
    }
    m_out.spans.push_back(want);
  }
  struct RhFormat {
    int bold, italic, underline, link;
  };
  RhFormat Format() const { return {bold, italic, underline, link}; }
  void SetFormat(const RhFormat& f) {
    bold = f.bold;
    italic = f.italic;
    underline = f.underline;
    link = f.link;
  }
  THtmlSubset m_out;
  bool m_pendingSpace = false;
  RhFormat m_spaceFormat{};
};

bool RhSkipsContent(const std::u16string& name) {
  return name == u"script" || name == u"style" || name == u"head" || name == u"title";
}

}  // namespace

THtmlSubset ParseHtmlSubset(std::u16string_view html) {
  RhBuilder b;
  size_t pos = 0;
  while (pos < html.size()) {
    const char16_t c = html[pos];
    if (c == u'<') {
      // Comments are tested before tags because they may contain a '>' that would end a tag early.
      // One without an end takes the rest of the input.
      if (html.substr(pos, 4) == u"<!--") {
        const size_t end = html.find(u"-->", pos + 4);
        pos = end == std::u16string_view::npos ? html.size() : end + 3;
        continue;
      }
      RhTag tag = RhReadTag(html, pos);
      if (!tag.closing && RhSkipsContent(tag.name)) {
        // Skip to the matching end tag, whatever lies between.
        const std::u16string close = u"</" + tag.name;
        size_t end = pos;
        while (end < html.size()) {
          end = html.find(u"</", end);
          if (end == std::u16string_view::npos) break;
          if (RhEqualsNoCase(html.substr(end, close.size()), close)) break;
          end += 2;
        }
        if (end == std::u16string_view::npos || end >= html.size()) {
          pos = html.size();
        } else {
          // The end tag itself is still to be read, up to its '>'; a '<' in a script before it was
          // never taken for a tag.
          pos = end;
          (void)RhReadTag(html, pos);
        }
        continue;
      }
      const int delta = tag.closing ? -1 : 1;
      // The depth stops at zero, so a stray "</b>" does not cancel the next "<b>".
      auto count = [&](int& depth) { depth = std::max(0, depth + delta); };
      if (tag.name == u"b" || tag.name == u"strong") {
        count(b.bold);
      } else if (tag.name == u"i" || tag.name == u"em") {
        count(b.italic);
      } else if (tag.name == u"u") {
        count(b.underline);
      } else if (tag.name == u"br") {
        b.Break();
      } else if (tag.name == u"p" || tag.name == u"div") {
        b.Paragraph();
      } else if (tag.name == u"a") {
        if (tag.closing) {
          b.link = -1;
        } else if (tag.hasHref) {
          // The index is taken before the address is added, so the first link is 0.
          b.link = static_cast<int>(b.Out().links.size());
          b.Out().links.push_back(tag.href);
        }
      }
      continue;
    }
    if (c == u'&') {
      std::u16string decoded;
      RhDecodeEntity(html, pos, decoded);
      // Decoded characters take the same way as typed ones: "&#32;" collapses with its neighbours,
      // while 0xA0 is no space to RhIsSpace and stays.
      for (char16_t d : decoded) b.Text(d);
      continue;
    }
    b.Text(c);
    ++pos;
  }
  return b.Finish();
}

}  // namespace DuiLib
