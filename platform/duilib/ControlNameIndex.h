#pragma once
// A window's controls by name: open addressing over an array of small (hash, entry) slots,
// the entries a dense array of controls. The index keeps no copy of a name: it compares
// against the control's own name, which a control changes only after it left the index. A
// slot is 8 bytes, so the array a probe walks stays a quarter of the controls' pointers and
// hashes it would otherwise hold inline, and more of it stays in the cache while a window
// of tens of thousands of names is built or emptied. Registering or forgetting a control
// costs the same however many are named.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace DuiLib {

class CControlUI;

class CControlNameIndex {
 public:
  CControlUI* Find(std::u16string_view name) const;
  // Adds the control under its own name; false (and nothing changes) when the name is
  // empty or held.
  bool Insert(CControlUI* control);
  // Removes the control when it is the one holding its name.
  bool Erase(CControlUI* control);
  size_t Size() const { return m_controls.size(); }

 private:
  struct Slot {
    uint32_t hash = 0;
    uint32_t entry = 0;  // index into m_controls plus one; 0: empty
  };
  static std::u16string_view NameOf(const CControlUI* control);
  static uint32_t HashOf(std::u16string_view name);
  // The slot holding the name, or the empty slot where it would go.
  size_t Probe(std::u16string_view name, uint32_t hash) const;
  void Grow();

  std::vector<Slot> m_slots;  // a power of two long, never more than three quarters full
  // Dense, in no order; a removed entry takes the last one's place.
  std::vector<CControlUI*> m_controls;
  std::vector<uint32_t> m_hashes;  // beside m_controls: finds the slot of a moved entry
};

}  // namespace DuiLib
