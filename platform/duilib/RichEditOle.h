#pragma once
// The OLE face of a rich text field: objects embedded in its text. Each object takes one
// character position, held by WCH_EMBEDDING, and objects are numbered in text order. The
// field holds one reference to each interface of an object while the object is in its text,
// and lets them go when the character is deleted, the text is set anew or the field goes.

#include <utility>

#include "win32/WinCom.h"
#include "win32/WinDataObject.h"

#define EM_GETOLEINTERFACE (WM_USER + 60)

#define WCH_EMBEDDING ((WCHAR)0xFFFC)

// What IRichEditOle::GetObject hands out with the record: each interface asked for comes
// with a reference of its own, which the caller releases.
#define REO_GETOBJ_NO_INTERFACES 0x00000000L
#define REO_GETOBJ_POLEOBJ 0x00000001L
#define REO_GETOBJ_PSTG 0x00000002L
#define REO_GETOBJ_POLESITE 0x00000004L
#define REO_GETOBJ_ALL_INTERFACES 0x00000007L

// A record's position: at the selection (InsertObject), or by number (GetObject).
#define REO_CP_SELECTION ((LONG)-1)
#define REO_IOB_SELECTION ((LONG)-1)
#define REO_IOB_USE_CP ((LONG)-2)

#define DVASPECT_CONTENT 1

inline constexpr IID IID_IOleObject = {
    0x00000112, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IOleClientSite = {
    0x00000118, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IStorage = {
    0x0000000B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IRichEditOle = {
    0x00020D00, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The embedded object, the site it is shown through, and its storage. Only their common
// face is declared; callers reach more through QueryInterface.
struct IOleObject : public IUnknown {
 protected:
  ~IOleObject() = default;
};
struct IOleClientSite : public IUnknown {
 protected:
  ~IOleClientSite() = default;
};
struct IStorage : public IUnknown {
 protected:
  ~IStorage() = default;
};

typedef struct tagSIZEL {
  LONG cx;
  LONG cy;
} SIZEL;

typedef struct _reobject {
  DWORD cbStruct;  // sizeof(REOBJECT), set by the caller
  LONG cp;         // the object's character position
  CLSID clsid;
  IOleObject* poleobj;
  IStorage* pstg;
  IOleClientSite* polesite;
  SIZEL sizel;
  DWORD dvaspect;
  DWORD dwFlags;
  DWORD dwUser;  // the caller's own value, kept with the object
} REOBJECT;

struct IRichEditOle : public IUnknown {
  virtual LONG STDMETHODCALLTYPE GetObjectCount() = 0;
  // Fills the record of the object numbered iob (REO_IOB_USE_CP: the one at the record's cp;
  // REO_IOB_SELECTION: the one the selection is); E_INVALIDARG for a record of the wrong
  // size or no such object, CO_E_RELEASED once the field is gone.
  virtual HRESULT STDMETHODCALLTYPE GetObject(LONG iob, REOBJECT* lpreobject, DWORD dwFlags) = 0;
  // Puts the object in the text at the record's cp (REO_CP_SELECTION: in place of the
  // selection), keeping a reference to each of its interfaces; the object interface is
  // required. E_FAIL when the field's text limit leaves no room.
  virtual HRESULT STDMETHODCALLTYPE InsertObject(REOBJECT* lpreobject) = 0;

 protected:
  ~IRichEditOle() = default;
};

namespace DuiLib {

// One embedded object as the field holds it: a reference to each of its interfaces and the
// rest of its record. The holder releases it once (Release); a moved-from one holds nothing.
struct TEmbeddedObject {
  IOleObject* oleObject = nullptr;
  IStorage* storage = nullptr;
  IOleClientSite* site = nullptr;
  CLSID clsid = {};
  SIZEL sizel = {};
  DWORD dvaspect = 0;
  DWORD flags = 0;
  DWORD user = 0;
  HBITMAP picture = nullptr;  // what the field draws for it, taken from its data once

  TEmbeddedObject() = default;
  TEmbeddedObject(const TEmbeddedObject&) = delete;
  TEmbeddedObject& operator=(const TEmbeddedObject&) = delete;
  TEmbeddedObject(TEmbeddedObject&& other) noexcept { *this = std::move(other); }
  TEmbeddedObject& operator=(TEmbeddedObject&& other) noexcept;
  ~TEmbeddedObject() { Release(); }
  void Release();
};

// An object that shows a bitmap: its data object answers a copy of the bitmap as CF_BITMAP
// on TYMED_GDI. It keeps its own copy of the bitmap given; the caller's stays the caller's.
// Answers the object with one reference, or null when the bitmap is none.
IOleObject* CreateBitmapObject(HBITMAP bitmap);

}  // namespace DuiLib

#ifndef CO_E_RELEASED
#define CO_E_RELEASED ((HRESULT)0x800401FFL)
#endif
