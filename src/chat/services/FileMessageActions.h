#pragma once
// What the chat views do with the file of a message: decide whether the message failed,
// download or retry it (files two years old or older are not downloaded), open it, show it
// in its folder or in the Open-with dialog, copy it or its link, resend it into its chat,
// show its status notice and run one of the messenger's file actions. The helpers keep no
// state: each looks the message up again in the messenger, and a missing link (messenger,
// session, message, file, service) ends it without effect.
//
// A message's file is chosen by two values (`first`, `second`) passed unchanged to the
// backend's file lookups.

#include <cstdint>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct ChatMessageInfo;
namespace DuiLib {
class CPaintManagerUI;
}
namespace ns_kavo_messager {
class IMessengerMessage;
}

// ---- the failed rule ----
// Call kinds (50 to 55) and kind 88 never fail; a send state of 4 is failed; a picture,
// voice or code snippet whose file is not available (4), and a file whose state is 5, or 4
// unless the message was withdrawn, are failed.
bool IsMessageFailed(const ChatMessageInfo& record);
// The rule on the record the session service fills for the message; false without a
// message or the session service.
bool IsBackendMessageFailed(ns_kavo_messager::IMessengerMessage* message);
// A file message (kind 10) whose status record says 1 or 3, or a restricted message: its
// state is not settled yet.
bool IsBackendMessageUnsettled(ns_kavo_messager::IMessengerMessage* message);
bool IsMessageFailedById(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId);
// The backend's error code of the last transfer of a message's file: the message's own file
// for key 0, else the attachment of the key; 0 when there is none or no message.
int GetFileTransferError(const ChatMessageInfo& record, const Vrel::CStringW& messageId,
                         int64_t fileIndex);
// A file message (kind 10) is restricted when its status record says 1 or 3, else when the
// file policy holds it back; other kinds only by the file policy.
bool IsMessageActionRestricted(ns_kavo_messager::IMessengerMessage* message);
// The message actions do not apply to a missing, withdrawn, gone or unshareable message,
// a notice, a call (50 to 54), a restricted message or a failed one.
bool IsMessageActionBlocked(ns_kavo_messager::IMessengerMessage* message);

// ---- downloads and resending ----
// Downloads the message's file: a message two years old or older is refused with a local
// notice in its chat's page (when the page is open); a failed message is retried (and the
// message lists hear that it was removed and that the session's messages changed);
// otherwise the session downloads the file by the message's key. Nonzero when a request
// went out.
int DownloadFileMessage(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId);
// A failed message is retried; one that may not be sent again or shared on is downloaded
// instead; any other is shared into its own chat again by its file's web id.
void ResendFileMessage(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId, int first,
                       int second);
// Shares the file into its own chat again by its web id; a file that may not be shared on
// is downloaded instead.
void SendFileAgainToSession(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                            int first, int second);

// ---- opening ----
// The system's Open-with dialog for the message's file on disk, on Windows Vista or later
// when "Shell32.dll" has it.
void ShowOpenWithDialogForFile(HWND owner, const Vrel::CStringW& sessionId,
                               const Vrel::CStringW& messageId, int first, int second);
// Opens the file's link (or its fallback text) as a web page; only "http://" and
// "https://" addresses are opened, so a local path or a script address in a message never
// reaches the shell.
void OpenFileLink(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId, int first,
                  int second);
// Only web addresses are opened as a file's link: whatever else a message carries (a local
// path, a file or script address) never reaches the shell.
bool IsOpenableFileLink(const Vrel::CStringW& link);
// Opens the path with the shell through the window of the paint manager, once the current
// message has been handled: the chat tab or the docked-out window of the session runs the
// request and frees its copy of the path. False (nothing queued) for any other window.
bool PostShellOpenRequest(DuiLib::CPaintManagerUI* paintManager, const Vrel::CStringW& sessionId,
                          const Vrel::CStringW& path);
// Opens the message's file on disk through the window of the paint manager, once the
// current message has been handled: the chat tab or the docked-out window of the session
// runs the request (any other window opens nothing).
void OpenMessageFileAsync(DuiLib::CPaintManagerUI* paintManager, const Vrel::CStringW& sessionId,
                          const Vrel::CStringW& messageId, int first, int second);
// Opens the folder that holds the file with the file selected; the folder of a path
// without "\" or "/" is the path itself. True when the folder window opened.
bool ShowFileInFolder(const Vrel::CStringW& path);
bool ShowMessageFileInFolder(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                             int first, int second);

// ---- the clipboard ----
// The file's link (or its fallback text) as text; the clipboard stays as it was when a step
// fails.
void CopyFileLinkToClipboard(HWND owner, const Vrel::CStringW& sessionId,
                             const Vrel::CStringW& messageId, int first, int second);
void CopyMessageFileToClipboard(HWND owner, const Vrel::CStringW& sessionId,
                                const Vrel::CStringW& messageId, int first, int second);
void CopyFilePathToClipboard(HWND owner, Vrel::CStringW path);
// Puts the file on the clipboard as a file drop that asks to be copied, when the file
// exists; the owner window becomes the clipboard's owner.
void CopyFileToClipboard(HWND owner, const Vrel::CStringW& path);
// Puts the picture of the file on the clipboard as a bitmap on white. Answers the error
// text to show: empty when the path is empty or the copy worked, the missing-file text when
// the file is not there.
Vrel::CStringW CopyImageFileToClipboard(HWND owner, const Vrel::CStringW& path);

// True when the file is there and is not a folder.
bool IsExistingFile(const Vrel::CStringW& path);

// ---- status and the messenger's file actions ----
// Why a file transfer failed, by the backend's error code: the known reasons, the size
// limit (empty without a messenger) and the code itself for any other.
Vrel::CStringW FileTransferErrorText(int code);
// The status notice of the file (by its web id) or, for a link message (kind 12), of its
// link once the messenger's pending request for it ran: the text id of the notice that
// fits (being checked, held back), 0 when none does. The notice window does not exist in
// this build: the text is chosen and nothing is shown.
UINT ShowFileStatusNotice(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                          int first, int second);
// Runs the first of the file's actions of that kind; nothing when it has none.
void RunMessageFileAction(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                          int first, int second, int actionKind);

// ---- deleting ----
// Deletes the file of a message at the user's request: a failed message is removed here
// only (the lists hear it left), the file of an unprotected message leaves the session's
// files in the store, and a protected message is deleted whole.
void DeleteMessageFile(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                       int64_t fileIndex);
// The same for one attachment of a text message; a protected message is deleted whole.
void DeleteAttachedFile(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                        int64_t fileIndex);
