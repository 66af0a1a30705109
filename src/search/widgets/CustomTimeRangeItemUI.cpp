#include "search/widgets/CustomTimeRangeItemUI.h"

#include "search/ResourceIds.h"

using namespace DuiLib;

namespace {

constexpr int kCtrRowHeight = 32;
constexpr int kCtrRowHeightWithRange = 52;
constexpr DWORD kCtrRangeTextColor = 0xFF72727B;
constexpr DWORD kCtrPlainBkColor = 0xFFFFFFFF;

}  // namespace

CCustomTimeRangeItemUI::CCustomTimeRangeItemUI(CPaintManagerUI* manager, LPCTSTR text)
    : TComboListItemUI(manager, text, search_res::kLayoutCustomTimeRangeItem) {
  FindControls();
}

void CCustomTimeRangeItemUI::FindControls() {
  m_pRangeMain = FindSubControl(u"vl_main");
  CControlUI* range = FindSubControl(u"lb_time_range");
  m_pRange = range ? static_cast<CLabelUI*>(range->GetInterface(u"Label")) : nullptr;
}

void CCustomTimeRangeItemUI::DoInit() {
  TComboListItemUI::DoInit();
  FindControls();
  UpdateLook();
}

void CCustomTimeRangeItemUI::SetRangeText(LPCTSTR text) {
  if (m_pRange) m_pRange->SetText(text);
}

void CCustomTimeRangeItemUI::ShowRange(bool show) {
  if (m_pRange) m_pRange->SetVisible(show);
  UpdateLook();
}

bool CCustomTimeRangeItemUI::IsRangeShown() const { return m_pRange && m_pRange->IsVisible(); }

CDuiString CCustomTimeRangeItemUI::GetRangeText() const {
  return m_pRange ? m_pRange->GetText() : CDuiString();
}

void CCustomTimeRangeItemUI::UpdateLook() {
  TComboListItemUI::UpdateLook();
  const bool highlighted = IsSelected() || IsItemHovered();
  SetFixedHeight(IsRangeShown() ? kCtrRowHeightWithRange : kCtrRowHeight);
  if (m_pRange) m_pRange->SetTextColor(highlighted ? m_dwHighlightTextColor : kCtrRangeTextColor);
  if (m_pRangeMain) m_pRangeMain->SetBkColor(highlighted ? m_dwHighlightBkColor : kCtrPlainBkColor);
}
