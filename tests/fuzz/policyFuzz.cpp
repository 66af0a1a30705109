// An administrator's policy document with any content. It is taken or refused with a
// reason; every policy it keeps has a 16-bit id and a boolean, text or integer value, and
// the queries find each kept value under its own kind only.

#include <cstddef>
#include <cstdint>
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
  pt::fuzz::EndInput();
  return 0;
}
