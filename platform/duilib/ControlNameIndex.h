#pragma once
// A window's controls by name: open addressing over one array of (hash, control) slots.
// The index keeps no copy of a name: it compares against the control's own name, which a
// control changes only after it left the index. A look-up reads one run of adjacent slots
// and the control it finds, so registering or forgetting a control costs the same however
// many are named.

#include <cstddef>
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
  size_t Size() const { return m_count; }

 private:
  struct Slot {
    size_t hash = 0;
    CControlUI* control = nullptr;  // null: empty
  };
  static std::u16string_view NameOf(const CControlUI* control);
  // The slot holding the name, or the empty slot where it would go.
  size_t Probe(std::u16string_view name, size_t hash) const;
  void Grow();

  std::vector<Slot> m_slots;  // a power of two long, never more than three quarters full
  size_t m_count = 0;
};

}  // namespace DuiLib
