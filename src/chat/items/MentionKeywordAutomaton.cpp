#include "chat/items/MentionKeywordAutomaton.h"

CMentionKeywordAutomaton::CMentionKeywordAutomaton(
    const std::vector<std::u16string_view>& keywords) {
  NewNode();
  for (size_t k = 0; k < keywords.size(); ++k) {
    if (keywords[k].empty()) continue;
    int32_t node = 0;
    for (char16_t unit : keywords[k]) {
      auto [it, inserted] = edges_.try_emplace(EdgeKey(node, unit), 0);
      if (inserted) it->second = NewNode();
      node = it->second;
    }
    keyword_[size_t(node)] = int32_t(k);
  }
  LinkSuffixes();
}

int32_t CMentionKeywordAutomaton::NewNode() {
  fail_.push_back(0);
  matchLink_.push_back(0);
  keyword_.push_back(-1);
  return int32_t(fail_.size() - 1);
}

int32_t CMentionKeywordAutomaton::Child(int32_t node, char16_t unit) const {
  auto it = edges_.find(EdgeKey(node, unit));
  return it == edges_.end() ? -1 : it->second;
}

// Each step down the tree is paid for by the fallbacks, so a walk costs a few lookups per
// unit of the text.
int32_t CMentionKeywordAutomaton::Step(int32_t node, char16_t unit) const {
  for (;;) {
    const int32_t next = Child(node, unit);
    if (next >= 0) return next;
    if (node == 0) return 0;
    node = fail_[size_t(node)];
  }
}

// Breadth first, so a node's suffix link is known before its children's are made from it.
void CMentionKeywordAutomaton::LinkSuffixes() {
  std::vector<std::vector<std::pair<char16_t, int32_t>>> children(fail_.size());
  for (const auto& [key, child] : edges_)
    children[size_t(key >> 16)].emplace_back(char16_t(key & 0xFFFF), child);
  std::vector<int32_t> queue;
  queue.reserve(fail_.size());
  for (const auto& [unit, child] : children[0]) queue.push_back(child);
  for (size_t head = 0; head < queue.size(); ++head) {
    const int32_t node = queue[head];
    for (const auto& [unit, child] : children[size_t(node)]) {
      int32_t target = 0;
      for (int32_t fallback = node; fallback != 0;) {
        fallback = fail_[size_t(fallback)];
        const int32_t next = Child(fallback, unit);
        if (next >= 0) {
          target = next;
          break;
        }
      }
      fail_[size_t(child)] = target;
      matchLink_[size_t(child)] =
          keyword_[size_t(target)] >= 0 ? target : matchLink_[size_t(target)];
      queue.push_back(child);
    }
  }
}
