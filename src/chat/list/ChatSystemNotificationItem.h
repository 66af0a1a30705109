#pragma once
// One contact request on the system-notification page: the requester's avatar, name,
// account mark, e-mail text and time, the sentence of the request's state with its status
// line, and the buttons that fit the state (accept and decline, or open the chat), with a
// delete button that shows under the pointer and while the row is selected. Clicks go to
// the page's controller through its row face.

#include "duilib/ListUI.h"
#include "vadorar/StringT.h"

class CChatSystemNotificationEventHandler;
class ChatSystemNotificationTestApi;
namespace DuiLib {
class CButtonUI;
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

  // What the request's state, direction and type show.
  struct RequestContent {
    Vrel::CStringW info;
    // The sentence as the markup label shows it: what came from outside is escaped.
    Vrel::CStringW markup;
    bool answers = false;
    bool openChat = false;
    bool emailName = false;
  };
  static RequestContent ReadRequestContent(int direction, int state, int type,
                                           ns_kavo_messager::IMessengerBuddy* buddy,
                                           ns_kavo_messager::IMessengerSystemNotice* notice);

  void BindControls();
  void SubscribeButtons(bool subscribe);
  bool OnButtonNotify(void* param);
  void ShowExternalMark(bool shown);
  void SetAvatar(const Vrel::CStringW& sessionId, const Vrel::CStringW& path,
                 const Vrel::CStringW& name);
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

  Vrel::CStringW m_requesterId;
  // The key for removing the request.
  Vrel::CStringW m_noticeId;
  // The state sentence as read, without the label's markup.
  Vrel::CStringW m_requestInfoPlain;
  bool m_actionRowShown = false;
  bool m_acceptShown = false;
  bool m_declineShown = false;
  bool m_openChatShown = false;
  bool m_openChatEnabled = false;
  bool m_focused = false;
};
