#include "testing/Registry.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "win32/CaseMap.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace pt::testing {

namespace {

std::string RegistryFile() { return pt::DataRoot() + "/registry.json"; }

Json::Value ReadRegistryStore() {
  Json::Value root(Json::objectValue);
  std::ifstream in(RegistryFile(), std::ios::binary);
  if (!in) return root;
  Json::CharReaderBuilder builder;
  std::string errors;
  Json::Value read;
  if (Json::parseFromStream(builder, in, &read, &errors) && read.isObject()) root = read;
  return root;
}

void WriteRegistryStore(const Json::Value& root) {
  const std::string file = RegistryFile();
  const std::string temp = file + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    Json::StreamWriterBuilder builder;
    out << Json::writeString(builder, root);
  }
  std::rename(temp.c_str(), file.c_str());
}

// The member naming the key, matched without case; a new one takes the given spelling.
std::string KeyMember(const Json::Value& root, std::u16string_view key) {
  for (const std::string& member : root.getMemberNames())
    if (pt::CompareNoCase(pt::Utf8ToUtf16(member), key) == 0) return member;
  return pt::Utf16ToUtf8(key);
}

void SetRegistryValue(std::u16string_view key, std::u16string_view name, Json::Value value) {
  Json::Value root = ReadRegistryStore();
  const std::string member = KeyMember(root, key);
  Json::Value& values = root[member];
  if (!values.isObject()) values = Json::Value(Json::objectValue);
  for (const std::string& existing : values.getMemberNames())
    if (pt::CompareNoCase(pt::Utf8ToUtf16(existing), name) == 0) values.removeMember(existing);
  values[pt::Utf16ToUtf8(name)] = std::move(value);
  WriteRegistryStore(root);
}

}  // namespace

void SetRegistryDword(std::u16string_view key, std::u16string_view name, uint32_t value) {
  SetRegistryValue(key, name, Json::Value(static_cast<Json::UInt>(value)));
}

void SetRegistryString(std::u16string_view key, std::u16string_view name,
                       std::u16string_view value) {
  SetRegistryValue(key, name, Json::Value(pt::Utf16ToUtf8(value)));
}

void DeleteRegistryValue(std::u16string_view key, std::u16string_view name) {
  Json::Value root = ReadRegistryStore();
  const std::string member = KeyMember(root, key);
  if (!root.isMember(member)) return;
  Json::Value& values = root[member];
  for (const std::string& existing : values.getMemberNames())
    if (pt::CompareNoCase(pt::Utf8ToUtf16(existing), name) == 0) values.removeMember(existing);
  if (values.empty()) root.removeMember(member);
  WriteRegistryStore(root);
}

}  // namespace pt::testing
