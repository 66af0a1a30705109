#include "duilib/ControlName.h"

#include <algorithm>

namespace DuiLib {

void CControlName::Assign(std::u16string_view text) {
  if (text.size() <= kInline) {
    // Copied before the old text goes: it may be the old text. Overlapping inline copies
    // start at the same place, so a forward copy is right.
    std::copy(text.begin(), text.end(), m_inline);
    m_heap.reset();
  } else {
    auto heap = std::make_unique<char16_t[]>(text.size());
    std::copy(text.begin(), text.end(), heap.get());
    m_heap = std::move(heap);
  }
  m_size = text.size();
}

}  // namespace DuiLib
