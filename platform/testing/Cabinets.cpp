#include "testing/Cabinets.h"

#include <gio/gio.h>
#include <libgcab.h>

#include <cstring>

namespace pt::testing {
namespace {

uint32_t U32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
void Put16(std::string* b, size_t at, uint16_t v) {
  (*b)[at] = static_cast<char>(v & 0xFF);
  (*b)[at + 1] = static_cast<char>(v >> 8);
}
void Put32(std::string* b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) (*b)[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Offset of each file entry in the file table.
std::vector<size_t> EntryOffsets(const std::string& b) {
  std::vector<size_t> out;
  size_t at = U32(b, 16);
  unsigned count = static_cast<unsigned char>(b[28]) | (static_cast<unsigned char>(b[29]) << 8);
  for (unsigned i = 0; i < count && at + 16 < b.size(); ++i) {
    out.push_back(at);
    at = b.find('\0', at + 16) + 1;
  }
  return out;
}

}  // namespace

std::string MakeCabinet(const std::vector<CabinetEntry>& entries, bool compress) {
  // The library keeps one file per name, so a second entry of a name would have no file
  // entry of its own to carry its date and attributes.
  auto stored_name = [](std::string name) {
    for (char& c : name)
      if (c == '/') c = '\\';
    return name;
  };
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j)
      if (stored_name(entries[i].name) == stored_name(entries[j].name)) return {};
  GCabCabinet* cabinet = gcab_cabinet_new();
  GCabFolder* folder = gcab_folder_new(compress ? GCAB_COMPRESSION_MSZIP : GCAB_COMPRESSION_NONE);
  for (const auto& entry : entries) {
    GBytes* bytes = g_bytes_new(entry.bytes.data(), entry.bytes.size());
    GCabFile* file = gcab_file_new_with_bytes(entry.name.c_str(), bytes);
    gcab_folder_add_file(folder, file, FALSE, nullptr, nullptr);
    g_object_unref(file);
    g_bytes_unref(bytes);
  }
  gcab_cabinet_add_folder(cabinet, folder, nullptr);
  g_object_unref(folder);
  GOutputStream* out = g_memory_output_stream_new_resizable();
  std::string written;
  if (gcab_cabinet_write_simple(cabinet, out, nullptr, nullptr, nullptr, nullptr) &&
      g_output_stream_close(out, nullptr, nullptr)) {
    auto* memory = G_MEMORY_OUTPUT_STREAM(out);
    written.assign(static_cast<const char*>(g_memory_output_stream_get_data(memory)),
                   g_memory_output_stream_get_data_size(memory));
  }
  g_object_unref(out);
  g_object_unref(cabinet);
  // File entries are matched to the given entries by name: the library need not write them
  // in the order they were added.
  for (size_t at : EntryOffsets(written)) {
    const std::string name(written.c_str() + at + 16);
    for (const auto& entry : entries) {
      if (stored_name(entry.name) != name) continue;
      Put16(&written, at + 10, entry.date);
      Put16(&written, at + 12, entry.time);
      Put16(&written, at + 14, entry.attribs);
      // libgcab stores "/" as "\": the archive gets the name's bytes as given.
      if (entry.name != name) written.replace(at + 16, entry.name.size(), entry.name);
      break;
    }
  }
  return written;
}

void SetCabinetSignature(std::string* cabinet, std::string_view signature) {
  for (size_t i = 0; i < 4 && i < signature.size() && i < cabinet->size(); ++i)
    (*cabinet)[i] = signature[i];
}

void SetNextCabinet(std::string* cabinet, std::string_view nextName, std::string_view nextDisk) {
  std::string names = std::string(nextName) + '\0' + std::string(nextDisk) + '\0';
  auto delta = static_cast<uint32_t>(names.size());
  // The names follow the fixed header (the archives written here have no reserve and no
  // previous archive); every absolute offset behind them moves.
  unsigned folders = static_cast<unsigned char>((*cabinet)[26]) |
                     (static_cast<unsigned char>((*cabinet)[27]) << 8);
  for (unsigned i = 0; i < folders; ++i) {
    size_t at = 36 + 8 * i;
    Put32(cabinet, at, U32(*cabinet, at) + delta);
  }
  Put32(cabinet, 8, U32(*cabinet, 8) + delta);
  Put32(cabinet, 16, U32(*cabinet, 16) + delta);
  unsigned flags = static_cast<unsigned char>((*cabinet)[30]) |
                   (static_cast<unsigned char>((*cabinet)[31]) << 8);
  Put16(cabinet, 30, static_cast<uint16_t>(flags | 0x2));
  cabinet->insert(36, names);
}

void SetEntryFolder(std::string* cabinet, size_t entry, uint16_t folder) {
  std::vector<size_t> offsets = EntryOffsets(*cabinet);
  if (entry < offsets.size()) Put16(cabinet, offsets[entry] + 8, folder);
}

}  // namespace pt::testing
