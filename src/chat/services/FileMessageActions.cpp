/*
 * Carries out what a user can do with a file message: download, resend, open, show in its folder,
 * copy, run an app action, delete. Most functions take a session id and a message id, look the
 * message up again on each call and do nothing when it is not found, so no message pointer is kept
 * between calls. IsMessageFailed is the shared rule for a failed message, and download, resend and
 * delete test it before they turn to the session or the file store. The clipboard functions build
 * their memory blocks before opening the clipboard and free whatever it did not take.
 */
#include "chat/services/FileMessageActions.h"

#include <algorithm>
#include <cstring>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatDockoutWindow.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatPagePanel.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatMessageDeletion.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "chat/ChatUIManager.h"
#include "host/IFileContentMgr.h"
#include "host/IFileStatusService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IWebFile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/OsVersion.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "skarn/Clipboard.h"
#include "skarn/Skarn.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"
#include "win32/WinShell.h"

namespace {

using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerSession;

// SetClipboardData needs movable memory. The zero fill matters too: CopyFileToClipboard writes
// only the header and the path and relies on it for the zero that ends the list.
constexpr UINT kSharedBlock = GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT;
// The notification with which a window opens a path through the shell once the current
// message has been handled.
constexpr WCHAR kDockoutShellRequest[] = u"asyncop_shellexecute";
// Stored beside a copied file as its preferred drop effect, so that a paste copies the file
// instead of moving it.
constexpr DWORD kDropEffectCopy = 1;
// A file this old or older is no longer kept by the server: 730 days in microseconds.
constexpr int64_t kFileDownloadAgeLimit = 63'072'000'000'000;
// The Open-with dialog lets the user choose, registers the choice and opens the file.
constexpr int kOpenWithFlags =
    OAIF_ALLOW_REGISTRATION | OAIF_REGISTER_EXT | OAIF_EXEC | OAIF_FORCE_REGISTRATION;
// The app module's page kind of a file's link.
constexpr int kFileLinkPageKind = 5;
// A file message, and the link message whose status is its link's.
constexpr UINT kFileActionFileKind = 10;
constexpr UINT kFileActionLinkKind = 12;

// A zero-filled shareable block holding `size` bytes copied from `data`; null on failure.
HGLOBAL MakeBlock(const void* data, SIZE_T size, SIZE_T capacity) {
  // `capacity` must be at least `size`, because the copy below is not checked against it.
  HGLOBAL block = ::GlobalAlloc(kSharedBlock, capacity);
  if (!block) return nullptr;
  void* bytes = ::GlobalLock(block);
  if (!bytes) {
    ::GlobalFree(block);
    return nullptr;
  }
  std::memcpy(bytes, data, size);
  ::GlobalUnlock(block);
  // The caller owns the block until SetClipboardData accepts it; from then on the system does and
  // it must not be freed here.
  return block;
}

// The result of a lookup, with borrowed pointers that nothing here releases. A session can be set
// without a message, so the bool conversion tests the message; when it is true, both pointers can
// be used.
struct MessageInSession {
  IMessengerSession* session = nullptr;
  IMessengerMessage* message = nullptr;
  explicit operator bool() const { return message != nullptr; }
};

MessageInSession FindFileActionMessage(const Vrel::CStringW& sessionId,
                                       const Vrel::CStringW& messageId) {
  MessageInSession found;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // An empty id ends the lookup here and is never passed to the messenger.
  if (!messenger || sessionId.IsEmpty() || messageId.IsEmpty()) return found;
  found.session = messenger->GetSessionById(sessionId);
  found.message = found.session ? found.session->GetMessageById(messageId) : nullptr;
  return found;
}

// Gives empty text for a message that is not found, so callers need only one test for "no local
// file".
Vrel::CStringW MessageLocalPath(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId) {
  MessageInSession found = FindFileActionMessage(sessionId, messageId);
  return found ? Vrel::CStringW(found.message->GetLocalPath()) : Vrel::CStringW();
}

// The web id of the message's file in the file store; empty when the store has none.
Vrel::CStringW MessageFileWebId(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                                int first, int second) {
  // The returned text is built before `file` is destroyed, so the id is read while the file object
  // still stands.
  ScopedFileObject file(sessionId, messageId, first, second);
  return file ? Vrel::CStringW(file.Get()->GetFileId()) : Vrel::CStringW();
}

// The file's link, or the text that stands in for it when the messenger gives none.
Vrel::CStringW FileLinkText(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                            int first, int second) {
  ISessionService* service = GetSessionService();
  ChatFileInfo file;
  if (!service || !service->GetMessageFile(file, sessionId, messageId, first, second, u""))
    return {};
  // localPath wins whenever it holds text, and fileTextE is used only when it is empty. The result
  // need not be a web address, which is why OpenFileLink tests it before use.
  return Vrel::CStringW(!file.localPath.empty() ? file.localPath : file.fileTextE);
}

// Shares the stored file into the session that already holds the message. It works from the
// store's id alone and reads no local file; without an id or a store it returns false.
bool ShareFileIntoSession(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                          int first, int second) {
  const Vrel::CStringW webId = MessageFileWebId(sessionId, messageId, first, second);
  IFileContentMgr* store = GetFileContentMgr();
  if (webId.IsEmpty() || !store) return false;
  std::u16string answer;
  return store->ShareFileToSessions(webId, {std::u16string(sessionId.View()), u""}, answer);
}

// Puts the text on the clipboard; a block the clipboard did not take is freed.
void PutTextOnClipboard(HWND owner, const Vrel::CStringW& text) {
  // CF_UNICODETEXT must end with a zero, so one more character is counted: "abc" takes (3 + 1) * 2
  // = 8 bytes.
  const SIZE_T bytes = (static_cast<SIZE_T>(text.GetLength()) + 1) * sizeof(WCHAR);
  // Built before the clipboard is opened and emptied, so a failed allocation leaves the user's
  // earlier clipboard content in place.
  HGLOBAL block = MakeBlock(text.GetString(), bytes, bytes);
  if (!block) return;
  bool placed = false;
  if (::OpenClipboard(owner)) {
    // EmptyClipboard has to succeed first: it makes `owner` the clipboard's owner and clears the
    // old formats. `placed` then records whether the block now belongs to the system.
    if (::EmptyClipboard()) placed = ::SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    ::CloseClipboard();
  }
  if (!placed) ::GlobalFree(block);
}

// The two item lists of the shell, freed when it goes.
struct ShellItemLists {
  // ParseDisplayName allocates both lists with the COM task allocator, hence CoTaskMemFree. The
  // destructor also covers the case where the first path parsed and the second did not.
  PIDLIST_RELATIVE file = nullptr;
  PIDLIST_RELATIVE folder = nullptr;
  ~ShellItemLists() {
    if (file) ::CoTaskMemFree(file);
    if (folder) ::CoTaskMemFree(folder);
  }
};

}  // namespace

// ---- the failed rule ----

int GetFileTransferError(const ChatMessageInfo& record, const Vrel::CStringW& messageId,
                         int64_t fileIndex) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(record.sessionId.GetString(), 0) : nullptr;
  // Without a service or a session the answer is 0.
  return session ? session->GetFileTransferError(messageId.GetString(), fileIndex) : 0;
}

// Three tests in a fixed order: kinds that never count as failed, then the state of the message,
// then for some kinds the state of its content. A record of kind 51 with state 4 is therefore not
// failed.
bool IsMessageFailed(const ChatMessageInfo& record) {
  switch (record.kind) {
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 88: return false;
    default: break;
  }
  // Applies to each kind that got past the first switch, whatever its content state says.
  if (record.state == 4) return true;
  switch (record.kind) {
    case ChatKind_Picture:
    case ChatKind_PictureB:
    case ChatKind_PictureC:
    case ChatKind_VoiceB:
    case ChatKind_CodeSnippet: return record.contentState == 4;
    case ChatKind_File:
    case ChatKind_ExternalFile:
      // For files, content state 5 is a failure in any case, but 4 only while withdrawnMark is 0.
      // With content state 4, a mark of 1 gives false.
      return record.contentState == 5 || (record.contentState == 4 && record.withdrawnMark == 0);
    default: return false;
  }
}

// Fills a record from the messenger's message and applies IsMessageFailed to it, so both forms
// follow one rule. Without a message or the service it answers false.
bool IsBackendMessageFailed(IMessengerMessage* message) {
  CChatSessionService* service = GetChatSessionService();
  if (!message || !service) return false;
  ChatMessageInfo record;
  service->FillMessageRecord(record, message);
  return IsMessageFailed(record);
}

bool IsMessageFailedById(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId) {
  ISessionService* service = GetSessionService();
  IMessengerMessage* message = service ? service->GetMessage(sessionId, messageId) : nullptr;
  // An unknown id reads as not failed, so false does not prove that the message exists.
  return message && IsBackendMessageFailed(message);
}

// Gives the same answers as IsMessageActionRestricted from its own copy of the test. A change made
// here does not reach IsMessageActionBlocked, which calls the other one.
bool IsBackendMessageUnsettled(IMessengerMessage* message) {
  if (!message) return false;
  if (static_cast<UINT>(message->GetMessageType()) == kFileActionFileKind) {
    ns_kavo_messager::MessageStatusRecord status;
    if (message->GetStatusRecord(status, 0, 0) && (status.status == 1 || status.status == 3))
      return true;
  }
  return message->IsRestricted();
}

bool IsMessageActionRestricted(IMessengerMessage* message) {
  if (!message) return false;
  // Only file messages are asked for a status record. When there is none, or its status is neither
  // 1 nor 3, the message's own restricted mark decides.
  if (static_cast<UINT>(message->GetMessageType()) == kFileActionFileKind) {
    ns_kavo_messager::MessageStatusRecord status;
    if (message->GetStatusRecord(status, 0, 0) && (status.status == 1 || status.status == 3))
      return true;
  }
  return message->IsRestricted();
}

// A null message counts as blocked here, while the restricted and failed tests answer false for
// null. The null test must therefore stay ahead of them.
bool IsMessageActionBlocked(IMessengerMessage* message) {
  if (!message) return true;
  if (message->IsWithdrawn() || message->IsUnavailable() || message->IsNotShareable() ||
      message->IsNotice() != 0)
    return true;
  const int kind = message->GetMessageType();
  if (kind >= 50 && kind <= 54) return true;
  // The failed test runs last, and only when nothing before it has blocked the action, since it
  // fills a whole record.
  return IsMessageActionRestricted(message) || IsBackendMessageFailed(message);
}

// ---- downloads and resending ----

int DownloadFileMessage(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId) {
  // The result is 0 when nothing was started, 1 when a failed message is being retried, and
  // otherwise what the session's DownloadFile returns.
  MessageInSession found = FindFileActionMessage(sessionId, messageId);
  if (!found) return 0;
  const int64_t now = Vrel::Time::MM_Now();
  // Both times are in microseconds. The test comes before the failed one, so a failed message that
  // is too old is not retried either; an age of exactly 730 days is already too old.
  if (now - found.message->GetTime() >= kFileDownloadAgeLimit) {
    IPTUIChatManager* chat = GetPTUIChatManager();
    // The notice goes to the session's host only. When there is none, the call still ends with 0,
    // just without a text for the user.
    if (ISessionHost* host = chat ? chat->GetSessionHost(sessionId) : nullptr) {
      ChatMessageInfo notice;
      notice.sessionId = sessionId;
      notice.bodyText = module_res::Text(chat_res::kStringFileTooOldToDownload);
      notice.localNoticeA = 1;
      notice.localNoticeB = 2;
      // `now` is in microseconds, while the record takes the converted time_t value in seconds.
      notice.sendTime = Vrel::Time::ToTimeT(now);
      host->AddMessage(notice);
      host->RequestRelayout(1);
    }
    return 0;
  }
  if (IsBackendMessageFailed(found.message)) {
    // Both notifications go out only after the session accepted the retry; a refused retry returns
    // 0 and announces nothing.
    if (!found.session->RetryFileMessage(messageId, 1)) return 0;
    SendHub<kNotifyListMessageRemoved>(sessionId.GetString(), messageId.GetString());
    SendHub<kNotifySessionMessagesChanged>(sessionId.GetString(), 0);
    return 1;
  }
  // The download is keyed by the linked id, not by the message id, so a message without one cannot
  // be downloaded.
  const Vrel::CStringW key(found.message->GetLinkedId());
  if (key.IsEmpty()) return 0;
  return found.session->DownloadFile(key, 0);
}

void ResendFileMessage(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId, int first,
                       int second) {
  // Chooses one of three ways: a failed message is retried, one that may not be resent or shared
  // is downloaded, and any other is shared into the session again.
  MessageInSession found = FindFileActionMessage(sessionId, messageId);
  if (!found) return;
  if (IsBackendMessageFailed(found.message)) {
    if (found.session->RetryFileMessage(messageId, 1))
      SendHub<kNotifyListMessageRemoved>(sessionId.GetString(), messageId.GetString());
    // Returns even when the retry was refused, so a failed message never goes on to the download
    // or the share below.
    return;
  }
  if (found.message->IsNotResendable() || found.message->IsNotShareable()) {
    // DownloadFileMessage looks the message up again and applies its own age limit, so an old file
    // ends in the notice here too.
    DownloadFileMessage(sessionId, messageId);
    return;
  }
  ShareFileIntoSession(sessionId, messageId, first, second);
}

void SendFileAgainToSession(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                            int first, int second) {
  MessageInSession found = FindFileActionMessage(sessionId, messageId);
  if (!found) return;
  // Unlike ResendFileMessage, this neither retries a failed message nor asks IsNotResendable; only
  // a message that may not be shared turns into a download.
  if (found.message->IsNotShareable()) {
    DownloadFileMessage(sessionId, messageId);
    return;
  }
  ShareFileIntoSession(sessionId, messageId, first, second);
}

// ---- opening ----

void ShowOpenWithDialogForFile(HWND owner, const Vrel::CStringW& sessionId,
                               const Vrel::CStringW& messageId, int, int) {
  const Vrel::CStringW path = MessageLocalPath(sessionId, messageId);
  // SHOpenWithDialog exists from Windows Vista (6.0) on. It is looked up by name below, so this
  // module needs no import of it.
  if (!IsExistingFile(path) || !IsWindowsVersionOrLater(6, 0)) return;
  HMODULE shell = ::LoadLibraryW(u"Shell32.dll");
  if (!shell) return;
  if (auto open =
          reinterpret_cast<SHOpenWithDialogProc>(::GetProcAddress(shell, "SHOpenWithDialog"))) {
    // `info` borrows the text of `path`, and `open` points into the loaded DLL, so both must last
    // until the call returns; the library is freed only after that.
    OPENASINFO info{};
    info.pcszFile = path.GetString();
    info.pcszClass = nullptr;
    info.oaifInFlags = kOpenWithFlags;
    open(owner, &info);
  }
  ::FreeLibrary(shell);
}

bool IsOpenableFileLink(const Vrel::CStringW& link) {
  return link.Left(7).CompareNoCase(u"http://") == 0 ||
         link.Left(8).CompareNoCase(u"https://") == 0;
}

void OpenFileLink(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId, int first,
                  int second) {
  const Vrel::CStringW link = FileLinkText(sessionId, messageId, first, second);
  IYLPTAppAPI* app = GetPTAppAPI();
  // FileLinkText can return a local path, so this test keeps everything but web addresses from
  // reaching the app's page opener.
  if (!app || !IsOpenableFileLink(link)) return;
  app->OpenWebPage(kFileLinkPageKind, link.GetString());
}

// True means that the request was queued, not that the file opened. The paint manager decides the
// route: the chat tab's panel first, then the docked-out window of the session.
bool PostShellOpenRequest(DuiLib::CPaintManagerUI* paintManager, const Vrel::CStringW& sessionId,
                          const Vrel::CStringW& path) {
  if (!paintManager || path.IsEmpty()) return false;
  // The chat tab's panel keeps the text until its window runs the request, and takes only
  // requests it queued itself.
  CChatPageController* pages = GetChatPageController();
  // The view can be missing or of another type; the cast then gives null and the docked-out window
  // is tried.
  auto* panel = pages ? dynamic_cast<CChatPagePanel*>(pages->GetView()) : nullptr;
  if (panel && panel->GetPaintManager() == paintManager) return panel->PostShellRequest(path, 0);
  // A docked-out chat's window takes the heap copy with the request and frees it whatever it
  // opens.
  CChatUIManager* chat = GetChatUIManager();
  CChatDockoutWindow* window =
      chat && !sessionId.IsEmpty() ? chat->FindDockoutWindow(sessionId) : nullptr;
  // This must be settled before the copy is made, because the window that receives the request is
  // the one that frees it.
  if (!window || window->GetPaintManager() != paintManager) return false;
  // Ownership of the copy leaves with the notification, so nothing here may use or free it
  // afterwards.
  paintManager->SendNotify(nullptr, kDockoutShellRequest,
                           reinterpret_cast<WPARAM>(new Vrel::CStringW(path)), 0, true);
  return true;
}

void OpenMessageFileAsync(DuiLib::CPaintManagerUI* paintManager, const Vrel::CStringW& sessionId,
                          const Vrel::CStringW& messageId, int, int) {
  if (!paintManager) return;
  // The path is read now, not when the request runs. A message that is not found gives an empty
  // path, which PostShellOpenRequest refuses.
  PostShellOpenRequest(paintManager, sessionId, MessageLocalPath(sessionId, messageId));
}

bool ShowFileInFolder(const Vrel::CStringW& path) {
  if (path.IsEmpty()) return false;
  // The later of the two separators counts, so mixed paths work: in C:\docs/a.txt they stand at 2
  // and 7, the cut is 7 and the folder is C:\docs. Without a separator the whole path serves as
  // the folder.
  const int cut = std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/'));
  Vrel::CStringW folder = cut >= 0 ? path.Left(cut) : path;
  // ParseDisplayName takes a writable buffer, so it gets this copy and not the caller's constant
  // text.
  Vrel::CStringW file = path;
  IShellFolder* desktop = nullptr;
  if (FAILED(::SHGetDesktopFolder(&desktop)) || !desktop) return false;
  ShellItemLists lists;
  const bool parsed = SUCCEEDED(desktop->ParseDisplayName(nullptr, nullptr, file.GetBuffer(),
                                                          nullptr, &lists.file, nullptr)) &&
                      SUCCEEDED(desktop->ParseDisplayName(nullptr, nullptr, folder.GetBuffer(),
                                                          nullptr, &lists.folder, nullptr));
  // The item lists are memory of their own and outlast the desktop folder, which can be released
  // before the result is checked.
  desktop->Release();
  if (!parsed || !lists.file || !lists.folder) return false;
  PCUITEMID_CHILD selection[] = {lists.file};
  // This shell call needs COM initialised on the calling thread, so callers must run on such a
  // thread.
  return SUCCEEDED(::SHOpenFolderAndSelectItems(lists.folder, 1, selection, 0));
}

bool ShowMessageFileInFolder(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId, int,
                             int) {
  return ShowFileInFolder(MessageLocalPath(sessionId, messageId));
}

// ---- the clipboard ----

void CopyFileLinkToClipboard(HWND owner, const Vrel::CStringW& sessionId,
                             const Vrel::CStringW& messageId, int first, int second) {
  const Vrel::CStringW link = FileLinkText(sessionId, messageId, first, second);
  // Copies whatever text FileLinkText gives, without the web address test that OpenFileLink makes.
  if (!link.IsEmpty()) PutTextOnClipboard(owner, link);
}

void CopyMessageFileToClipboard(HWND owner, const Vrel::CStringW& sessionId,
                                const Vrel::CStringW& messageId, int, int) {
  const Vrel::CStringW path = MessageLocalPath(sessionId, messageId);
  if (!path.IsEmpty()) CopyFileToClipboard(owner, path);
}

void CopyFilePathToClipboard(HWND owner, Vrel::CStringW path) {
  if (!path.IsEmpty()) CopyFileToClipboard(owner, path);
}

bool IsExistingFile(const Vrel::CStringW& path) {
  if (path.IsEmpty()) return false;
  const DWORD attributes = ::GetFileAttributesW(path.GetString());
  // The call fails for a missing path and also for one that cannot be queried; both count as not
  // existing, and so does a folder. The answer holds only for the moment of the call.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void CopyFileToClipboard(HWND owner, const Vrel::CStringW& path) {
  if (!IsExistingFile(path)) return;
  // Windows returns the same id to every program that registers this name, which is how the
  // pasting program finds the value. 0 means failure and is tested before the clipboard is opened.
  const UINT effectFormat = ::RegisterClipboardFormatW(u"Preferred DropEffect");
  HGLOBAL effect = MakeBlock(&kDropEffectCopy, sizeof(kDropEffectCopy), sizeof(kDropEffectCopy));

  // The header, the path with its zero, and the zero that ends the list.
  const SIZE_T pathBytes = (static_cast<SIZE_T>(path.GetLength()) + 1) * sizeof(WCHAR);
  // For a path of 8 characters this is 20 bytes of header, (8 + 1) * 2 = 18 for the path and 2 for
  // the closing zero, 40 in all.
  const SIZE_T size = sizeof(DROPFILES) + pathBytes + sizeof(WCHAR);
  HGLOBAL files = ::GlobalAlloc(kSharedBlock, size);
  if (files) {
    if (auto* bytes = static_cast<BYTE*>(::GlobalLock(files))) {
      DROPFILES header{};
      // The offset from the start of the block to the path list, which must match where the path
      // is copied below. fWide marks the list as UTF-16.
      header.pFiles = sizeof(DROPFILES);
      header.fWide = TRUE;
      std::memcpy(bytes, &header, sizeof(header));
      std::memcpy(bytes + sizeof(DROPFILES), path.GetString(), pathBytes);
      ::GlobalUnlock(files);
    } else {
      ::GlobalFree(files);
      // Cleared so that the tests below neither place nor free the block a second time.
      files = nullptr;
    }
  }

  // A block the clipboard did not take stays ours and is freed, whatever step failed.
  bool filesPlaced = false;
  bool effectPlaced = false;
  // Everything must be ready before the clipboard is opened and emptied; if any part is missing,
  // its earlier content stays.
  if (files && effect && effectFormat && ::OpenClipboard(owner)) {
    if (::EmptyClipboard()) {
      filesPlaced = ::SetClipboardData(CF_HDROP, files) != nullptr;
      // The effect is only an addition to the file list. If it cannot be placed, the copied file
      // stays on the clipboard and just the effect's block is freed.
      if (filesPlaced) effectPlaced = ::SetClipboardData(effectFormat, effect) != nullptr;
    }
    ::CloseClipboard();
  }
  if (files && !filesPlaced) ::GlobalFree(files);
  if (effect && !effectPlaced) ::GlobalFree(effect);
}

// The result is a text to show, not a success flag: only a missing file gives one. Success, an
// empty path and an image that does not load all give empty text.
Vrel::CStringW CopyImageFileToClipboard(HWND owner, const Vrel::CStringW& path) {
  if (path.IsEmpty()) return {};
  if (!IsExistingFile(path)) return module_res::Text(chat_res::kStringFileMissing);
  Skarn::CKPImage image;
  if (!image.Load(path.GetString())) return {};
  if (HBITMAP bitmap = image.GetHBITMAP(RGB(0xFF, 0xFF, 0xFF))) {
    Skarn::BitmapToClipboard(bitmap, owner);
    ::DeleteObject(bitmap);
  }
  return {};
}

// ---- status and the messenger's file actions ----

UINT ShowFileStatusNotice(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                          int first, int second) {
  // Displays nothing itself: it returns the id of the text to show, or 0 when there is nothing to
  // say or the status cannot be found out.
  CYLPTUI* module = GetYLPTUI();
  IFileStatusService* statuses = module ? module->GetFileStatusService() : nullptr;
  MessageInSession found = FindFileActionMessage(sessionId, messageId);
  if (!statuses || !found) return 0;
  int status = 0;
  // A link message is looked up by its link text, any other message by the web id of its file.
  if (static_cast<UINT>(found.message->GetMessageType()) != kFileActionLinkKind) {
    const Vrel::CStringW webId = MessageFileWebId(sessionId, messageId, first, second);
    if (webId.IsEmpty()) return 0;
    status = statuses->GetFileStatus(webId);
  } else {
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    const Vrel::CStringW link(found.message->GetLinkText());
    ns_kavo_messager::PendingRequestRecord pending;
    if (!messenger || link.IsEmpty() || !messenger->GetPendingRequest(link, pending)) return 0;
    int flag = 1;
    const bool ran = messenger->RunPendingRequest(link, flag) != 0;
    std::u16string detail;
    // The outcome of the run picks which of the record's two texts is looked up. The record was
    // read before the run and is not read again.
    status = statuses->GetLinkStatus(ran ? pending.laterText.c_str() : pending.earlierText.c_str(),
                                     detail);
  }
  switch (status) {
    case 1: return chat_res::kStringFileBeingChecked;
    case 2:
    case 4: return chat_res::kStringFileHeldBack;
    default: return 0;
  }
}

void RunMessageFileAction(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                          int first, int second, int actionKind) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IMessengerMessage* message = service ? service->GetMessage(sessionId, messageId) : nullptr;
  if (!message || !messenger) return;
  ns_kavo_messager::FileActionList all;
  messenger->GetFileActionList(all);
  ns_kavo_messager::FileActionList actions;
  // Narrows the messenger's full list to the actions this message offers for the file given by
  // `first` and `second`.
  message->GetFileActions(all, first, second, actions);
  for (const ns_kavo_messager::FileActionEntry& entry : actions) {
    // The first entry of the wanted kind is run and ends the search, so a second one is ignored.
    // When none matches, nothing happens.
    if (entry.kind != actionKind) continue;
    ns_kavo_messager::FileActionRequest request;
    request.actionKind = actionKind;
    request.sessionId = sessionId.View();
    request.messageId = messageId.View();
    request.handlerValue = entry.handlerValue;
    messenger->RunFileAction(request, u"");
    return;
  }
}

Vrel::CStringW FileTransferErrorText(int code) {
  // Stays 0 for a code without a text of its own; the general failure text is then used with the
  // number in it, so code 30 shows as 30.
  UINT reason = 0;
  switch (code) {
    case 11: reason = chat_res::kStringFileMissing; break;
    case 20: reason = chat_res::kStringFileSaveFailed; break;
    case 21: {
      // The messenger states its limit in MiB already: it is the text's megabytes.
      ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
      if (!messenger) return Vrel::CStringW();
      // Returns at once because this text takes the limit as an argument, which the shared ending
      // below does not pass.
      return module_res::Formatted(module_res::kStringFileTooLarge, messenger->GetMaxFileSize());
    }
    case 22: reason = chat_res::kStringFileSendType; break;
    case 23: reason = chat_res::kStringFileSendEmpty; break;
    case 24: reason = chat_res::kStringFileSendInterrupted; break;
    case 25: reason = chat_res::kStringFileSendNoSpace; break;
    default: break;
  }
  return reason ? module_res::Text(reason)
                : module_res::Formatted(chat_res::kStringFileSendFailedCode, code);
}

// ---- deleting a message's files ----

namespace {

// The store's id of the message's file; empty when the store has none.
Vrel::CStringW MessageFileStoreId(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                                  int64_t fileIndex) {
  ScopedFileObject file(sessionId.GetString(), messageId.GetString(), fileIndex);
  return file ? Vrel::CStringW(file.Get()->GetFileId()) : Vrel::CStringW();
}

// The file leaves the session's files in the store; nothing when it has no id there.
void DeleteStoredSessionFile(const Vrel::CStringW& sessionId, const Vrel::CStringW& fileId) {
  IFileContentMgr* files = GetFileContentMgr();
  if (!files || fileId.IsEmpty()) return;
  std::u16string dropped;
  // The list names this session only, so the request does not touch shares of the file with other
  // sessions.
  files->UnshareFile(fileId.GetString(), ns_kavo_messager::IdList{sessionId.GetString()}, dropped);
}

}  // namespace

void DeleteMessageFile(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                       int64_t fileIndex) {
  MessageInSession found = FindFileActionMessage(sessionId, messageId);
  if (!found) return;
  if (IsBackendMessageFailed(found.message)) {
    // A file that never left this client goes with its message, here only.
    if (found.session->DeleteFailedLocalMessage(messageId.GetString()))
      CNotificationCenter::GetInstance()->SendNotification(
          kNotifyListMessageRemoved, reinterpret_cast<WPARAM>(sessionId.GetString()),
          reinterpret_cast<LPARAM>(messageId.GetString()));
    // Ends the call even when the local delete was refused, so a failed message never reaches the
    // store or DeleteChatMessage.
    return;
  }
  // Only when both values are 0 is the file alone taken out of the store, with no delete of the
  // message; if either is set, the whole message is deleted.
  if (found.message->GetProtectionFlag() == 0 && found.message->GetProtectedContentState() == 0) {
    DeleteStoredSessionFile(sessionId, MessageFileStoreId(sessionId, messageId, fileIndex));
    return;
  }
  DeleteChatMessage(sessionId, messageId);
}

void DeleteAttachedFile(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                        int64_t fileIndex) {
  MessageInSession found = FindFileActionMessage(sessionId, messageId);
  if (!found) return;
  // A protected message's attachments cannot be taken out one by one: the message goes.
  if (found.message->GetProtectionFlag() != 0) {
    DeleteChatMessage(sessionId, messageId);
    return;
  }
  // When the store has no id for the file, the empty text makes this call do nothing.
  DeleteStoredSessionFile(sessionId, MessageFileStoreId(sessionId, messageId, fileIndex));
}
