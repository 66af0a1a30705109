#pragma once
// Binding a window's or a panel's named controls right after its layout is built. A control
// the layout lacks, or holds as another kind, binds as null and writes one line to the
// debugger's output, so what needs it is left out. Every binding site writes that same line,
// which is what a reader of the output looks for.

#include "duilib/UIlib.h"
#include "win32/Win32.h"

// The line for a control that could not be bound.
inline void ReportUnboundControl() {
  ::OutputDebugStringW(u"Attach UI fails. Check XML please!!!\n");
}

// The found control as T: by its class, or, given a face, as the control answers
// GetInterface for it (the two differ: a rich edit is a label by class, not by face).
template <class T>
T* ControlOfKind(DuiLib::CControlUI* found, LPCTSTR face = nullptr) {
  if (!found) return nullptr;
  return face ? static_cast<T*>(found->GetInterface(face)) : dynamic_cast<T*>(found);
}

// The named control of the paint manager's whole tree, or of one container's (a panel
// whose paint manager holds other panels, a row among many), as T; null without a line, for
// parts a row has only in some of its kinds.
template <class T>
T* FindNamedControl(DuiLib::CPaintManagerUI* pm, LPCTSTR name, LPCTSTR face = nullptr) {
  return ControlOfKind<T>(pm && name ? pm->FindControl(name) : nullptr, face);
}
template <class T>
T* FindNamedControl(DuiLib::CContainerUI* root, LPCTSTR name, LPCTSTR face = nullptr) {
  return ControlOfKind<T>(root && name ? root->FindSubControl(name) : nullptr, face);
}

// Binds the named control as FindNamedControl finds it; a missing one is reported.
template <class T, class Root>
T* BindControl(Root* root, LPCTSTR name, LPCTSTR face = nullptr) {
  T* bound = FindNamedControl<T>(root, name, face);
  if (!bound) ReportUnboundControl();
  return bound;
}
