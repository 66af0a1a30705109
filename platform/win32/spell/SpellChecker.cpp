/*
 * Answers spelling questions for one language tag, fixed at creation, by passing them to the
 * shared SpellingDictionary. Check and Suggest wrap what it returns in an enumerator for the
 * caller. Add files a word under this checker's tag, while Ignore passes no tag.
 */
#include "win32/spell/SpellChecker.h"

#include <cstring>

#include "win32/Utf.h"
#include "win32/spell/SpellingDictionary.h"
#include "win32/spell/SpellingErrorList.h"
#include "win32/spell/StringList.h"

namespace pt::spell {

HRESULT SpellChecker::Create(std::u16string tag, ISpellChecker** out) {
  if (!out) return E_POINTER;
  *out = new SpellChecker(std::move(tag));
  return S_OK;
}

HRESULT SpellChecker::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_ISpellChecker) {
    *ppv = static_cast<ISpellChecker*>(this);
    AddRefImpl();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG SpellChecker::AddRef() { return AddRefImpl(); }
ULONG SpellChecker::Release() { return ReleaseImpl(); }

HRESULT SpellChecker::get_LanguageTag(LPWSTR* value) {
  if (!value) return E_POINTER;
  // The size counts the terminator: a five-letter tag such as en-US takes (5 + 1) * 2 = 12 bytes.
  // The caller frees them with CoTaskMemFree.
  const size_t bytes = (m_tag.size() + 1) * sizeof(WCHAR);
  *value = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
  if (!*value) return E_OUTOFMEMORY;
  std::memcpy(*value, m_tag.c_str(), bytes);
  return S_OK;
}

HRESULT SpellChecker::Check(LPCWSTR text, IEnumSpellingError** value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  // The result is already null here, so a caller that passed no text finds nothing to release.
  if (!text) return E_POINTER;
  return SpellingErrorList::Create(SpellingDictionary::Instance().Misspelt(m_tag, WideView(text)),
                                   value);
}

HRESULT SpellChecker::Suggest(LPCWSTR word, IEnumString** value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  if (!word) return E_POINTER;
  const std::u16string_view w = WideView(word);
  if (w.empty()) return E_INVALIDARG;
  const SpellingDictionary& dictionary = SpellingDictionary::Instance();
  const bool correct = dictionary.IsCorrect(m_tag, w);
  const HRESULT hr = StringList::Create(dictionary.Suggestions(m_tag, w), value);
  // A correct word still gets its enumerator; S_FALSE tells the caller that no correction is
  // needed. A failed Create comes first, since S_FALSE counts as success and would hide it.
  return FAILED(hr) ? hr : correct ? S_FALSE : S_OK;
}

HRESULT SpellChecker::Add(LPCWSTR word) {
  if (!word) return E_POINTER;
  if (!*word) return E_INVALIDARG;
  SpellingDictionary::Instance().Add(m_tag, WideView(word));
  return S_OK;
}

HRESULT SpellChecker::Ignore(LPCWSTR word) {
  if (!word) return E_POINTER;
  if (!*word) return E_INVALIDARG;
  SpellingDictionary::Instance().Ignore(WideView(word));
  return S_OK;
}

}  // namespace pt::spell
