#pragma once
// Label markup: the parser turns marked-up text into styled runs, the layout breaks them into
// lines for a width, and painting draws a laid-out text. Measuring and painting share one
// layout, so a size asked for with DT_CALCRECT is the size painted.
//
// Tags, in braces or angle brackets ("{b}" or "<b>"), each closed by its own closer
// ("{/b}"): b bold, i italic, u underline, f n font n of the window's table, c #rrggbb (or
// #aarrggbb) colour, a or a target link, r raw text (no tags until its closer), n line break
// (no closer), i with attributes an inline image ("<i file='x.svg' restype='TKIMGRES'>").
// Closers pair with the latest opener of their own kind, so crossed tags still close. A tag
// that is unknown, malformed, unclosed (no closing bracket) or without an opener to close is
// shown as the text it is; an element that is never closed runs to the end of the text.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "duilib/DuiString.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CPaintManagerUI;

struct THtmlRun {
  enum Kind { Text, Break, Image };
  Kind kind = Text;
  std::u16string text;  // Text: the characters; Image: the file name
  std::u16string resType;
  int font = -1;  // font index of the window's table; -1: the caller's font
  bool bold = false;
  bool italic = false;
  bool underline = false;
  DWORD color = 0;  // 0: the caller's colour (a link's colour inside a link)
  int link = -1;    // index into THtmlDocument::links
  // An Image run without a file name is a box of its own size in pixels of the window: the
  // bitmap (the run's owner keeps it) drawn stretched into it, or room left blank.
  HBITMAP bitmap = nullptr;
  SIZE box = {0, 0};
};

struct THtmlDocument {
  std::vector<THtmlRun> runs;
  std::vector<std::u16string> links;  // each link's target: its argument, else its text
};

THtmlDocument ParseHtmlText(std::u16string_view text);
// The text a reader sees: tags removed, breaks as '\n', images as nothing.
std::u16string HtmlPlainText(const THtmlDocument& doc);
// Text that shows exactly as given when used as markup.
std::u16string EscapeHtml(std::u16string_view text);

// One piece of a line: a run's text (or part of it) or an image, at its place in the
// layout's own coordinates (top-left of the text at 0, 0).
struct THtmlPiece {
  RECT rc = {0, 0, 0, 0};
  size_t run = 0;
  std::u16string text;  // what is drawn; empty for images
  HFONT font = nullptr;
  int ascent = 0;
};

struct THtmlLine {
  int top = 0;
  int height = 0;
  int width = 0;
  std::vector<THtmlPiece> pieces;
};

class CHtmlFonts;

// A text laid out for one width and style; keeps the fonts its pieces use.
struct THtmlLayout {
  THtmlLayout();
  ~THtmlLayout();
  THtmlLayout(THtmlLayout&&) noexcept;
  THtmlLayout& operator=(THtmlLayout&&) noexcept;

  THtmlDocument doc;
  std::vector<THtmlLine> lines;
  SIZE size = {0, 0};
  std::unique_ptr<CHtmlFonts> fonts;
};

// Lays the document out for a width (DT_WORDBREAK breaks lines there, DT_SINGLELINE keeps one
// line and ignores breaks, DT_END_ELLIPSIS cuts a single line that is too wide).
THtmlLayout LayoutHtml(HDC hDC, CPaintManagerUI* manager, THtmlDocument doc, int width, int font,
                       UINT style);

// The rectangles of each link, one per line it covers, where the layout goes in rc: lines
// aligned by DT_CENTER or DT_RIGHT, the block by DT_VCENTER or DT_BOTTOM (single or
// multi-line alike).
std::vector<std::vector<RECT>> HtmlLinkRects(const THtmlLayout& layout, const RECT& rc, UINT style);
// Where a line of the layout starts when the layout goes in rc, aligned as HtmlLinkRects and
// PaintHtml align it.
POINT HtmlLineOrigin(const THtmlLayout& layout, const THtmlLine& line, const RECT& rc, UINT style);

struct THtmlPaintState {
  int hoverLink = -1;
  int focusLink = -1;  // its rectangles get the focus indicator
  // When set, lines wholly above or below it are not drawn: they would show nothing there.
  const RECT* visible = nullptr;
};

void PaintHtml(HDC hDC, CPaintManagerUI* manager, const THtmlLayout& layout, const RECT& rc,
               DWORD color, UINT style, const THtmlPaintState& state);

}  // namespace DuiLib
