#pragma once
// Drawing helpers of the controls, over the window's drawing surface: solid fills,
// borders, image description strings, and text measured and drawn with a font of the
// window's table.

#include <cstdint>
#include <string>
#include <vector>

#include "duilib/DrawInfo.h"
#include "duilib/DuiString.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CControlUI;
class CPaintManagerUI;
struct TImageInfo;

// A point in pixels with a fraction, for anti-aliased drawing.
struct TPointF {
  float x = 0;
  float y = 0;
};

// An SVG document taken from bytes: its size in whole pixels (its first two members, as
// callers scaling it read them), what it holds, and the recolouring asked for it.
struct TSVGImage {
  float width = 0;
  float height = 0;
  std::vector<uint8_t> bytes;
  // 0 none, 1 tint (each pixel takes the colour at its coverage), 2 modulate.
  int recolor = 0;
  DWORD color = 0;
};

// The parameters an SVG picture's path carries after its file name ("|:#AARRGGBB" tints,
// "|*#AARRGGBB" modulates, as image names do), applied to a document before it is drawn.
class SVGParameterProcessor {
 public:
  explicit SVGParameterProcessor(LPCTSTR path);
  // The file the path names, without its parameters.
  const std::u16string& GetFile() const { return m_file; }
  // Gives the document the path's recolouring; false without a document.
  bool ProcessImage(TSVGImage* svg) const;

 private:
  std::u16string m_file;
  int m_recolor = 0;
  DWORD m_color = 0;
};

class CRenderEngine {
 public:
  // An SVG document from bytes, held to the image layer's rules as any picture it loads:
  // null when the document does not parse, refers to what it may not, or claims (with what
  // it embeds) more than the pixel budget. The caller frees it with SVGFree.
  static TSVGImage* SVGFromData(const void* data, size_t size);
  // The same from a file named by its Windows path (parameters after '|' left out); null
  // when it cannot be read.
  static TSVGImage* SVGLoadFromFile(LPCTSTR path);
  static void SVGFree(TSVGImage* svg);
  // The document drawn at percent of its size (100: as it states it), recoloured as it was
  // processed; a 32-bit bitmap the caller deletes, null without a document, for a size of
  // no pixels or beyond the pixel budget.
  static HBITMAP GpBitmapFromSVG(const TSVGImage* svg, float percent);

  static bool IntersectRect(RECT& out, const RECT& a, const RECT& b);
  // Colours are 0xAARRGGBB; an alpha of 0 draws nothing.
  static void DrawColor(HDC hDC, const RECT& rc, DWORD color);
  static void DrawBorder(HDC hDC, const RECT& rc, const RECT& widths, DWORD color);
  // The outline of rc with rounded corners (each corner a quarter of a width x height
  // ellipse), drawn with a pen of `size` pixels (0 is a one-pixel pen) inside rc.
  static void DrawRoundRect(HDC hDC, const RECT& rc, int size, int width, int height, DWORD color);
  // The picture an image name stands for. A name may end in suffixes that change the
  // picture of the resource before them: "|:#AARRGGBB" tints it (every pixel takes the
  // colour, keeping its coverage), "|*#AARRGGBB" modulates it (each channel multiplied by
  // the colour's), and a state "?selected", "?selected_hover", "?press" or "?selected_press"
  // draws the state's own picture "<stem>_<state><extension>" where the resource library has
  // one. Any other suffix draws the plain picture. Variants are made once per window and kept
  // in its image table under the full name.
  static const TImageInfo* GetImageOfName(CPaintManagerUI* manager, LPCTSTR name, LPCTSTR resType);
  // Draws an image description inside rcItem (its dest= rectangle when given); false when
  // there was nothing to draw or the image could not be loaded.
  static bool DrawImageInfo(HDC hDC, CPaintManagerUI* manager, const RECT& rcItem,
                            const TDrawInfo& info);
  // An image description (as DrawImageInfo takes it) over rcItem, nothing of it outside
  // rcPaint: a mask laid over a control paints only the part being repainted. False when
  // the two miss each other or nothing could be drawn.
  static bool DrawImageString(HDC hDC, CPaintManagerUI* manager, const RECT& rcItem,
                              const RECT& rcPaint, LPCTSTR image);
  // Plain text in rc with a font index of the manager (-1: its default font) and DT_* style.
  static void DrawText(HDC hDC, CPaintManagerUI* manager, RECT& rc, LPCTSTR text, DWORD color,
                       int font, UINT style);
  // Size of a text in pixels; single-line unless the style breaks words, then within
  // the width of rcLimit (9999 wide when none is given).
  static SIZE GetTextSize(HDC hDC, CPaintManagerUI* manager, LPCTSTR text, int font, UINT style);
  static SIZE NewGetTextSize(HDC hDC, CPaintManagerUI* manager, LPCTSTR text, int font, UINT style,
                             RECT rcLimit);
  // Marked-up text (see HtmlText.h) in rc. With DT_CALCRECT nothing is drawn and rc becomes
  // the text's size from its top-left corner (wrapping at rc's width with DT_WORDBREAK).
  // linkRects and linkTexts (either may be null) receive up to *linkCount areas of links, one
  // per link and line, with the link's target; *linkCount becomes the number stored.
  static void DrawHtmlText(HDC hDC, CPaintManagerUI* manager, RECT& rc, LPCTSTR text, DWORD color,
                           RECT* linkRects, CDuiString* linkTexts, int* linkCount, int font,
                           UINT style);
  // Text that markup shows exactly as given (contacts' names, file names, ...).
  static CDuiString EscapeHtmlText(LPCTSTR text);
  // What marked-up text reads as: tags removed, breaks as line feeds.
  static CDuiString GetHtmlPlainText(LPCTSTR text);
  // A nine-grid picture: the part rcBmpPart of the bitmap drawn into rc, its corners
  // (rcCorners: left, top, right and bottom widths in bitmap pixels) kept at their size (scaled
  // to the control's DPI when scaleCorners), the edges stretched along and the middle
  // stretched both ways (left out with hole); only what lies in rcPaint is drawn. rcScale9,
  // the tiling flags, the two names and mirror are kept for callers that pass them; this
  // drawing stretches. Nothing is drawn for an empty part or destination.
  static void DrawImage(HDC hDC, HBITMAP bitmap, const RECT& rc, const RECT& rcPaint,
                        const RECT& rcBmpPart, const RECT& rcCorners, const RECT& rcScale9,
                        bool alpha, BYTE fade = 255, bool hole = false, bool xtiled = false,
                        bool ytiled = false, LPCTSTR imageName = nullptr, LPCTSTR resType = nullptr,
                        bool scaleCorners = true, bool mirror = false,
                        CControlUI* control = nullptr);
  // An anti-aliased polyline through the points (pixels, fractional), width pixels wide.
  static void DrawLines(HDC hDC, const TPointF* points, int count, float width, DWORD color);
  // The width (pixels) text takes on one line in at most maxWidth, cut with an end
  // ellipsis when it does not fit; its height is the line's.
  static SIZE GetTextSizeEllipsis(HDC hDC, CPaintManagerUI* manager, LPCTSTR text, int font,
                                  int maxWidth);

  // The library's focus frame around rc: a one-pixel frame in the focus colour.
  static void DrawFocusIndicator(HDC hDC, const RECT& rc, DWORD color = 0xFF0E71EB);
};

}  // namespace DuiLib
