#include "duilib/CheckBoxUI.h"

#include "duilib/DrawInfo.h"
#include "win32/Utf.h"

namespace DuiLib {

LPCTSTR CCheckBoxUI::GetClass() const { return u"CheckBoxUI"; }

LPVOID CCheckBoxUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"CheckBox") == 0) return static_cast<CCheckBoxUI*>(this);
  return COptionUI::GetInterface(name);
}

void CCheckBoxUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  // A check box stands alone: a group would make it a radio button.
  if (CompareNoCase(pt::WideView(name), u"group") == 0) return;
  if (CompareNoCase(pt::WideView(name), u"checked") == 0) {
    SetCheck(ParseBool(value), false);
    return;
  }
  COptionUI::SetAttribute(name, value);
}

}  // namespace DuiLib
