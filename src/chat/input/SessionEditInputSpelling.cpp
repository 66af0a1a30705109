// The compose input handler's spelling suggestions: the word at the caret by the edit's word
// breaks, up to five suggestions of the system's spell checker for it, and replacing or
// ignoring that word from the context menu. A checker is made for each request and released
// after it; every failure yields no suggestions or no change.

#include "chat/input/SessionEditInputHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "duilib/RichEditFormat.h"
#include "duilib/RichEditUI.h"
#include "skarn/SystemVersion.h"
#include "win32/Win32.h"
#include "win32/WinSpellCheck.h"

namespace {

constexpr size_t kMaxSpellingSuggestions = 5;
// The longest locale name the system writes, with its terminating zero.
constexpr int kSpellingLocaleNameLength = 85;
constexpr char16_t kSpellingFallbackLanguage[] = u"en-US";

// The user's default language as a locale name, from the system's kernel when it has the
// conversion; empty otherwise.
std::u16string SpellingLanguage() {
  HMODULE kernel = LoadLibraryW(u"KERNEL32.dll");
  if (!kernel) return {};
  typedef int(WINAPI * LocaleNameFn)(LCID, LPWSTR, int, DWORD);
  std::u16string language;
  if (auto toName = reinterpret_cast<LocaleNameFn>(GetProcAddress(kernel, "LCIDToLocaleName"))) {
    WCHAR name[kSpellingLocaleNameLength] = {};
    if (toName(GetUserDefaultLangID(), name, kSpellingLocaleNameLength, 0) > 0) language = name;
  }
  FreeLibrary(kernel);
  return language;
}

bool SpellingSupported(ISpellCheckerFactory* factory, const std::u16string& language) {
  BOOL supported = FALSE;
  return !language.empty() && SUCCEEDED(factory->IsSupported(language.c_str(), &supported)) &&
         supported;
}

long SpellingWordBreak(DuiLib::CRichEditUI* edit, WPARAM code, long cp) {
  LRESULT answer = cp;
  edit->TxSendMessage(EM_FINDWORDBREAK, code, cp, &answer);
  return static_cast<long>(answer);
}

// The system's checker for the user's language, else for English; null where there is none.
ISpellChecker* CreateInputSpellChecker() {
  if (!Skarn::IsWin8OrAbove()) return nullptr;
  ISpellCheckerFactory* factory = nullptr;
  if (FAILED(CoCreateInstance(CLSID_SpellCheckerFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_ISpellCheckerFactory, reinterpret_cast<void**>(&factory))) ||
      !factory)
    return nullptr;
  std::u16string language = SpellingLanguage();
  if (!SpellingSupported(factory, language)) {
    language = kSpellingFallbackLanguage;
    if (!SpellingSupported(factory, language)) {
      factory->Release();
      return nullptr;
    }
  }
  ISpellChecker* checker = nullptr;
  if (FAILED(factory->CreateSpellChecker(language.c_str(), &checker))) checker = nullptr;
  factory->Release();
  return checker;
}

}  // namespace

bool CSessionEditInputHandler::FindWordAtCaret(long& start, long& end) const {
  if (!m_pEdit || m_pEdit->GetText().IsEmpty()) return false;
  long selStart = 0, selEnd = 0;
  m_pEdit->GetSel(selStart, selEnd);
  if (selStart != selEnd || selStart < 0) return false;
  const long c = selStart;
  const long left = SpellingWordBreak(m_pEdit, WB_MOVEWORDLEFT, c);
  const long right = SpellingWordBreak(m_pEdit, WB_MOVEWORDRIGHT, c);
  // The caret's class keeps its flags: a character flagged as blank, a break, or one a line
  // breaks after, is never part of a longer word.
  const long cls = SpellingWordBreak(m_pEdit, WB_CLASSIFY, c);
  auto classAt = [this](long cp) {
    return SpellingWordBreak(m_pEdit, WB_CLASSIFY, cp) & WBF_CLASS;
  };
  start = left;
  for (long i = c - 1; i >= left; --i)
    if (classAt(i) != cls) {
      start = i + 1;
      break;
    }
  end = right;
  for (long i = c + 1; i < right; ++i)
    if (classAt(i) != cls) {
      end = i;
      break;
    }
  if (start >= end) {
    start = c;
    end = c + 1;
  }
  return true;
}

std::vector<Vrel::CStringW> CSessionEditInputHandler::SpellingSuggestions() {
  std::vector<Vrel::CStringW> suggestions;
  long start = 0, end = 0;
  if (!FindWordAtCaret(start, end)) return suggestions;
  const DuiLib::CDuiString all = m_pEdit->GetText();
  const std::u16string& text = all.Str();
  const size_t from = std::min<size_t>(static_cast<size_t>(start), text.size());
  const size_t to = std::min<size_t>(static_cast<size_t>(end), text.size());
  m_sWordAtCaret = Vrel::CStringW(text.substr(from, to - from).c_str());
  m_sWordAtCaret.Trim();
  if (m_sWordAtCaret.IsEmpty()) return suggestions;
  ISpellChecker* checker = CreateInputSpellChecker();
  if (!checker) return suggestions;
  IEnumSpellingError* errors = nullptr;
  if (SUCCEEDED(checker->Check(m_sWordAtCaret.GetString(), &errors)) && errors) {
    ISpellingError* error = nullptr;
    if (errors->Next(&error) == S_OK) {
      IEnumString* strings = nullptr;
      if (SUCCEEDED(checker->Suggest(m_sWordAtCaret.GetString(), &strings)) && strings) {
        LPOLESTR s = nullptr;
        while (suggestions.size() < kMaxSpellingSuggestions &&
               strings->Next(1, &s, nullptr) == S_OK) {
          suggestions.emplace_back(s);
          CoTaskMemFree(s);
        }
        strings->Release();
      }
    }
    if (error) error->Release();
    errors->Release();
  }
  checker->Release();
  return suggestions;
}

void CSessionEditInputHandler::ReplaceWordAtCaret(const Vrel::CStringW& word) {
  long start = 0, end = 0;
  if (word.IsEmpty() || !FindWordAtCaret(start, end)) return;
  m_pEdit->SetSel(start, end);
  m_pEdit->ReplaceSel(word.GetString(), true);
}

void CSessionEditInputHandler::IgnoreWordAtCaret() {
  if (!m_pEdit) return;
  ISpellChecker* checker = CreateInputSpellChecker();
  if (!checker) return;
  long start = 0, end = 0;
  if (FindWordAtCaret(start, end)) {
    m_pEdit->SetSel(start, end);
    const DuiLib::CDuiString word = m_pEdit->GetSelText();
    if (FAILED(checker->Ignore(word.GetData()))) {
      m_pEdit->SetSelNone();
    } else {
      // Putting the same word back has the edit check it again.
      m_pEdit->ReplaceSel(word.GetData(), true);
    }
  }
  checker->Release();
}
