#pragma once
// The custom texts that kAccSetCustomText keeps, by index.

#include <string>

namespace pt::pellam {

constexpr int kCustomTextCount = 2;

void SetCustomText(int index, std::u16string text);
// Empty for an index never set or out of range.
std::u16string CustomText(int index);
void ClearCustomTexts();

}  // namespace pt::pellam
