#pragma once
// Test access to the numbered rich edit's gutter and paragraph starts.

#include <vector>

#include "chat/input/RichEditUIEx.h"

class CRichEditUIExTestApi {
 public:
  static int GutterWidth(const CRichEditUIEx& edit) { return edit.m_nGutterWidth; }
  static int LineCount(const CRichEditUIEx& edit) { return edit.m_nLineCount; }
  static const std::vector<long>& ParagraphStarts(const CRichEditUIEx& edit) {
    return edit.m_paragraphStarts;
  }
  static DWORD GutterColor(const CRichEditUIEx& edit) { return edit.m_dwLineNumberBkColor; }
  static DWORD NumberColor(const CRichEditUIEx& edit) { return edit.m_dwLineNumberColor; }
};
