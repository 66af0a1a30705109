#include "win32/gdi/FixedMetricsEngine.h"

#include <cmath>

namespace pt {

FixedMetricsEngine& FixedMetricsEngine::Instance() {
  static FixedMetricsEngine engine;
  return engine;
}

int FixedMetricsEngine::Advance(const FontSpec& font) {
  return static_cast<int>(std::lround(0.6 * font.pixelSize));
}

int FixedMetricsEngine::LineHeight(const FontSpec& font) {
  return static_cast<int>(std::lround(1.2 * font.pixelSize));
}

FontMetrics FixedMetricsEngine::Metrics(const FontSpec& font) {
  FontMetrics m;
  m.height = LineHeight(font);
  m.ascent = static_cast<int>(std::lround(font.pixelSize));
  m.descent = m.height - m.ascent;
  m.internalLeading = m.height - m.ascent;
  m.averageCharWidth = Advance(font);
  m.maxCharWidth = Advance(font);
  return m;
}

int FixedMetricsEngine::Width(const FontSpec& font, std::u16string_view run) {
  return static_cast<int>(run.size()) * Advance(font);
}

std::vector<LineSpan> FixedMetricsEngine::BreakLines(const FontSpec& font, std::u16string_view text,
                                                     int maxWidth) {
  int advance = Advance(font);
  return BreakLinesGreedy(text, maxWidth, [advance](std::u16string_view run) {
    return static_cast<int>(run.size()) * advance;
  });
}

std::u16string FixedMetricsEngine::ResolvedFamily(const FontSpec& font) {
  return font.face == u"Consolas" ? u"DejaVu Sans Mono" : u"DejaVu Sans";
}

double FixedMetricsEngine::EmForCellHeight(const FontSpec&, int cellHeight) {
  return cellHeight / 1.2;
}

}  // namespace pt
