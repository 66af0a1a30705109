#include "HostUpdate.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

std::string HuText(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  return control ? pt::Utf16ToUtf8(std::u16string(control->GetText().View())) : std::string();
}

bool HuShown(HWND hwnd, const char16_t* name) {
  // A control counts as shown when it and every container around it are visible.
  for (DuiLib::CControlUI* control = FindNamed(hwnd, name); control;
       control = control->GetParent()) {
    if (!control->IsVisible()) return false;
    if (!control->GetParent()) return true;
  }
  return false;
}

HWND HuShownWindow(const char16_t* className) {
  HWND hwnd = FindWindowW(className, nullptr);
  return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
}

std::string HuButtons(HWND hwnd, std::initializer_list<const char16_t*> names) {
  std::string out;
  for (const char16_t* name : names) {
    if (!HuShown(hwnd, name)) continue;
    if (!out.empty()) out += ", ";
    out += "\"" + HuText(hwnd, name) + "\"";
  }
  return out.empty() ? "none" : out;
}

}  // namespace

void PrintUpdateWindows() {
  if (HWND hwnd = HuShownWindow(u"CTKUpdateWndCls")) {
    DuiLib::CControlUI* bar = FindNamed(hwnd, u"download_progress");
    auto* progress =
        bar ? static_cast<DuiLib::CProgressUI*>(bar->GetInterface(u"Progress")) : nullptr;
    std::printf(
        "update window CTKUpdateWndCls: headline \"%s\", error \"%s\", progress %d %s, "
        "buttons %s\n",
        HuText(hwnd, u"lb_info").c_str(), HuText(hwnd, u"text_error").c_str(),
        progress ? progress->GetValue() : 0,
        HuShown(hwnd, u"hl_download_progress_operae") ? "shown" : "hidden",
        HuButtons(hwnd, {u"btn_manually_update", u"btn_updatenow", u"btn_later",
                         u"btn_cancel_download", u"btn_close"})
            .c_str());
  }
  if (HWND hwnd = HuShownWindow(u"TKForceUpdateWnd")) {
    std::printf(
        "required-update window TKForceUpdateWnd: headline \"%s\", description \"%s\", "
        "buttons %s\n",
        HuText(hwnd, u"lb_msg_title").c_str(), HuText(hwnd, u"lb_msg_desc").c_str(),
        HuButtons(hwnd, {u"btn_ok", u"btn_cancel"}).c_str());
  }
}

}  // namespace host
