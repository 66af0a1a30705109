#include "duilib/TextUI.h"

#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

CTextUI::CTextUI() {
  m_uTextStyle = DT_WORDBREAK;
  m_bShowHtml = true;
}

LPCTSTR CTextUI::GetClass() const { return u"TextUI"; }

LPVOID CTextUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"Text") == 0) return static_cast<CTextUI*>(this);
  return CLabelUI::GetInterface(name);
}

}  // namespace DuiLib
