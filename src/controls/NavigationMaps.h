#pragma once
// The message maps by which windows take part in the navigation between windows (see
// controls/Navigation.h): a window chains one of them into its message handling.

#include "controls/Navigation.h"
#include "win32/Atl.h"
#include "win32/WinTypes.h"

// A window inside a navigation tree: the five messages become the operations below.
class CConfTabNavigateMap : public ATL::CMessageMap {
 public:
  BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,
                            DWORD dwMsgMapID) override;
  virtual bool IsTopContainer() { return false; }
  // Take the focus, arriving from that direction (forward: from before the window).
  virtual bool EnterFrom(bool forward) = 0;
  virtual bool CanLeave(bool forward) = 0;
  // The child window that takes the focus after `from` in that direction, or null.
  virtual HWND GetNextChild(bool forward, HWND from) = 0;
  virtual bool NavigateInside(bool) { return false; }
  // Asked of a window by others; the top container answers true.
  virtual bool QueryNavigate(int) { return false; }
  // The window the map serves.
  virtual HWND GetNavigateWindow() = 0;
};

// The outermost window of a navigation tree. It keeps the focus of an embedded child across
// deactivation, so coming back to the window puts the user where they were.
class CConfTabTopContainerNavigateMap : public CConfTabNavigateMap {
 public:
  BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,
                            DWORD dwMsgMapID) override;
  bool IsTopContainer() override { return true; }
  bool NavigateInside(bool) override { return false; }
  bool QueryNavigate(int) override { return true; }
  // True when activation gave the saved focus back (the message is then handled).
  bool OnActivate(UINT state);

 private:
  friend class CConfTabTopContainerNavigateMapTestApi;

  HWND GetSavedFocus() const { return m_hSavedFocus; }

  HWND m_hSavedFocus = nullptr;
};

// A top-level window that is in the list of navigable windows from its creation to its
// destruction. The window's own handling of those messages goes on.
template <class T>
class CConfPopupWndNavigateMap : public ATL::CMessageMap {
 public:
  BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM, LPARAM, LRESULT& lResult,
                            DWORD dwMsgMapID) override {
    if (dwMsgMapID != 0) return FALSE;
    if (uMsg == WM_CREATE || uMsg == WM_INITDIALOG) {
      CPopupNavigateWndList::GetInstance().AddWnd(hWnd);
      lResult = 0;
    } else if (uMsg == WM_DESTROY) {
      CPopupNavigateWndList::GetInstance().RemoveWnd(hWnd);
      lResult = 0;
    }
    return FALSE;
  }
};
