// The registry store: "registry.json" under the data root, an object whose members are full
// key paths ("HKEY_CURRENT_USER\Software\...") holding objects of values (a number is a
// REG_DWORD, a text a REG_SZ). An opened key keeps a copy of its values: a change made after
// the opening is seen by the next opening.

#include <json/reader.h>
#include <json/value.h>

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "win32/CaseMap.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/WinReg.h"

namespace {

struct RegistryValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct OpenedKey {
  std::vector<std::pair<std::u16string, RegistryValue>> values;
};

std::mutex& RegistryLock() {
  static std::mutex lock;
  return lock;
}

std::map<HKEY, OpenedKey>& OpenedKeys() {
  static std::map<HKEY, OpenedKey> keys;
  return keys;
}

// Above every predefined root: a handle the store hands out never collides with one.
ULONG_PTR& NextRegistryHandle() {
  static ULONG_PTR next = 0x1000;
  return next;
}

const char16_t* RootName(HKEY root) {
  if (root == HKEY_CURRENT_USER) return u"HKEY_CURRENT_USER";
  if (root == HKEY_LOCAL_MACHINE) return u"HKEY_LOCAL_MACHINE";
  if (root == HKEY_CLASSES_ROOT) return u"HKEY_CLASSES_ROOT";
  return nullptr;
}

bool ReadRegistryDocument(Json::Value& root) {
  std::ifstream in(pt::DataRoot() + "/registry.json", std::ios::binary);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  Json::CharReaderBuilder builder;
  std::string errors;
  std::istringstream stream(text.str());
  return Json::parseFromStream(builder, stream, &root, &errors) && root.isObject();
}

RegistryValue ToRegistryValue(const Json::Value& value) {
  RegistryValue out;
  if (value.isUInt() || value.isInt()) {
    out.type = REG_DWORD;
    const DWORD number = value.isUInt() ? value.asUInt() : static_cast<DWORD>(value.asInt());
    out.data.resize(sizeof(number));
    std::memcpy(out.data.data(), &number, sizeof(number));
  } else if (value.isString()) {
    out.type = REG_SZ;
    const std::u16string text = pt::Utf8ToUtf16(value.asString());
    out.data.resize((text.size() + 1) * sizeof(char16_t));
    std::memcpy(out.data.data(), text.c_str(), out.data.size());
  }
  return out;
}

}  // namespace

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  const char16_t* rootName = RootName(key);
  if (!rootName) return ERROR_INVALID_HANDLE;
  std::u16string path = rootName;
  if (subKey && *subKey) {
    path += u"\\";
    path += subKey;
  }
  Json::Value document;
  if (!ReadRegistryDocument(document)) return ERROR_FILE_NOT_FOUND;
  for (const std::string& member : document.getMemberNames()) {
    if (pt::CompareNoCase(pt::Utf8ToUtf16(member), path) != 0) continue;
    const Json::Value& values = document[member];
    if (!values.isObject()) return ERROR_FILE_NOT_FOUND;
    OpenedKey opened;
    for (const std::string& name : values.getMemberNames())
      opened.values.emplace_back(pt::Utf8ToUtf16(name), ToRegistryValue(values[name]));
    std::lock_guard<std::mutex> guard(RegistryLock());
    HKEY handle = reinterpret_cast<HKEY>(NextRegistryHandle()++);
    OpenedKeys()[handle] = std::move(opened);
    *result = handle;
    return ERROR_SUCCESS;
  }
  return ERROR_FILE_NOT_FOUND;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data,
                      LPDWORD size) {
  std::lock_guard<std::mutex> guard(RegistryLock());
  auto it = OpenedKeys().find(key);
  if (it == OpenedKeys().end()) return ERROR_INVALID_HANDLE;
  const std::u16string name = valueName ? valueName : u"";
  for (const auto& [valueKey, value] : it->second.values) {
    if (pt::CompareNoCase(valueKey, name) != 0 || value.type == REG_NONE) continue;
    if (type) *type = value.type;
    const DWORD needed = static_cast<DWORD>(value.data.size());
    if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    if (!data) {
      *size = needed;
      return ERROR_SUCCESS;
    }
    if (*size < needed) {
      *size = needed;
      return ERROR_MORE_DATA;
    }
    std::memcpy(data, value.data.data(), needed);
    *size = needed;
    return ERROR_SUCCESS;
  }
  return ERROR_FILE_NOT_FOUND;
}

LONG RegCloseKey(HKEY key) {
  std::lock_guard<std::mutex> guard(RegistryLock());
  return OpenedKeys().erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
