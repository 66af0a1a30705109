#pragma once
// The drop-down of a combo box: a tool popup owned by the combo's window, right below the
// combo (above it when the work area has no room below), listing the combo's items in a
// list that scrolls within the drop box height. The popup takes the activation while the
// owner's frame stays drawn active. A click on an item or Return picks the item; Escape or
// losing the activation closes it without a pick. Either way the combo hears it through
// CComboUI::ExitDropList; the window then goes on its own turn and deletes itself.

#include "duilib/PaintManagerUI.h"
#include "duilib/WindowWnd.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CComboUI;
class CListUI;

class CComboWnd : public CWindowWnd, public INotifyUI {
 public:
  // Opens the drop-down of the combo; null when the window cannot be made (nothing is left).
  static CComboWnd* Open(CComboUI* owner);
  // The combo no longer hears the popup; the window hides now and goes on its own turn.
  void Dismiss();
  // Destroys the window at once (the combo goes while the popup is open).
  void DestroyNow();

  CListUI* GetList() const { return m_pList; }
  // The popup's rectangle for the combo's screen rectangle and the work area it is on.
  static RECT PlaceBelowOrAbove(const RECT& combo, SIZE size, const RECT& work);

 protected:
  LPCTSTR GetWindowClassName() const override { return u"ComboWnd"; }
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND) override;
  void Notify(TNotifyUI& msg) override;

 private:
  explicit CComboWnd(CComboUI* owner) : m_pOwner(owner) {}
  bool Build();
  // Whether the left button is down on the combo (the press that takes the activation).
  bool PressIsOnCombo() const;
  // Tells the combo it closed, with the item picked (-1 for none), once.
  void Finish(int pick);

  CComboUI* m_pOwner;
  CPaintManagerUI m_pm;
  CListUI* m_pList = nullptr;  // owned by m_pm
};

}  // namespace DuiLib
