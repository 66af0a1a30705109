#pragma once
// An entry of the snippet edit window's language list: its text is the language's name and
// its user data the language's file extension with its dot (".py").

#include "duilib/ListLabelElementUI.h"

class CCodeSnippetComboElementUI : public DuiLib::CListLabelElementUI {
 public:
  CCodeSnippetComboElementUI() = default;
  ~CCodeSnippetComboElementUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
};
