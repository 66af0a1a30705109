/*
 * Keeps one row per call queue below the menu's all-queues switch and turns switch changes into
 * queries. Rows are recognised by a tag in their user data and matched to queues by the id held in
 * their name, so the list itself is the whole state. Incoming settings go into the check boxes
 * without notification. A change by the user notifies and reaches OnSelectChanged, which asks the
 * window's query callback and puts the box back when the answer is 0. The lookups rely on the
 * layout built in MqrMakeRow, label first and check box second.
 */
#include "mainframe/menus/MainMenuQueueRows.h"

#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "duilib/CheckBoxUI.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/ListContainerElementUIEx.h"
#include "skarn/AccHelper.h"
#include "skarn/LoadResString.h"
#include "win32/CaseMap.h"

namespace {

using DuiLib::CCheckBoxUI;
using DuiLib::CControlUI;
using DuiLib::CDuiString;
using DuiLib::CListUI;

// A row starts hidden; SetQueueRows sets its real visibility once the list has taken it.
constexpr WCHAR kMqrRowAttributes[] =
    u"normal_clr=\"#FF39394E\" select_clr=\"#FF0E71EB\" bkcolor=\"#FFFFFFFF\" "
    u"inset=\"16,0,16,0\" height=\"39\" visible=\"false\"";
constexpr WCHAR kMqrLayoutAttributes[] = u"valign=\"center\"";
constexpr WCHAR kMqrLabelAttributes[] = u"font=\"2\" textcolor=\"#FF39394E\" endellipsis=\"true\"";
// The box stays out of the tab order; from the keyboard it is switched through OnKey, which works
// on the list's current item.
constexpr WCHAR kMqrCheckAttributes[] =
    u"align=\"left,singleline\" valign=\"center\" padding=\"0,2,0,0\" textpadding=\"0,0,0,0\" "
    u"height=\"18\" width=\"30\" focuspadding=\"0,0,0,0\" tabstop=\"false\" keyboard=\"false\" "
    u"normalimage=\"res='TOGGLE_OFF.SVG' restype='TKIMGRES' \" "
    u"selectedimage=\"res='TOGGLE_ON.SVG' restype='TKIMGRES' \" "
    u"disabledimage=\"res='TOGGLE_OFF.SVG' restype='TKIMGRES' \" "
    u"selecteddisableimage=\"res='TOGGLE_ON_DISABLE.SVG' restype='TKIMGRES' \"";

// Ids serve as hash keys, so they are folded first: "Q-12A" and "q-12a" must lead to the same row.
std::u16string MqrFold(std::u16string_view id) { return pt::LowerCase(id); }

// The tag alone does not identify a row, because the row's check box carries it too; IsQueueRow
// therefore also asks for the list item interface.
bool MqrIsTagged(CControlUI* control) {
  return control && control->GetUserData().View() == std::u16string_view(kQueueRowTag);
}

// Reaches child `index` of the first child of `item`. A missing container or too few children
// gives null, so items of another shape can be passed in.
CControlUI* MqrInner(CControlUI* item, int index) {
  auto* row = item ? static_cast<DuiLib::CContainerUI*>(item->GetInterface(u"Container")) : nullptr;
  if (!row || row->GetCount() < 1) return nullptr;
  auto* inner = static_cast<DuiLib::CContainerUI*>(row->GetItemAt(0)->GetInterface(u"Container"));
  if (!inner || inner->GetCount() <= index) return nullptr;
  return inner->GetItemAt(index);
}

// Passing false to SetCheck keeps this update silent. With a notification, a value that came from
// the backend would enter OnSelectChanged and be sent back as a query.
void MqrApplyRecord(CControlUI* row, const tagQueueOptOutItem& record, bool visible) {
  if (CCheckBoxUI* box = CMainMenuQueueRows::GetRowCheckBox(row))
    box->SetCheck(record.opted != 0, false);
  // The label is found by its shared name; its text is the queue's name as plain text.
  if (CControlUI* label = MqrInner(row, 0))
    if (label->GetName().View() == std::u16string_view(kQueueRowTag))
      label->SetText(record.name.c_str());
  Skarn::CAccHelper::SetAccDisplayName(row, record.name.c_str());
  row->SetVisible(visible);
}

// The row of the record, its four controls made together; null (and nothing left) when any
// of them cannot be made.
CControlUI* MqrMakeRow(const tagQueueOptOutItem& record) {
  // nothrow turns a failed allocation into a null pointer, and deleting null does nothing, so one
  // branch can free whichever of the four were made.
  auto* row = new (std::nothrow) CListContainerElementUIEx;
  auto* layout = new (std::nothrow) DuiLib::CHorizontalLayoutUI;
  auto* label = new (std::nothrow) DuiLib::CLabelUI;
  auto* box = new (std::nothrow) CCheckBoxUI;
  if (!row || !layout || !label || !box) {
    delete row;
    delete layout;
    delete label;
    delete box;
    return nullptr;
  }
  row->ApplyAttributeList(kMqrRowAttributes);
  // The name is the key by which SetQueueRows and UpdateQueueRow find the row again.
  row->SetName(record.id.c_str());
  row->SetUserData(kQueueRowTag);
  Skarn::CAccHelper::SetAccDisplayName(row, record.name.c_str());
  layout->ApplyAttributeList(kMqrLayoutAttributes);
  label->ApplyAttributeList(kMqrLabelAttributes);
  label->SetName(kQueueRowTag);
  label->SetText(record.name.c_str());
  box->ApplyAttributeList(kMqrCheckAttributes);
  // OnSelectChanged reads the queue id back from here, so this must be the id and not the display
  // name.
  box->SetName(record.id.c_str());
  box->SetUserData(kQueueRowTag);
  box->SetCheck(record.opted != 0, false);
  // The order matters: GetRowLabelText takes index 0 and GetRowCheckBox index 1.
  layout->Add(label);
  layout->Add(box);
  row->Add(layout);
  return row;
}

CDuiString MqrOnOffName(const CDuiString& text, bool on) {
  CDuiString name = text;
  name += u" ";
  name += Skarn::LoadResStringEx(on ? mainframe_res::kStringQueueSwitchOn
                                    : mainframe_res::kStringQueueSwitchOff);
  return name;
}

}  // namespace

bool CMainMenuQueueRows::IsQueueRow(CControlUI* item) {
  return MqrIsTagged(item) && item->GetInterface(u"ListItem") != nullptr;
}

bool CMainMenuQueueRows::IsQueueItem(const Parts& parts, CControlUI* item) {
  return item && (item == parts.switchItem || IsQueueRow(item));
}

CDuiString CMainMenuQueueRows::GetRowLabelText(CControlUI* item) {
  CControlUI* label = MqrInner(item, 0);
  return label ? label->GetText() : CDuiString();
}

CCheckBoxUI* CMainMenuQueueRows::GetRowCheckBox(CControlUI* item) {
  CControlUI* box = MqrInner(item, 1);
  return box ? static_cast<CCheckBoxUI*>(box->GetInterface(u"CheckBox")) : nullptr;
}

CDuiString CMainMenuQueueRows::GetRowAccName(CControlUI* item) {
  CCheckBoxUI* box = GetRowCheckBox(item);
  // A row without a check box is announced as off.
  return MqrOnOffName(GetRowLabelText(item), box && box->GetCheck());
}

CDuiString CMainMenuQueueRows::GetSwitchAccName(const Parts& parts) {
  return MqrOnOffName(CDuiString(Skarn::LoadResStringEx(mainframe_res::kStringQueueOptOut)),
                      parts.switchBox && parts.switchBox->GetCheck());
}

std::vector<CControlUI*> CMainMenuQueueRows::GetQueueRows(CListUI* list) {
  std::vector<CControlUI*> rows;
  if (!list) return rows;
  for (int i = 0; i < list->GetCount(); ++i)
    if (IsQueueRow(list->GetItemAt(i))) rows.push_back(list->GetItemAt(i));
  return rows;
}

// Null `records` leaves `wanted` empty, so the walk below removes every queue row.
void CMainMenuQueueRows::SetQueueRows(const Parts& parts,
                                      const std::vector<tagQueueOptOutItem>* records,
                                      bool visible) {
  CListUI* list = parts.list;
  if (!list) return;
  std::unordered_set<std::u16string> wanted;
  if (records)
    for (const tagQueueOptOutItem& record : *records) wanted.insert(MqrFold(record.id));
  // One walk from the end removes the rows of queues no longer listed and keeps the others
  // by their folded name, the first in list order winning, so each record then finds its
  // row without another walk.
  std::unordered_map<std::u16string, CControlUI*> rows;
  // Going down, RemoveAt shifts only items already visited, so no index is skipped.
  for (int i = list->GetCount() - 1; i >= 0; --i) {
    CControlUI* item = list->GetItemAt(i);
    if (!IsQueueRow(item)) continue;
    std::u16string key = MqrFold(item->GetName().View());
    if (!wanted.count(key)) {
      list->RemoveAt(i);
      continue;
    }
    rows[key] = item;
  }
  if (records) {
    const int switchIndex = parts.switchItem ? list->GetItemIndex(parts.switchItem) : -1;
    // New rows go in one after another behind the switch: with the switch at index 6, two new rows
    // land at 7 and 8. Kept rows do not advance insertAt, so new ones stand in front of them.
    int insertAt = switchIndex + 1;
    for (const tagQueueOptOutItem& record : *records) {
      std::u16string key = MqrFold(record.id);
      auto found = rows.find(key);
      if (found != rows.end()) {
        MqrApplyRecord(found->second, record, visible);
        continue;
      }
      // With the switch item absent (-1) or at the very top (0) no row is made; rows already in
      // the list are still updated above.
      if (switchIndex <= 0) continue;
      CControlUI* row = MqrMakeRow(record);
      if (!row) continue;
      // A row the list did not take still belongs to this method and has to be freed here.
      if (!list->AddAt(row, insertAt)) {
        delete row;
        continue;
      }
      ++insertAt;
      row->SetVisible(visible);
      // A later record with the same folded id then updates this row instead of adding a second
      // one.
      rows.emplace(std::move(key), row);
    }
  }
  if (parts.rowsChanged) parts.rowsChanged();
}

// Changes the first item whose name matches and stops. It neither adds a row nor calls
// rowsChanged.
bool CMainMenuQueueRows::UpdateQueueRow(const Parts& parts, const tagQueueOptOutItem& record,
                                        bool visible) {
  if (!parts.list) return false;
  for (int i = 0; i < parts.list->GetCount(); ++i) {
    CControlUI* item = parts.list->GetItemAt(i);
    if (!item || pt::CompareNoCase(item->GetName().View(), record.id) != 0) continue;
    MqrApplyRecord(item, record, visible);
    return true;
  }
  return false;
}

bool CMainMenuQueueRows::OnSelectChanged(const Parts& parts, const DuiLib::TNotifyUI& msg) {
  CControlUI* sender = msg.pSender;
  if (!sender) return false;
  if (parts.switchBox && sender == parts.switchBox) {
    const bool on = parts.switchBox->GetCheck();
    // The box has already changed when the notification arrives, so `on` is the wanted state and
    // !on the previous one. Without a query callback the answer is 0 and counts as a refusal.
    const LRESULT answer = parts.query ? parts.query(22, static_cast<LPARAM>(on ? 1 : 0)) : 0;
    if (answer == 0) {
      // Silent, because a notification here would start another query for the undo.
      parts.switchBox->SetCheck(!on, false);
      return true;
    }
    for (CControlUI* row : GetQueueRows(parts.list)) row->SetVisible(on);
    RefreshCurrentAcc(parts);
    return true;
  }
  if (!MqrIsTagged(sender)) return false;
  auto* box = static_cast<CCheckBoxUI*>(sender->GetInterface(u"CheckBox"));
  if (!box) return true;
  const bool on = box->GetCheck();
  // The record lives in this stack frame and goes out by address, so the receiver can use the
  // pointer only until the query returns. Its name is not filled in.
  tagQueueOptOutItem record;
  record.id = std::u16string(box->GetName().View());
  record.opted = on ? 1 : 0;
  const LRESULT answer = parts.query ? parts.query(8151, reinterpret_cast<LPARAM>(&record)) : 0;
  if (answer == 0) box->SetCheck(!on, false);
  else RefreshCurrentAcc(parts);
  return true;
}

// SetCheck without its second argument notifies, so a key takes the same path through
// OnSelectChanged as a click, undo included. Other keys change nothing but still give true on the
// switch item or a queue row.
bool CMainMenuQueueRows::OnKey(const Parts& parts, WPARAM key) {
  if (!parts.list) return false;
  const int current = parts.list->GetCurSel();
  CControlUI* item = current >= 0 ? parts.list->GetItemAt(current) : nullptr;
  if (!IsQueueItem(parts, item)) return false;
  CCheckBoxUI* box = GetRowCheckBox(item);
  if (!box) return true;
  switch (key) {
    case VK_LEFT: box->SetCheck(false); break;
    case VK_RIGHT: box->SetCheck(true); break;
    case VK_SPACE:
    case VK_RETURN: box->SetCheck(!box->GetCheck()); break;
    default: break;
  }
  return true;
}

// Works from the list's selection, not from the box that changed, and reports nothing when the
// item has no label text.
void CMainMenuQueueRows::RefreshCurrentAcc(const Parts& parts) {
  if (!parts.list || !parts.accFocus) return;
  const int current = parts.list->GetCurSel();
  CControlUI* item = current >= 0 ? parts.list->GetItemAt(current) : nullptr;
  if (!IsQueueItem(parts, item)) return;
  CDuiString text = GetRowLabelText(item);
  if (text.IsEmpty()) return;
  CCheckBoxUI* box = GetRowCheckBox(item);
  const bool on = box && box->GetCheck();
  parts.accFocus(MqrOnOffName(text, on), on);
}
