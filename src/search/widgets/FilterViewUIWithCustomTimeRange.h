#pragma once
// The time filter: fixed periods and, as its last option, a custom date range that shows
// the chosen range under its caption. The range is kept through option rebuilds and through
// a reset of the option, so a later choice starts from it.

#include "chat/services/ChatTimeHelpers.h"
#include "search/widgets/FilterViewUI.h"

class CCustomTimeRangeItemUI;

class CFilterViewUIWithCustomTimeRange : public CFilterViewUI {
 public:
  CFilterViewUIWithCustomTimeRange(DuiLib::CPaintManagerUI* manager,
                                   DuiLib::IDialogBuilderCallback* callback);

  LPCTSTR GetClass() const override;
  // "FilterViewWithCustomTimeRange" answers the time filter, and the plain filter's names.
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  // One plain option per text but the last, which becomes the custom-range option; an
  // empty list changes nothing.
  void SetOptions(const std::vector<DuiLib::CDuiString>& texts) override;

  // Keeps the range; an empty text is made from the dates, month/day/year.
  void SetCustomTimeRange(const FilterTimeRange& range);
  // False while no range with a text is kept.
  bool GetCustomTimeRange(FilterTimeRange& range) const;
  // The custom option shows its caption alone again; the kept range stays.
  void ResetCustomTimeRange();

 private:
  friend class CFilterViewUIWithCustomTimeRangeTestApi;
  // The custom-range option, which only tests reach.
  CCustomTimeRangeItemUI* GetCustomOption() const { return m_pCustomOption; }

  FilterTimeRange m_range;
  CCustomTimeRangeItemUI* m_pCustomOption = nullptr;
};
