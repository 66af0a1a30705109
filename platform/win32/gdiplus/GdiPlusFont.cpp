// Font families and fonts: a family name, an em size in a unit and a style, turned into the
// text engine's font at the resolution of whatever measures or draws with it.

#include <algorithm>
#include <cmath>

#include "win32/gdi/TextEngine.h"
#include "win32/gdiplus/GdiPlusData.h"

namespace Gdiplus {

namespace {

// Checks font requests and stores them as FontData, which Spec turns into pixels only once a
// resolution is known. Fonts built from a LOGFONT or a DC go through FromLogFont and are held in
// pixels; those built from a family keep the caller's size and unit. A constructor that fails
// leaves the font unavailable with an error status, and the height, family and LOGFONT queries
// test for that. Bold is stored both as a style flag and as a weight, and the weight is what
// reaches the text engine.
void CopyFaceName(WCHAR (&to)[LF_FACESIZE], std::u16string_view name) {
  // One place is kept for the terminator, so longer names are cut.
  size_t n = std::min(name.size(), size_t(LF_FACESIZE - 1));
  std::copy_n(name.data(), n, to);
  to[n] = 0;
}

// A string view must not be built from a null pointer, so null becomes the empty name.
std::u16string_view FaceNameOf(const WCHAR* name) {
  return name ? std::u16string_view(name) : std::u16string_view();
}

// Pixels per unit at a resolution; 0 for a unit a font cannot have.
double PixelsPer(Unit unit, double dpi) {
  // At 96 dpi, 12 points are 12 * 96 / 72 = 16 pixels and 300 document units are 96 pixels. World
  // units count as pixels here.
  switch (unit) {
    case UnitWorld:
    case UnitPixel: return 1;
    case UnitPoint: return dpi / 72;
    case UnitInch: return dpi;
    case UnitDocument: return dpi / 300;
    case UnitMillimeter: return dpi / 25.4;
    case UnitDisplay: return 0;
  }
  return 0;
}

}  // namespace

pt::FontSpec FontData::Spec(double dpi) const {
  pt::FontSpec spec;
  spec.face = family;
  spec.pixelSize = size * PixelsPer(unit, dpi);
  // The weight is passed on by itself; the bold flag in the style is not consulted.
  spec.weight = weight;
  spec.italic = (style & FontStyleItalic) != 0;
  spec.underline = (style & FontStyleUnderline) != 0;
  spec.strikeOut = (style & FontStyleStrikeout) != 0;
  return spec;
}

// ---- families --------------------------------------------------------------------------

FontFamily::FontFamily() = default;

FontFamily::FontFamily(const WCHAR* name, const FontCollection*) {
  std::u16string_view n = FaceNameOf(name);
  if (n.empty()) {
    SetStatus(InvalidParameter);
    return;
  }
  // The name is stored before the lookup, so an unknown family still reports the name it was asked
  // for.
  CopyFaceName(name_, n);
  available_ = pt::IsKnownFontFamily(n);
  if (!available_) SetStatus(FontFamilyNotFound);
}

FontFamily* FontFamily::Clone() const {
  auto* copy = new FontFamily();
  std::copy_n(name_, LF_FACESIZE, copy->name_);
  copy->available_ = available_;
  return copy;
}

Status FontFamily::GetFamilyName(WCHAR name[LF_FACESIZE], LANGID) const {
  if (!name) return SetStatus(InvalidParameter);
  // The buffer is filled even when the family is unavailable; the status tells the two cases
  // apart.
  std::copy_n(name_, LF_FACESIZE, name);
  return available_ ? Ok : SetStatus(InvalidParameter);
}

const FontFamily* FontFamily::GenericSansSerif() {
  // Made on first use and kept for the life of the process. Callers share this one object and must
  // not delete it.
  static const FontFamily* family = new FontFamily(u"sans-serif");
  return family;
}

const FontFamily* FontFamily::GenericSerif() {
  static const FontFamily* family = new FontFamily(u"serif");
  return family;
}

const FontFamily* FontFamily::GenericMonospace() {
  static const FontFamily* family = new FontFamily(u"monospace");
  return family;
}

// ---- fonts -----------------------------------------------------------------------------

namespace {

// A font from a LOGFONT, whose height is in the DC's device pixels.
void FromLogFont(FontData& data, const LOGFONTW& lf) {
  pt::FontSpec spec = pt::CurrentTextEngine().SpecFromLogFont(lf);
  data.family = spec.face;
  data.size = static_cast<REAL>(spec.pixelSize);
  data.unit = UnitPixel;
  data.weight = spec.weight;
  // Weights from FW_SEMIBOLD (600) up are reported as bold, so 500 counts as regular, while
  // data.weight keeps the exact number.
  data.style = (spec.weight >= FW_SEMIBOLD ? FontStyleBold : 0) |
               (spec.italic ? FontStyleItalic : 0) | (spec.underline ? FontStyleUnderline : 0) |
               (spec.strikeOut ? FontStyleStrikeout : 0);
  data.available = true;
}

}  // namespace

Font::Font(HDC hdc) : data_(std::make_unique<FontData>()) {
  // Takes the font selected into the DC at this moment; selecting another later does not change
  // this object.
  std::shared_ptr<pt::DcObject> dc = pt::DcFromHandle(hdc);
  if (!dc || !dc->state.font) {
    SetStatus(InvalidParameter);
    return;
  }
  FromLogFont(*data_, dc->state.font->font);
}

Font::Font(HDC hdc, const LOGFONTW* logfont) : data_(std::make_unique<FontData>()) {
  if (!pt::DcFromHandle(hdc) || !logfont) {
    SetStatus(InvalidParameter);
    return;
  }
  FromLogFont(*data_, *logfont);
}

Font::Font(HDC hdc, HFONT hfont) : data_(std::make_unique<FontData>()) {
  auto font = pt::GdiTable::Instance().Find<pt::FontObject>(hfont, OBJ_FONT);
  if (!pt::DcFromHandle(hdc) || !font) {
    SetStatus(InvalidParameter);
    return;
  }
  FromLogFont(*data_, font->font);
}

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit)
    : data_(std::make_unique<FontData>()) {
  // The 96 only serves to test the unit: PixelsPer gives 0 for UnitDisplay and unknown units at
  // any resolution.
  if (!family || !std::isfinite(emSize) || emSize <= 0 || PixelsPer(unit, 96) == 0) {
    SetStatus(InvalidParameter);
    return;
  }
  WCHAR name[LF_FACESIZE] = {};
  if (!family->IsAvailable() || family->GetFamilyName(name) != Ok) {
    SetStatus(FontFamilyNotFound);
    return;
  }
  data_->family = name;
  data_->size = emSize;
  data_->unit = unit;
  data_->style = style;
  data_->weight = (style & FontStyleBold) ? FW_BOLD : FW_NORMAL;
  data_->available = true;
}

Font::Font(const WCHAR* familyName, REAL emSize, INT style, Unit unit,
           const FontCollection* collection)
    : data_(std::make_unique<FontData>()) {
  FontFamily family(familyName, collection);
  if (!family.IsAvailable()) {
    SetStatus(FontFamilyNotFound);
    return;
  }
  // The family constructor does the remaining checks; its data and status are then taken over
  // whole, a failure included.
  Font made(&family, emSize, style, unit);
  *data_ = *made.data_;
  SetStatus(made.GetLastStatus());
}

Font::~Font() = default;

Font* Font::Clone() const {
  // Made from a pixel size, then given this font's data (a LOGFONT's exact weight included).
  auto* copy = new Font(FontFamily::GenericSansSerif(), 1, FontStyleRegular, UnitPixel);
  *copy->data_ = *data_;
  // Replaces whatever status the placeholder font ended up with, so a clone of a failed font
  // reports the same failure.
  copy->lastStatus_ = lastStatus_;
  return copy;
}

BOOL Font::IsAvailable() const { return data_->available; }
REAL Font::GetSize() const { return data_->size; }
Unit Font::GetUnit() const { return data_->unit; }
INT Font::GetStyle() const { return data_->style; }

Status Font::GetFamily(FontFamily* family) const {
  if (!family) return SetStatus(InvalidParameter);
  if (!data_->available) return SetStatus(InvalidParameter);
  // Writes straight into the family's fields without looking the name up again.
  CopyFaceName(family->name_, data_->family);
  family->available_ = true;
  return Ok;
}

REAL Font::GetHeight(REAL dpi) const {
  if (!data_->available) return 0;
  return static_cast<REAL>(pt::CurrentTextEngine().Metrics(data_->Spec(dpi)).height);
}

REAL Font::GetHeight(const Graphics* graphics) const {
  if (!graphics) {
    SetStatus(InvalidParameter);
    return 0;
  }
  // A Graphics with neither DC nor surface answers 96 dpi, so a height still comes out.
  return GetHeight(static_cast<REAL>(graphics->Data().Dpi()));
}

Status Font::GetLogFontW(const Graphics* graphics, LOGFONTW* logfont) const {
  if (!graphics || !logfont || !data_->available) return SetStatus(InvalidParameter);
  // The size is converted at the resolution of graphics and then rounded to whole pixels: 10
  // points at 96 dpi are 13.33, which becomes 13.
  pt::FontSpec spec = data_->Spec(graphics->Data().Dpi());
  *logfont = pt::MakeLogFont(spec.face, static_cast<int>(std::lround(spec.pixelSize)), spec.weight);
  logfont->lfItalic = spec.italic;
  logfont->lfUnderline = spec.underline;
  logfont->lfStrikeOut = spec.strikeOut;
  return Ok;
}

}  // namespace Gdiplus
