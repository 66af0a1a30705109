#include "win32/shell/ComObjectBase.h"

namespace pt {

namespace {
std::atomic<int> g_liveComObjects{0};
}

ComObjectBase::ComObjectBase() { g_liveComObjects.fetch_add(1); }
ComObjectBase::~ComObjectBase() { g_liveComObjects.fetch_sub(1); }

int ComObjectBase::LiveObjects() { return g_liveComObjects.load(); }

ULONG ComObjectBase::AddRefImpl() { return m_refs.fetch_add(1) + 1; }

ULONG ComObjectBase::ReleaseImpl() {
  const ULONG left = m_refs.fetch_sub(1) - 1;
  if (left == 0) delete this;
  return left;
}

}  // namespace pt
