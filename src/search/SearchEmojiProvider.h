#pragma once
// The compose box's emoji suggestions: with the emoji catalogue loaded, the shortcodes
// (a name between two colons, or a two-character emoticon) anywhere in the text; without it,
// the built-in emojis' short cuts and emoticons around the query's position.

#include "search/SearchSuggestionProvider.h"

class CEmojiHelper;

class CSearchEmojiProvider : public CSearchSuggestionProvider {
 public:
  CSearchEmojiProvider() = default;
  ~CSearchEmojiProvider() override;

  void Search(const SuggestionQuery& query) override;

 private:
  // Reads the whole text, whatever the query's position and kind; each colon is looked at a
  // bounded number of times, so the cost is linear in the text.
  void ScanShortcodes(const SuggestionQuery& query, const CEmojiHelper* helper);
};
