#pragma once

// The custom control classes a chat controller's layouts name, made by exact name: each
// controller keeps a table of its own classes and hands unknown names back to the builder.

#include <cstddef>
#include <new>
#include <string_view>

#include "controls/ChatImageUI.h"
#include "duilib/ControlUI.h"
#include "module/YLPTUI.h"

namespace chat_controls {

template <class T>
DuiLib::CControlUI* Make() {
  return new (std::nothrow) T;
}

// A chat image checks its files against the app module's file-transfer policy.
inline DuiLib::CControlUI* MakeChatImage() {
  CYLPTUI* ui = GetYLPTUI();
  return new (std::nothrow) CChatImageUI(ui ? ui->GetFilePolicyMgr() : nullptr);
}

struct ControlClass {
  std::u16string_view name;
  DuiLib::CControlUI* (*make)();
};

// The control of the table's class named exactly so; null for another name or none.
template <std::size_t N>
DuiLib::CControlUI* Create(const ControlClass (&table)[N], LPCTSTR className) {
  if (!className) return nullptr;
  const std::u16string_view name(className);
  for (const ControlClass& c : table)
    if (c.name == name) return c.make();
  return nullptr;
}

}  // namespace chat_controls
