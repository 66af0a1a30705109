#pragma once
// What the drop-downs of the combo box and the pickers share: a tool popup owned by the owner
// control's window, right below the control (above it when the work area has no room below).
// The popup takes the activation while the owner's frame stays drawn active. Escape or losing
// the activation closes it without a pick; a press on the owner that took the activation is
// not heard again by the owner (it would open the popup anew). The owner hears the closing
// through `Cancel`; the window then goes on its own turn and deletes itself.

#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/WindowWnd.h"
#include "win32/WinTypes.h"

namespace DuiLib {

// A drop-down's list: its rows take their look from the info it is given, kept by whoever
// outlives the popup.
class CDropListUI : public CListUI {
 public:
  explicit CDropListUI(TListInfoUI* info) : CListUI(false), m_pInfo(info) {}
  TListInfoUI* GetListInfo() override { return m_pInfo; }

 private:
  TListInfoUI* m_pInfo;
};

// A picker's share of its drop-down (`Activate` opens it, `CloseUp()` closes it without a
// pick): a press opens or closes it, unless it is the press that already closed it by taking
// the activation (`ignorePress`); Escape closes it; F4 and Alt+Down open it. True when the
// event was taken.
template <class Picker>
bool TakeDropDownEvent(Picker& picker, const TEventUI& event, bool& ignorePress) {
  if (picker.IsEnabled() && event.Type == UIEVENT_BUTTONDOWN) {
    if (ignorePress) ignorePress = false;
    else if (picker.IsDropped()) picker.CloseUp();
    else picker.Activate();
    return true;
  }
  if (event.Type == UIEVENT_KEYDOWN && event.chKey == VK_ESCAPE && picker.IsDropped()) {
    picker.CloseUp();
    return true;
  }
  if (picker.IsEnabled() && !picker.IsDropped() &&
      ((event.Type == UIEVENT_KEYDOWN && event.chKey == VK_F4) ||
       (event.Type == UIEVENT_SYSKEY && event.chKey == VK_DOWN))) {
    picker.Activate();
    return true;
  }
  return false;
}

class CDropDownWnd : public CWindowWnd, public INotifyUI {
 public:
  // The owner no longer hears the popup; the window hides now and goes on its own turn.
  void Dismiss();
  // Destroys the window at once (the owner goes while the popup is open).
  void DestroyNow();
  CPaintManagerUI& GetPaintManager() { return m_pm; }
  // The popup's rectangle for the owner's screen rectangle and the work area it is on.
  static RECT PlaceBelowOrAbove(const RECT& owner, SIZE size, const RECT& work);

 protected:
  explicit CDropDownWnd(CControlUI* owner) : m_pOwnerControl(owner) {}
  CControlUI* OwnerControl() const { return m_pOwnerControl; }
  // Makes the window and its manager with the owner's resources and DPI; false without one.
  bool CreatePopup();
  // Places the popup, `size` in pixels, at the owner, shows it and gives it the activation
  // with the focus on `focus`. A zero width is the owner's.
  void ShowAtOwner(SIZE size, CControlUI* focus);
  // Makes `list` the popup's root in the drop-down look, on the background (white for 0).
  void AttachList(CListUI* list, DWORD bkColor);
  // Adds a row of text to the popup's list in the list's look; answers its height.
  static int AddRow(CListUI* list, LPCTSTR text, int height, bool enabled);
  // Undoes a popup whose building failed: the owner never hears of it.
  void Abandon();
  // The owner closes without a pick; `pressOnOwner` when the press that took the activation
  // was on the owner.
  virtual void Cancel(bool pressOnOwner) = 0;
  // The window went while the owner still heard it.
  virtual void OwnerLost() = 0;
  // A key the popup takes itself before its controls (Escape is taken here); true when taken.
  virtual bool OnKey(WPARAM key) = 0;

  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND) override;

  CPaintManagerUI m_pm;

 private:
  bool PressIsOnOwner() const;

  CControlUI* m_pOwnerControl;
};

}  // namespace DuiLib
