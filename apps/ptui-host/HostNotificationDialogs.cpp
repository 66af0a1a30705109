/*
 * Prints the state of three notification settings dialogs, and the settings messages recorded by
 * the simulated backend. Each dialog is found by its window class and read through its named
 * controls, so one that is not shown adds no line. The group and contact dialogs are lists whose
 * rows are told apart by the parts visible in them, for which the small helpers here do the
 * lookups.
 */
#include "HostNotificationDialogs.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

DuiLib::CListUI* ShownList(HWND window, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(window, name);
  // GetInterface hands back an untyped pointer, so the name asked for and the type in the cast
  // must match.
  return control ? static_cast<DuiLib::CListUI*>(control->GetInterface(u"List")) : nullptr;
}

// False both for a part that is hidden and for one the row does not have.
bool PartShown(DuiLib::CControlUI* row, const char16_t* name) {
  auto* container = static_cast<DuiLib::CContainerUI*>(row->GetInterface(u"Container"));
  DuiLib::CControlUI* part = container ? container->FindSubControl(name) : nullptr;
  return part && part->IsVisible();
}

DuiLib::CControlUI* Part(DuiLib::CControlUI* row, const char16_t* name) {
  auto* container = static_cast<DuiLib::CContainerUI*>(row->GetInterface(u"Container"));
  return container ? container->FindSubControl(name) : nullptr;
}

// A part that is missing or is no option counts as not selected.
bool Selected(DuiLib::CControlUI* row, const char16_t* name) {
  DuiLib::CControlUI* control = Part(row, name);
  auto* option =
      control ? static_cast<DuiLib::COptionUI*>(control->GetInterface(u"Option")) : nullptr;
  return option && option->IsSelected();
}

void PrintGroupDialog() {
  HWND window = ShownWindow(u"TKGroupNotificationSettingsWndClass");
  DuiLib::CListUI* list = window ? ShownList(window, u"list_groups") : nullptr;
  // One check covers both a dialog that is not shown and one without the list.
  if (!list) return;
  std::string line = "group notifications dialog:";
  // Starts as a single space so the first entry follows the colon, then turns into ", ": the line
  // reads like `dialog: "A" all, separator, "B" mentions`.
  const char* comma = " ";
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* row = list->GetItemAt(i);
    if (!row || !row->IsVisible()) continue;
    line += comma;
    comma = ", ";
    // Tested first, as a separator has no name or level to print.
    if (PartShown(row, u"win_separator")) {
      line += "separator";
      continue;
    }
    // The first selected button in this order decides. "none" means that no button is selected,
    // unlike "nothing", which is a level the user can choose.
    const char* level = Selected(row, u"radiobtn_setting_group_notifications_all_messages") ? "all"
                        : Selected(row, u"radiobtn_setting_group_notifications_mention_messages")
                            ? "mentions"
                        : Selected(row, u"radiobtn_setting_group_notifications_nothing") ? "nothing"
                                                                                         : "none";
    line += "\"" + ControlText(Part(row, u"lb_group_name")) + "\" " + level;
  }
  std::printf("%s; save %s\n", line.c_str(), NamedEnabled(window, u"btn_save"));
}

void PrintContactDialog() {
  HWND window = ShownWindow(u"TKContactNotificationSettingsWndClass");
  if (!window) return;
  std::string line = "contact notifications dialog (filter \"" +
                     NamedText(window, u"edit_contact_search") + "\"):";
  // Goes before the rows, so a search still running is reported even when no row is listed yet.
  if (NamedVisible(window, u"panel_web_searching")) line += " searching the directory,";
  DuiLib::CListUI* list = ShownList(window, u"list_contacts");
  const char* comma = " ";
  // The list may be missing or hidden while the dialog shows; the loop is then skipped and the
  // line ends after the filter.
  for (int i = 0; list && list->IsVisible() && i < list->GetCount(); ++i) {
    DuiLib::CControlUI* row = list->GetItemAt(i);
    if (!row || !row->IsVisible()) continue;
    line += comma;
    comma = ", ";
    // The visible part decides the row's kind: a separator, an information line printed in
    // brackets, or otherwise a contact.
    if (PartShown(row, u"win_contact_separator")) {
      line += "separator";
    } else if (PartShown(row, u"win_contact_list_info")) {
      line += "(" + ControlText(Part(row, u"lb_list_result")) + ")";
    } else {
      DuiLib::CControlUI* box = Part(row, u"chk_contact");
      auto* check =
          box ? static_cast<DuiLib::CCheckBoxUI*>(box->GetInterface(u"CheckBox")) : nullptr;
      line += "\"" + ControlText(Part(row, u"lb_contact_name")) + "\"";
      if (PartShown(row, u"lb_external_sign")) line += " external";
      // A row without the check box is printed as unchecked.
      line += check && check->GetCheck() ? " checked" : " unchecked";
    }
  }
  std::printf("%s\n", line.c_str());
}

void PrintKeywordDialog() {
  HWND window = ShownWindow(u"TKKeywordNotificationSettingsWndClass");
  if (!window) return;
  std::printf("keyword dialog: \"%s\", add %s\n", NamedText(window, u"edit_keywords").c_str(),
              NamedEnabled(window, u"btn_add"));
}

}  // namespace

void PrintNotificationDialogs() {
  PrintGroupDialog();
  PrintContactDialog();
  PrintKeywordDialog();
}

void PrintSettingsTexts(sim::SimHost& backend) {
  // Goes through the recorded messages from the start on each call, so a later call prints the
  // earlier ones again.
  for (const auto& message : backend.App().ConfMessages()) {
    if (message.number != 20008) continue;
    // Built from the byte range, so the text needs no closing zero in the message.
    std::string text(message.bytes.begin(), message.bytes.end());
    std::printf("conference message 20008: %s\n", text.c_str());
  }
}

}  // namespace host
