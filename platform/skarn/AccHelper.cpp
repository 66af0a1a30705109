#include "skarn/AccHelper.h"

#include "skarn/Globals.h"

namespace Skarn {

void CAccHelper::AutoToolTipLabel(DuiLib::CLabelUI* label) {
  if (!label) return;
  DuiLib::CPaintManagerUI* pm = label->GetManager();
  const DuiLib::CDuiString text = label->GetText();
  if (!pm || text.IsEmpty()) {
    label->SetToolTip(u"");
    return;
  }
  const RECT pos = label->GetPos();
  const RECT pad = label->GetTextPadding(true);
  const int room = (pos.right - pos.left) - pad.left - pad.right;
  const UINT style = (label->GetTextStyle() | DT_SINGLELINE) & ~static_cast<UINT>(DT_WORDBREAK);
  int width = 0;
  if (label->IsShowHtml()) {
    RECT rc = {0, 0, 9999, 100};
    DuiLib::CRenderEngine::DrawHtmlText(pm->GetPaintDC(), pm, rc, text, 0, nullptr, nullptr,
                                        nullptr, label->GetFont(), style | DT_CALCRECT);
    width = rc.right - rc.left;
  } else {
    width =
        DuiLib::CRenderEngine::GetTextSize(pm->GetPaintDC(), pm, text, label->GetFont(), style).cx;
  }
  label->SetToolTip(width > room ? text.GetData() : u"");
}

void CAccHelper::SetAccDisplayName(DuiLib::CControlUI* control, LPCTSTR name) {
  if (DuiLib::CAccProxyObject* acc = control ? control->GetAccProxyObject() : nullptr)
    acc->SetDisplayName(name);
}

void CAccHelper::SetAccPrefixName(DuiLib::CControlUI* control, LPCTSTR prefix) {
  if (DuiLib::CAccProxyObject* acc = control ? control->GetAccProxyObject() : nullptr)
    acc->SetPrefixName(prefix);
}

void CAccHelper::SetAccSuffixName(DuiLib::CControlUI* control, LPCTSTR suffix) {
  if (DuiLib::CAccProxyObject* acc = control ? control->GetAccProxyObject() : nullptr)
    acc->SetSuffixName(suffix);
}

LPCTSTR GetDefaultFontFamily() { return g_strDefaultFont_SegoeUI.c_str(); }

}  // namespace Skarn
