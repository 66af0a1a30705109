#pragma once
// Names the platform opens as devices in every folder, whatever follows them after a dot:
// "nul.txt" is the device too, and blanks before that dot do not count either. Both the
// folders made from backend ids and the files saved under names from other people are kept
// off them by this one rule.

#include <string_view>

bool IsDeviceFileName(std::u16string_view name);
