/*
 * Decodes base64 and percent-encoded text, writes zip packages, hands out addresses and computes
 * digests. Calls that can be refused are logged before their arguments are judged, so the log
 * shows refused ones too. A package lives from CreateZip, which enters it in zips_ under a numeric
 * handle, to CloseZip, which finishes the file and drops the handle; AddZipFile works only in
 * between. The text decoders are free functions, which the object's methods wrap with null checks.
 * RequestComponentDownloadUrl gives its caller an id at once and passes the address to report_
 * under that same id.
 */
#include "sim/SimAppUtility.h"

#include <minizip/zip.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"

namespace sim {

namespace {

// Gives -1 for anything outside the alphabet, '=' included, so padding has to be cut off before
// digits are looked up.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Both separators count. A path that ends in one gives an empty name, which AddZipFile refuses.
std::u16string LeafOf(std::u16string_view path) {
  const size_t slash = path.find_last_of(u"\\/");
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The last group may hold one or two bytes. The missing ones count as zero, so the shifts
    // below stay the same for every group.
    const size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    unsigned int group = 0;
    for (size_t k = 0; k < 3; ++k)
      group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // n bytes need n + 1 digits and '=' fills the rest: the single byte 0x4D makes the group
    // 0x4D0000, whose digits 19 and 16 give "TQ==".
    for (size_t k = 0; k < 4; ++k) text += k <= n ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return text;
}

bool DecodeBase64(std::string_view text, std::string& bytes) {
  bytes.clear();
  std::string digits;
  digits.reserve(text.size());
  for (char c : text)
    if (c != '\r' && c != '\n' && c != ' ' && c != '\t') digits += c;
  // Checked after whitespace is dropped, so line breaks don't count. Empty text passes and decodes
  // to no bytes.
  if (digits.size() % 4 != 0) return false;
  size_t padding = 0;
  while (padding < 2 && padding < digits.size() && digits[digits.size() - 1 - padding] == '=')
    ++padding;
  const size_t end = digits.size() - padding;
  unsigned int group = 0;
  int bits = 0;
  // Bits gather in group until a whole byte is there. For "TQ==" the digits 19 and 16 make 1232
  // with 12 bits; shifting right by 4 gives 0x4D, and the 4 bits left over are dropped. Older bits
  // that overflow group have already been written out.
  for (size_t i = 0; i < end; ++i) {
    const int value = Base64Value(digits[i]);
    // Bytes decoded before the bad digit stay in the output, so only the result tells whether it
    // is usable.
    if (value < 0) return false;  // a stray '=' inside the text too
    group = (group << 6) | static_cast<unsigned int>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((group >> bits) & 0xFF);
    }
  }
  return true;
}

bool DecodePercentText(std::string_view text, bool plusIsSpace, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+' && plusIsSpace) {
      out += ' ';
    } else if (c == '%') {
      // A '%' without two characters after it counts as a bad digit, which also keeps the second
      // lookup inside the text.
      const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
      const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
      if (low < 0) {
        // Unlike DecodeBase64, a failure leaves nothing of the partial text behind.
        out.clear();
        return false;
      }
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += c;
    }
  }
  return true;
}

// An open package: minizip's writer and the bare names taken so far (no two entries share
// one, whatever their case, so that every reader unpacks the same files).
struct SimAppUtility::Zip {
  zipFile file = nullptr;
  std::vector<std::u16string> names;
};

SimAppUtility::SimAppUtility(std::u16string environment,
                             std::map<int, std::u16string> componentUrls, ReportAddress report)
    : environment_(std::move(environment)),
      componentUrls_(std::move(componentUrls)),
      report_(std::move(report)) {}

SimAppUtility::~SimAppUtility() {
  // A package the module never closed is written out as it stands rather than left broken.
  for (auto& entry : zips_) zipClose(entry.second->file, nullptr);
}

BOOL SimAppUtility::DecodeBuffer(const void* data, int length, char** out, int* outLength) {
  calls_.Add("DecodeBuffer", length);
  // The outputs are reset before the checks, so every failure leaves a null buffer and length 0.
  // On success the caller owns the buffer and releases it with free.
  if (out) *out = nullptr;
  if (outLength) *outLength = 0;
  if (!data || length <= 0 || !out || !outLength) return FALSE;
  std::string bytes;
  if (!DecodeBase64(std::string_view(static_cast<const char*>(data), static_cast<size_t>(length)),
                    bytes))
    return FALSE;
  // The zero after the bytes lets a caller read the buffer as text.
  char* buffer = static_cast<char*>(std::malloc(bytes.size() + 1));
  if (!buffer) return FALSE;
  std::memcpy(buffer, bytes.data(), bytes.size());
  buffer[bytes.size()] = 0;
  *out = buffer;
  *outLength = static_cast<int>(bytes.size());
  return TRUE;
}

BOOL SimAppUtility::DecodeQueryValue(const char* value, std::string& out, int flag) {
  calls_.Add("DecodeQueryValue", std::string(value ? value : "(null)"), flag);
  out.clear();
  if (!value) return FALSE;
  // Only flag 1 turns '+' into a space: "a+b%21" becomes "a b!" with it and "a+b!" with any other
  // value.
  return DecodePercentText(value, flag == 1, out) ? TRUE : FALSE;
}

const WCHAR* SimAppUtility::GetWebServerAddress(int kind) {
  calls_.Add("GetWebServerAddress", kind);
  // The pointer leads into the member string, so it holds only until SetWebServerAddress is called
  // or the object goes away.
  return kind == 0 ? webServerAddress_.c_str() : u"";
}

const WCHAR* SimAppUtility::GetEnvironmentText(int kind) {
  calls_.Add("GetEnvironmentText", kind);
  return kind == 0 ? environment_.c_str() : u"";
}

HANDLE SimAppUtility::CreateZip(const WCHAR* path, const WCHAR* password) {
  const std::u16string target = pt::WideString(path);
  // The log records that a password was given, not the password itself.
  calls_.Add("CreateZip", target, std::u16string(password && *password ? u"(password)" : u""));
  // The zip library of this build writes no encryption (it marks an entry encrypted and
  // leaves it unreadable), so a package with a password is refused rather than made broken.
  if (target.empty() || (password && *password)) return nullptr;
  zipFile file = zipOpen64(pt::ToNativePath(target).c_str(), APPEND_STATUS_CREATE);
  if (!file) return nullptr;
  auto zip = std::make_unique<Zip>();
  zip->file = file;
  // Counting starts at 1, so no handle equals the null that reports failure, and a closed
  // package's number is not given out again.
  HANDLE handle = reinterpret_cast<HANDLE>(++nextZip_);
  zips_[handle] = std::move(zip);
  return handle;
}

BOOL SimAppUtility::AddZipFile(HANDLE handle, const WCHAR* path) {
  const std::u16string source = pt::WideString(path);
  calls_.Add("AddZipFile", static_cast<long long>(reinterpret_cast<INT_PTR>(handle)), source);
  auto found = zips_.find(handle);
  if (found == zips_.end() || source.empty()) return FALSE;
  Zip& zip = *found->second;
  const std::u16string name = LeafOf(source);
  if (name.empty()) return FALSE;
  for (const std::u16string& taken : zip.names)
    if (_wcsicmp(taken.c_str(), name.c_str()) == 0) return FALSE;
  // The source is read whole before an entry is opened, so an unreadable file adds nothing to the
  // package.
  std::ifstream in(pt::ToNativePath(source), std::ios::binary);
  if (!in) return FALSE;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return FALSE;

  zip_fileinfo info{};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
  info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
  info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
  info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
  info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
  // tm_year counts from 1900, while the entry takes the full year: 124 becomes 2024. The month
  // counts from 0 on both sides.
  info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
  const std::string entryName = pt::Utf16ToUtf8(name);
  // Negative window bits make zlib write bare deflate data without its own header, as zip entries
  // need. The last argument asks for zip64 sizes once the length no longer fits the 32-bit fields.
  if (zipOpenNewFileInZip3_64(zip.file, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                              Z_DEFAULT_STRATEGY, nullptr, 0,
                              bytes.size() >= 0xFFFFFFFFu ? 1 : 0) != ZIP_OK)
    return FALSE;
  const bool written =
      bytes.empty() ||
      zipWriteInFileInZip(zip.file, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
  // The close comes first in the test so that it runs even after a failed write; otherwise the
  // entry would stay open in the package. The name is taken only once both have succeeded.
  if (zipCloseFileInZip(zip.file) != ZIP_OK || !written) return FALSE;
  zip.names.push_back(name);
  return TRUE;
}

void SimAppUtility::CloseZip(HANDLE handle) {
  calls_.Add("CloseZip", static_cast<long long>(reinterpret_cast<INT_PTR>(handle)));
  auto found = zips_.find(handle);
  if (found == zips_.end()) return;
  zipClose(found->second->file, nullptr);
  zips_.erase(found);
}

void SimAppUtility::RequestComponentDownloadUrl(int kind, std::u16string& requestId) {
  // The id is set before report_ runs, so the answer carries the one the caller gets; the first is
  // "sim-component-1".
  requestId = pt::Utf8ToUtf16("sim-component-" + std::to_string(++requestCounter_));
  calls_.Add("RequestComponentDownloadUrl", kind, requestId);
  auto found = componentUrls_.find(kind);
  const bool known = found != componentUrls_.end();
  if (report_)
    report_(kind, known ? found->second : std::u16string(), requestId,
            known ? 0 : kUnknownComponent);
}

}  // namespace sim

namespace sim {

bool SimDigestService::ComputeDigest(const void* data, size_t length, std::vector<BYTE>& digest) {
  digest.assign(EVP_MAX_MD_SIZE, 0);
  // The buffer starts at the largest size EVP can write and is then cut to the real one, 32 bytes
  // for SHA-256.
  unsigned int size = 0;
  if (EVP_Digest(data, length, digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    digest.clear();
    return false;
  }
  digest.resize(size);
  return true;
}

}  // namespace sim
