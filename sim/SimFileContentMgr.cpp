/*
 * Keeps shared files in one vector with an index from id to position, and answers lookups,
 * sharing, lending, downloads and paged queries from it. Lent objects refer to their entry in
 * place, so the vector must not grow while one is out. Downloads and the second page of a query
 * finish in reports posted to the attached messenger; without one, both calls are refused.
 */
#include "sim/SimFileContentMgr.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "sim/SimDiskFiles.h"
#include "sim/messenger/SimMessenger.h"
#include "vadorar/Time.h"
#include "win32/WinCore.h"

namespace sim {

// The id is matched exactly, case included. The pointer goes into files_ and holds only until
// AddFiles makes the vector grow.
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
  // The session and its share records go together, as a query looks in both. Sessions the file is
  // not in are passed over.
  for (const std::u16string& session : sessions) {
    std::erase(file->sessions, session);
    std::erase_if(file->shares,
                  [&](const SimFileShare& share) { return share.session == session; });
  }
  // Unshare, share and preview requests draw on one counter: "sim-unshare-1" may be followed by
  // "sim-share-2".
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
    // A session already listed keeps its old share time; an id given twice in one call is caught
    // here the second time.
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
  // An unknown file leaves the request id empty, which is the refusal itself, and uses up no
  // number.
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
  // Growing files_ may move its entries, and a lent file holds a reference to one.
  if (!lent_.empty()) return false;
  for (SimFileData& file : files) {
    if (index_.count(file.id)) continue;
    // The position is taken before the push, and the id is copied before the move can empty it. An
    // id already known, even from earlier in the same batch, is skipped above.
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

// Makes a new object for each call, owned by lent_ under its own address, so two loans of one file
// need two releases. Ownership by the signed-in user is settled here, case ignored, and is false
// without a messenger or an owner.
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

// Asks the messenger first and then searches by session and second id. An attachment's file id
// that the store does not know gives null, with no fallback.
IWebFile* SimFileContentMgr::GetFileForMessage(const WCHAR* sessionId, const WCHAR* linkedId,
                                               int first, int second) {
  if (!sessionId || !linkedId || !*linkedId) return nullptr;
  if (messenger_) {
    // The two values are the halves of an attachment's key.
    const auto key =
        static_cast<LONGLONG>(static_cast<uint64_t>(static_cast<uint32_t>(first)) |
                              static_cast<uint64_t>(static_cast<uint32_t>(second)) << 32);
    // Going through uint32_t keeps a negative low half from spreading its sign into the high one:
    // 5 and 1 give 4294967301, -1 and 0 give 4294967295.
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
  // The pointer serves only as a key and is not read, so one handed back twice is just counted.
  // Erasing destroys the object.
  if (lent_.erase(file) == 0) {
    ++badReleases_;
    OutputDebugStringA("sim: FAILURE: a file was handed back that the store did not lend\n");
  }
}

SimFileData* SimFileContentMgr::FindForMessage(const std::u16string& sessionId,
                                               const std::u16string& linkedId) {
  // Files may have an empty second id, and an empty request would match them.
  if (linkedId.empty()) return nullptr;
  for (SimFileData& f : files_)
    if (f.session == sessionId && f.linkedId == linkedId) return &f;
  return nullptr;
}

void SimFileContentMgr::StageFiles() {
  for (SimFileData& f : files_) {
    if (!f.onDisk) continue;
    std::u16string path = StageDataFile(f.dataFile);
    // A failed copy clears both the mark and the local path, so the two agree.
    f.onDisk = !path.empty();
    f.localPath = std::move(path);
  }
}

// Checks the request, marks the entry as downloading and leaves the work to a posted job: true
// means accepted, not written.
bool SimFileContentMgr::DownloadFile(const WCHAR* fileId, const WCHAR* path, const WCHAR* text,
                                     int flag) {
  calls_.Add("DownloadFile", fileId, path, text, flag);
  SimFileData* file = FindFile(fileId);
  if (!file || !path || !*path || file->dataFile.empty() || !messenger_) return false;
  file->transferState = 10;
  const std::u16string id = file->id, target = path;
  int failure = failNextDownload_;
  // Used up only by an accepted download; a refused call leaves it set.
  failNextDownload_ = 0;
  // The job looks the entry up again by id, since a pointer might not survive AddFiles in between.
  // It captures this, so the store must still exist when it runs.
  messenger_->PostReport([this, id, target, failure]() {
    using Ui = ns_kavo_messager::IKavoMessengerUI;
    SimFileData* f = FindFile(id.c_str());
    if (!f) return std::vector<SimMessenger::SinkOp>{};
    std::string bytes;
    int result = failure;
    // A set failure skips reading and writing, so its code reaches the sink and the target is
    // untouched.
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
    // The entry is updated before the sink calls are returned, so a handler that reads it finds
    // the new path.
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

namespace sim {

namespace {

constexpr int kSimWhiteboardTypeCode = 20;

bool SimQuerySameNoCase(const std::u16string& a, const WCHAR* b) {
  // Ids mostly come spelt as stored: the exact comparison answers those without folding.
  return b && (a == b || _wcsicmp(a.c_str(), b) == 0);
}

// When the file was shared into the session: its share there, else its own time when the
// session is among its sessions; -1 when it is not the session's.
long long SimQueryShareTime(const SimFileData& file, const WCHAR* sessionId) {
  // A share record wins over the file's own time: a file of time 100 shared here at 250 gives 250.
  for (const SimFileShare& share : file.shares)
    if (SimQuerySameNoCase(share.session, sessionId)) return share.time;
  for (const std::u16string& session : file.sessions)
    if (SimQuerySameNoCase(session, sessionId)) return file.time;
  return -1;
}

// One match is enough: with {20, 2} both whiteboards and images pass.
bool SimQueryTypeWanted(const SimFileData& file, const std::vector<int>& types) {
  if (types.empty()) return true;
  for (int type : types)
    if (type == kSimWhiteboardTypeCode ? file.whiteboard : file.SearchTypeCode() == type)
      return true;
  return false;
}

}  // namespace

bool SimFileContentMgr::QuerySessionFiles(SessionFileRecords& records, bool& pending,
                                          std::u16string& requestId, const WCHAR* sessionId,
                                          LONGLONG timeMs, int pageSize,
                                          const std::vector<int>& fileTypes) {
  return QuerySession("QuerySessionFiles", false, records, pending, requestId, sessionId, timeMs,
                      pageSize, fileTypes);
}

bool SimFileContentMgr::QuerySessionImages(SessionFileRecords& records, bool& pending,
                                           std::u16string& requestId, const WCHAR* sessionId,
                                           LONGLONG timeMs, int pageSize,
                                           const std::vector<int>& fileTypes) {
  return QuerySession("QuerySessionImages", true, records, pending, requestId, sessionId, timeMs,
                      pageSize, fileTypes);
}

// Both public queries end here and differ in log name and image filter, which applies on top of
// the type codes. Matches are collected, the first page is returned and the second is posted.
bool SimFileContentMgr::QuerySession(const char* op, bool imagesOnly, SessionFileRecords& records,
                                     bool& pending, std::u16string& requestId,
                                     const WCHAR* sessionId, LONGLONG timeMs, int pageSize,
                                     const std::vector<int>& fileTypes) {
  records.clear();
  pending = false;
  requestId.clear();
  if (!sessionId || !*sessionId || pageSize <= 0 || !messenger_) {
    calls_.Add(op, sessionId, pageSize, std::string("refused"));
    return false;
  }
  struct Found {
    long long time;
    const SimFileData* file;
  };
  std::vector<Found> found;
  for (const SimFileData& file : files_) {
    if (file.hidden) continue;
    if (imagesOnly && file.fileType != 1 && file.fileType != 4 && file.fileType != 5) continue;
    if (!SimQueryTypeWanted(file, fileTypes)) continue;
    const long long time = SimQueryShareTime(file, sessionId);
    // Drops the -1 of files not in this session. The bound is exclusive: with timeMs 500 a share
    // at 500 stays out and one at 499 comes in.
    if (time < 0 || time >= timeMs) continue;
    found.push_back({time, &file});
  }
  // Only this page and the next are handed out: those are put in order, newest first, ties
  // in the data set's order, as a server reads them off its index.
  const size_t page = static_cast<size_t>(pageSize);
  // With 120 matches and pages of 50, 100 are put in order, 50 returned, 50 posted and 20 reported
  // as left. With 70 matches it is 70, 50, 20 and 0.
  const size_t ordered = std::min(found.size(), 2 * page);
  std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(ordered),
                    found.end(), [](const Found& a, const Found& b) {
                      // Both pointers go into the same vector, so comparing them compares
                      // positions.
                      return a.time != b.time ? a.time > b.time : a.file < b.file;
                    });
  for (size_t i = 0; i < found.size() && i < page; ++i) records.push_back({found[i].file->id});
  std::string types = "[";
  for (size_t i = 0; i < fileTypes.size(); ++i)
    types += (i ? "|" : "") + std::to_string(fileTypes[i]);
  types += "]";
  if (found.size() > page) {
    pending = true;
    requestId = u"sim-files-" + pt::Utf8ToUtf16(std::to_string(++queryCounter_));
    ns_kavo_messager::IdList next;
    for (size_t i = page; i < found.size() && i < 2 * page; ++i) next.push_back(found[i].file->id);
    const LONGLONG left = static_cast<LONGLONG>(found.size() - page - next.size());
    const int error = failNextQueryPage_;
    // Used up only when a second page exists; a query that fits one page leaves it set.
    failNextQueryPage_ = 0;
    const std::u16string request = requestId, session = sessionId;
    // Ids and count are captured by value, so later changes to the store do not alter this page.
    // On an error the list goes out empty but the count stays.
    messenger_->PostReport([request, session, next, left, error]() {
      using Ui = ns_kavo_messager::IKavoMessengerUI;
      return std::vector<SimMessenger::SinkOp>{
          {"IKavoMessengerUI::OnSessionFileQueryAnswered", [=](Ui* ui) {
             ui->OnSessionFileQueryAnswered(error, request.c_str(), session.c_str(),
                                            error ? ns_kavo_messager::IdList() : next, left);
           }}};
    });
  }
  // Logged once the request id is known; it is empty when one page was enough. Types read like
  // "[2|20]".
  calls_.Add(op, sessionId, pageSize, types, requestId);
  return true;
}

}  // namespace sim
