// Text on a DC: measured, broken and placed by the current text engine.

#include "win32/WinGdi.h"

#include <algorithm>
#include <memory>

#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/gdi/GdiTable.h"
#include "win32/gdi/TextLayout.h"

using pt::DcFromHandle;
using pt::DcObject;
using pt::DisplayItem;
using pt::DisplayKind;
using pt::GdiTable;

namespace {

// Returns shared ownership because callers work through a plain reference to the spec: they hold
// the pointer in `kept` so the spec outlives its use. With no font selected, a new spec is built
// from the default GUI font on each call.
std::shared_ptr<const pt::FontSpec> FontOf(const DcObject& dc) {
  pt::TextEngine& engine = pt::CurrentTextEngine();
  if (dc.state.font) return dc.state.font->SpecFor(engine);
  return std::make_shared<const pt::FontSpec>(engine.SpecFromLogFont(pt::DefaultGuiLogFont()));
}

// Null text gives an empty view whatever the length says, and a negative length means the text
// ends at its terminator.
std::u16string_view TextArgument(LPCWSTR text, int length) {
  if (!text) return {};
  return length < 0 ? pt::WideView(text) : std::u16string_view(text, static_cast<size_t>(length));
}

// Records the lines as one display item. Its text is the lines joined by newlines, so "ab" and "c"
// become "ab\nc", and its background is set only when `opaque` asks for it.
void DrawLines(DcObject& dc, const pt::FontSpec& font, std::vector<pt::TextLine> lines,
               const RECT& bounds, UINT format, bool opaque, const pt::Region* clip) {
  DisplayItem item;
  item.kind = DisplayKind::Text;
  item.rect = bounds;
  item.color = dc.state.textColor;
  item.font = font;
  item.format = format;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) item.text += u'\n';
    item.text += lines[i].text;
  }
  // Moved only after the loop above has copied each line's text.
  item.lines = std::move(lines);
  if (opaque) item.background = dc.state.bkColor;
  dc.Target()->Draw(std::move(item), clip);
}

}  // namespace

// One layout serves both uses: DT_CALCRECT returns its size without drawing, otherwise the same
// block is drawn.
int DrawTextW(HDC hdc, LPCWSTR text, int length, LPRECT rect, UINT format) {
  auto dc = DcFromHandle(hdc);
  if (!dc || !rect) return 0;
  const std::shared_ptr<const pt::FontSpec> kept = FontOf(*dc);
  const pt::FontSpec& font = *kept;
  pt::TextBlock block =
      pt::LayoutText(pt::CurrentTextEngine(), font, TextArgument(text, length), *rect, format);
  if (format & DT_CALCRECT) {
    // Only the size is taken from the block; the caller's left and top stay. With left 10 and a
    // block from 15 to 55, right becomes 50.
    rect->right = rect->left + (block.bounds.right - block.bounds.left);
    rect->bottom = rect->top + block.height;
    return block.height;
  }
  // Without DT_NOCLIP the text stays inside the rectangle.
  std::optional<pt::Region> clip = dc->state.clip;
  if (!(format & DT_NOCLIP)) {
    // `clip` is a copy, so narrowing it leaves the DC's own clip as it was.
    if (clip) clip->Intersect(*rect);
    else clip = pt::Region::Rect(*rect);
  }
  // A block whose lines are all empty records nothing, yet its return value is still reported.
  bool hasText = std::any_of(block.lines.begin(), block.lines.end(),
                             [](const pt::TextLine& l) { return !l.text.empty(); });
  if (hasText)
    DrawLines(*dc, font, std::move(block.lines), block.bounds, format, dc->state.bkMode == OPAQUE,
              clip ? &*clip : nullptr);
  return block.returnValue;
}

// The height comes from the font alone, so an empty string still has one line's height. A negative
// length fails here, whereas DrawTextW reads it as terminated text.
BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int length, LPSIZE size) {
  auto dc = DcFromHandle(hdc);
  if (!dc || !size || length < 0) return FALSE;
  const std::shared_ptr<const pt::FontSpec> kept = FontOf(*dc);
  const pt::FontSpec& font = *kept;
  pt::TextEngine& engine = pt::CurrentTextEngine();
  size->cx = engine.Width(font, TextArgument(text, length));
  size->cy = engine.Metrics(font).height;
  return TRUE;
}

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                 const INT*) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return FALSE;
  std::u16string_view run = TextArgument(text, static_cast<int>(length));
  std::optional<pt::Region> clip = dc->state.clip;
  // The fill comes before the text and before the ETO_CLIPPED narrowing, so it is bound only by
  // the DC's clip.
  if (rect && (options & ETO_OPAQUE)) {
    DisplayItem fill;
    fill.kind = DisplayKind::FillRect;
    fill.rect = *rect;
    fill.color = dc->state.bkColor;
    dc->Target()->Draw(std::move(fill), dc->Clip());
  }
  if (rect && (options & ETO_CLIPPED)) {
    if (clip) clip->Intersect(*rect);
    else clip = pt::Region::Rect(*rect);
  }
  // Tested after the fill, so a call with no text still paints an opaque rectangle and succeeds.
  if (run.empty()) return TRUE;
  const std::shared_ptr<const pt::FontSpec> kept = FontOf(*dc);
  const pt::FontSpec& font = *kept;
  pt::TextEngine& engine = pt::CurrentTextEngine();
  int width = engine.Width(font, run);
  int height = engine.Metrics(font).height;
  // The given point is the top left of the box: x 10, y 20, width 30 and height 16 give {10, 20,
  // 40, 36}.
  pt::TextLine line{std::u16string(run), RECT{x, y, x + width, y + height}};
  // Once the rectangle has been filled the line carries no background of its own; otherwise the
  // background mode decides.
  bool opaque = dc->state.bkMode == OPAQUE && !(rect && (options & ETO_OPAQUE));
  RECT bounds = line.box;
  DrawLines(*dc, font, {line}, bounds, DT_SINGLELINE | DT_NOPREFIX, opaque,
            clip ? &*clip : nullptr);
  return TRUE;
}

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int length) {
  // Checked before the cast, which would turn -1 into a huge count.
  if (length < 0) return FALSE;
  return ExtTextOutW(hdc, x, y, 0, nullptr, text, static_cast<UINT>(length), nullptr);
}

BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW metrics) {
  auto dc = DcFromHandle(hdc);
  if (!dc || !metrics) return FALSE;
  const std::shared_ptr<const pt::FontSpec> kept = FontOf(*dc);
  const pt::FontSpec& font = *kept;
  pt::FontMetrics m = pt::CurrentTextEngine().Metrics(font);
  // Built in a zeroed local, so fields not set below reach the caller as 0.
  TEXTMETRICW tm{};
  tm.tmHeight = m.height;
  tm.tmAscent = m.ascent;
  tm.tmDescent = m.descent;
  tm.tmInternalLeading = m.internalLeading;
  tm.tmAveCharWidth = m.averageCharWidth;
  tm.tmMaxCharWidth = m.maxCharWidth;
  tm.tmWeight = font.weight;
  tm.tmDigitizedAspectX = dc->Dpi();
  tm.tmDigitizedAspectY = dc->Dpi();
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFFFC;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = font.italic;
  tm.tmUnderlined = font.underline;
  tm.tmStruckOut = font.strikeOut;
  tm.tmCharSet = dc->state.font ? dc->state.font->font.lfCharSet : DEFAULT_CHARSET;
  *metrics = tm;
  return TRUE;
}
