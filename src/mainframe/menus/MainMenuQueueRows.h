#pragma once
// The call-queue rows of the main menu window: the all-queues switch item ("ele_opt_out",
// its check box "ch_opt_out") and, below it, one row per queue, made and removed at run
// time. The window hands in its parts; the rows keep no state of their own.

#include <functional>
#include <vector>

#include "duilib/DuiString.h"
#include "duilib/UIDefine.h"
#include "host/IAppQueueSettings.h"
#include "win32/WinTypes.h"

namespace DuiLib {
class CCheckBoxUI;
class CControlUI;
class CListUI;
}  // namespace DuiLib

// User data of a queue row and of its check box, and the name of the row's label.
inline constexpr WCHAR kQueueRowTag[] = u"ele_opt_cq";

class CMainMenuQueueRows {
 public:
  // What the window lends for one call. Any pointer may be null (the step that needs it is
  // skipped).
  struct Parts {
    DuiLib::CListUI* list = nullptr;           // "list_menu"
    DuiLib::CControlUI* switchItem = nullptr;  // "ele_opt_out"
    DuiLib::CCheckBoxUI* switchBox = nullptr;  // "ch_opt_out"
    // The rows changed: the window recomputes its height and, when it has accessibility
    // records, builds them again.
    std::function<void()> rowsChanged;
    // Sends a query (event code 2) to the window's event handler; answers its result.
    std::function<LRESULT(UINT id, LPARAM param)> query;
    // The accessibility of the current item changed: its new name and check state; the
    // window renames the current child, marks it focused and raises the focus event.
    std::function<void(const DuiLib::CDuiString& name, bool checked)> accFocus;
  };

  // Removes the rows of queues no longer listed (ids compare case-insensitively), then
  // updates or inserts a row per record in order, new rows going after the switch item;
  // then `rowsChanged`. Nothing without a list.
  static void SetQueueRows(const Parts& parts, const std::vector<tagQueueOptOutItem>* records,
                           bool visible);
  // The row of the record's id: its switch (without notification), label and visibility.
  // False when there is no such row.
  static bool UpdateQueueRow(const Parts& parts, const tagQueueOptOutItem& record, bool visible);

  // "selectchanged" from the switch or a queue check box: the two switch flows. True when
  // the notification was one of theirs.
  static bool OnSelectChanged(const Parts& parts, const DuiLib::TNotifyUI& msg);
  // A key on the current item: when it is the switch item or a queue row, Left sets its
  // switch off, Right on, Space and Return flip it (through the normal notification).
  // True when the current item was one of them.
  static bool OnKey(const Parts& parts, WPARAM key);

  // True for the switch item and for queue rows.
  static bool IsQueueItem(const Parts& parts, DuiLib::CControlUI* item);
  static bool IsQueueRow(DuiLib::CControlUI* item);
  // The row's or switch item's label text (first child of its first child) and its check
  // box (second child of its first child); empty / null when the structure differs.
  static DuiLib::CDuiString GetRowLabelText(DuiLib::CControlUI* item);
  static DuiLib::CCheckBoxUI* GetRowCheckBox(DuiLib::CControlUI* item);
  // A row's accessible name: its label text, a space, and the on or off text.
  static DuiLib::CDuiString GetRowAccName(DuiLib::CControlUI* item);
  // The switch item's accessible name: the switch text, a space, and the on or off text.
  static DuiLib::CDuiString GetSwitchAccName(const Parts& parts);
  // The queue rows of the list in list order.
  static std::vector<DuiLib::CControlUI*> GetQueueRows(DuiLib::CListUI* list);

  // Refreshes the current item's accessibility when it is the switch or a queue row.
  static void RefreshCurrentAcc(const Parts& parts);
};
