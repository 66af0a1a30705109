#include "HostSlashCommands.h"

#include <cstdio>

#include "HostUi.h"
#include "duilib/RenderEngine.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr char16_t kSlashPopupClass[] = u"k_chat_slash_command_wnd_class";
constexpr char16_t kSlashHostMainClass[] = u"TKPTMainFrmWndClassEx";

bool PartShown(DuiLib::CContainerUI* row, const char16_t* name) {
  DuiLib::CControlUI* part = row->FindSubControl(name);
  return part && part->IsVisible();
}

std::string PartText(DuiLib::CContainerUI* row, const char16_t* name) {
  DuiLib::CControlUI* part = row->FindSubControl(name);
  if (!part) return "";
  // The command line is markup; the report gives what the user reads.
  return pt::Utf16ToUtf8(DuiLib::CRenderEngine::GetHtmlPlainText(part->GetText()).GetData());
}

}  // namespace

bool IsSlashPopupShown() { return ShownWindow(kSlashPopupClass) != nullptr; }

bool PrintSlashCommands(const std::u16string& sessionId) {
  HWND popup = ShownWindow(kSlashPopupClass);
  auto* list =
      popup ? dynamic_cast<DuiLib::CListUI*>(FindNamed(popup, u"list_slash_command")) : nullptr;
  if (!list) {
    std::printf("slash commands of %s: no popup shown\n", pt::Utf16ToUtf8(sessionId).c_str());
    return false;
  }
  std::string rows;
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* row = dynamic_cast<DuiLib::CContainerUI*>(list->GetItemAt(i));
    if (!row || !row->IsVisible()) continue;
    std::string text;
    if (PartShown(row, u"slash_command_app_item")) {
      text = "title \"" + PartText(row, u"lb_slash_command_app_name") + "\"";
    } else if (PartShown(row, u"slash_command_last_used_title_item")) {
      text = "last-used title \"" + PartText(row, u"lb_slash_command_last_used_title_name") + "\"";
    } else if (PartShown(row, u"slash_command_detail_item")) {
      text = "command \"" + PartText(row, u"lb_slash_command_prefix") + "\"";
    } else {
      continue;
    }
    if (i == list->GetCurSel()) text += " (selected)";
    if (!rows.empty()) rows += "; ";
    rows += text;
  }
  std::printf("slash commands of %s: %s\n", pt::Utf16ToUtf8(sessionId).c_str(), rows.c_str());
  return true;
}

bool PrintComposeAfterCommand(const std::u16string& sessionId) {
  HWND main = ShownWindow(kSlashHostMainClass);
  DuiLib::CControlUI* input = main ? FindShownNamed(main, u"chat_msg_panel_input") : nullptr;
  std::printf("compose box of %s after the command: \"%s\"%s\n", pt::Utf16ToUtf8(sessionId).c_str(),
              ControlText(input).c_str(), IsSlashPopupShown() ? ", popup still shown" : "");
  return input != nullptr;
}

}  // namespace host
