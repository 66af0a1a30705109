// A snippet's text and its style definitions, through both exporters. The input is a
// property text (up to its first zero byte) whose keys "s.N" define style N, then the
// document, each byte's style taken from its value. Whatever the bytes: the RTF's braces
// balance (the text's and the font names' braces never open or close a group), its body
// holds no byte of 0x80 or more when the text is UTF-8, and the HTML's body holds no "<"
// but those of its own spans and line breaks, whose spans all close.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "chat/input/snippet/SnippetHtmlExport.h"
#include "chat/input/snippet/SnippetRtfExport.h"
#include "support/chat/FakeSourceEditor.h"
#include "win32/Path.h"

namespace {

size_t CountOf(const std::string& text, const char* piece) {
  size_t count = 0;
  const std::string needle(piece);
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
    ++count;
  return count;
}

void CheckRtf(const std::string& rtf, bool utf8) {
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') ++i;  // an escaped character or the first letter of a word
    else if (rtf[i] == '{') ++depth;
    else if (rtf[i] == '}') PTUI_FUZZ_CHECK(--depth >= 0, "a group closed that was not open");
  }
  PTUI_FUZZ_CHECK(depth == 0, "every group closes");
  const size_t body = rtf.find("}\n\\f0\\fs");
  PTUI_FUZZ_CHECK(body != std::string::npos, "the tables end before the text");
  if (!utf8) return;
  for (size_t i = body; i < rtf.size(); ++i)
    PTUI_FUZZ_CHECK(static_cast<unsigned char>(rtf[i]) < 0x80, "UTF-8 text is written as \\u");
}

void CheckHtml(const std::string& html) {
  const size_t start = html.find("\n", html.find("<body")) + 1;
  const std::string body = html.substr(start, html.rfind("\n</body>") - start);
  PTUI_FUZZ_CHECK(CountOf(body, "<span") == CountOf(body, "</span>"), "every span closes");
  PTUI_FUZZ_CHECK(CountOf(body, "<") == 2 * CountOf(body, "<span") + CountOf(body, "<br />"),
                  "the text's markup is escaped");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = std::min(input.find('\0'), input.size());
  pt::test::FakeSourceEditor editor;
  editor.properties.ReadText(input.data(), split, ModuleFilter());
  for (int style = 0; style < kSnippetStyleCount; ++style) {
    const std::string definition =
        editor.properties.GetExpanded(("s." + std::to_string(style)).c_str());
    if (!definition.empty()) editor.Define(style, definition.c_str());
  }
  editor.SetText(split < input.size() ? input.substr(split + 1) : std::string());
  for (size_t i = 0; i < editor.text.size(); ++i)
    editor.styles[i] = static_cast<uint8_t>(static_cast<unsigned char>(editor.text[i]) % 41);
  editor.codePage = size % 2 ? SC_CP_UTF8 : 0;

  std::string rtf;
  PTUI_FUZZ_CHECK(ExportSnippetRtf(&editor, rtf), "an editor is rendered");
  CheckRtf(rtf, editor.codePage == SC_CP_UTF8);

  const std::string path = pt::fuzz::DataRoot() + "/snippet._html";
  PTUI_FUZZ_CHECK(ExportSnippetHtml(&editor, pt::FromNativePath(path).c_str()),
                  "the file is written");
  std::string html;
  PTUI_FUZZ_CHECK(pt::fuzz::ReadFile(path, &html), "the file reads back");
  CheckHtml(html);
  pt::fuzz::EndInput();
  return 0;
}
