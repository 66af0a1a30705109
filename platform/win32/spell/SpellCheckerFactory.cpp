/*
 * Hands out the spell checker factory and, through it, checkers for the languages that the shared
 * SpellingDictionary supports. The system version is tested only when the factory is created;
 * language tags are tested on each call that takes one.
 */
#include "win32/spell/SpellCheckerFactory.h"

#include "win32/Utf.h"
#include "win32/VersionHelpers.h"
#include "win32/spell/SpellChecker.h"
#include "win32/spell/SpellingDictionary.h"
#include "win32/spell/StringList.h"

namespace pt::spell {

namespace {

bool SpellingSystemPresent() { return IsWindows8OrGreater(); }

}  // namespace

HRESULT SpellCheckerFactory::Create(REFIID riid, void** ppv) {
  // Tested before anything else, so ppv is left unwritten in this case.
  if (!SpellingSystemPresent()) return REGDB_E_CLASSNOTREG;
  auto* factory = new SpellCheckerFactory();
  const HRESULT hr = factory->QueryInterface(riid, ppv);
  // Drops the creation reference; after a refused riid it was the only one, and the factory goes
  // away.
  factory->Release();
  return hr;
}

HRESULT SpellCheckerFactory::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_ISpellCheckerFactory) {
    *ppv = static_cast<ISpellCheckerFactory*>(this);
    AddRefImpl();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG SpellCheckerFactory::AddRef() { return AddRefImpl(); }
ULONG SpellCheckerFactory::Release() { return ReleaseImpl(); }

HRESULT SpellCheckerFactory::get_SupportedLanguages(IEnumString** value) {
  if (!value) return E_POINTER;
  return StringList::Create(SpellingDictionary::Instance().Languages(), value);
}

HRESULT SpellCheckerFactory::IsSupported(LPCWSTR languageTag, BOOL* value) {
  if (!value || !languageTag) return E_POINTER;
  *value = FALSE;
  // An empty tag is an error, while an unsupported one succeeds with FALSE.
  if (!*languageTag) return E_INVALIDARG;
  *value = SpellingDictionary::Instance().IsSupported(WideView(languageTag)) ? TRUE : FALSE;
  return S_OK;
}

HRESULT SpellCheckerFactory::CreateSpellChecker(LPCWSTR languageTag, ISpellChecker** value) {
  if (!value || !languageTag) return E_POINTER;
  *value = nullptr;
  // Tested here too, so a caller that skipped IsSupported gets E_INVALIDARG and a null result.
  if (!*languageTag || !SpellingDictionary::Instance().IsSupported(WideView(languageTag)))
    return E_INVALIDARG;
  return SpellChecker::Create(WideString(languageTag), value);
}

}  // namespace pt::spell
