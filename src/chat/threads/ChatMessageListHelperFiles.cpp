// The file actions of a list's file rows and of its menu: kept when a row asks, run once the
// row's own event is over ("asyncop_handlefiletransfer"), each through the session service,
// the file-type policy and the size limit, and told to the list's handlers (328, 324, 357)
// so the row shows the new state. Files opened with the shell go the same deferred way
// ("asyncop_shellexecute_file").

#include <algorithm>
#include <memory>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/info/FileOpenWarningParam.h"
#include "chat/input/ChatFileNames.h"
#include "chat/items/ChatFileItem.h"
#include "chat/items/FileTransferItemUI.h"
#include "chat/items/MsgContainerElementBase.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/ISessionService.h"
#include "chat/services/SaveFileHelpers.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageHoverOptionBase.h"
#include "controls/ListUIEx.h"
#include "controls/TipXWndMgr.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IWebFile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/ShellLaunch.h"
#include "module/YLWndContainer.h"
#include "skarn/FileOpenCheck.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kFilesHandleTransfer[] = u"asyncop_handlefiletransfer";
constexpr WCHAR kFilesShellExecuteFile[] = u"asyncop_shellexecute_file";

// The file action codes of the rows and the menu, as the receiver reads them.
constexpr int32_t kFileActionCancel = 1;
constexpr int32_t kFileActionPause = 2;
constexpr int32_t kFileActionOpen = 3;
constexpr int32_t kFileActionShowInFolder = 4;
constexpr int32_t kFileActionSaveAs = 5;
constexpr int32_t kFileActionDownloadOrResume = 6;

// The file-type policy's answers.
constexpr int kFilePolicyBlocked = 0;
constexpr int kFilePolicyAllowed = 1;
constexpr int kFilePolicyAsk = 2;

constexpr UINT kFilesTypeTextWithFiles = 17;
// Item transfer states the actions compare with and write.
constexpr UINT kFilesStateNotDownloaded = 0;
constexpr int kFilesStateUploadFailed = 4;
constexpr int kFilesStateUploadAborted = 5;
constexpr int kFilesStateUploadPaused = 6;
constexpr UINT kFilesStateSaved = 8;
constexpr int kFilesStateDownloadFailed = 11;
constexpr int kFilesStateDownloadPaused = 13;
// A backend file on its way up: its local copy may be gone without the file being lost.
constexpr int kFilesBackendUploading = 3;

// A download path of more than this or without a folder part cannot be saved to directly.
constexpr int kFilesLongestDirectPath = 240;
constexpr LONGLONG kFilesBytesPerMiB = 1024 * 1024;
constexpr int kFilesTipRed = 2;
constexpr int kFilesTipMs = 3000;
constexpr int kFilesShellShowNormal = 1;
constexpr int kFilesShellLowestSuccess = 33;

void FilesTip(const Vrel::CStringW& text, int timeoutMs) {
  const int scale = GetMainFrameScaleFactor();
  CNewTipXWndMgr::GetInstance()->ShowTip(
      text, GetMainFrameHwnd(), scale > 0 ? static_cast<UINT>(scale) : 100, kFilesTipRed, timeoutMs,
      Vrel::CString(), 0, nullptr, Vrel::CString(), false, 0, false);
}

// On the chat page: the file is gone, with its path.
void FilesMissingNotice(const Vrel::CStringW& path, const Vrel::CStringW& sessionId) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  const Vrel::CStringW text =
      module_res::Text(chat_res::kStringFileMissing) + u" " +
      module_res::Formatted(chat_res::kStringFileSendDetail, path.GetString());
  chat->ShowChatPageNotice(text, sessionId);
}

// The folder with the file selected, else the notice that the file is gone.
void FilesShowFolderOrNotice(const Vrel::CStringW& path, const Vrel::CStringW& sessionId) {
  if (!ShowFileInFolder(path)) FilesMissingNotice(path, sessionId);
}

bool FilesExists(const Vrel::CStringW& path) {
  const DWORD attributes =
      path.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES;
}

// An existing file that is no folder.
bool FilesIsRegularFile(const Vrel::CStringW& path) {
  const DWORD attributes =
      path.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A name another user chose, made fit for a save dialog: no direction marks that could hide
// its real extension, and no character (a slash among them) that could lead the dialog
// into another folder.
Vrel::CStringW FilesDialogName(const Vrel::CStringW& name) {
  Vrel::CStringW clean;
  StripDirectionMarksFromFileName(clean, name.GetString());
  MakeValidFileName(clean, false);
  return clean;
}

// The extension with its dot, as the policy takes it; empty without one.
Vrel::CStringW FilesExtensionWithDot(const Vrel::CStringW& path) {
  const Vrel::CStringW leaf = LastPathComponent(path);
  const int dot = leaf.ReverseFind(u'.');
  return dot >= 0 ? leaf.Mid(dot) : Vrel::CStringW();
}

int FilesTypePolicy(const Vrel::CStringW& path, const Vrel::CStringW& senderId) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return kFilePolicyAllowed;
  return app->GetFileTypePolicy(FilesExtensionWithDot(path).GetString(), senderId.GetString());
}

bool FilesNeedsDialog(const Vrel::CStringW& path) {
  return path.FindOneOf(u"/\\") < 0 || path.GetLength() > kFilesLongestDirectPath;
}

// What a file action starts from: the message's record and its file, lent for the action and
// handed back on every way out, with the file's local path.
struct FilesSubject {
  FilesSubject(ISessionService& service, const Vrel::CStringW& sessionId,
               const Vrel::CStringW& messageId, int64_t fileIndex)
      : file(sessionId, messageId, fileIndex) {
    service.GetMessageRecord(sessionId, messageId, record);
    if (file) path = file.Get()->GetLocalPath();
  }
  Vrel::CStringW Name() const { return Vrel::CStringW(file ? file.Get()->GetFileName() : u""); }
  ChatMessageInfo record;
  const ScopedFileObject file;
  Vrel::CStringW path;
};

}  // namespace

// ---- the rows' requests ----

void CChatMessageListHelper::OnFileAction(const Vrel::CStringW& sessionId,
                                          const Vrel::CStringW& messageId, int64_t fileIndex,
                                          int32_t code) {
  if (!m_pPaintManager || !AcceptsSession(sessionId, false)) return;
  // Only one action waits: a later request before the first ran takes its place.
  m_pendingFileAction = {sessionId, messageId, fileIndex, code};
  m_pPaintManager->SendNotify(m_pList, kFilesHandleTransfer, 0, 0, true);
}

void CChatMessageListHelper::HandlePendingFileAction() {
  // Whatever happens the action is spent: a second delivery finds nothing to run.
  const PendingFileAction action = m_pendingFileAction;
  m_pendingFileAction = {};
  ISessionService* service = GetSessionService();
  if (!service || !m_pPaintManager || !m_pList || !m_pHoverOptionBar || action.messageId.IsEmpty())
    return;
  switch (action.code) {
    case kFileActionPause: PauseFile(*service, action); break;
    case kFileActionCancel: CancelFile(*service, action); break;
    case kFileActionDownloadOrResume: DownloadOrResumeFile(*service, action); break;
    case kFileActionSaveAs: SaveFileCopyAs(*service, action); break;
    case kFileActionShowInFolder: ShowFileFolder(*service, action); break;
    case kFileActionOpen: OpenFile(*service, action); break;
    // Sharing (7) needs the share-file window, which this build does not have.
    default: break;
  }
}

// ---- the actions ----

void CChatMessageListHelper::PauseFile(ISessionService& service, const PendingFileAction& action) {
  service.PauseFileTransfer(action.sessionId, action.messageId, action.fileIndex);
  ChatMessageInfo record;
  service.GetMessageRecord(action.sessionId, action.messageId, record);
  record.viewTime = action.fileIndex;
  SendHub<kNotifyListFileStateChanged>(&record, 0);
}

void CChatMessageListHelper::CancelFile(ISessionService& service, const PendingFileAction& action) {
  service.CancelFileTransfer(action.sessionId, action.messageId, action.fileIndex, 1);
  ChatMessageInfo record;
  service.GetMessageRecord(action.sessionId, action.messageId, record);
  record.viewTime = action.fileIndex;
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  auto* before = dynamic_cast<CFileTransferItemUI*>(FindMessageItem(action.messageId));
  bool userOnRow = false;
  if (before) {
    userOnRow = before->IsSelected() || before->IsFileInfoFocused() ||
                before->IsTransferButtonFocused() || before->IsAvatarFocused() ||
                (m_pHoverOptionBar->GetHoveredItem() == before && IsHoverOptionFocused());
  }
  // The handlers may replace the row; `before` is not touched after this.
  SendHub<kNotifyListFileStateChanged>(&record, 0);
  CMessageItemBase* after = FindMessageItem(action.messageId);
  if (list && after && after != static_cast<CMessageItemBase*>(before) && userOnRow)
    list->SelectItemEx(list->GetItemIndex(after), true, false, true);
  if (record.kind == kFilesTypeTextWithFiles) return;
  // The hub's kNotifySessionMessagesChanged names a session: the row's, not its message.
  if (CMessageItemBase* item = FindMessageItem(action.messageId)) {
    const Vrel::CStringW itemSessionId = item->GetSessionId();
    SendHub<kNotifySessionMessagesChanged>(itemSessionId.GetString(), 0);
  }
}

void CChatMessageListHelper::DownloadOrResumeFile(ISessionService& service,
                                                  const PendingFileAction& action) {
  FilesSubject subject(service, action.sessionId, action.messageId, action.fileIndex);
  if (!subject.file) return;
  ChatMessageInfo& record = subject.record;
  const Vrel::CStringW& path = subject.path;
  const int backendState = subject.file.Get()->GetTransferState();
  ns_kavo_messager::IMessengerMessage* message =
      service.GetMessage(action.sessionId, action.messageId);
  if (!message) return;
  if (!FilesExists(path) && backendState != kFilesBackendUploading &&
      !message->IsAttachmentUploaded(action.fileIndex)) {
    FilesMissingNotice(path, action.sessionId);
    SendHub<kNotifyListMessageResult>(&record, 0);
    return;
  }
  CMessageItemBase* item = FindMessageItem(action.messageId);
  // A file not on disk yet is judged by the name it comes with, so that no download escapes
  // the policy for want of a path.
  const Vrel::CStringW typed = path.IsEmpty() ? subject.Name() : path;
  const FileOpenWarningParam warning = FileWarningFor(record, item, typed, action.fileIndex);
  const int policy = FilesTypePolicy(typed, warning.senderId);

  int state = static_cast<int>(record.fileDisplayState);
  if (record.kind == kFilesTypeTextWithFiles) {
    auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(item);
    auto* attachment =
        row ? dynamic_cast<CChatFileItem*>(row->FindAttachmentElement(action.fileIndex)) : nullptr;
    if (!attachment) return;
    state = attachment->MapTransferState(backendState, message);
  }
  // An upload that stopped goes on from this device; a download that stopped fetches a
  // file of the sender's.
  const bool uploadStopped = state == kFilesStateUploadFailed ||
                             state == kFilesStateUploadAborted || state == kFilesStateUploadPaused;
  const bool downloadStopped =
      state == kFilesStateDownloadFailed || state == kFilesStateDownloadPaused;
  if (policy == kFilePolicyAllowed) {
    const int resume = state == kFilesStateUploadFailed || state == kFilesStateDownloadFailed;
    if (uploadStopped && IsOverSizeLimit(path)) return;
    if (state == kFilesStateDownloadFailed && FilesNeedsDialog(path)) {
      // The name goes into the dialog as the save-as action gives it: clean of marks and
      // of anything that would lead the dialog elsewhere.
      Vrel::CStringW chosen;
      if (ShowSaveFileAsDialog(m_pPaintManager->GetPaintWindow(), chosen,
                               FilesDialogName(subject.Name())) &&
          service.SaveFileAs(action.sessionId, action.messageId, chosen, action.fileIndex)) {
        if (record.kind != kFilesTypeTextWithFiles) record.fileDisplayState = kFilesStateSaved;
        SendHub<kNotifyListFileStateChanged>(&record, 0);
      }
      return;
    }
    service.RequestFileSave(action.sessionId, action.messageId, action.fileIndex, resume);
  } else if (policy == kFilePolicyBlocked) {
    if (uploadStopped) FilesTip(module_res::Text(chat_res::kStringTypeNotSent), kFilesTipMs);
    else if (downloadStopped)
      FilesTip(module_res::Text(chat_res::kStringFileTypeNotOpened), kFilesTipMs);
  } else if (policy == kFilePolicyAsk && downloadStopped) {
    CYLWndContainer::GetInstance()->ShowFileOpenWarning(warning);
  }
  SendHub<kNotifyListFileStateChanged>(&record, 0);
}

void CChatMessageListHelper::SaveFileCopyAs(ISessionService& service,
                                            const PendingFileAction& action) {
  FilesSubject subject(service, action.sessionId, action.messageId, action.fileIndex);
  if (!subject.file) return;
  ChatMessageInfo& record = subject.record;
  const Vrel::CStringW name = subject.Name();
  const FileOpenWarningParam warning =
      FileWarningFor(record, FindMessageItem(action.messageId), name, action.fileIndex);
  const int policy = FilesTypePolicy(name, warning.senderId);
  if (policy == kFilePolicyBlocked) {
    FilesTip(module_res::Text(chat_res::kStringFileTypeNotOpened), kFilesTipMs);
    return;
  }
  if (policy == kFilePolicyAsk) {
    CYLWndContainer::GetInstance()->ShowFileOpenWarning(warning);
    return;
  }
  Vrel::CStringW chosen;
  if (!ShowSaveFileAsDialog(m_pPaintManager->GetPaintWindow(), chosen, FilesDialogName(name)) ||
      !service.SaveFileAs(action.sessionId, action.messageId, chosen, action.fileIndex))
    return;
  record.viewTime = action.fileIndex;
  record.fileDisplayState = kFilesStateSaved;
  SendHub<kNotifyListFileStateChanged>(&record, 0);
}

// ---- a save the module asks for ----

void CChatMessageListHelper::OnSaveFileRequest(const Vrel::CStringW* messageId,
                                               const ULONGLONG* key) {
  ISessionService* service = GetSessionService();
  if (!m_pPaintManager || !service || !messageId || messageId->IsEmpty() || !key) return;
  CMessageItemBase* item = FindMessageItem(*messageId);
  if (!item) return;
  const int64_t fileKey = static_cast<int64_t>(*key);
  ChatMessageInfo record;
  service->GetMessageRecord(m_strSessionId, *messageId, record);
  Vrel::CStringW name;
  Vrel::CStringW path;
  if (record.kind == ChatKind_File && item->GetItemType() == CMessageItemBase::kItemFile) {
    name = record.bodyText;
    path = record.filePath;
  } else if (record.kind == kFilesTypeTextWithFiles &&
             item->GetItemType() == CMessageItemBase::kItemTextWithFiles) {
    auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(item);
    CMsgContainerElementBase* element = row ? row->FindAttachmentElement(fileKey) : nullptr;
    auto* file = element && element->GetKind() == CMsgContainerElementBase::kKindFile
                     ? dynamic_cast<CChatFileItem*>(element)
                     : nullptr;
    if (!file) return;
    name = file->GetDisplayName();
    path = file->GetLocalPath();
  }
  // A paused download goes on where it is; a failed one is fetched again into the same
  // place when that place is a real folder path the download can still add to.
  if (record.fileDisplayState == static_cast<UINT>(kFilesStateDownloadPaused)) {
    service->RequestFileSave(m_strSessionId, *messageId, fileKey, 0);
    return;
  }
  if (record.fileDisplayState == static_cast<UINT>(kFilesStateDownloadFailed) &&
      !FilesNeedsDialog(path)) {
    service->RequestFileSave(m_strSessionId, *messageId, fileKey, 1);
    return;
  }
  Vrel::CStringW chosen;
  if (!ShowSaveFileAsDialog(m_pPaintManager->GetPaintWindow(), chosen, FilesDialogName(name)) ||
      !service->SaveFileAs(m_strSessionId, *messageId, chosen, fileKey))
    return;
  record.viewTime = fileKey;
  record.fileDisplayState = kFilesStateSaved;
  // Every list of the message shows the save under way, this one among them.
  SendHub<kNotifyListFileStateChanged>(&record, 0);
}

void CChatMessageListHelper::ShowFileFolder(ISessionService& service,
                                            const PendingFileAction& action) {
  FilesSubject subject(service, action.sessionId, action.messageId, action.fileIndex);
  if (!subject.file) return;
  ChatMessageInfo& record = subject.record;
  const Vrel::CStringW& path = subject.path;
  if (FilesExists(path)) {
    FilesShowFolderOrNotice(path, action.sessionId);
    return;
  }
  FilesMissingNotice(path, action.sessionId);
  MarkFileNotDownloaded(record, action.fileIndex);
}

void CChatMessageListHelper::OpenFile(ISessionService& service, const PendingFileAction& action) {
  FilesSubject subject(service, action.sessionId, action.messageId, action.fileIndex);
  if (!subject.file) return;
  ChatMessageInfo& record = subject.record;
  const Vrel::CStringW& path = subject.path;
  if (!FilesExists(path)) {
    FilesTip(module_res::Text(chat_res::kStringFileMissing), kFilesTipMs);
    MarkFileNotDownloaded(record, action.fileIndex);
    return;
  }
  if (!Skarn::IsFileExtOpenValid(path.GetString())) {
    FilesShowFolderOrNotice(path, action.sessionId);
    return;
  }
  const HWND window = m_pPaintManager->GetPaintWindow();
  if (!window || !IsWindow(window)) return;
  // The copy stays the helper's until the notify comes back, so that it is freed once
  // whether it is delivered, dropped with the window, or heard by another helper too.
  auto copy = std::make_unique<Vrel::CStringW>(path);
  const WPARAM value = reinterpret_cast<WPARAM>(copy.get());
  m_shellPaths.push_back(std::move(copy));
  m_pPaintManager->SendNotify(m_pList, kFilesShellExecuteFile, value, 0, true);
}

FileOpenWarningParam CChatMessageListHelper::FileWarningFor(const ChatMessageInfo& record,
                                                            CMessageItemBase* item,
                                                            const Vrel::CStringW& path,
                                                            int64_t fileIndex) const {
  FileOpenWarningParam warning;
  warning.messageId = record.messageId;
  if (item) warning.senderId = item->GetSenderJid();
  StripDirectionMarksFromFileName(warning.fileName, LastPathComponent(path).GetString());
  warning.fileIndex = fileIndex;
  return warning;
}

bool CChatMessageListHelper::IsOverSizeLimit(const Vrel::CStringW& path) const {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CChatDataManager* data = GetChatDataManager();
  if (!messenger || !data || data->IsFileTransferDisabled()) return false;
  // The messenger states its limit in MiB; without a limit there is nothing to check.
  const LONGLONG limitMiB = messenger->GetMaxFileSize();
  if (limitMiB <= 0 || GetFileSizeByPath(path.GetString()) <= limitMiB * kFilesBytesPerMiB)
    return false;
  FilesTip(module_res::Formatted(module_res::kStringFileTooLarge, limitMiB), 0);
  return true;
}

void CChatMessageListHelper::MarkFileNotDownloaded(ChatMessageInfo& record, int64_t fileIndex) {
  record.viewTime = fileIndex;
  record.fileDisplayState = kFilesStateNotDownloaded;
  record.localState = 0;
  RefreshFileItem(record);
}

void CChatMessageListHelper::RefreshFileItem(const ChatMessageInfo& record) {
  CMessageItemBase* item = FindMessageItem(record.messageId);
  if (!item) return;
  if (record.kind == ChatKind_File && item->GetItemType() == CMessageItemBase::kItemFile) {
    if (auto* file = dynamic_cast<CFileTransferItemUI*>(item)) file->SetMessage(record);
  } else if (record.kind == kFilesTypeTextWithFiles &&
             item->GetItemType() == CMessageItemBase::kItemTextWithFiles) {
    auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(item);
    if (auto* attachment =
            row ? dynamic_cast<CChatFileItem*>(row->FindAttachmentElement(record.viewTime))
                : nullptr)
      attachment->UpdateFromMessage();
  }
}

// ---- the deferred operations ----

void CChatMessageListHelper::OpenPostedShellFile(WPARAM param) {
  // Only a path this helper posted is taken; its value is never read as an address before.
  const auto posted = std::find_if(m_shellPaths.begin(), m_shellPaths.end(),
                                   [param](const std::unique_ptr<Vrel::CStringW>& held) {
                                     return reinterpret_cast<WPARAM>(held.get()) == param;
                                   });
  if (posted == m_shellPaths.end()) return;
  const Vrel::CStringW path = **posted;
  m_shellPaths.erase(posted);
  // Between the post and now the file may have been replaced: only a regular file of a type
  // the shell shows is opened, anything else is shown in its folder.
  if (FilesIsRegularFile(path) && Skarn::IsFileExtOpenValid(path.GetString()) &&
      OpenWithShell(kShellOpenFile, nullptr, u"", path.GetString(), nullptr, nullptr,
                    kFilesShellShowNormal) >= kFilesShellLowestSuccess)
    return;
  FilesShowFolderOrNotice(path, m_strSessionId);
}
