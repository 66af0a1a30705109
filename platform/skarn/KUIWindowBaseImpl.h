#pragma once
// The window base of the module's windows: a DirectUI window that builds its content from
// a layout of the resource library when it is created, owns the paint manager of that
// content, hands the content's notifications to the window and turns Enter and Esc into
// the window's default actions.

#include <string>

#include "duilib/UIlib.h"
#include "duilib/HighDpiWnd.h"
#include "duilib/WindowPositionFlag.h"
#include "duilib/WindowWnd.h"
#include "win32/WinTypes.h"

namespace Skarn {

// Posted to the window after the click of a button of its content, with the button in
// wParam, so the window can act on it outside the notification (when acting may destroy
// the button or the window).
#define WM_KUI_BUTTONCLICKED 0xB6B0

class CKUIWindowBaseImpl : public DuiLib::CWindowWnd,
                           public DuiLib::IWindowPositionFlag,
                           public DuiLib::CHighDpiWnd,
                           public DuiLib::INotifyUI,
                           public DuiLib::IDialogBuilderCallback {
 public:
  CKUIWindowBaseImpl();
  ~CKUIWindowBaseImpl() override;

  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  // The content's notifications; the base does nothing with them.
  virtual void OnNotify(DuiLib::TNotifyUI& msg);
  // Enter in the window, unless the focused control takes Enter itself.
  virtual void OnDefalutOK();
  // Esc in the window.
  virtual void OnDefaultCancel();
  // The content is built and attached; controls are bound here.
  virtual void InitWindow();
  // The layout the window is built from (its low 16 bits are the resource id); 0 builds
  // nothing and fails the creation.
  virtual UINT GetSkinRes();

  // Builds the layout of skinId into the window (an edition's replacement layout of that
  // id, when the edition table holds one), sizes the window to the layout's size at the
  // window's DPI, then calls InitWindow. 0 on success; -1 when the layout cannot be built,
  // which fails the window's creation.
  LRESULT DoCreate(UINT skinId);
  // The same with a layout given as text: the library's own windows, which read the same
  // whatever resources the application ships. `what` names the window in the failure line.
  LRESULT DoCreateFromText(const char16_t* layout, const char16_t* what);

  DuiLib::CPaintManagerUI* GetPaintManager() { return &m_pm; }

  // The height in design units that the label's text needs when the label is `width` pixels
  // wide, its text padding included (rounded up, so nothing of the text is cut); 0 for a
  // control that is no label or a width below 1.
  int GetControlFitHeight(DuiLib::CControlUI* control, int width);
  // The client area takes the width the content's root asks for (its fixed width at the
  // window's DPI), keeping its top-left corner, its height and its place in the stacking
  // order; nothing when the root states no width or the window is gone.
  void FitWindowWidth();
  // What screen readers announce as the window's title instead of the window text; empty
  // gives the window text back.
  void SetCustomAccWindowTitle(LPCTSTR title);
  // Makes the window layered (WS_EX_LAYERED) and gives it the constant opacity, 255 fully
  // opaque; FALSE when the window is gone or the opacity could not be set.
  BOOL SetLayeredWindowWithAlpha(BYTE alpha = 255);
  DuiLib::CDuiString GetCustomAccWindowTitle() const { return m_sCustomAccTitle; }

  // INotifyUI: raises the button message for button clicks, then OnNotify.
  void Notify(DuiLib::TNotifyUI& msg) override;
  // IDialogBuilderCallback: the base knows no classes of its own.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;

 protected:
  // The content follows the window to a monitor of another DPI.
  void OnDpiChanged(int newDpi, int oldDpi) override;

  DuiLib::CPaintManagerUI m_pm;

 private:
  DuiLib::CDuiString m_sCustomAccTitle;

  bool FocusTakesReturn() const;
  LRESULT AttachContent(DuiLib::CControlUI* root, DuiLib::CDialogBuilder& builder,
                        const std::u16string& what);
  bool IsOwnControl(DuiLib::CControlUI* control) const;
};

}  // namespace Skarn
