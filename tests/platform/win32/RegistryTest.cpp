// The registry subset: keys and values as the system reports them, from the store the tests
// write; absent by default.
#include <gtest/gtest.h>

#include "support/platform/DataRootFixture.h"
#include "testing/Registry.h"
#include "win32/Win32.h"

namespace {

// The root is spelled out in this text for the store's helpers, while RegOpenKeyExW takes the root
// as a handle and only the rest as the subkey. Both forms must name the same key.
constexpr char16_t kKey[] = u"HKEY_CURRENT_USER\\Software\\Example\\Settings";

TEST(RegistryTest, ReadsWhatTheStoreHoldsAsTheSystemReportsIt) {
  pt::test::DataRootScope root;
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Example\\Settings", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);

  pt::testing::SetRegistryDword(kKey, u"Level", 7);
  pt::testing::SetRegistryString(kKey, u"Name", u"Ada");
  // Opened in another letter case than it was written in, as the value "Level" is read as "level"
  // below: key and value names match without regard to case.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"software\\EXAMPLE\\settings", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof(value);
  EXPECT_EQ(RegQueryValueExW(key, u"level", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(value, 7u);

  // Asking for the size, then a buffer too small for the text.
  size = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"Name", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(size, 8u);  // three units and the terminator
  WCHAR text[2] = {};
  // The size goes in as the buffer's bytes and comes out as the bytes needed. Two units give 4,
  // less than the 8 that "Ada" takes, so the call fails and still reports 8.
  size = sizeof(text);
  EXPECT_EQ(RegQueryValueExW(key, u"Name", nullptr, &type, reinterpret_cast<BYTE*>(text), &size),
            ERROR_MORE_DATA);
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(RegQueryValueExW(key, u"Missing", nullptr, &type, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // The variable keeps the old handle value after the close, so this and the next query show that
  // a closed handle is refused.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExW(key, u"Level", nullptr, &type, nullptr, &size), ERROR_INVALID_HANDLE);

  pt::testing::DeleteRegistryValue(kKey, u"Level");
  pt::testing::DeleteRegistryValue(kKey, u"Name");
  // With its last value deleted the key no longer opens: the store keeps no empty key.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Example\\Settings", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Example\\Settings", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
}

}  // namespace
