#pragma once
// A vertical layout over a bubble picture whose upward tail stands at a chosen place along
// the top: the picture is cut into the part left of the tail, the tail and the part right of
// it, each drawn as a nine-grid, the tail kept at its width and the free width shared by the
// tip position. The picture is rendered once and kept. The layout is the root of its window
// (it draws from the window's top-left). Layouts create it under "UpTailVerticalLayout".

#include "duilib/VerticalLayoutUI.h"
#include "vadorar/StringT.h"

class CUpTailVertiaclLayoutUI : public DuiLib::CVerticalLayoutUI {
 public:
  CUpTailVertiaclLayoutUI() = default;
  ~CUpTailVertiaclLayoutUI() override;
  CUpTailVertiaclLayoutUI(const CUpTailVertiaclLayoutUI&) = delete;
  CUpTailVertiaclLayoutUI& operator=(const CUpTailVertiaclLayoutUI&) = delete;
  LPCTSTR GetClass() const override;

  // A picture of the module's resources ("TKIMGRES"); set before the first paint.
  void SetPictureName(const Vrel::CStringW& name) { m_strPicName = name; }
  // The tail's span in the picture (its left and right count), in picture pixels.
  void SetTipRect(const RECT& rc) { m_rcTip = rc; }
  // The nine-grid corners of each slice, in picture pixels.
  void SetCornerRect(const RECT& rc) { m_rcCorner = rc; }
  // The share of the free width left of the tail (0.5: centred).
  void SetTipPosition(float position) { m_fTipPos = position; }

  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  // Without a manager it paints nothing at all.
  bool PaintsOpaqueBackground() const override {
    return m_pManager && CVerticalLayoutUI::PaintsOpaqueBackground();
  }
  // Renders the picture into a bitmap of its size; a missing picture leaves none.
  void LoadTailPicture();

 private:
  friend class CUpTailVertiaclLayoutUITestApi;

  bool HasTailPicture() const { return m_hBitmap != nullptr; }

 protected:
  Vrel::CStringW m_strPicName;
  HBITMAP m_hBitmap = nullptr;
  int m_nPicWidth = 0;
  int m_nPicHeight = 0;
  RECT m_rcTip = {0, 0, 0, 0};
  RECT m_rcCorner = {0, 0, 0, 0};
  float m_fTipPos = 0.5f;
};
