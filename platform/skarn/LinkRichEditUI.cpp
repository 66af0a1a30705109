#include "skarn/LinkRichEditUI.h"

#include "duilib/DrawInfo.h"
#include "win32/Utf.h"

namespace Skarn {

CLinkRichEditUI::CLinkRichEditUI() = default;

LPCTSTR CLinkRichEditUI::GetClass() const { return u"LinkRichEditUI"; }

LPVOID CLinkRichEditUI::GetInterface(LPCTSTR name) {
  if (DuiLib::CompareNoCase(pt::WideView(name), u"LinkRichEdit") == 0)
    return static_cast<CLinkRichEditUI*>(this);
  return CLabelRichEditUI::GetInterface(name);
}

// The whole text shows as a link through the default format, so text set later is a link
// too and the characters' own formats stay as they were.
void CLinkRichEditUI::SetEnableLink(bool enable) {
  m_bEnableLink = enable;
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_LINK | CFM_UNDERLINE;
  cf.dwEffects = enable ? CFE_LINK | CFE_UNDERLINE : 0;
  SetDefaultCharFormat(cf);
}

bool CLinkRichEditUI::IsLink() const { return m_bEnableLink && GetTextLength() > 0; }

DuiLib::CDuiString CLinkRichEditUI::GetActionLinkerURL() const {
  return m_sLinkUrl.IsEmpty() ? m_sText : m_sLinkUrl;
}

bool CLinkRichEditUI::LinkAtPoint(POINT pt, DuiLib::CDuiString& target) {
  if (!IsLink()) return false;
  if (!CLabelRichEditUI::LinkAtPoint(pt, target)) return false;
  target = GetActionLinkerURL();
  return true;
}

void CLinkRichEditUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  std::u16string_view n = pt::WideView(name);
  if (DuiLib::CompareNoCase(n, u"enablelink") == 0) SetEnableLink(DuiLib::ParseBool(value));
  else if (DuiLib::CompareNoCase(n, u"linkurl") == 0) SetLinkUrl(value);
  else CLabelRichEditUI::SetAttribute(name, value);
}

}  // namespace Skarn
