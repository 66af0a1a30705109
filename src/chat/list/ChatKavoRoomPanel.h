#pragma once
// The view of a room system's chat page (layout 11051): the message list with its date
// lines, the meet button and the call button. It owns the list's add-message handler and is
// its sink. All room pages share one message menu, made by the first page that initialises
// in a window and released with the last.

#include <cstdint>
#include <memory>

#include "chat/items/LinkActionItem.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "module/NotificationCenter.h"
#include "chat/list/SessionPageFacts.h"
#include "module/PTUIPagePanel.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
class CAddMessageHandler;
class CListUIEx;
class CSystemMsgItemUI;

class ChatKavoRoomPanelTestApi;

class CChatKavoRoomPanel : public CPTUIPagePanel,
                           public ISessionPageFacts,
                           public IAddMessageHandlerSink,
                           public Skarn::IDrawMenuSink,
                           public ILinkActionItemSink,
                           public INotifcationHandler {
 public:
  static constexpr int kViewId = 10019;
  // The view event of a link line's click, with the line's kind.
  static constexpr int kViewEventLinkClicked = 5;
  // The list helper's mode for a contact page's list.
  static constexpr int kListHelperMode = CChatMessageListHelper::kListOther;

  // Builds layout 11051 into the panel with the callback as the builder's; the panel tells
  // its controller when it goes (view event 1).
  CChatKavoRoomPanel(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CChatKavoRoomPanel() override;

  LPCTSTR GetClass() const override { return u"ChatKavoRoomPanel"; }
  // The page's facts for a reader of its controls (kSessionPageFacts).
  LPVOID GetInterface(LPCTSTR name) override;
  std::u16string GetPageSessionId() const override { return std::u16string(m_strSessionId.View()); }
  unsigned GetPageControllerId() const override;
  // Finds the list and the buttons, labels the buttons and joins the shared menu; a second
  // call binds nothing again.
  void BindControls();
  // Attaches the list helper to the session and the list.
  void SetSession(const Vrel::CStringW& sessionId);

  // ---- what the controller asks ----
  // Labels the remembered date lines again: after midnight today's becomes yesterday's and
  // yesterday's gets its date.
  void RelabelDateLines();
  void ScrollToEndOnNextUpdate() { m_bScrollToEndPending = true; }
  // The list's vertical position equals its range; true without a list.
  bool IsListAtBottom() const;
  // Which of the two buttons show and work, from the contact's data.
  void UpdateButtons();
  // The meet button follows the meeting the user is in.
  void UpdateMeetButtonForMeeting();
  int RemoveMessage(const WCHAR* messageId);
  void ClearMessages();

 private:
  CListUIEx* GetList() const { return m_pList; }
  DuiLib::CButtonUI* GetMeetButton() const { return m_pBtnMeet; }
  DuiLib::CButtonUI* GetCallButton() const { return m_pBtnCall; }
  CAddMessageHandler* GetAddMessageHandler() const { return m_pAddMsgHandler.get(); }
  CChatMessageListHelper& GetListHelper() { return m_listHelper; }
  // The room pages' shared message menu; null while no room page counts for it.
  static Skarn::CSafeDrawMenu* GetSharedMenu();

 public:
  // ---- IAddMessageHandlerSink ----
  IMessageContextMenuSink* GetContextMenuSink() override { return &m_listHelper; }
  bool InsertDateLine(int64_t day, DuiLib::CControlUI* list) override;
  void OnItemRemoved(CMessageItemBase* item, DuiLib::CControlUI* list) override;

  // ---- ILinkActionItemSink ----
  void OnLinkAction(CLinkActionItem* row) override;

  // ---- INotifcationHandler: 75 the meeting state, 110 and 309 the buttons ----
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

 private:
  friend class ChatKavoRoomPanelTestApi;

  bool OnListNotify(void* param);
  bool OnMeetNotify(void* param);
  bool OnCallNotify(void* param);
  void OnListItemChanged(int current, int previous);
  void ApplyMeetIcon();
  void JoinSharedMenu();
  void LeaveSharedMenu();
  void ForgetDateLine(CMessageItemBase* item);

  CChatMessageListHelper m_listHelper;
  DuiLib::CPaintManagerUI* m_pPaintManager;
  CListUIEx* m_pList = nullptr;
  DuiLib::CButtonUI* m_pBtnMeet = nullptr;
  DuiLib::CButtonUI* m_pBtnCall = nullptr;
  CSystemMsgItemUI* m_pTodayLine = nullptr;
  CSystemMsgItemUI* m_pYesterdayLine = nullptr;
  std::unique_ptr<CAddMessageHandler> m_pAddMsgHandler;
  Vrel::CStringW m_strSessionId;
  bool m_bScrollToEndPending = false;
  bool m_bBound = false;
  bool m_bCountsForMenu = false;
};
