#pragma once
// The module's texts as the chat tests compare them: std::u16string, which gtest prints.

#include <string>

#include "skarn/LoadResString.h"
#include "vadorar/StringT.h"

namespace pt::test {

inline std::u16string Str(const Vrel::CStringW& text) { return text.GetString(); }

// The whole resource string of the id.
inline std::u16string Res(UINT id) { return Skarn::LoadResStringEx(id, -1); }

}  // namespace pt::test
