#pragma once
// The in-place edit of a message with files as the host reads it off the shown chat: the
// editor's text, tiles and buttons, and the row once the edit is saved.

#include <string>

namespace host {

// The open editor of the session's message: its text, how many tiles it holds and whether
// the upload and screenshot buttons are enabled.
void PrintEditWithFiles(const std::u16string& sessionId, const std::u16string& messageId);
// The message's row after the edit: its text and how many pictures and files it shows.
void PrintRowAfterFilesEdit(const std::u16string& sessionId, const std::u16string& messageId);

}  // namespace host
