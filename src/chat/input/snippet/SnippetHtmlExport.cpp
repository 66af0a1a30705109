/*
 * Turns the styled editor text into one XHTML string and writes it to a file in a single step.
 * ExportSnippetHtml has the editor style its text, reads the options, prepares one span start per
 * style and lets HtmlWriter walk the text byte by byte. The flags and span texts are indexed by
 * style number and shared with the writer by reference, so they must outlive it. The file is
 * opened before the markup is built, but receives it only at the end.
 */
#include "chat/input/snippet/SnippetHtmlExport.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "chat/input/snippet/EditorText.h"
#include "chat/input/snippet/PropSetFile.h"
#include "chat/input/snippet/SnippetText.h"
#include "vadorar/Convert.h"
#include "win32/WideCrt.h"

namespace {

constexpr char kWhite[] = "#FFFFFF";

struct HtmlOptions {
  int tabWidth = 4;
  bool wysiwyg = true;
  bool tabs = false;
  bool onlyUsedStyles = false;
};

HtmlOptions ReadHtmlOptions(const PropSetFile& properties) {
  HtmlOptions options;
  // A missing "tabsize" reads as 0, which becomes 4. The width is a divisor in WriteText, so it
  // must not be 0.
  options.tabWidth = SnippetExportTabWidth(properties.GetNumber("tabsize", 0));
  options.wysiwyg = properties.GetNumber("export.html.wysiwyg", 1) != 0;
  options.tabs = properties.GetNumber("export.html.tabs", 0) != 0;
  options.onlyUsedStyles = properties.GetNumber("export.html.styleused", 0) != 0;
  return options;
}

// The span start of a style, made once per export: a style change then costs one append.
std::string SpanStart(const StyleSpec& style, const StyleSpec& defaults) {
  std::string span = "<span style=\"font-size: " + IntToText(style.size) +
                     "pt; color:" + HexColourOr(style.fore, HexColourOr(defaults.fore, "#000000")) +
                     ";";
  // A style without a background of its own gets no background property and shows what lies behind
  // it.
  if (!style.back.empty()) {
    const std::string back = HexColourOr(style.back, HexColourOr(defaults.back, kWhite));
    if (back != kWhite) span += " background-color:" + back + ";";
  }
  span += "\" >";
  return span;
}

class HtmlWriter {
 public:
  HtmlWriter(ISourceEditController& editor, const HtmlOptions& options,
             const std::bitset<kSnippetStyleCount>& used,
             const std::array<std::string, kSnippetStyleCount>& spans)
      : m_reader(editor), m_options(options), m_used(used), m_spans(spans) {}

  // The spans, text and line ends; a span still open at the end is closed.
  void WriteText(Sci_Position length, std::string& out);

 private:
  // A style whose flag is off gets no span and its text goes out bare. Callers close the open span
  // first, since only one is tracked.
  void OpenSpan(int style, std::string& out) {
    if (!m_used[static_cast<size_t>(style)]) return;
    out += m_spans[static_cast<size_t>(style)];
    m_inSpan = true;
  }
  void CloseSpan(std::string& out) {
    if (m_inSpan) out += "</span>";
    m_inSpan = false;
  }

  DocumentReader m_reader;
  const HtmlOptions& m_options;
  const std::bitset<kSnippetStyleCount>& m_used;
  const std::array<std::string, kSnippetStyleCount>& m_spans;
  bool m_inSpan = false;
};

// Column counts the columns written since the line start and decides how far a tab reaches.
// Current is the style last switched to.
void HtmlWriter::WriteText(Sci_Position length, std::string& out) {
  Sci_Position column = 0;
  int current = m_reader.StyleAt(0);
  OpenSpan(current, out);
  for (Sci_Position i = 0; i < length; ++i) {
    const char ch = m_reader.CharAt(i);
    const int style = m_reader.StyleAt(i);
    const bool lineEnd = ch == '\r' || ch == '\n';
    if (style != current) {
      CloseSpan(out);
      // At a line end the style stays until the next line starts.
      if (!lineEnd) {
        OpenSpan(style, out);
        current = style;
      }
    }
    if (ch == ' ') {
      if (m_options.wysiwyg) {
        out += column == 0 ? "&nbsp;" : " ";
        ++column;
        // HTML collapses runs of plain blanks, so the later ones become "&nbsp;": "a   b" gives "a
        // &nbsp;&nbsp;b". The run is consumed whole in the style of its first blank; the byte
        // after it is checked again by the outer loop.
        while (i + 1 < length && m_reader.CharAt(i + 1) == ' ') {
          out += "&nbsp;";
          ++column;
          ++i;
        }
      } else {
        out += ' ';
        ++column;
      }
    } else if (ch == '\t') {
      // A tab fills up to the next stop: at width 4 and column 6 it is 4 - 2 = 2 columns wide, and
      // at column 8 a full 4.
      const int n = m_options.tabWidth - static_cast<int>(column % m_options.tabWidth);
      if (m_options.wysiwyg) {
        for (int piece = 0; piece < n; ++piece) out += piece % 2 == 0 ? "&nbsp;" : " ";
        column += n;
      } else if (m_options.tabs) {
        out += '\t';
        ++column;
      } else {
        out.append(static_cast<size_t>(n), ' ');
        column += n;
      }
    } else if (lineEnd) {
      // Spans end before the line break, so none reaches over two lines.
      CloseSpan(out);
      // CR LF counts as one break. At the end of the text CharAt answers a blank, so looking one
      // byte ahead needs no bounds check.
      if (ch == '\r' && m_reader.CharAt(i + 1) == '\n') ++i;
      column = 0;
      if (m_options.wysiwyg) out += "<br />";
      current = m_reader.StyleAt(i + 1);
      out += '\n';
      const char next = m_reader.CharAt(i + 1);
      // No span is opened when another line end follows, so empty lines carry no empty spans.
      if (next != '\r' && next != '\n') OpenSpan(current, out);
    } else {
      // These three would otherwise be read as markup. Quotes may stay, because the text never
      // lands inside an attribute.
      if (ch == '<') out += "&lt;";
      else if (ch == '>') out += "&gt;";
      else if (ch == '&') out += "&amp;";
      else out += ch;
      ++column;
    }
  }
  CloseSpan(out);
}

}  // namespace

int SnippetExportTabWidth(int width) {
  if (width < 1) return 4;
  return std::min(width, 256);
}

FILE* OpenSnippetExportFile(const WCHAR* path) {
  if (!path) return nullptr;
  FILE* file = nullptr;
  // The converted path is a temporary that lives until this condition is evaluated, long enough
  // for the call.
  if (fopen_s(&file, Vrel::W2A_UTF8(path).GetString(), "wb+") != 0) return nullptr;
  return file;
}

// Takes over the file: it is closed even after a short write and must not be used afterwards.
bool FinishSnippetExportFile(FILE* file, const std::string& text) {
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

bool ExportSnippetHtml(ISourceEditController* editor, const WCHAR* path) {
  if (!editor) return false;
  editor->Send(SCI_ANNOTATIONCLEARALL, 0, 0);
  // Styles the whole text (0 to -1 means up to the end). The editor may style text only as it is
  // shown, so without this the styles read below could be stale.
  editor->Send(SCI_COLOURISE, 0, -1);
  const HtmlOptions options = ReadHtmlOptions(editor->GetProperties());
  const Sci_Position length = editor->GetLength();

  std::bitset<kSnippetStyleCount> used;
  // Finding the used styles costs an extra walk over the text, but spares the definition lookups
  // for the rest. Otherwise all flags are set.
  if (options.onlyUsedStyles) {
    DocumentReader reader(*editor);
    for (Sci_Position i = 0; i < length; ++i) used.set(static_cast<size_t>(reader.StyleAt(i)));
  } else {
    used.set();
  }
  used.set(STYLE_DEFAULT);

  FILE* file = OpenSnippetExportFile(path);
  if (!file) return false;
  std::string out =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
      "<head>\n"
      "<meta name=\"Generator\" content=\"ptui code snippet editor\" />\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n"
      "<style type=\"text/css\">\n";

  const StyleSpec defaults = editor->GetStyleDefinition(STYLE_DEFAULT);
  std::array<std::string, kSnippetStyleCount> spans;
  for (int style = 0; style < kSnippetStyleCount; ++style) {
    // Styles 33-39 are the editor's own (line numbers, braces, guides), never the text's.
    if (style > STYLE_DEFAULT && style < 40) continue;
    if (!used[static_cast<size_t>(style)]) continue;
    const StyleSpec definition = editor->GetStyleDefinition(style);
    // Clearing the flag makes the writer put out text in this style without a span.
    if (definition.specified == 0) used.reset(static_cast<size_t>(style));
    else spans[static_cast<size_t>(style)] = SpanStart(definition, defaults);
  }
  // Styles 33-39 keep their flag, and a used style without a definition is written with the
  // values a new definition has.
  for (int style = 0; style < kSnippetStyleCount; ++style)
    if (used[static_cast<size_t>(style)] && spans[static_cast<size_t>(style)].empty())
      spans[static_cast<size_t>(style)] = SpanStart(StyleSpec(), defaults);

  out += "</style>\n</head>\n";
  if (defaults.back.empty()) out += "<body>\n";
  else out += "<body bgcolor=\"" + HexColourOr(defaults.back, kWhite) + "\">\n";

  HtmlWriter writer(*editor, options, used, spans);
  writer.WriteText(length, out);
  if (options.wysiwyg) out += "<br />";
  out += "\n</body>\n</html>\n";
  return FinishSnippetExportFile(file, out);
}
