#include "duilib/ControlNameIndex.h"

#include <functional>

#include "duilib/ControlUI.h"

namespace DuiLib {

std::u16string_view CControlNameIndex::NameOf(const CControlUI* control) {
  return control->m_sName.View();
}

uint32_t CControlNameIndex::HashOf(std::u16string_view name) {
  const uint64_t h = std::hash<std::u16string_view>()(name);
  return static_cast<uint32_t>(h ^ (h >> 32));
}

size_t CControlNameIndex::Probe(std::u16string_view name, uint32_t hash) const {
  const size_t mask = m_slots.size() - 1;
  size_t i = hash & mask;
  while (m_slots[i].entry &&
         (m_slots[i].hash != hash || NameOf(m_controls[m_slots[i].entry - 1]) != name))
    i = (i + 1) & mask;
  return i;
}

CControlUI* CControlNameIndex::Find(std::u16string_view name) const {
  if (m_controls.empty() || name.empty()) return nullptr;
  const Slot& slot = m_slots[Probe(name, HashOf(name))];
  return slot.entry ? m_controls[slot.entry - 1] : nullptr;
}

bool CControlNameIndex::Insert(CControlUI* control) {
  std::u16string_view name = NameOf(control);
  if (name.empty()) return false;
  // Up to three quarters full: runs stay a few slots long and the array stays small.
  if ((m_controls.size() + 1) * 4 > m_slots.size() * 3) Grow();
  const uint32_t hash = HashOf(name);
  Slot& slot = m_slots[Probe(name, hash)];
  if (slot.entry) return false;
  m_controls.push_back(control);
  m_hashes.push_back(hash);
  slot = {hash, static_cast<uint32_t>(m_controls.size())};
  return true;
}

bool CControlNameIndex::Erase(CControlUI* control) {
  if (m_controls.empty()) return false;
  std::u16string_view name = NameOf(control);
  if (name.empty()) return false;
  const size_t mask = m_slots.size() - 1;
  size_t hole = Probe(name, HashOf(name));
  const uint32_t entry = m_slots[hole].entry;
  if (!entry || m_controls[entry - 1] != control) return false;
  m_slots[hole] = Slot();
  // Later slots of the run move back into the hole unless their home lies after it, so
  // every name stays reachable from its home without markers of removed names.
  for (size_t i = (hole + 1) & mask; m_slots[i].entry; i = (i + 1) & mask) {
    size_t home = m_slots[i].hash & mask;
    bool homeAfterHole = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
    if (homeAfterHole) continue;
    m_slots[hole] = m_slots[i];
    m_slots[i] = Slot();
    hole = i;
  }
  // The last entry fills the removed one's place; its slot is found by its kept hash, so
  // the control it names is not read.
  const uint32_t last = static_cast<uint32_t>(m_controls.size());
  if (entry != last) {
    m_controls[entry - 1] = m_controls[last - 1];
    m_hashes[entry - 1] = m_hashes[last - 1];
    size_t i = m_hashes[entry - 1] & mask;
    while (m_slots[i].entry != last) i = (i + 1) & mask;
    m_slots[i].entry = entry;
  }
  m_controls.pop_back();
  m_hashes.pop_back();
  return true;
}

void CControlNameIndex::Grow() {
  std::vector<Slot> old;
  old.swap(m_slots);
  m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot());
  const size_t mask = m_slots.size() - 1;
  for (const Slot& s : old) {
    if (!s.entry) continue;
    size_t i = s.hash & mask;
    while (m_slots[i].entry) i = (i + 1) & mask;
    m_slots[i] = s;
  }
}

}  // namespace DuiLib
