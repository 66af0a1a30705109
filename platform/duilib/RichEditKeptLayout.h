#pragma once
// The rich edit's laid-out text, kept between changes. A multiline field keeps one layout per
// paragraph, so an edit lays out again only the paragraphs it touched, and painting, caret
// positions, lines and hit tests read the kept lines; a single-line or password field keeps
// its whole text as one paragraph.

#include <vector>

#include "duilib/HtmlText.h"

namespace DuiLib {

class CPaintManagerUI;

// One paragraph laid out alone, or the part of one from a wrapped line on (what an edit lays
// out again): its lines' tops count from its own top.
struct TRichEditParagraph {
  long length = 0;         // units, the break that ends it included
  long breakLength = 0;    // units of that break: 0 for the text's last paragraph or a part
                           // that a part goes on from, else 1 or 2
  bool continued = false;  // goes on the part before it, from a wrapped line of its paragraph
  size_t objects = 0;      // embedded objects among its units
  bool laidOut = false;    // false until the paragraph is laid out after a change
  THtmlLayout layout;
  // Each run's first unit counted from the paragraph's start; -1 for a run that stands for no
  // character (what a paragraph shows before its text).
  std::vector<long> runStarts;
  // Each line's first character (counted from the paragraph's start); -1 for a line that
  // shows no character.
  std::vector<long> heads;
};

// What a layout depends on besides the text and its formats.
struct TRichEditLayoutKey {
  CPaintManagerUI* manager = nullptr;
  int width = 0;
  UINT style = 0;
  int font = -1;
  HFONT hfont = nullptr;
  DWORD color = 0;
  int scale = 0;
  bool password = false;
  bool operator==(const TRichEditLayoutKey&) const = default;
};

struct TRichEditKeptLayout {
  TRichEditLayoutKey key;
  unsigned textVersion = 0;  // the text this layout is of
  std::vector<TRichEditParagraph> paragraphs;
  // Worked out from the paragraphs after a change: where each starts in the text and in the
  // content, and the embedded objects before it.
  std::vector<long> starts;
  std::vector<int> tops;
  std::vector<size_t> objectsBefore;
  SIZE size = {0, 0};
  size_t lineCount = 0;
  bool placed = false;  // the tops and the size follow the paragraphs
  // Moves on (process-wide) each time the paragraphs are placed, so what is worked out from a
  // placement can be kept until the next.
  unsigned placement = 0;
};

}  // namespace DuiLib
