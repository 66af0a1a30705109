#pragma once
// What the three notification settings dialogs share: a stand-alone window built from its
// layout, opened over the client's settings window, closed by Cancel, Escape or the
// module's signing out, writing nothing before Save. The two list dialogs also share the
// way they pool, sort and colour their rows, fit their tips label and run their Reset
// panel (the free helpers below).

#include <functional>
#include <vector>

#include "duilib/UIlib.h"
#include "module/NotificationCenter.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

class CNotificationDialogFrame : public Skarn::CKUIWindowBaseImpl, public INotifcationHandler {
 public:
  // Centred over the settings window (the work area when there is none), shown, raised
  // and activated; the dialog's edit box takes the keyboard focus.
  void ShowOverSettingsWindow();
  bool HasWindow() const;

  // ---- the hub: kNotifySignedOutState (signing out) closes; other ids reach OnHubNotify ----
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // ---- the window ----
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefaultCancel() override;
  void InitWindow() override;

 protected:
  CNotificationDialogFrame();
  ~CNotificationDialogFrame();

  // Registers the dialog for one more hub id.
  void Listen(UINT id);
  // Closing is posted: the notification that asks for it may come from a control of the
  // window, which must outlive its handler.
  void PostClose();

  virtual void InitControls() = 0;
  virtual DuiLib::CControlUI* GetFocusBox() const = 0;
  // Control notifications, only while the paint manager exists.
  virtual void OnControlNotify(DuiLib::TNotifyUI& msg) = 0;
  virtual void OnHubNotify(UINT /*id*/, WPARAM /*value1*/, LPARAM /*value2*/) {}
  virtual void UpdateSaveButton() {}
};

// The search box's background while it has the focus and while it has not.
void NdfSetSearchBoxImage(DuiLib::CControlUI* box, bool focused);

// The tips label takes the height its paragraph needs at `designWidth` (scaled), measured
// with the label's font and text style on the window's DC; nothing before there is one.
void NdfFitTipsLabel(DuiLib::CPaintManagerUI& pm, DuiLib::CLabelUI* label, int designWidth);

// The Reset panel of a list dialog: Reset shows it, its cancel button hides it, and its
// confirm button runs the dialog's reset, which hides it when the reset succeeded.
struct NdfResetPanel {
  DuiLib::CControlUI* panel = nullptr;
  DuiLib::CButtonUI* reset = nullptr;
  DuiLib::CButtonUI* confirm = nullptr;
  DuiLib::CButtonUI* cancel = nullptr;
  // True when the click was one of the panel's buttons.
  bool OnClick(DuiLib::CControlUI* sender, const std::function<bool()>& runReset) const;
};

// A row of a list dialog: white, light blue while the pointer is over it or it is selected.
class CNotificationDialogRow : public DuiLib::CListContainerElementUI {
 public:
  static constexpr DWORD kPlainColor = 0xFFFFFFFF;
  static constexpr DWORD kHotColor = 0xFFE6F1F8;

  bool Select(bool select = true) override;
  void HoverItem(bool hover) override;
  void DoEvent(DuiLib::TEventUI& event) override;

 protected:
  void UpdateBackground();
};

// The row at `index` of the list, or a new one made by `make` and added at the end when the
// list has fewer rows; null when no row could be made. Rows are reused, never removed.
template <class Row, class Make>
Row* NdfRowAt(DuiLib::CListUI* list, int index, Make make) {
  if (!list) return nullptr;
  if (index > list->GetCount() - 1) {
    Row* row = make();
    if (!row) return nullptr;
    if (!list->Add(row)) {
      delete row;
      return nullptr;
    }
    return row;
  }
  return static_cast<Row*>(list->GetItemAt(index));
}

// Hides every row from `index` to the end of the list.
void NdfHideRowsFrom(DuiLib::CListUI* list, int index);

// Sorts ids by their names, case aside, keeping the order of equal names; an id `nameOf`
// does not know (it answers false) goes after every known one, in its earlier order. Each
// name is read once, before sorting.
void NdfSortByName(
    std::vector<Vrel::CStringW>& ids,
    const std::function<bool(const Vrel::CStringW& id, Vrel::CStringW& name)>& nameOf);
