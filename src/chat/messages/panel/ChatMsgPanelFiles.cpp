// Files sent as messages of their own: the checks before a local file goes, and its send.

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatFileNames.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

namespace {

constexpr int kFilesTipInfo = 1;
constexpr int kFilesTipWarning = 2;
constexpr int kFilesTipLongMs = 5000;
constexpr int kFilesTipShortMs = 3000;
constexpr LONGLONG kFilesBytesPerMiB = 1048576;

void FilesTip(const Vrel::CStringW& text, int kind, int timeoutMs, bool closeButton) {
  if (CYLWndContainer* container = CYLWndContainer::GetInstance())
    container->ShowTipOnMainFrame(text, kind, timeoutMs, Vrel::CString(), 0, nullptr,
                                  Vrel::CString(), false, 0, closeButton);
}

bool FilesPathExists(const Vrel::CStringW& path) {
  return GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

int CChatMsgPanel::CheckAndSendFile(const Vrel::CStringW& path, const Vrel::CStringW& threadId) {
  if (path.IsEmpty()) return 1;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return 0;
  if (ISessionService* service = GetSessionService()) {
    const Vrel::CStringW me = service->GetMyJid();
    if (!service->CanPostAs(m_strSessionId.GetString(), me.GetString())) return 0;
    if (IsPostingRestricted() &&
        !service->IsGroupOwnerOrAdmin(me.GetString(), m_strSessionId.GetString()))
      return 0;
  }
  if (!FilesPathExists(path)) {
    // The tip shows plain text: the name goes in as it is.
    FilesTip(module_res::Formatted(chat_res::kStringSendFileMissing,
                                   LastPathComponent(path).GetString()),
             kFilesTipInfo, kFilesTipLongMs, true);
    if (threadId.IsEmpty()) RequestScrollToLatest(true);
    return 0;
  }
  if (IsFileTypeBlocked(path)) {
    FilesTip(module_res::Text(chat_res::kStringTypeNotSent), kFilesTipWarning, kFilesTipShortMs,
             false);
    return 0;
  }
  HANDLE file = CreateFileW(path.GetString(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    FilesTip(module_res::Text(chat_res::kStringSendFileUnreadable), kFilesTipInfo, kFilesTipLongMs,
             true);
    if (threadId.IsEmpty()) RequestScrollToLatest(true);
    return 0;
  }
  LARGE_INTEGER size{};
  const bool sized = GetFileSizeEx(file, &size) != FALSE;
  CloseHandle(file);
  if (!sized) size.QuadPart = 0;
  // The messenger states its limit in MiB; 0 or less sets none.
  const LONGLONG limitMiB = messenger->GetMaxFileSize();
  if (limitMiB > 0 && size.QuadPart > limitMiB * kFilesBytesPerMiB) {
    FilesTip(module_res::Formatted(module_res::kStringFileTooLarge, limitMiB), kFilesTipWarning,
             kFilesTipLongMs, true);
    return 0;
  }
  if (size.QuadPart == 0) {
    FilesTip(module_res::Text(chat_res::kStringSendFileEmpty), kFilesTipInfo, 0, false);
    return 0;
  }
  SendFile(path, threadId);
  return 1;
}

void CChatMsgPanel::SendFile(const Vrel::CStringW& path, const Vrel::CStringW& threadId) {
  if (IsFileBlockedByPolicy(path.GetString())) return;
  ISessionService* service = GetSessionService();
  if (!service || !GetPTUIChatDataManager()) return;
  if (!service->IsConnected()) {
    AddFileNotConnectedNotice(threadId);
    return;
  }
  if (!FilesPathExists(path)) {
    if (CChatUIManager* chat = GetChatUIManager()) {
      // The chat page's warning bar shows markup; the path is outside text.
      Vrel::CStringW notice = module_res::Text(chat_res::kStringFileMissing);
      notice += u" ";
      notice += module_res::Formatted(chat_res::kStringFileSendDetail,
                                      module_res::MarkupEscaped(path).GetString());
      chat->ShowChatPageNotice(notice, Vrel::CStringW());
    }
    return;
  }
  Vrel::CStringW messageId;
  int status = 1;
  if (service->SendFileMessage(m_strSessionId.GetString(), path, messageId, status,
                               IsSessionEncrypted() ? 1 : 0, threadId)) {
    AddSentFileMessage(messageId, threadId);
    return;
  }
  if (CChatUIManager* chat = GetChatUIManager()) chat->ShowFileSendError(0, path, status);
}

void CChatMsgPanel::AddSentFileMessage(const Vrel::CStringW& messageId,
                                       const Vrel::CStringW& threadId) {
  ISessionService* service = GetSessionService();
  CChatSessionService* records = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(m_strSessionId.GetString(), messageId.GetString()) : nullptr;
  if (!message || !records) return;
  ChatMessageInfo record;
  records->FillMessageRecord(record, message);
  AddMessageToList(record);
  if (threadId.IsEmpty()) ScrollToLatestMessage();
  else OpenThreadReply(threadId);
}

void CChatMsgPanel::AddFileNotConnectedNotice(const Vrel::CStringW& threadId) {
  AddLocalNotice(module_res::Text(chat_res::kStringSendNotConnected),
                 Vrel::Time::ToTimeT(Vrel::Time::Now()));
  if (threadId.IsEmpty()) ScrollToLatestMessage();
}
