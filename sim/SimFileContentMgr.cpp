#include "sim/SimFileContentMgr.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "sim/SimDiskFiles.h"
#include "sim/messenger/SimMessenger.h"
#include "vadorar/Time.h"
#include "win32/WinCore.h"

namespace sim {

SimFileData* SimFileContentMgr::FindFile(const WCHAR* fileId) {
  if (!fileId) return nullptr;
  auto it = index_.find(fileId);
  return it == index_.end() ? nullptr : &files_[it->second];
}

const SimFileData* SimFileContentMgr::Find(const std::u16string& fileId) const {
  auto it = index_.find(fileId);
  return it == index_.end() ? nullptr : &files_[it->second];
}

bool SimFileContentMgr::QueryFileText(const WCHAR* fileId, std::u16string& answer) {
  calls_.Add("QueryFileText", fileId);
  SimFileData* file = FindFile(fileId);
  if (!file) return false;
  answer = file->path;
  return true;
}

bool SimFileContentMgr::UnshareFile(const WCHAR* fileId, const ns_kavo_messager::IdList& sessions,
                                    std::u16string& answer) {
  calls_.Add("UnshareFile", fileId, sessions);
  SimFileData* file = FindFile(fileId);
  if (!file) return false;
  for (const std::u16string& session : sessions) {
    std::erase(file->sessions, session);
    std::erase_if(file->shares,
                  [&](const SimFileShare& share) { return share.session == session; });
  }
  answer = pt::Utf8ToUtf16("sim-unshare-" + std::to_string(++requestCounter_));
  return true;
}

bool SimFileContentMgr::ShareFileToSessions(const WCHAR* fileId,
                                            const ns_kavo_messager::IdList& sessions,
                                            std::u16string& answer) {
  calls_.Add("ShareFileToSessions", fileId, sessions);
  SimFileData* file = FindFile(fileId);
  if (!file) return false;
  for (const std::u16string& session : sessions) {
    if (std::find(file->sessions.begin(), file->sessions.end(), session) != file->sessions.end())
      continue;
    file->sessions.push_back(session);
    if (file->hasShareList) file->shares.emplace_back(session, Vrel::Time::NowMs());
  }
  answer = pt::Utf8ToUtf16("sim-share-" + std::to_string(++requestCounter_));
  return true;
}

bool SimFileContentMgr::CancelTransfer(const WCHAR* requestId, const WCHAR* fileId) {
  SimFileData* file = FindFile(fileId);
  const bool stopped = file && file->transferState == 10;
  if (stopped) file->transferState = 0;
  calls_.Add("CancelTransfer", requestId, fileId, stopped ? 1 : 0);
  return stopped;
}

bool SimFileContentMgr::RequestPreview(const WCHAR* fileId, std::u16string& requestId) {
  requestId.clear();
  if (FindFile(fileId))
    requestId = pt::Utf8ToUtf16("sim-preview-" + std::to_string(++requestCounter_));
  calls_.Add("RequestPreview", fileId, requestId);
  return !requestId.empty();
}

bool SimFileContentMgr::PassFileQuery(const WCHAR* fileId, const WCHAR* text,
                                      std::u16string& answer) {
  answer.clear();
  SimFileData* file = FindFile(fileId);
  if (file) answer = file->path;
  calls_.Add("PassFileQuery", fileId, text, answer);
  return file != nullptr;
}

bool SimFileContentMgr::AddFiles(std::vector<SimFileData> files) {
  if (!lent_.empty()) return false;
  for (SimFileData& file : files) {
    if (index_.count(file.id)) continue;
    index_.emplace(file.id, files_.size());
    files_.push_back(std::move(file));
  }
  return true;
}

bool SimFileContentMgr::SetShareTime(const std::u16string& fileId, long long time) {
  SimFileData* file = FindFile(fileId.c_str());
  if (!file) return false;
  file->time = time;
  for (SimFileShare& share : file->shares) share.time = time;
  return true;
}

IWebFile* SimFileContentMgr::Lend(const SimFileData& file) {
  const bool own = messenger_ && !file.owner.empty() &&
                   _wcsicmp(file.owner.c_str(), messenger_->SelfJid().c_str()) == 0;
  auto lent = std::make_unique<LentFile>(file, own);
  IWebFile* key = lent.get();
  lent_[key] = std::move(lent);
  return key;
}

IWebFile* SimFileContentMgr::GetFileById(const WCHAR* fileId) {
  SimFileData* file = FindFile(fileId);
  return file ? Lend(*file) : nullptr;
}

IWebFile* SimFileContentMgr::GetFileForMessage(const WCHAR* sessionId, const WCHAR* linkedId,
                                               int first, int second) {
  if (!sessionId || !linkedId || !*linkedId) return nullptr;
  if (messenger_) {
    // The two values are the halves of an attachment's key.
    const auto key =
        static_cast<LONGLONG>(static_cast<uint64_t>(static_cast<uint32_t>(first)) |
                              static_cast<uint64_t>(static_cast<uint32_t>(second)) << 32);
    const std::u16string fileId = messenger_->FindAttachmentFileId(sessionId, linkedId, key);
    if (!fileId.empty()) {
      SimFileData* file = FindFile(fileId.c_str());
      return file ? Lend(*file) : nullptr;
    }
  }
  for (const SimFileData& f : files_)
    if (f.session == sessionId && f.linkedId == linkedId) return Lend(f);
  return nullptr;
}

void SimFileContentMgr::ReleaseFile(IWebFile* file) {
  if (!file) return;
  if (lent_.erase(file) == 0) {
    ++badReleases_;
    OutputDebugStringA("sim: FAILURE: a file was handed back that the store did not lend\n");
  }
}

SimFileData* SimFileContentMgr::FindForMessage(const std::u16string& sessionId,
                                               const std::u16string& linkedId) {
  if (linkedId.empty()) return nullptr;
  for (SimFileData& f : files_)
    if (f.session == sessionId && f.linkedId == linkedId) return &f;
  return nullptr;
}

void SimFileContentMgr::StageFiles() {
  for (SimFileData& f : files_) {
    if (!f.onDisk) continue;
    std::u16string path = StageDataFile(f.dataFile);
    f.onDisk = !path.empty();
    f.localPath = std::move(path);
  }
}

bool SimFileContentMgr::DownloadFile(const WCHAR* fileId, const WCHAR* path, const WCHAR* text,
                                     int flag) {
  calls_.Add("DownloadFile", fileId, path, text, flag);
  SimFileData* file = FindFile(fileId);
  if (!file || !path || !*path || file->dataFile.empty() || !messenger_) return false;
  file->transferState = 10;
  const std::u16string id = file->id, target = path;
  int failure = failNextDownload_;
  failNextDownload_ = 0;
  messenger_->PostReport([this, id, target, failure]() {
    using Ui = ns_kavo_messager::IKavoMessengerUI;
    SimFileData* f = FindFile(id.c_str());
    if (!f) return std::vector<SimMessenger::SinkOp>{};
    std::string bytes;
    int result = failure;
    if (result == 0 && !(ReadDataFile(f->dataFile, bytes) && WriteDiskFile(target, bytes)))
      result = kDiskWriteFailed;
    const std::u16string session = f->session;
    if (result != 0) {
      f->transferState = 11;
      return std::vector<SimMessenger::SinkOp>{
          {"IKavoMessengerUI::OnFileTransferReset", [session, id, result](Ui* ui) {
             ui->OnFileTransferReset(session.c_str(), id.c_str(), result);
           }}};
    }
    f->localPath = target;
    f->onDisk = true;
    f->transferState = 0;
    return std::vector<SimMessenger::SinkOp>{
        {"IKavoMessengerUI::OnFileProgress",
         [session, id](Ui* ui) { ui->OnFileProgress(session.c_str(), id.c_str(), 100, 0, 0); }},
        {"IKavoMessengerUI::OnFileShareCompleted",
         [session, id](Ui* ui) { ui->OnFileShareCompleted(session.c_str(), id.c_str(), 0); }}};
  });
  return true;
}

}  // namespace sim
