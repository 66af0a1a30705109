#pragma once
// The chat tab's special pages as the host reads them: the starred messages, the contact
// requests with their buttons, the pages of room-system and directory contacts, and every
// file shared in every chat.

#include <string>

namespace host {

// "starred page: N messages: <summary>; ..." from the shown starred page's list.
void PrintStarredPage();
// "system notifications: N requests:" and one line per request row.
void PrintSystemNotifications();
// The shown page of a room-system or directory contact: its controller id and buttons.
// False when no such page of the contact shows.
bool PrintSessionPage(const std::u16string& sessionId);
// "all files (TAB[, "KEYWORD"]): N files: NAME (OWNER); ..." from the shown all-files page,
// with what it announced once a keyword was searched, and then each row of the search's
// answer: "  file row: NAME, SIZE, OWNER[, CHATS]".
void PrintAllFilesPage();

}  // namespace host
