#include "duilib/UIlibApp.h"

#include "duilib/ControlUI.h"

namespace DuiLib {

CUIlibApp* CUIlibApp::GetInstance() {
  static CUIlibApp app;
  return &app;
}

void CUIlibApp::AddString(UINT key, UINT stringId) { m_mStrings[key] = stringId; }

UINT CUIlibApp::GetStringId(UINT key) const {
  auto it = m_mStrings.find(key);
  return it == m_mStrings.end() ? 0 : it->second;
}

CDuiString CUIlibApp::GetString(UINT key) const {
  CDuiString text;
  UINT id = GetStringId(key);
  if (id != 0 && CControlUI::s_funcLoadString) CControlUI::s_funcLoadString(text, id);
  return text;
}

}  // namespace DuiLib
