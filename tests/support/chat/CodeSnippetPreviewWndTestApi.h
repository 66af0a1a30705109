#pragma once
// What the code snippet preview keeps to itself, for tests: the session it belongs to, which
// of its two views shows the file, the views themselves and the wrap switch.

#include "chat/input/snippet/CodeSnippetPreviewWnd.h"

class CodeSnippetPreviewWndTestApi {
 public:
  static const Vrel::CStringW& GetSessionId(const CCodeSnippetPreviewWnd& wnd) {
    return wnd.GetSessionId();
  }
  static bool ShowsEditor(const CCodeSnippetPreviewWnd& wnd) { return wnd.ShowsEditor(); }
  static CSourceCodeEdit* GetEditor(const CCodeSnippetPreviewWnd& wnd) { return wnd.GetEditor(); }
  static CRichEditUIEx* GetRichPreview(const CCodeSnippetPreviewWnd& wnd) {
    return wnd.GetRichPreview();
  }
  static DuiLib::CCheckBoxUI* GetWrapCheck(const CCodeSnippetPreviewWnd& wnd) {
    return wnd.GetWrapCheck();
  }
};
