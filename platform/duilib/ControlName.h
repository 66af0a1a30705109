#pragma once
// A control's name. Names of layouts are short ("btn_close", "lb_captcha_img"): those up to
// kInline characters sit in the name itself, so naming one of a window's tens of thousands
// of controls allocates nothing, and its teardown frees nothing it would read from memory.

#include <cstddef>
#include <memory>
#include <string_view>

namespace DuiLib {

class CControlName {
 public:
  static constexpr size_t kInline = 12;

  CControlName() = default;
  CControlName(const CControlName&) = delete;
  CControlName& operator=(const CControlName&) = delete;

  std::u16string_view View() const { return {m_heap ? m_heap.get() : m_inline, m_size}; }
  // The text may be a piece of this very name.
  void Assign(std::u16string_view text);

 private:
  char16_t m_inline[kInline] = {};
  size_t m_size = 0;
  std::unique_ptr<char16_t[]> m_heap;  // null while the name fits inline
};

}  // namespace DuiLib
