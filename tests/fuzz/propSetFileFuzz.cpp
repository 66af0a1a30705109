// A property file of the code editor: read with a module filter, then every key the text
// names is expanded plainly and by file name, read as a number, a colour and a style. The
// whole input is also one style definition and one colour text. Expansions never grow past
// the limit, nothing reads past a text, and a second reading of the same text into a copy
// answers the same values.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "chat/input/snippet/PropSetFile.h"
#include "chat/input/snippet/SnippetText.h"
#include "chat/input/snippet/StyleSpec.h"

namespace {

// The keys the lines of the text name (before "="), at most 64 of them.
std::vector<std::string> PropFuzzKeys(const std::string& text) {
  std::vector<std::string> keys = {"lexer.", "keywords.", "style.*.32", "ScaleFactor"};
  size_t at = 0;
  while (at < text.size() && keys.size() < 64) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, std::min<size_t>(end - at, 256));
    const size_t equals = line.find('=');
    if (equals != std::string::npos && equals > 0) keys.push_back(line.substr(0, equals));
    at = end + 1;
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024 * 1024) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ModuleFilter filter;
  filter.excludes.insert("x");
  if (size % 2) filter.includes.insert("y");
  PropSetFile parent;
  parent.Set("PLAT_WIN", "1");
  PropSetFile props;
  props.SetParent(&parent);
  props.ReadText(text.data(), text.size(), filter);
  PropSetFile copy = props;

  // The input's first line as a style definition, and its start as a colour text.
  const std::string firstLine = text.substr(0, std::min(text.find('\n'), size_t(4096)));
  StyleSpec whole;
  PTUI_FUZZ_CHECK(whole.Parse(firstLine.c_str()) == (firstLine.c_str()[0] != '\0'),
                  "only an empty definition is refused");
  PTUI_FUZZ_CHECK((whole.specified & ~0x7FF) == 0, "a style bit outside the record");
  PTUI_FUZZ_CHECK(
      !std::isnan(whole.fractionalSize) && std::fabs(whole.fractionalSize) <= 2147483648.0f,
      "a size outside the 32-bit range");
  const COLORREF colour = ParseColour(firstLine.c_str());
  PTUI_FUZZ_CHECK((colour & 0xFF000000u) == 0, "a colour past its three bytes");
  PTUI_FUZZ_CHECK(HexByte(firstLine.c_str() + firstLine.size()) == 0,
                  "a pair past the end counts 0");

  for (const std::string& key : PropFuzzKeys(text)) {
    const std::string value = props.Get(key.c_str());
    const std::string expanded = props.GetExpanded(key.c_str());
    PTUI_FUZZ_CHECK(expanded.size() <= std::max(value.size(), kPropSetMaxExpanded),
                    "an expansion grew past the limit");
    PTUI_FUZZ_CHECK(copy.GetExpanded(key.c_str()) == expanded, "a copy answers the same");
    for (const char* fileName : {".cpp", "X.PY", ""}) {
      const std::string family = props.GetForFileExpanded(key.c_str(), fileName);
      PTUI_FUZZ_CHECK(family.size() <= std::max(kPropSetMaxLine, kPropSetMaxExpanded),
                      "a family value grew past the limit");
    }
    props.GetNumber(key.c_str(), 7);
    ColourFromText(expanded.c_str(), 0x123456);
    StyleSpec style(expanded.c_str());
    style.Parse(value.c_str());
    PTUI_FUZZ_CHECK((style.specified & ~0x7FF) == 0, "a style bit outside the record");
  }
  pt::fuzz::EndInput();
  return 0;
}
