#pragma once
// A list item that is one line of text: in a list or a combo it draws its text in the
// owner's item look (font, colours, text padding and text style) and, like every list item,
// selects itself and sends "itemclick" on a click. Its user data carries what the item
// stands for; a disabled item can be neither hovered nor picked.

#include "duilib/ListUI.h"

namespace DuiLib {

class CListLabelElementUI : public CListContainerElementUI {
 public:
  CListLabelElementUI() = default;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void SetOwner(CControlUI* owner) override;
  // The fixed height, else a row of 24 (logical).
  SIZE EstimateSize(SIZE available) override;
  void PaintText(HDC hDC) override;

 private:
  static constexpr int kDefaultHeight = 24;
};

}  // namespace DuiLib
