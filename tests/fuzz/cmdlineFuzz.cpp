// The common library's command line over any text. It splits into the program and its
// arguments, and a switch is found only by a name that some argument spells (without regard
// to case): a name can never match a switch through a lossy conversion of either.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "vadorar/CommandLine.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

bool SomeArgumentSpells(const std::vector<Vrel::CStringW>& args, std::u16string_view name) {
  for (const Vrel::CStringW& arg : args) {
    std::u16string_view text = arg.View();
    for (size_t at = 0; at + name.size() <= text.size(); ++at)
      if (pt::SameTextNoCase(text.substr(at, name.size()), name)) return true;
  }
  return false;
}

// The name part of an argument in any of the switch forms, or empty.
std::u16string NameOf(std::u16string_view arg) {
  size_t prefix = arg.starts_with(u"--")                             ? 2
                  : (arg.starts_with(u"-") || arg.starts_with(u"/")) ? 1
                                                                     : 0;
  if (prefix == 0) return {};
  std::u16string_view body = arg.substr(prefix);
  return std::u16string(body.substr(0, body.find_first_of(u"=:")));
}

void Probe(const Vrel::CommandLine& line, const std::u16string& wanted) {
  if (wanted.empty()) return;
  std::string name = pt::Utf16ToUtf8(wanted);
  bool has = line.HasSwitch(name);
  std::string ascii = line.GetSwitchValueASCII(name);
  Vrel::CStringW native = line.GetSwitchValueNative(name);
  for (char c : ascii)
    PTUI_FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80, "an ASCII value is ASCII");
  PTUI_FUZZ_CHECK(has || (ascii.empty() && native.IsEmpty()), "an absent switch has no value");
  if (has)
    PTUI_FUZZ_CHECK(SomeArgumentSpells(line.GetArgs(), pt::Utf8ToUtf16(name)),
                    "switch \"" + name + "\" is found only when an argument spells it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8 * 1024) return 0;
  std::u16string text = pt::fuzz::WideInput(data, size);
  text = text.substr(0, text.find(u'\0'));
  Vrel::CommandLine line(text.c_str());
  std::vector<Vrel::CStringW> parts = Vrel::CommandLine::Split(text.c_str());
  PTUI_FUZZ_CHECK(parts.empty() ? line.GetProgram().IsEmpty() && line.GetArgs().empty()
                                : line.GetProgram() == parts.front() &&
                                      line.GetArgs().size() + 1 == parts.size(),
                  "the line is its program and arguments as split");

  size_t probes = 0;
  for (const Vrel::CStringW& arg : line.GetArgs()) {
    if (++probes > 64) break;
    std::u16string name = NameOf(arg.View());
    Probe(line, name);
    // The same name one block of the character table higher: letters that a narrowing
    // conversion would turn back into the name's own.
    std::u16string shifted = name;
    for (char16_t& c : shifted)
      if (c < 0x80) c = static_cast<char16_t>(c + 0x100);
    Probe(line, shifted);
  }
  Probe(line, u"\u0161");
  pt::fuzz::EndInput();
  return 0;
}
