/*
 * Checks that a resource table is read only when all of it holds together, both from raw bytes and
 * inside a loaded library. PristineImage builds valid bytes with offsets in place of pointers, and
 * Layout records where each part landed so that a test can damage one spot. The damaged bytes go
 * to ParseResourceTable, which answers null for a table it refuses. The library tests instead
 * change the live table through real addresses and look through FindResourceW and LoadStringW,
 * unloading after each change so that the next one starts from an undamaged table.
 */
#include "win32/res/ModuleResources.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "win32/Path.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WinRes.h"
#include "support/platform/BuildPaths.h"

namespace {

// A table laid out in bytes as a library's file holds it: the header at offset 0, every
// pointer an offset from there.
struct TableImage {
  // Growing the vector may move its storage, so the places handed out are offsets into it and stay
  // valid as more is added.
  std::vector<uint8_t> bytes;

  // Rounds the end up to the next multiple of the alignment, appends the data there and returns
  // its offset. With 41 bytes present and an alignment of 8, (41 + 7) / 8 * 8 puts the data at 48,
  // after seven zero bytes. The alignment must not be zero.
  size_t Add(const void* data, size_t size, size_t alignment) {
    bytes.resize((bytes.size() + alignment - 1) / alignment * alignment);
    size_t at = bytes.size();
    bytes.resize(at + size);
    // An empty piece skips the copy, because memcpy requires valid pointers even for zero bytes.
    if (size) std::memcpy(bytes.data() + at, data, size);
    return at;
  }
  // Without the terminator, a text added last runs right up to the end of the bytes, with no zero
  // after it.
  size_t AddText(std::u16string_view text, bool terminated = true) {
    std::u16string units(text);
    if (terminated) units.push_back(0);
    return Add(units.data(), units.size() * sizeof(char16_t), alignof(char16_t));
  }
  template <class T>
  T Get(size_t at) const {
    // Copied out with memcpy rather than read through a cast pointer, so the offset needs no
    // alignment. T must be trivially copyable and lie wholly within the bytes, since nothing here
    // checks the range.
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
  }
  template <class T>
  void Put(size_t at, const T& value) {
    std::memcpy(bytes.data() + at, &value, sizeof(T));
  }
  // Changes one record in place.
  template <class T>
  void Edit(size_t at, const std::function<void(T&)>& change) {
    // The change works on a copy that is then written back over the record, so the fields it
    // leaves alone keep their bytes.
    T value = Get<T>(at);
    change(value);
    Put(at, value);
  }
};

// A pointer field holding an offset, as the file has it before relocation.
template <class T>
T* Offset(uintptr_t at) {
  // The result only carries the number and must not be dereferenced. The bit_cast compiles only
  // where a pointer and uintptr_t have the same size.
  return std::bit_cast<T*>(at);
}

// Offsets from the start of the image to the first resource entry, the first string entry, the
// string table and the data of "hello".
struct Layout {
  size_t entries, strings, tables, dataAt;
};

// Two resources (one by name, one by id) and one English string table of two strings.
TableImage PristineImage(Layout* layout) {
  TableImage image;
  // Room for the header is taken first, which puts it at offset 0. It is filled in last, once the
  // offsets of the arrays it points to are known.
  image.bytes.resize(sizeof(PtResourceTable));
  size_t type = image.AddText(u"TESTDATA");
  size_t name = image.AddText(u"greeting");
  const char data[] = "hello";
  // Five bytes without the terminator. Both entries share them: the first takes all five, the
  // second only the "h".
  size_t dataAt = image.Add(data, 5, 1);
  // A type or name is given either as text with id 0 or as an id with a null text: the first entry
  // is named "greeting", the second has id 7.
  PtResourceEntry entries[] = {
      {0, Offset<const char16_t>(type), 0, Offset<const char16_t>(name),
       Offset<const uint8_t>(dataAt), 5},
      {0, Offset<const char16_t>(type), 7, nullptr, Offset<const uint8_t>(dataAt), 1},
  };
  size_t entriesAt = image.Add(entries, sizeof(entries), alignof(PtResourceEntry));
  size_t hello = image.AddText(u"Hello");
  size_t bye = image.AddText(u"Bye");
  PtStringEntry strings[] = {{1, Offset<const char16_t>(hello), 5},
                             {2, Offset<const char16_t>(bye), 3}};
  size_t stringsAt = image.Add(strings, sizeof(strings), alignof(PtStringEntry));
  // Holds two strings under language 1033, the language the lookups below ask for.
  PtStringTable table{4101, 1033, 2, Offset<const PtStringEntry>(stringsAt)};
  size_t tablesAt = image.Add(&table, sizeof(table), alignof(PtStringTable));
  image.Put(
      0, PtResourceTable{PT_RESOURCE_TABLE_VERSION, 2, Offset<const PtResourceEntry>(entriesAt), 1,
                         Offset<const PtStringTable>(tablesAt)});
  *layout = Layout{entriesAt, stringsAt, tablesAt, dataAt};
  return image;
}

TEST(ResourceTable, WholeTableParsesAndServesItsResources) {
  Layout at;
  TableImage image = PristineImage(&at);
  auto parsed = pt::res::ParseResourceTable(image.bytes);
  ASSERT_NE(parsed, nullptr);
  DWORD error = 0;
  // The name comes before the type in this call, and both are given in another letter case than
  // the table stores. The data is then read straight through the entry, so parsing must have
  // turned its offset into a real address.
  const PtResourceEntry* byName =
      pt::res::FindEntryIn(parsed->Table(), u"GREETING", u"testdata", &error);
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(byName->data), byName->size), "hello");
  const PtResourceEntry* byId =
      pt::res::FindEntryIn(parsed->Table(), MAKEINTRESOURCEW(7), u"TESTDATA", &error);
  ASSERT_NE(byId, nullptr);
  EXPECT_EQ(byId->size, 1u);
  // The type exists and only the name is unknown, so the error names the name and not the type.
  EXPECT_EQ(pt::res::FindEntryIn(parsed->Table(), u"other", u"TESTDATA", &error), nullptr);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  const PtStringEntry* bye =
      pt::res::FindString(pt::res::StringTableByLanguage(parsed->Table(), 1033), 2);
  ASSERT_NE(bye, nullptr);
  EXPECT_EQ(std::u16string(bye->text, bye->length), u"Bye");
}

// Each row damages a fresh image in one way, and the whole table must be refused even where the
// other entries are still intact.
TEST(ResourceTable, DamagedTablesAreRefused) {
  using Change = std::function<void(TableImage&, const Layout&)>;
  // These helpers turn a change to one record into a change to the image. They capture it by value
  // because the function they return outlives the parameter.
  auto header = [](const std::function<void(PtResourceTable&)>& change) -> Change {
    return [change](TableImage& image, const Layout&) { image.Edit<PtResourceTable>(0, change); };
  };
  auto firstEntry = [](const std::function<void(PtResourceEntry&)>& change) -> Change {
    return [change](TableImage& image, const Layout& at) {
      image.Edit<PtResourceEntry>(at.entries, change);
    };
  };
  // Edits "Hello", the string with id 1. A length of 3 puts the second "l" where the terminator
  // must stand, and an id of 5 places it before id 2, so the ids no longer rise.
  auto firstString = [](const std::function<void(PtStringEntry&)>& change) -> Change {
    return [change](TableImage& image, const Layout& at) {
      image.Edit<PtStringEntry>(at.strings, change);
    };
  };
  // An offset of 2 to the 40th, far past the image. The one is made a uintptr_t before the shift
  // because an int cannot be shifted by 40.
  const uintptr_t kFar = uintptr_t(1) << 40;
  struct Row {
    const char* name;
    Change change;
  };
  const Row rows[] = {
      {"header cut short",
       [](TableImage& image, const Layout&) { image.bytes.resize(sizeof(PtResourceTable) - 1); }},
      {"unknown version", header([](PtResourceTable& t) { t.version = 2; })},
      {"more resources than the bytes hold",
       header([](PtResourceTable& t) { t.resourceCount = 1000; })},
      {"resource count far beyond the bytes",
       header([](PtResourceTable& t) { t.resourceCount = 0xFFFFFFFF; })},
      {"entries past the end",
       [](TableImage& image, const Layout&) {
         // The offset just past the last byte, where not even one entry fits.
         uintptr_t end = image.bytes.size();
         image.Edit<PtResourceTable>(
             0, [&](PtResourceTable& t) { t.resources = Offset<const PtResourceEntry>(end); });
       }},
      {"entries offset that wraps around", header([](PtResourceTable& t) {
         // Adding the size of two entries to this offset wraps around to a small number, which a
         // plain comparison of the end with the byte count would accept.
         t.resources = Offset<const PtResourceEntry>(UINTPTR_MAX - 8);
       })},
      {"entries misaligned",
       [](TableImage& image, const Layout& at) {
         image.Edit<PtResourceTable>(0, [&](PtResourceTable& t) {
           t.resources = Offset<const PtResourceEntry>(at.entries + 1);
         });
       }},
      {"name past the end",
       firstEntry([&](PtResourceEntry& e) { e.name = Offset<const char16_t>(kFar); })},
      {"name without a terminator",
       [](TableImage& image, const Layout& at) {
         // Added last and without a zero, so a search for the terminator meets the end of the
         // bytes first.
         size_t name = image.AddText(u"unterminated", false);
         image.Edit<PtResourceEntry>(
             at.entries, [&](PtResourceEntry& e) { e.name = Offset<const char16_t>(name); });
       }},
      {"type name longer than any name",
       [](TableImage& image, const Layout& at) {
         // This text lies inside the bytes and has its terminator, so only its length of 5000
         // units is at fault. It goes to the second entry, one record further on.
         size_t type = image.AddText(std::u16string(5000, u't'));
         image.Edit<PtResourceEntry>(at.entries + sizeof(PtResourceEntry), [&](PtResourceEntry& e) {
           e.typeName = Offset<const char16_t>(type);
         });
       }},
      {"data past the end",
       [](TableImage& image, const Layout& at) {
         // One byte more than is left after the data's start. In an image of 200 bytes with the
         // data at 60, the size becomes 141 and the data would end at 201.
         uint32_t size = static_cast<uint32_t>(image.bytes.size() - at.dataAt + 1);
         image.Edit<PtResourceEntry>(at.entries, [&](PtResourceEntry& e) { e.size = size; });
       }},
      {"data size far beyond the bytes",
       firstEntry([](PtResourceEntry& e) { e.size = 0xFFFFFFFF; })},
      {"no data", firstEntry([](PtResourceEntry& e) { e.data = nullptr; })},
      {"more string tables than the bytes hold",
       header([](PtResourceTable& t) { t.stringTableCount = 1u << 30; })},
      {"more strings than the bytes hold",
       [](TableImage& image, const Layout& at) {
         // The bytes hold two string entries, and the count now claims 1000.
         image.Edit<PtStringTable>(at.tables, [](PtStringTable& t) { t.count = 1000; });
       }},
      {"string length past the end", firstString([](PtStringEntry& s) { s.length = 0xFFFFFFFF; })},
      {"string not terminated at its length", firstString([](PtStringEntry& s) { s.length = 3; })},
      {"string text misaligned", firstString([](PtStringEntry& s) {
         // One byte further on the offset is odd, while char16_t needs an even one.
         s.text = Offset<const char16_t>(std::bit_cast<uintptr_t>(s.text) + 1);
       })},
      {"strings out of order", firstString([](PtStringEntry& s) { s.id = 5; })},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Layout at;
    TableImage image = PristineImage(&at);
    row.change(image, at);
    EXPECT_EQ(pt::res::ParseResourceTable(image.bytes), nullptr);
  }
}

// Whatever the bytes, reading them neither crashes nor reads outside them (the sanitizer
// build sees any stray read), and what parses can be looked up.
TEST(ResourceTable, RandomDamageNeverReadsOutsideTheBytes) {
  Layout at;
  const TableImage pristine = PristineImage(&at);
  // The fixed seed gives the same damage in every run, so a failing round can be repeated.
  std::mt19937 random(20240611);
  int parsed = 0;
  for (int round = 0; round < 3000; ++round) {
    TableImage image = pristine;
    // One to four single-bit flips. Two may hit the same bit and cancel out, so a round can leave
    // the image whole.
    int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i) {
      image.bytes[random() % image.bytes.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
    }
    // About one round in eight also cuts the image to a random shorter length, down to no bytes at
    // all.
    if (random() % 8 == 0) image.bytes.resize(random() % image.bytes.size());
    auto table = pt::res::ParseResourceTable(image.bytes);
    if (!table) continue;
    ++parsed;
    DWORD error = 0;
    // The results are ignored, since a flipped bit may have changed a name or an id. What counts
    // is that the lookups stay inside the bytes. In Windows naming "#7" is the text form of id 7.
    pt::res::FindEntryIn(table->Table(), u"greeting", u"TESTDATA", &error);
    pt::res::FindEntryIn(table->Table(), u"#7", u"TESTDATA", &error);
    pt::res::FindString(pt::res::StringTableByLanguage(table->Table(), 1033), 1);
  }
  // Without this the test would also pass if every image were refused and no lookup ever ran.
  EXPECT_GT(parsed, 0) << "damage to bytes no pointer covers still parses";
}

// A library's table damaged in memory: every lookup answers "no such resource".
class LibraryTableTest : public ::testing::Test {
 protected:
  using TableProc = PtResourceTable* (*)();

  // Every call needs its own FreeLibrary. A failed load is reported here but still returned as
  // null, as a fatal assertion cannot be used in a function that returns a value.
  HMODULE Load() {
    HMODULE module =
        LoadLibraryW(pt::FromNativePath(pt::test::BinDir() + "/libptrestablelib.so").c_str());
    EXPECT_NE(module, nullptr);
    return module;
  }
  // Gives the library's own table and not a copy, so a change made through it is what the lookups
  // then meet. Null when the export is missing.
  static PtResourceTable* TableOf(HMODULE module) {
    auto proc = reinterpret_cast<TableProc>(GetProcAddress(module, "PtResTestTable"));
    return proc ? proc() : nullptr;
  }
};

TEST_F(LibraryTableTest, DamageInMemoryIsNoSuchResource) {
  // The spelling is the one the library uses, so a comparison of text would match. Only the
  // address, on the test's own stack, tells it apart.
  const char16_t outside[] = u"TESTDATA";  // a name, but not the library's
  struct Row {
    const char* name;
    std::function<void(PtResourceTable&)> change;
  };
  const Row rows[] = {
      {"name at a wild address",
       [](PtResourceTable& t) {
         // The entries are const to readers, so the cast is needed to damage them in place. Here
         // the pointers are real addresses, which makes 16 an address and not an offset.
         const_cast<PtResourceEntry*>(t.resources)[0].name = Offset<const char16_t>(16);
       }},
      {"type name outside the library",
       [&](PtResourceTable& t) {
         const_cast<PtResourceEntry*>(t.resources)[0].typeName = outside;
       }},
      {"more resources than the library holds",
       [](PtResourceTable& t) { t.resourceCount = 1u << 28; }},
      {"data reaching past the library",
       [](PtResourceTable& t) { const_cast<PtResourceEntry*>(t.resources)[0].size = 0x7FFFFFFF; }},
      {"more string tables than the library holds",
       [](PtResourceTable& t) { t.stringTableCount = 1u << 28; }},
      {"string not terminated at its length",
       [](PtResourceTable& t) {
         // String 1 is "Hello" in this library too, so at length 2 an "l" stands where the
         // terminator belongs.
         const_cast<PtStringEntry*>(t.stringTables[0].strings)[0].length = 2;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HMODULE module = Load();
    PtResourceTable* table = TableOf(module);
    ASSERT_NE(table, nullptr);
    row.change(*table);
    // Cleared so that the error read below can only come from this lookup.
    SetLastError(0);
    // Both lookups must fail in every row, even where only the string tables or only the resources
    // were damaged: one bad part disables the whole table.
    EXPECT_EQ(FindResourceW(module, u"greeting", u"TESTDATA"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    // Starts as "x" so that the zero checked below shows that LoadStringW emptied the buffer on
    // failure.
    WCHAR text[16] = u"x";
    EXPECT_EQ(LoadStringW(module, 1, text, 16), 0);
    EXPECT_EQ(text[0], 0);
    // Unloaded, so that the next load maps the library's own table again.
    EXPECT_TRUE(FreeLibrary(module));
  }

  HMODULE module = Load();
  HRSRC found = FindResourceW(module, u"greeting", u"TESTDATA");
  ASSERT_NE(found, nullptr) << "a fresh load serves the undamaged table";
  EXPECT_EQ(SizeofResource(module, found), 5u);
  WCHAR text[16];
  // The length returned leaves out the terminator, which is written all the same and ends the text
  // read below.
  EXPECT_EQ(LoadStringW(module, 1, text, 16), 5);
  EXPECT_EQ(std::u16string(text), u"Hello");
  FreeLibrary(module);
}

}  // namespace
