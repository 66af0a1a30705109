#pragma once
// The DirectUI side of one window: it owns the control tree attached to the window, turns
// window messages into control events (hit-testing, hover, capture, focus and Tab order,
// keyboard, timers, paint, re-layout on WM_SIZE), delivers notifications to listeners,
// runs message filters and keeps the window's fonts, defaults and DPI.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "duilib/ControlNameIndex.h"
#include "duilib/DrawInfo.h"
#include "duilib/DuiString.h"
#include "duilib/HighDpi.h"
#include "duilib/NotifierList.h"
#include "duilib/NotifyUI.h"
#include "duilib/UIDefine.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CControlUI;

// A font of the window's table, as the layout root's <Font> elements give it.
struct TFontInfo {
  HFONT hFont = nullptr;
  CDuiString sFontName;
  int iSize = 12;  // logical pixels
  bool bBold = false;
  bool bUnderline = false;
  bool bItalic = false;
};

// A picture of the window's image table.
struct TImageInfo {
  HBITMAP hBitmap = nullptr;
  int nX = 0;
  int nY = 0;
  bool bAlpha = true;
  CDuiString sResType;
};

class CPaintManagerUI {
 public:
  CPaintManagerUI();
  ~CPaintManagerUI();
  CPaintManagerUI(const CPaintManagerUI&) = delete;
  CPaintManagerUI& operator=(const CPaintManagerUI&) = delete;

  // Window
  void Init(HWND hWnd, LPCTSTR name = nullptr);
  HWND GetPaintWindow() const { return m_hWndPaint; }
  // The manager that paints hwnd (UI thread only); null when none does.
  static CPaintManagerUI* FromWindow(HWND hwnd);
  // The window's DC; without a window, a recording DC at the manager's DPI, so controls
  // can still measure text.
  HDC GetPaintDC();
  CDuiString GetName() const { return m_sName; }
  bool MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);
  bool PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);
  void Invalidate(const RECT& rcItem);
  void NeedUpdate() { m_bUpdateNeeded = true; }
  bool IsUpdateNeeded() const { return m_bUpdateNeeded; }
  // Lays the tree out in the client area when anything asked for it.
  void UpdateLayout();
  SIZE GetInitSize() const { return m_szInitWindowSize; }
  void SetInitSize(int cx, int cy) { m_szInitWindowSize = {cx, cy}; }
  SIZE GetMinInfo() const { return m_szMinWindow; }
  void SetMinInfo(int cx, int cy) { m_szMinWindow = {cx, cy}; }
  // The layout's "caption" insets (left, top, right, bottom): where a frameless window can
  // be dragged; design units, as the layout gives them.
  RECT GetCaptionRect() const { return m_rcCaption; }
  void SetCaptionRect(const RECT& rc) { m_rcCaption = rc; }

  // DPI
  CHighDpi* GetDPIObj() { return &m_dpi; }
  const CHighDpi* GetDPIObj() const { return &m_dpi; }
  int GetDPI() const { return m_dpi.GetDPI(); }
  void SetDPI(int dpi);
  int GetScale() const { return m_dpi.GetScale(); }
  int ToPixel(int logical) const { return m_dpi.ToPixel(logical); }
  int ToLogic(int pixel) const { return m_dpi.ToLogic(pixel); }

  // Tree
  bool AttachDialog(CControlUI* root);
  CControlUI* GetRoot() const { return m_pRoot; }
  // Registers the names of a subtree and hands it this manager.
  bool InitControls(CControlUI* control, CControlUI* parent = nullptr);
  // Forgets a control that is going away: focus, hover, capture, timers, names, groups.
  void ReapObjects(CControlUI* control);
  // Takes a removed control to destroy when the window next delivers posted work (or with
  // the manager). False when there is no window to deliver it: the caller destroys it.
  bool AddDelayedCleanup(CControlUI* control);
  size_t GetDelayedCleanupCount() const { return m_aDelayedCleanup.size(); }
  // The name table: a control is registered under its name unless another control holds
  // that name (the first registered wins; when it goes, the name is free again).
  void RegisterControlName(CControlUI* control);
  void ForgetControlName(CControlUI* control);
  CControlUI* FindControl(POINT pt) const;
  CControlUI* FindControl(LPCTSTR name) const;
  CControlUI* FindSubControlByPoint(CControlUI* parent, POINT pt) const;
  CControlUI* FindSubControlByName(CControlUI* parent, LPCTSTR name) const;

  // Focus and input
  CControlUI* GetFocus() const { return m_pFocus; }
  void SetFocus(CControlUI* control);
  void RemoveFocus() { SetFocus(nullptr); }
  bool SetNextTabControl(bool forward = true);
  CControlUI* GetHover() const { return m_pEventHover; }
  // The tooltip follows the hovered control: it is tracking while the control the pointer
  // entered has a tooltip, until the pointer moves on or a caller turns the tracking off.
  bool IsToolTipTracking() const { return m_bToolTipTracking; }
  void DeactivateToolTip() { m_bToolTipTracking = false; }
  // A control's tooltip shown without a hover (a control reached by the keyboard), and
  // hidden again; hiding another control's tip changes nothing.
  void ShowToolTip(CControlUI* control);
  void HideToolTip(CControlUI* control);
  CControlUI* GetShownToolTipControl() const { return m_pShownToolTip; }
  CControlUI* GetCaptured() const { return m_pEventClick; }
  // Lines one wheel notch scrolls: the system's setting unless one was set here.
  int GetWheelScrollLines() const;
  void SetWheelScrollLines(int lines) { m_nWheelLines = lines; }
  void SetNeedFocusIndicator(bool need) { m_bFocusIndicator = need; }
  bool IsFocusIndicatorOn() const { return m_bFocusIndicator; }

  // Option groups: the options of one group in a window are exclusive.
  bool AddOptionGroup(LPCTSTR group, CControlUI* control);
  std::vector<CControlUI*>* GetOptionGroup(LPCTSTR group);
  void RemoveOptionGroup(LPCTSTR group, CControlUI* control);

  // Control timers, delivered as UIEVENT_TIMER on the window's timers.
  bool SetTimer(CControlUI* control, UINT timerId, UINT elapse);
  bool KillTimer(CControlUI* control, UINT timerId);
  void KillTimer(CControlUI* control);
  void RemoveAllTimers();

  // Notifications. Sent ones reach the notifiers in order, then the sender's OnNotify;
  // posted ones are queued and delivered later on the UI thread in the order posted.
  bool AddNotifier(INotifyUI* notifier);
  // A notifier that hears only the notifications of `type`, in its place among the others;
  // added once, by either operation.
  bool AddNotifierFor(INotifyUI* notifier, LPCTSTR type);
  bool RemoveNotifier(INotifyUI* notifier);
  void SendNotify(TNotifyUI& msg, bool async = false);
  void SendNotify(CControlUI* control, LPCTSTR type, WPARAM wParam = 0, LPARAM lParam = 0,
                  bool async = false);
  // Delivers what was posted; the window does it when its wake-up message arrives.
  void DeliverAsyncNotifications();
  size_t GetPendingNotifyCount() const { return m_aAsyncNotify.size(); }

  // Filters
  bool AddPreMessageFilter(IMessageFilterUI* filter);
  bool RemovePreMessageFilter(IMessageFilterUI* filter);
  bool AddMessageFilter(IMessageFilterUI* filter);
  bool RemoveMessageFilter(IMessageFilterUI* filter);
  bool AddTranslateAccelerator(ITranslateAccelerator* accel);
  bool RemoveTranslateAccelerator(ITranslateAccelerator* accel);

  // Fonts by index, default text colours and default attribute lists of the layout root.
  int AddFont(int id, LPCTSTR faceName, int size, bool bold, bool underline = false,
              bool italic = false);
  TFontInfo* GetFontInfo(int id);
  HFONT GetFont(int id);
  void RemoveAllFonts();
  DWORD GetDefaultFontColor() const { return m_dwDefaultFontColor; }
  void SetDefaultFontColor(DWORD c) { m_dwDefaultFontColor = c; }
  DWORD GetDefaultDisabledColor() const { return m_dwDefaultDisabledColor; }
  void SetDefaultDisabledColor(DWORD c) { m_dwDefaultDisabledColor = c; }
  // Colours of markup links, at rest and under the mouse.
  DWORD GetDefaultLinkFontColor() const { return m_dwDefaultLinkFontColor; }
  void SetDefaultLinkFontColor(DWORD c) { m_dwDefaultLinkFontColor = c; }
  DWORD GetDefaultLinkHoverFontColor() const { return m_dwDefaultLinkHoverFontColor; }
  void SetDefaultLinkHoverFontColor(DWORD c) { m_dwDefaultLinkHoverFontColor = c; }
  void AddDefaultAttributeList(LPCTSTR controlName, LPCTSTR attrList);
  LPCTSTR GetDefaultAttributeList(LPCTSTR controlName) const;
  bool RemoveDefaultAttributeList(LPCTSTR controlName);
  // Images by name and resource type ("TKIMGRES": a named resource of the resource
  // library, PNG, JPEG, BMP or SVG), decoded once and kept; null when missing or undecodable.
  const TImageInfo* GetImage(LPCTSTR name, LPCTSTR resType = nullptr);
  const TImageInfo* AddImage(LPCTSTR name, HBITMAP bitmap, int width, int height, bool alpha);
  bool RemoveImage(LPCTSTR name);
  // The picture an image description names, ready to draw: a resource by name and type as
  // GetImage gives it, or with no type a picture file by its path, read once and kept under
  // that path (a later GetImage of the path finds it). Null when missing or undecodable.
  const TImageInfo* PrepareDrawInfo(const TDrawInfo& info);
  void RemoveAllImages();

  // The high-contrast drawing the window last heard of (HighContrastSupportAndModeON when
  // it was attached, then at each WM_SYSCOLORCHANGE).
  bool IsHighContrastMode() const { return m_bHighContrast; }

  void SetTransparentBackground(bool on) { m_bTransparent = on; }
  bool IsTransparentBackground() const { return m_bTransparent; }

  // Module-wide set-up.
  static HINSTANCE GetInstance();
  static void SetInstance(HINSTANCE hInst);
  static CDuiString GetInstancePath();
  static CDuiString GetResourcePath();
  static void SetResourcePath(LPCTSTR path);
  static HINSTANCE GetResourceDll();
  static void SetResourceDll(HINSTANCE hInst);
  static HINSTANCE GetResourceInstance() { return GetResourceDll(); }
  // The pre-translate stage of the message loop: runs the pre-message filters (and the
  // accelerators) of the manager of the target window or one of its parents.
  static bool TranslateMessage(const LPMSG pMsg);

  // Resources of another window: fonts, images and default attribute lists this manager
  // lacks are looked up in the parent's (a popup shows the look of the window it belongs
  // to). The parent must outlive this manager or be unset first; null unsets it.
  void SetUseParentResource(CPaintManagerUI* parent);
  CPaintManagerUI* GetParentResource() const { return m_pParentResourcePM; }
  // For a window that never takes the focus (a popup that leaves it with its owner): the
  // focus moves between its controls without the window taking the system's focus.
  void SetNoWindowFocus(bool on) { m_bNoWindowFocus = on; }

 private:
  // Lets go of every control of the tree at once (focus, hover, capture, timers, groups,
  // pending notifications), as the whole tree goes.
  void ForgetTree();
  struct TimerInfo {
    CControlUI* control;
    UINT localId;
    UINT_PTR winTimer;
  };
  friend class CPaintManagerTestApi;

  void SetHover(CControlUI* control, POINT pt);
  void SendEvent(CControlUI* control, int type, POINT pt, WPARAM wParam = 0, LPARAM lParam = 0,
                 WCHAR key = 0);
  bool HandleTab(bool forward);
  void Paint();
  void DeliverNotify(TNotifyUI& msg);
  void DestroyDelayedCleanup();
  // WM_SYSCOLORCHANGE: every control hears of it, then the notifiers when the mode changed.
  void OnSysColorChange();
  static CControlUI* CALLBACK TellSysColorChanged(CControlUI* control, LPVOID data);
  // Every manager attached to a window, newest last (UI thread only).
  static std::vector<CPaintManagerUI*>& Managers();
  static CControlUI* CALLBACK FindControlFromName(CControlUI* control, LPVOID data);
  static CControlUI* CALLBACK FindControlFromPoint(CControlUI* control, LPVOID data);
  static CControlUI* CALLBACK FindControlFromNameNoHash(CControlUI* control, LPVOID data);
  static CControlUI* CALLBACK CollectTabStops(CControlUI* control, LPVOID data);
  static CControlUI* CALLBACK RegisterName(CControlUI* control, LPVOID data);

  // Cleared when the manager is destroyed, so a dispatch loop can tell that a listener
  // destroyed the window (and this manager) under it.
  std::shared_ptr<bool> m_pAlive;
  // The sender of the notification being delivered, and whether it went away meanwhile.
  CControlUI* m_pNotifySender = nullptr;
  bool m_bNotifySenderGone = false;
  CDuiString m_sName;
  HWND m_hWndPaint = nullptr;
  HDC m_hDcPaint = nullptr;
  HDC m_hDcMeasure = nullptr;
  CControlUI* m_pRoot = nullptr;
  CControlUI* m_pFocus = nullptr;
  CControlUI* m_pEventHover = nullptr;
  bool m_bToolTipTracking = false;
  CControlUI* m_pShownToolTip = nullptr;
  CControlUI* m_pEventClick = nullptr;
  bool m_bUpdateNeeded = true;
  bool m_bFirstLayout = true;
  bool m_bFocusIndicator = false;
  bool m_bTransparent = false;
  bool m_bHighContrast = false;
  bool m_bMouseTracking = false;
  int m_nWheelLines = -1;  // -1: the system's
  POINT m_ptLastMousePos = {-1, -1};
  SIZE m_szInitWindowSize = {0, 0};
  SIZE m_szMinWindow = {0, 0};
  RECT m_rcCaption = {0, 0, 0, 0};
  CHighDpi m_dpi;
  // Controls by name, the first registered under a name winning; see CControlNameIndex.
  CControlNameIndex m_names;
  // Reused by ReapObjects, which runs for every control destroyed.
  std::vector<CControlUI*> m_aReapScratch;
  // Set while the manager's destructor deletes its tree: the manager has already let go of
  // every control, so none needs taking out of its tables one by one.
  bool m_bTreeGoing = false;
  std::map<std::u16string, std::vector<CControlUI*>> m_mOptionGroups;
  std::vector<TimerInfo> m_aTimers;
  UINT_PTR m_uNextTimerId = 0x1000;
  // A window with thousands of rows listening (each list of a message row does) adds and
  // removes them one by one, asks "still listening?" once per notifier per notification,
  // and hands a notification only to those that hear its type, all without a walk.
  CNotifierList m_notifiers;
  std::vector<IMessageFilterUI*> m_aMessageFilters;
  std::vector<IMessageFilterUI*> m_aPreMessageFilters;
  std::vector<ITranslateAccelerator*> m_aTranslateAccelerators;
  std::deque<TNotifyUI> m_aAsyncNotify;
  std::vector<CControlUI*> m_aDelayedCleanup;
  bool m_bAsyncPosted = false;
  std::map<int, TFontInfo> m_mFonts;
  std::map<std::u16string, CDuiString> m_mDefaultAttrs;
  std::map<std::u16string, TImageInfo> m_mImages;
  DWORD m_dwDefaultFontColor = 0xFF000000;
  DWORD m_dwDefaultDisabledColor = 0xFFA7A6AA;
  DWORD m_dwDefaultLinkFontColor = 0xFF0E71EB;
  DWORD m_dwDefaultLinkHoverFontColor = 0xFF0956B5;

  // Where missing resources are looked up (SetUseParentResource).
  CPaintManagerUI* m_pParentResourcePM = nullptr;
  bool m_bNoWindowFocus = false;
};

// The window message that wakes a paint window to deliver posted notifications.
#define UIMSG_ASYNCNOTIFY (WM_USER + 0x3BF0)

}  // namespace DuiLib
