#pragma once
// The module's general rich edit: a DirectUI rich edit that can draw a gutter of paragraph
// numbers on its left, and that keeps the text services' limit in step with its own. Layout
// class "RichEditEx". The numbers follow the text through its change notifications: each
// paragraph start is kept in a sorted vector, so painting finds a visible line's number by
// binary search and costs the visible lines, not the text.

#include <vector>

#include "duilib/RichEditUI.h"

class CRichEditUIEx : public DuiLib::CRichEditUI {
 public:
  CRichEditUIEx();
  ~CRichEditUIEx() override;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoInit() override;
  // "showlinenumber", "linenumberbkcolor", "linenumbercolor", "fixedlinenumberwidth"; the
  // rest go to the rich edit.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  // The text services take a thumb position of 16 bits only: further down they are walked
  // there a page at a time, and the bar keeps the position asked for.
  void SetScrollPos(SIZE pos, bool msg = true, bool pixels = false) override;
  void OnTxNotify(DWORD code, void* data) override;

  // Works out the gutter from the line count (or the fixed width) and makes it the left
  // inset; nothing without a paint manager.
  void UpdateGutterWidth();

 private:
  friend class CRichEditUIExTestApi;
  void RebuildParagraphStarts();
  // The 1-based number of the paragraph that starts at cp; 0 when none starts there.
  int ParagraphNumberAt(long cp) const;

  bool m_bShowLineNumber = false;
  DWORD m_dwLineNumberBkColor = 0;
  DWORD m_dwLineNumberColor = 0xFFCCCCCC;
  int m_nGutterWidth = 0;       // pixels
  int m_nFixedGutterWidth = 0;  // logical pixels; 0: from the line count
  int m_nLineCount = 1;
  DuiLib::CDuiString m_sTextCache;
  std::vector<long> m_paragraphStarts;  // ascending
};
