#include "win32/gdi/PangoTextEngine.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "win32/Utf.h"

namespace pt {

namespace {

// What tells one font of the engine from another: the face, the size to 1/64 px, the weight
// and the slant (underline and strike-out are drawn over the same glyphs).
struct FontKey {
  std::u16string face;
  long size64 = 0;
  int weight = 0;
  bool italic = false;
  bool operator==(const FontKey&) const = default;
};

long Size64(const FontSpec& font) { return std::lround(font.pixelSize * 64); }

bool SameFont(const FontKey& key, const FontSpec& font) {
  return key.size64 == Size64(font) && key.weight == font.weight && key.italic == font.italic &&
         key.face == font.face;
}

size_t HashOf(std::u16string_view face, long size64, int weight, bool italic) {
  size_t h = std::hash<std::u16string_view>()(face);
  h ^= std::hash<long>()(size64 * 4 + (italic ? 1 : 0)) + 0x9e3779b97f4a7c15ULL + (h << 6) +
       (h >> 2);
  h ^= std::hash<int>()(weight) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

// Texts are looked up by view: a hit copies nothing.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::u16string_view text) const {
    return std::hash<std::u16string_view>()(text);
  }
};
struct TextEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const { return a == b; }
};
template <typename Value>
using TextMap = std::unordered_map<std::u16string, Value, TextHash, TextEqual>;

bool SameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
  return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 &&
         a.y0 == b.y0;
}

PangoContext* NewContext(PangoFontMap* map) {
  PangoContext* context = pango_font_map_create_context(map);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_cairo_context_set_resolution(context, 96);
  PangoLanguage* language = pango_language_from_string("en-us");
  pango_context_set_language(context, language);
  return context;
}

// Maps UTF-8 byte offsets of a converted text back to UTF-16 offsets.
std::vector<size_t> Utf16OffsetsOfBytes(const std::string& utf8) {
  std::vector<size_t> map(utf8.size() + 1, 0);
  size_t units = 0;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    for (size_t k = 0; k < len && i + k <= utf8.size(); ++k) map[i + k] = units;
    units += len == 4 ? 2 : 1;
    i += len;
  }
  map[utf8.size()] = units;
  return map;
}

}  // namespace

struct PangoTextEngine::State {
  PangoFontMap* map = nullptr;
  PangoContext* context = nullptr;  // measuring
  PangoContext* paintContext = nullptr;
  PangoLayout* layout = nullptr;

  // What the engine keeps of one font. Layouts measure the same labels again and again:
  // widths are remembered per font and text, and forgotten all at once when too many are
  // kept. Painted lines are laid out once per font and text (a window paints the same
  // labels on every frame); each holds a reference, and all are let go at once when too
  // many are kept. A kept layout lays itself out again when the paint context's transform
  // changes.
  struct Font {
    FontKey key;
    PangoFontDescription* description = nullptr;
    std::optional<FontMetrics> metrics;
    TextMap<int> widths;
    TextMap<PangoLayout*> lineLayouts[4];  // by underline + 2 * strike-out
  };
  // Looked up by the font description itself: a hit copies no face name.
  struct FontHash {
    using is_transparent = void;
    size_t operator()(const FontKey& key) const {
      return HashOf(key.face, key.size64, key.weight, key.italic);
    }
    size_t operator()(const FontSpec& spec) const {
      return HashOf(spec.face, Size64(spec), spec.weight, spec.italic);
    }
  };
  struct FontEqual {
    using is_transparent = void;
    bool operator()(const FontKey& a, const FontKey& b) const { return a == b; }
    bool operator()(const FontSpec& a, const FontKey& b) const { return SameFont(b, a); }
    bool operator()(const FontKey& a, const FontSpec& b) const { return SameFont(a, b); }
  };
  std::unordered_map<FontKey, std::unique_ptr<Font>, FontHash, FontEqual> fonts;
  Font* last = nullptr;  // most calls measure or paint in the font of the call before
  size_t widthCount = 0;
  static constexpr size_t kMaxWidths = 16384;
  size_t lineLayoutCount = 0;
  std::optional<cairo_matrix_t> paintMatrix;  // the paint context's transform, once set
  static constexpr size_t kMaxLineLayouts = 2048;

  ~State() {
    DropLineLayouts();
    for (auto& [key, font] : fonts) pango_font_description_free(font->description);
  }

  void DropLineLayouts() {
    for (auto& [key, font] : fonts)
      for (TextMap<PangoLayout*>& kept : font->lineLayouts) {
        for (auto& [text, layout] : kept) g_object_unref(layout);
        kept.clear();
      }
    lineLayoutCount = 0;
  }

  Font& FontOf(const FontSpec& spec) {
    if (last && SameFont(last->key, spec)) return *last;
    auto it = fonts.find(spec);
    if (it == fonts.end()) {
      FontKey key{spec.face, Size64(spec), spec.weight, spec.italic};
      auto font = std::make_unique<Font>();
      font->key = key;
      PangoFontDescription* d = pango_font_description_new();
      pango_font_description_set_family(d, Utf16ToUtf8(spec.face).c_str());
      pango_font_description_set_absolute_size(d, spec.pixelSize * PANGO_SCALE);
      pango_font_description_set_weight(d, static_cast<PangoWeight>(spec.weight));
      pango_font_description_set_style(d, spec.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
      font->description = d;
      it = fonts.emplace(std::move(key), std::move(font)).first;
    }
    last = it->second.get();
    return *last;
  }

  PangoFontDescription* Description(const FontSpec& font) { return FontOf(font).description; }

  int WidthLocked(const FontSpec& spec, std::u16string_view run) {
    if (run.empty()) return 0;
    Font& font = FontOf(spec);
    if (auto it = font.widths.find(run); it != font.widths.end()) return it->second;
    const std::string utf8 = Utf16ToUtf8(run);
    pango_layout_set_font_description(layout, font.description);
    pango_layout_set_width(layout, -1);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    int width = PANGO_PIXELS_CEIL(logical.width);
    if (widthCount >= kMaxWidths) {
      for (auto& [key, kept] : fonts) kept->widths.clear();
      widthCount = 0;
    }
    font.widths.emplace(std::u16string(run), width);
    ++widthCount;
    return width;
  }

  FontMetrics MetricsLocked(const FontSpec& spec) {
    Font& font = FontOf(spec);
    if (font.metrics) return *font.metrics;
    PangoFontMetrics* pm = pango_context_get_metrics(context, font.description, nullptr);
    FontMetrics m;
    m.ascent =
        static_cast<int>(std::lround(pango_font_metrics_get_ascent(pm) / double(PANGO_SCALE)));
    m.descent =
        static_cast<int>(std::lround(pango_font_metrics_get_descent(pm) / double(PANGO_SCALE)));
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - static_cast<int>(std::lround(spec.pixelSize)));
    m.averageCharWidth = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(pm));
    m.maxCharWidth = std::max(m.averageCharWidth, static_cast<int>(std::lround(spec.pixelSize)));
    pango_font_metrics_unref(pm);
    font.metrics = m;
    return m;
  }
};

PangoTextEngine& PangoTextEngine::Instance() {
  static PangoTextEngine engine;
  return engine;
}

PangoTextEngine::PangoTextEngine() : state_(std::make_unique<State>()) {
  EnsureFontConfiguration();
  // The font map takes fontconfig's current configuration, which is ours by now.
  state_->map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  state_->context = NewContext(state_->map);
  state_->paintContext = NewContext(state_->map);
  state_->layout = pango_layout_new(state_->context);
}

PangoTextEngine::~PangoTextEngine() {
  PangoLayout* layout = state_->layout;
  PangoContext* paintContext = state_->paintContext;
  PangoContext* context = state_->context;
  PangoFontMap* map = state_->map;
  state_.reset();  // the kept layouts and descriptions first
  g_object_unref(layout);
  g_object_unref(paintContext);
  g_object_unref(context);
  g_object_unref(map);
}

FontMetrics PangoTextEngine::Metrics(const FontSpec& font) {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_->MetricsLocked(font);
}

int PangoTextEngine::Width(const FontSpec& font, std::u16string_view run) {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_->WidthLocked(font, run);
}

std::vector<LineSpan> PangoTextEngine::BreakLines(const FontSpec& font, std::u16string_view text,
                                                  int maxWidth) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string utf8 = Utf16ToUtf8(text);
  std::vector<size_t> offsets = Utf16OffsetsOfBytes(utf8);
  PangoLayout* layout = state_->layout;
  pango_layout_set_font_description(layout, state_->Description(font));
  pango_layout_set_single_paragraph_mode(layout, FALSE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  // Pango counts in 1/1024 px: a width it cannot hold is no limit at all.
  const int pangoWidth =
      maxWidth >= INT_MAX / PANGO_SCALE ? -1 : std::max(1, maxWidth) * PANGO_SCALE;
  pango_layout_set_width(layout, pangoWidth);
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  std::vector<LineSpan> lines;
  int count = pango_layout_get_line_count(layout);
  for (int i = 0; i < count; ++i) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
    size_t startByte = static_cast<size_t>(line->start_index);
    size_t endByte = std::min(utf8.size(), startByte + static_cast<size_t>(line->length));
    LineSpan span{offsets[startByte], offsets[endByte] - offsets[startByte], 0};
    while (span.length > 0) {
      char16_t last = text[span.start + span.length - 1];
      if (last != u'\r' && last != u'\n' && last != u' ' && last != u'\t') break;
      --span.length;
    }
    lines.push_back(span);
  }
  // A final line break opens no further line (as with the fixed-metrics engine).
  if (lines.size() > 1 && lines.back().length == 0 && lines.back().start >= text.size())
    lines.pop_back();
  for (LineSpan& span : lines)
    span.width = state_->WidthLocked(font, text.substr(span.start, span.length));
  if (lines.empty()) lines.push_back(LineSpan{});
  return lines;
}

std::u16string PangoTextEngine::ResolvedFamily(const FontSpec& font) {
  std::lock_guard<std::mutex> lock(mutex_);
  PangoFont* loaded = pango_context_load_font(state_->context, state_->Description(font));
  if (!loaded) return {};
  PangoFontDescription* described = pango_font_describe(loaded);
  std::u16string family = Utf8ToUtf16(pango_font_description_get_family(described));
  pango_font_description_free(described);
  g_object_unref(loaded);
  return family;
}

double PangoTextEngine::EmForCellHeight(const FontSpec& font, int cellHeight) {
  FontSpec probe = font;
  probe.pixelSize = 100;
  FontMetrics m = Metrics(probe);
  return m.height > 0 ? cellHeight * 100.0 / m.height : cellHeight;
}

PangoLayout* PangoTextEngine::LineLayout(const FontSpec& font, std::u16string_view text) {
  PangoLayout* layout = pango_layout_new(state_->paintContext);
  pango_layout_set_font_description(layout, state_->Description(font));
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  const std::string utf8 = Utf16ToUtf8(text);
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  return layout;
}

void PangoTextEngine::PaintLine(void* cairoContext, const FontSpec& font, std::u16string_view text,
                                double x, double y, COLORREF color) {
  if (text.empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  cairo_t* cr = static_cast<cairo_t*>(cairoContext);
  // Updating the context marks it changed even when nothing did, and every layout made in it
  // would be laid out again; so it is updated only when the transform differs. Raster
  // surfaces all have the same font options.
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  if (!state_->paintMatrix || !SameMatrix(*state_->paintMatrix, matrix)) {
    pango_cairo_update_context(cr, state_->paintContext);
    state_->paintMatrix = matrix;
  }
  PangoLayout* layout = PaintLayout(font, text);
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                       GetBValue(color) / 255.0);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
}

PangoLayout* PangoTextEngine::PaintLayout(const FontSpec& font, std::u16string_view text) {
  TextMap<PangoLayout*>& kept =
      state_->FontOf(font).lineLayouts[(font.underline ? 1 : 0) + (font.strikeOut ? 2 : 0)];
  if (auto it = kept.find(text); it != kept.end()) return it->second;
  PangoLayout* layout = LineLayout(font, text);
  if (font.underline || font.strikeOut) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (font.underline)
      pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.strikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  if (state_->lineLayoutCount >= State::kMaxLineLayouts) state_->DropLineLayouts();
  kept.emplace(std::u16string(text), layout);
  ++state_->lineLayoutCount;
  return layout;
}

std::vector<ShapeFigure> PangoTextEngine::Outline(const FontSpec& font, std::u16string_view text,
                                                  double x, double y) {
  std::vector<ShapeFigure> figures;
  if (text.empty()) return figures;
  std::lock_guard<std::mutex> lock(mutex_);
  // An unbounded surface: on a small one the renderer leaves out glyphs beyond its reach,
  // cutting long texts short.
  cairo_surface_t* scratch = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* cr = cairo_create(scratch);
  pango_cairo_update_context(cr, state_->paintContext);
  state_->paintMatrix.reset();  // the recording surface's options are not a raster surface's
  PangoLayout* layout = LineLayout(font, text);
  cairo_move_to(cr, x, y);
  pango_cairo_layout_path(cr, layout);
  cairo_path_t* path = cairo_copy_path_flat(cr);
  ShapeFigure figure;
  RealPoint start, last;
  auto finish = [&](bool closed) {
    if (!figure.segments.empty()) {
      figure.closed = closed;
      figures.push_back(std::move(figure));
    }
    figure = ShapeFigure();
  };
  for (int i = 0; path && path->status == CAIRO_STATUS_SUCCESS && i < path->num_data;
       i += path->data[i].header.length) {
    const cairo_path_data_t* d = &path->data[i];
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO:
        finish(false);
        start = last = RealPoint{d[1].point.x, d[1].point.y};
        break;
      case CAIRO_PATH_LINE_TO:
        figure.segments.push_back(LineSegment(last.x, last.y, d[1].point.x, d[1].point.y));
        last = RealPoint{d[1].point.x, d[1].point.y};
        break;
      case CAIRO_PATH_CLOSE_PATH:
        finish(true);
        last = start;
        break;
      case CAIRO_PATH_CURVE_TO: break;  // a flat path has none
    }
  }
  finish(false);
  if (path) cairo_path_destroy(path);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return figures;
}

}  // namespace pt
