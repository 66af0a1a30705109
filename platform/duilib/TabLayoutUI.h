#pragma once
// Pages of which only the selected one is shown, in the whole content area.

#include "duilib/ContainerUI.h"

namespace DuiLib {

class CTabLayoutUI : public CContainerUI {
 public:
  CTabLayoutUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  bool Add(CControlUI* control) override;
  bool AddAt(CControlUI* control, int index) override;
  bool Remove(CControlUI* control) override;
  void RemoveAll() override;
  int GetCurSel() const { return m_iCurSel; }
  // Shows page index (and hides the others); false for an index out of range.
  bool SelectItem(int index);
  bool SelectItem(CControlUI* control) { return SelectItem(GetItemIndex(control)); }
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;

 private:
  void ApplySelection();
  int m_iCurSel = -1;
  int m_iInitSel = 0;
};

}  // namespace DuiLib
