#pragma once
// The distinct keywords in one automaton over UTF-16 units: a walk of the text follows one
// edge per unit, falling back along the longest proper suffix that is also a keyword's
// prefix, and reads the keywords ending at each position from a chain of matches. Keywords
// that share a long prefix (a peer's "@aaaa…1", "@aaaa…2", …) are then compared once, not
// once each at every position, so the cost follows the lengths of the text and of the
// keywords and the number of occurrences.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CMentionKeywordAutomaton {
 public:
  // Empty keywords are left out: they match nowhere.
  explicit CMentionKeywordAutomaton(const std::vector<std::u16string_view>& keywords);

  // Calls found(keyword index, end) for every keyword that ends just before `end`, at each
  // position of the text from left to right.
  template <class Found>
  void Walk(std::u16string_view text, Found&& found) const {
    int32_t node = 0;
    for (size_t at = 0; at < text.size(); ++at) {
      node = Step(node, text[at]);
      for (int32_t match = keyword_[size_t(node)] >= 0 ? node : matchLink_[size_t(node)]; match > 0;
           match = matchLink_[size_t(match)])
        found(size_t(keyword_[size_t(match)]), at + 1);
    }
  }

 private:
  static uint64_t EdgeKey(int32_t node, char16_t unit) { return uint64_t(node) << 16 | unit; }
  int32_t NewNode();
  int32_t Child(int32_t node, char16_t unit) const;
  int32_t Step(int32_t node, char16_t unit) const;
  void LinkSuffixes();

  std::unordered_map<uint64_t, int32_t> edges_;
  // The longest proper suffix of a node's text that is also a keyword's prefix.
  std::vector<int32_t> fail_;
  // The nearest node on the suffix chain that ends a keyword, 0 for none.
  std::vector<int32_t> matchLink_;
  // The keyword a node ends, -1 for none.
  std::vector<int32_t> keyword_;
};
