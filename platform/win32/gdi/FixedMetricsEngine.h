#pragma once
// Text figures a test can compute by hand. The rule, for a font of em size s pixels:
//   every UTF-16 unit advances round(0.6 * s) pixels (a surrogate pair is two units wide
//   and still one glyph when drawn); the line height is round(1.2 * s), of which the
//   ascent is round(s) and the descent the rest. Faces all resolve to "DejaVu Sans"
//   ("Consolas" to "DejaVu Sans Mono"), as with the real engine.

#include "win32/gdi/TextEngine.h"

namespace pt {

class FixedMetricsEngine : public TextEngine {
 public:
  static FixedMetricsEngine& Instance();

  static int Advance(const FontSpec& font);
  static int LineHeight(const FontSpec& font);

  FontMetrics Metrics(const FontSpec& font) override;
  int Width(const FontSpec& font, std::u16string_view run) override;
  std::vector<LineSpan> BreakLines(const FontSpec& font, std::u16string_view text,
                                   int maxWidth) override;
  std::u16string ResolvedFamily(const FontSpec& font) override;
  double EmForCellHeight(const FontSpec& font, int cellHeight) override;
};

// Greedy breaking shared by the engines that measure run by run: widthOf gives the width
// of a candidate line.
template <typename WidthOf>
std::vector<LineSpan> BreakLinesGreedy(std::u16string_view text, int maxWidth, WidthOf widthOf);

}  // namespace pt

#include "win32/gdi/LineBreaker.inl"
