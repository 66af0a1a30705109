/*
 * Prints the state of the update window and of the required-update window, each only while it is
 * shown, so a snapshot gets two lines, one or none. Texts are read whether or not their controls
 * are visible, while the progress pane and the buttons are judged by the visibility of their
 * containers as well.
 */
#include "HostUpdate.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

bool HuShown(HWND hwnd, const char16_t* name) {
  // A control counts as shown when it and every container around it are visible.
  for (DuiLib::CControlUI* control = FindNamed(hwnd, name); control;
       control = control->GetParent()) {
    if (!control->IsVisible()) return false;
    // The control without a parent is the root, reached only when the whole chain was visible. An
    // unknown name never enters the loop and counts as not shown.
    if (!control->GetParent()) return true;
  }
  return false;
}

// Lists the texts of the shown buttons in the order of the names given, for example "Update",
// "Later" with their quotes, or the bare word none.
std::string HuButtons(HWND hwnd, std::initializer_list<const char16_t*> names) {
  std::string out;
  for (const char16_t* name : names) {
    if (!HuShown(hwnd, name)) continue;
    if (!out.empty()) out += ", ";
    out += '"';
    out += NamedText(hwnd, name);
    out += '"';
  }
  return out.empty() ? "none" : out;
}

}  // namespace

void PrintUpdateWindows() {
  if (HWND hwnd = ShownWindow(u"CTKUpdateWndCls")) {
    DuiLib::CControlUI* bar = FindNamed(hwnd, u"download_progress");
    // The control is asked for its progress face by name; without a bar or that face the value
    // prints as 0.
    auto* progress =
        bar ? static_cast<DuiLib::CProgressUI*>(bar->GetInterface(u"Progress")) : nullptr;
    std::printf(
        "update window CTKUpdateWndCls: headline \"%s\", error \"%s\", progress %d %s, "
        "buttons %s\n",
        NamedText(hwnd, u"lb_info").c_str(), NamedText(hwnd, u"text_error").c_str(),
        progress ? progress->GetValue() : 0,
        HuShown(hwnd, u"hl_download_progress_operae") ? "shown" : "hidden",
        HuButtons(hwnd, {u"btn_manually_update", u"btn_updatenow", u"btn_later",
                         u"btn_cancel_download", u"btn_close"})
            .c_str());
  }
  if (HWND hwnd = ShownWindow(u"TKForceUpdateWnd")) {
    std::printf(
        "required-update window TKForceUpdateWnd: headline \"%s\", description \"%s\", "
        "buttons %s\n",
        NamedText(hwnd, u"lb_msg_title").c_str(), NamedText(hwnd, u"lb_msg_desc").c_str(),
        HuButtons(hwnd, {u"btn_ok", u"btn_cancel"}).c_str());
  }
}

}  // namespace host
