#pragma once
// Test hook of Skarn::GetModulePath: a test points the module's folder at one of its own,
// where it puts the companion programs it needs (signed or not).

#include <string>

namespace pt::testing {

void SetModuleFolder(const std::u16string& folder);
// Back to the host's own folder.
void ResetModuleFolder();

}  // namespace pt::testing
