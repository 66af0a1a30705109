#pragma once
// A backend utility object whose decoding hands the payload back as it came (or a set
// answer) in a fresh allocation without a terminating zero, for the bot document's tests
// and fuzz target.

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/IAppUtility.h"

namespace pt::test {

class RobotEchoUtility : public IAppUtility {
 public:
  BOOL DecodeBuffer(const void* data, int length, char** out, int* outLength) override {
    ++calls;
    *out = nullptr;
    *outLength = 0;
    if (!answer && (!data || length <= 0)) return FALSE;
    const std::string bytes =
        answer ? *answer : std::string(static_cast<const char*>(data), static_cast<size_t>(length));
    if (nullBuffer) return succeed;
    *out = static_cast<char*>(std::malloc(bytes.size() + 1));
    std::memcpy(*out, bytes.data(), bytes.size());
    (*out)[bytes.size()] = '!';
    *outLength = static_cast<int>(bytes.size());
    return succeed;
  }
  BOOL DecodeQueryValue(const char*, std::string&, int) override { return FALSE; }
  const WCHAR* GetEnvironmentText(int) override { return u""; }
  HANDLE CreateZip(const WCHAR*, const WCHAR*) override { return nullptr; }
  BOOL AddZipFile(HANDLE, const WCHAR*) override { return FALSE; }
  void CloseZip(HANDLE) override {}
  void RequestComponentDownloadUrl(int, std::u16string&) override {}

  int calls = 0;
  BOOL succeed = TRUE;
  bool nullBuffer = false;
  const std::string* answer = nullptr;
};

}  // namespace pt::test
