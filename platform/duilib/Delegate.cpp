#include "duilib/Delegate.h"

#include <algorithm>
#include <cstdint>

namespace DuiLib {

CDelegateBase::CDelegateBase(void* object, const void* method, size_t size)
    : m_pObject(object), m_size(size) {
  std::memset(m_method, 0, sizeof(m_method));
  std::memcpy(m_method, method, std::min(size, sizeof(m_method)));
}

bool CDelegateBase::Equals(const CDelegateBase& rhs) const {
  return m_pObject == rhs.m_pObject && m_size == rhs.m_size &&
         std::memcmp(m_method, rhs.m_method, m_size) == 0;
}

size_t CDelegateBase::Hash() const {
  // FNV-1a over the object's address and the method's bytes: the fields Equals compares.
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](const unsigned char* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  const void* object = m_pObject;
  mix(reinterpret_cast<const unsigned char*>(&object), sizeof(object));
  mix(m_method, std::min(m_size, sizeof(m_method)));
  return static_cast<size_t>(hash);
}

CEventSource::operator bool() const { return GetCount() > 0; }

int CEventSource::GetCount() const {
  if (!m_pLists) return 0;
  return static_cast<int>(std::count_if(m_pLists->delegates.begin(), m_pLists->delegates.end(),
                                        [](auto& d) { return d != nullptr; }));
}

void CEventSource::operator+=(const CDelegateBase& d) {
  if (!m_pLists) m_pLists = std::make_unique<Lists>();
  for (auto& p : m_pLists->delegates)
    if (p && p->Equals(d)) return;
  m_pLists->delegates.emplace_back(d.Copy());
}

void CEventSource::operator-=(const CDelegateBase& d) {
  if (!m_pLists) return;
  for (auto& p : m_pLists->delegates) {
    if (p && p->Equals(d)) {
      // A delegate may remove itself while it runs: keep it alive until the source is idle.
      m_pLists->removed.push_back(std::move(p));
      break;
    }
  }
  if (m_pLists->running == 0) Compact();
}

bool CEventSource::operator()(void* param) {
  if (!m_pLists) return true;
  // The lists stay while the source runs: a delegate may add or remove, never drop them.
  Lists& lists = *m_pLists;
  ++lists.running;
  bool result = true;
  for (size_t i = 0; i < lists.delegates.size(); ++i) {  // size may grow while running
    CDelegateBase* d = lists.delegates[i].get();
    if (d && !(*d)(param)) {
      result = false;
      break;
    }
  }
  if (--lists.running == 0) Compact();
  return result;
}

void CEventSource::Compact() {
  m_pLists->removed.clear();
  auto& delegates = m_pLists->delegates;
  delegates.erase(std::remove(delegates.begin(), delegates.end(), nullptr), delegates.end());
}

}  // namespace DuiLib
