#pragma once
// The popup menu of the app cards' links and texts. It is the library's shared draw menu
// except for how item texts are drawn: in the symbol-capable font, so symbols and emoji in a
// link or a selected text show as themselves and not as boxes. Each text stays on one line;
// one too long for its item is cut at a word with an ellipsis.

#include "skarn/DrawMenu.h"

class CMarkdownSafeDrawMenu : public Skarn::CSafeDrawMenu {
 public:
  CMarkdownSafeDrawMenu() = default;
  ~CMarkdownSafeDrawMenu() override = default;

  void DrawMenuItem(Skarn::CDrawMenuItem* pItem, HDC hDC) override;

 private:
  // The item's icon on its left (right: on its right), placed from that edge by the icon
  // margin and centred on the item; its width in design units, 0 when it draws none.
  int DrawItemIcon(const Skarn::CDrawMenuItem& item, HDC hDC, const RECT& rc, bool right);
  // The colour of the item's text, or of its right-hand text, in the item's state.
  COLORREF TextColor(const Skarn::CDrawMenuItem& item, bool right) const;
};
