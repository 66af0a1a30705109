#pragma once
// One misspelt word of a checked text: its start and length; the checker's answer to it is
// always to ask for suggestions.

#include "win32/WinSpellCheck.h"
#include "win32/shell/ComObjectBase.h"

namespace pt::spell {

class SpellingError final : public ISpellingError, private ComObjectBase {
 public:
  SpellingError(ULONG start, ULONG length) : m_start(start), m_length(length) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE get_StartIndex(ULONG* value) override;
  HRESULT STDMETHODCALLTYPE get_Length(ULONG* value) override;
  HRESULT STDMETHODCALLTYPE get_CorrectiveAction(CORRECTIVE_ACTION* value) override;
  HRESULT STDMETHODCALLTYPE get_Replacement(LPWSTR* value) override;

 private:
  ~SpellingError() override = default;

  ULONG m_start;
  ULONG m_length;
};

}  // namespace pt::spell
