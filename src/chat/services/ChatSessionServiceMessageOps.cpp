// What the session service does with a single message beyond reading it: its page of older
// messages, its file objects, sharing a stored file, its update record, whether the
// message actions apply, its link preview, its star and whether its app card can be shown.

#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessageTemplateMgr.h"
#include "host/IFileShareService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "host/IMessengerSession.h"
#include "host/IWebFile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

namespace {

using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerSession;

// A file's state once it is on disk.
constexpr int kFileOnDisk = 2;
// The message kinds the message actions apply to.
constexpr int kActionKinds[] = {0, 1, 2, 5, 6, 7, 10, 12, 13, 14, 15};
// The kinds whose link may have a preview: plain text and its second form.
constexpr int kTextKind = 0;
constexpr int kSecondTextKind = 17;

bool IsActionKind(int kind) {
  for (int k : kActionKinds)
    if (kind == k) return true;
  return false;
}

}  // namespace

ns_kavo_messager::IMessengerMessagePage* CChatSessionService::QuerySessionMessages(
    const WCHAR* sessionId, LONGLONG anchorTime, int count) {
  IMessengerSession* session = IsNullOrEmpty(sessionId) ? nullptr : GetSession(sessionId, 0);
  return session ? session->QueryMessages(anchorTime, count, 0) : nullptr;
}

ns_kavo_messager::IMessengerMessageFile* CChatSessionService::GetMessageFileObject(
    const WCHAR* sessionId, const WCHAR* messageId, int first, int second) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)) return nullptr;
  IMessengerSession* session = messenger->FindSession(sessionId);
  IMessengerMessage* message = session ? session->GetMessageById(messageId) : nullptr;
  return message ? message->GetFile(first, second) : nullptr;
}

bool CChatSessionService::HasMessageFile(const WCHAR* sessionId, const WCHAR* messageId, int first,
                                         int second) {
  ChatFileInfo file;
  return GetMessageFile(file, sessionId, messageId, first, second, u"") && file.fileKind != 0;
}

int CChatSessionService::GetMessageFileFlag(const WCHAR* sessionId, const WCHAR* messageId,
                                            int first, int second) {
  ns_kavo_messager::IMessengerMessageFile* file =
      GetMessageFileObject(sessionId, messageId, first, second);
  return file && file->GetState() == kFileOnDisk ? file->GetFlag() : 0;
}

int CChatSessionService::ShareFileToSession(const FileShareRequest& request, int value,
                                            const WCHAR* text) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IFileShareService* sharing = app ? app->GetFileShareService() : nullptr;
  if (!sharing) return 0;
  {
    // The store has the file back before anything is shared. The limit sees the whole
    // 64-bit size: a file of 4 GiB or more must not pass as its low 32 bits.
    ScopedFileObject file(request.fileId.c_str());
    if (file && !IsNullOrEmpty(file.Get()->GetLocalPath()) &&
        CheckFileSizeLimit(file.Get()->GetFileSize()))
      return 0;
  }
  std::u16string dropped;
  if (IsNullOrEmpty(text)) return sharing->ShareFile(request, value, dropped);
  return sharing->ShareFileWithText(request, value, value, text, dropped);
}

bool CChatSessionService::UpdateMessageFromRecord(
    const WCHAR* sessionId, const WCHAR* messageId,
    const ns_kavo_messager::MessageUpdateRecord& record, int value) {
  CChatSessionService* service = GetChatSessionService();
  IMessengerMessage* message = service ? service->GetMessage(sessionId, messageId) : nullptr;
  if (!message || record.items.empty()) return false;
  return message->UpdateFromRecord(record, value);
}

bool CChatSessionService::IsMessageActionAllowed(const WCHAR* sessionId, const WCHAR* messageId) {
  if (IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)) return false;
  const Vrel::CStringW myJid = GetMyJid();
  if (myJid.Compare(sessionId) == 0) return false;
  IKavoMessenger* messenger = GetMessenger();
  if (!IsConnected() || !messenger) return false;
  IMessengerSession* session = messenger->FindSession(sessionId);
  IMessengerMessage* message = session ? session->GetMessageById(messageId) : nullptr;
  if (!message || !message->IsAvailableForActions()) return false;
  if (!message->IsThreadReply() && message->GetActionBlockFlags() != 0) return false;
  if (!IsActionKind(message->GetMessageType())) return false;
  const int state = message->GetSendState();
  if (!message->IsStateChecked())
    return state == kMessageStateSent || state == kMessageStateFailed ||
           state == kMessageStateOpenToAll;
  const WCHAR* sender = message->GetSenderId();
  const bool mine = !myJid.IsEmpty() && myJid.CompareNoCase(sender ? sender : u"") == 0;
  return mine ? state == kMessageStateSent || state == kMessageStateOpenToAll
              : state == kMessageStateOpenToAll;
}

int CChatSessionService::GetLinkPreviewState(const WCHAR* link,
                                             ns_kavo_messager::LinkPreviewRecord& record) {
  if (IsNullOrEmpty(link)) return 0;
  IKavoMessenger* messenger = GetMessenger();
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!messenger || !app || !app->IsLinkPreviewSwitchOn()) return 0;
  ns_kavo_messager::LinkPreviewRequest request;
  request.link = link;
  request.text = messenger->GetLinkPreviewText();
  ns_kavo_messager::LinkPreviewRecord filled;
  if (messenger->QueryLinkPreview(request, filled) != 0) return 0;
  record = filled;
  return record.state;
}

int CChatSessionService::GetMessageLinkPreview(const WCHAR* sessionId, const WCHAR* messageId,
                                               ns_kavo_messager::LinkPreviewRecord& record) {
  IMessengerMessage* message = GetMessage(sessionId, messageId);
  if (!message) return 0;
  const int kind = message->GetMessageType();
  if (kind != kTextKind && kind != kSecondTextKind) return 0;
  return GetLinkPreviewState(message->GetLinkText(), record);
}

bool CChatSessionService::IsMessageStarred(const WCHAR* sessionId, const WCHAR* messageId) {
  IKavoMessenger* messenger = GetMessenger();
  IMessengerMessage* message = messenger ? GetMessage(sessionId, messageId) : nullptr;
  return message && messenger->IsMessageStarred(sessionId, message->GetServerTime());
}

void CChatSessionService::SetMessageStarred(const WCHAR* sessionId, const WCHAR* messageId,
                                            bool star) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || !messenger->IsConnected() || IsNullOrEmpty(sessionId) ||
      IsNullOrEmpty(messageId))
    return;
  IMessengerSession* session = GetSession(sessionId, 0);
  IMessengerMessage* message = session ? session->GetMessageById(messageId) : nullptr;
  if (!message) return;
  const LONGLONG serverTime = message->GetServerTime();
  if (star) session->StarMessage(serverTime);
  else session->UnstarMessage(serverTime);
  // What the messenger holds now, not what was asked for.
  StarEventRecord event;
  event.starred = IsMessageStarred(sessionId, messageId);
  event.sessionId = sessionId;
  event.serverTime = serverTime;
  SendHub<kNotifyStarredMessagesChanged>(&event, 0);
}

bool CChatSessionService::IsAppMessageUnsupported(const WCHAR* sessionId, const WCHAR* messageId) {
  if (IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)) return false;
  ns_kavo_messager::IMessageTemplateMgr* cards = GetMessageTemplateMgr();
  return cards && cards->IsCardUnsupported(sessionId, messageId);
}

bool CChatSessionService::HandleLinkInApp(const WCHAR* link) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (IsNullOrEmpty(link) || !app) return false;
  return app->OpenInAppLink(link, kInAppLinkFromCard) != FALSE;
}
