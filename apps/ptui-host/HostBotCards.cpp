/*
 * Prints a shown chat's rows from top to bottom, splitting them by what each row can answer. A row
 * that offers IRobotRowFacts goes to PrintBotCard; another with an edit_msg control is printed as
 * text under the message id found for it through the panel's facts. Line breaks in card and
 * message texts are escaped so a record stays on a single line.
 */
#include "HostBotCards.h"

#include <cstdio>
#include <vector>

#include "chat/items/bot/RobotRowFacts.h"
#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);
DuiLib::CListUI* MessageListOf(DuiLib::CContainerUI* panel);

namespace {

// One line of a text: its line breaks written as "\n".
std::string BotCardLine(const std::u16string& text) {
  std::string line;
  for (char c : pt::Utf16ToUtf8(text)) {
    // Dropping the carriage return makes a CR LF pair print as one escaped break.
    if (c == '\r') continue;
    line += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return line;
}

// Quotes each text and parts them with a blank: texts A and B give "A" "B", and an empty list
// gives an empty string.
std::string BotCardQuoted(const std::vector<std::u16string>& texts) {
  std::string joined;
  for (const std::u16string& text : texts)
    joined += (joined.empty() ? "\"" : " \"") + BotCardLine(text) + "\"";
  return joined;
}

void PrintBotCard(const IRobotRowFacts& card) {
  const auto [iconWidth, iconHeight] = card.GetRobotIconSize();
  std::printf(
      "  card %s %s: title \"%s\", icon %dx%d, summary \"%s\", desc \"%s\", tags \"%s\", "
      "buttons %s, menu %s\n",
      pt::Utf16ToUtf8(card.GetRobotMessageId()).c_str(),
      pt::Utf16ToUtf8(card.GetRobotCardClass()).c_str(),
      BotCardLine(card.GetRobotCardText(u"title")).c_str(), iconWidth, iconHeight,
      BotCardLine(card.GetRobotCardText(u"summary")).c_str(),
      BotCardLine(card.GetRobotCardText(u"desc")).c_str(),
      BotCardLine(card.GetRobotCardText(u"tags")).c_str(),
      BotCardQuoted(card.GetRobotButtonTexts()).c_str(),
      BotCardQuoted(card.GetRobotMenuCaptions()).c_str());
}

}  // namespace

void PrintBotCardRows(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  DuiLib::CListUI* list = MessageListOf(panel);
  if (!list || !facts) return;
  std::printf("bot card rows of %s:\n", pt::Utf16ToUtf8(sessionId).c_str());
  // The text rows are not asked for their message id, so ids are fetched first, as many as the
  // list has rows, and matched by row pointer below.
  const std::vector<std::u16string> ids = facts->GetNewestMessageIds(list->GetCount());
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* row = list->GetItemAt(i);
    if (!row) continue;
    if (auto* card = static_cast<IRobotRowFacts*>(row->GetInterface(kRobotRowFacts))) {
      PrintBotCard(*card);
      continue;
    }
    auto* container = dynamic_cast<DuiLib::CContainerUI*>(row);
    DuiLib::CControlUI* body = container ? container->FindSubControl(u"edit_msg") : nullptr;
    if (!body) continue;
    // A text row whose id is not among those fetched prints nothing.
    for (const std::u16string& id : ids)
      if (facts->GetMessageRow(id) == row)
        std::printf("  text %s: \"%s\"\n", pt::Utf16ToUtf8(id).c_str(),
                    BotCardLine(std::u16string(body->GetText().View())).c_str());
  }
}

}  // namespace host
