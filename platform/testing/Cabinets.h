#pragma once
// Test cabinets: written with libgcab, with any name bytes, attributes (the UTF-8 mark
// included), dates and times, then patched where the archive itself must lie or continue.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pt::testing {

struct CabinetEntry {
  std::string name;  // raw bytes as the archive stores them
  std::string bytes;
  uint16_t date = 0x5A21;  // 2025-01-01
  uint16_t time = 0x6000;  // 12:00:00
  uint16_t attribs = 0;
};

// An archive of one folder holding the entries in order; compressed unless asked not to.
// Empty when two entries share a name (as stored, with "/" read as "\\").
std::string MakeCabinet(const std::vector<CabinetEntry>& entries, bool compress = true);

// The first four bytes ("CRYP", "XXXX").
void SetCabinetSignature(std::string* cabinet, std::string_view signature);
// Marks the archive as continued by another (names as stored, without a folder).
void SetNextCabinet(std::string* cabinet, std::string_view nextName, std::string_view nextDisk);
// Sets the folder index of an entry: 0xFFFD continued from the previous archive, 0xFFFE
// continued in the next one, 0xFFFF both.
void SetEntryFolder(std::string* cabinet, size_t entry, uint16_t folder);

}  // namespace pt::testing
