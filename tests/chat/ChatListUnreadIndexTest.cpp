// The chat list's kept badges by place: every range's sum and header count against a plain
// walk over the same rows, for lists of the sizes where the tree's levels change.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chat/list/ChatListUnreadIndex.h"

namespace {

TEST(ChatListUnreadIndex, EveryRangeSumsAsAWalkDoes) {
  for (int rows : {0, 1, 2, 7, 8, 9, 33}) {
    SCOPED_TRACE("rows " + std::to_string(rows));
    // Headers every fifth place; a hidden row and a negative badge count nothing.
    std::vector<int> badges(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) badges[static_cast<size_t>(i)] = i % 7 == 3 ? -2 : i % 4;
    auto header = [](int i) { return i % 5 == 0; };
    CChatListUnreadIndex index;
    ASSERT_TRUE(index.IsStale());
    index.Rebuild(
        rows, [&](int i) { return badges[static_cast<size_t>(i)]; }, header);
    EXPECT_FALSE(index.IsStale());
    EXPECT_EQ(index.RowCount(), rows);
    for (int first = -1; first <= rows; ++first)
      for (int last = first - 1; last <= rows; ++last) {
        int sum = 0;
        int headers = 0;
        for (int i = std::max(first, 0); i <= std::min(last, rows - 1); ++i) {
          if (header(i)) ++headers;
          else sum += std::max(badges[static_cast<size_t>(i)], 0);
        }
        ASSERT_EQ(index.Sum(first, last), sum) << first << ".." << last;
        ASSERT_EQ(index.HeadersIn(first, last), headers) << first << ".." << last;
      }
    index.Invalidate();
    EXPECT_TRUE(index.IsStale());
  }
}

}  // namespace
