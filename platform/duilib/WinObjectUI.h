#pragma once
// A control that hosts a native child window of the layout's window: the window is placed on
// the control's rectangle and shown exactly while the control is visible (its own flag and
// every container above it). Layouts place it as "WinObject". The control only places the
// window; whoever created the window destroys it.

#include "duilib/ControlUI.h"

namespace DuiLib {

class CWinObjectUI : public CControlUI {
 public:
  CWinObjectUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // Takes the window (null: none) and brings it onto the control's place and visibility at
  // once.
  void SetWinObject(HWND hwnd);
  HWND GetWinObject() const { return m_hWinObject; }

  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetVisible(bool visible = true) override;
  void SetInternVisible(bool visible = true) override;

 private:
  void PlaceWinObject();
  void ShowWinObject();

  HWND m_hWinObject = nullptr;
};

}  // namespace DuiLib
