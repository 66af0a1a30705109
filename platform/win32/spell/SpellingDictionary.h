#pragma once
// The words the desktop's spell checker knows, per language tag: a small English list under
// "en-US" and the languages tests add, the words a user added, and the words ignored for
// the session. Tags and words compare without letter case. One dictionary per process, as
// the system's is per user.

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::spell {

class SpellingDictionary {
 public:
  static SpellingDictionary& Instance();

  bool IsSupported(std::u16string_view tag) const;
  // The supported tags, in the order they came.
  std::vector<std::u16string> Languages() const;
  // Every word of the text the language does not know, as (start, length) in UTF-16 units.
  // A word is a run of letters (an apostrophe inside it included); runs with a digit are
  // not checked.
  std::vector<std::pair<ULONG, ULONG>> Misspelt(std::u16string_view tag,
                                                std::u16string_view text) const;
  bool IsCorrect(std::u16string_view tag, std::u16string_view word) const;
  // Known words at most two edits (insert, delete, replace a letter) away, nearest first,
  // then in the list's order; a capitalised word gets capitalised suggestions.
  std::vector<std::u16string> Suggestions(std::u16string_view tag, std::u16string_view word) const;
  void Add(std::u16string_view tag, std::u16string_view word);
  void Ignore(std::u16string_view word);

  // ---- test hooks ----
  // A tag not known so far becomes a supported language.
  void AddWords(std::u16string_view tag, const std::vector<std::u16string>& words);
  std::vector<std::u16string> IgnoredWords() const;
  // The English list alone again, nothing ignored.
  void Reset();

 private:
  SpellingDictionary();

  struct Language {
    std::u16string name;                // as first given
    std::u16string tag;                 // folded
    std::vector<std::u16string> words;  // folded, in the order they were added
    std::set<std::u16string> known;
  };
  const Language* FindLocked(std::u16string_view tag) const;
  bool IsCorrectLocked(const Language& language, std::u16string_view word) const;

  mutable std::mutex m_lock;
  std::vector<Language> m_languages;
  std::set<std::u16string> m_ignored;
};

}  // namespace pt::spell
