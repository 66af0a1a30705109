// The crash reporter as far as the client uses it: named properties that a report would
// carry. It keeps every property it is given, in order, for as long as it is loaded; the
// reading export lets the host print them and tests check them.

#include <mutex>
#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace {

struct Property {
  std::u16string name;
  std::u16string value;
  int flags;
};

std::mutex g_mutex;
std::vector<Property> g_properties;

}  // namespace

// 0 when the property is kept; 1 for a missing name or value.
extern "C" PT_EXPORT int crAddPropertyW(const WCHAR* name, const WCHAR* value, int flags) {
  if (!name || !value || !*name) return 1;
  std::lock_guard<std::mutex> lock(g_mutex);
  g_properties.push_back({name, value, flags});
  return 0;
}

// The property kept at `index` (0 first): its name, value and flags, valid until the next
// property is added. 0 past the last one.
extern "C" PT_EXPORT int crGetPropertyW(int index, const WCHAR** name, const WCHAR** value,
                                        int* flags) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (index < 0 || static_cast<size_t>(index) >= g_properties.size()) return 0;
  const Property& p = g_properties[static_cast<size_t>(index)];
  if (name) *name = p.name.c_str();
  if (value) *value = p.value.c_str();
  if (flags) *flags = p.flags;
  return 1;
}
