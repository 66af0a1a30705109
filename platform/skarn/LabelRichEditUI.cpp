/*
 * Sets up a read-only rich edit that answers to the interface name "LabelRichEdit", leaves other
 * names to its base and hands out its stored text.
 */
#include "skarn/LabelRichEditUI.h"

#include "win32/Utf.h"

namespace Skarn {

CLabelRichEditUI::CLabelRichEditUI() { SetReadOnly(true); }

LPCTSTR CLabelRichEditUI::GetClass() const { return u"LabelRichEditUI"; }

LPVOID CLabelRichEditUI::GetInterface(LPCTSTR name) {
  if (DuiLib::CompareNoCase(pt::WideView(name), u"LabelRichEdit") == 0)
    return static_cast<CLabelRichEditUI*>(this);
  return CRichEditUI::GetInterface(name);
}

DuiLib::CDuiString CLabelRichEditUI::GetOriginalText() const { return m_sText; }

}  // namespace Skarn
