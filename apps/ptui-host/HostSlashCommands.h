#pragma once
// What the demo host reports of the compose box's slash-command popup: its rows in order with
// the selected one, and the compose box after a command was chosen.

#include <string>

namespace host {

// "slash commands of <session>: ..." with each shown row's kind and text; false when the
// popup is not shown.
bool PrintSlashCommands(const std::u16string& sessionId);
bool IsSlashPopupShown();
// "compose box of <session> after the command: ..." with the shown compose box's text.
bool PrintComposeAfterCommand(const std::u16string& sessionId);

}  // namespace host
