#pragma once
// The app module's file-status service: answers the status a test or the host set for a
// file's web id or a link (0 for any other), and logs each question as
// "GetFileStatus(id)" or "GetLinkStatus(link)".

#include <map>
#include <string>

#include "host/IFileStatusService.h"
#include "sim/CallLog.h"

namespace sim {

class SimFileStatusService final : public IFileStatusService {
 public:
  int GetFileStatus(const WCHAR* fileId) override {
    const std::u16string id = fileId ? fileId : u"";
    calls_.Add("GetFileStatus", id);
    auto found = files_.find(id);
    return found == files_.end() ? 0 : found->second;
  }
  int GetLinkStatus(const WCHAR* link, std::u16string& detail) override {
    const std::u16string text = link ? link : u"";
    calls_.Add("GetLinkStatus", text);
    auto found = links_.find(text);
    if (found == links_.end()) return 0;
    detail = u"sim-status-" + text;
    return found->second;
  }

  void SetFileStatus(const std::u16string& fileId, int status) { files_[fileId] = status; }
  void SetLinkStatus(const std::u16string& link, int status) { links_[link] = status; }
  const CallLog& Calls() const { return calls_; }

 private:
  std::map<std::u16string, int> files_;
  std::map<std::u16string, int> links_;
  CallLog calls_;
};

}  // namespace sim
