#pragma once
// The file decompression interface of "Cabinet.dll": a context made with FDICreate reads a
// cabinet through the caller's file callbacks and tells each file to a notification callback,
// which answers where the file's bytes go. The stand-in serves the four functions itself.

#include "win32/WinTypes.h"

// What went wrong in the last call, filled by the interface.
typedef struct {
  int erfOper;  // an FDIERROR value
  int erfType;  // an error of the C run-time, when one is known
  BOOL fError;
} ERF, *PERF;

typedef enum {
  FDIERROR_NONE = 0,
  FDIERROR_CABINET_NOT_FOUND = 1,
  FDIERROR_NOT_A_CABINET = 2,
  FDIERROR_UNKNOWN_CABINET_VERSION = 3,
  FDIERROR_CORRUPT_CABINET = 4,
  FDIERROR_ALLOC_FAIL = 5,
  FDIERROR_BAD_COMPR_TYPE = 6,
  FDIERROR_MDI_FAIL = 7,
  FDIERROR_TARGET_FILE = 8,
  FDIERROR_RESERVE_MISMATCH = 9,
  FDIERROR_WRONG_CABINET = 10,
  FDIERROR_USER_ABORT = 11,
  FDIERROR_EOF = 12,
} FDIERROR;

typedef void* HFDI;

typedef struct {
  LONG cbCabinet;
  USHORT cFolders;
  USHORT cFiles;
  USHORT setID;
  USHORT iCabinet;
  BOOL fReserve;
  BOOL hasprev;
  BOOL hasnext;
} FDICABINETINFO, *PFDICABINETINFO;

typedef enum {
  fdintCABINET_INFO = 0,
  fdintPARTIAL_FILE = 1,
  fdintCOPY_FILE = 2,
  fdintCLOSE_FILE_INFO = 3,
  fdintNEXT_CABINET = 4,
  fdintENUMERATE = 5,
} FDINOTIFICATIONTYPE;

typedef struct {
  LONG cb;
  char* psz1;
  char* psz2;
  char* psz3;
  void* pv;
  INT_PTR hf;
  USHORT date;
  USHORT time;
  USHORT attribs;
  USHORT setID;
  USHORT iCabinet;
  USHORT iFolder;
  FDIERROR fdie;
} FDINOTIFICATION, *PFDINOTIFICATION;

// A file's attribute that marks its name as UTF-8 rather than the local code page.
#define _A_NAME_IS_UTF 0x80
// The file is run after extraction (told in the close-file notification's cb).
#define _A_EXEC 0x40

#define cpuUNKNOWN (-1)
#define cpu80286 0
#define cpu80386 1

typedef void*(DIAMONDAPI_ALLOC)(ULONG cb);
typedef void(DIAMONDAPI_FREE)(void* pv);
typedef INT_PTR(DIAMONDAPI_OPEN)(char* pszFile, int oflag, int pmode);
typedef UINT(DIAMONDAPI_READ)(INT_PTR hf, void* pv, UINT cb);
typedef UINT(DIAMONDAPI_WRITE)(INT_PTR hf, void* pv, UINT cb);
typedef int(DIAMONDAPI_CLOSE)(INT_PTR hf);
typedef LONG(DIAMONDAPI_SEEK)(INT_PTR hf, LONG dist, int seektype);
typedef INT_PTR(DIAMONDAPI_NOTIFY)(FDINOTIFICATIONTYPE fdint, PFDINOTIFICATION pfdin);
typedef int(DIAMONDAPI_DECRYPT)(void* pfdid);

typedef DIAMONDAPI_ALLOC* PFNALLOC;
typedef DIAMONDAPI_FREE* PFNFREE;
typedef DIAMONDAPI_OPEN* PFNOPEN;
typedef DIAMONDAPI_READ* PFNREAD;
typedef DIAMONDAPI_WRITE* PFNWRITE;
typedef DIAMONDAPI_CLOSE* PFNCLOSE;
typedef DIAMONDAPI_SEEK* PFNSEEK;
typedef DIAMONDAPI_NOTIFY* PFNFDINOTIFY;
typedef DIAMONDAPI_DECRYPT* PFNFDIDECRYPT;

// The exports of "Cabinet.dll"; the module resolves them with GetProcAddress.
HFDI FDICreate(PFNALLOC pfnalloc, PFNFREE pfnfree, PFNOPEN pfnopen, PFNREAD pfnread,
               PFNWRITE pfnwrite, PFNCLOSE pfnclose, PFNSEEK pfnseek, int cpuType, PERF perf);
BOOL FDIIsCabinet(HFDI hfdi, INT_PTR hf, PFDICABINETINFO pfdici);
BOOL FDICopy(HFDI hfdi, char* pszCabinet, char* pszCabPath, int flags, PFNFDINOTIFY pfnfdin,
             PFNFDIDECRYPT pfnfdid, void* pvUser);
BOOL FDIDestroy(HFDI hfdi);

typedef HFDI (*PFN_FDICreate)(PFNALLOC, PFNFREE, PFNOPEN, PFNREAD, PFNWRITE, PFNCLOSE, PFNSEEK, int,
                              PERF);
typedef BOOL (*PFN_FDIIsCabinet)(HFDI, INT_PTR, PFDICABINETINFO);
typedef BOOL (*PFN_FDICopy)(HFDI, char*, char*, int, PFNFDINOTIFY, PFNFDIDECRYPT, void*);
typedef BOOL (*PFN_FDIDestroy)(HFDI);
