#pragma once
// One contact request on the system-notification page: the requester's avatar, name,
// account mark, e-mail text and time, the sentence of the request's state with its status
// line, and the buttons that fit the state (accept and decline, or open the chat), with a
// delete button that shows under the pointer and while the row is selected. Clicks go to
// the page's controller through its row face.

#include <string>

#include "duilib/ListUI.h"
#include "vadorar/StringT.h"

class CChatSystemNotificationEventHandler;
class ChatSystemNotificationTestApi;
namespace DuiLib {
class CButtonUI;
class CContainerUI;
class CLabelUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
namespace Skarn {
class CNewAvatarUI;
}
namespace ns_kavo_messager {
class IMessengerBuddy;
class IMessengerSystemNotice;
}  // namespace ns_kavo_messager

class CChatSystemNotificationItem : public DuiLib::CListContainerElementUI {
 public:
  CChatSystemNotificationItem(DuiLib::CPaintManagerUI* manager,
                              DuiLib::IDialogBuilderCallback* callback,
                              CChatSystemNotificationEventHandler* handler);
  ~CChatSystemNotificationItem() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  bool Select(bool select = true) override;
  // Name, account mark, e-mail text, time, and the state sentence with its status line.
  DuiLib::CDuiString GetAccText() const override;

  // Shows the request of the notice; the buddy is its requester, null when the messenger
  // does not know him.
  void Fill(ns_kavo_messager::IMessengerBuddy* buddy,
            ns_kavo_messager::IMessengerSystemNotice* notice);

  const Vrel::CStringW& GetRequesterId() const { return m_requesterId; }
  const Vrel::CStringW& GetNoticeId() const { return m_noticeId; }

  CChatSystemNotificationItem(const CChatSystemNotificationItem&) = delete;
  CChatSystemNotificationItem& operator=(const CChatSystemNotificationItem&) = delete;

 private:
  friend class ChatSystemNotificationTestApi;

  // What the request's state, direction and type show: the sentence (0: none; named: it
  // takes the requester's name) and the buttons.
  struct RequestContent {
    UINT infoId = 0;
    bool named = false;
    bool answers = false;
    bool openChat = false;
    bool emailName = false;
  };
  static RequestContent ReadRequestContent(int direction, int state, int type,
                                           ns_kavo_messager::IMessengerSystemNotice* notice);

  // Everything a fill reads from the notice, its requester and the services, in one text.
  static void ReadSource(ns_kavo_messager::IMessengerBuddy* buddy,
                         ns_kavo_messager::IMessengerSystemNotice* notice, std::u16string& source);
  void SetRequestInfo(UINT id, bool named, const Vrel::CStringW& name);
  // The resource text of `id` on the control, unless `shown` says it is there already.
  static void SetTextOnce(DuiLib::CControlUI* control, UINT id, UINT& shown);
  void BindControls();
  void SubscribeButtons(bool subscribe);
  bool OnButtonNotify(void* param);
  void ShowExternalMark(bool shown);
  void SetAvatar(const WCHAR* sessionId, const WCHAR* path, const WCHAR* name);
  // Shows or hides a part; a change asks for the row's sizes again.
  void ShowPart(DuiLib::CControlUI* control, bool shown);
  void ShowStatusLine(bool shown);
  void UpdateLayout();
  void ShowDeleteButton(bool shown);

  CChatSystemNotificationEventHandler* m_pHandler;
  Skarn::CNewAvatarUI* m_pAvatar = nullptr;
  DuiLib::CLabelUI* m_pUserName = nullptr;
  DuiLib::CLabelUI* m_pExternalMark = nullptr;
  DuiLib::CLabelUI* m_pEmail = nullptr;
  DuiLib::CLabelUI* m_pTime = nullptr;
  DuiLib::CLabelUI* m_pRequestInfo = nullptr;
  DuiLib::CLabelUI* m_pRequestStatus = nullptr;
  DuiLib::CButtonUI* m_pAccept = nullptr;
  DuiLib::CButtonUI* m_pDecline = nullptr;
  DuiLib::CButtonUI* m_pOpenChat = nullptr;
  DuiLib::CButtonUI* m_pDelete = nullptr;
  DuiLib::CControlUI* m_pActionRow = nullptr;
  DuiLib::CControlUI* m_pRequestBlock = nullptr;
  DuiLib::CControlUI* m_pHeader = nullptr;
  DuiLib::CContainerUI* m_pActionBox = nullptr;
  DuiLib::CContainerUI* m_pBlockBox = nullptr;
  DuiLib::CContainerUI* m_pContentBox = nullptr;
  DuiLib::CContainerUI* m_pRootBox = nullptr;

  Vrel::CStringW m_requesterId;
  // The key for removing the request.
  Vrel::CStringW m_noticeId;
  // The state sentence as read, without the label's markup.
  Vrel::CStringW m_requestInfoPlain;
  UINT m_infoId = 0;
  // The time the time label shows (seconds since 1970); -1 before the first fill.
  int64_t m_timeShown = -1;
  Vrel::CStringW m_infoName;
  int m_infoWidth = -1;  // -1: to be measured
  UINT m_acceptTextId = 0;
  UINT m_markTextId = 0;
  UINT m_statusTextId = 0;
  bool m_actionRowShown = false;
  bool m_acceptShown = false;
  bool m_declineShown = false;
  bool m_openChatShown = false;
  bool m_openChatEnabled = false;
  bool m_focused = false;
  // The requester's account: 0 in use, else deactivated or disabled (read at each fill).
  static constexpr int kAccountDeactivated = 1;
  static constexpr int kAccountDisabled = 2;
  int m_accountGone = 0;
  // What the avatar shows, so a fill with the same values leaves it alone.
  Vrel::CStringW m_avatarId;
  Vrel::CStringW m_avatarName;
  Vrel::CStringW m_avatarPath;
  bool m_avatarNormal = true;
  bool m_avatarSet = false;
  // What the last fill read (empty before the first).
  std::u16string m_filledFrom;
  // The row's sizes follow a change of what it shows.
  bool m_layoutPending = true;
};
