// The simulated messenger's received files and their transfers (see SimMessenger.h).

#include <algorithm>
#include <string>

#include "sim/SimDiskFiles.h"
#include "sim/messenger/SimMessenger.h"
#include "vadorar/TimerID.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace sim {

using namespace ns_kavo_messager;

namespace {

constexpr int kMessageTypeFile = 10;
// The backend's transfer states of a received file as the module reads them.
constexpr int kTransferNone = 0;
constexpr int kTransferDownloading = 10;
constexpr int kTransferFailed = 11;
constexpr int kTransferPaused = 12;
constexpr int kTransferDownloaded = 13;
constexpr UINT kProgressAfterMs = 500;
constexpr UINT kEndAfterProgressMs = 500;
constexpr int kProgressPercent = 50;
// A script may claim any size; what lands on disk is kept to a bound.
constexpr LONGLONG kLargestWrittenFile = 64LL * 1024 * 1024;

std::u16string RunKey(const std::u16string& sessionId, const std::u16string& messageId) {
  return sessionId + u"/" + messageId;
}

}  // namespace

// One download: its timer fires once for the progress and once for the end.
class SimMessenger::FileTransferRun final : public Vrel::CTimerProc {
 public:
  FileTransferRun(SimMessenger* owner, std::u16string key) : owner_(owner), key_(std::move(key)) {}
  void OnTimer(Vrel::CTimerID*) override {
    // The step may end the run, and with it this object: nothing is touched after it.
    owner_->StepFileTransfer(key_);
  }
  std::u16string sessionId;
  std::u16string messageId;
  LONGLONG index = 0;
  bool progressed = false;
  Vrel::CTimerID timer;

 private:
  SimMessenger* owner_;
  std::u16string key_;
};

// ---- the session's requests ----

bool SimSession::PauseFileTransfer(const WCHAR* messageId, LONGLONG fileIndex) {
  const std::u16string id = pt::WideString(messageId);
  if (log_) log_->Add("PauseFileTransfer", id_, id, fileIndex);
  return onFileTransfer && onFileTransfer(*this, File_Pause, id, fileIndex, 0, {});
}

bool SimSession::CancelFileTransfer(const WCHAR* messageId, LONGLONG fileIndex, int flag) {
  const std::u16string id = pt::WideString(messageId);
  if (log_) log_->Add("CancelFileTransfer", id_, id, fileIndex, flag);
  return onFileTransfer && onFileTransfer(*this, File_Cancel, id, fileIndex, flag, {});
}

bool SimSession::DownloadOrResumeFile(const WCHAR* messageId, LONGLONG fileIndex, int resume,
                                      const WCHAR*) {
  const std::u16string id = pt::WideString(messageId);
  if (log_) log_->Add("DownloadOrResumeFile", id_, id, fileIndex, resume);
  return onFileTransfer && onFileTransfer(*this, File_Download, id, fileIndex, resume, {});
}

bool SimSession::SaveFileAs(const WCHAR* messageId, const WCHAR* path, LONGLONG fileIndex) {
  const std::u16string id = pt::WideString(messageId);
  const std::u16string target = pt::WideString(path);
  if (log_) log_->Add("SaveFileAs", id_, id, target, fileIndex);
  return onFileTransfer && onFileTransfer(*this, File_SaveAs, id, fileIndex, 0, target);
}

int SimSession::GetFileTransferError(const WCHAR* messageId, LONGLONG) const {
  const SimMessage* message = Find(pt::WideString(messageId));
  return message ? message->Read().transferError : 0;
}

bool SimMessage::IsAttachmentUploaded(LONGLONG fileIndex) const {
  if (const SimAttachment* attachment = FindAttachment(fileIndex)) return attachment->onServer;
  return Read().file.has_value() && Read().file->available;
}

// ---- the messenger ----

std::u16string SimMessenger::DeliverFile(const std::u16string& sessionId,
                                         const std::u16string& senderJid,
                                         const std::u16string& name, LONGLONG size) {
  if (!fileStore_ || LeafName(name).empty() || size < 0 || !FindSimSession(sessionId) ||
      !FindBuddy(senderJid))
    return {};
  ArrivalOptions options;
  options.type = kMessageTypeFile;
  ChatFileInfo file;
  file.fileName = name;
  file.fileValue = static_cast<uint32_t>(std::min<LONGLONG>(size, UINT32_MAX));
  options.file = file;
  SimFileData entry;
  entry.id = u"sim-file-" + pt::Utf8ToUtf16(std::to_string(++deliveredFiles_));
  entry.name = name;
  entry.session = sessionId;
  entry.linkedId = u"srv-" + entry.id;
  entry.size = size;
  entry.owner = senderJid;
  // The store keys the file by the message's second id, which the message lands with.
  options.linkedId = entry.linkedId;
  options.fileId = entry.id;
  if (!fileStore_->AddFiles({entry})) return {};
  const std::u16string messageId = DeliverSessionMessage(sessionId, senderJid, name, options);
  return messageId;
}

bool SimMessenger::SetNextFileTransferError(const std::u16string& sessionId,
                                            const std::u16string& messageId, int code) {
  SimSession* session = FindSimSession(sessionId);
  SimMessage* message = session ? session->Find(messageId) : nullptr;
  if (!message) return false;
  message->Edit().nextTransferError = code;
  return true;
}

bool SimMessenger::GetSessionMessageIdMap(std::map<std::u16string, IdList>& map) {
  map.clear();
  calls_.Add("GetSessionMessageIdMap");
  for (auto& [id, session] : sessions_) {
    IdList& ids = map[id];
    for (const auto& message : session->Messages()) ids.push_back(message->id);
  }
  return true;
}

bool SimMessenger::HandleFileTransfer(SimSession& session, SimSession::FileTransferOp op,
                                      const std::u16string& messageId, LONGLONG index, int,
                                      const std::u16string& path) {
  SimMessage* message = session.Find(messageId);
  if (!message || !message->Read().file) return false;
  switch (op) {
    case SimSession::File_Download: return StartFileTransfer(session, *message, index);
    case SimSession::File_Pause:
      if (!fileRuns_.count(RunKey(session.GetSessionId(), messageId))) return false;
      StopFileTransfer(session, *message, index, kTransferPaused);
      return true;
    case SimSession::File_Cancel:
      StopFileTransfer(session, *message, index, kTransferNone);
      return true;
    case SimSession::File_SaveAs: return CopyDownloadedFile(*message, path);
  }
  return false;
}

bool SimMessenger::StartFileTransfer(SimSession& session, SimMessage& message, LONGLONG index) {
  const std::u16string sessionId = session.GetSessionId();
  const std::u16string key = RunKey(sessionId, message.id);
  auto run = std::make_unique<FileTransferRun>(this, key);
  run->sessionId = sessionId;
  run->messageId = message.id;
  run->index = index;
  if (!run->timer.Start(kProgressAfterMs, run.get(), false)) return false;
  message.Edit().transfer[0] = kTransferDownloading;
  if (SimFileData* file = fileStore_ ? fileStore_->Edit(message.Read().fileId) : nullptr)
    file->transferState = kTransferDownloading;
  // A download asked for again starts over.
  fileRuns_[key] = std::move(run);
  return true;
}

void SimMessenger::StopFileTransfer(SimSession& session, SimMessage& message, LONGLONG index,
                                    int state) {
  const std::u16string sessionId = session.GetSessionId(), messageId = message.id;
  fileRuns_.erase(RunKey(sessionId, messageId));
  message.Edit().transfer[0] = state;
  if (SimFileData* file = fileStore_ ? fileStore_->Edit(message.Read().fileId) : nullptr)
    file->transferState = state;
  RaiseFileStateChanged(sessionId, messageId, index, state);
}

bool SimMessenger::CopyDownloadedFile(SimMessage& message, const std::u16string& path) {
  const SimMessage::Details& d = message.Read();
  if (path.empty() || !d.fileOnDisk || d.localPath.empty()) return false;
  return ::CopyFileW(d.localPath.c_str(), path.c_str(), FALSE) != FALSE;
}

void SimMessenger::StepFileTransfer(const std::u16string& key) {
  auto it = fileRuns_.find(key);
  if (it == fileRuns_.end()) return;
  FileTransferRun& run = *it->second;
  const std::u16string sessionId = run.sessionId, messageId = run.messageId;
  const LONGLONG index = run.index;
  SimSession* session = FindSimSession(sessionId);
  SimMessage* message = session ? session->Find(messageId) : nullptr;
  if (!message) {
    fileRuns_.erase(it);
    return;
  }
  SimMessage::Details& d = message->Edit();
  const LONGLONG size = d.file ? static_cast<LONGLONG>(d.fileNameValue) : 0;
  if (!run.progressed) {
    run.progressed = true;
    run.timer.Start(kEndAfterProgressMs, &run, false);
    const int moved = static_cast<int>(size / 2);
    RaiseFileTransferProgress(sessionId, messageId, index, kProgressPercent, moved,
                              static_cast<int>(size));
    return;
  }
  fileRuns_.erase(it);
  SimFileData* file = fileStore_ ? fileStore_->Edit(d.fileId) : nullptr;
  int error = d.nextTransferError;
  d.nextTransferError = 0;
  std::u16string target;
  if (error == 0) {
    // Only the last component of the sender's name names the target, so the file stays in
    // the downloads folder.
    const std::u16string folder = SimDiskFolder("downloads");
    target = folder + LeafName(d.fileName);
    const std::string bytes(static_cast<size_t>(std::min(size, kLargestWrittenFile)), '\0');
    if (folder.empty() || !WriteDiskFile(target, bytes)) error = kDiskWriteFailed;
  }
  d.transferError = error;
  if (error != 0) {
    d.transfer[0] = kTransferFailed;
    if (file) file->transferState = kTransferFailed;
    Post(nullptr, {{"IKavoMessengerUI::OnFileTransferFailed",
                    [sessionId, messageId, index](IKavoMessengerUI* ui) {
                      ui->OnFileTransferFailed(sessionId.c_str(), messageId.c_str(), index);
                    }}});
    return;
  }
  d.transfer[0] = kTransferDownloaded;
  d.localPath = target;
  d.fileOnDisk = true;
  d.localState = 1;
  if (d.file) d.file->info.localPath = target;
  if (file) {
    file->transferState = kTransferDownloaded;
    file->localPath = target;
    file->onDisk = true;
  }
  // A finished download reports its finished state alone: the pending-retry result (5003)
  // reads as a failed transfer to every listener.
  Post(nullptr, {{"IKavoMessengerUI::OnMessageSendResult",
                  [sessionId, messageId, index](IKavoMessengerUI* ui) {
                    ui->OnMessageSendResult(sessionId.c_str(), messageId.c_str(), index, 0);
                  }}});
}

}  // namespace sim
