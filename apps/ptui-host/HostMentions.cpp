/*
 * Prints the compose box's mention list while it is open, and the compose box's text and mentions
 * after one was chosen. PrintMentionList reads the popup window's controls directly, whereas
 * PrintComposeAfterMention asks the session's message panel for its facts. The popup is found by
 * window class alone, so there the session id only labels the printed line.
 */
#include "HostMentions.h"

#include <cstdio>

#include "HostUi.h"
#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/HtmlText.h"
#include "duilib/ListUI.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);

bool PrintMentionList(const std::u16string& sessionId) {
  HWND popup = ShownWindow(u"TKAtListWndClass");
  auto* list = popup ? dynamic_cast<DuiLib::CListUI*>(FindNamed(popup, u"list_at")) : nullptr;
  if (!list) {
    std::printf("mention list of %s: not shown\n", pt::Utf16ToUtf8(sessionId).c_str());
    return false;
  }
  // Stays empty when the list has no visible row; that prints "no rows" and still answers true,
  // since false is kept for a list that is not shown.
  std::string rows;
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* row = dynamic_cast<DuiLib::CListContainerElementUI*>(list->GetItemAt(i));
    if (!row || !row->IsVisible()) continue;
    DuiLib::CControlUI* label = row->FindSubControl(u"lb_buddyname");
    const std::u16string markup = label ? std::u16string(label->GetText().GetData()) : u"";
    const std::string kind = pt::Utf16ToUtf8(row->GetUserData().GetData());
    // The row's user data tells its kind: "2" prints as "all", "4" as "channel", and any other
    // value, an empty one included, as "member".
    const char* what = kind == "2" ? "all" : kind == "4" ? "channel" : "member";
    if (!rows.empty()) rows += ", ";
    // The name label holds markup, so it is parsed and reduced to its plain text before printing.
    rows += std::string(what) + " \"" +
            pt::Utf16ToUtf8(DuiLib::HtmlPlainText(DuiLib::ParseHtmlText(markup))) + "\"";
    if (row->IsSelected()) rows += " (highlighted)";
  }
  std::printf("mention list of %s: %s\n", pt::Utf16ToUtf8(sessionId).c_str(),
              rows.empty() ? "no rows" : rows.c_str());
  return true;
}

bool PrintComposeAfterMention(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts)) return false;
  std::string mentions;
  for (const IMessagePanelFacts::ComposeMention& mention : facts->GetComposeMentions()) {
    if (!mentions.empty()) mentions += ", ";
    // The range is printed half-open: a start of 3 and an end of 8 give "[3,8)", with the end
    // outside the mention.
    mentions += pt::Utf16ToUtf8(mention.id) + " [" + std::to_string(mention.start) + "," +
                std::to_string(mention.end) + ") kind " + std::to_string(mention.kind);
  }
  std::printf("compose box of %s after the mention: \"%s\", mentions %s\n",
              pt::Utf16ToUtf8(sessionId).c_str(),
              pt::Utf16ToUtf8(facts->GetComposeObjects().plainText).c_str(),
              mentions.empty() ? "none" : mentions.c_str());
  return true;
}

}  // namespace host
