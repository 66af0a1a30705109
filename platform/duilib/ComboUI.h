#pragma once
// A combo box: a closed box showing the selected item's text and a drop list of its items.
// The items are children the combo owns but does not lay out; each carries its tag
// (`SetTag`). Opening the list (a click, `Activate`) sends "cmb_before_dropdown" and
// "cmb_after_dropdown"; closing it (`ExitDropList`, Escape, a pick) sends
// "cmb_dropdown_closed". A change of selection sends "itemselect" (wParam new, lParam old).

#include "duilib/ContainerUI.h"

namespace DuiLib {

class CComboUI : public CContainerUI {
 public:
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // Adds a text item with the tag; answers the item.
  CControlUI* AddItem(LPCTSTR text, UINT_PTR tag);
  bool Add(CControlUI* control) override;
  bool AddAt(CControlUI* control, int index) override;
  bool Remove(CControlUI* control) override;
  bool RemoveAt(int index) override;
  void RemoveAll() override;

  int GetCurSel() const { return m_iCurSel; }
  // -1 clears the selection. False for an index out of range or the current one.
  bool SelectItem(int index, bool takeFocus = false, bool notify = true);
  // The selected item's text (empty without a selection).
  CDuiString GetText() const override;

  bool Activate() override;
  bool IsDropped() const { return m_bDropped; }
  // Closes the drop list when it is open; with an index picks that item first.
  void ExitDropList(int pickIndex = -1);

  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoEvent(TEventUI& event) override;
  void PaintText(HDC hDC) override;

 private:
  int m_iCurSel = -1;
  bool m_bDropped = false;
};

}  // namespace DuiLib
