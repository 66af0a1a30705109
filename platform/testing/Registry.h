#pragma once
// The registry as the user's system would set it: tests and the demo host write values the
// module reads through RegOpenKeyExW / RegQueryValueExW. Keys are full paths
// ("HKEY_CURRENT_USER\Software\..."); each call rewrites "registry.json" under the data root.

#include <cstdint>
#include <string_view>

namespace pt::testing {

void SetRegistryDword(std::u16string_view key, std::u16string_view name, uint32_t value);
void SetRegistryString(std::u16string_view key, std::u16string_view name,
                       std::u16string_view value);
// Removes the value; a key left without values goes too.
void DeleteRegistryValue(std::u16string_view key, std::u16string_view name);

}  // namespace pt::testing
