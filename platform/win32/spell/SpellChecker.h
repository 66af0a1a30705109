#pragma once
// A checker of one language, from the spell checker factory: it checks texts and suggests
// words against the desktop's dictionary.

#include <string>

#include "win32/WinSpellCheck.h"
#include "win32/shell/ComObjectBase.h"

namespace pt::spell {

class SpellChecker final : public ISpellChecker, private ComObjectBase {
 public:
  static HRESULT Create(std::u16string tag, ISpellChecker** out);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE get_LanguageTag(LPWSTR* value) override;
  HRESULT STDMETHODCALLTYPE Check(LPCWSTR text, IEnumSpellingError** value) override;
  HRESULT STDMETHODCALLTYPE Suggest(LPCWSTR word, IEnumString** value) override;
  HRESULT STDMETHODCALLTYPE Add(LPCWSTR word) override;
  HRESULT STDMETHODCALLTYPE Ignore(LPCWSTR word) override;

 private:
  explicit SpellChecker(std::u16string tag) : m_tag(std::move(tag)) {}
  ~SpellChecker() override = default;

  std::u16string m_tag;
};

}  // namespace pt::spell
