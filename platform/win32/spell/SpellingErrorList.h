#pragma once
// The misspelt words of one checked text, in order (IEnumSpellingError); each Next hands out
// a new error object (ISpellingError) that asks for suggestions.

#include <utility>
#include <vector>

#include "win32/WinSpellCheck.h"
#include "win32/shell/ComObjectBase.h"

namespace pt::spell {

class SpellingErrorList final : public IEnumSpellingError, private ComObjectBase {
 public:
  // (start, length) of each error.
  static HRESULT Create(std::vector<std::pair<ULONG, ULONG>> errors, IEnumSpellingError** out);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE Next(ISpellingError** value) override;

 private:
  explicit SpellingErrorList(std::vector<std::pair<ULONG, ULONG>> errors)
      : m_errors(std::move(errors)) {}
  ~SpellingErrorList() override = default;

  std::vector<std::pair<ULONG, ULONG>> m_errors;
  size_t m_next = 0;
};

}  // namespace pt::spell
