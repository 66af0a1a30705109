#pragma once
// The wide C-runtime subset over WCHAR (char16_t). These are overloads of the C library's
// names with char16_t parameters, so they never collide with the wchar_t ones. Bounds-checked
// functions report errors through their return value (they never abort the process).

// The C library's own declarations come first, so that the standard library's
// using-declarations (std::wcstol, ...) name only those, never these overloads.
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <cwctype>
#include <string>
#include <sys/stat.h>

#include "win32/WinTypes.h"

typedef int errno_t;
#ifndef _TRUNCATE
#define _TRUNCATE ((size_t)-1)
#endif
#ifndef STRUNCATE
#define STRUNCATE 80
#endif

size_t wcslen(const WCHAR* s);
int wcscmp(const WCHAR* a, const WCHAR* b);
int wcsncmp(const WCHAR* a, const WCHAR* b, size_t count);
int _wcsicmp(const WCHAR* a, const WCHAR* b);
int _wcsnicmp(const WCHAR* a, const WCHAR* b, size_t count);
const WCHAR* wcschr(const WCHAR* s, WCHAR c);
WCHAR* wcschr(WCHAR* s, WCHAR c);
const WCHAR* wcsrchr(const WCHAR* s, WCHAR c);
WCHAR* wcsrchr(WCHAR* s, WCHAR c);
const WCHAR* wcsstr(const WCHAR* s, const WCHAR* find);
WCHAR* wcsstr(WCHAR* s, const WCHAR* find);

errno_t wcscpy_s(WCHAR* dest, size_t destSize, const WCHAR* src);
errno_t wcsncpy_s(WCHAR* dest, size_t destSize, const WCHAR* src, size_t count);
errno_t wcscat_s(WCHAR* dest, size_t destSize, const WCHAR* src);
template <size_t N>
errno_t wcscpy_s(WCHAR (&dest)[N], const WCHAR* src) {
  return wcscpy_s(dest, N, src);
}
template <size_t N>
errno_t wcsncpy_s(WCHAR (&dest)[N], const WCHAR* src, size_t count) {
  return wcsncpy_s(dest, N, src, count);
}
template <size_t N>
errno_t wcscat_s(WCHAR (&dest)[N], const WCHAR* src) {
  return wcscat_s(dest, N, src);
}

// The platform's long is 32 bits (LONG, ULONG), so _wtol and wcstol answer what _wtoi does.
// A value out of range saturates at the limit of the result type and sets errno to ERANGE.
int _wtoi(const WCHAR* s);
LONG _wtol(const WCHAR* s);
int64_t _wtoi64(const WCHAR* s);
LONG wcstol(const WCHAR* s, WCHAR** end, int base);
ULONG wcstoul(const WCHAR* s, WCHAR** end, int base);

// Case as the C runtime's default locale has it: ASCII letters only (_wcsicmp, _wcsnicmp,
// _wcslwr_s and _wcsupr_s fold the same way). CharLowerW, CompareStringW and lstrcmpiW fold
// every letter.
WCHAR towlower(WCHAR c);
WCHAR towupper(WCHAR c);
errno_t _wcslwr_s(WCHAR* s, size_t size);
errno_t _wcsupr_s(WCHAR* s, size_t size);
template <size_t N>
errno_t _wcslwr_s(WCHAR (&s)[N]) {
  return _wcslwr_s(s, N);
}
template <size_t N>
errno_t _wcsupr_s(WCHAR (&s)[N]) {
  return _wcsupr_s(s, N);
}

// strftime over wide text; "%#" drops leading zeros of numbers (%#d, %#H, ...) and asks for
// the long forms of %#c and %#x. Answers the count of units written without the NUL, or 0
// when the result does not fit.
size_t wcsftime(WCHAR* buffer, size_t size, const WCHAR* format, const struct tm* time);

// Locales of the C runtime by name. The stand-in knows nine: "english",
// "chinese-simplified", "chinese-traditional", "italian", "french", "german", "spanish",
// "polish" and "french-canadian", each with its own month and day names (and, for the two
// Chinese ones, the morning and afternoon marks); any other name answers null.
struct CrtLocale;
using _locale_t = CrtLocale*;
_locale_t _create_locale(int category, const char* name);
void _free_locale(_locale_t locale);
// wcsftime with the locale's names for %a, %A, %b, %B, %h and %p (also inside %#c and
// %#x); a null locale formats as wcsftime does.
size_t _wcsftime_l(WCHAR* buffer, size_t size, const WCHAR* format, const struct tm* time,
                   _locale_t locale);
// A 64-bit count of seconds since 1970 as local time; 0 on success, EINVAL otherwise.
using __time64_t = int64_t;
errno_t _localtime64_s(struct tm* out, const __time64_t* time);
// Local fields back to a 64-bit count of seconds. Out-of-range fields are carried over and
// the record is rewritten normalised, with its weekday and day of the year. A daylight flag
// of 0 reads the fields as standard time even where daylight saving is in force (the answer
// is then an hour later than the clock on the wall shows), 1 as daylight time, -1 lets the
// zone decide. -1 for a time before 1970 or one that cannot be represented.
__time64_t _mktime64(struct tm* time);

// ---- files through the C runtime, with the path rules of win32/Path.h -------------------
FILE* _wfopen(const WCHAR* filename, const WCHAR* mode);
errno_t _wfopen_s(FILE** file, const WCHAR* filename, const WCHAR* mode);
errno_t fopen_s(FILE** file, const char* filename, const char* mode);  // UTF-8 path
// Positions of 64 bits, as on the platform whose long has 32.
int _fseeki64(FILE* stream, int64_t offset, int origin);
int64_t _ftelli64(FILE* stream);

#define _S_IFMT 0xF000
#define _S_IFDIR 0x4000
#define _S_IFREG 0x8000

// The C library names its time fields through macros (st_mtime is st_mtim.tv_sec); the
// record is laid out so that either spelling reads the same value.
struct _stat64 {
  uint32_t st_dev;
  uint16_t st_ino;
  uint16_t st_mode;
  int16_t st_nlink;
  int16_t st_uid;
  int16_t st_gid;
  uint32_t st_rdev;
  int64_t st_size;
#ifdef st_mtime
  struct {
    int64_t tv_sec;
  } st_atim, st_mtim, st_ctim;
#else
  int64_t st_atime;
  int64_t st_mtime;
  int64_t st_ctime;
#endif
};
int _wstat64(const WCHAR* path, struct _stat64* buffer);
int _stat64(const char* path, struct _stat64* buffer);  // UTF-8 path

// ---- low-level files of the C run-time: descriptors over the stand-in's paths ------------
#define _O_RDONLY 0x0000
#define _O_WRONLY 0x0001
#define _O_RDWR 0x0002
#define _O_APPEND 0x0008
#define _O_CREAT 0x0100
#define _O_TRUNC 0x0200
#define _O_EXCL 0x0400
#define _O_TEXT 0x4000
#define _O_BINARY 0x8000
#define _S_IREAD 0x0100
#define _S_IWRITE 0x0080
// -1 with errno set on failure; a file created without _S_IWRITE is read-only once closed.
int _wopen(const WCHAR* filename, int oflag, int pmode = 0);
int _read(int fd, void* buffer, unsigned int count);
int _write(int fd, const void* buffer, unsigned int count);
LONG _lseek(int fd, LONG offset, int origin);
int _close(int fd);
