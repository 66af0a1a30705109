// The holders of passwords leave no byte of the text they held once cleared or given a new
// text; the bytes are read through the holder's own buffer, which it keeps.
#include <gtest/gtest.h>

#include <string>

#include "account/signin/WipingText.h"

namespace {

template <class Char>
bool AllZero(const Char* p, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (p[i] != 0) return false;
  return true;
}

struct Row {
  const char* name;
  size_t length;
};
const Row kRows[] = {
    {"short: inside the holder", 6},
    {"long: on the heap", 200},
};

TEST(WipingTextTest, ClearingLeavesNoByteOfTheText) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const std::string secret(row.length, 's');
    WipingUtf8 utf8;
    utf8.Assign(secret.data(), secret.size());
    const char* bytes = utf8.c_str();
    utf8.Clear();
    EXPECT_EQ(utf8.c_str(), bytes) << "the buffer is kept, so the test reads its own memory";
    EXPECT_TRUE(AllZero(bytes, 0, row.length));

    const std::u16string wide(row.length, u's');
    WipingText text;
    text.Assign(wide.c_str());
    const char16_t* units = text.c_str();
    text.Clear();
    EXPECT_EQ(text.c_str(), units);
    EXPECT_TRUE(AllZero(units, 0, row.length));
  }
}

TEST(WipingTextTest, AShorterTextLeavesNothingOfTheLongerOne) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    WipingUtf8 holder;
    const std::string secret(row.length, 's');
    holder.Assign(secret.data(), secret.size());
    const char* bytes = holder.c_str();
    holder.Assign("x", 1);
    ASSERT_EQ(holder.c_str(), bytes);
    EXPECT_EQ(bytes[0], 'x');
    EXPECT_TRUE(AllZero(bytes, 1, row.length));
  }
}

}  // namespace
