#pragma once
// The app module's store of shared files: the data set's "files", each with its local path
// and the sessions it was shared to. Taking a file back from a session removes that share.
// The store lends files (GetFileById, GetFileForMessage) and counts what is out: each lent
// file is an object of its own, handed back once with ReleaseFile; the module fixture fails
// a test that leaves one out.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/IFileContentMgr.h"
#include "host/IWebFile.h"
#include "sim/CallLog.h"

namespace sim {

struct SimFileData {
  std::u16string id;
  std::u16string path;  // QueryFileText's answer
  std::vector<std::u16string> sessions;
  // What a lent file answers, and the message it belongs to: its session and second id.
  std::u16string name;
  std::u16string localPath;
  std::u16string session;
  std::u16string linkedId;
  long long size = 0;  // bytes, all 64 bits
};

class SimFileContentMgr final : public IFileContentMgr {
 public:
  explicit SimFileContentMgr(std::vector<SimFileData> files, int contentOption = 0)
      : files_(std::move(files)), contentOption_(contentOption) {}

  bool QueryFileText(const WCHAR* fileId, std::u16string& answer) override;
  bool UnshareFile(const WCHAR* fileId, const ns_kavo_messager::IdList& sessions,
                   std::u16string& answer) override;
  IWebFile* GetFileById(const WCHAR* fileId) override;
  // The file whose session and second id match; the two values choose nothing here.
  IWebFile* GetFileForMessage(const WCHAR* sessionId, const WCHAR* linkedId, int first,
                              int second) override;
  void ReleaseFile(IWebFile* file) override;
  int GetContentOption() override { return contentOption_; }

  // The file of that id; null when there is none.
  const SimFileData* Find(const std::u16string& fileId) const;
  const CallLog& Calls() const { return calls_; }
  // Files lent and not handed back, and hand-backs of something not lent (or twice).
  int OutstandingBorrows() const { return static_cast<int>(lent_.size()); }
  int BadReleases() const { return badReleases_; }

 private:
  class LentFile final : public IWebFile {
   public:
    LentFile(std::u16string name, std::u16string localPath, long long size)
        : name_(std::move(name)), localPath_(std::move(localPath)), size_(size) {}
    const WCHAR* GetFileName() const override { return name_.c_str(); }
    const WCHAR* GetLocalPath() const override { return localPath_.c_str(); }
    LONGLONG GetFileSize() const override { return size_; }

   private:
    std::u16string name_;
    std::u16string localPath_;
    long long size_;
  };

  SimFileData* FindFile(const WCHAR* fileId);
  IWebFile* Lend(const SimFileData& file);

  std::vector<SimFileData> files_;
  int contentOption_;
  CallLog calls_;
  int requestCounter_ = 0;
  std::map<IWebFile*, std::unique_ptr<LentFile>> lent_;
  int badReleases_ = 0;
};

}  // namespace sim
