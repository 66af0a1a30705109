#pragma once
// The digest the module's MD5 gives for some bytes, as lower-case hex.

#include <cstdint>
#include <string>

#include "module/MD5.h"

namespace pt::test {

inline std::string DigestOf(const std::string& bytes) {
  Tarvik::MD5 md5;
  md5.Update(bytes.data(), static_cast<uint32_t>(bytes.size()));
  return md5.HexDigest();
}

}  // namespace pt::test
