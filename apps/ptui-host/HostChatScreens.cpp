/*
 * Prints which empty-list screens a chat's message panel shows, and the newest row once a greeting
 * is sent. Both printers start from ShownMessagePanel and read named controls or the message list;
 * for the screens, a control's visibility decides whether its line appears. The helpers that take
 * a control accept null, so a text or button missing from the panel prints as empty text and
 * disabled.
 */
#include "HostChatScreens.h"

#include <cstdio>

#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);
DuiLib::CListUI* MessageListOf(DuiLib::CContainerUI* panel);
void NewestMessageRow(DuiLib::CListUI& list, std::string& sender, std::string& text);

namespace {

// The control's text on one line: its line breaks as blanks.
std::string ScreenText(DuiLib::CControlUI* control) {
  std::string text;
  if (!control) return text;
  for (char ch : pt::Utf16ToUtf8(control->GetText().GetData())) {
    // Each break character becomes its own blank, so CR LF gives two.
    if (ch == '\r' || ch == '\n') ch = ' ';
    text += ch;
  }
  return text;
}

DuiLib::CControlUI* ScreenPart(DuiLib::CContainerUI* panel, const char16_t* name) {
  // No null test here, unlike the helpers that take a control: the panel must exist.
  return panel->FindSubControl(name);
}

bool ScreenShown(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

const char* ScreenEnabled(DuiLib::CControlUI* control) {
  return control && control->IsEnabled() ? "enabled" : "disabled";
}

}  // namespace

void PrintEmptyListScreens(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  if (!panel) return;
  const std::string session = pt::Utf16ToUtf8(sessionId);
  // The three checks are independent, so a panel may print more than one line.
  if (ScreenShown(ScreenPart(panel, u"one_chat_new_screen"))) {
    DuiLib::CControlUI* button = ScreenPart(panel, u"btn_one_chat_new_screen");
    std::printf("message panel %s: greeting screen \"%s\", button \"%s\" %s\n", session.c_str(),
                ScreenText(ScreenPart(panel, u"lb_one_chat_new_screen")).c_str(),
                ScreenText(button).c_str(), ScreenEnabled(button));
  }
  if (ScreenShown(ScreenPart(panel, u"chat_msg_panel_whole_my_note")))
    std::printf("message panel %s: note screen shown\n", session.c_str());
  // The meet button of the empty room screen, or the room panel's once messages exist.
  const bool empty = ScreenShown(ScreenPart(panel, u"vq_new_chat_screen"));
  // The empty screen wins when both are visible, and it also decides which meet button is read.
  if (empty || ScreenShown(ScreenPart(panel, u"vq_panel"))) {
    DuiLib::CControlUI* meet =
        ScreenPart(panel, empty ? u"btn_vq_new_chat_screen" : u"btn_vq_meet");
    const bool compose = ScreenShown(ScreenPart(panel, u"chat_msg_panel_whole_input"));
    std::printf("message panel %s: room %s shown, compose %s, meet \"%s\" %s\n", session.c_str(),
                empty ? "screen" : "panel", compose ? "shown" : "hidden", ScreenText(meet).c_str(),
                ScreenEnabled(meet));
  }
}

void PrintPanelAfterGreeting(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CListUI* list = MessageListOf(ShownMessagePanel(sessionId, &facts));
  const std::string session = pt::Utf16ToUtf8(sessionId);
  // Here a chat that is not shown gets a line, whereas PrintEmptyListScreens stays silent.
  if (!list) {
    std::printf("message panel %s after the greeting: the chat is not shown\n", session.c_str());
    return;
  }
  std::string sender;
  std::string text;
  // The list is passed by reference, so the null test above has to come first; both strings are
  // filled in place.
  NewestMessageRow(*list, sender, text);
  std::printf("message panel %s after the greeting: newest \"%s\" from \"%s\"\n", session.c_str(),
              text.c_str(), sender.c_str());
}

}  // namespace host
