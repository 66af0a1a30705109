#include "duilib/HorizontalLayoutUI.h"

#include "win32/Utf.h"

namespace DuiLib {

CHorizontalLayoutUI::CHorizontalLayoutUI() = default;

LPCTSTR CHorizontalLayoutUI::GetClass() const { return u"HorizontalLayoutUI"; }

LPVOID CHorizontalLayoutUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"HorizontalLayout") == 0)
    return static_cast<CHorizontalLayoutUI*>(this);
  return CContainerUI::GetInterface(name);
}

void CHorizontalLayoutUI::SetPos(RECT rc, bool needInvalidate) {
  CControlUI::SetPos(rc, needInvalidate);
  LayoutStack(false);
}

}  // namespace DuiLib
