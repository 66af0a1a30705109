#pragma once
// Emoji whose short cuts begin with what the user typed after ":", for the compose box's
// emoji completion. It knows no emoji names yet, so every search finds nothing.

#include <vector>

#include "vadorar/StringT.h"

class IEmojiItem;

class CSearchEmojiProvider {
 public:
  // Replaces the results with the matches of text.
  void Search(const Vrel::CStringW& text);
  const std::vector<IEmojiItem*>& GetResults() const { return m_aResults; }
  void Clear() { m_aResults.clear(); }
  bool HasResults() const { return !m_aResults.empty(); }

 private:
  std::vector<IEmojiItem*> m_aResults;
};
