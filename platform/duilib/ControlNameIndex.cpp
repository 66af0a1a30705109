#include "duilib/ControlNameIndex.h"

#include <functional>

#include "duilib/ControlUI.h"

namespace DuiLib {

std::u16string_view CControlNameIndex::NameOf(const CControlUI* control) {
  return control->m_sName.View();
}

size_t CControlNameIndex::Probe(std::u16string_view name, size_t hash) const {
  const size_t mask = m_slots.size() - 1;
  size_t i = hash & mask;
  while (m_slots[i].control && (m_slots[i].hash != hash || NameOf(m_slots[i].control) != name))
    i = (i + 1) & mask;
  return i;
}

CControlUI* CControlNameIndex::Find(std::u16string_view name) const {
  if (m_count == 0 || name.empty()) return nullptr;
  return m_slots[Probe(name, std::hash<std::u16string_view>()(name))].control;
}

bool CControlNameIndex::Insert(CControlUI* control) {
  std::u16string_view name = NameOf(control);
  if (name.empty()) return false;
  // Up to three quarters full: runs stay a few slots long, and the array of a window with
  // tens of thousands of names is half what it would be at one half, so more of it stays in
  // the cache while the window is built.
  if ((m_count + 1) * 4 > m_slots.size() * 3) Grow();
  const size_t hash = std::hash<std::u16string_view>()(name);
  Slot& slot = m_slots[Probe(name, hash)];
  if (slot.control) return false;
  slot = {hash, control};
  ++m_count;
  return true;
}

bool CControlNameIndex::Erase(CControlUI* control) {
  if (m_count == 0) return false;
  std::u16string_view name = NameOf(control);
  if (name.empty()) return false;
  const size_t mask = m_slots.size() - 1;
  size_t hole = Probe(name, std::hash<std::u16string_view>()(name));
  if (m_slots[hole].control != control) return false;
  m_slots[hole] = Slot();
  --m_count;
  // Later slots of the run move back into the hole unless their home lies after it, so
  // every name stays reachable from its home without markers of removed names.
  for (size_t i = (hole + 1) & mask; m_slots[i].control; i = (i + 1) & mask) {
    size_t home = m_slots[i].hash & mask;
    bool homeAfterHole = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
    if (homeAfterHole) continue;
    m_slots[hole] = m_slots[i];
    m_slots[i] = Slot();
    hole = i;
  }
  return true;
}

void CControlNameIndex::Grow() {
  std::vector<Slot> old;
  old.swap(m_slots);
  m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot());
  const size_t mask = m_slots.size() - 1;
  for (const Slot& s : old) {
    if (!s.control) continue;
    size_t i = s.hash & mask;
    while (m_slots[i].control) i = (i + 1) & mask;
    m_slots[i] = s;
  }
}

}  // namespace DuiLib
