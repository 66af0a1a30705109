#pragma once
// The real text engine: pango over the stand-in's own font configuration, which knows only
// the DejaVu fonts and maps the platform's families onto them, so figures are the same on
// every machine. Metrics are unhinted, so a size does not depend on the drawing transform.

#include <memory>
#include <mutex>

#include "win32/gdi/TextEngine.h"

// pango's layout, kept out of this header as cairo is.
typedef struct _PangoLayout PangoLayout;

namespace pt {

class PangoTextEngine : public TextEngine {
 public:
  static PangoTextEngine& Instance();
  ~PangoTextEngine() override;

  FontMetrics Metrics(const FontSpec& font) override;
  int Width(const FontSpec& font, std::u16string_view run) override;
  std::vector<LineSpan> BreakLines(const FontSpec& font, std::u16string_view text,
                                   int maxWidth) override;
  std::u16string ResolvedFamily(const FontSpec& font) override;
  double EmForCellHeight(const FontSpec& font, int cellHeight) override;
  std::vector<ShapeFigure> Outline(const FontSpec& font, std::u16string_view text, double x,
                                   double y) override;

  // Paints one line with its top-left at (x, y) on a cairo context of the raster surface
  // (passed untyped to keep cairo out of this header).
  void PaintLine(void* cairoContext, const FontSpec& font, std::u16string_view text, double x,
                 double y, COLORREF color);

 private:
  PangoTextEngine();
  struct State;
  // A one-paragraph layout of the text in the font; called with the mutex held.
  ::PangoLayout* LineLayout(const FontSpec& font, std::u16string_view text);
  // The kept layout of a painted line (with its underline or strike-out), made on first
  // use; the engine owns it. Called with the mutex held.
  ::PangoLayout* PaintLayout(const FontSpec& font, std::u16string_view text);
  std::mutex mutex_;
  std::unique_ptr<State> state_;
};

// Installs the stand-in's font configuration as fontconfig's current one, once; anything
// else in the process that draws text (SVG rendering) then sees only DejaVu too.
void EnsureFontConfiguration();

}  // namespace pt
