#include "testing/Policies.h"

#include <filesystem>
#include <fstream>

#include <json/writer.h>

#include "vadorar/PolicyStore.h"
#include "win32/Utf.h"

namespace pt::testing {

namespace {

// The document as the store holds it now, changed by `edit`, written back.
template <class Edit>
void Change(Edit edit) {
  Json::Value root(Json::objectValue);
  std::ifstream in(PolicyStore::Path(), std::ios::binary);
  if (in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PolicyMap policies;
    std::string error;
    if (ParsePolicyDocument(text, policies, error))
      for (const auto& [id, value] : policies) root[std::to_string(id)] = value;
  }
  edit(root);
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  WritePolicyDocument(Json::writeString(builder, root) + "\n");
}

}  // namespace

void SetBooleanPolicy(int id, bool value) {
  Change([&](Json::Value& root) { root[std::to_string(id)] = value; });
}

void SetStringPolicy(int id, std::u16string_view value) {
  Change([&](Json::Value& root) { root[std::to_string(id)] = pt::Utf16ToUtf8(value); });
}

void RemovePolicy(int id) {
  Change([&](Json::Value& root) { root.removeMember(std::to_string(id)); });
}

void WritePolicyDocument(std::string_view text) {
  {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(PolicyStore::Path()).parent_path(),
                                        ec);
    std::ofstream out(PolicyStore::Path(), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  PolicyStore::Get().Reload();
}

std::string PolicyDocumentError() { return PolicyStore::Get().Error(); }

}  // namespace pt::testing
