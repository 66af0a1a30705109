#include "search/SearchEmojiProvider.h"

void CSearchEmojiProvider::Search(const Vrel::CStringW& text) {
  (void)text;
  // No catalogue of emoji names exists to match against, so there is nothing to find.
  m_aResults.clear();
}
