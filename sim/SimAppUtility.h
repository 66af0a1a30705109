#pragma once

// The simulated app module's utility object. Bot payloads are base64 (RFC 4648, padded,
// line breaks allowed) and decode to a buffer allocated with malloc, with a zero after the
// bytes; query values are percent-encoded UTF-8. The environment is the data set's
// "app.environment" ("production" when absent) for kind 0, empty for any other kind. Zip
// packages are real deflated zip files written through minizip, without a password (one
// with a password is refused: the library writes no encryption). A component's download address
// comes from "app.componentUrls" and reaches the app sink on the next pump as its download-finished
// report (result 0 with the address, kUnknownComponent and no address for a kind the data
// set does not list; row "app.RequestComponentDownloadUrl"). The download server's base address
// (GetWebServerAddress with 0) is the data set's "app.webServerAddress". The digest service
// computes SHA-256 with OpenSSL's EVP. Every call is logged
// in Calls().

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/IAppUtility.h"
#include "sim/CallLog.h"

namespace sim {

// SHA-256 through OpenSSL's EVP.
class SimDigestService final : public IDigestService {
 public:
  bool ComputeDigest(const void* data, size_t length, std::vector<BYTE>& digest) override;
};

class SimAppUtility final : public IAppUtility {
 public:
  // The result of a download-address request for a kind without an address.
  static constexpr int kUnknownComponent = 404;
  // Delivers an address request's answer (kind, address, request id, result) to the app
  // sink on the next pump.
  using ReportAddress =
      std::function<void(int kind, std::u16string address, std::u16string requestId, int result)>;

  SimAppUtility(std::u16string environment, std::map<int, std::u16string> componentUrls,
                ReportAddress report);
  ~SimAppUtility();
  SimAppUtility(const SimAppUtility&) = delete;
  SimAppUtility& operator=(const SimAppUtility&) = delete;

  BOOL DecodeBuffer(const void* data, int length, char** out, int* outLength) override;
  BOOL DecodeQueryValue(const char* value, std::string& out, int flag) override;
  const WCHAR* GetEnvironmentText(int kind) override;
  HANDLE CreateZip(const WCHAR* path, const WCHAR* password) override;
  BOOL AddZipFile(HANDLE zip, const WCHAR* path) override;
  void CloseZip(HANDLE zip) override;
  void RequestComponentDownloadUrl(int kind, std::u16string& requestId) override;
  // The data set's "app.webServerAddress" for kind 0, empty for any other kind.
  const WCHAR* GetWebServerAddress(int kind) override;
  void SetWebServerAddress(std::u16string address) { webServerAddress_ = std::move(address); }
  IDigestService* GetDigestService() override { return &digest_; }

  const CallLog& Calls() const { return calls_; }
  // The packages created and not closed yet.
  size_t OpenZipCount() const { return zips_.size(); }

 private:
  struct Zip;
  std::u16string environment_;
  std::map<int, std::u16string> componentUrls_;
  std::u16string webServerAddress_;
  SimDigestService digest_;
  ReportAddress report_;
  std::map<HANDLE, std::unique_ptr<Zip>> zips_;
  INT_PTR nextZip_ = 0;
  int requestCounter_ = 0;
  CallLog calls_;
};

// The decodings on their own, for the utility object and its tests.
bool DecodeBase64(std::string_view text, std::string& bytes);
// Padded base64 on one line, as the backend writes a bot's payload.
std::string EncodeBase64(std::string_view bytes);
bool DecodePercentText(std::string_view text, bool plusIsSpace, std::string& out);

}  // namespace sim
