#pragma once
// The component's one simple lexer: per line, digits are numbers, words of keyword list 0
// or 1 are keywords, punctuation is an operator, other words identifiers.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CodeLexer {
 public:
  void SetKeywords(int list, const std::string& words);
  // Styles bytes [start, end) of text into styles (same size as text).
  void Colourise(const std::string& text, std::vector<uint8_t>* styles, size_t start,
                 size_t end) const;

 private:
  std::set<std::string> keywords_[2];
};
