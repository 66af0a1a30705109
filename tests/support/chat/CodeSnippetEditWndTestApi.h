#pragma once
// What the code snippet edit window's tests reach of it: its bound controls, its running
// change request, the mode and package it was handed, and its create button's click without
// the message loop.

#include "chat/input/snippet/CodeSnippetEditWnd.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "duilib/UIlib.h"

class CodeSnippetEditWndTestApi {
 public:
  static DuiLib::CRichEditUI* TitleBox(CCodeSnippetEditWnd& w) { return w.m_titleBox; }
  static CSourceCodeEdit* Editor(CCodeSnippetEditWnd& w) { return w.m_editor; }
  static DuiLib::CComboUI* TypeList(CCodeSnippetEditWnd& w) { return w.m_typeList; }
  static DuiLib::CButtonUI* CreateButton(CCodeSnippetEditWnd& w) { return w.m_createButton; }
  static DuiLib::CContainerUI* ErrorRow(CCodeSnippetEditWnd& w) { return w.m_errorRow; }
  static DuiLib::CLabelUI* ErrorLabel(CCodeSnippetEditWnd& w) { return w.m_errorLabel; }
  static bool IsBusy(const CCodeSnippetEditWnd& w) { return w.m_busy; }
  static const Vrel::CStringW& EditRequestId(const CCodeSnippetEditWnd& w) {
    return w.m_editRequestId;
  }
  static bool IsReplaceable(const CCodeSnippetEditWnd& w) { return w.IsTitleReplaceable(); }
  static int GetMode(const CCodeSnippetEditWnd& w) { return w.GetMode(); }
  static const Vrel::CStringW& GetPackagePath(const CCodeSnippetEditWnd& w) {
    return w.GetPackagePath();
  }
  static void ClickCreate(CCodeSnippetEditWnd& w) {
    if (w.m_mode == CCodeSnippetEditWnd::kModeNew) w.CreateAndSend();
    else w.SaveChanges();
  }
};
