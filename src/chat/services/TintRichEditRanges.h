#pragma once
// Gives ranges of a rich edit's text the highlight background, as message rows show the
// places a search or a jump found.

#include <utility>
#include <vector>

namespace DuiLib {
class CRichEditUI;
}

// Every (start, end) with 0 <= start <= end <= the text's length gets the background
// RGB(136, 195, 255); the rest are skipped. The selection is cleared afterwards and what is
// typed next has the automatic background. Nothing for a null or empty edit.
void TintRichEditRanges(DuiLib::CRichEditUI* edit, const std::vector<std::pair<int, int>>& ranges);
