#include "search/widgets/ComboListItemUI.h"

#include "controls/DebugLine.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

constexpr int kRowHeight = 32;
constexpr DWORD kPlainTextColor = 0xFF232333;
constexpr DWORD kPlainBkColor = 0xFFFFFFFF;

void LogComboListItem(const char16_t* what) { WriteDebugLine(u"TComboListItemUI", what); }

}  // namespace

TComboListItemUI::TComboListItemUI(CPaintManagerUI* manager, LPCTSTR text, WORD layoutId) {
  CDialogBuilder builder;
  if (!builder.Create(STRINGorID(layoutId), u"XML", nullptr, manager, this))
    LogComboListItem(u"the row's layout is missing; the row shows no content");
  SetFixedHeight(kRowHeight);
  SetOptionText(text);
}

TComboListItemUI::~TComboListItemUI() = default;

void TComboListItemUI::SetOptionText(LPCTSTR text) {
  CContainerUI::SetText(text);
  if (!m_pOption) m_pOption = static_cast<CLabelUI*>(FindSubControl(u"lb_option"));
  if (m_pOption) {
    m_pOption->SetText(text);
    m_sAccText = m_pOption->GetText();
  }
}

void TComboListItemUI::DoInit() {
  m_pMain = FindSubControl(u"hl_main");
  CControlUI* option = FindSubControl(u"lb_option");
  m_pOption = option ? static_cast<CLabelUI*>(option->GetInterface(u"Label")) : nullptr;
  m_pSelectFlag = FindSubControl(u"lb_select_flag");
  if (m_pOption) {
    CContainerUI::SetText(m_pOption->GetText());
    m_sAccText = m_pOption->GetText();
  } else {
    m_sAccText.Empty();
  }
  UpdateLook();
}

void TComboListItemUI::SetSelectedLook(bool /*selected*/) { UpdateLook(); }

void TComboListItemUI::UpdateLook() {
  const bool selected = IsSelected();
  const bool highlighted = selected || IsItemHovered();
  if (m_pSelectFlag) m_pSelectFlag->SetVisible(selected);
  if (m_pOption) {
    m_pOption->SetTextColor(highlighted ? m_dwHighlightTextColor : kPlainTextColor);
    if (m_bSwitchFont) m_pOption->SetFont(highlighted ? 0 : 1);
  }
  if (m_pMain) m_pMain->SetBkColor(highlighted ? m_dwHighlightBkColor : kPlainBkColor);
}

void TComboListItemUI::HoverItem(bool hover) {
  CListContainerElementUI::HoverItem(hover);
  UpdateLook();
}

void TComboListItemUI::DoEvent(TEventUI& event) {
  switch (event.Type) {
    case UIEVENT_MOUSEENTER: HoverItem(true); break;
    case UIEVENT_MOUSELEAVE: HoverItem(false); break;
    default: break;
  }
  CListContainerElementUI::DoEvent(event);
}

void TComboListItemUI::SetPos(RECT rc, bool needInvalidate) {
  CListContainerElementUI::SetPos(rc, needInvalidate);
  if (!m_pManager || GetWidth() == 0 || !m_pOption) return;
  // The label may have cut the text with its ellipsis: only then is the full text a tooltip.
  m_pOption->SetText(m_sText);
  HDC dc = m_pManager->GetPaintDC();
  const UINT style = (m_pOption->GetTextStyle() | DT_SINGLELINE) & ~DT_END_ELLIPSIS;
  const SIZE text =
      CRenderEngine::GetTextSize(dc, m_pManager, m_sText, m_pOption->GetFont(), style);
  const SIZE dots = CRenderEngine::GetTextSize(dc, m_pManager, u"...", m_pOption->GetFont(), style);
  if (text.cx > m_pOption->GetWidth() - dots.cx) m_pOption->SetToolTip(m_sText);
}

SIZE TComboListItemUI::EstimateSize(SIZE available) { return CControlUI::EstimateSize(available); }

void TComboListItemUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  const bool transparent = m_pManager && m_pManager->IsTransparentBackground();
  if (m_pManager) m_pManager->SetTransparentBackground(false);
  CListContainerElementUI::DoPaint(hDC, rcPaint);
  if (m_pManager) m_pManager->SetTransparentBackground(transparent);
}

void TComboListItemUI::DrawItemText(HDC hDC, const RECT& rcItem) {
  RECT rc = rcItem;
  CRenderEngine::DrawText(hDC, m_pManager, rc, m_sText, 0, 1,
                          DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}
