// Cursors of the resource library and the desktop's one cursor shape.

#include <gtest/gtest.h>

#include "support/platform/ResourceLibrary.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "win32/WinCore.h"
#include "win32/WinRes.h"
#include "win32/res/IconStore.h"

namespace {

TEST(Cursors, EachCursorOfTheLibraryIsASharedPicture) {
  HMODULE lib = pt::test::ResourceLibrary();
  ASSERT_NE(lib, nullptr);
  for (WORD id : {4023, 4028, 4029}) {
    SCOPED_TRACE(id);
    HCURSOR cursor = LoadCursorW(lib, MAKEINTRESOURCEW(id));
    ASSERT_NE(cursor, nullptr);
    // A second load must give the same handle, not a new copy.
    EXPECT_EQ(LoadCursorW(lib, MAKEINTRESOURCEW(id)), cursor);
    auto picture = pt::res::IconImage(cursor);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 32);
    EXPECT_EQ(picture->Height(), 32);
    EXPECT_TRUE(DestroyIcon(cursor));
    EXPECT_NE(pt::res::IconImage(cursor), nullptr) << "a shared cursor outlives DestroyIcon";
  }
  // Sharing is per id: two different ids must not end up with one handle.
  EXPECT_NE(LoadCursorW(lib, MAKEINTRESOURCEW(4028)), LoadCursorW(lib, MAKEINTRESOURCEW(4029)));
}

TEST(Cursors, WhatIsNoCursorOfTheModuleIsRefused) {
  HMODULE lib = pt::test::ResourceLibrary();
  ASSERT_NE(lib, nullptr);
  struct Row {
    const char* name;
    HMODULE module;
    LPCWSTR id;
    DWORD error;
  };
  const Row rows[] = {
      {"an icon's id", lib, MAKEINTRESOURCEW(4014), ERROR_RESOURCE_NAME_NOT_FOUND},
      {"an id nobody has", lib, MAKEINTRESOURCEW(4099), ERROR_RESOURCE_NAME_NOT_FOUND},
      {"a name", lib, u"grab", ERROR_RESOURCE_NAME_NOT_FOUND},
      {"no module, which answers only the standard shapes", nullptr, MAKEINTRESOURCEW(4023),
       ERROR_RESOURCE_NAME_NOT_FOUND},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared so that the code read below comes from this call; all rows expect the same error,
    // and a leftover from the row before would pass unnoticed.
    SetLastError(0);
    EXPECT_EQ(LoadCursorW(row.module, row.id), nullptr);
    EXPECT_EQ(GetLastError(), row.error);
  }
  // Cursor and icon ids are apart: a cursor's id is no icon.
  EXPECT_EQ(LoadIconW(lib, MAKEINTRESOURCEW(4023)), nullptr);
}

TEST(Cursors, SetCursorShowsOneShapeAndAnswersTheOneBefore) {
  // The first row expects no earlier shape, which holds only on a fresh desktop.
  pt::testing::ResetDesktop();
  HMODULE lib = pt::test::ResourceLibrary();
  ASSERT_NE(lib, nullptr);
  HCURSOR magnify = LoadCursorW(lib, MAKEINTRESOURCEW(4028));
  HCURSOR grab = LoadCursorW(lib, MAKEINTRESOURCEW(4023));
  ASSERT_NE(magnify, nullptr);
  ASSERT_NE(grab, nullptr);
  int notACursor = 0;
  // The address of a local variable gives a handle that is not null and yet was never handed out
  // as a cursor.
  HCURSOR bogus = reinterpret_cast<HCURSOR>(&notACursor);

  // The rows form a sequence and can't be reordered: each starts from the shape the row before
  // left shown. After the refused handle grab is still shown, so the last row gets grab as its
  // answer.
  struct Row {
    const char* name;
    HCURSOR set;
    HCURSOR answer;
    HCURSOR shown;
  };
  const Row rows[] = {
      {"first shape", magnify, nullptr, magnify},
      {"the same again", magnify, magnify, magnify},
      {"another", grab, magnify, grab},
      {"a handle that is no cursor is refused", bogus, nullptr, grab},
      {"none", nullptr, grab, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetLastError(0);
    EXPECT_EQ(SetCursor(row.set), row.answer);
    EXPECT_EQ(GetCursor(), row.shown);
    // A null answer alone doesn't tell a refusal from a first shape, which also answers null; the
    // error code does.
    if (row.set == bogus) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));
    }
  }
  // The table ends with no shape shown, so one is set again to give the reset something to remove.
  SetCursor(grab);
  pt::testing::ResetDesktop();
  EXPECT_EQ(GetCursor(), nullptr) << "a fresh desktop shows no shape";
}

}  // namespace
