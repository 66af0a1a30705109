/*
 * Prints voice messages, notices with links and incoming calls as the shown panel displays them,
 * and tells whether a jump to a pinned message brought it into view. Both reports pair two
 * sources: the messenger's session supplies the messages, and the panel's facts supply the row or
 * place that belongs to a message id. If the session's panel is not shown, neither prints
 * anything.
 */
#include "HostServiceRows.h"

#include <cstdio>
#include <string>

#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "sim/SimHost.h"
#include "win32/Utf.h"

namespace host {

// Fills in `facts` along with the panel, so the callers below use that pointer only once a panel
// has come back.
DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);

namespace {

std::string ServiceRowText(DuiLib::CControlUI* control) {
  return control ? pt::Utf16ToUtf8(std::u16string(control->GetText().GetData())) : std::string();
}

// The picture an image attribute names: what stands between "res='" and the next quote.
std::string ServiceRowImage(DuiLib::CControlUI* control) {
  // A null control and a null image string both become an empty text, as a std::u16string must not
  // be built from null.
  const std::u16string image = control && control->GetBkImage() ? control->GetBkImage() : u"";
  const size_t start = image.find(u"res='");
  if (start == std::u16string::npos) return {};
  // Five is the length of "res='". In "res='stop.png'" the start is 0, the name begins at 5 and
  // the closing quote is at 13, so 13 - 0 - 5 = 8 characters are taken. Without a closing quote
  // the rest of the text is returned.
  const size_t end = image.find(u'\'', start + 5);
  return pt::Utf16ToUtf8(
      image.substr(start + 5, end == std::u16string::npos ? end : end - start - 5));
}

}  // namespace

// Goes through the session's messages in their order and prints those that have a row in the
// panel. A message without one, or with a row of another kind, is passed over.
void PrintServiceRows(sim::SimHost& sim, const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  ns_kavo_messager::IMessengerSession* session =
      ShownMessagePanel(sessionId, &facts) ? sim.Messenger().GetSessionById(sessionId.c_str())
                                           : nullptr;
  if (!session) return;
  std::printf("service rows of %s:\n", pt::Utf16ToUtf8(sessionId).c_str());
  for (int i = 0; i < session->GetMessageCount(); ++i) {
    ns_kavo_messager::IMessengerMessage* message = session->GetMessageAt(i);
    if (!message) continue;
    const std::u16string id(message->GetMessageId());
    auto* row = dynamic_cast<DuiLib::CContainerUI*>(facts->GetMessageRow(id));
    if (!row) continue;
    // The row's class name decides which child controls to read, so these strings must match what
    // the row classes return from GetClass.
    const std::u16string kind(row->GetClass());
    if (kind == u"VoiceMsgItemUI") {
      const std::string button = ServiceRowImage(row->FindSubControl(u"btn_playvoice"));
      // The state is read from the button's picture: an image name containing "stop" means the
      // voice is playing. The moving icon is added just in that case, so renaming the images would
      // change this report.
      const bool playing = button.find("stop") != std::string::npos;
      const std::string icon =
          playing ? ", icon " + ServiceRowImage(row->FindSubControl(u"lb_voiceplay")) : "";
      std::printf("  voice %s: \"%s\", %s%s\n", pt::Utf16ToUtf8(id).c_str(),
                  ServiceRowText(row->FindSubControl(u"lb_voicemsg")).c_str(),
                  playing ? "stop" : "play", icon.c_str());
    } else if (kind == u"SystemMsgItemUI") {
      // A notice whose links show (a pin, a contact request), with its text as copied (no
      // markup, no line end); the plain notices and date lines are the chat page's listing.
      DuiLib::CControlUI* link = row->FindSubControl(u"link_sys_msg");
      // The link control's visibility tells a notice in link mode from a plain one; its own text
      // is not used.
      if (!link || !link->IsVisible()) continue;
      std::string text = pt::Utf16ToUtf8(std::u16string(row->GetText().GetData()));
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      std::printf("  notice %s: link mode, \"%s\"\n", pt::Utf16ToUtf8(id).c_str(), text.c_str());
    } else if (kind == u"IncomingCallMsgItemUI") {
      std::printf("  call %s: %s \"%s\"\n", pt::Utf16ToUtf8(id).c_str(),
                  ServiceRowImage(row->FindSubControl(u"lb_image")).c_str(),
                  ServiceRowText(row->FindSubControl(u"lb_msgtext")).c_str());
    }
  }
}

// Finds the message by its server time and asks the panel where it stands. A time that matches no
// message prints nothing, so a missing line differs from "not in view".
void PrintPinJump(sim::SimHost& sim, const std::u16string& sessionId, long long serverTime) {
  IMessagePanelFacts* facts = nullptr;
  ns_kavo_messager::IMessengerSession* session =
      ShownMessagePanel(sessionId, &facts) ? sim.Messenger().GetSessionById(sessionId.c_str())
                                           : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageByTime(serverTime) : nullptr;
  if (!message) return;
  const std::u16string id(message->GetMessageId());
  // 2 stands for the context list and 1 for the ordinary view; any other value is told as not in
  // view.
  const int place = facts->GetMessageViewPlace(id);
  std::printf("pin jump of %s to %lld: %s %s\n", pt::Utf16ToUtf8(sessionId).c_str(), serverTime,
              pt::Utf16ToUtf8(id).c_str(),
              place == 2   ? "in view (context list)"
              : place == 1 ? "in view"
                           : "not in view");
}

}  // namespace host
