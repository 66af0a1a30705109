// An administrator's policy document, or the user's settings document, with any content.
// It is taken or refused with a reason; every policy it keeps has a 16-bit id and a
// boolean, text or integer value, and the queries find each kept value under its own kind
// only. A user-setting write into the document changes its own id only: every other value
// stays, and a refused document is kept aside as it was.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "testing/Policies.h"
#include "vadorar/Policy.h"
#include "vadorar/PolicyStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pt::fuzz::DataRoot();
  const std::string text(reinterpret_cast<const char*>(data), size);
  pt::PolicyMap policies;
  std::string error;
  const bool taken = pt::ParsePolicyDocument(text, policies, error);
  PTUI_FUZZ_CHECK(taken || (!error.empty() && policies.empty()), "a refusal says why");
  for (const auto& [id, value] : policies) {
    PTUI_FUZZ_CHECK(id >= 0 && id <= 0xFFFF, "ids are 16-bit");
    PTUI_FUZZ_CHECK(value.isBool() || value.isString() || value.isInt(), "values are plain");
  }

  pt::testing::WritePolicyDocument(text);
  for (const auto& [id, value] : policies) {
    bool flag = false;
    Vrel::CStringW found;
    PTUI_FUZZ_CHECK(QueryBooleanPolicyValueFromMemory(id, flag) == (value.isBool() ? 1 : 0),
                    "a boolean is found as one");
    PTUI_FUZZ_CHECK(
        QueryStringPolicyValueFromMemory(id, found, nullptr, nullptr) == (value.isString() ? 1 : 0),
        "a text is found as one");
  }

  // The same text as the user's settings, under an empty administrator's document.
  pt::testing::WritePolicyDocument("{}");
  pt::testing::WriteUserSettingsDocument(text);
  const std::string path = pt::testing::UserSettingsPath();
  std::filesystem::remove(path + ".bad");
  constexpr int kWritten = 7;
  PTUI_FUZZ_CHECK(Vrel::UpdateUserSettingAsInt32(kWritten, 1, 1, nullptr) == TRUE,
                  "a write into any document is stored");
  std::string written, kept;
  PTUI_FUZZ_CHECK(pt::fuzz::ReadFile(path, &written), "the settings file exists");
  pt::PolicyMap after;
  PTUI_FUZZ_CHECK(pt::ParsePolicyDocument(written, after, error), "the written file is read");
  for (const auto& [id, value] : policies)
    PTUI_FUZZ_CHECK(id == kWritten || (after.count(id) && after[id] == value),
                    "a write keeps every other value");
  PTUI_FUZZ_CHECK(after.count(kWritten) && after[kWritten] == Json::Value(1), "the write is there");
  if (!taken)
    PTUI_FUZZ_CHECK(pt::fuzz::ReadFile(path + ".bad", &kept) && kept == text,
                    "a refused document is kept aside");
  pt::fuzz::EndInput();
  return 0;
}
