#pragma once
// A file search the backend search manager runs over the files shared in the user's chats,
// and what it finds. The pages build the query; the hits of a request are read by its id
// once the search manager has answered it.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

struct FileQueryRecord {
  // The chat the files were shared in: a group chat's id, or a one-to-one chat's peer (then
  // `usePeerId` is 1). Both empty: any chat.
  std::u16string groupId;
  std::u16string peerId;
  // Text the file name must hold; empty for any name.
  std::u16string keyword;
  // The backend's page switches (role names): the pages pass 99 and 1.
  int pageSize = 0;
  int pageFlag = 0;
  // 1: only images.
  int imagesOnly = 0;
  int usePeerId = 0;
  // Another switch of the backend the pages pass as 1 (role name).
  int searchFlag = 0;
  // Who shared the files; empty for anyone.
  std::u16string senderId;
  // 2 newest share first, 1 oldest share first, 0 by name.
  int fileOrder = 2;
  // The type code of the files (1 to 8), 0 for every type.
  int fileType = 0;
  int reserved = 0;
  // Shares within [startTime, endTime], ms since 1970; both 0 for any time.
  LONGLONG startTime = 0;
  LONGLONG endTime = 0;
  // 1: only files of starred messages.
  int starredOnly = 0;
};

// One match of a hit. Kind 1 is a match in the file name: [start, end) of the name in
// UTF-16 units, and the text matched. The third value is the backend's own.
struct FileSearchMatch {
  int kind = 0;
  int start = 0;
  int end = 0;
  int extra = 0;
  std::u16string text;
};

struct FileSearchHit {
  std::u16string fileId;
  std::vector<FileSearchMatch> matches;
};
using FileSearchHits = std::vector<FileSearchHit>;

}  // namespace ns_kavo_messager
