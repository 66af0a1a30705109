#pragma once
// A label that marks every occurrence of a search keyword in its text with a coloured box
// behind the text. The matches are found when the keyword is set; the boxes are measured
// when painting, one after the other up to the label's right edge, and measured again only
// when the text, matches, font or width change.

#include <vector>

#include "duilib/LabelUI.h"

class CHighlightLabel : public DuiLib::CLabelUI {
 public:
  CHighlightLabel();
  ~CHighlightLabel() override;

  // "hightlightcolor" (so spelled; ARGB hex, "#" optional) and "useround" ("true": rounded
  // boxes that keep the colour's alpha); every attribute also goes to the label.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintText(HDC hDC) override;

  // Finds the keyword's occurrences in the text without regard to case, without overlap;
  // an empty keyword removes every box.
  void SetHighlightKeyword(LPCTSTR keyword);

  CHighlightLabel(const CHighlightLabel&) = delete;
  CHighlightLabel& operator=(const CHighlightLabel&) = delete;

 private:
  friend class HighlightLabelTestApi;

  // Only the tests read the keyword back: it keeps the case it was given.
  DuiLib::CDuiString GetHighlightKeyword() const { return m_sKeyword; }

  // What the boxes were measured for, and the boxes relative to the text rectangle's
  // top-left corner.
  struct TBoxLayout {
    bool valid = false;
    DuiLib::CDuiString text;
    std::vector<int> matches;
    int keywordLength = 0;
    HFONT font = nullptr;
    int fontSize = 0;
    UINT style = 0;
    int width = 0;
    int visible = 0;  // from the text's left edge to the label's right edge
    int top = 0;
    int bottom = 0;
    std::vector<std::pair<int, int>> boxes;  // left, right
  };

  const TBoxLayout& MeasureBoxes(HDC hDC, const RECT& textRect);
  void FillBoxes(HDC hDC, const RECT& textRect, const TBoxLayout& layout) const;

  DWORD m_dwHighlightColor = 0x7FFF7F7F;
  bool m_bUseRound = false;
  DuiLib::CDuiString m_sKeyword;
  std::vector<int> m_vecMatchPos;
  TBoxLayout m_layout;
  int m_iMeasureCount = 0;
  long long m_measuredUnits = 0;  // text units measured for boxes, in all
};
