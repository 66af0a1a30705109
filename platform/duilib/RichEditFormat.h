#pragma once
// Character formats and switches of the rich edit: the record the module fills
// (CHARFORMAT2W), its mask and effect bits, where a format applies, the event-mask bits and
// the text-length flag. Values are the platform's.

#include "win32/WinGdi.h"
#include "win32/WinCommCtrl.h"
#include "win32/WinTypes.h"

typedef struct _charformat2w {
  UINT cbSize;
  DWORD dwMask;
  DWORD dwEffects;
  LONG yHeight;
  LONG yOffset;
  COLORREF crTextColor;
  BYTE bCharSet;
  BYTE bPitchAndFamily;
  WCHAR szFaceName[LF_FACESIZE];
  WORD wWeight;
  SHORT sSpacing;
  COLORREF crBackColor;
  LCID lcid;
  DWORD dwReserved;
  SHORT sStyle;
  WORD wKerning;
  BYTE bUnderlineType;
  BYTE bAnimation;
  BYTE bRevAuthor;
  BYTE bUnderlineColor;
} CHARFORMAT2W;

// The older record: the same fields up to the face name (92 bytes).
typedef struct _charformatw {
  UINT cbSize;
  DWORD dwMask;
  DWORD dwEffects;
  LONG yHeight;
  LONG yOffset;
  COLORREF crTextColor;
  BYTE bCharSet;
  BYTE bPitchAndFamily;
  WCHAR szFaceName[LF_FACESIZE];
} CHARFORMATW;
static_assert(sizeof(CHARFORMATW) == 92);

// Mask bits: which fields of the record count.
#define CFM_BOLD 0x00000001
#define CFM_ITALIC 0x00000002
#define CFM_UNDERLINE 0x00000004
#define CFM_STRIKEOUT 0x00000008
#define CFM_PROTECTED 0x00000010
#define CFM_LINK 0x00000020
#define CFM_UNDERLINETYPE 0x00800000
#define CFM_BACKCOLOR 0x04000000
#define CFM_FACE 0x20000000
#define CFM_COLOR 0x40000000
#define CFM_SIZE 0x80000000

// Effect bits; each shares its value with the mask bit that governs it.
#define CFE_BOLD 0x00000001
#define CFE_ITALIC 0x00000002
#define CFE_UNDERLINE 0x00000004
#define CFE_STRIKEOUT 0x00000008
#define CFE_PROTECTED 0x00000010
#define CFE_LINK 0x00000020
#define CFE_AUTOBACKCOLOR CFM_BACKCOLOR
#define CFE_AUTOCOLOR CFM_COLOR

#define CFU_UNDERLINENONE 0
#define CFU_UNDERLINE 1

// Where EM_SETCHARFORMAT applies a format.
#define SCF_DEFAULT 0x0000
#define SCF_SELECTION 0x0001
#define SCF_ALL 0x0004

// Event-mask bits.
#define ENM_NONE 0x00000000
#define ENM_CHANGE 0x00000001
#define ENM_UPDATE 0x00000002
#define ENM_SCROLL 0x00000004
#define ENM_KEYEVENTS 0x00010000
#define ENM_MOUSEEVENTS 0x00020000
#define ENM_REQUESTRESIZE 0x00040000
#define ENM_SELCHANGE 0x00080000
#define ENM_LINK 0x04000000

#define GTL_DEFAULT 0

// A range of character positions; cpMax -1 means the end of the text.
typedef struct _charrange {
  LONG cpMin;
  LONG cpMax;
} CHARRANGE;

// EN_LINK: the pointer did something over linked text. msg, wParam and lParam are the mouse
// (or cursor) message as it arrived; chrg is the link's whole range.
#define EN_LINK 0x070B
typedef struct _enlink {
  NMHDR nmhdr;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  CHARRANGE chrg;
} ENLINK;

// Paragraph formats, in the record's full 188 bytes. The field keeps the line spacing for its
// whole text: rule 4 (exact) makes every line dyLineSpacing twips tall (1,440 twips an inch,
// 15 a pixel at 96 DPI); any other rule leaves the lines as tall as their text. Numbering
// (PFN_BULLET draws a bullet), its style and tab, and the start indent and offset are kept
// per paragraph.
#define PFM_STARTINDENT 0x00000001
#define PFM_RIGHTINDENT 0x00000002
#define PFM_OFFSET 0x00000004
#define PFM_ALIGNMENT 0x00000008
#define PFM_TABSTOPS 0x00000010
#define PFM_NUMBERING 0x00000020
#define PFM_LINESPACING 0x00000100
#define PFM_NUMBERINGSTYLE 0x00002000
#define PFM_NUMBERINGTAB 0x00004000
#define PFN_BULLET 1
#define PFA_LEFT 1
#define MAX_TAB_STOPS 32
typedef struct _paraformat2 {
  UINT cbSize;
  DWORD dwMask;
  WORD wNumbering;
  WORD wEffects;
  LONG dxStartIndent;
  LONG dxRightIndent;
  LONG dxOffset;
  WORD wAlignment;
  SHORT cTabCount;
  LONG rgxTabs[MAX_TAB_STOPS];
  LONG dySpaceBefore;
  LONG dySpaceAfter;
  LONG dyLineSpacing;
  SHORT sStyle;
  BYTE bLineSpacingRule;
  BYTE bOutlineLevel;
  WORD wShadingWeight;
  WORD wShadingStyle;
  WORD wNumberingStart;
  WORD wNumberingStyle;
  WORD wNumberingTab;
  WORD wBorderSpace;
  WORD wBorderWidth;
  WORD wBorders;
} PARAFORMAT2;
static_assert(sizeof(PARAFORMAT2) == 188, "the record the module sizes");

// EN_REQUESTRESIZE: the content's size changed; rc is the control's rectangle with the height
// its content needs.
#define EN_REQUESTRESIZE 0x0701
typedef struct _reqresize {
  NMHDR nmhdr;
  RECT rc;
} REQRESIZE;

// EN_MSGFILTER: a mouse message reached the control under ENM_MOUSEEVENTS, before the control
// acts on it.
#define EN_MSGFILTER 0x0700
typedef struct _msgfilter {
  NMHDR nmhdr;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
} MSGFILTER;

// Positions through the text services, as the rich edit takes them: EM_POSFROMCHAR fills the
// POINTL* in wParam with the top-left corner of the character in lParam; EM_CHARFROMPOS
// answers the character under the POINTL* in lParam.
#define EM_POSFROMCHAR 0x00D6
#define EM_CHARFROMPOS 0x00D7
typedef struct _pointl {
  LONG x;
  LONG y;
} POINTL;

#define IMF_UIFONTS 0x0020
// The language options through the text services: EM_SETLANGOPTIONS takes them in lParam,
// EM_GETLANGOPTIONS answers them.
#define EM_SETLANGOPTIONS (WM_USER + 120)
#define EM_GETLANGOPTIONS (WM_USER + 121)

// Word breaks through the text services: EM_FINDWORDBREAK with a code in wParam and a
// position in lParam answers a position, or for WB_CLASSIFY the character's class and flags.
#define EM_FINDWORDBREAK (WM_USER + 76)
// Lines through the text services: EM_LINEINDEX (line in wParam) and EM_LINEFROMCHAR (a
// position in wParam), -1 for the caret's.
#define EM_LINEINDEX 0x00BB
#define EM_LINEFROMCHAR 0x00C9
#define WB_LEFT 0
#define WB_RIGHT 1
#define WB_ISDELIMITER 2
#define WB_CLASSIFY 3
#define WB_MOVEWORDLEFT 4
#define WB_MOVEWORDRIGHT 5
#define WB_LEFTBREAK 6
#define WB_RIGHTBREAK 7
#define WBF_CLASS 0x0F
#define WBF_ISWHITE 0x10
#define WBF_BREAKLINE 0x20
#define WBF_BREAKAFTER 0x40

// Reading the text of a rich edit through its text services.
#define EM_GETTEXTEX (WM_USER + 94)
#define EM_GETTEXTLENGTHEX (WM_USER + 95)
#define EN_CHANGE 0x0300
#define GT_DEFAULT 0
#define GTL_NUMCHARS 8
#define GTL_PRECISE 2
typedef struct _gettextex {
  DWORD cb;  // bytes of the buffer
  DWORD flags;
  UINT codepage;  // 1200: UTF-16
  LPCSTR lpDefaultChar;
  LPBOOL lpUsedDefChar;
} GETTEXTEX;
typedef struct _gettextlengthex {
  DWORD flags;
  UINT codepage;
} GETTEXTLENGTHEX;
