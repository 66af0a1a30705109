// Global memory blocks: the kinds GlobalAlloc makes, lock counts, sizes, freeing and
// resizing, and the answers for handles that name no block.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "testing/Clipboard.h"
#include "win32/Win32.h"

namespace pt::testing {
namespace {

struct AllocCase {
  const char* name;
  UINT flags;
  SIZE_T bytes;
  bool moveable;  // the handle is not the address
  bool zeroed;
  bool discarded;  // no memory behind the handle
};

class GlobalAllocTest : public ::testing::TestWithParam<AllocCase> {};

TEST_P(GlobalAllocTest, LocksSizesAndFrees) {
  const AllocCase& c = GetParam();
  const std::size_t before = LiveGlobalBlocks();
  HGLOBAL h = GlobalAlloc(c.flags, c.bytes);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(LiveGlobalBlocks(), before + 1);
  EXPECT_EQ(GlobalSize(h), c.discarded ? 0 : c.bytes);

  if (c.discarded) {
    SetLastError(0);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISCARDED));
    EXPECT_EQ(GlobalFlags(h), static_cast<UINT>(GMEM_DISCARDED));
  } else {
    auto* first = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(first, nullptr);
    if (c.zeroed) {
      for (SIZE_T i = 0; i < c.bytes; ++i) ASSERT_EQ(first[i], 0) << "byte " << i;
    }
    std::memset(first, 0xAB, c.bytes);
    auto* second = static_cast<unsigned char*>(GlobalLock(h));
    EXPECT_EQ(second, first) << "a locked block does not move";
    if (c.moveable) {
      EXPECT_NE(static_cast<void*>(first), h);
      EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2u);
      EXPECT_TRUE(GlobalUnlock(h)) << "still locked once";
      SetLastError(12345);
      EXPECT_FALSE(GlobalUnlock(h));
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << "unlocked, not failed";
      EXPECT_FALSE(GlobalUnlock(h));
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    } else {
      EXPECT_EQ(static_cast<void*>(first), h) << "a fixed block's handle is its address";
      EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0u);
      EXPECT_TRUE(GlobalUnlock(h));
      EXPECT_TRUE(GlobalUnlock(h)) << "fixed blocks keep no count";
    }
  }

  EXPECT_EQ(GlobalFree(h), nullptr);
  EXPECT_EQ(LiveGlobalBlocks(), before);
  SetLastError(0);
  EXPECT_EQ(GlobalFree(h), h) << "a freed handle is answered back";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GlobalAllocTest,
    ::testing::Values(AllocCase{"Fixed", GMEM_FIXED, 24, false, false, false},
                      AllocCase{"FixedZeroed", GPTR, 24, false, true, false},
                      AllocCase{"FixedEmpty", GMEM_FIXED, 0, false, false, false},
                      AllocCase{"Moveable", GMEM_MOVEABLE, 24, true, false, false},
                      AllocCase{"MoveableZeroed", GHND, 4096, true, true, false},
                      AllocCase{"MoveableShared", 0x2002, 10, true, false, false},
                      AllocCase{"MoveableSharedZeroed", GHND | GMEM_DDESHARE, 10, true, true,
                                false},
                      AllocCase{"MoveableEmptyIsDiscarded", GMEM_MOVEABLE, 0, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlobalMemoryTest, HandlesThatNameNoBlock) {
  int onStack = 0;
  HGLOBAL bogus[] = {&onStack, reinterpret_cast<HGLOBAL>(0x10008)};
  for (HGLOBAL h : bogus) {
    SetLastError(0);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalFlags(h), static_cast<UINT>(GMEM_INVALID_HANDLE));
    EXPECT_EQ(GlobalFree(h), h);
    EXPECT_EQ(GlobalReAlloc(h, 8, 0), nullptr);
  }
  EXPECT_EQ(GlobalFree(nullptr), nullptr);

  SetLastError(0);
  EXPECT_EQ(GlobalAlloc(0x8000, 8), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  SetLastError(0);
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, ~SIZE_T{0}), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
}

struct ReAllocCase {
  const char* name;
  UINT allocFlags;
  UINT reallocFlags;
  SIZE_T newSize;
  bool succeeds;
  bool sameHandle;
  SIZE_T sizeAfter;  // of the block the old or new handle names
};

TEST(GlobalMemoryTest, ReAllocKeepsContentAndKind) {
  const ReAllocCase cases[] = {
      {.name = "moveable grows under its handle",
       .allocFlags = GMEM_MOVEABLE,
       .reallocFlags = GMEM_ZEROINIT,
       .newSize = 64,
       .succeeds = true,
       .sameHandle = true,
       .sizeAfter = 64},
      {.name = "moveable shrinks",
       .allocFlags = GMEM_MOVEABLE,
       .reallocFlags = 0,
       .newSize = 4,
       .succeeds = true,
       .sameHandle = true,
       .sizeAfter = 4},
      {.name = "fixed shrinks in place",
       .allocFlags = GMEM_FIXED,
       .reallocFlags = 0,
       .newSize = 4,
       .succeeds = true,
       .sameHandle = true,
       .sizeAfter = 4},
      {.name = "fixed cannot grow in place",
       .allocFlags = GMEM_FIXED,
       .reallocFlags = 0,
       .newSize = 64,
       .succeeds = false,
       .sameHandle = true,
       .sizeAfter = 8},
      {.name = "fixed may move to grow",
       .allocFlags = GMEM_FIXED,
       .reallocFlags = GMEM_MOVEABLE | GMEM_ZEROINIT,
       .newSize = 64,
       .succeeds = true,
       .sameHandle = false,
       .sizeAfter = 64},
      {.name = "moveable to nothing is discarded",
       .allocFlags = GMEM_MOVEABLE,
       .reallocFlags = 0,
       .newSize = 0,
       .succeeds = true,
       .sameHandle = true,
       .sizeAfter = 0},
      {.name = "modify turns fixed into moveable",
       .allocFlags = GMEM_FIXED,
       .reallocFlags = GMEM_MODIFY | GMEM_MOVEABLE,
       .newSize = 999,
       .succeeds = true,
       .sameHandle = false,
       .sizeAfter = 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HGLOBAL h = GlobalAlloc(c.allocFlags, 8);
    ASSERT_NE(h, nullptr);
    std::memcpy(GlobalLock(h), "abcdefgh", 8);
    GlobalUnlock(h);
    HGLOBAL r = GlobalReAlloc(h, c.newSize, c.reallocFlags);
    EXPECT_EQ(r != nullptr, c.succeeds);
    HGLOBAL live = r ? r : h;
    EXPECT_EQ(live == h, c.sameHandle);
    EXPECT_EQ(GlobalSize(live), c.sizeAfter);
    if (c.sizeAfter) {
      auto* p = static_cast<const char*>(GlobalLock(live));
      ASSERT_NE(p, nullptr);
      SIZE_T kept = c.sizeAfter < 8 ? c.sizeAfter : 8;
      EXPECT_EQ(std::string(p, kept), std::string("abcdefgh", kept));
      for (SIZE_T i = 8; i < c.sizeAfter; ++i) ASSERT_EQ(p[i], 0) << "grown byte " << i;
      GlobalUnlock(live);
    } else {
      EXPECT_EQ(GlobalLock(live), nullptr);
    }
    if (live != h) {
      EXPECT_EQ(GlobalFlags(h), static_cast<UINT>(GMEM_INVALID_HANDLE));
    }
    EXPECT_EQ(GlobalFree(live), nullptr);
  }
}

TEST(GlobalMemoryTest, DiscardedBlockComesBackWithReAlloc) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_EQ(GlobalReAlloc(h, 6, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
  EXPECT_EQ(GlobalSize(h), 6u);
  auto* p = static_cast<const char*>(GlobalLock(h));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::string(p, 6), std::string(6, '\0'));
  GlobalUnlock(h);
  EXPECT_EQ(GlobalFree(h), nullptr);
}

}  // namespace
}  // namespace pt::testing

// A test can make one allocation fail as out of memory after a number of good ones; the
// allocations after it succeed again.
TEST(GlobalMemoryFailure, OneAllocationFailsAfterTheGoodOnes) {
  pt::testing::FailGlobalAllocAfter(1);
  HGLOBAL first = GlobalAlloc(GMEM_MOVEABLE, 8);
  SetLastError(0);
  HGLOBAL second = GlobalAlloc(GMEM_MOVEABLE, 8);
  const DWORD error = GetLastError();
  HGLOBAL third = GlobalAlloc(GMEM_FIXED, 8);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_NE(third, nullptr);
  GlobalFree(first);
  GlobalFree(third);
}
