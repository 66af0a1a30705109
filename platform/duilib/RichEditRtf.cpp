// The RTF reader behind the rich edit's EM_STREAMIN: groups, control words and symbols,
// hexadecimal and Unicode characters, the font and colour tables, and the character
// effects the module writes (bold, italic, strike, colour). Everything else is read past.

#include <algorithm>
#include <cstring>

#include "duilib/RichEditStream.h"
#include "duilib/RichEditUI.h"

namespace DuiLib {

namespace {

// Reads RTF in one pass: Run takes the input byte by byte, hands backslashes to Escape and
// ControlWord, and Word turns known control words into state or characters. Each character,
// whether plain, escaped or named, goes through Put, which sends it to the text, the font table or
// the colour table by the current group's destination. ReadRtf wraps the parser and empties the
// result on failure. StreamIn gathers the callback's bytes, has them read, then sets the field's
// text first and its formats second, since setting the text resets the formats.
enum class RtfDestination { Text, FontTable, ColorTable, Skipped };

// What a brace saves and restores. An opening brace copies the current state, so a nested group
// inherits it, destination included; the closing brace brings back what held before, undoing any
// change made inside.
struct RtfGroupState {
  DWORD effects = 0;
  int colorIndex = 0;
  int fallback = 1;  // characters after \uN that stand for it in older readers
  RtfDestination destination = RtfDestination::Text;
};

bool RtfIsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool RtfIsDigit(char c) { return c >= '0' && c <= '9'; }
// Gives -1 for anything but a hexadecimal digit, which Escape uses to reject a broken \' pair.
int RtfHexValue(char c) {
  if (RtfIsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Holds a view of the input and a reference to the result, so both must outlive the parser. It
// only appends to the result, which therefore has to start empty.
class CRtfParser {
 public:
  CRtfParser(std::string_view in, TRtfText& out) : m_in(in), m_out(out) {}

  bool Run() {
    while (m_at < m_in.size()) {
      const char c = m_in[m_at++];
      if (c == '{') {
        // Tested before the push: 256 open groups are accepted, and the 257th ends the reading
        // with false.
        if (m_stack.size() >= static_cast<size_t>(kRtfMaxDepth)) return false;
        m_stack.push_back(m_state);
      } else if (c == '}') {
        // The outermost group's end ends the text; what follows it is not RTF.
        if (m_stack.empty()) break;
        m_state = m_stack.back();
        m_stack.pop_back();
        if (m_stack.empty()) break;
      } else if (c == '\\') {
        // Raw line breaks in the input are mere layout and are dropped below; breaks in the text
        // come from control words or an escaped line break.
        Escape();
      } else if (c != '\r' && c != '\n') {
        // Widened through unsigned char, or a byte such as 0xE9 could sign-extend to 0xFFE9 where
        // char is signed.
        Put(static_cast<char16_t>(static_cast<unsigned char>(c)));
      }
    }
    // Also reached when input ends with groups still open, so a truncated text counts as read.
    return true;
  }

 private:
  void Escape() {
    if (m_at >= m_in.size()) return;
    const char c = m_in[m_at];
    if (RtfIsLetter(c)) return ControlWord();
    ++m_at;
    switch (c) {
      case '\'': {
        // Both digits are checked before either is consumed. For \'e9 this gives 14 * 16 + 9 =
        // 233, put as U+00E9.
        const int hi = m_at < m_in.size() ? RtfHexValue(m_in[m_at]) : -1;
        const int lo = m_at + 1 < m_in.size() ? RtfHexValue(m_in[m_at + 1]) : -1;
        if (hi < 0 || lo < 0) return;
        m_at += 2;
        Put(static_cast<char16_t>(hi * 16 + lo));
        return;
      }
      case '\\':
      case '{':
      case '}': Put(static_cast<char16_t>(c)); return;
      case '~': Put(u'\u00A0'); return;
      case '_': Put(u'\u2011'); return;
      // Lasts until the group's closing brace restores the outer destination.
      case '*': m_state.destination = RtfDestination::Skipped; return;
      case '\r':
      case '\n': Put(u'\r'); return;
      default: return;  // optional hyphens and symbols of other writers
    }
  }

  void ControlWord() {
    const size_t start = m_at;
    while (m_at < m_in.size() && RtfIsLetter(m_in[m_at]) && m_at - start < 32) ++m_at;
    const std::string_view word = m_in.substr(start, m_at - start);
    bool negative = false;
    bool hasParam = false;
    long param = 0;
    if (m_at < m_in.size() && m_in[m_at] == '-') {
      negative = true;
      ++m_at;
    }
    for (int digits = 0; m_at < m_in.size() && RtfIsDigit(m_in[m_at]); ++m_at) {
      // Parameters are 16 or 32 bits; more digits than that are read past.
      if (digits++ < 9) param = param * 10 + (m_in[m_at] - '0');
      hasParam = true;
    }
    if (negative) param = -param;
    // A single space after a control word only delimits it and is swallowed; a second one is text.
    if (m_at < m_in.size() && m_in[m_at] == ' ') ++m_at;
    Word(word, hasParam, param);
  }

  void Word(std::string_view word, bool hasParam, long param) {
    // "\b" and "\b1" switch the effect on, "\b0" switches it off.
    auto toggle = [&](DWORD effect) {
      if (hasParam && param == 0) m_state.effects &= ~effect;
      else m_state.effects |= effect;
    };
    if (word == "par" || word == "line") {
      Put(u'\r');
    } else if (word == "tab") {
      Put(u'\t');
    } else if (word == "b") {
      toggle(CFE_BOLD);
    } else if (word == "i") {
      toggle(CFE_ITALIC);
    } else if (word == "strike") {
      toggle(CFE_STRIKEOUT);
    } else if (word == "plain") {
      m_state.effects = 0;
      m_state.colorIndex = 0;
    } else if (word == "cf") {
      m_state.colorIndex = static_cast<int>(param);
    } else if (word == "u") {
      // A signed 16-bit value; the characters after it are its fallback.
      Put(static_cast<char16_t>(param < 0 ? param + 65536 : param));
      m_skipFallback = m_state.fallback;
    } else if (word == "uc") {
      m_state.fallback = static_cast<int>(std::clamp<long>(param, 0, 10));
    } else if (word == "fonttbl") {
      m_state.destination = RtfDestination::FontTable;
    } else if (word == "colortbl") {
      m_state.destination = RtfDestination::ColorTable;
      m_entry = {};
    } else if (word == "red" || word == "green" || word == "blue") {
      const int v = static_cast<int>(std::clamp<long>(param, 0, 255));
      (word == "red" ? m_entry.red : word == "green" ? m_entry.green : m_entry.blue) = v;
      m_entry.set = true;
    } else if (word == "stylesheet" || word == "info" || word == "pict" || word == "object" ||
               word == "header" || word == "footer" || word == "footnote" || word == "generator") {
      m_state.destination = RtfDestination::Skipped;
    } else if (word == "emdash") {
      Put(u'\u2014');
    } else if (word == "endash") {
      Put(u'\u2013');
    } else if (word == "bullet") {
      Put(u'\u2022');
    }
  }

  // The one way into the result. Fallback characters are counted off first, whatever the
  // destination, so an escaped one such as \'96 counts as one.
  void Put(char16_t ch) {
    if (m_skipFallback > 0) {
      --m_skipFallback;
      return;
    }
    switch (m_state.destination) {
      case RtfDestination::Skipped: return;
      case RtfDestination::FontTable:
        if (ch == u';') {
          // The name is kept outside the group state, so it survives braces until its semicolon.
          m_out.fonts.push_back(m_font);
          m_font.clear();
        } else if (m_font.size() < 64) {
          m_font.push_back(ch);
        }
        return;
      case RtfDestination::ColorTable:
        if (ch == u';') {
          // Colours and automatic flags grow together, so one index serves both.
          // "{\colortbl;\red255;}" gives an automatic entry 0 and red as entry 1, which \cf1
          // selects.
          m_out.colors.push_back(RGB(m_entry.red, m_entry.green, m_entry.blue));
          m_autoColor.push_back(!m_entry.set);
          m_entry = {};
        }
        return;
      case RtfDestination::Text: break;
    }
    TRtfChar format;
    format.effects = m_state.effects;
    const size_t index = static_cast<size_t>(m_state.colorIndex);
    // A negative index becomes huge in the cast, but the first test rejects it. An index beyond
    // the table read so far leaves the automatic colour.
    if (m_state.colorIndex > 0 && index < m_out.colors.size() && !m_autoColor[index]) {
      format.hasColor = true;
      format.color = m_out.colors[index];
    }
    // Text and formats are pushed in pairs, which keeps them equally long; StreamIn indexes both
    // with one counter.
    m_out.text.push_back(ch);
    m_out.formats.push_back(format);
  }

  struct ColorEntry {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool set = false;
  };
  std::string_view m_in;
  size_t m_at = 0;
  TRtfText& m_out;
  std::vector<RtfGroupState> m_stack;
  RtfGroupState m_state;
  int m_skipFallback = 0;
  ColorEntry m_entry;
  std::vector<bool> m_autoColor;  // per colour-table entry: written without a colour
  std::u16string m_font;
};

}  // namespace

bool ReadRtf(std::string_view bytes, TRtfText& out) {
  out = TRtfText{};
  if (bytes.substr(0, 5) != "{\\rtf") return false;
  CRtfParser parser(bytes, out);
  if (parser.Run()) return true;
  // Drops whatever was read before the nesting limit was hit.
  out = TRtfText{};
  return false;
}

LRESULT CRichEditUI::StreamIn(WPARAM format, EDITSTREAM* stream) {
  if (!stream || !stream->pfnCallback) return 0;
  stream->dwError = 0;
  std::string bytes;
  BYTE buffer[4096];
  for (;;) {
    // Zeroed each time: a callback that claims more than it wrote delivers zeros, never
    // what an earlier call left.
    std::memset(buffer, 0, sizeof buffer);
    LONG got = 0;
    const DWORD answer = stream->pfnCallback(stream->dwCookie, buffer, sizeof buffer, &got);
    // Bytes written by a call that answers non-zero are not taken; those of earlier calls are
    // still read.
    if (answer != 0) {
      stream->dwError = answer;
      break;
    }
    // A callback may claim more than the buffer holds; only the buffer is read.
    got = std::clamp<LONG>(got, 0, static_cast<LONG>(sizeof buffer));
    if (got == 0) break;
    bytes.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(got));
    if (bytes.size() >= kRtfMaxStreamBytes) break;
  }
  if (format != SF_RTF) return 0;
  TRtfText rtf;
  if (!ReadRtf(bytes, rtf)) return 0;
  // The text takes no embedding marks or NULs from a stream: neither stands for a character.
  std::u16string text;
  // Filtered alongside the text, so each format stays at its character's index. A NUL left in
  // would also end the string handed to SetText early.
  std::vector<TRtfChar> formats;
  for (size_t i = 0; i < rtf.text.size(); ++i) {
    if (rtf.text[i] == 0 || rtf.text[i] == WCH_EMBEDDING) continue;
    text.push_back(rtf.text[i]);
    formats.push_back(rtf.formats[i]);
  }
  if (m_iLimitText > 0 && text.size() > static_cast<size_t>(m_iLimitText)) {
    size_t keep = static_cast<size_t>(m_iLimitText);
    // Avoids ending on half a surrogate pair: with a limit of 5 and a high surrogate as the fifth
    // unit, 4 units are kept.
    if (keep > 0 && text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF) --keep;
    text.resize(keep);
    formats.resize(keep);
  }
  SetText(text.c_str());
  // Bounded by both sizes, because SetText announces the change before returning and may leave
  // fewer formats than were read.
  for (size_t i = 0; i < formats.size() && i < m_aFormats.size(); ++i) {
    TCharFormat& f = m_aFormats[i];
    // Only effects that are on enter the mask, so the field's default format still decides the
    // others.
    f.mask = formats[i].effects;
    f.effects = formats[i].effects;
    if (formats[i].hasColor) {
      f.mask |= CFM_COLOR;
      f.color = formats[i].color;
    }
  }
  // SetText may already have led to a layout with plain formats, which bold or italic characters
  // would not fit.
  ForgetLayout();
  Invalidate();
  return static_cast<LRESULT>(text.size());
}

}  // namespace DuiLib
