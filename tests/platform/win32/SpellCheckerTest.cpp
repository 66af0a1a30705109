// The desktop's spell checker: the factory's class from Windows 8 on, its languages, the
// errors of a checked text, suggestions by edit distance, and words ignored or added.

#include <string>
#include <vector>

#include "support/platform/DesktopFixture.h"
#include "testing/Process.h"
#include "testing/Shell.h"
#include "testing/SpellChecker.h"
#include "win32/WinSpellCheck.h"

namespace pt::testing {
namespace {

class SpellCheckerTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    liveBefore = LiveComObjects();
  }
  void TearDown() override {
    EXPECT_EQ(LiveComObjects(), liveBefore) << "an object handed out was not released";
    CoUninitialize();
    ResetProcessHooks();
    DesktopFixture::TearDown();
  }
  ISpellCheckerFactory* Factory() {
    ISpellCheckerFactory* factory = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_SpellCheckerFactory, nullptr, CLSCTX_INPROC_SERVER,
                               IID_ISpellCheckerFactory, reinterpret_cast<void**>(&factory)),
              S_OK);
    return factory;
  }
  ISpellChecker* Checker(const char16_t* tag) {
    ISpellCheckerFactory* factory = Factory();
    if (!factory) return nullptr;
    ISpellChecker* checker = nullptr;
    EXPECT_EQ(factory->CreateSpellChecker(tag, &checker), S_OK);
    factory->Release();
    return checker;
  }
  // Every error of the text as "start+length".
  static std::vector<std::string> Errors(ISpellChecker* checker, const char16_t* text) {
    std::vector<std::string> out;
    IEnumSpellingError* errors = nullptr;
    if (checker->Check(text, &errors) != S_OK || !errors) return {"check failed"};
    ISpellingError* error = nullptr;
    while (errors->Next(&error) == S_OK) {
      ULONG start = 0, length = 0;
      CORRECTIVE_ACTION action = CORRECTIVE_ACTION_NONE;
      error->get_StartIndex(&start);
      error->get_Length(&length);
      error->get_CorrectiveAction(&action);
      EXPECT_EQ(action, CORRECTIVE_ACTION_GET_SUGGESTIONS);
      out.push_back(std::to_string(start) + "+" + std::to_string(length));
      error->Release();
    }
    EXPECT_EQ(error, nullptr);
    errors->Release();
    return out;
  }
  // The suggestions taken one at a time, each copy freed; `hr` gets Suggest's answer.
  static std::vector<std::u16string> Suggestions(ISpellChecker* checker, const char16_t* word,
                                                 HRESULT* hr) {
    std::vector<std::u16string> out;
    IEnumString* strings = nullptr;
    *hr = checker->Suggest(word, &strings);
    if (FAILED(*hr) || !strings) return out;
    LPOLESTR s = nullptr;
    while (strings->Next(1, &s, nullptr) == S_OK) {
      out.emplace_back(s);
      CoTaskMemFree(s);
    }
    strings->Release();
    return out;
  }
  int liveBefore = 0;
};

TEST_F(SpellCheckerTest, TheFactoryExistsFromWindows8On) {
  struct Row {
    const char* name;
    DWORD major, minor;
    HRESULT hr;
  };
  const Row rows[] = {
      {"Windows 7", 6, 1, REGDB_E_CLASSNOTREG},
      {"Windows 8", 6, 2, S_OK},
      {"Windows 10", 10, 0, S_OK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetOsVersion(row.major, row.minor);
    ISpellCheckerFactory* factory = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_SpellCheckerFactory, nullptr, CLSCTX_INPROC_SERVER,
                               IID_ISpellCheckerFactory, reinterpret_cast<void**>(&factory)),
              row.hr);
    EXPECT_EQ(factory != nullptr, row.hr == S_OK);
    if (factory) factory->Release();
  }
  IUnknown* other = nullptr;
  EXPECT_EQ(CoCreateInstance(CLSID_SpellCheckerFactory, nullptr, CLSCTX_INPROC_SERVER,
                             IID_ISpellChecker, reinterpret_cast<void**>(&other)),
            E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
}

TEST_F(SpellCheckerTest, EnglishIsSupportedAndATestAddsLanguages) {
  ISpellCheckerFactory* factory = Factory();
  ASSERT_NE(factory, nullptr);
  struct Row {
    const char* name;
    const char16_t* tag;
    BOOL supported;
  };
  const Row before[] = {{"English", u"en-US", TRUE},
                        {"the tag in other case", u"EN-us", TRUE},
                        {"another English", u"en-GB", FALSE},
                        {"German not yet", u"de-DE", FALSE}};
  for (const Row& row : before) {
    SCOPED_TRACE(row.name);
    BOOL supported = -1;
    EXPECT_EQ(factory->IsSupported(row.tag, &supported), S_OK);
    EXPECT_EQ(supported, row.supported);
  }
  ISpellChecker* checker = nullptr;
  EXPECT_EQ(factory->CreateSpellChecker(u"de-DE", &checker), E_INVALIDARG);
  EXPECT_EQ(checker, nullptr);
  BOOL supported = FALSE;
  EXPECT_EQ(factory->IsSupported(u"", &supported), E_INVALIDARG);
  EXPECT_EQ(factory->IsSupported(nullptr, &supported), E_POINTER);

  AddSpellingWords(u"de-DE", {u"Guten", u"Tag"});
  EXPECT_EQ(factory->IsSupported(u"de-DE", &supported), S_OK);
  EXPECT_TRUE(supported);
  ASSERT_EQ(factory->CreateSpellChecker(u"de-DE", &checker), S_OK);
  LPWSTR tag = nullptr;
  ASSERT_EQ(checker->get_LanguageTag(&tag), S_OK);
  EXPECT_EQ(std::u16string(tag), u"de-DE");
  CoTaskMemFree(tag);
  EXPECT_EQ(Errors(checker, u"Guten Tag, Welt"), std::vector<std::string>{"11+4"});
  checker->Release();

  IEnumString* tags = nullptr;
  ASSERT_EQ(factory->get_SupportedLanguages(&tags), S_OK);
  LPOLESTR both[2] = {};
  ULONG fetched = 0;
  EXPECT_EQ(tags->Next(2, both, &fetched), S_OK);
  ASSERT_EQ(fetched, 2u);
  EXPECT_EQ(std::u16string(both[0]), u"en-US");
  EXPECT_EQ(std::u16string(both[1]), u"de-DE");
  for (LPOLESTR s : both) CoTaskMemFree(s);
  EXPECT_EQ(tags->Next(1, both, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  tags->Release();
  factory->Release();

  ResetDesktop();
  factory = Factory();
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory->IsSupported(u"de-DE", &supported), S_OK);
  EXPECT_FALSE(supported) << "the reset keeps English alone";
  factory->Release();
}

TEST_F(SpellCheckerTest, CheckReportsEachUnknownWordInTextOrder) {
  ISpellChecker* checker = Checker(u"en-US");
  ASSERT_NE(checker, nullptr);
  struct Row {
    const char* name;
    const char16_t* text;
    std::vector<std::string> errors;
  };
  const Row rows[] = {
      {"known words in any case", u"Ship the BETA today", {}},
      {"two misses", u"Ship teh bta today", {"5+3", "9+3"}},
      {"punctuation and blanks around a word", u"(helo),\tworld!", {"1+4"}},
      {"quotes around a word are not part of it", u"'hello' 'wrold'", {"9+5"}},
      {"a run with a digit is not checked", u"see 3rd and 2x", {}},
      {"punctuation alone is no word", u",. !? --", {}},
      {"an empty text", u"", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Errors(checker, row.text), row.errors);
  }
  IEnumSpellingError* errors = nullptr;
  EXPECT_EQ(checker->Check(nullptr, &errors), E_POINTER);
  checker->Release();
}

TEST_F(SpellCheckerTest, SuggestionsAreTheNearestWordsFirst) {
  // A language of the test's own, so that no English word comes near.
  AddSpellingWords(u"qz-QZ", {u"cart", u"card", u"care", u"cat", u"dog", u"carts"});
  ISpellChecker* checker = Checker(u"qz-QZ");
  ASSERT_NE(checker, nullptr);
  struct Row {
    const char* name;
    const char16_t* word;
    HRESULT hr;
    std::vector<std::u16string> suggestions;
  };
  const Row rows[] = {
      {"one edit, then two, in the list's order",
       u"carr",
       S_OK,
       {u"cart", u"card", u"care", u"cat", u"carts"}},
      {"a capitalised word", u"Carr", S_OK, {u"Cart", u"Card", u"Care", u"Cat", u"Carts"}},
      {"a correct word", u"cart", S_FALSE, {}},
      {"nothing near", u"qqqqqqqq", S_OK, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HRESULT hr = E_FAIL;
    EXPECT_EQ(Suggestions(checker, row.word, &hr), row.suggestions);
    EXPECT_EQ(hr, row.hr);
  }
  IEnumString* strings = nullptr;
  EXPECT_EQ(checker->Suggest(u"", &strings), E_INVALIDARG);
  checker->Release();
}

TEST_F(SpellCheckerTest, IgnoredAndAddedWordsCountAsCorrect) {
  ISpellChecker* checker = Checker(u"en-US");
  ASSERT_NE(checker, nullptr);
  EXPECT_EQ(Errors(checker, u"zorp blix"), (std::vector<std::string>{"0+4", "5+4"}));
  EXPECT_EQ(checker->Ignore(u"Zorp"), S_OK);
  EXPECT_EQ(checker->Add(u"blix"), S_OK);
  EXPECT_EQ(Errors(checker, u"zorp BLIX"), std::vector<std::string>{});
  EXPECT_EQ(IgnoredSpellingWords(), std::vector<std::u16string>{u"zorp"});
  EXPECT_EQ(checker->Ignore(nullptr), E_POINTER);
  EXPECT_EQ(checker->Ignore(u""), E_INVALIDARG);
  checker->Release();
  ResetDesktop();
  EXPECT_TRUE(IgnoredSpellingWords().empty());
}

}  // namespace
}  // namespace pt::testing
