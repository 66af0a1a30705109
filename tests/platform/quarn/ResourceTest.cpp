/*
 * Checks how resources are found and read, how strings and icons load from them, and whether the
 * library file carries a valid signature. The tests share one module handle from
 * ResourceLibrary(), and no test unloads it. A lookup runs in steps, FindResourceW, then
 * LoadResource, LockResource and SizeofResource, and Bytes() joins the later ones. IconSize() and
 * HasVisiblePixels() tell a live, drawn icon from a dead or blank one. The signature test goes by
 * the library's path instead of its handle and runs in a fresh data root.
 */
#include "win32/WinRes.h"

#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/platform/DataRootFixture.h"
#include "support/platform/ResourceLibrary.h"
#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WinGdi.h"
#include "win32/WinTrust.h"
#include "win32/res/IconStore.h"

namespace {

// Copies by the resource's stated size, so zero bytes inside a picture do not cut the string
// short. Data that cannot be locked gives an empty string, which fails a later prefix check
// instead of crashing it.
std::string Bytes(HMODULE module, HRSRC found) {
  const char* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
  return data ? std::string(data, SizeofResource(module, found)) : std::string();
}

// The eight bytes hold no zero, so strlen measures the whole signature. The hex escape ends at P
// because P is no hex digit.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

TEST(Resources, FoundByTypeAndIdOrNameCaseInsensitively) {
  HMODULE lib = pt::test::ResourceLibrary();
  ASSERT_NE(lib, nullptr);
  struct Row {
    const char* name;
    LPCWSTR id;
    LPCWSTR type;
    const char* startsWith;  // null: not found
    // Compared just for rows with a null startsWith; a found row does not look at the last error.
    DWORD error;
  };
  // The failing rows keep two errors apart. Id 60001 exists under XML but not under TKIMGRES, a
  // type that does exist, so the name is what is missing. The same id under NOSUCHTYPE reports the
  // type instead.
  const Row rows[] = {
      {.name = "layout by id",
       .id = MAKEINTRESOURCEW(60001),
       .type = u"XML",
       .startsWith = "<?xml",
       .error = 0},
      {.name = "layout, lower-case type",
       .id = MAKEINTRESOURCEW(60001),
       .type = u"xml",
       .startsWith = "<?xml",
       .error = 0},
      {.name = "layout by #id text",
       .id = u"#60001",
       .type = u"Xml",
       .startsWith = "<?xml",
       .error = 0},
      {.name = "PNG image by name",
       .id = u"PLATFORM_TEST_SQUARE.PNG",
       .type = u"tkimgres",
       .startsWith = kPngSignature,
       .error = 0},
      {.name = "SVG image by name",
       .id = u"platform_test_circle.svg",
       .type = u"TKIMGRES",
       .startsWith = "<svg",
       .error = 0},
      {.name = "typed resource",
       .id = MAKEINTRESOURCEW(10067),
       .type = u"json",
       .startsWith = "{",
       .error = 0},
      {.name = "menu",
       .id = MAKEINTRESOURCEW(10000),
       .type = RT_MENU,
       .startsWith = "<?xml",
       .error = 0},
      {.name = "icon",
       .id = MAKEINTRESOURCEW(4014),
       .type = RT_GROUP_ICON,
       .startsWith = kPngSignature,
       .error = 0},
      {.name = "missing id",
       .id = MAKEINTRESOURCEW(59999),
       .type = u"XML",
       .startsWith = nullptr,
       .error = ERROR_RESOURCE_NAME_NOT_FOUND},
      {.name = "id given as a name",
       .id = MAKEINTRESOURCEW(60001),
       .type = u"TKIMGRES",
       .startsWith = nullptr,
       .error = ERROR_RESOURCE_NAME_NOT_FOUND},
      {.name = "missing name",
       .id = u"nothing.png",
       .type = u"TKIMGRES",
       .startsWith = nullptr,
       .error = ERROR_RESOURCE_NAME_NOT_FOUND},
      {.name = "unknown type",
       .id = MAKEINTRESOURCEW(60001),
       .type = u"NOSUCHTYPE",
       .startsWith = nullptr,
       .error = ERROR_RESOURCE_TYPE_NOT_FOUND},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared for each row, so that an error left by the row before cannot pass for this one's.
    SetLastError(0);
    HRSRC found = FindResourceW(lib, row.id, row.type);
    if (!row.startsWith) {
      EXPECT_EQ(found, nullptr);
      EXPECT_EQ(GetLastError(), row.error);
      continue;
    }
    ASSERT_NE(found, nullptr);
    std::string bytes = Bytes(lib, found);
    // Compares no more than the prefix; a resource shorter than the prefix counts as different.
    EXPECT_EQ(bytes.compare(0, std::strlen(row.startsWith), row.startsWith), 0);
  }
}

TEST(Resources, ForeignOrNullHandlesAreRefused) {
  HMODULE lib = pt::test::ResourceLibrary();
  ASSERT_NE(lib, nullptr);
  // Its address serves as a handle that is not null and that no loader gave out.
  int notAModule = 0;
  struct Row {
    const char* name;
    HMODULE module;
    DWORD error;
  };
  // Null is a valid way to name the executable, so its lookup gets as far as the type and fails
  // there. The other handles are refused as handles, before any lookup.
  const Row rows[] = {
      {"null (the executable, which has none)", nullptr, ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"built-in system module", GetModuleHandleW(u"kernel32.dll"), ERROR_INVALID_HANDLE},
      {"loaded built-in module", LoadLibraryW(u"User32.dll"), ERROR_INVALID_HANDLE},
      {"no module at all", reinterpret_cast<HMODULE>(&notAModule), ERROR_INVALID_HANDLE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetLastError(0);
    EXPECT_EQ(FindResourceW(row.module, MAKEINTRESOURCEW(60001), u"XML"), nullptr);
    EXPECT_EQ(GetLastError(), row.error);
    // Starts non-empty, so the zero checked below must have been written by the failing
    // LoadStringW.
    WCHAR buffer[8] = u"x";
    EXPECT_EQ(LoadStringW(row.module, 12000, buffer, 8), 0);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(LoadIconW(row.module, MAKEINTRESOURCEW(4014)), nullptr);
  }
  HRSRC found = FindResourceW(lib, MAKEINTRESOURCEW(60001), u"XML");
  ASSERT_NE(found, nullptr);
  // The resource handle is valid here, so the refusal comes from pairing it with a module it was
  // not found in.
  EXPECT_EQ(LoadResource(nullptr, found), nullptr);
  EXPECT_EQ(LoadResource(GetModuleHandleW(u"kernel32.dll"), found), nullptr);
  // An address that no lookup returned stands in for the resource handle: its size is 0 and the
  // last error says why.
  EXPECT_EQ(SizeofResource(lib, reinterpret_cast<HRSRC>(&lib)), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
}

TEST(Resources, LoadStringWAnswersEnglish) {
  HMODULE lib = pt::test::ResourceLibrary();
  WCHAR buffer[64];
  int length = LoadStringW(lib, 12000, buffer, 64);
  EXPECT_EQ(std::u16string(buffer), u"Ostrel Meetings");
  EXPECT_EQ(length, 15);
  // Room for 7 characters means 6 and the terminator, so the 15-character text is cut to "Ostrel"
  // and the length returned is the cut one.
  EXPECT_EQ(LoadStringW(lib, 12000, buffer, 7), 6);
  EXPECT_EQ(std::u16string(buffer), u"Ostrel");
  const WCHAR* direct = nullptr;
  // With a size of 0 the buffer argument is taken as the address of a pointer, which is set to the
  // text inside the resource itself. That text need not end in a zero, so the string below is
  // built from the returned length.
  EXPECT_EQ(LoadStringW(lib, 12000, reinterpret_cast<LPWSTR>(&direct), 0), 15);
  EXPECT_EQ(std::u16string(direct, 15), u"Ostrel Meetings");
  // The buffer still holds "Ostrel" here, so the empty result shows that a missing id clears it.
  EXPECT_EQ(LoadStringW(lib, 1999, buffer, 64), 0);
  EXPECT_EQ(buffer[0], 0);
}

// The icon's size as GetIconInfo reports it; {-1, -1} when it is not an icon.
std::pair<int, int> IconSize(HICON icon) {
  // GetIconInfo makes two new bitmaps that the caller owns, so both are deleted once measured.
  // When it fails there are none to delete.
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {-1, -1};
  BITMAP colour{};
  BITMAP mask{};
  GetObjectW(info.hbmColor, sizeof(colour), &colour);
  GetObjectW(info.hbmMask, sizeof(mask), &mask);
  EXPECT_EQ(mask.bmWidth, colour.bmWidth);
  EXPECT_TRUE(DeleteObject(info.hbmColor));
  EXPECT_TRUE(DeleteObject(info.hbmMask));
  return {colour.bmWidth, colour.bmHeight};
}

// The top byte of a pixel is its alpha: 0xFF445566 gives 0xFF and counts as visible, 0x00FFFFFF
// gives 0 and does not. One such pixel is enough.
bool HasVisiblePixels(HICON icon) {
  auto image = pt::res::IconImage(icon);
  if (!image) return false;
  for (int y = 0; y < image->Height(); ++y)
    for (int x = 0; x < image->Width(); ++x)
      if (image->Pixel(x, y) >> 24) return true;
  return false;
}

TEST(Resources, IconsAreDecodedPicturesSharedOrOwned) {
  HMODULE lib = pt::test::ResourceLibrary();
  ASSERT_NE(lib, nullptr);
  for (WORD id : {4014, 4016}) {
    SCOPED_TRACE(id);
    HICON icon = LoadIconW(lib, MAKEINTRESOURCEW(id));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconW(lib, MAKEINTRESOURCEW(id)), icon);
    EXPECT_EQ(IconSize(icon), std::make_pair(32, 32));
    EXPECT_TRUE(HasVisiblePixels(icon));
    // LR_SHARED at the icon's standard size hands back the very handle that LoadIconW gave.
    EXPECT_EQ(LoadImageW(lib, MAKEINTRESOURCEW(id), IMAGE_ICON, 32, 32, LR_SHARED), icon);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(IconSize(icon), std::make_pair(32, 32)) << "a shared icon outlives DestroyIcon";
  }
  EXPECT_NE(LoadIconW(lib, MAKEINTRESOURCEW(4014)), LoadIconW(lib, MAKEINTRESOURCEW(4016)));

  struct Row {
    const char* name;
    int cx, cy;
    UINT flags;
    int width, height;
  };
  // A size of 0 has two meanings: without LR_DEFAULTSIZE it is the resource's own size, with it
  // the system's icon size. Both come to 32 here.
  const Row rows[] = {
      {.name = "asked size, scaled",
       .cx = 48,
       .cy = 48,
       .flags = LR_DEFAULTCOLOR,
       .width = 48,
       .height = 48},
      {.name = "smaller", .cx = 16, .cy = 16, .flags = LR_DEFAULTCOLOR, .width = 16, .height = 16},
      {.name = "the resource's own size",
       .cx = 0,
       .cy = 0,
       .flags = LR_DEFAULTCOLOR,
       .width = 32,
       .height = 32},
      {.name = "the system's icon size",
       .cx = 0,
       .cy = 0,
       .flags = LR_DEFAULTSIZE,
       .width = 32,
       .height = 32},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HANDLE loaded = LoadImageW(lib, MAKEINTRESOURCEW(4014), IMAGE_ICON, row.cx, row.cy, row.flags);
    HICON icon = static_cast<HICON>(loaded);
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon, LoadIconW(lib, MAKEINTRESOURCEW(4014))) << "not shared without LR_SHARED";
    EXPECT_EQ(IconSize(icon), std::make_pair(row.width, row.height));
    EXPECT_TRUE(HasVisiblePixels(icon));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(IconSize(icon), std::make_pair(-1, -1)) << "destroyed";
    // The first call ended this owned icon, so a second one has nothing to destroy; the shared
    // icon above survives the same call.
    EXPECT_FALSE(DestroyIcon(icon));
  }

  EXPECT_EQ(LoadIconW(lib, MAKEINTRESOURCEW(4015)), nullptr);
  EXPECT_EQ(LoadImageW(lib, MAKEINTRESOURCEW(4015), IMAGE_ICON, 32, 32, 0), nullptr);
  ICONINFO info{};
  EXPECT_FALSE(GetIconInfo(reinterpret_cast<HICON>(&lib), &info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));
  EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(&lib)));
}

// The build signs the library after each link; every fresh data root of the tests trusts the
// development root, as a developer's own does, and the signer names the publisher.
using SignedLibrary = pt::test::FreshDataRoot;

TEST_F(SignedLibrary, VerifiesInAFreshDataRoot) {
  std::u16string path = pt::Utf8ToUtf16(pt::test::ResourceLibraryPath());
  // Keeps just a pointer to the path's characters, so path must stay alive and unchanged until the
  // closing call.
  WINTRUST_FILE_INFO file{sizeof(file), path.c_str(), nullptr, nullptr};
  WINTRUST_DATA data{};
  data.cbStruct = sizeof(data);
  data.dwUIChoice = WTD_UI_NONE;
  data.dwUnionChoice = WTD_CHOICE_FILE;
  data.pFile = &file;
  // Verifying leaves its state in hWVTStateData, which the lookup of the signer reads and the
  // closing call releases.
  data.dwStateAction = WTD_STATEACTION_VERIFY;
  data.dwProvFlags = WTD_REVOCATION_CHECK_NONE;
  GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  EXPECT_EQ(WinVerifyTrust(nullptr, &action, &data), 0);
  // Signer 0 is the first signer, and certificate 0 in its chain is the signing certificate
  // itself, not one of its issuers.
  CRYPT_PROVIDER_CERT* leaf = WTHelperGetProvCertFromChain(
      WTHelperGetProvSignerFromChain(WTHelperProvDataFromStateData(data.hWVTStateData), 0, FALSE,
                                     0),
      0);
  ASSERT_NE(leaf, nullptr);
  WCHAR name[128];
  CertGetNameStringW(leaf->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name, 128);
  EXPECT_NE(std::u16string(name).find(pt::Utf8ToUtf16(PTUI_PUBLISHER_NAME)), std::u16string::npos);
  // Comes after the name is read, because the leaf certificate belongs to the state that this call
  // frees.
  data.dwStateAction = WTD_STATEACTION_CLOSE;
  WinVerifyTrust(nullptr, &action, &data);
}

}  // namespace
