#pragma once
// The accessibility answer of a window: a window answers WM_GETOBJECT with the result of
// LresultFromObject, which an accessibility client turns back into the object with
// ObjectFromLresult. A result can be taken back once.

#include "win32/WinCom.h"
#include "win32/WinTypes.h"

inline constexpr IID IID_IAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// A positive reference to the object for the interface; E_INVALIDARG for a null object.
// The stand-in's accessible objects are the accessibility library's own interfaces, so the
// object is taken as an untyped pointer of the interface riid names.
LRESULT LresultFromObject(REFIID riid, WPARAM wParam, LPVOID punk);
// The object of a result of LresultFromObject asked for the same interface; E_INVALIDARG
// for a result that is not such a reference (or was taken already), E_NOINTERFACE for
// another interface.
HRESULT ObjectFromLresult(LRESULT lResult, REFIID riid, WPARAM wParam, void** ppvObject);
