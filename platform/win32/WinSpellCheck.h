#pragma once
// The system's spell checking (Windows 8 and later): a factory of checkers per language
// tag, a checker that reports the misspelt words of a text and suggests words for one, and
// the enumerations they hand out. Strings handed out are freed with CoTaskMemFree. On an
// older system the factory's class is not registered.

#include "win32/WinCom.h"
#include "win32/WinTypes.h"

typedef WCHAR* LPOLESTR;

inline constexpr CLSID CLSID_SpellCheckerFactory = {
    0x7AB36653, 0x1796, 0x484B, {0xBD, 0xFA, 0xE7, 0x4F, 0x1D, 0xB7, 0xC1, 0xDC}};
inline constexpr IID IID_ISpellCheckerFactory = {
    0x8E018A9D, 0x2415, 0x4677, {0xBF, 0x08, 0x79, 0x4E, 0xA6, 0x1F, 0x94, 0xBB}};
inline constexpr IID IID_ISpellChecker = {
    0xB6FD0B71, 0xE2BC, 0x4653, {0x8D, 0x05, 0xF1, 0x97, 0xE4, 0x12, 0x77, 0x0B}};
inline constexpr IID IID_IEnumSpellingError = {
    0x803E3BD4, 0x2828, 0x4410, {0x82, 0x90, 0x41, 0x8D, 0x1D, 0x73, 0xC7, 0x62}};
inline constexpr IID IID_ISpellingError = {
    0xB7C82D61, 0xFBE8, 0x4B47, {0x9B, 0x27, 0x6C, 0x0D, 0x2E, 0x0D, 0xE0, 0xA3}};
inline constexpr IID IID_IEnumString = {
    0x00000101, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

typedef enum CORRECTIVE_ACTION {
  CORRECTIVE_ACTION_NONE = 0,
  CORRECTIVE_ACTION_GET_SUGGESTIONS = 1,
  CORRECTIVE_ACTION_REPLACE = 2,
  CORRECTIVE_ACTION_DELETE = 3,
} CORRECTIVE_ACTION;

// Strings one at a time: Next answers S_OK while it filled all `celt`, S_FALSE when fewer
// were left.
struct IEnumString : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Next(ULONG celt, LPOLESTR* rgelt, ULONG* pceltFetched) = 0;
  virtual HRESULT STDMETHODCALLTYPE Skip(ULONG celt) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
  virtual HRESULT STDMETHODCALLTYPE Clone(IEnumString** ppenum) = 0;

 protected:
  ~IEnumString() = default;
};

// One misspelt word of a checked text: where it starts and how long it is.
struct ISpellingError : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_StartIndex(ULONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Length(ULONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CorrectiveAction(CORRECTIVE_ACTION* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Replacement(LPWSTR* value) = 0;

 protected:
  ~ISpellingError() = default;
};

// The errors of a text in order: Next answers S_OK with the next, S_FALSE (and null) after
// the last.
struct IEnumSpellingError : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Next(ISpellingError** value) = 0;

 protected:
  ~IEnumSpellingError() = default;
};

struct ISpellChecker : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_LanguageTag(LPWSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Check(LPCWSTR text, IEnumSpellingError** value) = 0;
  // S_FALSE with an empty enumeration for a word spelt correctly.
  virtual HRESULT STDMETHODCALLTYPE Suggest(LPCWSTR word, IEnumString** value) = 0;
  // The word counts as correct from now on: added to the user's words for good, ignored for
  // the rest of the session.
  virtual HRESULT STDMETHODCALLTYPE Add(LPCWSTR word) = 0;
  virtual HRESULT STDMETHODCALLTYPE Ignore(LPCWSTR word) = 0;

 protected:
  ~ISpellChecker() = default;
};

struct ISpellCheckerFactory : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_SupportedLanguages(IEnumString** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsSupported(LPCWSTR languageTag, BOOL* value) = 0;
  // E_INVALIDARG for a language that is not supported.
  virtual HRESULT STDMETHODCALLTYPE CreateSpellChecker(LPCWSTR languageTag,
                                                       ISpellChecker** value) = 0;

 protected:
  ~ISpellCheckerFactory() = default;
};
