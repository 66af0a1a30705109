#pragma once
// The app module's store of shared files: the data set's "files", each with its local path
// and the sessions it was shared to. Taking a file back from a session removes that share.

#include <string>
#include <vector>

#include "host/IFileContentMgr.h"
#include "sim/CallLog.h"

namespace sim {

struct SimFileData {
  std::u16string id;
  std::u16string path;
  std::vector<std::u16string> sessions;
};

class SimFileContentMgr final : public IFileContentMgr {
 public:
  explicit SimFileContentMgr(std::vector<SimFileData> files) : files_(std::move(files)) {}

  bool QueryFileText(const WCHAR* fileId, std::u16string& answer) override;
  bool UnshareFile(const WCHAR* fileId, const ns_kavo_messager::IdList& sessions,
                   std::u16string& answer) override;

  // The file of that id; null when there is none.
  const SimFileData* Find(const std::u16string& fileId) const;
  const CallLog& Calls() const { return calls_; }

 private:
  SimFileData* FindFile(const WCHAR* fileId);

  std::vector<SimFileData> files_;
  CallLog calls_;
  int requestCounter_ = 0;
};

}  // namespace sim
