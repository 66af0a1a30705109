#pragma once
// Streaming text into the rich edit through its text services, and the RTF reader behind it.
// EM_STREAMIN (format in wParam, an EDITSTREAM* in lParam) asks the callback for bytes until
// it answers non-zero (a stop, kept in dwError) or delivers none; what arrived so far is
// read, so a stream cut short shows the text before the cut. SF_RTF reads the subset of RTF
// that the module writes; anything else, or a group nested deeper than the reader allows,
// leaves the text as it was and streams in nothing. The answer is the number of characters
// streamed in.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "win32/WinTypes.h"

#define EM_EXLIMITTEXT (WM_USER + 53)
#define EM_STREAMIN (WM_USER + 73)
#define EM_GETFIRSTVISIBLELINE 0x00CE
#define SF_TEXT 0x0001
#define SF_RTF 0x0002
#define SFF_SELECTION 0x8000

// Scroll codes of WM_VSCROLL and WM_HSCROLL (the low word of wParam; the position in the high
// word for the thumb codes).
#ifndef SB_LINEUP
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#endif

typedef DWORD(CALLBACK* EDITSTREAMCALLBACK)(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);
typedef struct _editstream {
  DWORD_PTR dwCookie;
  DWORD dwError;
  EDITSTREAMCALLBACK pfnCallback;
} EDITSTREAM;

namespace DuiLib {

// What an RTF text reads as: its characters (paragraph marks as "\r") and, for each, the
// effects and colour it was written with.
struct TRtfChar {
  DWORD effects = 0;      // CFE_BOLD, CFE_ITALIC, CFE_STRIKEOUT
  bool hasColor = false;  // false: the automatic colour
  COLORREF color = 0;
};
struct TRtfText {
  std::u16string text;
  std::vector<TRtfChar> formats;  // one per unit of text
  std::vector<std::u16string> fonts;
  std::vector<COLORREF> colors;  // the colour table; entry 0 may be the automatic one
};

// Groups may nest this deep; a deeper one makes the whole text unreadable, so a hostile
// file cannot exhaust the reader.
constexpr int kRtfMaxDepth = 256;
// At most this many bytes are read from one stream.
constexpr size_t kRtfMaxStreamBytes = 64u * 1024 * 1024;

// Reads bytes that begin with "{\rtf"; false (and out emptied) for any other bytes or a group
// nested deeper than kRtfMaxDepth. A text cut short reads as far as it goes.
bool ReadRtf(std::string_view bytes, TRtfText& out);

}  // namespace DuiLib
