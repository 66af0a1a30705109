#pragma once
// The common controls: the notification header every control's WM_NOTIFY starts with, and the
// date and time picker "SysDateTimePick32", registered by InitCommonControlsEx.

#include "win32/WinTypes.h"

typedef struct tagNMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
} NMHDR, *LPNMHDR;

typedef struct tagINITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;

#define ICC_DATE_CLASSES 0x00000100
// Registers the classes the flags name; FALSE for a missing record or a wrong size.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);

// ---- the date and time picker ----
#define DATETIMEPICK_CLASSW u"SysDateTimePick32"

#define DTS_UPDOWN 0x0001
#define DTS_SHOWNONE 0x0002
#define DTS_SHORTDATEFORMAT 0x0000
#define DTS_LONGDATEFORMAT 0x0004
#define DTS_TIMEFORMAT 0x0009
#define DTS_RIGHTALIGN 0x0020

#define DTM_FIRST 0x1000
#define DTM_GETSYSTEMTIME (DTM_FIRST + 1)
#define DTM_SETSYSTEMTIME (DTM_FIRST + 2)
#define DTM_GETRANGE (DTM_FIRST + 3)
#define DTM_SETRANGE (DTM_FIRST + 4)
#define DTM_SETMCSTYLE (DTM_FIRST + 11)
#define DTM_GETMCSTYLE (DTM_FIRST + 12)

// Answers of DTM_GETSYSTEMTIME and the wParam of DTM_SETSYSTEMTIME.
#define GDT_ERROR -1
#define GDT_VALID 0
#define GDT_NONE 1

// Which limits DTM_SETRANGE sets and DTM_GETRANGE answers.
#define GDTR_MIN 0x0001
#define GDTR_MAX 0x0002

// Month calendar styles (DTM_SETMCSTYLE).
#define MCS_DAYSTATE 0x0001
#define MCS_MULTISELECT 0x0002
#define MCS_WEEKNUMBERS 0x0004
#define MCS_NOTODAYCIRCLE 0x0008
#define MCS_NOTODAY 0x0010

// Sent to the parent when the user changed the date.
#define DTN_FIRST2 (0U - 753U)
#define DTN_DATETIMECHANGE (DTN_FIRST2 - 6)
typedef struct tagNMDATETIMECHANGE {
  NMHDR nmhdr;
  DWORD dwFlags;  // GDT_VALID or GDT_NONE
  SYSTEMTIME st;
} NMDATETIMECHANGE, *LPNMDATETIMECHANGE;
