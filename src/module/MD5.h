#pragma once
// The MD5 message digest of RFC 1321, computed by libcrypto's EVP digest. Bytes go in with
// Update; the digest is final after Final or the first HexDigest and takes nothing more.

#include <cstdint>
#include <string>

typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace Tarvik {

class MD5 {
 public:
  MD5();
  virtual ~MD5();
  MD5(const MD5&) = delete;
  MD5& operator=(const MD5&) = delete;

  // A length that is 0 or negative as a signed 32-bit number adds nothing, nor does any
  // length once the digest is final.
  void Update(const void* input, uint32_t length);
  // Pads and closes the digest; only the first call does anything.
  void Final();
  // 32 lower-case hex digits; finalises first when needed. Empty when libcrypto could not
  // give the digest (no memory).
  std::string HexDigest();

 private:
  // The message length in bits, low word first.
  uint32_t m_count[2] = {0, 0};
  EVP_MD_CTX* m_context = nullptr;
  unsigned char m_digest[16] = {};
  bool m_digestValid = false;
  uint32_t m_finalized = 0;
};

}  // namespace Tarvik
