// The chat manager's notices and buddy actions: the new-message sound, availability alerts
// and their tips, the actions behind a tip's link, file send and transfer failures, the
// meeting state the pages show, the backend's notice toasts, calls to a buddy and the
// requests the messenger keeps pending for GIF ids.

#include "chat/ChatUIManager.h"

#include "chat/ResourceIds.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatPagePanel.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "host/AppEventRecords.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "host/IWebFile.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/toasts/ToasterMgr.h"
#include "notifications/presence/AccNotify.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "win32/WinSound.h"

using module_res::Formatted;
using module_res::MarkupEscaped;
using module_res::Text;
using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerBuddy;

namespace {

// A buddy in this presence state whose availability test holds can be reached now.
constexpr int kPresenceAvailable = 3;
constexpr int kToastAvailableAlert = 3;
// The side bar colours of the tips, and how long the short ones stay.
constexpr int kTipInfo = 0;
constexpr int kTipWarning = 2;
constexpr int kTipMs = 3000;
// What a tip's link does.
constexpr int kTipActionChat = 0;
constexpr int kTipActionCall = 1;
constexpr int kTipActionAlert = 2;
constexpr int kTipActionUnblock = 4;
// The tips that the popup transfer keeps up to date (availability alerts).
constexpr int kTipSinkAvailability = 1;
// The messenger's file send results with a notice of their own; 48 needs none.
constexpr int kSendResultQuiet = 48;
constexpr int kSendResultTooLarge = 21;
// Transfer failures that name the peer rather than the file.
constexpr int kTransferPeerRefused = 4305;
constexpr int kTransferRefusedByNames = 4306;
constexpr int kBubbleMs = 3000;
// The error dialog's codes for a call that cannot be placed: no such contact, a meeting
// runs, the call was refused.
constexpr int kErrorCallTargetUnknown = 10001;
constexpr int kErrorCallInMeeting = 10003;
constexpr int kErrorCallRefused = 10004;
constexpr int kNumberKindRoomSystem = 3;
// The chat data manager's option of the new-message sound.
constexpr int kChatOptionMessageSound = 1;
// The sound plays from the resources without blocking the caller. A missing sound stays silent
// instead of giving the system beep, and a sound already playing is not cut off.
constexpr DWORD kMessageSoundFlags =
    SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT;
// A notice toast record in this state is withdrawn.
constexpr int kToastRecordWithdrawn = 1;
// The modes of a pending request's runs: now, and the later text applied.
constexpr int kRequestRunNow = 0;
constexpr int kRequestRunLater = 1;
// How many contacts a key is matched against when a call names no JID.
constexpr int kCallKeyMatches = 20;

bool IsEmptyText(const WCHAR* text) { return !text || !*text; }

// The app module's meeting state; 0 without the app module or its meeting face.
int AppMeetingState() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppMeetingAPI* meeting = app ? app->GetMeetingAPI() : nullptr;
  return meeting ? meeting->GetMeetingState() : 0;
}

// The one place that says which states count as a running meeting; calls, quiet mode and the
// pages' state rely on it.
bool IsMeetingRunning(int state) { return state == 1 || state == 2; }

// Falls back to the JID, so that a toast or tip has some name to show even for an unknown contact.
Vrel::CStringW DisplayName(ISessionService& service, const WCHAR* jid) {
  Vrel::CStringW name;
  if (!service.GetSessionDisplayName(jid, name, 0) || name.IsEmpty()) name = jid;
  return name;
}

// Like DisplayName, but from the screen name lookup; its isSelf answer is not needed here.
Vrel::CStringW ScreenName(ISessionService& service, const WCHAR* jid) {
  Vrel::CStringW name;
  int isSelf = 0;
  if (!service.GetScreenNameByJid(jid, name, isSelf) || name.IsEmpty()) name = jid;
  return name;
}

}  // namespace

// Plays the sound at most once per kMessageSoundGap, so a burst of messages gives one sound. It
// does not look at the user's sound option; callers that depend on the option test it first.
int CChatUIManager::PlayMessageSound() {
  const int64_t now = Vrel::Time::Now();
  // kUnset marks that nothing was played yet, and the first sound must not wait for the gap.
  if (m_lastSoundTime != Vrel::Time::kUnset && now - m_lastSoundTime < kMessageSoundGap) return 0;
  const BOOL played = PlaySoundW(MAKEINTRESOURCEW(chat_res::kSoundNewMessage),
                                 GetResourceInstance(), kMessageSoundFlags);
  // The time is set even when PlaySoundW fails, so a failed try also starts the gap.
  m_lastSoundTime = now;
  return played;
}

// Decides whether an alert's toast and sound are held back. If a service it needs is missing, the
// answer is false and the alert goes out.
bool CChatUIManager::IsQuietForAlerts() {
  CYLPTUI* ui = GetYLPTUI();
  ISessionService* service = m_pSessionService.get();
  if (!service || !GetKavoMessenger() || !ui || !ui->GetNotificationSettingMgr()) return false;
  const bool busy = ui->IsSipCallActive() || IsMeetingRunning(AppMeetingState());
  // A call or meeting alone does not silence alerts; the user's quiet-when-busy setting must be on
  // too. Otherwise the tests below still decide.
  if (busy && service->IsQuietWhenBusy()) return true;
  if (service->GetNotificationLevel() == 0 || service->IsNotifySnoozed() ||
      service->IsInDoNotDisturbPeriod())
    return true;
  // The full-screen flag comes from the data manager, and without one the screen counts as not
  // full.
  return m_pDataManager && m_pDataManager->GetFullScreenFlag() != 0;
}

// ---- availability alerts ----

void CChatUIManager::ShowBuddyAlert(const WCHAR* jid) {
  ISessionService* service = m_pSessionService.get();
  if (IsEmptyText(jid) || !service || !GetKavoMessenger()) return;
  // Quiet mode holds back only the toast and its sound. The tip at the end is shown in either
  // case.
  if (!IsQuietForAlerts()) {
    Vrel::CStringW avatar;
    service->GetAvatarPathByJid(jid, avatar);
    // The JID serves as both the sender and the session of the toast; the message id is empty
    // since no message stands behind an alert.
    CToasterMgr::GetInstance()->ShowToast(jid, DisplayName(*service, jid), avatar,
                                          Text(chat_res::kStringBuddyAvailable), jid,
                                          Vrel::CStringW(), kToastAvailableAlert);
    if (m_pDataManager && m_pDataManager->QueryMessengerOptionC(kChatOptionMessageSound))
      PlayMessageSound();
  }
  ShowBuddyAlertTip(jid);
}

// Shows the tip with a link that fits what the user can do: open a chat, or start a meeting when
// chat is unavailable.
void CChatUIManager::ShowBuddyAlertTip(const WCHAR* jid) {
  ISessionService* service = m_pSessionService.get();
  if (IsEmptyText(jid) || !service) return;
  const bool unavailable = IsChatUnavailable();
  // The name is another user's text inside the tip's markup.
  Vrel::CStringW text = MarkupEscaped(DisplayName(*service, jid));
  text += u" ";
  text += Text(chat_res::kStringBuddyAvailable);
  Vrel::CStringW link;
  // The braces are the tip's markup; the text between {a} and {/a} becomes the link that leads to
  // OnTipLinkClicked.
  link.Format(u"{f 2}{a}%s{/a}{/f}",
              Text(unavailable ? chat_res::kStringBuddyAlertMeet : chat_res::kStringBuddyAlertChat)
                  .GetString());
  // The JID is stored as the tip's key and the action as its kind; OnTipLinkClicked reads both
  // back. The duration is 0 here, where the short tips pass kTipMs.
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(text, kTipInfo, 0, link,
                                                     unavailable ? kTipActionCall : kTipActionChat,
                                                     this, jid, true, kTipSinkAvailability, false);
}

// An empty JID, a missing messenger and an unknown buddy all count as no alert.
bool CChatUIManager::IsBuddyAlertOn(const WCHAR* jid) {
  IKavoMessenger* messenger = GetKavoMessenger();
  IMessengerBuddy* buddy =
      messenger && !IsEmptyText(jid) ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
  return buddy && buddy->IsAlertOn();
}

bool CChatUIManager::SetBuddyAlert(const WCHAR* jid) {
  IKavoMessenger* messenger = GetKavoMessenger();
  return messenger && !IsEmptyText(jid) && messenger->SetBuddyAlert(jid);
}

bool CChatUIManager::ClearBuddyAlert(const WCHAR* jid) {
  IKavoMessenger* messenger = GetKavoMessenger();
  return messenger && !IsEmptyText(jid) && messenger->ClearBuddyAlert(jid);
}

// Switches the alert and confirms it with a short tip. If the buddy can be reached already, there
// is nothing to wait for, so the availability tip appears at once.
void CChatUIManager::ToggleBuddyAlert(const WCHAR* jid) {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || IsEmptyText(jid)) return;
  // Starts with the text for switching off; only the path that sets an alert replaces it.
  UINT message = chat_res::kStringBuddyAlertOff;
  if (IsBuddyAlertOn(jid)) {
    ClearBuddyAlert(jid);
  } else {
    IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid, 0, 0);
    // Presence alone is not enough, since the buddy's own availability test must hold as well. No
    // alert is set on this path.
    if (buddy && buddy->GetPresenceState() == kPresenceAvailable && buddy->IsAvailableForAlert()) {
      ShowBuddyAlertTip(jid);
      return;
    }
    SetBuddyAlert(jid);
    message = chat_res::kStringBuddyAlertOn;
  }
  ISessionService* service = m_pSessionService.get();
  // Without the session service the JID itself stands in for the name.
  const Vrel::CStringW name = service ? DisplayName(*service, jid) : Vrel::CStringW(jid);
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(
      Formatted(message, MarkupEscaped(name).GetString()), kTipInfo, kTipMs, Vrel::CString(), 0,
      nullptr, Vrel::CString(), false, 0, false);
}

// Carries out the action a tip was created with, for the JID it holds as its key. A tip without a
// key does nothing.
void CChatUIManager::OnTipLinkClicked(CAutoCloseTooltipWithXWnd* tip) {
  if (!tip || tip->GetKey().IsEmpty()) return;
  // A copy: the actions below may close the tip.
  const Vrel::CStringW jid = tip->GetKey();
  IKavoMessenger* messenger = GetKavoMessenger();
  switch (tip->GetActionKind()) {
    case kTipActionChat: {
      if (!messenger) return;
      IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid, 0, 0);
      // A meeting room gets no chat. A JID without a buddy record still passes, because it may
      // belong to a group session.
      if (buddy && buddy->IsMeetingRoom()) return;
      if (ISessionHost* host = ShowChatSession(jid)) {
        host->RequestRelayout(1);
        SendHub<kNotifyLeavingWideLayout>(0, 0);
      }
      // The list refresh is posted even when no page could be shown.
      PostHub<kNotifyChatListRefresh>(0, 0);
      break;
    }
    case kTipActionCall:
      if (IMeetingControlUIManager* meetings = GetMeetingControlUIManager())
        meetings->StartMeetingWithBuddy(jid, 1, 1);
      break;
    // Sets the alert directly and does not toggle, so a second click cannot switch it off again.
    case kTipActionAlert: SetBuddyAlert(jid); break;
    case kTipActionUnblock:
      if (messenger) messenger->UnblockBuddies(ns_kavo_messager::IdList{jid.GetString()});
      break;
    default: break;
  }
}

// ---- texts and notices ----

void CChatUIManager::FormatMinutesText(Vrel::CStringW& text, int minutes) {
  // Examples: 1 gives the one-minute text, 45 the minutes text, 120 the hours text with 2, and 135
  // the combined text with 2 and 15. Zero takes the minutes text.
  if (minutes < 60) {
    if (minutes == 1) text = Text(chat_res::kStringOneMinute);
    else text = Formatted(chat_res::kStringMinutes, minutes);
    return;
  }
  const int hours = minutes / 60;
  const int rest = minutes % 60;
  if (rest == 0) {
    text = Formatted(chat_res::kStringHours, hours);
    return;
  }
  Vrel::CStringW hoursText;
  hoursText.Format(u"%d", hours);
  Vrel::CStringW restText;
  restText.Format(u"%d", rest);
  // The pattern holds %1 for the hours and %2 for the minutes, so a translation can place them in
  // either order.
  text = Text(chat_res::kStringHoursMinutes);
  // One pass over the pattern, so that a number never takes the place of a later mark.
  Vrel::CStringW out;
  // With a pattern such as "%1 h %2 min" and 135 minutes, the walk gives "2 h 15 min". A percent
  // sign followed by anything else, or standing last, is copied as it is.
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] == u'%' && i + 1 < text.GetLength() &&
        (text[i + 1] == u'1' || text[i + 1] == u'2')) {
      out += text[i + 1] == u'1' ? hoursText : restText;
      // Steps over the digit, which the loop would otherwise copy as text.
      ++i;
    } else {
      out += text[i];
    }
  }
  // The result is assigned only now because text is the pattern that the loop reads.
  text = out;
}

// Puts a warning on the chat page and returns what AddWarning gives, or 0 when there is no page
// panel. Nothing is announced in that case, so the spoken text matches what is on screen.
int CChatUIManager::ShowChatPageNotice(const Vrel::CStringW& text,
                                       const Vrel::CStringW& sessionId) {
  CChatPageController* pages = GetChatPageController();
  auto* panel = pages ? dynamic_cast<CChatPagePanel*>(pages->GetView()) : nullptr;
  if (!panel) return 0;
  NotifyAccText(text);
  return panel->AddWarning(text, sessionId);
}

void CChatUIManager::ShowFileTransferNotice(const ChatMessageInfo& record, const Vrel::CStringW&,
                                            int64_t, int state) {
  UINT text = 0;
  if (state == 10) text = chat_res::kStringFileToastDownloaded;
  else if (state == 11) text = chat_res::kStringFileToastFailed;
  // States other than the two above leave text at 0 and show nothing.
  if (text) ShowChatPageNotice(module_res::Text(text), record.sessionId);
}

// There are three outcomes: silence for kSendResultQuiet, a short tip with the limit for a file
// that is too large, and a warning on the chat page for any other code.
void CChatUIManager::ShowFileSendError(int, const Vrel::CStringW& detail, int code) {
  switch (code) {
    case kSendResultQuiet: return;
    case kSendResultTooLarge: {
      // The messenger states its limit in MiB already.
      IKavoMessenger* messenger = GetKavoMessenger();
      const LONGLONG limit = messenger ? messenger->GetMaxFileSize() : 0;
      CYLWndContainer::GetInstance()->ShowTipOnMainFrame(
          Formatted(module_res::kStringFileTooLarge, limit), kTipWarning, kTipMs, Vrel::CString(),
          0, nullptr, Vrel::CString(), false, 0, false);
      return;
    }
    default: break;
  }
  Vrel::CStringW notice = FileTransferErrorText(code);
  notice += u" ";
  // The warning bar shows markup; the file's name is outside text.
  notice += Formatted(chat_res::kStringFileSendDetail, MarkupEscaped(detail).GetString());
  // The empty session id means that the notice is not tied to one chat.
  ShowChatPageNotice(notice, Vrel::CStringW());
}

// Reports a failed share, removal or forward. Failures that name the peer get a bubble; the rest
// get a dialog that names the file.
void CChatUIManager::ShowFileTransferFailure(int code, const tagFileEventInfo& event) {
  ISessionService* service = m_pSessionService.get();
  if (!service) return;
  UINT title = 0;
  UINT message = 0;
  switch (event.kind) {
    case FileEvent_Shared:
      title = chat_res::kStringShareFileFailedTitle;
      message = chat_res::kStringShareFileFailed;
      break;
    case FileEvent_Removed:
      title = chat_res::kStringRemoveFileFailedTitle;
      message = chat_res::kStringRemoveFileFailed;
      break;
    case FileEvent_Forwarded:
      if (code == kTransferPeerRefused || code == kTransferRefusedByNames) {
        // For a forward, s2 holds the peer's JID. The name is another user's text, so it is
        // escaped before it enters the formatted one.
        const Vrel::CStringW name = MarkupEscaped(ScreenName(*service, event.s2));
        const UINT id = code == kTransferPeerRefused ? module_res::kStringBuddyAccepted
                                                     : chat_res::kStringFileRefusedByNames;
        PostMethodInvoke(CYLWndContainer::GetInstance(), &CYLWndContainer::ShowBubble,
                         Formatted(id, name.GetString()), static_cast<HWND>(nullptr), 0, kBubbleMs);
        // This path returns before the file lookup, as the bubble does not need the file.
        return;
      }
      title = chat_res::kStringForwardFileFailedTitle;
      message = chat_res::kStringForwardFileFailed;
      break;
    // Other event kinds have no texts here and end without a notice.
    default: return;
  }
  ScopedFileObject file(event.s1);
  // The dialog text needs the file's name, so a file that cannot be found shows no dialog.
  if (!file) return;
  tagSimpleDlgParams params;
  params.owner = CYLWndContainer::GetInstance()->GetMainFrameHwnd();
  params.caption = Text(module_res::kStringCaption);
  params.title = Text(title);
  params.description = Formatted(message, file.Get()->GetFileName());
  params.okText = Text(module_res::kStringOk);
  params.okCode = 1;
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(params);
}

// Marks the session for the recent list first and then adds it to the page's list, if the page
// exists. Without available chat neither happens.
void CChatUIManager::ShowSessionInChatList(const WCHAR* sessionId) {
  if (IsEmptyText(sessionId) || !m_pSessionService || !m_pSessionService->IsChatAvailable()) return;
  m_pSessionService->ShowSessionInRecentList(sessionId);
  if (CChatPageController* pages = GetChatPageController()) pages->AddSessionToList(sessionId, 1);
}

void CChatUIManager::PushMeetingStateToPages() {
  if (!GetPTAppAPI()) return;
  const int raw = AppMeetingState();
  // Pages get the raw state only for a running meeting. Any other state becomes 0, so they need
  // not know the app module's further values.
  const int state = IsMeetingRunning(raw) ? raw : 0;
  // The ids first: a page may close while another is told.
  std::vector<Vrel::CStringW> ids;
  GetOpenSessionIds(ids);
  // The host is looked up again for each id, and one that has closed in the meantime gives null
  // and is skipped.
  for (const Vrel::CStringW& id : ids)
    if (ISessionHost* host = GetSessionHost(id)) host->SetMeetingState(state, 0);
}

// True means that the record was taken care of, even if no notifier exists to show or remove it;
// only a null record gives false.
bool CChatUIManager::HandleToastRecord(const tagNoticeToastRecord* record) {
  if (!record) return false;
  CToasterMgr* toaster = CToasterMgr::GetInstance();
  if (record->state == kToastRecordWithdrawn) {
    if (toaster->GetNotifier()) toaster->RemoveMeetingReminder(*record);
    return true;
  }
  if (toaster->GetNotifier()) toaster->ShowMeetingReminder(*record);
  // Only a new reminder makes a sound; a withdrawn one has returned above.
  PlayMessageSound();
  return true;
}

// ---- calls to a buddy ----

bool CChatUIManager::ResolveCallTarget(const WCHAR* jid, const WCHAR* key, Vrel::CStringW& found) {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return false;
  Vrel::CStringW target = jid ? jid : u"";
  // The key counts only when no JID was given; a JID that turns out unknown is not replaced by a
  // search.
  if (target.IsEmpty() && !IsEmptyText(key)) {
    ns_kavo_messager::IdList matches;
    messenger->SearchBuddies(key, kCallKeyMatches, matches);
    // The first match with the contact flag wins, so the order of the search result decides
    // between several.
    for (const std::u16string& match : matches) {
      IMessengerBuddy* buddy = messenger->GetBuddyWithJid(match.c_str(), 0, 0);
      if (buddy && buddy->GetContactFlag()) {
        target = match.c_str();
        // The out value is written only for a match by key. With a JID given it stays as the
        // caller set it, which is why CallBuddy fills it beforehand.
        found = target;
        break;
      }
    }
  }
  // This lookup decides for both ways in. A search without a match leaves the target empty and so
  // gives false.
  IMessengerBuddy* buddy = target.IsEmpty() ? nullptr : messenger->GetBuddyWithJid(target, 0, 0);
  return buddy && buddy->GetContactFlag();
}

// Places a call and shows one of three error codes when it cannot. The target is checked before
// the meeting state, so an unknown contact is reported as such even during a meeting.
void CChatUIManager::CallBuddy(const WCHAR* jid, const WCHAR* key) {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !m_pSessionService) return;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  Vrel::CStringW target = jid ? jid : u"";
  if (!ResolveCallTarget(jid, key, target)) {
    container->ShowErrorCodeMessage(kErrorCallTargetUnknown);
    return;
  }
  IMessengerBuddy* buddy = messenger->GetBuddyWithJid(target, 0, 0);
  if (!buddy) return;
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  // Tells whether to start with video; without the options model the value is 0.
  const int option = options ? options->IsStartWithVideo() : 0;
  if (IsMeetingRunning(AppMeetingState())) {
    container->ShowErrorCodeMessage(kErrorCallInMeeting);
    return;
  }
  IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
  BOOL placed = FALSE;
  if (meetings) {
    // A room system is called by its number, where the video option is not passed; a person is
    // called by JID.
    placed = buddy->IsRoomSystem()
                 ? meetings->CallNumber(buddy->GetPhoneNumber(), kNumberKindRoomSystem)
                 : meetings->CallBuddyByJid(buddy->GetJid(), option);
  }
  // A missing meeting manager ends here too, because placed is still FALSE.
  if (!placed) container->ShowErrorCodeMessage(kErrorCallRefused);
}

// ---- requests pending for GIF ids ----

void CChatUIManager::AddPendingRequest(const WCHAR* id, bool useMapB) {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || IsEmptyText(id)) return;
  ns_kavo_messager::PendingRequestRecord record;
  // Only ids for which the messenger has a pending record are kept; others are dropped without a
  // trace.
  if (!messenger->GetPendingRequest(id, record)) return;
  std::map<Vrel::CStringW, Vrel::CStringW>& map = useMapB ? m_pendingRequestsB : m_pendingRequestsA;
  // An id already in the map keeps its first entry.
  if (map.count(id)) return;
  std::u16string secondId;
  // The second id is what ErasePendingRequest later compares with the answer's session id, so an
  // id without one is not stored.
  if (messenger->DescribeRequestTarget(id, secondId)) map[id] = secondId.c_str();
}

// Runs each request in two steps. An id whose first step gives false waits in map A, one whose
// second step does in map B.
void CChatUIManager::RunPendingRequests(const ns_kavo_messager::IdList& ids) {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (ids.empty() || !messenger) return;
  for (const std::u16string& id : ids) {
    int mode = kRequestRunNow;
    if (!messenger->RunPendingRequest(id.c_str(), mode)) {
      AddPendingRequest(id.c_str(), false);
      // The second step must not run yet; CompletePendingRequest runs it once the answer for this
      // id arrives.
      continue;
    }
    mode = kRequestRunLater;
    if (!messenger->RunPendingRequest(id.c_str(), mode)) AddPendingRequest(id.c_str(), true);
  }
}

// Removes the entry that matches an answer in both ids and reports whether there was one. A walk
// is needed because the comparison ignores case and covers the value as well as the key.
bool CChatUIManager::ErasePendingRequest(std::map<Vrel::CStringW, Vrel::CStringW>& map,
                                         const ns_kavo_messager::GiphyDownloadAnswer& answer,
                                         Vrel::CStringW* key) {
  const Vrel::CStringW keyId(answer.requestId.c_str());
  const Vrel::CStringW secondId(answer.sessionId.c_str());
  for (auto it = map.begin(); it != map.end(); ++it) {
    if (it->first.CompareNoCase(keyId) != 0 || it->second.CompareNoCase(secondId) != 0) continue;
    // The key is copied before the erase destroys it, in the spelling under which the request was
    // stored.
    if (key) *key = it->first;
    map.erase(it);
    return true;
  }
  return false;
}

// Takes an answer for a request waiting in map A and runs its second step.
void CChatUIManager::CompletePendingRequest(const ns_kavo_messager::GiphyDownloadAnswer* answer) {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!answer || !messenger) return;
  Vrel::CStringW key;
  // The entry is erased before the result is read, so a failed answer also ends the wait, and
  // nothing more is run for it.
  if (!ErasePendingRequest(m_pendingRequestsA, *answer, &key) || answer->result != 0) return;
  int mode = kRequestRunLater;
  // If the second step gives false, the request moves on to map B, just as in RunPendingRequests.
  if (!messenger->RunPendingRequest(key, mode)) AddPendingRequest(key, true);
}

// Ends the wait in map B whatever the answer's result is. No step follows, so the key is not asked
// for.
void CChatUIManager::DropPendingRequest(const ns_kavo_messager::GiphyDownloadAnswer* answer) {
  if (!answer || !GetKavoMessenger()) return;
  ErasePendingRequest(m_pendingRequestsB, *answer, nullptr);
}
