#pragma once
// Test hooks of the desktop's spell checker: its languages and their words, and the words
// ignored for the session. ResetDesktop puts back the built-in English list ("en-US")
// alone and forgets the ignored words.

#include <string>
#include <string_view>
#include <vector>

namespace pt::testing {

// The words count as correct in the language and are suggested for near misses; a tag not
// supported so far becomes a supported language (tags and words compare without case).
void AddSpellingWords(std::u16string_view languageTag, const std::vector<std::u16string>& words);
// What ISpellChecker::Ignore was given since the reset, lower-cased, in sorted order.
std::vector<std::u16string> IgnoredSpellingWords();
void ResetSpellChecker();

}  // namespace pt::testing
