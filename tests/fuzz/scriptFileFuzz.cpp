// The simulated backend's script reader over any text. A text reads whole or is refused
// with "line N: why" for a line the text has, and a refused text leaves the script read
// before as it was; every step read is one the runner can take.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "sim/ScriptFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t lines = 0;
  for (size_t at = 0; at < text.size(); ++lines) {
    size_t end = text.find('\n', at);
    at = end == std::string_view::npos ? text.size() : end + 1;
  }

  sim::ScriptFile file;
  std::string error;
  PTUI_FUZZ_CHECK(file.Parse("wait 1\nsnapshot known\n", &error), error);
  error.clear();
  if (!file.Parse(text, &error)) {
    PTUI_FUZZ_CHECK(error.starts_with("line "), "the error names the line: " + error);
    size_t colon = error.find(": ");
    PTUI_FUZZ_CHECK(colon != std::string::npos && colon + 2 < error.size(),
                    "the error says why: " + error);
    unsigned long line = std::stoul(error.substr(5, colon - 5));
    PTUI_FUZZ_CHECK(line >= 1 && line <= lines, "the error's line is in the text: " + error);
    PTUI_FUZZ_CHECK(file.Steps().size() == 2 && file.Steps()[1].name == "known",
                    "a refused text leaves the script as it was");
  } else {
    int last = 0;
    for (const sim::ScriptStep& step : file.Steps()) {
      PTUI_FUZZ_CHECK(step.line > last && static_cast<size_t>(step.line) <= lines,
                      "steps keep the order and numbers of their lines");
      last = step.line;
      PTUI_FUZZ_CHECK(!step.text.empty(), "a step keeps its text");
      switch (step.kind) {
        case sim::ScriptStep::Kind::kCall:
          PTUI_FUZZ_CHECK(static_cast<bool>(step.call), "a call is bound: " + step.text);
          break;
        case sim::ScriptStep::Kind::kWait:
          PTUI_FUZZ_CHECK(step.waitMs <= sim::ScriptFile::kMaxWaitMs, "a wait is bounded");
          break;
        case sim::ScriptStep::Kind::kSnapshot:
          PTUI_FUZZ_CHECK(!step.name.empty() && step.name[0] != '.' &&
                              step.name.find('/') == std::string::npos &&
                              step.name.find('\\') == std::string::npos,
                          "a picture's name stays in its folder: " + step.name);
          break;
        case sim::ScriptStep::Kind::kTray:
          PTUI_FUZZ_CHECK(step.trayCommand >= 1 && step.trayCommand <= 0xFFFF,
                          "a tray pick names a menu command: " + step.text);
          break;
        case sim::ScriptStep::Kind::kMenu:
          PTUI_FUZZ_CHECK(step.menuCommand <= 0xFFFF && !(step.menuClose && step.menuCommand),
                          "a draw-menu pick names a menu command or the close: " + step.text);
          break;
        case sim::ScriptStep::Kind::kPress:
          PTUI_FUZZ_CHECK(!step.windowClass.empty() && step.key >= 1 && step.key <= 254,
                          "a key press names a window class and a key: " + step.text);
          break;
        case sim::ScriptStep::Kind::kChord:
          PTUI_FUZZ_CHECK(!step.windowClass.empty() && step.modifier >= 1 && step.modifier <= 254 &&
                              step.key >= 1 && step.key <= 254,
                          "a chord names a window class and two keys: " + step.text);
          break;
        case sim::ScriptStep::Kind::kType:
          PTUI_FUZZ_CHECK(!step.windowClass.empty() && !step.typed.empty(),
                          "typing names a window class and a text: " + step.text);
          break;
        case sim::ScriptStep::Kind::kSelect:
          PTUI_FUZZ_CHECK(!step.windowClass.empty() && !step.control.empty() &&
                              step.selStart >= 0 && step.selEnd >= 0,
                          "a selection names its control and two positions: " + step.text);
          break;
        case sim::ScriptStep::Kind::kDrop: {
          bool plain = !step.files.empty();
          for (const std::u16string& name : step.files)
            plain = plain && !name.empty() && name[0] != u'.' &&
                    name.find(u'/') == std::u16string::npos &&
                    name.find(u'\\') == std::u16string::npos;
          PTUI_FUZZ_CHECK(!step.windowClass.empty() && !step.control.empty() && plain,
                          "a drop names its control and files of the demo's folder: " + step.text);
          break;
        }
        case sim::ScriptStep::Kind::kClick:
        case sim::ScriptStep::Kind::kRightClick:
        case sim::ScriptStep::Kind::kHover:
          PTUI_FUZZ_CHECK(!step.windowClass.empty() && !step.control.empty(),
                          "a click names a window class and a control: " + step.text);
          break;
        case sim::ScriptStep::Kind::kEmoji:
          PTUI_FUZZ_CHECK(step.windowClass.empty() && step.control.empty(),
                          "the emoji step names nothing: " + step.text);
          break;
        case sim::ScriptStep::Kind::kWindowState:
          PTUI_FUZZ_CHECK(!step.windowClass.empty(),
                          "a maximise or restore names a window class: " + step.text);
          break;
        case sim::ScriptStep::Kind::kClickText:
        case sim::ScriptStep::Kind::kClickLink:
          PTUI_FUZZ_CHECK(!step.windowClass.empty() && !step.itemText.empty(),
                          "a text's click names a window class and a text: " + step.text);
          break;
        case sim::ScriptStep::Kind::kLink:
          PTUI_FUZZ_CHECK(!step.windowClass.empty() && !step.control.empty() &&
                              step.linkIndex >= 0 && step.linkIndex <= 0xFFFF,
                          "a link's click names a control and an index in range: " + step.text);
          break;
        case sim::ScriptStep::Kind::kClickItem:
        case sim::ScriptStep::Kind::kHoverItem:
        case sim::ScriptStep::Kind::kRightClickItem:
          PTUI_FUZZ_CHECK(
              !step.windowClass.empty() && !step.control.empty() && !step.itemText.empty(),
              "an item's click names a window class, a list and a text: " + step.text);
          break;
        case sim::ScriptStep::Kind::kHoverIn:
        case sim::ScriptStep::Kind::kClickIn:
          PTUI_FUZZ_CHECK(!step.windowClass.empty() && !step.control.empty() &&
                              !step.itemText.empty() && !step.rowControl.empty() &&
                              step.controlIndex >= 0 && step.controlIndex <= 0xFFFF,
                          "a row's control is named, with an index in range: " + step.text);
          break;
        case sim::ScriptStep::Kind::kChooseFile:
          PTUI_FUZZ_CHECK(step.files.size() == 1 && !step.files[0].empty() &&
                              step.files[0] != u"." && step.files[0] != u".." &&
                              step.files[0].find(u'/') == std::u16string::npos &&
                              step.files[0].find(u'\\') == std::u16string::npos,
                          "a chosen file is one of the demo's folder: " + step.text);
          break;
      }
    }
  }
  pt::fuzz::EndInput();
  return 0;
}
