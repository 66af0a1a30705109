// Names the platform compares without regard to case fold every letter, not only ASCII: the
// C runtime's _wcsicmp folds ASCII alone, so none of these may go through it.

#include <gtest/gtest.h>

#include <fstream>

#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "testing/Process.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

class NameCaseTest : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    FreshDataRoot::SetUp();
    pt::testing::ResetDesktop();
  }
  void TearDown() override {
    pt::testing::ResetDesktop();
    FreshDataRoot::TearDown();
  }
};

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return DefWindowProcW(h, m, w, l);
}

// The same names in two cases, with letters of several scripts, some outside Latin-1.
struct NamePair {
  const char* name;
  const WCHAR* stored;
  const WCHAR* asked;
};

const NamePair kPairs[] = {
    {"Latin-1", u"M\u00FCller", u"M\u00DCLLER"},
    {"Latin Extended-B", u"\u01C6ord\u0188", u"\u01C4ORD\u0187"},
    {"Cyrillic", u"\u0436\u0443\u0440\u043D\u0430\u043B", u"\u0416\u0423\u0420\u041D\u0410\u041B"},
    {"Armenian", u"\u0561\u0562\u0563", u"\u0531\u0532\u0533"},
    {"full-width", u"\uFF41\uFF42", u"\uFF21\uFF22"},
};

TEST_F(NameCaseTest, WindowManagerNamesFoldEveryLetter) {
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(pair.name);
    WNDCLASSW wc{};
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = pair.stored;
    ASSERT_NE(RegisterClassW(&wc), 0);
    WNDCLASSEXW info{};
    info.cbSize = sizeof(info);
    EXPECT_TRUE(GetClassInfoExW(nullptr, pair.asked, &info));
    HWND w = CreateWindowExW(0, pair.asked, pair.stored, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(FindWindowW(pair.asked, nullptr), w);
    EXPECT_TRUE(SetPropW(w, pair.stored, reinterpret_cast<HANDLE>(5)));
    EXPECT_EQ(GetPropW(w, pair.asked), reinterpret_cast<HANDLE>(5));
    EXPECT_EQ(RegisterWindowMessageW(pair.stored), RegisterWindowMessageW(pair.asked));
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClassW(pair.asked, nullptr));
  }
}

TEST_F(NameCaseTest, FileNamesInisAndServersFoldEveryLetter) {
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(pair.name);
    const std::string stored = pt::Utf16ToUtf8(pair.stored);
    std::ofstream(DataRootPath() + "/" + stored + ".txt") << "abc";
    const std::u16string folder = pt::FromNativePath(DataRootPath());
    const std::u16string asked = folder + u"\\" + pair.asked + u".TXT";
    HANDLE handle = CreateFileW(asked.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE) << "the case-insensitive fallback finds the file";
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);

    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + u"\\" + pair.asked + u"*").c_str(), &found);
    EXPECT_NE(search, INVALID_HANDLE_VALUE) << "wildcards match without case";
    if (search != INVALID_HANDLE_VALUE) FindClose(search);

    const std::u16string ini = folder + u"\\names.ini";
    EXPECT_TRUE(WritePrivateProfileStringW(pair.stored, pair.stored, u"1", ini.c_str()));
    WCHAR value[16] = {};
    EXPECT_EQ(GetPrivateProfileStringW(pair.asked, pair.asked, u"", value, 16, ini.c_str()), 1u);
    EXPECT_EQ(std::u16string(value), u"1");

    pt::testing::SetServerReachable(pair.stored, false);
    const std::u16string unc = std::u16string(u"\\\\") + pair.asked + u"\\share\\x.txt";
    HANDLE remote = CreateFileW(unc.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(remote, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_NETPATH)) << "the marked server";
    pt::testing::SetServerReachable(pair.stored, true);
  }
}

}  // namespace
