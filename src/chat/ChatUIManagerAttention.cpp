// The attention an arriving message or file draws: the desktop toast, the main window shown
// without taking the focus, and the new-message sound. Which of them run for a message is
// the callback manager's choice; these only do what each says.

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/MessageSummaryText.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IWebFile.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "notifications/toasts/ToasterMgr.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/Jid.h"
#include "skarn/LoadResString.h"

namespace {

constexpr int kToastOneToOne = 1;
constexpr int kToastGroup = 4;
constexpr int kToastFile = 9;
constexpr UINT kHiddenMessageKind = 16;
// Values of the kind argument of ShowFileToast. They only pick the title; the toast manager gets
// kToastFile for both.
constexpr int kFileToastDownloaded = 10;
constexpr int kFileToastFailed = 11;

// A missing data manager counts as sound off, so callers need no check of their own.
bool IsMessageSoundOn() {
  CChatDataManager* data = GetChatDataManager();
  return data && data->QueryMessengerOptionC(1) != 0;
}

}  // namespace

// Returns true whenever there was a message, even if it drew no toast and no sound.
bool CChatUIManager::ShowMessageAttention(ns_kavo_messager::IMessengerMessage* message,
                                          ChatMessageInfo record) {
  if (!message) return false;
  // Suppression holds back the toast and the window, not the sound, which has its own tests below.
  if (!message->IsNotificationSuppressed()) {
    ShowMessageToast(record);
    if (CMainFrameController* frame = GetMainFrameController()) frame->ShowMinimizedNoActivate();
  }
  // All three must hold: the user's option is on, the message came from someone else, and the
  // message itself asks for a sound.
  if (IsMessageSoundOn() && record.isOwn == 0 && message->ShouldPlaySound()) PlayMessageSound();
  return true;
}

void CChatUIManager::ShowMessageToast(const ChatMessageInfo& record) {
  if (record.kind == kHiddenMessageKind || !m_pSessionService) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(record.sessionId) : nullptr;
  if (!session) return;
  const int kind = session->IsGroup() ? kToastGroup : kToastOneToOne;
  // The user's own messages also arrive here, for instance with the sender's id in another letter
  // case, so the comparison ignores case.
  if (record.senderJid.CompareNoCase(m_pSessionService->GetMyJid()) == 0) return;
  tagBuddyItemData sender;
  // Name and picture come from the buddy data; a sender without any gets no toast at all.
  if (!m_pSessionService->GetBuddyItemData(record.senderJid, sender)) return;
  CToasterMgr::GetInstance()->ShowToast(record.senderJid, sender.displayName, sender.picturePath,
                                        GetMessageSummaryText(record), record.sessionId,
                                        record.messageId, kind);
}

// Tells of a file in three ways: a toast, the sound if its option is on, and a text handed to
// NotifyAccText.
void CChatUIManager::ShowFileToast(const WCHAR* sessionId, const WCHAR* messageId, int first,
                                   int second, int kind) {
  // The file object is held for this scope only, so its name is copied into a string below.
  ScopedFileObject file(sessionId, messageId, first, second);
  if (!file) return;
  Vrel::CStringW title;
  if (kind == kFileToastDownloaded)
    title = Skarn::LoadResStringEx(chat_res::kStringFileToastDownloaded);
  else if (kind == kFileToastFailed)
    title = Skarn::LoadResStringEx(chat_res::kStringFileToastFailed);
  const Vrel::CStringW name(file.Get()->GetFileName());
  // The message id stands in the place where ShowMessageToast passes the sender's JID, because
  // this toast is about a file and not a person.
  CToasterMgr::GetInstance()->ShowToast(messageId, title, Vrel::CStringW(), name, sessionId,
                                        messageId, kToastFile);
  if (IsMessageSoundOn()) PlayMessageSound();
  // Title and file name go on separate lines, in the order the toast shows them.
  Vrel::CStringW spoken = title;
  spoken += u"\r\n";
  spoken += name;
  NotifyAccText(spoken);
}
