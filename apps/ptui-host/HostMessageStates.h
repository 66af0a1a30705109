#pragma once
// A message row after its message changed, and a file row while its file comes in, as the
// host reads them off the rows: what the demo prints at its edit and download pictures.

#include <string>

namespace host {

// "message row <id> of <session> after the edit: "<text>"", with " (edited)" when its
// header shows the edit mark. Nothing when the chat or the row is not shown.
void PrintEditedRow(const std::u16string& sessionId, const std::u16string& messageId);
// "file row <name> of <session>: state <n>, progress <n>" for each file row of that name.
void PrintFileRow(const std::u16string& sessionId, const std::u16string& fileName);

}  // namespace host
