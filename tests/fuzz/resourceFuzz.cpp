// The module-resource lookups over a table of any content: FindResourceW and its friends,
// LoadStringW, and the string tables of the resource runtime. No lookup takes a byte buffer,
// so this program is itself the module: it exports the resource table's entry point and
// answers a table built from the input, and the lookups reach it through the module handle
// of the executable, as they reach the resource library's.
//
// The input is read as a small program: counts, ids, names and data for the resource
// entries and the string tables, then the lookups to make. Every pointer of the table is
// sound and every size true to what it points at; what the input chooses is everything
// else (ids, names in any form, empty and repeated entries, strings out of order).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "quarn/Quarn.h"
#include "skarn/LoadResString.h"
#include "win32/Win32.h"
#include "win32/res/ResourceTable.h"

namespace {

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ >= size_; }
  uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t U16() {
    uint16_t low = U8();
    return static_cast<uint16_t>(low | (U8() << 8));
  }
  uint32_t U32() {
    uint32_t low = U16();
    return low | (static_cast<uint32_t>(U16()) << 16);
  }
  // A name: its length, then one unit per byte (letters, digits and '#' mostly, so that
  // names collide with each other and with "#123" forms), or a raw UTF-16 unit after 0xFF.
  std::u16string Name() {
    std::u16string name;
    for (uint8_t n = U8() % 12; n > 0; --n) {
      uint8_t b = U8();
      name +=
          b == 0xFF ? static_cast<char16_t>(U16() | 1) : static_cast<char16_t>(b < 0x20 ? u'#' : b);
    }
    return name;
  }
  std::vector<uint8_t> Bytes() {
    std::vector<uint8_t> out;
    for (uint16_t n = U16() % 512; n > 0 && !AtEnd(); --n) out.push_back(U8());
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// The table of the current input and everything it points at.
struct Table {
  std::deque<std::u16string> texts;
  std::deque<std::vector<uint8_t>> blobs;
  std::vector<PtResourceEntry> entries;
  std::deque<std::vector<PtStringEntry>> strings;
  std::vector<PtStringTable> stringTables;
  PtResourceTable table{};
};

Table* g_table = nullptr;

const char16_t* Keep(Table& t, std::u16string text) {
  t.texts.push_back(std::move(text));
  return t.texts.back().c_str();
}

void Build(Table& t, Reader& in) {
  t.table.version = (in.U8() & 0x0F) == 0x0F ? 2u : PT_RESOURCE_TABLE_VERSION;
  for (uint8_t n = in.U8() % 24; n > 0; --n) {
    PtResourceEntry e{};
    uint8_t form = in.U8();
    e.typeId = in.U16();
    if (form & 1) {
      e.typeName = Keep(t, in.Name());
      e.typeId = 0;
    }
    e.id = in.U16();
    if (form & 2) {
      e.name = Keep(t, in.Name());
      e.id = 0;
    }
    t.blobs.push_back(in.Bytes());
    e.data = t.blobs.back().empty() ? nullptr : t.blobs.back().data();
    e.size = static_cast<uint32_t>(t.blobs.back().size());
    t.entries.push_back(e);
  }
  for (uint8_t n = in.U8() % 4; n > 0; --n) {
    PtStringTable st{};
    st.tableId = (in.U8() & 1) ? 4101u + in.U8() % 3 : in.U32();
    st.langId = (in.U8() & 1) ? 1033 : in.U16();
    t.strings.emplace_back();
    bool sorted = in.U8() & 1;
    for (uint8_t k = in.U8() % 32; k > 0; --k) {
      uint32_t id = in.U8() & 1 ? in.U8() : in.U32();
      std::u16string text = in.Name();
      uint32_t length = static_cast<uint32_t>(text.size());
      t.strings.back().push_back(PtStringEntry{id, Keep(t, std::move(text)), length});
    }
    if (sorted)
      std::sort(t.strings.back().begin(), t.strings.back().end(),
                [](const PtStringEntry& a, const PtStringEntry& b) { return a.id < b.id; });
    st.count = static_cast<uint32_t>(t.strings.back().size());
    st.strings = t.strings.back().empty() ? nullptr : t.strings.back().data();
    t.stringTables.push_back(st);
  }
  t.table.resourceCount = static_cast<uint32_t>(t.entries.size());
  t.table.resources = t.entries.empty() ? nullptr : t.entries.data();
  t.table.stringTableCount = static_cast<uint32_t>(t.stringTables.size());
  t.table.stringTables = t.stringTables.empty() ? nullptr : t.stringTables.data();
}

// A name or type to look up: a number, "#" and digits, or a name.
struct Wanted {
  std::u16string text;
  WORD number = 0;
  LPCWSTR Get() const { return text.empty() ? MAKEINTRESOURCEW(number) : text.c_str(); }
};

Wanted ReadWanted(Reader& in) {
  Wanted w;
  switch (in.U8() % 3) {
    case 0: w.number = in.U16(); break;
    case 1: w.text = u"#" + std::u16string(in.Name()); break;
    default: w.text = in.Name(); break;
  }
  if (w.text.empty() && w.number == 0) w.number = 1;
  return w;
}

bool Within(const PtResourceEntry& e, const void* p) {
  return std::any_of(g_table->entries.begin(), g_table->entries.end(),
                     [&](const PtResourceEntry& x) { return &x == &e; }) &&
         p == e.data;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const PtResourceTable* PtResources() {
  return g_table ? &g_table->table : nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;
  Reader in(data, size);
  Table table;
  Build(table, in);
  g_table = &table;
  HMODULE self = GetModuleHandleW(nullptr);

  for (int i = 0; i < 16 && !in.AtEnd(); ++i) {
    Wanted type = ReadWanted(in), name = ReadWanted(in);
    HRSRC found = FindResourceW(self, name.Get(), type.Get());
    if (!found) continue;
    HGLOBAL loaded = LoadResource(self, found);
    DWORD bytes = SizeofResource(self, found);
    const auto* entry = reinterpret_cast<const PtResourceEntry*>(found);
    PTUI_FUZZ_CHECK(Within(*entry, LockResource(loaded)) && bytes == entry->size,
                    "a resource found is an entry of the table with its own bytes");
  }

  WCHAR buffer[16];
  for (int i = 0; i < 8 && !in.AtEnd(); ++i) {
    UINT id = in.U8() & 1 ? in.U8() : in.U32();
    int size = in.U8() % 17;
    int got = LoadStringW(self, id, buffer, size);
    PTUI_FUZZ_CHECK(got >= 0 && (size == 0 || got < size), "a string fits the buffer it is given");
  }

  // The runtime's languages, each string falling back to English.
  if (QuarnStartup(self, 0)) {
    for (UINT t : {4101u, 4102u, 4103u, 4200u}) {
      LoadResXml(t);
      for (const PtStringTable& st : table.stringTables)
        for (uint32_t k = 0; k < st.count && k < 8; ++k) {
          LPCWSTR text = Skarn::LoadResStringEx(st.strings[k].id, (k & 1) ? -1 : 3);
          PTUI_FUZZ_CHECK(text, "a string id answers a text, empty when it has none");
        }
    }
    QuarnShutdown();
  }
  g_table = nullptr;
  pt::fuzz::EndInput();
  return 0;
}
