#include "search/widgets/FilterViewUIWithCustomTimeRange.h"

#include "search/widgets/CustomTimeRangeItemUI.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "win32/Utf.h"

using namespace DuiLib;

CFilterViewUIWithCustomTimeRange::CFilterViewUIWithCustomTimeRange(CPaintManagerUI* manager,
                                                                   IDialogBuilderCallback* callback)
    : CFilterViewUI(manager, callback) {}

LPCTSTR CFilterViewUIWithCustomTimeRange::GetClass() const {
  return u"FilterViewUIWithCustomTimeRange";
}

LPVOID CFilterViewUIWithCustomTimeRange::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"FilterViewWithCustomTimeRange") == 0)
    return static_cast<CFilterViewUIWithCustomTimeRange*>(this);
  return CFilterViewUI::GetInterface(name);
}

void CFilterViewUIWithCustomTimeRange::DoInit() {
  CFilterViewUI::DoInit();
  if (CCustomizableItemComboUI* combo = GetCombo()) combo->SetCustomTimeRangeMode(true);
}

void CFilterViewUIWithCustomTimeRange::SetOptions(const std::vector<CDuiString>& texts) {
  CCustomizableItemComboUI* combo = GetCombo();
  if (!combo || texts.empty()) return;
  combo->RemoveAll();
  m_pCustomOption = nullptr;
  for (size_t i = 0; i + 1 < texts.size(); ++i) combo->AddItem(texts[i], u"");
  auto* custom = new CCustomTimeRangeItemUI(combo->GetManager(), u"");
  custom->SetOptionText(texts.back());
  if (!combo->Add(custom)) {
    delete custom;
    return;
  }
  m_pCustomOption = custom;
}

void CFilterViewUIWithCustomTimeRange::SetCustomTimeRange(const FilterTimeRange& range) {
  m_range = range;
  if (m_range.text.IsEmpty())
    m_range.text.Format(u"%02d/%02d/%d - %02d/%02d/%d", range.start.wMonth, range.start.wDay,
                        range.start.wYear, range.end.wMonth, range.end.wDay, range.end.wYear);
  if (!m_pCustomOption) return;
  m_pCustomOption->SetRangeText(m_range.text);
  m_pCustomOption->ShowRange(true);
}

bool CFilterViewUIWithCustomTimeRange::GetCustomTimeRange(FilterTimeRange& range) const {
  if (m_range.text.IsEmpty()) return false;
  range = m_range;
  return true;
}

void CFilterViewUIWithCustomTimeRange::ResetCustomTimeRange() {
  if (!m_pCustomOption) return;
  m_pCustomOption->SetRangeText(u"");
  m_pCustomOption->ShowRange(false);
}
