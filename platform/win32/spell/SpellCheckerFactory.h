#pragma once
// The spell checker factory (CLSID_SpellCheckerFactory): the languages the desktop's
// dictionary supports and a checker for one of them. The class exists from Windows 8 on.

#include "win32/WinSpellCheck.h"
#include "win32/shell/ComObjectBase.h"

namespace pt::spell {

class SpellCheckerFactory final : public ISpellCheckerFactory, private ComObjectBase {
 public:
  // REGDB_E_CLASSNOTREG on a system before Windows 8.
  static HRESULT Create(REFIID riid, void** ppv);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE get_SupportedLanguages(IEnumString** value) override;
  HRESULT STDMETHODCALLTYPE IsSupported(LPCWSTR languageTag, BOOL* value) override;
  HRESULT STDMETHODCALLTYPE CreateSpellChecker(LPCWSTR languageTag, ISpellChecker** value) override;

 private:
  SpellCheckerFactory() = default;
  ~SpellCheckerFactory() override = default;
};

}  // namespace pt::spell
