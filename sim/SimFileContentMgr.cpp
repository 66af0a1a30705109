#include "sim/SimFileContentMgr.h"

#include <algorithm>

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

}  // namespace sim
