#pragma once
// One chat session's page in a top-level window of its own, outside the main window. The
// chat manager makes the window (CreateTopLevel), centres it on the window the page stood in
// (CenterOnWindow), shows it (ShowWindow of its handle with SW_SHOW) and hands it the page's
// controller (AttachController); docking in takes the controller back (DetachController)
// before the window is closed. The window tells the page when it is activated, left,
// minimised or restored, keeps its taskbar button's overlay in step with the unread counts,
// and asks the chat manager to close the session when the user closes it. When the window
// goes, a controller still attached goes with it, and then the window object itself.

#include <vector>

#include "chat/messages/ISubControlLayoutChangeSink.h"
#include "module/NotificationCenter.h"
#include "module/PTUIWinPopupBase.h"
#include "win32/WinTypes.h"

class CPTUIControllerBase;
class CPopupWindowMaskView;
class IMaskControlListener;
class ISessionHost;
class ChatDockoutWindowTestApi;
struct ITaskbarList4;
namespace DuiLib {
class CButtonUI;
class CContainerUI;
class CControlUI;
class CLabelUI;
}  // namespace DuiLib

class CChatDockoutWindow : public CPTUIWinPopupBase,
                           public ISubControlLayoutChangeSink,
                           public INotifcationHandler {
 public:
  // An overlapped window that clips its siblings and children, with a window edge.
  static constexpr DWORD kWindowStyle = 0x06CF0000;
  static constexpr DWORD kWindowExStyle = 0x00000100;

  // A new window object with its hidden top-level window (no parent, the title as its text,
  // the layout's size at the origin); it deletes itself when its window goes. Null when no
  // window could be made, and then no object is left behind.
  static CChatDockoutWindow* CreateTopLevel(const WCHAR* title);

  CChatDockoutWindow();
  ~CChatDockoutWindow() override;

  // Centres the window on another window (the work area when that is none); FALSE when this
  // window is gone.
  BOOL CenterOnWindow(HWND host);

  // Takes the page controller and shows its view in the page container; 1 when attached, 0
  // while another controller is attached, without a page container or for a controller
  // without a view.
  int AttachController(CPTUIControllerBase* controller);
  // Takes the view out of the page container without destroying it and gives the controller
  // back, attached nowhere; null when none is attached or there is no page container.
  CPTUIControllerBase* DetachController();

 private:
  friend class ChatDockoutWindowTestApi;

  CPTUIControllerBase* GetController() const { return m_pController; }

 public:
  // The attached page as the chat services reach it; null when none is attached.
  ISessionHost* GetSessionHost() const;

  // Shows or hides the mask over the whole window (the page and the warning bar take no
  // input while it shows) and repaints at once. The popup that opens above the mask may name
  // itself as the mask's listener: it hears Escape and a click on the mask; hiding forgets
  // the listener.
  void ShowProfileCardMask(bool show, IMaskControlListener* listener = nullptr);
  // The chat text scale of the chat data manager for the attached message page: its list and
  // compose box take it and the session's pages hear of it (kNotifyChatPageFontScaleApplied,
  // then kNotifyComposeFormatReset).
  void ApplyScale();

  // "PopupWindowMaskView" is the mask; other classes come from the window base.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  // ISubControlLayoutChangeSink: the warning bar keeps its own place here.
  void OnSubControlLayoutChanged() override {}
  // Hubs 43 and 143: the unread counts changed.
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // The content's notifications: the window's deferred shell requests.
  void OnNotify(DuiLib::TNotifyUI& msg) override;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"KChatWindow"; }
  UINT GetSkinRes() override;
  void InitWindow() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND hWnd) override;

 private:
  // What the taskbar overlay shows: the total of unread messages and requests, and whether
  // unread messages that show only a dot wait.
  struct OverlayCounts {
    int count = 0;
    int dots = 0;
  };

  void BindControls();
  void ForgetControls();
  bool OnMaskEvent(void* param);
  void OnActivate(WPARAM wParam, LPARAM lParam);
  // True when the chat manager took the close as the session's.
  bool CloseSessionInstead();
  void OnDestroy();
  void OnSysCommand(WPARAM wParam);
  void OnTaskbarButtonCreated();
  // "asyncop_shellexecute": the heap path in value1, freed here whatever happens.
  void RunShellRequest(WPARAM path, LPARAM kind);

  // False without the chat manager.
  static bool ReadOverlayCounts(OverlayCounts& counts);
  void ApplyOverlay(const OverlayCounts& counts);
  // Every window of the module that is alive, oldest first.
  static std::vector<CChatDockoutWindow*>& LiveWindows();

  CPTUIControllerBase* m_pController = nullptr;
  DuiLib::CContainerUI* m_pPageContainer = nullptr;
  DuiLib::CControlUI* m_pWarningBar = nullptr;
  DuiLib::CControlUI* m_pWarningIcon = nullptr;
  DuiLib::CLabelUI* m_pWarningMessage = nullptr;
  DuiLib::CButtonUI* m_pWarningClose = nullptr;
  CPopupWindowMaskView* m_pMask = nullptr;
  bool m_maskHooked = false;
  ITaskbarList4* m_pTaskbarList = nullptr;
  UINT m_taskbarButtonCreated = 0;
  HICON m_overlayIcon = nullptr;
  // Set by CreateTopLevel while the window is made, so that it knows when a failed creation
  // has already deleted the object.
  bool* m_pDeletedFlag = nullptr;
};
