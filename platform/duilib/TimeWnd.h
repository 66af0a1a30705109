#pragma once
// The drop-down list of a time picker (a `CDropDownWnd`): the times of the day every half
// hour in the picker's form, none past its upper limit, with the row at or just before the
// picker's time selected and scrolled into view. Up and Down move the selection; a click on a
// row or Return picks it, and the picker hears the pick through CTimeUI::CloseUp.

#include <vector>

#include "duilib/DropDownWnd.h"

namespace DuiLib {

class CTimeUI;

class CTimeWnd : public CDropDownWnd {
 public:
  static constexpr int kStepMinutes = 30;
  static constexpr int kRowHeight = 24;
  static constexpr int kVisibleRows = 8;

  // Opens the list of the picker; null when the window cannot be made.
  static CTimeWnd* Open(CTimeUI* owner);

  CListUI* GetList() const { return m_pList; }
  // Minutes since midnight of each row.
  const std::vector<int>& GetTimes() const { return m_times; }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"TimeWnd"; }
  void Notify(TNotifyUI& msg) override;
  void Cancel(bool pressOnOwner) override;
  void OwnerLost() override;
  bool OnKey(WPARAM key) override;

 private:
  explicit CTimeWnd(CTimeUI* owner);
  CTimeUI* Owner() const;
  bool Build();
  void Pick(int row);

  CListUI* m_pList = nullptr;  // owned by m_pm
  std::vector<int> m_times;
  TListInfoUI m_info;  // the rows' look
};

}  // namespace DuiLib
