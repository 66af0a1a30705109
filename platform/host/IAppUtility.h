#pragma once

// The app module's utility object: decoding, the environment, zip packages and component
// download addresses. Reached through IYLPTAppAPI::GetAppUtility.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

// Digests of byte blocks; which digest is the app module's choice, stable for the same bytes.
class IDigestService {
 public:
  // False when no digest could be made.
  virtual bool ComputeDigest(const void* data, size_t length, std::vector<BYTE>& digest) = 0;

 protected:
  ~IDigestService() = default;
};

class IAppUtility {
 public:
  // Decodes a bot payload; nonzero with a newly allocated UTF-8 buffer in `out` that the
  // caller frees with the C runtime's free.
  virtual BOOL DecodeBuffer(const void* data, int length, char** out, int* outLength) = 0;
  // Decodes a query value (UTF-8); `flag` 1 decodes "+" too. Nonzero with the decoded value.
  virtual BOOL DecodeQueryValue(const char* value, std::string& out, int flag) = 0;
  // The environment the client runs in (`kind` 0); empty selects the development meeting
  // domains.
  virtual const WCHAR* GetEnvironmentText(int kind) = 0;
  // A zip package at the path (an empty password: none); 0 on failure.
  virtual HANDLE CreateZip(const WCHAR* path, const WCHAR* password) = 0;
  // Adds the file under its bare name at the top level; nonzero on success.
  virtual BOOL AddZipFile(HANDLE zip, const WCHAR* path) = 0;
  // Writes the package out and frees the handle.
  virtual void CloseZip(HANDLE zip) = 0;
  // Asks for the download address of a component (`kind`); fills the request id the answer
  // carries, which reaches the app sink later.
  virtual void RequestComponentDownloadUrl(int kind, std::u16string& requestId) = 0;
  // A web server's base address: `kind` 0 is the download server (the emoji pack's); empty
  // when the app module knows none.
  virtual const WCHAR* GetWebServerAddress(int /*kind*/) { return u""; }
  // The digest service; null when the app module has none.
  virtual IDigestService* GetDigestService() { return nullptr; }

 protected:
  ~IAppUtility() = default;
};
