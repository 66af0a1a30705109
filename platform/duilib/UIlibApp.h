#pragma once
// The library's application object: strings the library itself shows, registered by key
// as string ids of the resource library and resolved through CControlUI::s_funcLoadString.

#include <map>

#include "duilib/DuiString.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CUIlibApp {
 public:
  static CUIlibApp* GetInstance();

  void AddString(UINT key, UINT stringId);
  // The string id registered under key, or 0.
  UINT GetStringId(UINT key) const;
  // The text of that string in the current language; empty without a loader or id.
  CDuiString GetString(UINT key) const;

 private:
  CUIlibApp() = default;
  std::map<UINT, UINT> m_mStrings;
};

}  // namespace DuiLib
