#include "CodeLexer.h"

#include <cctype>

#include "win32/Scintilla.h"

namespace {

bool IsWordByte(unsigned char c) { return c >= 0x80 || c == '_' || std::isalnum(c) != 0; }
bool IsOperatorByte(unsigned char c) { return c < 0x80 && std::ispunct(c) != 0 && c != '_'; }

}  // namespace

void CodeLexer::SetKeywords(int list, const std::string& words) {
  if (list < 0 || list > 1) return;
  keywords_[list].clear();
  size_t at = 0;
  while (at < words.size()) {
    size_t end = words.find_first_of(" \t\r\n", at);
    if (end == std::string::npos) end = words.size();
    if (end > at) keywords_[list].insert(words.substr(at, end - at));
    at = end + 1;
  }
}

void CodeLexer::Colourise(const std::string& text, std::vector<uint8_t>* styles, size_t start,
                          size_t end) const {
  // A word may start before the range: begin at the start of the word the range cuts.
  while (start > 0 && IsWordByte(static_cast<unsigned char>(text[start - 1]))) --start;
  size_t at = start;
  while (at < end) {
    auto c = static_cast<unsigned char>(text[at]);
    if (IsWordByte(c)) {
      size_t wordEnd = at;
      while (wordEnd < text.size() && IsWordByte(static_cast<unsigned char>(text[wordEnd])))
        ++wordEnd;
      std::string word = text.substr(at, wordEnd - at);
      uint8_t style = SCE_IDENTIFIER;
      if (std::isdigit(c)) style = SCE_NUMBER;
      else if (keywords_[0].count(word)) style = SCE_WORD;
      else if (keywords_[1].count(word)) style = SCE_WORD2;
      for (size_t i = at; i < wordEnd; ++i) (*styles)[i] = style;
      at = wordEnd;
      continue;
    }
    (*styles)[at] = IsOperatorByte(c) ? SCE_OPERATOR : SCE_DEFAULT;
    ++at;
  }
}
