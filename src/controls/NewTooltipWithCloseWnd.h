#pragma once
// A tooltip with a close button, below a control of the main window and only while the main
// window is in front of the user; closing it sets the caller's flag and tells the hub.

#include "controls/PopupWindow.h"
#include "duilib/UIlib.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CNewTooltipWithCloseWnd : public CPopupWindow, public DuiLib::IMessageFilterUI {
 public:
  // The four values after the margins are accepted for the callers' sake and not used.
  CNewTooltipWithCloseWnd(const RECT& margins, int, int, int, int);
  ~CNewTooltipWithCloseWnd() override;

  // value is ignored; *closedFlag becomes 1 when the user closes the tooltip.
  void ShowTip(DuiLib::CControlUI* control, const Vrel::CStringW& text, int value, int* closedFlag);
  void CloseTooltipWithClose();

  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  HWND CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) override;
  void InitControls() override;
  SIZE GetContentSize() override;
  // The bubble overlaps the control by 15 logical pixels (less the gap).
  RECT ComputePopupRect() override;
  // Leaves every message unhandled.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  friend class CNewTooltipWithCloseWndTestApi;

  bool OnCloseNotify(void* param);
  bool OnCloseDestroy(void* param);

  DuiLib::CLabelUI* m_pText = nullptr;
  DuiLib::CControlUI* m_pClose = nullptr;
  DWORD m_dwBackgroundColor = 0xFFFFFFFF;
  DWORD m_dwTextColor = 0xFF232333;
  int m_nGap = 0;
  int* m_pClosedFlag = nullptr;
  RECT m_rcAnchor = {0, 0, 0, 0};
};
