#pragma once
// The base of the providers that look at the text the user is typing and report the pieces
// of it that can be replaced. A search adds to what earlier searches found until Clear.

#include <vector>

#include "search/SuggestionRecords.h"

class CSearchSuggestionProvider {
 public:
  CSearchSuggestionProvider() = default;
  virtual ~CSearchSuggestionProvider();
  CSearchSuggestionProvider(const CSearchSuggestionProvider&) = delete;
  CSearchSuggestionProvider& operator=(const CSearchSuggestionProvider&) = delete;

  // Appends the matches of the query and marks the provider as having searched.
  virtual void Search(const SuggestionQuery& query) = 0;
  // Copies the matches in the order found into the caller's list.
  virtual void GetSuggestions(std::vector<SuggestionRecord>& out) const;
  virtual void Clear();
  virtual bool HasSearched() const { return m_searched; }

 protected:
  std::vector<SuggestionRecord> m_suggestions;
  bool m_searched = false;
};
