#include "duilib/HtmlText.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <tuple>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"

namespace DuiLib {

namespace {

constexpr size_t npos = std::u16string_view::npos;
constexpr std::u16string_view kEllipsis = u"...";

bool IsHtmlBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view Trim(std::u16string_view v) {
  while (!v.empty() && IsHtmlBlank(v.front())) v.remove_prefix(1);
  while (!v.empty() && IsHtmlBlank(v.back())) v.remove_suffix(1);
  return v;
}

bool ParseIndex(std::u16string_view v, int& out) {
  if (v.empty() || v.size() > 6) return false;
  int n = 0;
  for (char16_t c : v) {
    if (c < u'0' || c > u'9') return false;
    n = n * 10 + (c - u'0');
  }
  out = n;
  return true;
}

// "#rrggbb" or "#aarrggbb" only: the attribute parser's other forms are no colour here.
bool ParseHexColor(std::u16string_view v, DWORD& out) {
  if (v.empty() || v.front() != u'#' || (v.size() != 7 && v.size() != 9)) return false;
  return ParseColor(std::u16string(v).c_str(), out);
}

// Image attributes: key='value' / key="value" / key=value pairs, or a bare file name.
bool ParseImage(std::u16string_view args, std::u16string& file, std::u16string& resType) {
  if (!args.empty() && args.back() == u'/') args = Trim(args.substr(0, args.size() - 1));
  if (args.find(u'=') == npos) {
    if (args.size() >= 2 && (args.front() == u'\'' || args.front() == u'"') &&
        args.back() == args.front())
      args = args.substr(1, args.size() - 2);
    file = std::u16string(args);
    return !file.empty();
  }
  size_t i = 0;
  while (i < args.size()) {
    while (i < args.size() && IsHtmlBlank(args[i])) ++i;
    if (i == args.size()) break;
    size_t eq = args.find(u'=', i);
    if (eq == npos) return false;
    std::u16string_view key = Trim(args.substr(i, eq - i));
    i = eq + 1;
    while (i < args.size() && IsHtmlBlank(args[i])) ++i;
    std::u16string_view value;
    if (i < args.size() && (args[i] == u'\'' || args[i] == u'"')) {
      size_t end = args.find(args[i], i + 1);
      if (end == npos) return false;
      value = args.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      size_t end = i;
      while (end < args.size() && !IsHtmlBlank(args[end])) ++end;
      value = args.substr(i, end - i);
      i = end;
    }
    if (CompareNoCase(key, u"file") == 0 || CompareNoCase(key, u"res") == 0)
      file = std::u16string(value);
    else if (CompareNoCase(key, u"restype") == 0) resType = std::u16string(value);
  }
  return !file.empty();
}

class CHtmlParser {
 public:
  explicit CHtmlParser(std::u16string_view text) : s_(text) {}

  THtmlDocument Run() {
    size_t i = 0;
    while (i < s_.size()) {
      char16_t c = s_[i];
      if (c == u'{' || c == u'<') {
        size_t next = 0;
        if (TryTag(i, next)) {
          i = next;
          continue;
        }
        Append(std::u16string_view(&s_[i], 1));
        ++i;
      } else if (c == u'\r') {
        ++i;
      } else if (c == u'\n') {
        Break();
        ++i;
      } else {
        size_t e = i;
        while (e < s_.size() && s_[e] != u'{' && s_[e] != u'<' && s_[e] != u'\r' && s_[e] != u'\n')
          ++e;
        Append(s_.substr(i, e - i));
        i = e;
      }
    }
    CloseLink();
    return std::move(doc_);
  }

 private:
  // The next position of c at or after from. Each character's last answer is kept, so a text
  // full of openers without closers is still read in linear time.
  size_t NextOf(char16_t c, size_t from) {
    Cache& k = cache_[c == u'{' ? 0 : c == u'}' ? 1 : c == u'<' ? 2 : 3];
    if (!k.valid || from < k.origin || (k.found != npos && from > k.found)) {
      k.origin = from;
      k.found = s_.find(c, from);
      k.valid = true;
    }
    return k.found;
  }

  // A tag starting at i: its body lies between the opener and the first closing bracket, with
  // no other opener of its kind in between. True when it was a tag, with the next position.
  bool TryTag(size_t i, size_t& next) {
    const char16_t open = s_[i];
    const char16_t close = open == u'{' ? u'}' : u'>';
    size_t end = NextOf(close, i + 1);
    if (end == npos) return false;
    size_t other = NextOf(open, i + 1);
    if (other != npos && other < end) return false;
    std::u16string_view body = s_.substr(i + 1, end - i - 1);
    bool closer = !body.empty() && body.front() == u'/';
    if (closer) body.remove_prefix(1);
    if (body.empty()) return false;
    char16_t name = body.front();
    if (name >= u'A' && name <= u'Z') name = static_cast<char16_t>(name - u'A' + u'a');
    std::u16string_view rest = body.substr(1);
    if (!rest.empty() && !IsHtmlBlank(rest.front())) return false;
    std::u16string_view args = Trim(rest);
    next = end + 1;
    if (closer) return !args.empty() ? false : Close(name);
    return Open(open, name, args, next);
  }

  bool Close(char16_t name) {
    switch (name) {
      case u'b': return Pop(bold_);
      case u'i': return Pop(italic_);
      case u'u': return Pop(underline_);
      case u'f': return PopStack(fonts_);
      case u'c': return PopStack(colors_);
      case u'a':
        if (link_ < 0) return false;
        CloseLink();
        return true;
      default: return false;
    }
  }

  bool Open(char16_t open, char16_t name, std::u16string_view args, size_t& next) {
    switch (name) {
      case u'b':
        if (!args.empty()) return false;
        ++bold_;
        return true;
      case u'u':
        if (!args.empty()) return false;
        ++underline_;
        return true;
      case u'n':
        if (!args.empty()) return false;
        Break();
        return true;
      case u'i': {
        if (args.empty()) {
          ++italic_;
          return true;
        }
        THtmlRun run = Styled(THtmlRun::Image);
        if (!ParseImage(args, run.text, run.resType)) return false;
        doc_.runs.push_back(std::move(run));
        return true;
      }
      case u'f': {
        int font = 0;
        if (!ParseIndex(args, font)) return false;
        fonts_.push_back(font);
        return true;
      }
      case u'c': {
        DWORD color = 0;
        if (!ParseHexColor(args, color)) return false;
        colors_.push_back(color);
        return true;
      }
      case u'a':
        if (link_ >= 0) return false;  // links do not nest
        link_ = static_cast<int>(doc_.links.size());
        doc_.links.emplace_back(args);
        linkFromText_ = args.empty();
        return true;
      case u'r': {
        if (!args.empty()) return false;
        std::u16string_view closer = open == u'{' ? u"{/r}" : u"</r>";
        size_t end = s_.find(closer, next);
        std::u16string_view raw = s_.substr(next, end == npos ? npos : end - next);
        next = end == npos ? s_.size() : end + closer.size();
        size_t start = 0;
        for (size_t k = 0; k <= raw.size(); ++k) {
          if (k < raw.size() && raw[k] != u'\r' && raw[k] != u'\n') continue;
          Append(raw.substr(start, k - start));
          if (k < raw.size() && raw[k] == u'\n') Break();
          start = k + 1;
        }
        return true;
      }
      default: return false;
    }
  }

  static bool Pop(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
  }
  template <class T>
  static bool PopStack(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  THtmlRun Styled(THtmlRun::Kind kind) const {
    THtmlRun run;
    run.kind = kind;
    run.font = fonts_.empty() ? -1 : fonts_.back();
    run.bold = bold_ > 0;
    run.italic = italic_ > 0;
    run.underline = underline_ > 0;
    run.color = colors_.empty() ? 0 : colors_.back();
    run.link = link_;
    return run;
  }

  void Append(std::u16string_view text) {
    if (text.empty()) return;
    if (link_ >= 0 && linkFromText_) doc_.links[static_cast<size_t>(link_)] += text;
    THtmlRun run = Styled(THtmlRun::Text);
    if (!doc_.runs.empty()) {
      THtmlRun& last = doc_.runs.back();
      if (last.kind == THtmlRun::Text &&
          std::tie(last.font, last.bold, last.italic, last.underline, last.color, last.link) ==
              std::tie(run.font, run.bold, run.italic, run.underline, run.color, run.link)) {
        last.text += text;
        return;
      }
    }
    run.text = std::u16string(text);
    doc_.runs.push_back(std::move(run));
  }

  void Break() { doc_.runs.push_back(Styled(THtmlRun::Break)); }

  void CloseLink() {
    link_ = -1;
    linkFromText_ = false;
  }

  struct Cache {
    bool valid = false;
    size_t origin = 0;
    size_t found = npos;
  };

  std::u16string_view s_;
  THtmlDocument doc_;
  Cache cache_[4];
  int bold_ = 0;
  int italic_ = 0;
  int underline_ = 0;
  std::vector<int> fonts_;
  std::vector<DWORD> colors_;
  int link_ = -1;
  bool linkFromText_ = false;
};

}  // namespace

THtmlDocument ParseHtmlText(std::u16string_view text) { return CHtmlParser(text).Run(); }

std::u16string HtmlPlainText(const THtmlDocument& doc) {
  std::u16string out;
  for (const THtmlRun& run : doc.runs) {
    if (run.kind == THtmlRun::Text) out += run.text;
    else if (run.kind == THtmlRun::Break) out += u'\n';
  }
  return out;
}

// Raw sections carry the text; a raw section ends at the first "{/r}", so each one inside
// the text is split across two sections.
std::u16string EscapeHtml(std::u16string_view text) {
  if (text.find_first_of(u"{<") == npos) return std::u16string(text);
  std::u16string out = u"{r}";
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, 4) == u"{/r}") {
      out += u"{/{/r}{r}r}";
      i += 4;
    } else {
      out += text[i++];
    }
  }
  out += u"{/r}";
  return out;
}

// ---- fonts --------------------------------------------------------------------------------

class CHtmlFonts {
 public:
  CHtmlFonts(HDC hDC, CPaintManagerUI* manager, int font)
      : hDC_(hDC), manager_(manager), font_(font) {}
  ~CHtmlFonts() {
    for (auto& [key, f] : made_) DeleteObject(f);
  }
  CHtmlFonts(const CHtmlFonts&) = delete;
  CHtmlFonts& operator=(const CHtmlFonts&) = delete;

  HFONT Get(const THtmlRun& run, bool underline = false) {
    int index = run.font >= 0 ? run.font : font_;
    HFONT base = manager_ ? manager_->GetFont(index) : nullptr;
    if (!base) base = static_cast<HFONT>(GetCurrentObject(hDC_, OBJ_FONT));
    underline = underline || run.underline;
    if (!run.bold && !run.italic && !underline) return base;
    auto key = std::make_tuple(base, run.bold, run.italic, underline);
    auto it = made_.find(key);
    if (it != made_.end()) return it->second;
    LOGFONTW lf = {};
    if (!base || GetObjectW(base, sizeof(lf), &lf) == 0) return base;
    if (run.bold) lf.lfWeight = FW_BOLD;
    if (run.italic) lf.lfItalic = 1;
    if (underline) lf.lfUnderline = 1;
    HFONT made = CreateFontIndirectW(&lf);
    if (!made) return base;
    made_[key] = made;
    return made;
  }

  TEXTMETRICW Metrics(HFONT font) {
    auto it = metrics_.find(font);
    if (it != metrics_.end()) return it->second;
    TEXTMETRICW tm = {};
    Select(font);
    if (!GetTextMetricsW(hDC_, &tm)) tm = {};
    metrics_[font] = tm;
    return tm;
  }

  int Width(HFONT font, std::u16string_view text) {
    if (text.empty()) return 0;
    Select(font);
    SIZE sz = {0, 0};
    if (!GetTextExtentPoint32W(hDC_, text.data(), static_cast<int>(text.size()), &sz)) return 0;
    return sz.cx;
  }

  // The most units of text that fit in width, never splitting a surrogate pair. The search
  // grows from the start, so its cost follows what fits rather than the whole text.
  size_t Fit(HFONT font, std::u16string_view text, int width) {
    if (width < 0) return 0;
    size_t lo = 0, hi = 1;
    while (hi < text.size() && Width(font, text.substr(0, hi)) <= width) {
      lo = hi;
      hi *= 2;
    }
    hi = std::min(hi, text.size());
    while (lo < hi) {
      size_t mid = lo + (hi - lo + 1) / 2;
      if (Width(font, text.substr(0, mid)) <= width) lo = mid;
      else hi = mid - 1;
    }
    if (lo > 0 && lo < text.size() && text[lo] >= 0xDC00 && text[lo] <= 0xDFFF) --lo;
    return lo;
  }

  HDC Dc() const { return hDC_; }
  void SetDc(HDC hDC) { hDC_ = hDC; }
  void Select(HFONT font) {
    if (font && font != selected_) {
      SelectObject(hDC_, font);
      selected_ = font;
    }
  }
  void ForgetSelection() { selected_ = nullptr; }

 private:
  HDC hDC_;
  CPaintManagerUI* manager_;
  int font_;
  HFONT selected_ = nullptr;
  std::map<std::tuple<HFONT, bool, bool, bool>, HFONT> made_;
  std::map<HFONT, TEXTMETRICW> metrics_;
};

THtmlLayout::THtmlLayout() = default;
THtmlLayout::~THtmlLayout() = default;
THtmlLayout::THtmlLayout(THtmlLayout&&) noexcept = default;
THtmlLayout& THtmlLayout::operator=(THtmlLayout&&) noexcept = default;

// ---- layout -------------------------------------------------------------------------------

namespace {

// One code point at the start of text (two units for a surrogate pair).
size_t OneCodePoint(std::u16string_view text) {
  if (text.size() >= 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 &&
      text[1] <= 0xDFFF)
    return 2;
  return text.empty() ? 0 : 1;
}

class CHtmlLayouter {
 public:
  CHtmlLayouter(THtmlLayout& out, CPaintManagerUI* manager, int width, UINT style)
      : out_(out),
        fonts_(*out.fonts),
        manager_(manager),
        wrap_((style & DT_WORDBREAK) != 0 && (style & DT_SINGLELINE) == 0),
        single_((style & DT_SINGLELINE) != 0),
        limit_(std::max(0, width)) {}

  void Run() {
    for (size_t i = 0; i < out_.doc.runs.size(); ++i) {
      const THtmlRun& run = out_.doc.runs[i];
      if (run.kind == THtmlRun::Text) AddText(i, run);
      else if (run.kind == THtmlRun::Image) AddImage(i, run);
      else if (!single_) {
        EndLine(fonts_.Get(run));
        afterWrap_ = false;
      }
    }
    // A final line break opens no further line.
    if (!line_.pieces.empty()) EndLine(lastFont_);
    int width = 0;
    for (const THtmlLine& l : out_.lines) width = std::max(width, l.width);
    out_.size = {width, y_};
  }

  void Ellipsize(int width) {
    if (out_.lines.size() != 1 || out_.lines[0].width <= width) return;
    THtmlLine& line = out_.lines[0];
    for (size_t i = 0; i < line.pieces.size(); ++i) {
      THtmlPiece& p = line.pieces[i];
      const THtmlRun& run = out_.doc.runs[p.run];
      HFONT font = p.font ? p.font : fonts_.Get(run);
      int ell = fonts_.Width(font, kEllipsis);
      if (p.rc.right + ell <= width && i + 1 < line.pieces.size()) continue;
      size_t keep = 0;
      if (!p.text.empty()) keep = fonts_.Fit(font, p.text, width - ell - p.rc.left);
      std::u16string text = p.text.substr(0, keep) + std::u16string(kEllipsis);
      TEXTMETRICW tm = fonts_.Metrics(font);
      int top = p.text.empty() ? line.top + line.height - tm.tmHeight : p.rc.top;
      p.text = std::move(text);
      p.font = font;
      p.ascent = tm.tmAscent;
      p.rc = {p.rc.left, top, p.rc.left + fonts_.Width(font, p.text), top + tm.tmHeight};
      line.pieces.resize(i + 1);
      line.width = p.rc.right;
      break;
    }
    out_.size.cx = line.width;
  }

 private:
  void AddText(size_t index, const THtmlRun& run) {
    HFONT font = fonts_.Get(run);
    lastFont_ = font;
    std::u16string_view rest = run.text;
    while (!rest.empty()) {
      if (afterWrap_) {
        while (!rest.empty() && IsHtmlBlank(rest.front())) rest.remove_prefix(1);
        if (rest.empty()) break;
      }
      if (!wrap_) {
        Place(index, font, rest, fonts_.Width(font, rest));
        return;
      }
      size_t fit = fonts_.Fit(font, rest, limit_ - x_);
      if (fit == rest.size()) {
        Place(index, font, rest, fonts_.Width(font, rest));
        return;
      }
      // The last space within what fits (or just after it) is where the line breaks.
      size_t brk = rest.substr(0, std::min(rest.size(), fit + 1)).find_last_of(u" \t");
      if (brk != npos && brk > 0) {
        std::u16string_view head = rest.substr(0, brk);
        while (!head.empty() && IsHtmlBlank(head.back())) head.remove_suffix(1);
        Place(index, font, head, fonts_.Width(font, head));
        rest.remove_prefix(brk);
        Wrap(font);
      } else if (!line_.pieces.empty()) {
        Wrap(font);  // the word starts on the next line
      } else if (brk == 0) {
        afterWrap_ = true;  // leading blanks of a line that cannot hold them give way
      } else {
        size_t take = std::max(fit, OneCodePoint(rest));
        std::u16string_view head = rest.substr(0, take);
        Place(index, font, head, fonts_.Width(font, head));
        rest.remove_prefix(take);
        Wrap(font);
      }
    }
  }

  void AddImage(size_t index, const THtmlRun& run) {
    int w = run.box.cx, h = run.box.cy;
    if (!run.text.empty()) {
      if (!manager_) return;
      const TImageInfo* image = manager_->GetImage(run.text.c_str(), run.resType.c_str());
      if (!image) return;
      w = manager_->ToPixel(image->nX);
      h = manager_->ToPixel(image->nY);
    }
    if (wrap_ && !line_.pieces.empty() && x_ + w > limit_) Wrap(lastFont_);
    THtmlPiece p;
    p.run = index;
    p.rc = {x_, 0, x_ + w, h};
    p.ascent = h;
    line_.pieces.push_back(std::move(p));
    x_ += w;
    afterWrap_ = false;
  }

  void Place(size_t index, HFONT font, std::u16string_view text, int width) {
    if (text.empty()) return;
    TEXTMETRICW tm = fonts_.Metrics(font);
    THtmlPiece p;
    p.run = index;
    p.text = std::u16string(text);
    p.font = font;
    p.ascent = tm.tmAscent;
    p.rc = {x_, 0, x_ + width, tm.tmHeight};
    line_.pieces.push_back(std::move(p));
    x_ += width;
    afterWrap_ = false;
  }

  void Wrap(HFONT font) {
    EndLine(font);
    afterWrap_ = true;
  }

  // Closes the current line; an empty one is as high as the font it was broken in.
  void EndLine(HFONT font) {
    int ascent = 0, descent = 0;
    for (const THtmlPiece& p : line_.pieces) {
      ascent = std::max(ascent, p.ascent);
      descent = std::max(descent, static_cast<int>(p.rc.bottom - p.rc.top) - p.ascent);
    }
    if (line_.pieces.empty() && font) {
      TEXTMETRICW tm = fonts_.Metrics(font);
      ascent = tm.tmAscent;
      descent = tm.tmHeight - tm.tmAscent;
    }
    line_.top = y_;
    line_.height = ascent + descent;
    line_.width = x_;
    for (THtmlPiece& p : line_.pieces) {
      int h = p.rc.bottom - p.rc.top;
      p.rc.top = y_ + ascent - p.ascent;
      p.rc.bottom = p.rc.top + h;
    }
    y_ += line_.height;
    out_.lines.push_back(std::move(line_));
    line_ = THtmlLine{};
    x_ = 0;
  }

  THtmlLayout& out_;
  CHtmlFonts& fonts_;
  CPaintManagerUI* manager_;
  const bool wrap_;
  const bool single_;
  const int limit_;
  THtmlLine line_;
  HFONT lastFont_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  bool afterWrap_ = false;
};

POINT LineOrigin(const THtmlLayout& layout, const THtmlLine& line, const RECT& rc, UINT style) {
  POINT at = {rc.left, rc.top};
  const int64_t w = int64_t{rc.right} - rc.left, h = int64_t{rc.bottom} - rc.top;
  if (style & DT_CALCRECT) return at;
  if (style & DT_CENTER) at.x = static_cast<LONG>(rc.left + (w - line.width) / 2);
  else if (style & DT_RIGHT) at.x = static_cast<LONG>(rc.right - line.width);
  if (style & DT_VCENTER) at.y = static_cast<LONG>(rc.top + (h - layout.size.cy) / 2);
  else if (style & DT_BOTTOM) at.y = static_cast<LONG>(rc.bottom - layout.size.cy);
  return at;
}

RECT Moved(const RECT& r, POINT by) {
  return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

}  // namespace

THtmlLayout LayoutHtml(HDC hDC, CPaintManagerUI* manager, THtmlDocument doc, int width, int font,
                       UINT style) {
  THtmlLayout layout;
  layout.doc = std::move(doc);
  layout.fonts = std::make_unique<CHtmlFonts>(hDC, manager, font);
  if (!hDC) return layout;
  HGDIOBJ old = GetCurrentObject(hDC, OBJ_FONT);
  CHtmlLayouter layouter(layout, manager, width, style);
  layouter.Run();
  if ((style & DT_SINGLELINE) && (style & DT_END_ELLIPSIS)) layouter.Ellipsize(width);
  if (old) SelectObject(hDC, old);
  layout.fonts->ForgetSelection();
  return layout;
}

POINT HtmlLineOrigin(const THtmlLayout& layout, const THtmlLine& line, const RECT& rc, UINT style) {
  return LineOrigin(layout, line, rc, style);
}

std::vector<std::vector<RECT>> HtmlLinkRects(const THtmlLayout& layout, const RECT& rc,
                                             UINT style) {
  std::vector<std::vector<RECT>> out(layout.doc.links.size());
  for (const THtmlLine& line : layout.lines) {
    POINT at = LineOrigin(layout, line, rc, style);
    int lastLink = -1;
    for (const THtmlPiece& p : line.pieces) {
      int link = layout.doc.runs[p.run].link;
      if (link < 0 || static_cast<size_t>(link) >= out.size()) {
        lastLink = -1;
        continue;
      }
      RECT r = Moved(p.rc, at);
      r.top = at.y + line.top;
      r.bottom = r.top + line.height;
      auto& rects = out[static_cast<size_t>(link)];
      if (link == lastLink && !rects.empty()) {
        rects.back().right = std::max(rects.back().right, r.right);
      } else {
        rects.push_back(r);
      }
      lastLink = link;
    }
  }
  return out;
}

void PaintHtml(HDC hDC, CPaintManagerUI* manager, const THtmlLayout& layout, const RECT& rc,
               DWORD color, UINT style, const THtmlPaintState& state) {
  if (!hDC || layout.lines.empty()) return;
  CHtmlFonts& fonts = *layout.fonts;
  fonts.SetDc(hDC);
  fonts.ForgetSelection();
  int saved = SaveDC(hDC);
  if (!(style & DT_NOCLIP)) IntersectClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
  SetBkMode(hDC, TRANSPARENT);
  const DWORD linkColor = manager ? manager->GetDefaultLinkFontColor() : 0xFF0000FF;
  const DWORD hoverColor = manager ? manager->GetDefaultLinkHoverFontColor() : linkColor;
  for (const THtmlLine& line : layout.lines) {
    POINT at = LineOrigin(layout, line, rc, style);
    if (state.visible && (at.y + line.top + line.height <= state.visible->top ||
                          at.y + line.top >= state.visible->bottom))
      continue;
    for (const THtmlPiece& p : line.pieces) {
      const THtmlRun& run = layout.doc.runs[p.run];
      RECT r = Moved(p.rc, at);
      if (p.text.empty() && run.text.empty()) {
        if (run.bitmap) {
          const RECT none = {0, 0, 0, 0};
          BITMAP bm = {};
          GetObjectW(run.bitmap, sizeof(bm), &bm);
          CRenderEngine::DrawImage(hDC, run.bitmap, r, r, {0, 0, bm.bmWidth, bm.bmHeight}, none,
                                   none, false);
        }
        continue;
      }
      if (p.text.empty()) {
        TDrawInfo info;
        info.sName = run.text.c_str();
        info.sResType = run.resType.c_str();
        CRenderEngine::DrawImageInfo(hDC, manager, r, info);
        continue;
      }
      const bool hot = run.link >= 0 && run.link == state.hoverLink;
      DWORD c = run.color ? run.color : run.link >= 0 ? (hot ? hoverColor : linkColor) : color;
      fonts.Select(hot ? fonts.Get(run, true) : p.font);
      SetTextColor(hDC, RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
      TextOutW(hDC, r.left, r.top, p.text.c_str(), static_cast<int>(p.text.size()));
    }
  }
  if (state.focusLink >= 0) {
    auto links = HtmlLinkRects(layout, rc, style);
    if (static_cast<size_t>(state.focusLink) < links.size())
      for (const RECT& r : links[static_cast<size_t>(state.focusLink)])
        CRenderEngine::DrawFocusIndicator(hDC, r);
  }
  RestoreDC(hDC, saved);
  fonts.ForgetSelection();
}

}  // namespace DuiLib
