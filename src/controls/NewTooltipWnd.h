#pragma once
// The module's tooltip: a bubble with a text next to a control, above it where it fits.
// Without a link it lets the mouse through and closes as soon as its owner window moves,
// resizes or changes its system state; with a link inside the text it takes clicks and the
// keyboard focus (Tab in the owner reaches the link) and reports the link's click and the
// loss of focus to its action handler.

#include "controls/PopupWindow.h"
#include "duilib/UIlib.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// Implemented by users of link tooltips; slots in this order.
class INewTooltipWndActionHandler {
 public:
  // The link was clicked; the tooltip closes right after.
  virtual void OnLinkClicked() = 0;
  // The tooltip window lost the keyboard focus to another window.
  virtual void OnFocusLost(HWND newFocus) = 0;

 protected:
  ~INewTooltipWndActionHandler() = default;
};

class CNewTooltipWnd : public CPopupWindow, public DuiLib::IMessageFilterUI {
 public:
  CNewTooltipWnd(const RECT& margins, int arrowSize, DWORD backgroundColor, DWORD textColor);
  ~CNewTooltipWnd() override;

  void ShowTip(DuiLib::CControlUI* control, const Vrel::CStringW& text, int maxWidth, int gap,
               bool linkMode, const Vrel::CStringW& linkText, INewTooltipWndActionHandler* handler,
               bool closeOnTextClick);
  // With a text control in link mode: the focus goes to the link, with the focus frame
  // when asked.
  void FocusTooltipText(bool withIndicator);
  // Whose tip the window holds now: a user hides the shared tooltip only while it is its own.
  bool IsShownFor(const INewTooltipWndActionHandler* handler) const {
    return m_pActionHandler == handler;
  }

  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnDefaultCancel() override;
  HWND CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) override;
  void InitControls() override;
  SIZE GetContentSize() override;
  // Installed on the owner's paint manager and on the tooltip's own; answers 0.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  friend class CNewTooltipWndTestApi;

  bool CursorInText() const;
  void RemoveFilters();

  INewTooltipWndActionHandler* m_pActionHandler = nullptr;
  DuiLib::CPaintManagerUI* m_pFilteredOwnerManager = nullptr;
  DuiLib::CLabelUI* m_pText = nullptr;
  DWORD m_dwBackgroundColor;
  DWORD m_dwTextColor;
  int m_nGap = 0;
  bool m_bLinkMode = false;
  bool m_bCloseOnTextClick = false;
  bool m_bPendingClose = false;
  // The window the owner's filter was installed for: the filter is taken back from that
  // manager only while its window still exists.
  HWND m_hFilteredOwner = nullptr;
};
