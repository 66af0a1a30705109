#include "HostComposeMenu.h"

#include <cstdio>
#include <string>
#include <vector>

#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "testing/DrawMenus.h"
#include "win32/Utf.h"

namespace host {

DuiLib::CContainerUI* AnyShownMessagePanel(IMessagePanelFacts** facts);
std::string ComposeStylesText(const IMessagePanelFacts& facts);

void PrintComposeMenu() {
  const std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  if (showings.empty()) {
    std::printf("compose menu: none shown\n");
  } else {
    const pt::testing::DrawMenuShowing& menu = showings.back();
    std::string items;
    for (const Skarn::CDrawMenuItem& item : menu.items) {
      if (item.bSeparator) continue;
      if (!items.empty()) items += ", ";
      items += std::to_string(item.nID) + " \"" + pt::Utf16ToUtf8(item.strText.View()) + "\"" +
               (item.bEnabled ? "" : " disabled");
    }
    std::printf("compose menu: %s; %s\n", items.c_str(),
                !menu.closed   ? "still open"
                : menu.command ? ("picked " + std::to_string(menu.command)).c_str()
                               : "dismissed");
  }
  IMessagePanelFacts* facts = nullptr;
  if (!AnyShownMessagePanel(&facts) || !facts) {
    std::printf("compose box styles not told: no chat is shown\n");
    return;
  }
  std::printf("compose box of %s styles: %s\n", pt::Utf16ToUtf8(facts->GetPanelSessionId()).c_str(),
              ComposeStylesText(*facts).c_str());
}

}  // namespace host
