/*
 * Hands out copies of the gathered suggestions, and forgets them together with the mark of having
 * searched.
 */
#include "search/SearchSuggestionProvider.h"

CSearchSuggestionProvider::~CSearchSuggestionProvider() = default;

void CSearchSuggestionProvider::GetSuggestions(std::vector<SuggestionRecord>& out) const {
  if (&out == &m_suggestions) return;
  out = m_suggestions;
}

void CSearchSuggestionProvider::Clear() {
  m_suggestions.clear();
  m_searched = false;
}
