#pragma once
// A label whose text is painted as an outlined, filled path with a soft grey shadow around
// it, for headlines over a picture. With a shadow size of 0 it is a plain label. Layouts
// create it under "WordArt".

#include "duilib/LabelUI.h"

class CWordArtUI : public DuiLib::CLabelUI {
 public:
  CWordArtUI() = default;
  LPCTSTR GetClass() const override;

  // "shadowsize": the shadow's reach in pixels (a decimal integer).
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintText(HDC hDC) override;

  int GetShadowSize() const { return m_nShadowSize; }
  void SetShadowSize(int size) { m_nShadowSize = size; }

 private:
  int m_nShadowSize = 0;
};
