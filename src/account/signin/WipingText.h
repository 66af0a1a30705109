#pragma once
// Holders of secrets (passwords): their text is overwritten with zeros, through stores the
// compiler may not drop, whenever it is replaced, cleared or released.

#include <cstddef>
#include <string>

// Overwrites n bytes at p with zeros; the stores are kept even when p dies right after.
void WipeBytes(void* p, size_t n);

template <class Char>
class WipingBasicText {
 public:
  WipingBasicText() = default;
  WipingBasicText(const WipingBasicText&) = delete;
  WipingBasicText& operator=(const WipingBasicText&) = delete;
  ~WipingBasicText() { Clear(); }

  void Assign(const Char* text, size_t length) {
    Clear();
    // Reserving first keeps the text in one buffer: no reallocation leaves a copy behind.
    m_text.reserve(length);
    m_text.assign(text, length);
  }
  void Assign(const Char* text) { Assign(text, std::char_traits<Char>::length(text)); }
  void Clear() {
    WipeBytes(m_text.data(), m_text.capacity() * sizeof(Char));
    m_text.clear();
  }
  bool IsEmpty() const { return m_text.empty(); }
  size_t Length() const { return m_text.size(); }
  const Char* c_str() const { return m_text.c_str(); }
  // The text without blanks at either end is empty.
  bool IsBlank() const {
    for (Char c : m_text)
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
  }

 private:
  std::basic_string<Char> m_text;
};

using WipingText = WipingBasicText<char16_t>;
using WipingUtf8 = WipingBasicText<char>;

namespace DuiLib {
class CRichEditUI;
}  // namespace DuiLib

// Reads the rich edit's text, at most `maxLength` units, into the holder (empty for an empty
// edit); the read buffer is wiped before it is freed, so the holder keeps the only copy outside
// the edit.
void ReadEditSecret(DuiLib::CRichEditUI* edit, long maxLength, WipingText& out);
