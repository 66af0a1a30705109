#pragma once
// A node of the controller tree: it owns its child controllers, knows its owner and its id,
// and answers the dialog builder of the layouts its view loads.

#include <unordered_map>
#include <vector>

#include "duilib/DialogBuilderCallback.h"
#include "win32/WinTypes.h"

class CPTUIViewBase;
namespace DuiLib {
class CPaintManagerUI;
}

class CPTUIControllerBase : public DuiLib::IDialogBuilderCallback {
 public:
  CPTUIControllerBase(CPTUIControllerBase* owner, UINT controllerId);

  // No custom control unless a derived controller makes one.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;

  // Deletes every child, in the order they were added.
  virtual ~CPTUIControllerBase();
  virtual CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) = 0;
  virtual CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) = 0;
  virtual CPTUIViewBase* GetView() = 0;

  CPTUIControllerBase* FindChildController(UINT controllerId) const;
  // 1 when appended; 0 for null or an id already present, and the caller keeps the child.
  int AddChildController(CPTUIControllerBase* child);
  // Takes the child with the id out of the children without deleting it; null when none.
  CPTUIControllerBase* RemoveChildController(UINT controllerId);
  // A controller taken out of one tree (a page handed to its own window) gets another id
  // before it joins a tree again.
  void SetControllerId(UINT controllerId) { m_controllerId = controllerId; }

  CPTUIControllerBase* GetOwner() const { return m_pOwner; }
  UINT GetControllerId() const { return m_controllerId; }

  CPTUIControllerBase(const CPTUIControllerBase&) = delete;
  CPTUIControllerBase& operator=(const CPTUIControllerBase&) = delete;

 private:
  std::vector<CPTUIControllerBase*> m_children;
  // The children by id: a chat page finds one of a hundred pages without a walk.
  std::unordered_map<UINT, CPTUIControllerBase*> m_childrenById;
  CPTUIControllerBase* m_pOwner;
  UINT m_controllerId;
};
