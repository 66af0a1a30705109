#pragma once
// Data objects: what an object hands out in one format on one medium. Only the reading face
// is declared; the medium belongs to the caller, who lets it go with ReleaseStgMedium.

#include "win32/WinClipboard.h"
#include "win32/WinCom.h"
#include "win32/WinGdi.h"

#define TYMED_NULL 0
#define TYMED_HGLOBAL 1
#define TYMED_GDI 16

#ifndef DV_E_FORMATETC
#define DV_E_FORMATETC ((HRESULT)0x80040064L)
#endif
#ifndef DV_E_TYMED
#define DV_E_TYMED ((HRESULT)0x80040069L)
#endif

typedef WORD CLIPFORMAT;

typedef struct tagFORMATETC {
  CLIPFORMAT cfFormat;
  void* ptd;  // target device: none is supported
  DWORD dwAspect;
  LONG lindex;
  DWORD tymed;
} FORMATETC;

typedef struct tagSTGMEDIUM {
  DWORD tymed;
  union {
    HBITMAP hBitmap;
    HGLOBAL hGlobal;
  };
  IUnknown* pUnkForRelease;
} STGMEDIUM;

inline constexpr IID IID_IDataObject = {
    0x0000010E, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct IDataObject : public IUnknown {
  // Fills the medium with the data in the format asked for: DV_E_FORMATETC for a format the
  // object does not hold, DV_E_TYMED for a medium it cannot give.
  virtual HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) = 0;

 protected:
  ~IDataObject() = default;
};

// Frees what the medium holds (a bitmap, a memory block) unless a release object is named,
// which is released instead.
inline void ReleaseStgMedium(STGMEDIUM* medium) {
  if (!medium) return;
  if (medium->pUnkForRelease) {
    medium->pUnkForRelease->Release();
  } else if (medium->tymed == TYMED_GDI && medium->hBitmap) {
    DeleteObject(medium->hBitmap);
  } else if (medium->tymed == TYMED_HGLOBAL && medium->hGlobal) {
    GlobalFree(medium->hGlobal);
  }
  medium->tymed = TYMED_NULL;
  medium->hBitmap = nullptr;
  medium->pUnkForRelease = nullptr;
}
