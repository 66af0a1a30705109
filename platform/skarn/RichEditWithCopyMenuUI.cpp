#include "skarn/RichEditWithCopyMenuUI.h"

#include "win32/Utf.h"

namespace Skarn {

CRichEditWithCopyMenuUI::CRichEditWithCopyMenuUI() {
  SetReadOnly(true);
  SetMenuEnabled(true);
  SetContextMenuUsed(true);
}

LPCTSTR CRichEditWithCopyMenuUI::GetClass() const { return u"RichEditWithCopyMenuUI"; }

LPVOID CRichEditWithCopyMenuUI::GetInterface(LPCTSTR name) {
  if (DuiLib::CompareNoCase(pt::WideView(name), RichEditWithCopyMenuClassName()) == 0)
    return static_cast<CRichEditWithCopyMenuUI*>(this);
  return CLabelRichEditUI::GetInterface(name);
}

}  // namespace Skarn
