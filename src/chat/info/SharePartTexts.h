#pragma once
// The texts a shared file's row or tile keeps beside its ids: the file store's answers about
// the file arrive later and stay with the row until it goes.

#include "vadorar/StringT.h"

class CSharePartTexts {
 public:
  static constexpr int kCount = 5;
  // An index outside 0 to 4 changes nothing.
  void Set(int index, const Vrel::CStringW& text) {
    if (index >= 0 && index < kCount) m_texts[index] = text;
  }
  // Empty for an index outside 0 to 4.
  Vrel::CStringW Get(int index) const {
    return index >= 0 && index < kCount ? m_texts[index] : Vrel::CStringW();
  }

 private:
  Vrel::CStringW m_texts[kCount];
};
