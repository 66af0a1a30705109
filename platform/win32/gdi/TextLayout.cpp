#include "win32/gdi/TextLayout.h"

#include <algorithm>

namespace pt {

std::u16string StripPrefixes(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  return out;
}

namespace {

std::vector<LineSpan> HardLines(TextEngine& engine, const FontSpec& font,
                                std::u16string_view text) {
  std::vector<LineSpan> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == u'\r' || text[i] == u'\n') {
      LineSpan s{start, i - start, 0};
      s.width = engine.Width(font, text.substr(s.start, s.length));
      lines.push_back(s);
      if (i == text.size()) break;
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      start = i + 1;
      if (start == text.size()) break;  // a final line break opens no further line
    }
  }
  return lines;
}

}  // namespace

TextBlock LayoutText(TextEngine& engine, const FontSpec& font, std::u16string_view raw,
                     const RECT& rect, UINT format) {
  std::u16string stripped;
  std::u16string_view text = raw;
  // Most texts hold no prefix mark, and then there is nothing to strip or copy.
  if (!(format & DT_NOPREFIX) && raw.find(u'&') != std::u16string_view::npos) {
    stripped = StripPrefixes(raw);
    text = stripped;
  }
  TextBlock block;
  block.lineHeight = engine.Metrics(font).height;
  const int boxWidth = std::max(0, int(rect.right - rect.left));
  const int boxHeight = std::max(0, int(rect.bottom - rect.top));

  // A single line, the most common text, needs no list of spans.
  std::vector<LineSpan> spans;
  LineSpan single;
  if (format & DT_SINGLELINE) {
    single = LineSpan{0, text.size(), engine.Width(font, text)};
  } else if (format & DT_WORDBREAK) {
    spans = engine.BreakLines(font, text, boxWidth);
  } else {
    spans = HardLines(engine, font, text);
  }
  const LineSpan* first = (format & DT_SINGLELINE) ? &single : spans.data();
  const LineSpan* last = (format & DT_SINGLELINE) ? &single + 1 : spans.data() + spans.size();

  const bool ellipsis = (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) != 0;
  int maxWidth = 0;
  block.lines.reserve(static_cast<size_t>(last - first));
  for (const LineSpan* span = first; span != last; ++span) {
    const LineSpan& s = *span;
    TextLine line;
    std::u16string_view run = text.substr(s.start, s.length);
    int width = s.width;
    if (ellipsis && width > boxWidth) {
      size_t keep = FitWithEllipsis(engine, font, run, boxWidth);
      line.text = std::u16string(run.substr(0, keep)) + std::u16string(kEllipsis);
      width = engine.Width(font, line.text);
    } else {
      line.text = std::u16string(run);
    }
    line.box = RECT{0, 0, width, block.lineHeight};
    maxWidth = std::max(maxWidth, width);
    block.lines.push_back(std::move(line));
  }
  block.height = block.lineHeight * static_cast<int>(block.lines.size());

  // Vertical placement: DT_VCENTER and DT_BOTTOM apply to single lines only, as in GDI.
  int top = rect.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = rect.top + (boxHeight - block.lineHeight) / 2;
    else if (format & DT_BOTTOM) top = rect.bottom - block.lineHeight;
  }
  if (format & DT_CALCRECT) top = rect.top;
  int y = top;
  for (TextLine& line : block.lines) {
    int width = line.box.right;
    int x = rect.left;
    if (!(format & DT_CALCRECT)) {
      if (format & DT_CENTER) x = rect.left + (boxWidth - width) / 2;
      else if (format & DT_RIGHT) x = rect.right - width;
    }
    line.box = RECT{x, y, x + width, y + block.lineHeight};
    y += block.lineHeight;
  }
  block.bounds = RECT{rect.left, top, rect.left + maxWidth, top + block.height};
  if (!block.lines.empty()) {
    block.bounds.left = block.lines.front().box.left;
    block.bounds.right = block.lines.front().box.right;
    for (const TextLine& line : block.lines) {
      block.bounds.left = std::min(block.bounds.left, line.box.left);
      block.bounds.right = std::max(block.bounds.right, line.box.right);
    }
  }
  bool offsetAnswer =
      !(format & DT_CALCRECT) && (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
  block.returnValue = offsetAnswer ? (top - rect.top) + block.height : block.height;
  return block;
}

}  // namespace pt
