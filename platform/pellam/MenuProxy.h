#pragma once
// The proxy of one menu: answers a client's questions by asking the menu's stub each time,
// so it never holds a stale view of the items.

#include <vector>

#include "pellam/Pellam.h"

namespace pt::pellam {

class CMenuProxy : public IKAccProxyObject {
 public:
  explicit CMenuProxy(IKAccViewMenuStub* stub) : m_stub(stub) {}
  virtual ~CMenuProxy() = default;

  int GetChildCount() override;
  int GetChildName(int child, LPWSTR name, int cchName) override;
  int GetFocusedChild() override;
  BOOL GetLocation(int child, RECT* rect) override;
  BOOL DoDefaultAction(int child) override;

  IKAccViewMenuStub* Stub() const { return m_stub; }

  // The proxies alive now, oldest first.
  static std::vector<CMenuProxy*> Live();
  static CMenuProxy* Create(IKAccViewMenuStub* stub);
  static bool Destroy(IKAccProxyObject* proxy);

 private:
  IKAccViewMenuItemStub* Item(int child);

  IKAccViewMenuStub* m_stub;
};

}  // namespace pt::pellam
