#pragma once
// The administrator's side of the policies: tests and the demo host set what the module
// reads through QueryBooleanPolicyValueFromMemory and QueryStringPolicyValueFromMemory.
// Each setter rewrites "policies.json" under the current data root and the store reads it
// at once.

#include <string>
#include <string_view>

namespace pt::testing {

void SetBooleanPolicy(int id, bool value);
void SetStringPolicy(int id, std::u16string_view value);
void RemovePolicy(int id);
// Replaces the whole document with any text (also one that is not JSON).
void WritePolicyDocument(std::string_view text);
// Why the document or some of its members were refused; empty when all was read.
std::string PolicyDocumentError();

}  // namespace pt::testing
