#pragma once
// The chat tab's special pages as the host reads them: the starred messages, the contact
// requests with their buttons, and the pages of room-system and directory contacts.

#include <string>

namespace host {

// "starred page: N messages: <summary>; ..." from the shown starred page's list.
void PrintStarredPage();
// "system notifications: N requests:" and one line per request row.
void PrintSystemNotifications();
// The shown page of a room-system or directory contact: its controller id and buttons.
// False when no such page of the contact shows.
bool PrintSessionPage(const std::u16string& sessionId);

}  // namespace host
