#pragma once
// The app module's file-sharing service: takes every request (answer 1) and logs it as
// "ShareFile(file,value)" or "ShareFileWithText(file,valueA,valueB,text)".

#include <string>

#include "host/IFileShareService.h"
#include "sim/CallLog.h"

namespace sim {

class SimFileShareService final : public IFileShareService {
 public:
  int ShareFile(const FileShareRequest& request, int value, std::u16string& result) override {
    calls_.Add("ShareFile", request.fileId, value);
    result = u"share-" + request.fileId;
    return 1;
  }
  int ShareFileWithText(const FileShareRequest& request, int valueA, int valueB, const WCHAR* text,
                        std::u16string& result) override {
    calls_.Add("ShareFileWithText", request.fileId, valueA, valueB, text ? text : u"");
    result = u"share-" + request.fileId;
    return 1;
  }
  const CallLog& Calls() const { return calls_; }

 private:
  CallLog calls_;
};

}  // namespace sim
