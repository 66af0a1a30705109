#include "testing/SpellChecker.h"

#include "win32/spell/SpellingDictionary.h"

namespace pt::testing {

void AddSpellingWords(std::u16string_view languageTag, const std::vector<std::u16string>& words) {
  spell::SpellingDictionary::Instance().AddWords(languageTag, words);
}

std::vector<std::u16string> IgnoredSpellingWords() {
  return spell::SpellingDictionary::Instance().IgnoredWords();
}

void ResetSpellChecker() { spell::SpellingDictionary::Instance().Reset(); }

}  // namespace pt::testing
