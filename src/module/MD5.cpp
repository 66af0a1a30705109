#include "module/MD5.h"

#include <openssl/evp.h>

namespace Tarvik {

MD5::MD5() {
  m_context = EVP_MD_CTX_new();
  if (m_context && EVP_DigestInit_ex(m_context, EVP_md5(), nullptr) != 1) {
    EVP_MD_CTX_free(m_context);
    m_context = nullptr;
  }
}

MD5::~MD5() { EVP_MD_CTX_free(m_context); }

void MD5::Update(const void* input, uint32_t length) {
  if (static_cast<int32_t>(length) <= 0 || !input || m_finalized) return;
  uint32_t low = m_count[0] + (length << 3);
  if (low < m_count[0]) ++m_count[1];
  m_count[1] += length >> 29;
  m_count[0] = low;
  if (m_context && EVP_DigestUpdate(m_context, input, length) != 1) {
    EVP_MD_CTX_free(m_context);
    m_context = nullptr;
  }
}

void MD5::Final() {
  if (m_finalized) return;
  m_finalized = 1;
  unsigned int size = 0;
  m_digestValid =
      m_context && EVP_DigestFinal_ex(m_context, m_digest, &size) == 1 && size == sizeof(m_digest);
}

std::string MD5::HexDigest() {
  Final();
  if (!m_digestValid) return std::string();
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * sizeof(m_digest));
  for (unsigned char byte : m_digest) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

}  // namespace Tarvik
