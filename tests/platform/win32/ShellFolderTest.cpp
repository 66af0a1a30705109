// The Open-with dialog of "Shell32.dll" and showing items in their folder: the desktop
// folder parses only full paths that exist, the item lists are task memory, and what opens
// is recorded with its selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/platform/DataRootFixture.h"
#include "testing/Shell.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/WinShell.h"

namespace {

class ShellFolder : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    pt::testing::ResetShell();
    std::filesystem::create_directories(DataRootPath() + "/docs/sub");
    std::ofstream(DataRootPath() + "/docs/a.txt") << "a";
    folder = pt::FromNativePath(DataRootPath() + "/docs");
    file = folder + u"\\a.txt";
  }
  void TearDown() override { pt::testing::ResetShell(); }
  // The item list of a name, or the failure; the list is freed by the caller.
  HRESULT Parse(std::u16string name, PIDLIST_RELATIVE* list) {
    IShellFolder* desktop = nullptr;
    EXPECT_EQ(SHGetDesktopFolder(&desktop), S_OK);
    const HRESULT hr =
        desktop->ParseDisplayName(nullptr, nullptr, name.data(), nullptr, list, nullptr);
    desktop->Release();
    return hr;
  }
  std::u16string folder;
  std::u16string file;
};

TEST_F(ShellFolder, OnlyFullPathsThatExistParse) {
  struct Row {
    const char* name;
    std::u16string path;
    bool parses;
  };
  const Row rows[] = {
      {"a file", file, true},
      {"a folder", folder, true},
      {"a file that is not there", folder + u"\\b.txt", false},
      {"a bare name", u"a.txt", false},
      {"a relative path", u"docs\\a.txt", false},
      {"an empty name", u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PIDLIST_RELATIVE list = reinterpret_cast<PIDLIST_RELATIVE>(1);
    const HRESULT hr = Parse(row.path, &list);
    EXPECT_EQ(SUCCEEDED(hr), row.parses);
    EXPECT_EQ(list != nullptr, row.parses);
    if (!row.parses) {
      EXPECT_EQ(hr, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    }
    CoTaskMemFree(list);
  }
  EXPECT_EQ(pt::testing::LiveComObjects(), 0);
}

TEST_F(ShellFolder, AFolderOpensWithItsSelection) {
  PIDLIST_RELATIVE dir = nullptr, item = nullptr, sub = nullptr;
  ASSERT_EQ(Parse(folder, &dir), S_OK);
  ASSERT_EQ(Parse(file, &item), S_OK);
  ASSERT_EQ(Parse(folder + u"\\sub", &sub), S_OK);

  PCUITEMID_CHILD selection[] = {item, sub};
  EXPECT_EQ(SHOpenFolderAndSelectItems(dir, 2, selection, 0), S_OK);
  // With no items the folder item is the one selected, in its own folder.
  EXPECT_EQ(SHOpenFolderAndSelectItems(item, 0, nullptr, 0), S_OK);
  // A file is no folder to open; a null list names nothing.
  EXPECT_EQ(SHOpenFolderAndSelectItems(item, 1, selection, 0), E_INVALIDARG);
  EXPECT_EQ(SHOpenFolderAndSelectItems(nullptr, 1, selection, 0), E_INVALIDARG);
  EXPECT_EQ(SHOpenFolderAndSelectItems(dir, 1, nullptr, 0), E_INVALIDARG);

  const auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_EQ(launches[0].way, pt::LaunchWay::kShowInFolder);
  EXPECT_EQ(launches[0].file, folder);
  EXPECT_EQ(launches[0].selection, (std::vector<std::u16string>{file, folder + u"\\sub"}));
  EXPECT_EQ(launches[1].file, folder);
  EXPECT_EQ(launches[1].selection, std::vector<std::u16string>{file});
  for (PIDLIST_RELATIVE list : {dir, item, sub}) CoTaskMemFree(list);
}

TEST_F(ShellFolder, TheOpenWithDialogIsAnExportOfShell32) {
  HMODULE shell = LoadLibraryW(u"Shell32.dll");
  ASSERT_NE(shell, nullptr);
  auto open = reinterpret_cast<SHOpenWithDialogProc>(GetProcAddress(shell, "SHOpenWithDialog"));
  ASSERT_NE(open, nullptr);
  OPENASINFO info{file.c_str(), nullptr, 15};
  const HWND owner = reinterpret_cast<HWND>(0x40);
  EXPECT_EQ(open(owner, &info), S_OK);
  OPENASINFO empty{u"", nullptr, 15};
  EXPECT_EQ(open(owner, &empty), E_INVALIDARG);
  EXPECT_EQ(open(owner, nullptr), E_INVALIDARG);
  FreeLibrary(shell);

  const auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].way, pt::LaunchWay::kOpenWith);
  EXPECT_EQ(launches[0].window, owner);
  EXPECT_EQ(launches[0].file, file);
  EXPECT_EQ(launches[0].flags, 15);
}

}  // namespace
