#pragma once
// A popup that drops down under a search edit of another window and stays there while the
// user types, without ever taking the activation from that window: keyboard input stays
// with the edit, and the owner window hands keys and clicks on through OnOwnerKeyDown and
// OnOwnerMouseDown. The base follows the edit's focus, places the popup under the edit and
// announces it to screen readers as a menu popup; the derived class supplies the content
// (UpdateForText) and keeps m_strCurText as the text it shows.

#include "duilib/DuiString.h"
#include "module/PTUIWinPopupBase.h"
#include "search/widgets/IMenuWindow.h"
#include "win32/WinTypes.h"

namespace DuiLib {
class CRichEditUI;
}

class CMenuWindowBase : public IMenuWindow, public CPTUIWinPopupBase {
 public:
  CMenuWindowBase();
  ~CMenuWindowBase() override;

  // When the text is the one already shown: nothing. When the derived class has content for
  // it: shown under the edit. Otherwise an empty text hides the popup.
  virtual void ShowForText(LPCTSTR text);
  // Announces the end of the menu popup, hides it and tells OnMenuShown; nothing while it
  // is hidden.
  virtual void HideMenu();
  virtual bool IsMenuVisible() const;
  virtual bool IsCursorInMenu() const;
  // A key pressed or a left button pressed in the owner window while the popup may be
  // shown; true when the popup used it. The base uses neither.
  virtual bool OnOwnerKeyDown(WPARAM key, LPARAM flags);
  virtual bool OnOwnerMouseDown(POINT pt);
  // The edit loses the focus (it stays in its window), then the popup hides.
  virtual void ReleaseOwnerFocus();
  // Off, focusing the edit does not open the popup: for code that focuses it itself.
  virtual void SetFollowOwnerText(bool follow);
  virtual bool GetFollowOwnerText() const;
  // The popup is about to hide because the user left it.
  virtual void OnMenuClosing();
  // Fills the popup for the text; true when there is something to show.
  virtual bool UpdateForText(LPCTSTR text) = 0;
  virtual void OnMenuShown(bool shown);

  using CPTUIWinPopupBase::Create;
  // Creates the hidden popup window owned by parent for the edit (nothing without an edit
  // or when it exists already), then follows the edit: its change and key events are
  // switched on and its focus notifications heard. The edit is not owned; one destroyed
  // first is forgotten.
  void Create(HWND parent, DuiLib::CRichEditUI* edit);
  // Shows the popup at its current size under the edit, 8 logical px left of the edit's
  // left edge and kept on the screen, without activating it.
  void ShowUnderOwner();
  // Moves the popup to the same place under the edit without showing, sizing or activating
  // it (the owner window moved).
  void RepositionBelowEdit();

 protected:
  DuiLib::CRichEditUI* m_pEdit = nullptr;
  DuiLib::CDuiString m_strCurText;
  bool m_bFollowOwnerText = true;

 private:
  bool OnEditNotify(void* param);
  bool OnEditDestroy(void* param);
  // The screen point 8 logical px left of the edit's bottom-left corner; false without an
  // edit in a window.
  bool PointBelowEdit(POINT& pt) const;
  bool HasWindow() const;
};
