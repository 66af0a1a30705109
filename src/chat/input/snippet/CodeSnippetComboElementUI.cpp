#include "chat/input/snippet/CodeSnippetComboElementUI.h"

#include <string_view>

CCodeSnippetComboElementUI::~CCodeSnippetComboElementUI() = default;

LPCTSTR CCodeSnippetComboElementUI::GetClass() const { return u"CodeSnippetComboElementUI"; }

LPVOID CCodeSnippetComboElementUI::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == u"CodeSnippetComboElement") return this;
  return CListLabelElementUI::GetInterface(name);
}
