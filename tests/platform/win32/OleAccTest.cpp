// A window's accessible object handed out with LresultFromObject and taken back by a client
// with ObjectFromLresult: once, for the same interface, never for a null object.

#include <gtest/gtest.h>

#include "win32/Win32.h"

namespace {

TEST(OleAccTest, AResultGivesItsObjectBackOnceForTheSameInterface) {
  int object = 0;
  const LRESULT first = LresultFromObject(IID_IAccessible, 0, &object);
  const LRESULT second = LresultFromObject(IID_IAccessible, 0, &object);
  ASSERT_GT(first, 0);
  EXPECT_NE(first, second);

  void* back = nullptr;
  EXPECT_EQ(ObjectFromLresult(first, IID_IAccessible, 0, &back), S_OK);
  EXPECT_EQ(back, &object);
  EXPECT_EQ(ObjectFromLresult(first, IID_IAccessible, 0, &back), E_INVALIDARG);
  EXPECT_EQ(back, nullptr);

  EXPECT_EQ(ObjectFromLresult(second, IID_IUnknown, 0, &back), E_NOINTERFACE);
  EXPECT_EQ(LresultFromObject(IID_IAccessible, 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(ObjectFromLresult(0, IID_IAccessible, 0, &back), E_INVALIDARG);
  EXPECT_EQ(ObjectFromLresult(-5, IID_IAccessible, 0, &back), E_INVALIDARG);
  EXPECT_EQ(ObjectFromLresult(first, IID_IAccessible, 0, nullptr), E_INVALIDARG);
}

}  // namespace
