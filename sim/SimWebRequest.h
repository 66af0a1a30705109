#pragma once
// One request to the simulated web service, recording what the module put into it.

#include <string>
#include <utility>
#include <vector>

#include "host/IYLWebServiceRequest.h"

namespace sim {

struct WebRequestRecord {
  bool hasHeader = false;
  int header[4] = {0, 0, 0, 0};
  std::vector<std::pair<int, std::u16string>> params;  // in the order they were added
  int sendFlags = 0;
};

class SimWebRequest : public IYLWebServiceRequest {
 public:
  void SetHeader(int a, int b, int c, int d) override;
  void AddParam(int key, const WCHAR* value) override;

  const WebRequestRecord& Record() const { return record_; }
  WebRequestRecord TakeRecord() { return std::move(record_); }

 private:
  WebRequestRecord record_;
};

}  // namespace sim
