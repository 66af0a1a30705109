/*
 * Turns typed emoticon and short-cut codes into suggestion records. MatchEmoticons first gathers
 * the codes into one list, then walks the text and asks at each place it tries for the longest
 * code starting there. A match appends a record and moves the walk past the code, so the records
 * never overlap; a miss moves on one unit or ends the search, depending on the query's kind.
 */
#include "emoji/EmoticonMatcher.h"

#include <algorithm>
#include <string_view>

namespace {

// The codes in built-in order; they are read once per search, not once per position.
std::vector<Vrel::CStringW> EmoticonCodes(const CEmojiHelper::EmojiList& builtins,
                                          const CEmojiHelper::AltTextMap& altTexts) {
  std::vector<Vrel::CStringW> codes;
  for (const auto& item : builtins) {
    if (!item) continue;
    Vrel::CStringW shortCut = item->GetShortCut();
    // Empty codes must stay out: an empty code starts any text, and its zero length would keep the
    // walks below at one place forever.
    if (!shortCut.IsEmpty()) codes.push_back(std::move(shortCut));
    auto alt = altTexts.find(item.get());
    if (alt != altTexts.end() && !alt->second.IsEmpty()) codes.push_back(alt->second);
  }
  return codes;
}

// The longest code that starts the text at `at`; null when none does.
const Vrel::CStringW* EmoticonAt(std::u16string_view text, size_t at,
                                 const std::vector<Vrel::CStringW>& codes) {
  const Vrel::CStringW* best = nullptr;
  const std::u16string_view rest = text.substr(at);
  for (const Vrel::CStringW& code : codes) {
    // The strict comparison keeps the code found first when two have the same length.
    if (rest.starts_with(code.View()) && (!best || code.GetLength() > best->GetLength()))
      best = &code;
  }
  return best;
}

}  // namespace

void MatchEmoticons(const SuggestionQuery& query, const CEmojiHelper::EmojiList& builtins,
                    const CEmojiHelper::AltTextMap& altTexts, std::vector<SuggestionRecord>& out) {
  if (query.text.IsEmpty() || query.position < 0) return;
  const std::vector<Vrel::CStringW> codes = EmoticonCodes(builtins, altTexts);
  if (codes.empty()) return;
  const std::u16string_view text = query.text.View();
  // One copy of the text is shared by all records of this search, and lives on with them after the
  // query is gone.
  auto source = std::make_shared<const Vrel::CStringW>(query.text);
  auto append = [&](size_t at, const Vrel::CStringW& code) {
    SuggestionRecord record;
    record.kind = kSuggestionEmoticon;
    record.sourceText = source;
    record.replacement = code;
    record.start = int32_t(at);
    record.end = int32_t(at + size_t(code.GetLength()));
    out.push_back(std::move(record));
  };
  if (query.kind == kSuggestionQueryWholeText) {
    // A position past the end is clamped. If ":)" is a code, "a:)" with position 3 misses at 0 and
    // matches at 1, giving start 1 and end 3.
    const size_t limit = std::min(text.size(), size_t(query.position));
    for (size_t at = 0; at < limit;) {
      const Vrel::CStringW* code = EmoticonAt(text, at, codes);
      if (code && at + size_t(code->GetLength()) <= limit) {
        append(at, *code);
        at += size_t(code->GetLength());
      } else {
        ++at;
      }
    }
    return;
  }
  for (size_t at = size_t(query.position); at < text.size();) {
    const Vrel::CStringW* code = EmoticonAt(text, at, codes);
    if (!code) break;
    append(at, *code);
    at += size_t(code->GetLength());
  }
}
