#include "sim/SimFileContentMgr.h"

#include <algorithm>

#include "win32/WinCore.h"

namespace sim {

SimFileData* SimFileContentMgr::FindFile(const WCHAR* fileId) {
  if (!fileId) return nullptr;
  for (SimFileData& f : files_)
    if (f.id == fileId) return &f;
  return nullptr;
}

const SimFileData* SimFileContentMgr::Find(const std::u16string& fileId) const {
  for (const SimFileData& f : files_)
    if (f.id == fileId) return &f;
  return nullptr;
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
  for (const std::u16string& session : sessions) std::erase(file->sessions, session);
  answer = pt::Utf8ToUtf16("sim-unshare-" + std::to_string(++requestCounter_));
  return true;
}

IWebFile* SimFileContentMgr::Lend(const SimFileData& file) {
  auto lent = std::make_unique<LentFile>(file.name, file.localPath, file.size);
  IWebFile* key = lent.get();
  lent_[key] = std::move(lent);
  return key;
}

IWebFile* SimFileContentMgr::GetFileById(const WCHAR* fileId) {
  SimFileData* file = FindFile(fileId);
  return file ? Lend(*file) : nullptr;
}

IWebFile* SimFileContentMgr::GetFileForMessage(const WCHAR* sessionId, const WCHAR* linkedId, int,
                                               int) {
  if (!sessionId || !linkedId || !*linkedId) return nullptr;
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

}  // namespace sim
