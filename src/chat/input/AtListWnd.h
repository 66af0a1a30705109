#pragma once
// The mention list: the popup just above the compose box's caret that lists the session's
// members (or channels) matching what follows "@" (or "#"). The message controller decides
// what to list and the window container creates, fills and places the popup; the popup
// highlights a row, moves the highlight by key, and reports the chosen row to its sink, the
// compose box, which inserts the mention. It never takes the focus from the compose box.

#include <memory>
#include <vector>

#include "chat/input/IAtListItemSink.h"
#include "controls/PopupWindow.h"
#include "duilib/NotifyUI.h"
#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"
#include "win32/WinTypes.h"

class CKavoAtListItemUI;
class CLayeredWndFrame;
class IAtListWndSink;
class ISessionService;
namespace DuiLib {
class CListUI;
}

class CAtListWnd : public CPopupWindow,
                   public IAtListItemSink,
                   public DuiLib::IMessageFilterUI,
                   public Vrel::CTimerProc,
                   public INotifcationHandler {
 public:
  // At most this many rows are filled; the rest of a long member list is not walked.
  static constexpr int kMaxFilledRows = 257;
  // Six rows show at once; more scroll.
  static constexpr int kVisibleRowsShown = 6;
  static constexpr int kMemberWidth = 150;
  static constexpr int kChannelWidth = 250;
  static constexpr UINT kAvatarDelayMs = 200;
  static constexpr UINT kDataRequestDelayMs = 500;

  CAtListWnd(const Vrel::CStringW& sessionId, int mode, ISessionService* source,
             IAtListWndSink* sink, HWND owner, INT_PTR further);
  ~CAtListWnd() override;

  // Whether the popup serves this request as it is (the window container then reuses it).
  bool IsSameRequest(const Vrel::CStringW& sessionId, int mode, ISessionService* source,
                     IAtListWndSink* sink, HWND owner, INT_PTR further) const;
  IAtListWndSink* GetSink() const { return m_pSink; }
  HWND GetOwnerWindow() const { return m_hOwner; }

  // Fills the rows: members (the session id among them gives the everyone row first) or
  // channels; rows are reused, and rows beyond those filled are hidden.
  void UpdateMembers(const ns_kavo_messager::IdList& ids);
  void UpdateChannels(const ns_kavo_messager::IdList& ids);
  // Shows the popup with its bottom one row above the point (screen pixels); while the
  // popup stays open it keeps the point it was first shown at.
  void ShowAt(POINT pt);
  bool HidePopup() override;
  // The list's height for its visible rows, in pixels.
  int GetListHeight() const;

  // The keys the compose box passes on while the popup is shown: Up, Down and Tab; true
  // when the key was the popup's.
  bool OnNavigationKey(WPARAM key);
  // Reports the highlighted visible row and hides the popup; false when no row is
  // highlighted.
  bool ChooseCurrent();
  // Moves the highlight over the visible rows; false when there is none.
  bool MoveHighlight(bool down, bool wrap);
  bool OnTab();

  // IAtListItemSink
  void OnItemClick(const Vrel::CStringW& id, const Vrel::CStringW& name, int kind) override;
  void OnItemHover(const Vrel::CStringW& id, const Vrel::CStringW& tooltip) override;
  void OnItemLeave(const Vrel::CStringW& id) override;
  // DuiLib::IMessageFilterUI: the popup's own key-downs.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
  void OnTimer(Vrel::CTimerID* timer) override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  using CPopupWindow::OnNotify;

  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  void InitControls() override;
  UINT GetSkinRes() override;
  SIZE GetContentSize() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

  // What the popup shows: the rows shown now and the highlighted row (null for none).
  std::vector<CKavoAtListItemUI*> GetVisibleRows() const;
  CKavoAtListItemUI* GetHighlightedRow() const;
  POINT GetAnchor() const { return m_ptAnchor; }

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  friend class CAtListWndTestApi;

  // Its list, its rows in order (hidden ones included), the ids asked of the messenger and
  // whether it lists a channel's members: only the popup's own steps read them.
  DuiLib::CListUI* GetList() const { return m_pList; }
  std::vector<CKavoAtListItemUI*> GetRows() const;
  const ns_kavo_messager::IdList& GetRequestedIds() const { return m_requestedIds; }
  bool IsChannelMode() const { return m_bChannelMode; }

  CKavoAtListItemUI* RowAt(int index) const;
  // The row at the index, made and added when the list is that short.
  CKavoAtListItemUI* TakeRow(int index);
  void HideRowsFrom(int index);
  void HighlightRow(CKavoAtListItemUI* row);
  void HighlightFirstVisible();
  void ReportChoice(CKavoAtListItemUI* row);
  bool OnKeyDown(WPARAM key);
  void RestartRefreshTimers();
  void RequestVisibleMemberInfo();
  void RefreshVisibleAvatars();
  void RefreshRowsOf(const Vrel::CStringW& id);
  void AttachListEvents();
  void DetachListEvents();
  bool OnListNotify(void* param);
  bool OnScrollNotify(void* param);
  void OnDestroy();

  ns_kavo_messager::IdList m_requestedIds;
  DuiLib::CListUI* m_pList = nullptr;
  IAtListWndSink* m_pSink = nullptr;
  ISessionService* m_pDataSource = nullptr;
  Vrel::CStringW m_sessionId;
  int m_nMode = 0;
  int m_nWidth = kMemberWidth;
  CLayeredWndFrame* m_pFrame = nullptr;
  HWND m_hOwner = nullptr;
  POINT m_ptAnchor = {0, 0};
  INT_PTR m_nFurther = 0;
  Vrel::CTimerID m_dataRequestTimer;
  Vrel::CTimerID m_avatarTimer;
  bool m_bChannelMode = false;
  // A report may end in the popup's destruction; what follows it asks first.
  std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
  DuiLib::CControlUI* m_pScrollBar = nullptr;
};
