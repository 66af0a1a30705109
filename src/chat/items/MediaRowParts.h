#pragma once
// What the picture and GIF rows share: finding a control of their own body, sizing a control
// only when its size changes, and the words a failed message's spoken name starts with.

#include "duilib/ContainerUI.h"
#include "vadorar/StringT.h"

// The control of that name in the body (the body itself when it bears the name).
template <class T>
T* FindInMediaBody(DuiLib::CControlUI* body, const WCHAR* name) {
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(body);
  if (!container) return nullptr;
  if (name == Vrel::CStringW(body->GetName().GetData())) return dynamic_cast<T*>(body);
  return dynamic_cast<T*>(container->FindSubControl(name));
}

// The sending spinner and mask that a row places itself over its body: left in the column's
// flow they would take part of the body's height and cut the picture off.
void FloatSendingParts(DuiLib::CControlUI* spinner, DuiLib::CControlUI* mask);
// Sizes are set only when they change: each change lays the list out again.
void SetMediaFixedSize(DuiLib::CControlUI* control, int width, int height);
// "Error: Not sent." and a space, for the spoken name of a message whose send failed.
Vrel::CStringW MediaSendFailedPrefix();
