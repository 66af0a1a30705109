#include "mainframe/menus/SessionDrawMenu.h"

#include <memory>
#include <string_view>

#include "duilib/HighContrast.h"
#include "duilib/RenderEngine.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "skarn/AccHelper.h"
#include "vadorar/StringT.h"
#include "win32/GdiPlus.h"

namespace {

constexpr int kSdmFontSize = 12;      // design units
constexpr int kSdmTextInset = 2;      // above and below the label
constexpr BYTE kSdmTextAlpha = 0xFE;  // the label's brush
constexpr const char16_t* kSdmOpen = u"( ";
constexpr const char16_t* kSdmClose = u" )";

Vrel::CStringW SdmString(std::u16string_view text) {
  return Vrel::CStringW(text.data(), static_cast<int>(text.size()));
}

}  // namespace

void CSessionDrawMenu::DrawMenuItem(Skarn::CDrawMenuItem* pItem, HDC hDC) {
  if (!pItem) return;
  if (pItem->nID != kNotifyCheckItemId) {
    Skarn::CSafeDrawMenu::DrawMenuItem(pItem, hDC);
    return;
  }
  DrawNotifyCheckItem(*pItem, hDC);
}

// "<before> ( <tip> )<after>", the label split at its placeholder; the pieces are laid out one
// after the other from the text box's left edge.
void CSessionDrawMenu::DrawNotifyCheckItem(Skarn::CDrawMenuItem& item, HDC hDC) {
  if (!hDC || (!IsOwnerPaint() && !item.bOwnerPaint)) return;
  const RECT rc = GetMenuItemRect(kNotifyCheckItemId);
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  const int height = rc.bottom - rc.top;
  const bool highContrast = DuiLib::HighContrastSupportAndModeON();

  const RECT px = ToPixel(rc);
  if (highContrast) {
    DuiLib::CRenderEngine::DrawColor(
        hDC, px,
        DuiLib::HighContrastGetColor(item.bHovered ? DuiLib::kHcSelected : DuiLib::kHcBackground));
  } else {
    DrawPic(hDC, item.bHovered ? GetSelectedPic() : GetNormalItemPic(), px);
  }

  int iconWidth = 0;
  if (const Skarn::CDrawMenuIcon* icon =
          item.strIcon.IsEmpty() ? nullptr : GetIconList(item.strIcon)) {
    iconWidth = icon->nWidth;
    const int left = rc.left + GetLeftInnerMargin();
    const int top = rc.top + (height - icon->nHeight) / 2;
    if (item.bIconVisible)
      icon->Draw(hDC, ToPixel(RECT{left, top, left + icon->nWidth, top + icon->nHeight}),
                 item.bHovered || item.bChecked ? item.nIconHighlightFrame : item.nIconFrame);
  }

  const std::u16string_view label = item.strText.View();
  const size_t placeholder = label.find(u"%s");
  if (placeholder == std::u16string_view::npos || placeholder == 0) return;
  const std::u16string_view before = label.substr(0, placeholder);
  const std::u16string_view after = label.substr(placeholder + 2);

  const RECT box = ToPixel(
      RECT{rc.left + GetLeftInnerMargin() + (iconWidth > 0 ? GetLeftIconMargin() + iconWidth : 0),
           rc.top + kSdmTextInset, rc.right - GetRightInnerMargin(), rc.bottom - kSdmTextInset});
  Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(box.left), static_cast<Gdiplus::REAL>(box.top),
                        static_cast<Gdiplus::REAL>(box.right - box.left),
                        static_cast<Gdiplus::REAL>(box.bottom - box.top));

  auto graphics = std::make_unique<Gdiplus::Graphics>(hDC);
  graphics->SetSmoothingMode(Gdiplus::SmoothingModeNone);
  graphics->SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
  auto format =
      std::make_unique<Gdiplus::StringFormat>(Gdiplus::StringFormat::GenericTypographic());
  format->SetAlignment(item.bOnlyDisplay && IsMenuOnlyDisplayCenter()
                           ? Gdiplus::StringAlignmentCenter
                           : Gdiplus::StringAlignmentNear);
  format->SetLineAlignment(Gdiplus::StringAlignmentCenter);
  format->SetTrimming(Gdiplus::StringTrimmingEllipsisWord);
  format->SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap |
                         Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                         Gdiplus::StringFormatFlagsNoClip);

  COLORREF color = !item.bEnabled  ? GetMenuDisabledTextColor()
                   : item.bHovered ? GetMenuHotTextColor()
                                   : GetMenuTextColor();
  if (item.bHasTextColor)
    color = !item.bEnabled ? item.crDisabledText : item.bHovered ? item.crHotText : item.crText;
  if (item.bOnlyDisplay) color = GetMenuOnlyDisplayTextColor();
  if (highContrast)
    color = DuiLib::CHighContrast::RgbFromAbgr(
        DuiLib::GetHighContrastTextColor(item.bEnabled, item.bHovered));
  auto brush = std::make_unique<Gdiplus::SolidBrush>(
      Gdiplus::Color(kSdmTextAlpha, GetRValue(color), GetGValue(color), GetBValue(color)));

  Gdiplus::FontFamily family(Skarn::GetDefaultFontFamily());
  auto font = std::make_unique<Gdiplus::Font>(
      family.IsAvailable() ? &family : Gdiplus::FontFamily::GenericSansSerif(),
      static_cast<Gdiplus::REAL>(ToPixel(kSdmFontSize)),
      item.bBold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);

  // Draws a piece at the layout's left edge and moves the edge past it.
  auto piece = [&](const Vrel::CStringW& text) {
    graphics->DrawString(text.GetString(), text.GetLength(), font.get(), layout, format.get(),
                         brush.get());
    layout.X += CSessionMenuHelper::MeasureTextSize(*graphics, text, *font, *format).first;
  };
  piece(SdmString(before));
  piece(Vrel::CStringW(kSdmOpen));
  if (const Skarn::CDrawMenuIcon* tip = GetIconList(item.bEnabled ? kTipIcon : kTipIconDisabled)) {
    const int left = ToLogic(static_cast<int>(layout.X));
    const int top = rc.top + (height - tip->nHeight) / 2;
    const RECT tipBox = {left, top, left + tip->nWidth, top + tip->nHeight};
    tip->Draw(hDC, ToPixel(tipBox), 0);
    layout.X = static_cast<Gdiplus::REAL>(ToPixel(tipBox.right));
    layout.Width -= static_cast<Gdiplus::REAL>(ToPixel(tip->nWidth));
  }
  piece(Vrel::CStringW(kSdmClose));
  if (!after.empty()) piece(SdmString(after));
}
