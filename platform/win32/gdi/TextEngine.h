#pragma once
// The one interface behind every text figure of the stand-in: GDI text calls, DirectUI's
// render engine and, later, rich-edit measurement all measure and break lines here, so
// the same text gives the same size everywhere. Positions and lengths are UTF-16 units.
//
// Two engines: pango with the stand-in's own DejaVu-only font configuration (the real
// one), and the fixed-metrics engine whose figures tests can compute by hand. Text engines
// are used on the UI thread; the pango engine also serialises its calls, so a stray call
// from another thread is slow rather than unsafe.

#include <string>
#include <string_view>
#include <vector>

#include "win32/gdi/DisplayList.h"
#include "win32/gdi/Font.h"

namespace pt {

struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int height = 0;  // line height = ascent + descent
  int internalLeading = 0;
  int averageCharWidth = 0;
  int maxCharWidth = 0;
};

struct LineSpan {
  size_t start = 0;   // UTF-16 offset into the text
  size_t length = 0;  // UTF-16 units, without the line break and trailing blanks
  int width = 0;      // pixels
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;

  virtual FontMetrics Metrics(const FontSpec& font) = 0;
  // Advance width in pixels of one line of text (line breaks are not interpreted).
  virtual int Width(const FontSpec& font, std::u16string_view run) = 0;
  // Lines of text no wider than maxWidth, broken after blanks where possible and inside a
  // word only when the word alone is too wide; hard breaks (CR, LF, CR LF) always break.
  // A surrogate pair is never split. Empty text is one empty line.
  virtual std::vector<LineSpan> BreakLines(const FontSpec& font, std::u16string_view text,
                                           int maxWidth) = 0;
  // The family the face resolves to ("Segoe UI" -> "DejaVu Sans").
  virtual std::u16string ResolvedFamily(const FontSpec& font) = 0;
  // The em size that gives a cell (line) height of cellHeight pixels.
  virtual double EmForCellHeight(const FontSpec& font, int cellHeight) = 0;

  // The glyph outlines of one line of text with its top-left at (x, y), flattened to
  // straight lines, one closed figure per contour. By default each character other than a
  // blank is the rectangle of its cell from the top to the baseline, which is what the
  // fixed-metrics engine's glyphs look like.
  virtual std::vector<ShapeFigure> Outline(const FontSpec& font, std::u16string_view text, double x,
                                           double y);
  // The font a LOGFONTW describes for this engine.
  FontSpec SpecFromLogFont(const LOGFONTW& lf);
};

// The engine every caller uses: pango unless a test chose fixed metrics.
TextEngine& CurrentTextEngine();
void SetFixedMetricsEngine(bool fixed);
bool UsingFixedMetricsEngine();

// Length of the longest prefix of run, with "..." appended, that fits maxWidth (never
// splitting a surrogate pair). Used for end ellipses by every caller.
size_t FitWithEllipsis(TextEngine& engine, const FontSpec& font, std::u16string_view run,
                       int maxWidth);
inline constexpr std::u16string_view kEllipsis = u"...";

}  // namespace pt
