#pragma once

// Records the message rows and the compose box hand to the backend objects, or get back
// from them.

#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

// The links of a message whose card messages the link service is asked for.
struct LinkUnfurlRequest {
  std::u16string sessionId;
  std::u16string messageId;
  IdList links;
};

// What the link service knows of a link's preview: eight texts, a block of three texts and
// three values, copied whole. The rows read the named ones; the others travel unread.
struct LinkPreviewData {
  std::u16string url;      // the link the preview is of
  std::u16string siteTag;  // the site's short name shown over the title
  std::u16string title;
  std::u16string text4;  // a second summary; "NULL" when the page has none
  std::u16string description;
  std::u16string text6;
  std::u16string text7;
  std::u16string text8;
  std::u16string pictureFile;  // block 1: local file of the page's picture, empty while none
  std::u16string blockText2;
  std::u16string iconFile;  // block 3: local file of the site's icon, empty while none
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
};

// Where an attachment's transfer stands: the backend's transfer state, the percentage moved,
// two further values of the backend's, and the failure reason given with the state.
struct AttachmentTransferInfo {
  int32_t state = 0;
  int32_t percent = 0;
  int32_t value3 = 0;
  int32_t value4 = 0;
  int32_t failureReason = 0;
};

// An edit of a code-snippet file message: the message it replaces the file of, then what the
// backend is asked to do: the request kind (2 replaces the file), its flags, the new package
// on disk, the id of the message's current file and the new file's name.
struct SnippetEditRequest {
  std::u16string sessionId;
  std::u16string messageId;
  int kind = 0;
  int flags = 0;
  std::u16string localPath;
  std::u16string fileId;
  std::u16string fileName;
};

// An in-place edit of a sent message: its new text with the mentions and style ranges.
struct EditMessageRequest {
  std::u16string sessionId;
  std::u16string messageId;
  std::u16string body;
  MentionList mentions;
  StyleRangeMap styleRanges;
  // The emoji spans of the new text, and the restriction code (the encryption flag) of the
  // message as the row holds it.
  std::vector<StyleSpan> spans;
  int restrictionCode = 0;
};

// What the messenger's content policy answers for a text: the action code (0 nothing
// applies, 1 allowed, 2 the user is warned, 3 blocked) and the details the user is shown.
struct ContentPolicyResult {
  int code = 0;
  std::u16string details;
};

// A content check the user answered, as the messenger is told of it: the message it applied
// to, the policy's answer and what the user chose.
struct ContentPolicyReport {
  std::u16string sessionId;
  std::u16string messageId;
  ContentPolicyResult result;
  int answer = 0;
};

}  // namespace ns_kavo_messager
