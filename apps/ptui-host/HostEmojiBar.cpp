#include "HostEmojiBar.h"

#include <cstdio>
#include <string>

#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);

void PrintEmojiDownloadBar(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  if (!panel) return;
  DuiLib::CControlUI* bar = panel->FindSubControl(u"win_emoji_download");
  std::printf("message panel %s: emoji download bar %s\n", pt::Utf16ToUtf8(sessionId).c_str(),
              bar && bar->IsVisible() ? "shown" : "hidden");
}

}  // namespace host
