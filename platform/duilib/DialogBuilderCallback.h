#pragma once
// What a dialog builder asks of its owner: controls for the classes of a layout, then a
// word once the tree is built. The slots and their order are part of every window and
// controller that derives from this.

#include "win32/WinTypes.h"

namespace DuiLib {

class CControlUI;
class CPaintManagerUI;

class IDialogBuilderCallback {
 public:
  // A control for a layout tag, or null to let the builder use its own class.
  virtual CControlUI* CreateControl(LPCTSTR pstrClass) = 0;
  virtual CControlUI* CreateControlEx(LPCTSTR pstrClass, CPaintManagerUI* pManager) = 0;
  // Called once when the whole tree is built (and added to the parent, when one is given),
  // with its root, the number of the layout resource it was built from (0 for a layout
  // given as text) and the paint manager it was built for.
  virtual void QelInitModuleEx(CControlUI* pControl, UINT uLayoutId, CPaintManagerUI* pManager);
  // Called for each control when it, its attributes and its children are complete.
  virtual void OnCreateControlDone(CControlUI* pControl, LPCTSTR pstrClass);

 protected:
  ~IDialogBuilderCallback() = default;
};

}  // namespace DuiLib
