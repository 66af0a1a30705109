// Strings in a layout rectangle: broken into lines (unless no-wrap), limited to the lines
// the rectangle holds, trimmed, aligned; measured and drawn from the same layout, on the
// text engine every other caller uses.

#include <algorithm>
#include <climits>
#include <cmath>

#include "win32/gdi/TextEngine.h"
#include "win32/gdiplus/GdiPlusData.h"

namespace Gdiplus {

namespace {

// Line breaks do not count as blanks, so scans over trailing blanks stop at the end of a line.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// "head...tail": the last part of a path kept whole, as much of its start as fits.
std::u16string PathEllipsis(pt::TextEngine& engine, const pt::FontSpec& font,
                            std::u16string_view run, int maxWidth) {
  size_t slash = run.find_last_of(u"\\/");
  // With no separator, or just a leading one, there is no head to shorten, so the end is cut
  // instead.
  if (slash == std::u16string_view::npos || slash == 0) {
    size_t keep = pt::FitWithEllipsis(engine, font, run, maxWidth);
    return std::u16string(run.substr(0, keep)) + std::u16string(pt::kEllipsis);
  }
  std::u16string tail(run.substr(slash));
  // The tail is kept even when it is wider than the space. Room then goes negative, is raised to 0
  // for the fit, and the result can exceed maxWidth.
  int room = maxWidth - engine.Width(font, tail);
  size_t keep = pt::FitWithEllipsis(engine, font, run.substr(0, slash), std::max(room, 0));
  return std::u16string(run.substr(0, keep)) + std::u16string(pt::kEllipsis) + tail;
}

// Every path through here adds an ellipsis, even if the run would fit, because the caller also
// uses it to mark hidden lines.
std::u16string Trimmed(pt::TextEngine& engine, const pt::FontSpec& font, std::u16string_view run,
                       StringTrimming trimming, int maxWidth) {
  if (trimming == StringTrimmingEllipsisPath) return PathEllipsis(engine, font, run, maxWidth);
  size_t keep = pt::FitWithEllipsis(engine, font, run, maxWidth);
  if (trimming == StringTrimmingEllipsisWord) {
    // Back to the end of the last whole word that fits, when there is one.
    size_t blank = run.substr(0, keep).find_last_of(u" \t");
    // Steps back only when the cut splits a word. With "one two three" and keep 9 the cut falls
    // after the first "t" of "three" and returns to 7, giving "one two" and the ellipsis. With
    // keep 7 the next character is a blank, so nothing moves. A single long word stays cut inside.
    if (blank != std::u16string_view::npos && keep < run.size() && !IsBlank(run[keep])) {
      keep = blank;
      while (keep > 0 && IsBlank(run[keep - 1])) --keep;
    }
  }
  return std::u16string(run.substr(0, keep)) + std::u16string(pt::kEllipsis);
}

// Negative room gives a negative offset: centred text 10 too wide starts 5 before the edge and
// sticks out on both sides.
double AlignedOffset(StringAlignment align, double room) {
  return align == StringAlignmentCenter ? room / 2 : align == StringAlignmentFar ? room : 0;
}

}  // namespace

// A zero width or height means no limit in that direction, which is how the overloads taking a
// point ask for free text. Lines are first built with sizes alone and placed once the number shown
// is known, since vertical alignment needs the height of the block.
StringLayout LayOutString(const pt::FontSpec& font, std::u16string_view text, const RectF& layout,
                          const StringFormat* format) {
  pt::TextEngine& engine = pt::CurrentTextEngine();
  const StringFormat& f = format ? *format : *StringFormat::GenericDefault();
  const INT flags = f.GetFormatFlags();
  StringLayout out;
  // Ampersands are ordinary characters here, not mnemonic marks.
  out.drawTextFormat = DT_NOPREFIX;
  if (text.empty()) {
    out.bounds = pt::RealRect{layout.X, layout.Y, 0, 0};
    return out;
  }
  const int lineHeight = engine.Metrics(font).height;
  // Non-typographic formats leave a sixth of the font size free on both sides: 2 for a size of 12.
  const double padding = f.IsTypographic() ? 0 : font.pixelSize / 6;
  const bool boundedWidth = layout.Width > 0;
  const bool boundedHeight = layout.Height > 0;
  const bool wrap = boundedWidth && !(flags & StringFormatFlagsNoWrap);
  // The padding comes off both sides: width 100 with padding 2 leaves 96. A rectangle narrower
  // than its padding leaves 0 rather than a negative width.
  const int room =
      boundedWidth ? std::max(0, int(std::floor(layout.Width - 2 * padding))) : INT_MAX;

  std::vector<pt::LineSpan> spans = engine.BreakLines(font, text, wrap ? room : INT_MAX);
  if (flags & StringFormatFlagsMeasureTrailingSpaces) {
    for (pt::LineSpan& s : spans) {
      // Takes the blanks following the line into its span and measures it again, so that they
      // count in the width and in the alignment below.
      size_t end = s.start + s.length;
      while (end < text.size() && IsBlank(text[end])) ++end;
      if (end != s.start + s.length) {
        s.length = end - s.start;
        s.width = engine.Width(font, text.substr(s.start, s.length));
      }
    }
  }

  // Lines the rectangle holds: whole ones only with the line limit, else also the one cut
  // by the bottom edge. The first line always shows without the limit.
  size_t shown = spans.size();
  if (boundedHeight) {
    // A height of 50 with lines of 20 gives 2.5: two lines with the limit, three without. With the
    // limit, a height below one line shows none.
    double fit = layout.Height / lineHeight;
    size_t most = (flags & StringFormatFlagsLineLimit)
                      ? size_t(std::floor(fit + 1e-9))
                      : std::max<size_t>(1, size_t(std::ceil(fit - 1e-9)));
    shown = std::min(shown, most);
  }
  const StringTrimming trimming = f.GetTrimming();
  const bool ellipsis = trimming >= StringTrimmingEllipsisCharacter;
  for (size_t i = 0; i < shown; ++i) {
    const pt::LineSpan& s = spans[i];
    pt::TextLine line;
    std::u16string_view run = text.substr(s.start, s.length);
    int width = s.width;
    // True for the last visible line when further lines are hidden.
    bool cutAfter = i + 1 == shown && shown < spans.size();
    if (ellipsis && boundedWidth && (width > room || cutAfter)) {
      // The last line shown carries the ellipsis for everything after it.
      std::u16string_view rest = cutAfter ? text.substr(s.start) : run;
      // The remainder stops at the next hard break after the run, so the trimmed line does not
      // pull in text from a later paragraph.
      size_t hard = rest.find_first_of(u"\r\n");
      if (cutAfter && hard != std::u16string_view::npos && hard >= run.size())
        rest = rest.substr(0, hard);
      line.text = Trimmed(engine, font, rest, trimming, room);
      // Measured again because trimming changed the text, and a kept path tail may be wider than
      // the room.
      width = engine.Width(font, line.text);
    } else {
      line.text = std::u16string(run);
    }
    // The width is parked in the right edge until the placing loop reads it back.
    line.box = RECT{0, 0, width, lineHeight};
    out.lines.push_back(std::move(line));
    out.codepointsFitted = static_cast<int>(s.start + s.length);
  }
  // When no line is hidden the whole text counts as fitted, including blanks or breaks the spans
  // leave out. The count is in UTF-16 units.
  if (shown == spans.size()) out.codepointsFitted = static_cast<int>(text.size());
  out.linesFilled = static_cast<int>(shown);

  const double blockHeight = double(lineHeight) * shown;
  // Without a height, Y is the anchor: a block of 40 at Y 100 starts at 80 when centred and at 60
  // when far. With a height of 100 at Y 0, the same block centred starts at 30.
  double top = boundedHeight
                   ? layout.Y + AlignedOffset(f.GetLineAlignment(), layout.Height - blockHeight)
                   : layout.Y - AlignedOffset(f.GetLineAlignment(), blockHeight);
  double left = layout.X + padding, right = left;
  for (size_t i = 0; i < out.lines.size(); ++i) {
    pt::TextLine& line = out.lines[i];
    int width = line.box.right;
    // Without a width, X is the anchor of the padded line. At X 100 with padding 2 and width 50,
    // far puts the text at 48 to 98, so that its padding ends at 100; center puts it at 75 to 125.
    double x = boundedWidth
                   ? layout.X + padding + AlignedOffset(f.GetAlignment(), room - width)
                   : layout.X + padding - AlignedOffset(f.GetAlignment(), width + 2 * padding);
    double y = top + double(lineHeight) * i;
    // Only the left and top are rounded; adding the whole width and height keeps the box at its
    // measured size.
    line.box = RECT{LONG(std::lround(x)), LONG(std::lround(y)), LONG(std::lround(x)) + width,
                    LONG(std::lround(y)) + lineHeight};
    if (i == 0 || x < left) left = x;
    if (i == 0 || x + width > right) right = x + width;
  }
  // The bounds keep their fractions, unlike the line boxes, and take the padding back in on both
  // sides.
  out.bounds = pt::RealRect{left - padding, top, (right - left) + 2 * padding, blockHeight};

  // Repeats the chosen layout as DrawText flags for the display item; DrawString also reads the
  // no-clip flag back from it.
  UINT& dt = out.drawTextFormat;
  if (f.GetAlignment() == StringAlignmentCenter) dt |= DT_CENTER;
  if (f.GetAlignment() == StringAlignmentFar) dt |= DT_RIGHT;
  if (f.GetLineAlignment() == StringAlignmentCenter) dt |= DT_VCENTER;
  if (f.GetLineAlignment() == StringAlignmentFar) dt |= DT_BOTTOM;
  dt |= wrap ? DT_WORDBREAK : DT_SINGLELINE;
  if (flags & StringFormatFlagsNoClip) dt |= DT_NOCLIP;
  if (trimming == StringTrimmingEllipsisPath) dt |= DT_PATH_ELLIPSIS;
  if (trimming == StringTrimmingEllipsisWord) dt |= DT_WORD_ELLIPSIS;
  if (trimming == StringTrimmingEllipsisCharacter) dt |= DT_END_ELLIPSIS;
  return out;
}

namespace {

// Any negative length means up to the terminator, and null gives an empty run.
std::u16string_view TextRun(const WCHAR* string, INT length) {
  if (!string) return {};
  return length < 0 ? std::u16string_view(string) : std::u16string_view(string, size_t(length));
}

}  // namespace

Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const RectF& layout,
                            const StringFormat* format, const Brush* brush) {
  GraphicsData& g = *data_;
  // An earlier error explains a missing target better than a general one, so it is reported first.
  if (!g.Target()) return SetStatus(lastStatus_ != Ok ? lastStatus_ : InvalidParameter);
  if (!string || !font || !brush || !font->IsAvailable()) return SetStatus(InvalidParameter);
  if (!g.transform.Identity()) return SetStatus(NotImplemented);
  std::u16string_view text = TextRun(string, length);
  pt::FontSpec spec = font->Data().Spec(g.Dpi());
  StringLayout laid = LayOutString(spec, text, layout, format);
  // Empty text, or a line limit that leaves no line, succeeds without drawing.
  if (laid.lines.empty()) return Ok;

  pt::DisplayItem item;
  item.kind = pt::DisplayKind::Text;
  for (size_t i = 0; i < laid.lines.size(); ++i) {
    if (i) item.text += u'\n';
    item.text += laid.lines[i].text;
  }
  bool bounded = layout.Width > 0 && layout.Height > 0;
  // Both sizes are needed for the layout rectangle to serve as the item's area; otherwise the
  // measured bounds take its place.
  item.rect = bounded ? CoveringRect(pt::RealRect{layout.X, layout.Y, layout.Width, layout.Height})
                      : CoveringRect(laid.bounds);
  ARGB argb = brush->PaintColor();
  item.color = Color(argb).ToCOLORREF();
  // A COLORREF has no alpha, so the full colour travels separately.
  item.shape.argb = argb;
  item.shape.antialias = g.textHint != TextRenderingHintSingleBitPerPixel &&
                         g.textHint != TextRenderingHintSingleBitPerPixelGridFit;
  item.font = spec;
  item.format = laid.drawTextFormat;
  // Moving empties the layout's lines, so this has to follow the loop that joins their text.
  item.lines = std::move(laid.lines);

  // The layout rectangle clips the text unless the format says otherwise.
  const pt::Region* clip = g.Clip();
  std::optional<pt::Region> cut;
  if (bounded && !(item.format & DT_NOCLIP)) {
    // Works on a copy, leaving the Graphics' own clip unchanged. The copy is declared outside the
    // block because clip points to it until Draw returns.
    cut = clip ? *clip : pt::Region::Rect(item.rect);
    cut->Intersect(item.rect);
    clip = &*cut;
  }
  g.Target()->Draw(std::move(item), clip);
  return Ok;
}

// The zero size turns off wrapping, the line limit and layout clipping, and makes the origin the
// anchor for alignment.
Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                            const Brush* brush) {
  return DrawString(string, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, brush);
}

Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                            const StringFormat* format, const Brush* brush) {
  return DrawString(string, length, font, RectF(origin.X, origin.Y, 0, 0), format, brush);
}

// The outputs are written only on success. Unlike DrawString, this accepts any transform, and the
// result does not take it into account.
Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font,
                               const RectF& layout, const StringFormat* format, RectF* bounding,
                               INT* codepointsFitted, INT* linesFilled) const {
  if (!data_->Target()) return SetStatus(lastStatus_ != Ok ? lastStatus_ : InvalidParameter);
  if (!string || !font || !bounding || !font->IsAvailable()) return SetStatus(InvalidParameter);
  StringLayout laid =
      LayOutString(font->Data().Spec(data_->Dpi()), TextRun(string, length), layout, format);
  *bounding = RectF(REAL(laid.bounds.x), REAL(laid.bounds.y), REAL(laid.bounds.width),
                    REAL(laid.bounds.height));
  // The two counts are optional, while the bounding rectangle is required.
  if (codepointsFitted) *codepointsFitted = laid.codepointsFitted;
  if (linesFilled) *linesFilled = laid.linesFilled;
  return Ok;
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font,
                               const RectF& layout, RectF* bounding) const {
  return MeasureString(string, length, font, layout, nullptr, bounding);
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font,
                               const PointF& origin, const StringFormat* format,
                               RectF* bounding) const {
  return MeasureString(string, length, font, RectF(origin.X, origin.Y, 0, 0), format, bounding);
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font,
                               const PointF& origin, RectF* bounding) const {
  return MeasureString(string, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, bounding);
}

}  // namespace Gdiplus
