#pragma once
// The messages, notifications and values of the code editor component "SciLexer.dll", whose
// windows are of class "Scintilla". A window is driven by messages, or faster through its
// direct function called with its direct pointer; both answer the same.

#include <cstdint>

#include "win32/WinCommCtrl.h"

typedef uintptr_t uptr_t;
typedef intptr_t sptr_t;
typedef intptr_t Sci_Position;
typedef sptr_t (*SciFnDirect)(sptr_t ptr, unsigned int message, uptr_t wParam, sptr_t lParam);

// ---- text, positions, lines -----------------------------------------------------------
#define SCI_ADDTEXT 2001
#define SCI_INSERTTEXT 2003
#define SCI_CLEARALL 2004
#define SCI_GETLENGTH 2006
#define SCI_GETCHARAT 2007
#define SCI_GETCURRENTPOS 2008
#define SCI_GETANCHOR 2009
#define SCI_GETSTYLEAT 2010
#define SCI_SETSAVEPOINT 2014
#define SCI_GOTOPOS 2025
#define SCI_SETANCHOR 2026
#define SCI_GETEOLMODE 2030
#define SCI_SETEOLMODE 2031
#define SCI_STARTSTYLING 2032
#define SCI_SETSTYLING 2033
#define SCI_SETBUFFEREDDRAW 2035
#define SCI_SETTABWIDTH 2036
#define SCI_SETCODEPAGE 2037
#define SCI_GETTABWIDTH 2121
#define SCI_SETINDENT 2122
#define SCI_GETINDENT 2123
#define SCI_SETUSETABS 2124
#define SCI_GETUSETABS 2125
#define SCI_SETLINEINDENTATION 2126
#define SCI_GETLINEINDENTATION 2127
#define SCI_GETLINEINDENTPOSITION 2128
#define SCI_GETLINEENDPOSITION 2136
#define SCI_GETCODEPAGE 2137
#define SCI_GETREADONLY 2140
#define SCI_SETCURRENTPOS 2141
#define SCI_SETSELECTIONSTART 2142
#define SCI_GETSELECTIONSTART 2143
#define SCI_SETSELECTIONEND 2144
#define SCI_GETSELECTIONEND 2145
#define SCI_GETLINE 2153
#define SCI_GETLINECOUNT 2154
#define SCI_GETMODIFY 2159
#define SCI_SETSEL 2160
#define SCI_GETSELTEXT 2161
#define SCI_LINEFROMPOSITION 2166
#define SCI_POSITIONFROMLINE 2167
#define SCI_REPLACESEL 2170
#define SCI_SETREADONLY 2171
#define SCI_CUT 2177
#define SCI_COPY 2178
#define SCI_PASTE 2179
#define SCI_CLEAR 2180
#define SCI_SETTEXT 2181
#define SCI_GETTEXT 2182
#define SCI_GETTEXTLENGTH 2183
#define SCI_GETDIRECTFUNCTION 2184
#define SCI_GETDIRECTPOINTER 2185
#define SCI_SETTARGETSTART 2190
#define SCI_GETTARGETSTART 2191
#define SCI_SETTARGETEND 2192
#define SCI_GETTARGETEND 2193
#define SCI_REPLACETARGET 2194
#define SCI_TEXTWIDTH 2276
#define SCI_LINELENGTH 2350
#define SCI_GETDOCPOINTER 2357
#define SCI_SETMODEVENTMASK 2359
#define SCI_GETMODEVENTMASK 2378
#define SCI_CREATEDOCUMENT 2375
#define SCI_SETSTATUS 2382
#define SCI_GETSTATUS 2383
#define SCI_POSITIONBEFORE 2417
#define SCI_POSITIONAFTER 2418
#define SCI_TARGETASUTF8 2447
#define SCI_GETCHARACTERPOINTER 2520
#define SCI_ANNOTATIONCLEARALL 2547
#define SCI_CREATELOADER 2632
#define SCI_CHANGEINSERTION 2672
#define SCI_SETTARGETRANGE 2686
#define SCI_GETTARGETTEXT 2687

// ---- styles -------------------------------------------------------------------------------
#define SCI_STYLECLEARALL 2050
#define SCI_STYLESETFORE 2051
#define SCI_STYLESETBACK 2052
#define SCI_STYLESETBOLD 2053
#define SCI_STYLESETITALIC 2054
#define SCI_STYLESETSIZE 2055
#define SCI_STYLESETFONT 2056
#define SCI_STYLESETEOLFILLED 2057
#define SCI_STYLERESETDEFAULT 2058
#define SCI_STYLESETUNDERLINE 2059
#define SCI_STYLESETCASE 2060
#define SCI_STYLESETSIZEFRACTIONAL 2061
#define SCI_STYLESETWEIGHT 2063
#define SCI_STYLESETCHARACTERSET 2066
#define SCI_STYLESETVISIBLE 2074
#define SCI_STYLESETCHANGEABLE 2099
#define SCI_CALLTIPUSESTYLE 2212

// ---- view settings (kept as state) -------------------------------------------------------
#define SCI_SETSELFORE 2067
#define SCI_SETSELBACK 2068
#define SCI_SETCARETFORE 2069
#define SCI_SETCARETPERIOD 2076
#define SCI_SETWORDCHARS 2077
#define SCI_SETWHITESPACEFORE 2084
#define SCI_SETWHITESPACEBACK 2085
#define SCI_SETCARETLINEVISIBLE 2096
#define SCI_SETCARETLINEBACK 2098
#define SCI_SETHSCROLLBAR 2130
#define SCI_SETINDENTATIONGUIDES 2132
#define SCI_SETMARGINLEFT 2155
#define SCI_SETMARGINRIGHT 2157
#define SCI_SETCARETWIDTH 2188
#define SCI_SETFOLDFLAGS 2233
#define SCI_SETMARGINWIDTHN 2242
#define SCI_GETMARGINWIDTHN 2243
#define SCI_SETMOUSEDWELLTIME 2264
#define SCI_SETWRAPMODE 2268
#define SCI_GETWRAPMODE 2269
#define SCI_SETSCROLLWIDTH 2274
#define SCI_SETENDATLASTLINE 2277
#define SCI_MAGNIFYIN 2333
#define SCI_MAGNIFYOUT 2334
#define SCI_SETEDGECOLUMN 2361
#define SCI_SETEDGEMODE 2363
#define SCI_SETEDGECOLOUR 2365
#define SCI_SETMAGNIFICATION 2373
#define SCI_GETMAGNIFICATION 2374
#define SCI_SETXCARETPOLICY 2402
#define SCI_SETYCARETPOLICY 2403
#define SCI_SETCHARSDEFAULT 2444
#define SCI_SETCARETSTICKY 2458
#define SCI_SETCARETLINEBACKALPHA 2470
#define SCI_SETSELALPHA 2478
#define SCI_SETSCROLLWIDTHTRACKING 2516
#define SCI_SETMULTIPLESELECTION 2563
#define SCI_SETADDITIONALSELECTIONTYPING 2565
#define SCI_SETADDITIONALCARETSBLINK 2567
#define SCI_SETVIRTUALSPACEOPTIONS 2596
#define SCI_SETFONTQUALITY 2611
#define SCI_SETMULTIPASTE 2614
#define SCI_SETTECHNOLOGY 2630
#define SCI_SETMOUSESELECTIONRECTANGULARSWITCH 2668

// ---- lexer ---------------------------------------------------------------------------------
#define SCI_SETLEXER 4001
#define SCI_GETLEXER 4002
#define SCI_COLOURISE 4003
#define SCI_SETPROPERTY 4004
#define SCI_SETKEYWORDS 4005
#define SCI_SETLEXERLANGUAGE 4006
#define SCI_GETLEXERLANGUAGE 4012
#define SCI_PRIVATELEXERCALL 4013
#define SCI_ALLOCATESUBSTYLES 4020
#define SCI_GETSUBSTYLESSTART 4021
#define SCI_GETSUBSTYLESLENGTH 4022
#define SCI_FREESUBSTYLES 4023
#define SCI_SETIDENTIFIERS 4024
#define SCI_DISTANCETOSECONDARYSTYLES 4025
#define SCI_GETSUBSTYLEBASES 4026
#define SCI_GETSTYLEFROMSUBSTYLE 4027
#define SCI_GETPRIMARYSTYLEFROMSTYLE 4028

// Lexers by number. Every lexer other than the null and container ones is served by the
// component's one simple lexer.
#define SCLEX_CONTAINER 0
#define SCLEX_NULL 1
#define SCLEX_PYTHON 2
#define SCLEX_CPP 3

// Styles the simple lexer gives: words of keyword list 0 and 1, numbers (digits), operators,
// other words, everything else default.
#define SCE_DEFAULT 0
#define SCE_NUMBER 4
#define SCE_WORD 5
#define SCE_OPERATOR 10
#define SCE_IDENTIFIER 11
#define SCE_WORD2 16

#define STYLE_DEFAULT 32
#define STYLE_LINENUMBER 33
#define STYLE_MAX 255

#define SC_CP_UTF8 65001
#define SC_EOL_CRLF 0
#define SC_EOL_CR 1
#define SC_EOL_LF 2
#define SC_WRAP_NONE 0
#define SC_WRAP_WORD 1
#define SC_WRAP_CHAR 2

#define SC_STATUS_OK 0
#define SC_STATUS_FAILURE 1
#define SC_STATUS_BADALLOC 2
#define SC_STATUS_WARN_START 1000

// ---- notifications (WM_NOTIFY to the parent; the code is in the header) -----------------
#define SCN_CHARADDED 2001
#define SCN_SAVEPOINTREACHED 2002
#define SCN_SAVEPOINTLEFT 2003
#define SCN_MODIFIED 2008
#define SCN_MAGNIFIED 2018

#define SC_MOD_INSERTTEXT 0x1
#define SC_MOD_DELETETEXT 0x2
#define SC_PERFORMED_USER 0x10
#define SC_MOD_BEFOREINSERT 0x400
#define SC_MOD_BEFOREDELETE 0x800
#define SC_MOD_INSERTCHECK 0x100000
#define SC_MODEVENTMASKALL 0x1FFFFF

struct SCNotification {
  NMHDR nmhdr;
  Sci_Position position;  // the modification's or the character's position
  int ch;                 // SCN_CHARADDED: the character (a Unicode code point)
  int modifiers;
  int modificationType;  // SCN_MODIFIED: SC_MOD_* flags
  const char* text;      // SCN_MODIFIED: the inserted or deleted bytes (not terminated)
  Sci_Position length;   // their count
  Sci_Position linesAdded;
  int message;
  uptr_t wParam;
  sptr_t lParam;
  Sci_Position line;
  int foldLevelNow;
  int foldLevelPrev;
  int margin;
  int listType;
  int x;
  int y;
  int token;
  Sci_Position annotationLinesAdded;
  int updated;
  int listCompletionMethod;
  int characterSource;
};
