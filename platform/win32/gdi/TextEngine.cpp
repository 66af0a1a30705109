#include "win32/gdi/TextEngine.h"

#include <atomic>
#include <cmath>

#include "win32/gdi/FixedMetricsEngine.h"
#include "win32/gdi/PangoTextEngine.h"

namespace pt {

namespace {
std::atomic<bool> g_fixed{false};

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
}  // namespace

FontSpec TextEngine::SpecFromLogFont(const LOGFONTW& lf) {
  FontSpec spec;
  std::u16string_view face(lf.lfFaceName);
  size_t end = face.find(u'\0');
  face = face.substr(0, end == std::u16string_view::npos ? LF_FACESIZE : end);
  if (!face.empty()) spec.face = std::u16string(face);
  spec.weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : static_cast<int>(lf.lfWeight);
  spec.italic = lf.lfItalic != 0;
  spec.underline = lf.lfUnderline != 0;
  spec.strikeOut = lf.lfStrikeOut != 0;
  if (lf.lfHeight < 0) spec.pixelSize = -static_cast<double>(lf.lfHeight);
  else if (lf.lfHeight > 0) spec.pixelSize = EmForCellHeight(spec, lf.lfHeight);
  else spec.pixelSize = -DefaultGuiLogFont().lfHeight;
  return spec;
}

std::vector<ShapeFigure> TextEngine::Outline(const FontSpec& font, std::u16string_view text,
                                             double x, double y) {
  std::vector<ShapeFigure> figures;
  const double baseline = y + Metrics(font).ascent;
  size_t i = 0;
  while (i < text.size()) {
    size_t n = IsHighSurrogate(text[i]) && i + 1 < text.size() ? 2 : 1;
    if (text[i] != u' ' && text[i] != u'\t') {
      const double left = x + Width(font, text.substr(0, i));
      const double right = x + Width(font, text.substr(0, i + n));
      if (right > left) {
        ShapeFigure cell;
        cell.segments = {LineSegment(left, y, right, y), LineSegment(right, y, right, baseline),
                         LineSegment(right, baseline, left, baseline)};
        cell.closed = true;
        figures.push_back(std::move(cell));
      }
    }
    i += n;
  }
  return figures;
}

TextEngine& CurrentTextEngine() {
  if (g_fixed.load()) return FixedMetricsEngine::Instance();
  return PangoTextEngine::Instance();
}

void SetFixedMetricsEngine(bool fixed) { g_fixed.store(fixed); }
bool UsingFixedMetricsEngine() { return g_fixed.load(); }

size_t FitWithEllipsis(TextEngine& engine, const FontSpec& font, std::u16string_view run,
                       int maxWidth) {
  // Cut points that do not fall between the halves of a surrogate pair; widths grow with
  // the prefix, so the longest fitting one is found by bisection.
  std::vector<size_t> cuts;
  cuts.reserve(run.size() + 1);
  for (size_t i = 0; i <= run.size(); ++i)
    if (i == 0 || i == run.size() || !IsHighSurrogate(run[i - 1])) cuts.push_back(i);
  std::u16string probe;
  size_t lo = 0, hi = cuts.size() - 1;
  while (lo < hi) {
    size_t mid = (lo + hi + 1) / 2;
    probe.assign(run.substr(0, cuts[mid]));
    probe += kEllipsis;
    if (engine.Width(font, probe) <= maxWidth) lo = mid;
    else hi = mid - 1;
  }
  return cuts[lo];
}

}  // namespace pt
