// Shortcut files through the shell link object: the paths, texts and icon a whole file
// gives, the Unicode copies before the narrow ones, a link without a path, and damaged
// files (cut short anywhere, sizes and offsets past the file or the link info, a wrong
// header) that load as nothing and leave the link as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "support/platform/DataRootFixture.h"
#include "testing/Shell.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Builds shortcut files as the format lays them out.
struct LinkBytes {
  std::string bytes;

  LinkBytes& U16(uint32_t v) {
    for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  LinkBytes& U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  LinkBytes& Raw(const std::string& raw) {
    bytes += raw;
    return *this;
  }
  LinkBytes& Wide(const std::u16string& text, bool zero) {
    for (char16_t c : text) U16(c);
    if (zero) U16(0);
    return *this;
  }
  LinkBytes& Counted(const std::u16string& text) {
    U16(static_cast<uint32_t>(text.size()));
    return Wide(text, false);
  }
};

constexpr uint32_t kHasIdList = 0x1, kHasLinkInfo = 0x2, kHasName = 0x4, kHasArguments = 0x20,
                   kHasIcon = 0x40, kIsUnicode = 0x80, kForceNoLinkInfo = 0x100;

std::string Header(uint32_t flags, int32_t icon = 0) {
  LinkBytes b;
  b.U32(0x4C).Raw(
      std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16));
  b.U32(flags).U32(0x20);
  b.Raw(std::string(24, '\0'));  // the three times
  b.U32(1234).U32(static_cast<uint32_t>(icon)).U32(1).U16(0).U16(0).U32(0).U32(0);
  return b.bytes;
}

std::string IdList() {
  LinkBytes items;
  items.U16(20).Raw(std::string("\x1f\x50", 2) + std::string(16, '\0'));
  items.U16(0);
  LinkBytes b;
  b.U16(static_cast<uint32_t>(items.bytes.size())).Raw(items.bytes);
  return b.bytes;
}

// Link info with a volume id, the narrow base path and suffix, and with `wide` the header
// that also points at their UTF-16 copies.
std::string LinkInfo(const std::string& base, const std::string& suffix, bool wide = false,
                     const std::u16string& wideBase = u"", const std::u16string& wideSuffix = u"") {
  const uint32_t headerSize = wide ? 0x24 : 0x1C;
  LinkBytes volume;
  volume.U32(0x11).U32(3).U32(0x1234).U32(0x10).Raw(std::string(1, '\0'));
  const uint32_t volumeAt = headerSize;
  const uint32_t baseAt = volumeAt + static_cast<uint32_t>(volume.bytes.size());
  const uint32_t suffixAt = baseAt + static_cast<uint32_t>(base.size()) + 1;
  LinkBytes tail;
  tail.Raw(volume.bytes).Raw(base).Raw(std::string(1, '\0')).Raw(suffix).Raw(std::string(1, '\0'));
  uint32_t wideBaseAt = 0, wideSuffixAt = 0;
  if (wide) {
    wideBaseAt = headerSize + static_cast<uint32_t>(tail.bytes.size());
    tail.Wide(wideBase, true);
    wideSuffixAt = headerSize + static_cast<uint32_t>(tail.bytes.size());
    tail.Wide(wideSuffix, true);
  }
  LinkBytes b;
  b.U32(headerSize + static_cast<uint32_t>(tail.bytes.size())).U32(headerSize).U32(1);
  b.U32(volumeAt).U32(baseAt).U32(0).U32(suffixAt);
  if (wide) b.U32(wideBaseAt).U32(wideSuffixAt);
  b.Raw(tail.bytes);
  return b.bytes;
}

const std::string kTerminal(4, '\0');

// Everything a shortcut may carry: id list, link info with both copies, texts, one extra
// block and the terminal block.
std::string FullLink() {
  LinkBytes texts;
  texts.Counted(u"The plan").Counted(u"--open").Counted(u"C:\\icons\\plan.ico");
  LinkBytes extra;
  extra.U32(16).U32(0xA0000003).Raw(std::string(8, '\0'));
  return Header(kHasIdList | kHasLinkInfo | kHasName | kHasArguments | kHasIcon | kIsUnicode, 3) +
         IdList() +
         LinkInfo("C:\\Docs\\", "plan ete.txt", true, u"C:\\Docs\\", u"plan \u00e9t\u00e9.txt") +
         texts.bytes + extra.bytes + kTerminal;
}

void Put32(std::string& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

class ShellLinkFileTest : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    liveBefore = pt::testing::LiveComObjects();
    ASSERT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                               reinterpret_cast<void**>(&link)),
              S_OK);
    ASSERT_EQ(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)), S_OK);
  }
  void TearDown() override {
    if (file) file->Release();
    if (link) link->Release();
    EXPECT_EQ(pt::testing::LiveComObjects(), liveBefore) << "every object is released";
    CoUninitialize();
  }
  std::u16string Write(const std::string& bytes, const std::string& leaf = "x.lnk") {
    std::ofstream(DataRootPath() + "/" + leaf, std::ios::binary) << bytes;
    return pt::FromNativePath(DataRootPath() + "/" + leaf);
  }
  HRESULT Load(const std::string& bytes) { return file->Load(Write(bytes).c_str(), STGM_READ); }
  std::u16string Path(HRESULT* hr = nullptr, int cch = MAX_PATH) {
    std::u16string buffer(static_cast<size_t>(cch), u'#');
    const HRESULT got = link->GetPath(buffer.data(), cch, nullptr, 0);
    if (hr) *hr = got;
    return std::u16string(buffer.c_str());
  }

  int liveBefore = 0;
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
};

TEST_F(ShellLinkFileTest, WholeFilesGiveTheirPathAndTexts) {
  struct Row {
    const char* name;
    std::string bytes;
    std::u16string path;
    HRESULT pathResult;
    std::u16string arguments;
    std::u16string description;
    std::u16string iconPath;
    int iconIndex;
  };
  const Row rows[] = {
      {.name = "a narrow local path",
       .bytes = Header(kHasLinkInfo) + LinkInfo("C:\\Users\\u\\report.pdf", "") + kTerminal,
       .path = u"C:\\Users\\u\\report.pdf",
       .pathResult = S_OK,
       .arguments = u"",
       .description = u"",
       .iconPath = u"",
       .iconIndex = 0},
      {.name = "base and suffix are joined",
       .bytes = Header(kHasLinkInfo) + LinkInfo("C:\\Docs\\", "a.txt"),
       .path = u"C:\\Docs\\a.txt",
       .pathResult = S_OK,
       .arguments = u"",
       .description = u"",
       .iconPath = u"",
       .iconIndex = 0},
      {.name = "the UTF-16 copies win, with every text",
       .bytes = FullLink(),
       .path = u"C:\\Docs\\plan \u00e9t\u00e9.txt",
       .pathResult = S_OK,
       .arguments = u"--open",
       .description = u"The plan",
       .iconPath = u"C:\\icons\\plan.ico",
       .iconIndex = 3},
      {.name = "only an id list: no path",
       .bytes = Header(kHasIdList) + IdList() + kTerminal,
       .path = u"",
       .pathResult = S_FALSE,
       .arguments = u"",
       .description = u"",
       .iconPath = u"",
       .iconIndex = 0},
      {.name = "link info the flags say to ignore",
       .bytes = Header(kHasLinkInfo | kForceNoLinkInfo) + LinkInfo("C:\\x", "") + kTerminal,
       .path = u"",
       .pathResult = S_FALSE,
       .arguments = u"",
       .description = u"",
       .iconPath = u"",
       .iconIndex = 0},
      {.name = "narrow texts",
       .bytes = Header(kHasLinkInfo | kHasArguments) + LinkInfo("C:\\bin\\tool", "") +
                std::string("\x02\x00-v", 4) + kTerminal,
       .path = u"C:\\bin\\tool",
       .pathResult = S_OK,
       .arguments = u"-v",
       .description = u"",
       .iconPath = u"",
       .iconIndex = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Load(row.bytes), S_OK);
    HRESULT hr = E_FAIL;
    EXPECT_EQ(Path(&hr), row.path);
    EXPECT_EQ(hr, row.pathResult);
    WCHAR text[MAX_PATH] = {};
    ASSERT_EQ(link->GetArguments(text, MAX_PATH), S_OK);
    EXPECT_EQ(std::u16string(text), row.arguments);
    ASSERT_EQ(link->GetDescription(text, MAX_PATH), S_OK);
    EXPECT_EQ(std::u16string(text), row.description);
    int icon = -1;
    ASSERT_EQ(link->GetIconLocation(text, MAX_PATH, &icon), S_OK);
    EXPECT_EQ(std::u16string(text), row.iconPath);
    EXPECT_EQ(icon, row.iconIndex);
  }
}

TEST_F(ShellLinkFileTest, AFileCutShortAnywhereDoesNotLoad) {
  const std::string whole = FullLink();
  ASSERT_EQ(Load(whole), S_OK);
  // Without its extra data a file is still whole; cut anywhere before, it is damaged.
  const size_t extraAt = whole.size() - 16 - kTerminal.size();
  for (size_t size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE(size);
    const HRESULT hr = Load(whole.substr(0, size));
    if (size == extraAt) EXPECT_EQ(hr, S_OK);
    else EXPECT_EQ(hr, E_FAIL);
  }
}

TEST_F(ShellLinkFileTest, SizesAndOffsetsOutsideTheFileAreDamage) {
  const std::string info = Header(kHasLinkInfo) + LinkInfo("C:\\x", "") + kTerminal;
  constexpr size_t kInfo = 0x4C;  // the link info follows the header
  struct Row {
    const char* name;
    std::string bytes;
  };
  std::vector<Row> rows;
  auto edited = [&](const char* name, size_t at, uint32_t value, std::string base) {
    Put32(base, at, value);
    rows.push_back({name, std::move(base)});
  };
  edited("a huge base path offset", kInfo + 16, 0xFFFFFFF0, info);
  edited("a huge suffix offset", kInfo + 24, 0xFFFFFFF0, info);
  edited("a huge volume offset", kInfo + 12, 0x7FFFFFFF, info);
  edited("a base path offset inside the link info header", kInfo + 16, 4, info);
  edited("link info larger than the file", kInfo, 0xFFFFFF00, info);
  edited("link info header larger than the link info", kInfo + 4, 0x1000, info);
  edited("a link info header of an unknown size", kInfo + 4, 0x20, info);
  edited("a volume id larger than the link info", kInfo + 0x1C, 0x1000, info);
  edited("a header size other than 0x4C", 0, 0x4D, info);
  edited("an extra block larger than the file", info.size() - 4, 0x100, info);
  std::string wrongClass = info;
  wrongClass[4] = '\x02';
  rows.push_back({"another class id", wrongClass});
  std::string hugeList = Header(kHasIdList);
  hugeList += std::string(
      "\xFF\xFF\x04\x00"
      "ab\x00\x00",
      8);
  rows.push_back({"an id list larger than the file", hugeList});
  std::string longItem = Header(kHasIdList) + IdList() + kTerminal;
  longItem[0x4C + 2] = '\x40';  // the first item runs past the list
  rows.push_back({"an item past its list", longItem});
  rows.push_back({"a string count past the file", Header(kHasLinkInfo | kHasName | kIsUnicode) +
                                                      LinkInfo("C:\\x", "") +
                                                      std::string("\xFF\x7F"
                                                                  "ab",
                                                                  4)});
  std::string unterminated = Header(kHasLinkInfo) + LinkInfo("C:\\x", "");
  unterminated.resize(unterminated.size() - 1);
  Put32(unterminated, kInfo, static_cast<uint32_t>(unterminated.size() - kInfo));
  rows.push_back({"a suffix without its zero inside the link info", unterminated});

  ASSERT_EQ(Load(info), S_OK) << "the file the rows edit is whole";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(link->SetPath(u"C:\\before"), S_OK);
    EXPECT_EQ(Load(row.bytes), E_FAIL);
    EXPECT_EQ(Path(), u"C:\\before") << "the link keeps what it had";
  }
}

TEST_F(ShellLinkFileTest, TheFileObjectAroundTheLink) {
  CLSID clsid = {};
  EXPECT_EQ(file->GetClassID(&clsid), S_OK);
  EXPECT_TRUE(clsid == CLSID_ShellLink);
  IPersist* persist = nullptr;
  ASSERT_EQ(link->QueryInterface(IID_IPersist, reinterpret_cast<void**>(&persist)), S_OK);
  persist->Release();

  EXPECT_EQ(file->IsDirty(), S_FALSE);
  link->SetArguments(u"-x");
  EXPECT_EQ(file->IsDirty(), S_OK);
  const std::u16string path = Write(Header(kHasLinkInfo) + LinkInfo("C:\\a\\b.txt", ""), "b.lnk");
  ASSERT_EQ(file->Load(path.c_str(), STGM_WRITE), S_OK);
  EXPECT_EQ(file->IsDirty(), S_FALSE);
  LPOLESTR current = nullptr;
  ASSERT_EQ(file->GetCurFile(&current), S_OK);
  EXPECT_EQ(std::u16string(current), path);
  CoTaskMemFree(current);

  EXPECT_EQ(Path(nullptr, 5), u"C:\\a") << "cut to the buffer";
  EXPECT_EQ(file->Load(pt::FromNativePath(DataRootPath() + "/none.lnk").c_str(), STGM_READ),
            HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(file->Load(pt::FromNativePath(DataRootPath()).c_str(), STGM_READ),
            HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND))
      << "a folder is no shortcut";
  EXPECT_EQ(file->Load(u"", STGM_READ), E_INVALIDARG);
  EXPECT_EQ(Path(), u"C:\\a\\b.txt");
  EXPECT_EQ(file->Save(path.c_str(), TRUE), E_NOTIMPL);
}

}  // namespace
