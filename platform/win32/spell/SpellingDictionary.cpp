#include "win32/spell/SpellingDictionary.h"

#include <algorithm>

namespace pt::spell {

namespace {

// Common English words: enough for a compose box's usual sentences and a few near misses.
constexpr const char16_t* kEnglishWords[] = {
    u"a",    u"about",   u"after",   u"again",    u"all",     u"an",      u"and",  u"are",
    u"as",   u"at",      u"be",      u"beta",     u"but",     u"by",      u"call", u"can",
    u"chat", u"come",    u"day",     u"deck",     u"do",      u"done",    u"for",  u"from",
    u"get",  u"go",      u"good",    u"have",     u"he",      u"hello",   u"help", u"her",
    u"here", u"hi",      u"his",     u"how",      u"i",       u"if",      u"in",   u"is",
    u"it",   u"just",    u"know",    u"let",      u"like",    u"look",    u"make", u"me",
    u"meet", u"meeting", u"message", u"minute",   u"more",    u"morning", u"my",   u"new",
    u"next", u"no",      u"not",     u"now",      u"of",      u"on",      u"one",  u"or",
    u"our",  u"out",     u"plan",    u"please",   u"release", u"review",  u"see",  u"send",
    u"ship", u"she",     u"slides",  u"so",       u"some",    u"team",    u"ten",  u"thanks",
    u"that", u"the",     u"their",   u"them",     u"then",    u"there",   u"they", u"this",
    u"time", u"to",      u"today",   u"tomorrow", u"up",      u"us",      u"was",  u"we",
    u"week", u"well",    u"what",    u"when",     u"where",   u"which",   u"who",  u"will",
    u"with", u"word",    u"work",    u"world",    u"would",   u"yes",     u"you",  u"your",
};

constexpr char16_t kEnglish[] = u"en-US";

char16_t FoldUnit(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

std::u16string Fold(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out) c = FoldUnit(c);
  return out;
}

bool IsSpellingDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Letters of the scripts a word list may hold; blanks, punctuation, symbols and embedded
// objects are none.
bool IsSpellingLetter(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols, arrows, boxes
  if (c >= 0x3000 && c <= 0x303F) return false;  // full-width punctuation
  if (c >= 0xD800 && c <= 0xDFFF) return false;  // pictographs stand outside words
  if (c >= 0xFE00 && c <= 0xFE0F) return false;
  if (c >= 0xFF00 && c <= 0xFF20) return false;
  return c != 0xFFFC && c != 0xFEFF;
}

// Levenshtein distance of two folded words, or `limit` + 1 once it is sure to be beyond.
size_t EditDistance(std::u16string_view a, std::u16string_view b, size_t limit) {
  const size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (gap > limit) return limit + 1;
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    size_t best = row[0];
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
      best = std::min(best, row[j]);
    }
    if (best > limit) return limit + 1;
  }
  return row[b.size()];
}

}  // namespace

SpellingDictionary& SpellingDictionary::Instance() {
  static SpellingDictionary dictionary;
  return dictionary;
}

SpellingDictionary::SpellingDictionary() { Reset(); }

void SpellingDictionary::Reset() {
  std::lock_guard<std::mutex> lock(m_lock);
  m_languages.clear();
  m_ignored.clear();
  Language english;
  english.name = kEnglish;
  english.tag = Fold(kEnglish);
  for (const char16_t* word : kEnglishWords) {
    english.words.emplace_back(word);
    english.known.insert(word);
  }
  m_languages.push_back(std::move(english));
}

const SpellingDictionary::Language* SpellingDictionary::FindLocked(std::u16string_view tag) const {
  const std::u16string folded = Fold(tag);
  for (const Language& language : m_languages)
    if (language.tag == folded) return &language;
  return nullptr;
}

bool SpellingDictionary::IsSupported(std::u16string_view tag) const {
  std::lock_guard<std::mutex> lock(m_lock);
  return FindLocked(tag) != nullptr;
}

std::vector<std::u16string> SpellingDictionary::Languages() const {
  std::lock_guard<std::mutex> lock(m_lock);
  std::vector<std::u16string> tags;
  for (const Language& language : m_languages) tags.push_back(language.name);
  return tags;
}

bool SpellingDictionary::IsCorrectLocked(const Language& language, std::u16string_view word) const {
  const std::u16string folded = Fold(word);
  return language.known.count(folded) || m_ignored.count(folded);
}

bool SpellingDictionary::IsCorrect(std::u16string_view tag, std::u16string_view word) const {
  std::lock_guard<std::mutex> lock(m_lock);
  const Language* language = FindLocked(tag);
  return language && IsCorrectLocked(*language, word);
}

std::vector<std::pair<ULONG, ULONG>> SpellingDictionary::Misspelt(std::u16string_view tag,
                                                                  std::u16string_view text) const {
  std::vector<std::pair<ULONG, ULONG>> errors;
  std::lock_guard<std::mutex> lock(m_lock);
  const Language* language = FindLocked(tag);
  if (!language) return errors;
  auto inWord = [](char16_t c) { return IsSpellingLetter(c) || IsSpellingDigit(c) || c == u'\''; };
  for (size_t i = 0; i < text.size();) {
    if (!inWord(text[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    size_t end = i;
    while (end < text.size() && inWord(text[end])) ++end;
    i = end;
    // Apostrophes around a word quote it.
    while (start < end && text[start] == u'\'') ++start;
    while (end > start && text[end - 1] == u'\'') --end;
    const std::u16string_view word = text.substr(start, end - start);
    if (word.empty() || std::any_of(word.begin(), word.end(), IsSpellingDigit)) continue;
    if (!IsCorrectLocked(*language, word))
      errors.emplace_back(static_cast<ULONG>(start), static_cast<ULONG>(word.size()));
  }
  return errors;
}

std::vector<std::u16string> SpellingDictionary::Suggestions(std::u16string_view tag,
                                                            std::u16string_view word) const {
  constexpr size_t kLimit = 2;
  std::vector<std::u16string> out;
  std::lock_guard<std::mutex> lock(m_lock);
  const Language* language = FindLocked(tag);
  if (!language || word.empty() || IsCorrectLocked(*language, word)) return out;
  const std::u16string folded = Fold(word);
  std::vector<std::pair<size_t, size_t>> found;  // distance, index in the list
  for (size_t k = 0; k < language->words.size(); ++k) {
    const size_t d = EditDistance(folded, language->words[k], kLimit);
    if (d <= kLimit) found.emplace_back(d, k);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const bool capital = word[0] >= u'A' && word[0] <= u'Z';
  for (const auto& [distance, k] : found) {
    std::u16string suggestion = language->words[k];
    if (capital && suggestion[0] >= u'a' && suggestion[0] <= u'z')
      suggestion[0] = static_cast<char16_t>(suggestion[0] - (u'a' - u'A'));
    out.push_back(std::move(suggestion));
  }
  return out;
}

void SpellingDictionary::Add(std::u16string_view tag, std::u16string_view word) {
  AddWords(tag, {std::u16string(word)});
}

void SpellingDictionary::Ignore(std::u16string_view word) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_ignored.insert(Fold(word));
}

void SpellingDictionary::AddWords(std::u16string_view tag,
                                  const std::vector<std::u16string>& words) {
  std::lock_guard<std::mutex> lock(m_lock);
  const std::u16string folded = Fold(tag);
  auto it = std::find_if(m_languages.begin(), m_languages.end(),
                         [&](const Language& l) { return l.tag == folded; });
  if (it == m_languages.end()) {
    m_languages.push_back(Language{std::u16string(tag), folded, {}, {}});
    it = m_languages.end() - 1;
  }
  for (const std::u16string& word : words) {
    std::u16string w = Fold(word);
    if (w.empty() || !it->known.insert(w).second) continue;
    it->words.push_back(std::move(w));
  }
}

std::vector<std::u16string> SpellingDictionary::IgnoredWords() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return {m_ignored.begin(), m_ignored.end()};
}

}  // namespace pt::spell
