#include "HostSessionHeader.h"

#include <cstdio>

#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);

namespace {

constexpr const char16_t* kHeaderControlNames[] = {
    u"btn_session_group_name", u"chkbox_star", u"btn_session_group_members",
    u"btn_session_group_info", u"btn_phone",   u"btn_dock_in_out"};

std::string HeaderText(DuiLib::CControlUI* control) {
  return control ? pt::Utf16ToUtf8(control->GetText().GetData()) : std::string();
}

const char* Shown(DuiLib::CControlUI* control) {
  return control && control->IsVisible() ? "shown" : "hidden";
}

}  // namespace

bool IsSessionHeaderControl(const std::u16string& name) {
  for (const char16_t* header : kHeaderControlNames)
    if (name == header) return true;
  return false;
}

bool PrintSessionHeader(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  if (!panel) return false;
  DuiLib::CControlUI* status = panel->FindSubControl(u"lb_personal_status");
  DuiLib::CControlUI* star = panel->FindSubControl(u"chkbox_star");
  auto* box = star ? static_cast<DuiLib::CCheckBoxUI*>(star->GetInterface(u"CheckBox")) : nullptr;
  DuiLib::CControlUI* members = panel->FindSubControl(u"btn_session_group_members");
  DuiLib::CControlUI* info = panel->FindSubControl(u"btn_session_group_info");
  std::printf(
      "message panel header %s: \"%s\", status \"%s\", star %s \"%s\", members \"%s\" %s, "
      "call %s, info %s\n",
      pt::Utf16ToUtf8(sessionId).c_str(),
      HeaderText(panel->FindSubControl(u"btn_session_group_name")).c_str(),
      status && status->IsVisible() ? HeaderText(status).c_str() : "",
      box && box->GetCheck() ? "checked" : "unchecked",
      star ? pt::Utf16ToUtf8(star->GetToolTip().GetData()).c_str() : "",
      HeaderText(members).c_str(), Shown(members), Shown(panel->FindSubControl(u"btn_phone")),
      info && info->IsEnabled() ? "enabled" : "disabled");
  return true;
}

}  // namespace host
