// What the session service reads of a single message: whether it is the pinned one, its
// file, the message a reply answers; and the texts and sizes of files.

#include "chat/services/ChatSessionService.h"
#include "chat/ResourceIds.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "host/IMessengerSession.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "win32/Win32.h"

// The message must still be held by the session: a pinned id whose message can no longer be found
// answers false.
bool CChatSessionService::IsPinnedMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)) return false;
  ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId);
  if (!session || !session->GetMessageById(messageId)) return false;
  const WCHAR* pinned = session->GetPinnedMessageId();
  // The pinned id may be null, and the comparison is exact, including case.
  return pinned && Vrel::CStringW(pinned).Compare(messageId) == 0;
}

// Finds the file by the two numbers handed to the message's GetFile. The session comes from
// FindSession here, not from GetSessionById as in the download and transfer calls. The last
// parameter is not used.
bool CChatSessionService::GetMessageFile(ChatFileInfo& file, const WCHAR* sessionId,
                                         const WCHAR* messageId, int first, int second,
                                         const WCHAR*) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)) return false;
  ns_kavo_messager::IMessengerSession* session = messenger->FindSession(sessionId);
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(messageId) : nullptr;
  ns_kavo_messager::IMessengerMessageFile* messageFile =
      message ? message->GetFile(first, second) : nullptr;
  if (!messageFile) return false;
  ChatFileInfo description;
  messageFile->GetDescription(description);
  // The description must be filled before this call, since the messenger works out the local path
  // from it. It is built in a local and copied out at the end, so the caller's file changes only
  // on success.
  description.localPath = messenger->GetLocalPathForFile(description);
  file = description;
  return true;
}

// Covers codes 1 to 5. For any other code the text is left alone and false tells the caller to use
// something else.
bool CChatSessionService::GetFileErrorText(Vrel::CStringW& text, int code) {
  UINT id = 0;
  switch (code) {
    case 1: id = module_res::kStringFileServiceCode1; break;
    case 2: id = module_res::kStringFileServiceCode2; break;
    case 3: id = module_res::kStringFileServiceCode3; break;
    case 4: id = module_res::kStringFileServiceCode4; break;
    case 5: id = module_res::kStringFileServiceCode5; break;
    default: return false;
  }
  text = module_res::Text(id);
  return true;
}

// Fills what a reply needs to name the message it answers: its id, server time and sender. The
// target is left untouched when the message is not found.
bool CChatSessionService::GetReplyTargetInfo(const WCHAR* sessionId, const WCHAR* messageId,
                                             ns_kavo_messager::ReplyTarget& target) {
  ns_kavo_messager::IMessengerMessage* message = GetMessage(sessionId, messageId);
  if (!message) return false;
  // The id cannot be null at this point, because GetMessage gives no message for a null or empty
  // id.
  target.threadMessageId = messageId;
  target.threadServerTime = message->GetServerTime();
  const WCHAR* sender = message->GetSenderId();
  // A message without a sender gives an empty JID in place of a null pointer.
  target.threadSenderJid = sender ? sender : u"";
  return true;
}

// Reads the size from the directory entry without opening the file. The result 0 stands for an
// empty path, a wildcard, a file not found and a file of no bytes, so it cannot be used to tell
// whether a file exists.
LONGLONG GetFileSizeByPath(const WCHAR* path) {
  // A name with a wildcard would find some other file.
  if (IsNullOrEmpty(path) || Vrel::CStringW(path).FindOneOf(u"*?") >= 0) return 0;
  WIN32_FIND_DATAW found = {};
  HANDLE find = FindFirstFileW(path, &found);
  if (find == INVALID_HANDLE_VALUE) return 0;
  // The search handle can be closed at once, since the entry has already been copied into found.
  // It must be closed with FindClose, not CloseHandle.
  FindClose(find);
  // The size comes in two 32-bit halves. The high half is widened before the shift, because
  // shifting a 32-bit value by 32 is undefined. With high 1 and low 5 the result is 4294967301.
  return static_cast<LONGLONG>((static_cast<ULONGLONG>(found.nFileSizeHigh) << 32) |
                               found.nFileSizeLow);
}

namespace {

// The session's file download of one file of a message: false without the messenger, the
// session or the message.
bool DownloadSessionMessageFile(ns_kavo_messager::IKavoMessenger* messenger, const WCHAR* sessionId,
                                const WCHAR* messageId, int64_t fileIndex) {
  if (!messenger || !sessionId || !*sessionId || !messageId) return false;
  ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId);
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(messageId) : nullptr;
  if (!message) return false;
  const std::u16string reference = message->GetFileReference(fileIndex, fileIndex, 0);
  // An empty reference starts no download, yet the function still returns true: the result says
  // that the message was found, not that a transfer began.
  if (!reference.empty()) session->DownloadMessageFile(reference.c_str(), messageId);
  return true;
}

}  // namespace

bool CChatSessionService::DownloadImageFile(const WCHAR* sessionId, const WCHAR* messageId,
                                            const WCHAR*, int64_t fileIndex) {
  // The backend downloads into its own folder and reports the local path with the message;
  // the path the row would show the picture from is not what it writes to.
  return DownloadSessionMessageFile(GetMessenger(), sessionId, messageId, fileIndex);
}

// A voice message's file is taken at index 0, so no index is asked of the caller.
bool CChatSessionService::DownloadVoiceFile(const WCHAR* sessionId, const WCHAR* messageId) {
  return DownloadSessionMessageFile(GetMessenger(), sessionId, messageId, 0);
}

// Goes straight to the messenger without looking up the session or the message, so it also passes
// on ids that no longer lead to anything. Null ids become empty strings, and the caller gets no
// result.
void CChatSessionService::StopAttachmentDownload(const WCHAR* sessionId, const WCHAR* messageId,
                                                 int64_t attachmentKey, int flag) {
  if (ns_kavo_messager::IKavoMessenger* messenger = GetMessenger())
    messenger->StopAttachmentDownload(sessionId ? sessionId : u"", messageId ? messageId : u"",
                                      attachmentKey, flag);
}

namespace {

// The session of a message it holds; null without the messenger, the session or the
// message.
ns_kavo_messager::IMessengerSession* SessionHoldingMessage(
    ns_kavo_messager::IKavoMessenger* messenger, const WCHAR* sessionId, const WCHAR* messageId) {
  if (!messenger || IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)) return nullptr;
  ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId);
  // The message is looked up just to prove that the session holds it; the session is returned
  // because the transfer calls are made on it, with the message id as argument.
  return session && session->GetMessageById(messageId) ? session : nullptr;
}

}  // namespace

// False can mean that the message was not found or that the session turned the pause down; the two
// are not told apart.
bool CChatSessionService::PauseFileTransfer(const WCHAR* sessionId, const WCHAR* messageId,
                                            int64_t fileIndex) {
  auto* session = SessionHoldingMessage(GetMessenger(), sessionId, messageId);
  return session && session->PauseFileTransfer(messageId, fileIndex);
}

bool CChatSessionService::CancelFileTransfer(const WCHAR* sessionId, const WCHAR* messageId,
                                             int64_t fileIndex, int flag) {
  auto* session = SessionHoldingMessage(GetMessenger(), sessionId, messageId);
  return session && session->CancelFileTransfer(messageId, fileIndex, flag);
}

// Starts or resumes the download, with resume handed on as given. The request text is loaded after
// the session is known, so a missing message costs no resource lookup.
bool CChatSessionService::RequestFileSave(const WCHAR* sessionId, const WCHAR* messageId,
                                          int64_t fileIndex, int resume) {
  auto* session = SessionHoldingMessage(GetMessenger(), sessionId, messageId);
  if (!session) return false;
  // Kept in a local so that the pointer from GetString stays valid for the whole call below.
  const Vrel::CStringW text = module_res::Text(chat_res::kStringFileSaveRequestText);
  return session->DownloadOrResumeFile(messageId, fileIndex, resume, text.GetString());
}

bool CChatSessionService::SaveFileAs(const WCHAR* sessionId, const WCHAR* messageId,
                                     const WCHAR* path, int64_t fileIndex) {
  auto* session = SessionHoldingMessage(GetMessenger(), sessionId, messageId);
  // The path is tested before the call, so the session is never asked to save to a null or empty
  // path.
  return session && !IsNullOrEmpty(path) && session->SaveFileAs(messageId, path, fileIndex);
}
