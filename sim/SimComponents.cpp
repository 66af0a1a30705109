/*
 * Finds the build's products and copies run-time components into the client's data folder.
 * StageComponent takes the code editor component and its signature from the build's folder, and
 * any other name from the data files. CodeEditorPackageAddress reads the package through
 * ReadBuiltProduct and adds its checksum to the address. Failures come back as empty strings or
 * false.
 */
#include "sim/SimComponents.h"

#include <openssl/evp.h>

#include <fstream>
#include <iterator>

#include "sim/SimDiskFiles.h"
#include "vadorar/FileName.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace sim {

namespace {

// The per-user data folder's special-folder id, as the client asks for it.
constexpr int kClientDataFolderId = 5;

// Where the build writes its products; only this file is compiled with it.
std::string BuiltProductsFolder() { return PTUI_SIM_BIN_DIR; }

bool ReadNativeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

bool ReadBuiltProduct(std::u16string_view name, std::string& bytes) {
  bytes.clear();
  // The name is checked before it is joined to the folder. The bytes are already cleared, so a
  // refused name leaves none.
  if (!IsPlainFileName(name)) return false;
  return ReadNativeFile(BuiltProductsFolder() + "/" + pt::Utf16ToUtf8(name), bytes);
}

std::u16string CodeEditorPackageAddress() {
  std::string bytes;
  if (!ReadBuiltProduct(kCodeEditorPackage, bytes)) return {};
  unsigned char digest[EVP_MAX_MD_SIZE] = {};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
  static const char kDigits[] = "0123456789abcdef";
  std::u16string address = kCodeEditorPackageAddress;
  address += u"?checkSum=";
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, so the byte 0x3F adds "3f"; MD5's 16 bytes make 32 digits.
    address += static_cast<char16_t>(kDigits[digest[i] >> 4]);
    address += static_cast<char16_t>(kDigits[digest[i] & 0x0F]);
  }
  return address;
}

std::u16string ClientDataFolder() {
  Vrel::CStringW folder = Vrel::CFileName::GetSpecialDirectory(kClientDataFolderId, true);
  // Returning early keeps an unknown folder from turning into a lone backslash, which callers
  // would not see as empty.
  if (folder.IsEmpty()) return {};
  return std::u16string(folder.GetString()) + u"\\";
}

std::u16string StageComponent(std::u16string_view name) {
  if (!IsPlainFileName(name)) {
    OutputDebugStringA("sim: a component is named by a plain file name\n");
    return {};
  }
  const std::u16string folder = ClientDataFolder();
  if (folder.empty()) return {};
  const std::u16string target = folder + std::u16string(name);
  std::string bytes;
  // This comparison is exact, so the component's name in another case is looked up among the data
  // files.
  if (name != kCodeEditorComponent) {
    if (!ReadDataFile(name, bytes)) {
      OutputDebugStringA("sim: a staged file is missing from sim/data/files\n");
      return {};
    }
    return WriteDiskFile(target, bytes) ? target : std::u16string();
  }
  const std::string built = BuiltProductsFolder() + "/" + pt::Utf16ToUtf8(std::u16string(name));
  std::string signature;
  // Both files are read before either is written, so a missing signature leaves the copies already
  // in the folder untouched.
  if (!ReadNativeFile(built, bytes) || !ReadNativeFile(built + ".p7s", signature)) {
    OutputDebugStringA("sim: the built code editor component or its signature is missing\n");
    return {};
  }
  // A copy whose library and signature do not match is refused by the client's check.
  if (!WriteDiskFile(target, bytes) || !WriteDiskFile(target + u".p7s", signature)) return {};
  return target;
}

}  // namespace sim
