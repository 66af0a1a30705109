#pragma once
// The drop-down of a combo box (a `CDropDownWnd`), listing the combo's items in a list that
// scrolls within the drop box height. A click on an item or Return picks the item; Escape or
// losing the activation closes it without a pick. Either way the combo hears it through
// CComboUI::ExitDropList.

#include "duilib/DropDownWnd.h"

namespace DuiLib {

class CComboUI;
class CListUI;

class CComboWnd : public CDropDownWnd {
 public:
  // Opens the drop-down of the combo; null when the window cannot be made (nothing is left).
  static CComboWnd* Open(CComboUI* owner);

  CListUI* GetList() const { return m_pList; }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"ComboWnd"; }
  void Notify(TNotifyUI& msg) override;
  void Cancel(bool pressOnOwner) override;
  void OwnerLost() override;
  bool OnKey(WPARAM key) override;

 private:
  explicit CComboWnd(CComboUI* owner);
  CComboUI* Owner() const;
  bool Build();
  // Tells the combo it closed, with the item picked (-1 for none), once.
  void Finish(int pick);

  CListUI* m_pList = nullptr;  // owned by m_pm
};

}  // namespace DuiLib
