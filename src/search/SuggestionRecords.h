#pragma once
// What a suggestion provider is asked (a text and a place in it) and what it answers: the
// pieces of the text that can be replaced, each with its replacement.

#include <cstdint>
#include <memory>

#include "vadorar/StringT.h"

// The query's kinds: the code the user just finished at the caret, or the whole text.
constexpr int32_t kSuggestionQueryAtCaret = 1;
constexpr int32_t kSuggestionQueryWholeText = 2;

struct SuggestionQuery {
  Vrel::CStringW text;
  // -1: no position.
  int32_t position = -1;
  int32_t kind = 0;
};

// The records' kinds: an emoticon or built-in short cut, or a catalogue shortcode.
constexpr int32_t kSuggestionEmoticon = 1;
constexpr int32_t kSuggestionShortcode = 2;

struct SuggestionRecord {
  int32_t kind = 0;
  // The whole text that was searched. The records of one search share one copy: a text full
  // of codes would otherwise cost its length once per record.
  std::shared_ptr<const Vrel::CStringW> sourceText;
  // For an emoticon the code that was found; for a shortcode the emoji's characters.
  Vrel::CStringW replacement;
  int32_t start = 0;
  // One past the last character of the match.
  int32_t end = 0;
};
