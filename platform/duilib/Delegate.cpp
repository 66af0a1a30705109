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
  return static_cast<int>(std::count_if(m_aDelegates.begin(), m_aDelegates.end(),
                                        [](auto& d) { return d != nullptr; }));
}

void CEventSource::operator+=(const CDelegateBase& d) {
  for (auto& p : m_aDelegates)
    if (p && p->Equals(d)) return;
  m_aDelegates.emplace_back(d.Copy());
}

void CEventSource::operator-=(const CDelegateBase& d) {
  for (auto& p : m_aDelegates) {
    if (p && p->Equals(d)) {
      // A delegate may remove itself while it runs: keep it alive until the source is idle.
      m_aRemoved.push_back(std::move(p));
      break;
    }
  }
  if (m_nRunning == 0) Compact();
}

bool CEventSource::operator()(void* param) {
  ++m_nRunning;
  bool result = true;
  for (size_t i = 0; i < m_aDelegates.size(); ++i) {  // size may grow while running
    CDelegateBase* d = m_aDelegates[i].get();
    if (d && !(*d)(param)) {
      result = false;
      break;
    }
  }
  if (--m_nRunning == 0) Compact();
  return result;
}

void CEventSource::Compact() {
  m_aRemoved.clear();
  m_aDelegates.erase(std::remove(m_aDelegates.begin(), m_aDelegates.end(), nullptr),
                     m_aDelegates.end());
}

}  // namespace DuiLib
