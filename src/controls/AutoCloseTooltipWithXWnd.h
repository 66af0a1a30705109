#pragma once
// One tip of the tip manager: a small borderless window with a coloured side bar, a plain
// text, an optional action link, an optional close button and an optional loading
// animation. It closes itself after its time-out, on a click of its body, on Escape, or
// when the manager closes its key; its object then waits in the manager's free pool.

#include "controls/NavigationMaps.h"
#include "controls/TipXWndMgr.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "skarn/VerticalSideBarUI.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CAutoCloseTooltipWithXWnd : public Skarn::CKUIWindowBaseImpl,
                                  public Vrel::CTimerProc,
                                  public CConfPopupWndNavigateMap<CAutoCloseTooltipWithXWnd> {
 public:
  static constexpr int kDefaultWidth = 200;
  static constexpr int kDefaultHeight = 100;

  explicit CAutoCloseTooltipWithXWnd(CNewTipXWndMgr* manager);
  ~CAutoCloseTooltipWithXWnd() override;

  // A borderless, non-activating tool window under the owner, at size 0 until placed.
  bool CreateTipWindow(HWND owner, UINT scaleFactor);
  void SetTipType(int kind);
  void SetActionKind(int kind);
  void SetTipContent(const Vrel::CString& text, int timeoutMs, const Vrel::CString& linkText,
                     bool relayoutIfHeightChanges, bool keepCloseButton, bool forceCloseButton);
  // Places the tip below the owner's top at its vertical offset, 15 from its right edge.
  void UpdatePosition(HWND insertAfter, UINT flags);
  void ShowTipWindow(bool show);
  Vrel::CString GetTipText() const;
  // Detaches the tip from its owner and closes its window on the window's next turn.
  void CloseTip();

  bool IsTipWindow() const;
  int GetSinkKind() const { return m_nSinkKind; }
  void SetSinkKind(int kind) { m_nSinkKind = kind; }
  int GetActionKind() const { return m_nActionKind; }
  const Vrel::CString& GetKey() const { return m_sKey; }
  void SetKey(const Vrel::CString& key) { m_sKey = key; }
  void SetActionSink(INewTipXWndActionSink* sink) { m_pActionSink = sink; }
  void SetPersistent(bool persistent) { m_bPersistent = persistent; }
  HWND GetOwnerWindow() const { return m_hOwner; }
  void SetOwnerWindow(HWND owner) { m_hOwner = owner; }
  int GetVerticalOffset() const { return m_nVerticalOffset; }
  void SetVerticalOffset(int offset) { m_nVerticalOffset = offset; }
  int GetTipWidth() const { return m_nWidth; }
  int GetTipHeight() const { return m_nHeight; }
  void SetTipSize(int width, int height) {
    m_nWidth = width;
    m_nHeight = height;
  }
  bool IsCloseButtonVisible() const;
  bool IsLinkVisible() const;

  // Vrel::CTimerProc: the auto-close timer.
  void OnTimer(Vrel::CTimerID* timer) override;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"KCAutoCloseTooltipWithXWndClass"; }
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefaultCancel() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

 private:
  friend class AutoCloseTooltipTestApi;

  // The tip's kind, sink, persistence and auto-close timer (running, and its period): only
  // the tests of those who show tips read them back.
  int GetTipType() const { return m_nKind; }
  INewTipXWndActionSink* GetActionSink() const { return m_pActionSink; }
  bool IsPersistent() const { return m_bPersistent; }
  const Vrel::CTimerID& GetAutoCloseTimer() const { return m_autoClose; }

  bool OnBodyEvent(void* param);
  void OnActivated();
  void OnWindowDestroyed();
  // Back to the constructor's state, for reuse.
  void Reset();
  bool AllContentBound() const;

  // Bound by name when the window initialises.
  DuiLib::CHorizontalLayoutUI* m_pFrame = nullptr;
  DuiLib::CVerticalLayoutUI* m_pContainer = nullptr;
  Skarn::CVerticalSideBarUI* m_pColorBar = nullptr;
  DuiLib::CLabelUI* m_pText = nullptr;
  DuiLib::CLabelUI* m_pLink = nullptr;
  DuiLib::CButtonUI* m_pClose = nullptr;
  DuiLib::CControlUI* m_pLoading = nullptr;
  int m_nSinkKind = 0;
  int m_nKind = 0;
  int m_nActionKind = 0;
  Vrel::CString m_sKey;
  CNewTipXWndMgr* m_pManager;
  INewTipXWndActionSink* m_pActionSink = nullptr;
  int m_nVerticalOffset;
  int m_nWidth = kDefaultWidth;
  int m_nHeight = kDefaultHeight;
  bool m_bPendingClose = false;
  bool m_bPersistent = false;
  bool m_bCloseOnBodyClick = true;
  HWND m_hOwner = nullptr;
  Vrel::CTimerID m_autoClose;
  // The layout's own paddings of the text and the link: every content change starts from
  // them, so updating a shown tip again and again lays it out the same way.
  RECT m_rcTextPadding = {0, 0, 0, 0};
  RECT m_rcLinkPadding = {0, 0, 0, 0};
};
