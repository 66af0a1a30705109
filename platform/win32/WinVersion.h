#pragma once
// File version records. A library of the stand-in carries its version as data in the file:
// one VS_VERSIONINFO block (the fixed part only) that the build compiles in with
// PT_FILE_VERSION_RECORD. The reading functions find it in the file's bytes without loading
// the file, so any file, loadable or not, can be asked.

#include "win32/WinTypes.h"

#define VS_FFI_SIGNATURE 0xFEEF04BDL
#define VS_FFI_STRUCVERSION 0x00010000L
#define VS_FFI_FILEFLAGSMASK 0x0000003FL
#define VOS_NT_WINDOWS32 0x00040004L
#define VFT_DLL 0x00000002L

typedef struct tagVS_FIXEDFILEINFO {
  DWORD dwSignature;
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
} VS_FIXEDFILEINFO;

// The block as it lies in the file: header, the key "VS_VERSION_INFO", padding to a DWORD
// boundary, the fixed information.
struct PtVersionRecord {
  WORD wLength;
  WORD wValueLength;
  WORD wType;
  WCHAR szKey[16];
  WORD padding;
  VS_FIXEDFILEINFO value;
};

// Defines the record of a library with file and product version a.b.c.d.
#define PT_FILE_VERSION_RECORD(a, b, c, d)                                                       \
  extern "C" __attribute__((used, visibility("default")))                                        \
  const PtVersionRecord ptFileVersionRecord = {                                                  \
      sizeof(PtVersionRecord),                                                                   \
      sizeof(VS_FIXEDFILEINFO),                                                                  \
      0,                                                                                         \
      u"VS_VERSION_INFO",                                                                        \
      0,                                                                                         \
      {VS_FFI_SIGNATURE, VS_FFI_STRUCVERSION, ((a) << 16) | (b), ((c) << 16) | (d),              \
       ((a) << 16) | (b), ((c) << 16) | (d), VS_FFI_FILEFLAGSMASK, 0, VOS_NT_WINDOWS32, VFT_DLL, \
       0, 0, 0}}

// The size of the file's version block; 0 when the file is missing (ERROR_FILE_NOT_FOUND) or
// carries none (ERROR_RESOURCE_TYPE_NOT_FOUND). The handle is set to 0.
DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle);
// Copies the block (at most `length` bytes) into data.
BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD handle, DWORD length, LPVOID data);
// "\" answers the fixed information inside the block; other sub-blocks are not kept.
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, UINT* length);
