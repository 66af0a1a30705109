/*
 * Finds the hover bar of one message by walking down from the chat's shown panel to the message's
 * row, the row's placeholder and the bar in it, then prints which of three buttons show. A step
 * that finds nothing leaves the later ones null, so a single test at the end covers them.
 */
#include "HostHoverBar.h"

#include <cstdio>
#include <string>

#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

// Defined in HostMainWindow.cpp; the signature here must stay equal to that one or the link fails.
DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);

void PrintHoverBar(const std::u16string& sessionId, const std::u16string& messageId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  auto* row = panel && facts ? dynamic_cast<DuiLib::CContainerUI*>(facts->GetMessageRow(messageId))
                             : nullptr;
  // The bar sits in the row's placeholder (the reply row may hold the last-replyable bar,
  // which has buttons of the same names).
  auto* place =
      row ? dynamic_cast<DuiLib::CContainerUI*>(row->FindSubControl(u"menu_container")) : nullptr;
  // The bar is the placeholder's first item.
  auto* bar = place && place->GetCount() > 0
                  ? dynamic_cast<DuiLib::CContainerUI*>(place->GetItemAt(0))
                  : nullptr;
  const std::string head =
      "hover bar on " + pt::Utf16ToUtf8(messageId) + " of " + pt::Utf16ToUtf8(sessionId) + ": ";
  if (!bar || !bar->IsVisible()) {
    std::printf("%snot shown\n", head.c_str());
    return;
  }
  std::string line;
  for (const char16_t* name : {u"btn_emojireaction", u"btn_comment", u"btn_more"}) {
    DuiLib::CControlUI* button = bar->FindSubControl(name);
    if (!line.empty()) line += ", ";
    line += pt::Utf16ToUtf8(name) + (button && button->IsVisible() ? " shown" : " hidden");
  }
  std::printf("%s%s\n", head.c_str(), line.c_str());
}

}  // namespace host
