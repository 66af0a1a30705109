/*
 * Renders the editor's styled text as RTF in two stages. ExportSnippetRtf first merges the
 * property set into the default style, writes the font table while it reads the styles, gathers
 * the colours, and builds one string of control words per style. RtfWriter then walks the text
 * byte by byte and writes the control words that differ from the style before. The style strings
 * name fonts and colours by table index, so entries must be written in the order they were
 * numbered, and each style string must list its control words in the same order.
 */
#include "chat/input/snippet/SnippetRtfExport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "chat/input/snippet/EditorText.h"
#include "chat/input/snippet/PropSetFile.h"
#include "chat/input/snippet/SnippetHtmlExport.h"
#include "chat/input/snippet/SnippetText.h"

namespace {

// Rich edits take font sizes up to 1638 points; a larger size in a property file is
// written as that.
constexpr long long kLargestHalfPoints = 2 * 1638;

struct RtfOptions {
  int tabWidth = 4;
  bool wysiwyg = true;
  bool tabs = false;
  unsigned characterSet = 1;
  // RTF counts font sizes in half points, so 20 is 10 points.
  int halfPoints = 20;
};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// A font name without the characters that would end its entry in the font table.
std::string RtfFontName(const std::string& name) {
  std::string clean;
  clean.reserve(name.size());
  for (char c : name)
    if (c != '{' && c != '}' && c != '\\' && c != ';') clean += c;
  return clean;
}

// The default style with the export's font, and the options read with it.
RtfOptions ReadRtfOptions(const PropSetFile& properties, StyleSpec& defaults) {
  RtfOptions options;
  options.tabWidth = SnippetExportTabWidth(
      properties.GetNumber("export.rtf.tabsize", properties.GetNumber("tabsize", 0)));
  options.wysiwyg = properties.GetNumber("export.rtf.wysiwyg", 1) != 0;
  options.tabs = properties.GetNumber("export.rtf.tabs", 0) != 0;
  options.characterSet = static_cast<unsigned>(properties.GetNumber("character.set", 1));
  // The face is taken from the property, then from the default style, then Courier New. It is
  // stored back in `defaults` because the caller writes it from there as font 0, the one that
  // styles without their own font refer to.
  std::string face = properties.GetExpanded("export.rtf.font.face");
  if (face.empty()) face = defaults.font;
  if (face.empty()) face = "Courier New";
  defaults.font = RtfFontName(face);
  const int points = properties.GetNumber("export.rtf.font.size", 0);
  // 11 points give 22 and 2000 points give 4000, which is held to 3276. The doubling is done in 64
  // bits so that a huge property value cannot overflow before the limit applies.
  long long halfPoints = 20;
  if (points > 0) halfPoints = 2LL * points;
  else if (defaults.size > 0) halfPoints = 2LL * defaults.size;
  options.halfPoints = static_cast<int>(std::min(halfPoints, kLargestHalfPoints));
  // From here on both default colours have the "#RRGGBB" form, which the colour table relies on
  // when it reads digits at offsets 1, 3 and 5.
  defaults.fore = HexColourOr(defaults.fore, "#000000");
  defaults.back = HexColourOr(defaults.back, "#FFFFFF");
  return options;
}

// The style text of a style without a definition, and the one the text starts from.
std::string PlainStyle(int halfPoints) {
  // For 20 half points this is "\f0\fs20\cf0\chcbpat1\cb1\b0\i0". RtfStyleChange compares words by
  // place, so the order here must match the one ExportSnippetRtf uses for defined styles. Colour 0
  // is the default foreground, colour 1 the default background.
  return "\\f0\\fs" + std::to_string(halfPoints) + "\\cf0\\chcbpat1\\cb1\\b0\\i0";
}

size_t IndexOrAppend(std::vector<std::string>& list, const std::string& entry) {
  // Colours are compared with case: "#ff0000" and "#FF0000" take two entries.
  const size_t at = static_cast<size_t>(std::find(list.begin(), list.end(), entry) - list.begin());
  if (at == list.size()) list.push_back(entry);
  return at;
}

void AppendFontEntry(std::string& out, size_t index, unsigned characterSet,
                     const std::string& name) {
  // Gives, for example, "{\f1\fnil\fcharset1 Consolas;}". The name must have passed through
  // RtfFontName, since a ";" or brace in it would end the entry early.
  out += "{\\f" + std::to_string(index) + "\\fnil\\fcharset" + std::to_string(characterSet) + " " +
         name + ";}";
}

// The code point of one UTF-8 sequence, or -1 when the bytes are no valid sequence (a bad
// lead or continuation byte, a short or overlong form, a surrogate) or name a point past
// U+10FFFF.
long DecodeUtf8(const unsigned char* bytes, size_t count) {
  if (count == 0 || count > 4) return -1;
  // The high bits of the lead byte tell the length of the sequence; the remaining bits are the top
  // of the code point.
  const unsigned char lead = bytes[0];
  size_t expected = 0;
  long point = 0;
  if (lead < 0x80) {
    expected = 1;
    point = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    expected = 2;
    point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    expected = 3;
    point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    expected = 4;
    point = lead & 0x07;
  } else {
    return -1;
  }
  if (count != expected) return -1;
  for (size_t i = 1; i < count; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return -1;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC, the euro
    // sign.
    point = point << 6 | (bytes[i] & 0x3F);
  }
  // The smallest code point that needs each length, indexed by the byte count. C0 80 decodes to 0,
  // which is below 0x80, so this overlong form is refused.
  static constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[count] || point > 0x10FFFF) return -1;
  if (point >= 0xD800 && point <= 0xDFFF) return -1;
  return point;
}

void AppendUnicodeUnit(std::string& out, long unit) {
  out += "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(unit))) + "?";
}

// Writes the body of the document. It keeps references to the editor, the options and the style
// strings, so all three must outlive it.
class RtfWriter {
 public:
  RtfWriter(ISourceEditController& editor, const RtfOptions& options, bool utf8,
            const std::array<std::string, kSnippetStyleCount>& styles)
      : m_editor(editor), m_reader(editor), m_options(options), m_utf8(utf8), m_styles(styles) {}

  void WriteText(Sci_Position end, std::string& out);

 private:
  // The character starting at `at` as "\uN?" units; answers the position after it.
  Sci_Position WriteCharacter(Sci_Position at, std::string& out);

  ISourceEditController& m_editor;
  DocumentReader m_reader;
  const RtfOptions& m_options;
  const bool m_utf8;
  const std::array<std::string, kSnippetStyleCount>& m_styles;
};

void RtfWriter::WriteText(Sci_Position end, std::string& out) {
  // Text whose first style is the plain one starts without control words. The -1 matches no style,
  // so the first character is always compared.
  std::string last = PlainStyle(m_options.halfPoints);
  int current = -1;
  Sci_Position column = 0;
  bool prevCR = false;
  for (Sci_Position i = 0; i < end; ++i) {
    const char ch = m_reader.CharAt(i);
    const int style = m_reader.StyleAt(i);
    // The line feed of a CR LF belongs to the line end already written.
    const bool joinedLF = ch == '\n' && prevCR;
    // Each line opens with its own alignment word, an empty one too. The blank ends the word and
    // is not shown.
    if (column == 0 && !joinedLF) out += "\\ql ";
    if (style != current) {
      const std::string& next = m_styles[static_cast<size_t>(style)];
      // Two style numbers can have the same control words; the change is then empty and nothing is
      // written.
      out += RtfStyleChange(last, next);
      last = next;
      current = style;
    }
    bool lineEnd = false;
    // These three characters delimit groups and control words in RTF, so in text they need a
    // backslash in front.
    if (ch == '{' || ch == '}' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (ch == '\t') {
      if (m_options.tabs) {
        out += "\\tab ";
      } else {
        // Fills up to the next tab stop: at column 5 with width 4, n is 3. The column grows by 2
        // here and by 1 at the end of the loop, which gives 8.
        const int n = m_options.tabWidth - static_cast<int>(column % m_options.tabWidth);
        out.append(static_cast<size_t>(n), ' ');
        column += n - 1;
      }
    } else if (ch == '\r' || ch == '\n') {
      if (!joinedLF) out += "\\par\n";
      lineEnd = true;
    } else if (m_utf8 && static_cast<unsigned char>(ch) >= 0x80) {
      // WriteCharacter answers the position after the whole character; one is taken off because
      // the loop adds it again. A character of several bytes thus counts as one column.
      i = WriteCharacter(i, out) - 1;
    } else {
      out += ch;
    }
    column = lineEnd ? 0 : column + 1;
    prevCR = ch == '\r';
  }
}

Sci_Position RtfWriter::WriteCharacter(Sci_Position at, std::string& out) {
  Sci_Position next = m_editor.Send(SCI_POSITIONAFTER, static_cast<uptr_t>(at));
  // An editor in a failure status answers a small number: one byte moves on.
  if (next <= at) next = at + 1;
  unsigned char bytes[5] = {};
  long point = -1;
  if (next - at <= 4) {
    // This moves the editor's target range; code that uses the target must set it again after an
    // export.
    m_editor.Send(SCI_SETTARGETRANGE, static_cast<uptr_t>(at), next);
    // The length first, so that the copy never runs past the five bytes.
    const sptr_t length = m_editor.SendPointer(SCI_TARGETASUTF8, 0, nullptr);
    // The text is UTF-8 already, so a converted length other than the character's byte count means
    // that the answer cannot be used.
    if (length == next - at) {
      m_editor.SendPointer(SCI_TARGETASUTF8, 0, bytes);
      point = DecodeUtf8(bytes, static_cast<size_t>(length));
    }
  }
  if (point < 0) {
    AppendUnicodeUnit(out, '?');
  } else if (point < 0x10000) {
    AppendUnicodeUnit(out, point);
  } else {
    // RTF units have 16 bits, so larger points become a surrogate pair: for U+1F600 the rest is
    // 0xF600, which gives 0xD83D and 0xDE00.
    AppendUnicodeUnit(out, 0xD800 + ((point - 0x10000) >> 10));
    AppendUnicodeUnit(out, 0xDC00 + ((point - 0x10000) & 0x3FF));
  }
  return next;
}

}  // namespace

size_t IndexOfNoCase(const std::vector<std::string>& list, const std::string& text) {
  for (size_t i = 0; i < list.size(); ++i)
    if (EqualNoCase(list[i], text)) return i;
  return list.size();
}

std::string RtfStyleChange(const std::string& last, const std::string& next) {
  // The views point into the argument strings, which live until the function returns. Anything
  // before the first backslash is skipped.
  auto words = [](const std::string& text) {
    std::vector<std::string_view> out;
    size_t begin = text.find('\\');
    while (begin != std::string::npos) {
      const size_t end = text.find('\\', begin + 1);
      out.emplace_back(text.data() + begin, (end == std::string::npos ? text.size() : end) - begin);
      begin = end;
    }
    return out;
  };
  const std::vector<std::string_view> before = words(last);
  const std::vector<std::string_view> after = words(next);
  std::string change;
  // From "\f0\fs20\cf0\b0" to "\f0\fs20\cf2\b" the change is "\cf2\b ". The closing blank keeps
  // the text that follows from being read as part of the last control word.
  for (size_t i = 0; i < after.size(); ++i)
    if (i >= before.size() || before[i] != after[i]) change += after[i];
  if (!change.empty()) change += ' ';
  return change;
}

bool ExportSnippetRtf(ISourceEditController* editor, std::string& out, Sci_Position end) {
  if (!editor) return false;
  if (end < 0) end = editor->GetLength();
  editor->Send(SCI_ANNOTATIONCLEARALL, 0, 0);
  // The component styles text lazily, so without this call parts that were never displayed could
  // still lack their styles when StyleAt reads them.
  editor->Send(SCI_COLOURISE, 0, -1);

  StyleSpec defaults = editor->GetStyleDefinition(STYLE_DEFAULT);
  const RtfOptions options = ReadRtfOptions(editor->GetProperties(), defaults);
  const bool utf8 = editor->Send(SCI_GETCODEPAGE) == SC_CP_UTF8;
  const std::string size = std::to_string(options.halfPoints);

  // The rendering is appended: whatever `out` holds on entry stays in front of it.
  out += "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl";
  std::vector<std::string> fonts{defaults.font};
  AppendFontEntry(out, 0, options.characterSet, defaults.font);
  std::vector<std::string> colours{defaults.fore, defaults.back};

  std::array<std::string, kSnippetStyleCount> styles;
  for (int style = 0; style < kSnippetStyleCount; ++style) {
    const StyleSpec d = editor->GetStyleDefinition(style);
    std::string& text = styles[static_cast<size_t>(style)];
    // A style without a definition takes the default font and colours.
    if (d.specified == 0) {
      text = PlainStyle(options.halfPoints);
      continue;
    }
    size_t font = 0;
    const std::string face = RtfFontName(d.font);
    if (options.wysiwyg && !face.empty()) {
      font = IndexOfNoCase(fonts, face);
      // The list's size means "not found" and is also the index the new entry gets, so `font` is
      // right in both cases.
      if (font == fonts.size()) {
        fonts.push_back(face);
        AppendFontEntry(out, font, options.characterSet, face);
      }
    }
    // A missing or malformed colour leaves the style on the default's index, 0 for the foreground
    // and 1 for the background.
    size_t fore = 0;
    if ((d.specified & kStyleSpecFore) && IsHexColour(d.fore))
      fore = IndexOrAppend(colours, d.fore);
    size_t back = 1;
    if ((d.specified & kStyleSpecBack) && IsHexColour(d.back))
      back = IndexOrAppend(colours, d.back);
    const int weight = (d.specified & kStyleSpecWeight) ? d.weight : defaults.weight;
    const bool italic = (d.specified & kStyleSpecItalic) ? d.italic : defaults.italic;
    // Weights above 400 count as bold, so 700 gives "\b". The size is the same for every style.
    text = "\\f" + std::to_string(font) + "\\fs" + size + "\\cf" + std::to_string(fore) +
           "\\chcbpat" + std::to_string(back) + "\\cb" + std::to_string(back) +
           (weight > 400 ? "\\b" : "\\b0") + (italic ? "\\i" : "\\i0");
  }

  // The colour table can only be written now, because the loop over the styles was still adding to
  // it. "#FF8000" becomes "\red255\green128\blue0;".
  out += "}{\\colortbl";
  for (const std::string& colour : colours) {
    out += "\\red" + std::to_string(HexByte(colour.c_str() + 1)) + "\\green" +
           std::to_string(HexByte(colour.c_str() + 3)) + "\\blue" +
           std::to_string(HexByte(colour.c_str() + 5)) + ";";
  }
  out += "}\n\\f0\\fs" + size + "\\cf0 ";

  RtfWriter writer(*editor, options, utf8, styles);
  writer.WriteText(end, out);
  out += "}";
  return true;
}

bool SaveSnippetRtf(ISourceEditController* editor, const WCHAR* path, Sci_Position end) {
  if (!editor) return false;
  FILE* file = OpenSnippetExportFile(path);
  if (!file) return false;
  std::string text;
  // The answer can be ignored: the export fails only for a null editor, which was turned away
  // before the file was opened.
  ExportSnippetRtf(editor, text, end);
  return FinishSnippetExportFile(file, text);
}
