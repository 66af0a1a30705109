#include "chat/services/ShownFileName.h"

#include <string>

#include "chat/input/ChatFileNames.h"

namespace {

bool IsBidiControlMark(char16_t c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

Vrel::CStringW ShownFileName(const WCHAR* name) {
  const Vrel::CStringW leaf = LastPathComponent(Vrel::CStringW(name ? name : u""));
  std::u16string kept;
  kept.reserve(leaf.View().size());
  for (char16_t c : leaf.View())
    if (!IsBidiControlMark(c)) kept.push_back(c);
  // The override mark is gone already; the call keeps the rule that a name left with only
  // its extension is no name.
  Vrel::CStringW shown;
  StripSequenceFromFileName(shown, kept.c_str(), "\xE2\x80\xAE");
  return shown;
}
