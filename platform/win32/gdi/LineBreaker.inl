#pragma once
// Greedy line breaking over a width function; see BreakLinesGreedy.

namespace pt {

namespace linebreak {
inline bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == 0x3000; }
inline bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
// CJK ideographs and kana may break anywhere, as the real engines allow.
inline bool BreaksAnywhere(char16_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}
}  // namespace linebreak

template <typename WidthOf>
std::vector<LineSpan> BreakLinesGreedy(std::u16string_view text, int maxWidth, WidthOf widthOf) {
  using namespace linebreak;
  std::vector<LineSpan> lines;
  auto emit = [&](size_t start, size_t end) {
    while (end > start && IsBlank(text[end - 1])) --end;
    LineSpan line{start, end - start, 0};
    line.width = widthOf(text.substr(start, end - start));
    lines.push_back(line);
  };
  size_t pos = 0;
  const size_t n = text.size();
  while (true) {
    size_t paraEnd = pos;
    while (paraEnd < n && text[paraEnd] != u'\r' && text[paraEnd] != u'\n') ++paraEnd;
    size_t lineStart = pos;
    while (true) {
      size_t end = paraEnd;
      while (end > lineStart && IsBlank(text[end - 1])) --end;
      if (widthOf(text.substr(lineStart, end - lineStart)) <= maxWidth) {
        emit(lineStart, paraEnd);
        break;
      }
      // The longest prefix that fits, in whole units (never inside a pair).
      size_t fit = lineStart;
      for (size_t i = lineStart + 1; i <= end; ++i) {
        if (i < end && IsLow(text[i]) && IsHigh(text[i - 1])) continue;
        size_t trimmed = i;
        while (trimmed > lineStart && IsBlank(text[trimmed - 1])) --trimmed;
        if (widthOf(text.substr(lineStart, trimmed - lineStart)) > maxWidth) break;
        fit = i;
      }
      // Prefer the last break opportunity within the fitting prefix.
      size_t cut = 0;
      for (size_t i = fit; i > lineStart; --i) {
        if (i < paraEnd &&
            (IsBlank(text[i - 1]) || BreaksAnywhere(text[i]) || BreaksAnywhere(text[i - 1]))) {
          cut = i;
          break;
        }
      }
      if (cut == 0) {
        cut = fit;
        if (cut == lineStart) {  // not even one glyph fits: take one anyway
          cut = lineStart + 1;
          if (cut < paraEnd && IsHigh(text[cut - 1]) && IsLow(text[cut])) ++cut;
        }
      }
      emit(lineStart, cut);
      lineStart = cut;
      while (lineStart < paraEnd && IsBlank(text[lineStart])) ++lineStart;
      if (lineStart >= paraEnd) break;
    }
    if (paraEnd >= n) break;
    pos = paraEnd +
          ((text[paraEnd] == u'\r' && paraEnd + 1 < n && text[paraEnd + 1] == u'\n') ? 2 : 1);
    if (pos >= n) break;  // a final line break opens no further line
  }
  return lines;
}

}  // namespace pt
