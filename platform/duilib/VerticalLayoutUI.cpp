#include "duilib/VerticalLayoutUI.h"

#include "win32/Utf.h"

namespace DuiLib {

CVerticalLayoutUI::CVerticalLayoutUI() = default;

LPCTSTR CVerticalLayoutUI::GetClass() const { return u"VerticalLayoutUI"; }

LPVOID CVerticalLayoutUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"VerticalLayout") == 0)
    return static_cast<CVerticalLayoutUI*>(this);
  return CContainerUI::GetInterface(name);
}

void CVerticalLayoutUI::SetPos(RECT rc, bool needInvalidate) {
  CControlUI::SetPos(rc, needInvalidate);
  LayoutStack(true);
}

}  // namespace DuiLib
