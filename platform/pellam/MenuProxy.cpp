#include "pellam/MenuProxy.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "win32/Utf.h"

namespace pt::pellam {

namespace {

struct Registry {
  std::mutex lock;
  std::vector<std::unique_ptr<CMenuProxy>> live;
};

Registry& Proxies() {
  static Registry registry;
  return registry;
}

}  // namespace

int CMenuProxy::GetChildCount() { return std::max(0, m_stub->GetItemCount()); }

IKAccViewMenuItemStub* CMenuProxy::Item(int child) {
  if (child < 1 || child > GetChildCount()) return nullptr;
  return m_stub->GetItem(child - 1);
}

int CMenuProxy::GetChildName(int child, LPWSTR name, int cchName) {
  if (!name || cchName <= 0) return 0;
  name[0] = 0;
  IKAccViewMenuItemStub* item = Item(child);
  if (!item) return 0;
  std::u16string_view text = pt::WideView(item->GetName());
  int copy = std::min<int>(static_cast<int>(text.size()), cchName - 1);
  std::copy(text.begin(), text.begin() + copy, name);
  name[copy] = 0;
  return copy;
}

int CMenuProxy::GetFocusedChild() {
  int index = m_stub->GetFocusedItemIndex();
  return index >= 0 && index < GetChildCount() ? index + 1 : 0;
}

BOOL CMenuProxy::GetLocation(int child, RECT* rect) {
  if (!rect) return FALSE;
  if (child == 0) {
    *rect = m_stub->GetMenuRect();
    return TRUE;
  }
  if (!Item(child)) return FALSE;
  *rect = m_stub->GetItemRect(child - 1);
  return TRUE;
}

BOOL CMenuProxy::DoDefaultAction(int child) {
  if (!Item(child)) return FALSE;
  m_stub->DoItemAction(child - 1);
  return TRUE;
}

std::vector<CMenuProxy*> CMenuProxy::Live() {
  Registry& r = Proxies();
  std::lock_guard<std::mutex> guard(r.lock);
  std::vector<CMenuProxy*> out;
  for (const auto& p : r.live) out.push_back(p.get());
  return out;
}

CMenuProxy* CMenuProxy::Create(IKAccViewMenuStub* stub) {
  Registry& r = Proxies();
  std::lock_guard<std::mutex> guard(r.lock);
  r.live.push_back(std::make_unique<CMenuProxy>(stub));
  return r.live.back().get();
}

bool CMenuProxy::Destroy(IKAccProxyObject* proxy) {
  std::unique_ptr<CMenuProxy> gone;
  Registry& r = Proxies();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = std::find_if(r.live.begin(), r.live.end(),
                         [proxy](const auto& p) { return p.get() == proxy; });
  if (it == r.live.end()) return false;
  gone = std::move(*it);
  r.live.erase(it);
  return true;
}

}  // namespace pt::pellam
