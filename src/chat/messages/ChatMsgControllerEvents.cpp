// How a message page stays current: the hub notifications it listens to, the session change
// reasons the chat manager passes on, its view's operations, marking the session read, the
// peer and group state it shows and the local notices about its contact.

#include <cstdint>
#include <iterator>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/messages/AttachFileRequest.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/MessageContextList.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ISessionService.h"
#include "controls/DialogParts.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "vadorar/Guid.h"
#include "vadorar/Time.h"

namespace {

// Every id the page listens to. Some act only once the part of the page they refresh exists
// (the thread pane, the chat info panel, the banner bar, the header's favourite mark and
// member count, the cloud-file menu); they are subscribed all the same so
// the page's subscriptions do not change as those parts arrive.
constexpr UINT kChatMsgHubIds[] = {kNotifyQuitting,
                                   kNotifySessionStateChanged,
                                   kNotifyThreadSyncAvailable,
                                   kNotifyMyPresenceChanged,
                                   kNotifyDirectorySearchResult,
                                   kNotifyGroupRemoved,
                                   kNotifyMessageSendResult,
                                   kNotifyFileStatus,
                                   kNotifyBuddyPresenceChanged,
                                   kNotifyMessagePinned,
                                   kNotifyMessageUnpinned,
                                   kNotifyPinHistoryCleared,
                                   kNotifyPinStateChanged,
                                   kNotifySessionNotice,
                                   kNotifyBuddyNotice,
                                   kNotifyBannerBarHidden,
                                   kNotifyLinkPreviewPolicyChanged,
                                   kNotifyPolicy186Changed,
                                   kNotifyPolicy184Changed,
                                   kNotifySessionStarChanged,
                                   kNotifyGroupMembersRead,
                                   kNotifyStarredSessionsChanged,
                                   kNotifyStartWithVideoChanged,
                                   kNotifyDayChanged,
                                   kNotifySessionPending,
                                   kNotifyListMessageEdited,
                                   kNotifyVoiceRecordingNotice,
                                   kNotifyNewMessagesTipStale,
                                   kNotifyMessageResent,
                                   kNotifyEditBoxHeightSaved,
                                   kNotifyChatWarningClosed,
                                   kNotifyPendingChatTexts,
                                   kNotifyChatPageFontScaleApplied,
                                   kNotifyComposeFormatReset,
                                   kNotifyComposeFileAttach,
                                   kNotifyEditUploadFile,
                                   kNotifyMessageCommand0};

// OnAsyncOperation compares the posted name with these strings as a whole, so a sender has to use
// exactly this spelling; a name that matches none of the four does nothing.
constexpr WCHAR kAsyncTypingState[] = u"asyncop_userinputchanage";
constexpr WCHAR kAsyncViewMore[] = u"asyncop_viewmore";
constexpr WCHAR kAsyncStartCapture[] = u"asyncop_startcapturewindow";
constexpr WCHAR kAsyncDockInOut[] = u"asyncop_dock_in_out";
// The compose box's states are 0 to 4; anything from 5 on is not the user's typing.
constexpr int kTypingStateLimit = 5;
constexpr int kLocalNoticeKind = 88;
// The Windows virtual-key code of the Up arrow, VK_UP.
constexpr UINT kKeyUp = 38;
// The panel's scroll key holds this value while no scroll waits. It is written back as soon as a
// closed warning's key has matched, so a second notification with the same key finds nothing to
// release.
constexpr int64_t kNoPendingScrollKey = -1;

// Null and empty count as no match on either side, even against each other: a page without a
// session yet ("") does not take a notification with an empty id as its own. The null test has to
// come before the first character is read. Case is ignored in the comparison.
bool ChatMsgSameId(const Vrel::CStringW& session, const WCHAR* id) {
  return id && *id && !session.IsEmpty() && session.CompareNoCase(id) == 0;
}

}  // namespace

// The table and the switch in OnNotify belong together: a new case there receives nothing through
// this method until its id is in the table too. An id that is in the table without a case, such as
// kNotifyFileStatus, ends in the default branch and changes nothing.
void CChatMsgController::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kChatMsgHubIds) hub->AddHandler(id, this);
}

// The two raw values mean something different for each id; HubRead turns them into the id's own
// types, so its template argument has to name the id of the case it stands in. Notifications about
// one session are compared with the page's id, since a page also hears of other sessions. The
// panel can be absent, so it is tested before each use here, while the methods called without that
// test check it themselves or do not depend on it.
void CChatMsgController::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  const Vrel::CStringW& me = m_strSessionId;
  switch (id) {
    case kNotifyQuitting:
      // The module goes down: what the user was writing stays with the session.
      SaveDraft();
      break;
    case kNotifySessionStateChanged:
      if (m_pPanel) m_pPanel->SyncUnreadMarks(false);
      break;
    case kNotifyDirectorySearchResult:
      // There is no session test here: the answer's third string goes to OnMemberSearchDone
      // whatever chat the page shows.
      if (const tagStringQuad* search = HubValue2<kNotifyDirectorySearchResult>(value2))
        OnMemberSearchDone(search->third);
      break;
    case kNotifyMyPresenceChanged:
      if (m_pPanel) m_pPanel->UpdateSessionName();
      break;
    case kNotifyBannerBarHidden:
      // The emoji catalogue loaded: the pack the bar offers is there.
      if (m_pPanel) m_pPanel->HideEmojiDownloadBar(false);
      break;
    case kNotifyThreadSyncAvailable: {
      ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
      ns_kavo_messager::IMessengerSession* session =
          messenger && !me.IsEmpty() ? messenger->GetSessionById(me.GetString()) : nullptr;
      // The panel gets the read time before the messages are loaded. Each step has its own
      // condition, and the tracker is started even when there is no session or panel.
      if (m_pPanel && session) m_pPanel->SetLastReadTime(session->GetLastReadTime());
      if (session) LoadIdleMessages(false);
      m_threadTracker.Start(true);
      break;
    }
    case kNotifyGroupRemoved: {
      const tagGroupEventInfo* record = HubRead<kNotifyGroupRemoved>(value1, value2).value2;
      if (m_pPanel && record && ChatMsgSameId(me, record->g3.GetString()))
        m_pPanel->UpdateSessionControls();
      break;
    }
    case kNotifyBuddyPresenceChanged:
      if (m_pPanel &&
          ChatMsgSameId(me, HubRead<kNotifyBuddyPresenceChanged>(value1, value2).value1)) {
        m_pPanel->UpdateSessionName();
        RefreshInfoPanelAddPeople();
      }
      break;
    case kNotifyMessagePinned:
    case kNotifyMessageUnpinned: {
      // HubRead needs its id at compile time, so the shared branch picks between two
      // instantiations at run time. Both yield the same record type, which lets the rest of the
      // case serve pinning and unpinning alike.
      const ns_kavo_messager::PinEventRecord* record =
          id == kNotifyMessagePinned ? HubRead<kNotifyMessagePinned>(value1, value2).value1
                                     : HubRead<kNotifyMessageUnpinned>(value1, value2).value1;
      if (m_pPanel && record && ChatMsgSameId(me, record->sessionId.c_str())) {
        m_pPanel->UpdateSessionControls();
        m_pPanel->UpdatePinnedMessage(true);
      }
      break;
    }
    case kNotifyPinHistoryCleared: {
      // Only a null pointer addresses every page. An empty string is not null, so it goes on to
      // ChatMsgSameId and matches no page.
      const WCHAR* session = HubRead<kNotifyPinHistoryCleared>(value1, value2).value1;
      // Without an id every page is concerned.
      if (m_pPanel && (!session || ChatMsgSameId(me, session))) {
        m_pPanel->UpdateSessionControls();
        m_pPanel->UpdatePinnedMessage(true);
      }
      break;
    }
    case kNotifyPinStateChanged: {
      const WCHAR* session = HubRead<kNotifyPinStateChanged>(value1, value2).value1;
      // Unlike the cleared history above, a null id is ignored here. Passing this test also means
      // that the id sent on below is neither null nor empty.
      if (!ChatMsgSameId(me, session)) break;
      if (m_pPanel) {
        m_pPanel->UpdateSessionControls();
        m_pPanel->UpdatePinnedMessage(true);
      }
      // Sent even when the page has no panel, and after the page's own controls and pinned message
      // have been brought up to date.
      SendHub<kNotifySessionReset>(session, 7);
      break;
    }
    case kNotifySessionNotice: {
      const auto values = HubRead<kNotifySessionNotice>(value1, value2);
      if (!values.value2 || !ChatMsgSameId(me, values.value2->sessionId.c_str())) break;
      RequestRelayout(0);
      if (values.value1 == 0) RefreshInfoPanelOptions();
      break;
    }
    case kNotifyBuddyNotice: {
      const auto values = HubRead<kNotifyBuddyNotice>(value1, value2);
      AddBuddyNotice(values.value1, values.value2);
      break;
    }
    case kNotifyStartWithVideoChanged:
      if (m_pPanel) m_pPanel->UpdateSessionControls();
      break;
    // No id is compared: the page works out the right for its own session again, whichever session
    // the notification was about.
    case kNotifySessionPending: RefreshPostingRight(); break;
    case kNotifyLinkPreviewPolicyChanged:
      if (m_pPanel) m_pPanel->GetListHelper().RefreshAllItems();
      break;
    case kNotifyPolicy186Changed:
    case kNotifyPolicy184Changed:
      if (m_pPanel && GetChatDataManager()) {
        m_pPanel->UpdateSessionControls();
        m_pPanel->UpdateHeader();
      }
      break;
    // The header's star box and member count.
    case kNotifySessionStarChanged:
      if (m_pPanel && ChatMsgSameId(me, HubRead<kNotifySessionStarChanged>(value1, value2).value1))
        m_pPanel->UpdateStarBox();
      break;
    case kNotifyStarredSessionsChanged:
      if (m_pPanel) m_pPanel->UpdateStarBox();
      break;
    // The reader's answer names its request, not the group: the panel knows whether it
    // waited for one.
    case kNotifyGroupMembersRead:
      if (m_pPanel) m_pPanel->OnGroupMembersLoaded();
      break;
    case kNotifyMessageResent: {
      const auto values = HubRead<kNotifyMessageResent>(value1, value2);
      if (!values.value2 || !*values.value2 || !ChatMsgSameId(me, values.value1)) break;
      // The id is copied because the task runs after this call has returned, when the sender's
      // string may no longer exist. The lambda also holds a bare this, which is why the task is
      // given m_pAlive along with it.
      const Vrel::CStringW messageId(values.value2);
      CMethodInvokeManager::GetInstance()->PostInvoke(
          new CAliveTask(m_pAlive, [this, messageId] { ActOnMessageItem(messageId); }));
      break;
    }
    case kNotifyEditBoxHeightSaved:
      if (m_pPanel) m_pPanel->ApplyStoredComposeHeight();
      break;
    case kNotifyChatPageFontScaleApplied:
      if (m_pPanel &&
          ChatMsgSameId(me, HubRead<kNotifyChatPageFontScaleApplied>(value1, value2).value1))
        m_pPanel->RefreshItemBodies();
      break;
    case kNotifyDayChanged:
      if (m_pPanel) m_pPanel->RefreshDayDividers();
      break;
    case kNotifyNewMessagesTipStale: {
      const ThreadUnreadEvent* event = HubRead<kNotifyNewMessagesTipStale>(value1, value2).value1;
      if (m_pPanel && event && ChatMsgSameId(me, event->sessionId.GetString()))
        m_pPanel->UpdateNewMessagesTip(true);
      break;
    }
    case kNotifyPendingChatTexts: {
      const auto values = HubRead<kNotifyPendingChatTexts>(value1, value2);
      if (!m_pPanel || !values.value1 || !ChatMsgSameId(me, values.value1->GetString())) break;
      // A message's inline editor keeps its own prompt; the page's own box is rebuilt.
      if (values.value2 && !values.value2->IsEmpty()) break;
      m_pPanel->UpdateInputPrompt();
      m_pPanel->GetInputBoxHelper().PostResetCharFormat();
      break;
    }
    case kNotifyComposeFormatReset:
      if (m_pPanel && ChatMsgSameId(me, HubRead<kNotifyComposeFormatReset>(value1, value2).value1))
        m_pPanel->GetInputBoxHelper().ResetDefaultCharFormat();
      break;
    case kNotifyChatWarningClosed: {
      // A page without a scroll waiting (key -1) is not the one the warning held back.
      const int64_t key = HubRead<kNotifyChatWarningClosed>(value1, value2).value1;
      // The test for -1 is needed besides the comparison: a notification whose own key is -1 would
      // otherwise equal the key of a page where nothing waits. With key 500 waiting, only a
      // notification carrying 500 gets past this line.
      if (!m_pPanel || m_pPanel->GetPendingScrollKey() == kNoPendingScrollKey ||
          m_pPanel->GetPendingScrollKey() != key)
        break;
      m_pPanel->SetPendingScrollKey(kNoPendingScrollKey);
      m_pPanel->SetScrollPending(true);
      break;
    }
    case kNotifyMessageCommand0: {
      const auto values = HubRead<kNotifyMessageCommand0>(value1, value2);
      if (values.value1 && *values.value1) HandleStoredRequest(values.value1, values.value2);
      break;
    }
    case kNotifyComposeFileAttach: {
      const AttachFileRequest* record = HubRead<kNotifyComposeFileAttach>(value1, value2).value1;
      if (!m_pPanel || !record || !record->inputHelper ||
          !ChatMsgSameId(me, record->sessionId.GetString()))
        break;
      // The file goes into the input helper named by the request, not into the one of this page's
      // panel. The page's id only decides which page carries the request out.
      record->inputHelper->AddFileItem(record->filePath, record->sessionId, record->messageId,
                                       Vrel::CStringW(), 1, 0, 0, 1);
      break;
    }
    case kNotifyVoiceRecordingNotice: {
      const auto values = HubRead<kNotifyVoiceRecordingNotice>(value1, value2);
      OnRecordingNotice(values.value1, values.value2);
      break;
    }
    default: break;
  }
}

// ---- the session change reasons ----

int CChatMsgController::OnSessionChanged(int reason) {
  // Returns 0 when the panel or the service is absent, with nothing refreshed, and 1 otherwise,
  // also for a reason without a case of its own. Reasons 1 and 2 are the ones that do not run the
  // common steps, so a new case has to call RunCommonChangeSteps itself if it wants the tip and
  // the peer value renewed.
  ISessionService* service = GetSessionService();
  if (!m_pPanel || !service) return 0;
  switch (reason) {
    case 1: {
      // The buddy's data is asked for once for each session the page shows.
      ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
      // Only the last id asked for is remembered. Reason 1 arriving twice for session A sends one
      // request; A, then B, then A again sends three, because B has replaced A in
      // m_strRefreshedBuddy.
      if (messenger && !m_strSessionId.IsEmpty() &&
          m_strRefreshedBuddy.CompareNoCase(m_strSessionId) != 0) {
        m_strRefreshedBuddy = m_strSessionId;
        messenger->RefreshBuddies(ns_kavo_messager::IdList{m_strSessionId.GetString()}, 1);
      }
      UpdateEncryptionIcon();
      break;
    }
    case 2:
      m_pPanel->UpdateInputPrompt();
      m_pPanel->UpdateSessionName();
      RefreshInfoPanelMembers();
      RefreshInfoPanelOptions();
      RefreshInfoPanelAddPeople();
      // The order of the next calls decides who may write, as three of them set the posting right.
      // For a buddy, RefreshBuddyPeer comes last and its CanPostInSession answer stands. For a
      // group, the two buddy methods return early, so the result of RefreshPostingRight stays.
      // Moving RefreshPostingRight to the end would let the group rule overrule the buddy's.
      RefreshBlockedBuddy();
      RefreshPostingRight();
      RefreshExternalPeer();
      RefreshBuddyPeer();
      RefreshMuteState();
      UpdateEncryptionIcon();
      break;
    case 5:
    case 6:
      RefreshInfoPanelMembers();
      RefreshInfoPanelOptions();
      RunCommonChangeSteps();
      break;
    case 7: {
      RunCommonChangeSteps();
      LoadIdleMessages(true);
      IPTUIChatManager* chat = GetPTUIChatManager();
      ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
      // A page counts as shown when its session is the chat manager's current one or is docked
      // out. For a page that is neither, the messages are still loaded above, but the group is not
      // opened.
      const bool shown = IsChatManagersCurrentSession() ||
                         (chat && chat->IsSessionDockedOut(m_strSessionId.GetString()));
      if (messenger && shown && m_pPanel->GetSessionKind() == 1) {
        messenger->OpenGroupSession(m_strSessionId.GetString());
        messenger->ReopenGroupSession(m_strSessionId.GetString());
      }
      m_pPanel->UpdateSessionName();
      RefreshExternalPeer();
      break;
    }
    case 8:
    case 9:
      RunCommonChangeSteps();
      RefreshInfoPanelMembers();
      m_pPanel->UpdateSessionName();
      break;
    case 12:
      RefreshBlockedBuddy();
      RefreshInfoPanelOptions();
      RefreshInfoPanelAddPeople();
      RunCommonChangeSteps();
      break;
    case 0:
      RunCommonChangeSteps();
      RefreshBuddyPeer();
      break;
    case 15:
      RunCommonChangeSteps();
      RefreshMuteState();
      break;
    default: RunCommonChangeSteps(); break;
  }
  return 1;
}

// m_nPeerValue is worked out afresh on each run, so a group, an empty session id or an absent
// messenger sets it to 0 and no earlier peer's value lingers. Without a session service the
// session is taken for a non-group, and the messenger is asked.
void CChatMsgController::RunCommonChangeSteps() {
  if (!m_pPanel) return;
  m_pPanel->UpdateNewMessagesTip(true);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* service = GetSessionService();
  const bool group = service && service->IsGroup(m_strSessionId.GetString());
  m_nPeerValue = messenger && !group && !m_strSessionId.IsEmpty()
                     ? messenger->GetPeerValue(m_strSessionId.GetString())
                     : 0;
}

// ---- the view's operations and keys ----

void CChatMsgController::OnAsyncOperation(const Vrel::CStringW& name, WPARAM value1,
                                          LPARAM value2) {
  if (!m_pPanel) return;
  if (name == kAsyncTypingState) {
    const int state = static_cast<int>(value1);
    // A state outside 0 to 4 is dropped before it can touch the remembered one, and an unchanged
    // state is not sent again. Starting from 0, the sequence 2, 2, 7, 0 sends 2 and then 0: the
    // second 2 is a repeat, and 7 leaves the remembered state at 2.
    if (state < 0 || state >= kTypingStateLimit) return;
    if (state == m_nUserTypingState) return;
    m_nUserTypingState = state;
    if (ISessionService* service = GetSessionService())
      service->SendTypingState(m_strSessionId.GetString(), state);
  } else if (name == kAsyncViewMore) {
    if (value2 != 0) LoadNewestMessages();
    else LoadMoreMessages();
  } else if (name == kAsyncStartCapture) {
    StartScreenCapture(false, Vrel::CStringW(), 0);
  } else if (name == kAsyncDockInOut) {
    m_pPanel->ToggleDock(true);
  }
}

// Up in the empty compose box of this page edits the user's last own message, in the thread
// context list while that shows. A reply input's Up (a thread id) is the thread's to handle.
void CChatMsgController::OnNavigationKey(UINT key, const Vrel::CStringW& sessionId,
                                         const Vrel::CStringW& threadId) {
  // Key, thread and session are what is tested here. The box's text is not looked at, so the
  // condition that it is empty has to be kept outside this method.
  if (key != kKeyUp || !m_pPanel || !threadId.IsEmpty()) return;
  // This is a plain comparison and not ChatMsgSameId, so an empty id does match a page that has no
  // session yet.
  if (sessionId.CompareNoCase(m_strSessionId.GetString()) != 0) return;
  CMessageContextList* context =
      m_pPanel->IsContextListShown() ? m_pPanel->GetContextList() : nullptr;
  CChatMessageListHelper& helper = context ? context->GetListHelper() : m_pPanel->GetListHelper();
  helper.EditLastOwnMessage();
}

// ---- marking read ----

int CChatMsgController::MarkSessionRead() {
  ISessionService* service = GetSessionService();
  // While a jump target with a time is set, the session is not marked read and the answer is 0.
  if (m_jumpTarget.jumpTime != 0 || !service || m_strSessionId.IsEmpty()) return 0;
  // Comments that came while the page was away are counted before the session reads as read.
  if (m_threadTracker.isRefreshPending) m_threadTracker.Refresh(false);
  const bool marked = service->MarkSessionRead(m_strSessionId.GetString());
  // The unread counts are announced only if the service really marked something, so repeated calls
  // on a read session do not make the listeners recount.
  if (marked) SendHub<kNotifyUnreadCountsChanged>(m_strSessionId.GetString(), 0);
  return marked ? 1 : 0;
}

// The answer reports only what MarkSessionRead did, and a 0 from it does not stop the rest. With a
// jump target set, for example, MarkSessionRead declines, yet the session object is still marked,
// the panel is synchronised, and 0 is returned. When MarkSessionRead did mark the session, the
// counts are announced twice, the second time after the session's own marking, so that listeners
// can read the final numbers.
int CChatMsgController::MarkAllRead() {
  ISessionService* service = GetSessionService();
  if (!service || m_strSessionId.IsEmpty()) return 0;
  const int answer = MarkSessionRead();
  ns_kavo_messager::IMessengerSession* session = service->GetSession(m_strSessionId.GetString(), 0);
  if (!session) return 0;
  session->MarkAllRead();
  if (m_pPanel) m_pPanel->SyncUnreadMarks(true);
  SendHub<kNotifyUnreadCountsChanged>(m_strSessionId.GetString(), 0);
  return answer;
}

// Answers 1 whenever the message is found, whether or not it was read before. As in
// MarkSessionRead, a jump target holds the marking back. Unlike there, no change of the counts is
// announced.
int CChatMsgController::MarkMessageRead(const WCHAR* messageId) {
  ISessionService* service = GetSessionService();
  if (m_jumpTarget.jumpTime != 0 || !service || !messageId || !*messageId) return 0;
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(m_strSessionId.GetString(), messageId);
  if (!message) return 0;
  message->SetRead();
  return 1;
}

// Does nothing unless the page shows the chat manager's current session and the messenger already
// knows that session. The thread tracker is refreshed before the panel is tested, so it stays
// current even without one.
void CChatMsgController::OnSessionFocused(bool scrollIfUnread) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!IsChatManagersCurrentSession() || !messenger) return;
  ns_kavo_messager::IMessengerSession* session = messenger->FindSession(m_strSessionId.GetString());
  if (!session) return;
  m_threadTracker.Refresh(false);
  // The relayout is asked for only when the list already stands at its bottom. With 3 unread
  // messages and a user who has scrolled up to read, the list is left where it is.
  if (scrollIfUnread && session->GetUnreadCount() > 0 && IsScrolledToBottom()) RequestRelayout(1);
  if (!m_pPanel) return;
  m_pPanel->UpdateNewMessagesTip(false);
  m_pPanel->SetVisibleItemsAnimation(true);
}

// Called from a posted task, so by now the message may have left the list or the panel may be
// gone; both are tested again here.
void CChatMsgController::ActOnMessageItem(const Vrel::CStringW& messageId) {
  if (m_pPanel && m_pPanel->GetListHelper().FindMessageItem(messageId))
    m_pPanel->GetListHelper().RefreshMessageItem(messageId);
}

// ---- the peer and group state ----

void CChatMsgController::RefreshBuddyPeer() {
  // The cast gives null both for an absent service and for one of another class, so the single
  // null test below covers the two. A session that is not a buddy's leaves the panel untouched.
  auto* service = dynamic_cast<CChatSessionService*>(GetSessionService());
  const WCHAR* id = m_strSessionId.GetString();
  if (!m_pPanel || !service || !service->IsBuddy(id)) return;
  const bool deactivated = service->IsBuddyDeactivated(id);
  // Deactivated wins over disabled, so at most one of the two is true. When a buddy goes from
  // deactivated to disabled, the call for the first notice runs with false and only then the
  // second with true, which leaves the disabled banner standing.
  const bool disabled = !deactivated && service->IsBuddyDisabled(id);
  m_pPanel->SetDeactivatedNotice(deactivated);
  // The two banners share one reason: the second must not take down the first.
  if (!deactivated) m_pPanel->SetDisabledNotice(disabled);
  m_pPanel->SetPostingAllowed(service->CanPostInSession(id));
  m_pPanel->UpdateSessionControls();
  m_pPanel->UpdateSessionName();
  // A new chat's greeting and a room system's screen follow the buddy's state.
  m_pPanel->EnableOneChatNewScreenButton(service->CanPostInSession(id));
  // For a deactivated or disabled buddy the room system mode is left as it was, neither switched
  // on nor off.
  if (!deactivated && !disabled) m_pPanel->SetRoomSystemMode(service->IsToolbarlessBuddy(id));
}

void CChatMsgController::RefreshBlockedBuddy() {
  auto* service = dynamic_cast<CChatSessionService*>(GetSessionService());
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  const WCHAR* id = m_strSessionId.GetString();
  if (!m_pPanel || !service || !service->IsBuddy(id)) return;
  // Without a messenger the buddy counts as not barred, so the mark is taken off rather than left
  // standing.
  m_pPanel->SetFakeInputReasonA(messenger && messenger->IsBuddyBarred(id));
  m_pPanel->SetPostingAllowed(service->CanPostInSession(id));
  m_pPanel->UpdateSessionControls();
}

// Managers of the group always post; otherwise a broadcast group lets nobody else post.
void CChatMsgController::RefreshPostingRight() {
  ISessionService* service = GetSessionService();
  if (!m_pPanel || !service || m_strSessionId.IsEmpty()) return;
  const WCHAR* id = m_strSessionId.GetString();
  bool allowed = service->IsGroupFlagG(id) || service->IsGroupFlagE(id);
  // A user with neither flag in a broadcast session keeps the false from above, and CanPostAs is
  // not asked at all.
  if (!allowed && !service->IsBroadcastSession(id))
    allowed = service->CanPostAs(id, service->GetMyJid().GetString());
  m_pPanel->SetPostingAllowed(allowed);
}

void CChatMsgController::RefreshExternalPeer() {
  auto* service = dynamic_cast<CChatSessionService*>(GetSessionService());
  const WCHAR* id = m_strSessionId.GetString();
  if (!m_pPanel || !service) return;
  // A session that is not a buddy's does not return early here as it does in RefreshBuddyPeer: it
  // passes false, which clears an indicator left from before.
  m_pPanel->UpdateExternalIndicator(service->IsBuddy(id) && service->IsBuddyExternal(id));
}

void CChatMsgController::RefreshMuteState() {
  auto* service = dynamic_cast<CChatSessionService*>(GetSessionService());
  if (!m_pPanel || !service) return;
  m_pPanel->SetMutedMark(service->IsSessionMuted(m_strSessionId.GetString()));
}

// ---- local notices ----

void CChatMsgController::AddBuddyNotice(const WCHAR* jid, int reason) {
  // The notice takes the way of an ordinary message: its text is built, stored through the
  // messenger as a local system message, read back as a record and added to the page. Nothing is
  // stored if the id is not this page's session or the service has no buddy for it.
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* service = GetSessionService();
  if (!messenger || !service || !ChatMsgSameId(m_strSessionId, jid)) return;
  ns_kavo_messager::IMessengerBuddy* buddy = service->GetBuddyByJid(jid);
  if (!buddy) return;
  // The notice is markup: the name is shown as written, and the text's placeholders are
  // filled in one pass so a "%s" in the name stays as it is.
  const WCHAR* screenName = buddy->GetScreenName();
  const Vrel::CStringW name =
      module_res::MarkupEscaped(Vrel::CStringW(screenName ? screenName : u""));
  Vrel::CStringW text;
  switch (reason) {
    case 1:
    case 3:
      text = module_res::Formatted(chat_res::kStringNoticeContactAdded, name.GetString());
      break;
    case 2: text = module_res::Text(chat_res::kStringNoticeRequestSent); break;
    case 4:
      text = module_res::Formatted(chat_res::kStringNoticeRequestDeclined, name.GetString());
      break;
    case 5: text = module_res::Text(chat_res::kStringNoticeContactGone); break;
    case 9:
      text = module_res::Formatted(chat_res::kStringNoticeJoinedDirectory, name.GetString());
      break;
    case 10:
      text = module_res::Formatted(chat_res::kStringNoticeContactRemoved, name.GetString());
      break;
    case 11: text = module_res::Text(chat_res::kStringNoticeChatRestricted); break;
    case 13:
      // The text has two places for the name, and both get the same one. This is also the reason
      // that asks the messenger for the buddy's data again.
      text = module_res::Formatted(chat_res::kStringFileRefusedByNames, name.GetString(),
                                   name.GetString());
      messenger->RefreshBuddyInfo(m_strSessionId.GetString(), 1);
      break;
    default: break;
  }
  // The id is made here and not left to the messenger, because the same id is needed below to read
  // the stored message back.
  const Vrel::CStringW messageId = Vrel::CmmGUID::GetStr();
  const LONGLONG now = Vrel::Time::Now();
  if (!messenger->AddLocalSystemMessage(m_strSessionId.GetString(), m_strSessionId.GetString(),
                                        text.GetString(), now, kLocalNoticeKind, 1,
                                        messageId.GetString(), 0, 0))
    return;
  ChatMessageInfo record;
  // The page shows the record as it was stored, not one put together here. If reading it fails,
  // the message stays stored and is just not added to the page now. The relayout comes after
  // AddMessage so that it takes in the new item.
  if (!service->GetMessageRecord(m_strSessionId.GetString(), messageId.GetString(), record)) return;
  AddMessage(record);
  RequestRelayout(1);
}
