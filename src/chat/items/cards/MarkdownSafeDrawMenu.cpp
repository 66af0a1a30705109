/*
 * Paints the items of the card menu by hand: background first, then the icons, then the right-hand
 * text, then the main text in whatever width is left. Positions are worked out in the menu's
 * design units and turned into pixels just before drawing. Separators go to the base class, and
 * items that are not owner-painted are left alone. The icon step reports the width it used, which
 * the text step needs to keep clear of the pictures.
 */
#include "chat/items/cards/MarkdownSafeDrawMenu.h"

#include "chat/items/richtext/RichText.h"
#include "vadorar/StringT.h"
#include "win32/GdiPlus.h"

namespace {

constexpr int kMdmFontSize = 12;  // design units
constexpr int kMdmTextInset = 2;  // above and below the texts

bool MdmIsEmpty(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }

// GDI+ takes a width and a height where RECT has a right and a bottom: {10, 5, 110, 25} becomes x
// 10, y 5, width 100, height 20.
Gdiplus::RectF MdmLayout(const RECT& px) {
  return Gdiplus::RectF(static_cast<Gdiplus::REAL>(px.left), static_cast<Gdiplus::REAL>(px.top),
                        static_cast<Gdiplus::REAL>(px.right - px.left),
                        static_cast<Gdiplus::REAL>(px.bottom - px.top));
}

}  // namespace

int CMarkdownSafeDrawMenu::DrawItemIcon(const Skarn::CDrawMenuItem& item, HDC hDC, const RECT& rc,
                                        bool right) {
  // A hot item, or one whose icon is set to stay highlighted, shows its highlighted picture.
  const bool highlighted = item.bHovered || item.bChecked;
  // Stays null for a left icon that is not visible, which ends in the return of 0, so the caller
  // reserves no room for it.
  const Skarn::CDrawMenuIcon* icon = nullptr;
  int frame = 0;
  if (right) {
    // The hover picture replaces the normal one only when it has a name; without one the normal
    // right icon and its frame stay.
    const bool hover = item.bHovered && !item.strHoverRightIcon.IsEmpty();
    icon = GetIconList(hover ? item.strHoverRightIcon : item.strRightIcon);
    frame = hover ? item.nHoverRightIconFrame : item.nRightIconFrame;
  } else if (item.bIconVisible) {
    const bool hover = item.bHovered && !item.strHighlightIcon.IsEmpty();
    icon = GetIconList(hover ? item.strHighlightIcon : item.strIcon);
    // The frame follows the highlight even when the picture does not change: a checked item that
    // is not hovered draws its normal icon at the highlight frame.
    frame = highlighted ? item.nIconHighlightFrame : item.nIconFrame;
  }
  if (!icon) return 0;
  // Centres the icon: in an item from 100 to 132, a 16-high icon starts at 100 + (32 - 16) / 2 =
  // 108.
  const int top = rc.top + (rc.bottom - rc.top - icon->nHeight) / 2;
  const int left =
      right ? rc.right - GetRightIconMargin() - icon->nWidth : rc.left + GetLeftIconMargin();
  icon->Draw(hDC, ToPixel(RECT{left, top, left + icon->nWidth, top + icon->nHeight}), frame);
  return icon->nWidth;
}

void CMarkdownSafeDrawMenu::DrawMenuItem(Skarn::CDrawMenuItem* pItem, HDC hDC) {
  if (!pItem || !hDC || (!IsOwnerPaint() && !pItem->bOwnerPaint)) return;
  if (pItem->bSeparator) {
    Skarn::CSafeDrawMenu::DrawMenuItem(pItem, hDC);
    return;
  }
  Skarn::CDrawMenuItem& item = *pItem;
  const RECT rc = GetMenuItemRect(item.nID);
  if (MdmIsEmpty(rc)) return;
  DrawMenuItemBk(pItem, hDC);

  const int leftIcon = DrawItemIcon(item, hDC, rc, false);
  const int rightIcon = DrawItemIcon(item, hDC, rc, true);
  // With an inner margin of 12, an icon 16 wide and an icon margin of 8, the text starts 12 + 16 +
  // 8 = 36 from the item's left edge.
  RECT text = {rc.left + GetLeftInnerMargin(), rc.top + kMdmTextInset,
               rc.right - GetRightInnerMargin(), rc.bottom - kMdmTextInset};
  // An icon moves the texts by its width and its margin, as the library's items do.
  if (leftIcon > 0) text.left += leftIcon + GetLeftIconMargin();
  if (rightIcon > 0) text.right -= rightIcon + GetRightIconMargin();
  Gdiplus::RectF layout = MdmLayout(ToPixel(text));
  if (layout.Width <= 0 || layout.Height <= 0) return;

  Gdiplus::Graphics graphics(hDC);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
  // Laid out as the menu measured its width (no padding around the text), so the widest
  // item's text fits and is not cut.
  Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
  format.SetAlignment(item.bOnlyDisplay && IsMenuOnlyDisplayCenter()
                          ? Gdiplus::StringAlignmentCenter
                          : Gdiplus::StringAlignmentNear);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  format.SetTrimming(Gdiplus::StringTrimmingEllipsisWord);
  format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);

  const int size = item.bOnlyDisplay ? GetMenuOnlyDisplayTextFontSize() : kMdmFontSize;
  const Vrel::CStringW face = richtext::GetSymbolFontName();
  // A family that is not installed would leave the font unusable, so the generic sans serif stands
  // in for it.
  Gdiplus::FontFamily family(face.GetString());
  const Gdiplus::Font font(family.IsAvailable() ? &family : Gdiplus::FontFamily::GenericSansSerif(),
                           static_cast<Gdiplus::REAL>(ToPixel(size)),
                           item.bBold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular,
                           Gdiplus::UnitPixel);

  // The right-hand text goes first because its measured width is taken off the layout: 40 out of
  // 150 leaves 110, and the main text is trimmed to that instead of running under it.
  if (!item.strRightText.IsEmpty()) {
    Gdiplus::StringFormat far(&format);
    far.SetAlignment(Gdiplus::StringAlignmentFar);
    const COLORREF color = ItemTextColor(item, true);
    // A COLORREF has no alpha and keeps its channels in another order than GDI+, so they are
    // passed one by one with full opacity.
    const Gdiplus::SolidBrush brush(
        Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color)));
    graphics.DrawString(item.strRightText.GetData(), item.strRightText.GetLength(), &font, layout,
                        &far, &brush);
    Gdiplus::RectF measured;
    graphics.MeasureString(item.strRightText.GetData(), item.strRightText.GetLength(), &font,
                           layout, &far, &measured);
    layout.Width -= measured.Width;
  }
  if (item.strText.IsEmpty() || layout.Width <= 0) return;
  const COLORREF color = ItemTextColor(item, false);
  const Gdiplus::SolidBrush brush(
      Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color)));
  graphics.DrawString(item.strText.GetData(), item.strText.GetLength(), &font, layout, &format,
                      &brush);
}
