/*
 * Turns a message into a short line of plain text. GetMessageSummaryText looks up the message and
 * its sender, then picks a text by the record's kind; a kind that yields nothing falls back to the
 * body. Texts with files go through FilesSummaryText, which GetFilesSummaryText also uses: style
 * items are gathered by position, and the numbers of files, pictures and distinct positions choose
 * the wording.
 */
#include "chat/services/MessageSummaryText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

#include "chat/ResourceIds.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/SaveFileHelpers.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

using ns_kavo_messager::StyleRangeMap;

constexpr int64_t kSummaryFileKind = 0x2000000;
// Kinds are compared as whole values, not as bit flags: 0x20800000 matches only through its own
// entry, not through 0x800000.
constexpr int64_t kSummaryPictureKinds[] = {0x100000, 0x800000, 0x1000000, 0x20800000, 0x20100000};

// The style items of each sort by position; a position counts once in each map.
struct SummaryItems {
  // The pointers refer to items inside the StyleRangeMap passed in, so this struct must not
  // outlive that map or see it change.
  std::map<int32_t, const MessageStyleItem*> files;
  std::map<int32_t, const MessageStyleItem*> pictures;
  std::map<int32_t, const MessageStyleItem*> all;
};

SummaryItems CollectSummaryItems(const StyleRangeMap& styles) {
  SummaryItems items;
  for (const auto& [kind, list] : styles) {
    const bool file = kind == kSummaryFileKind;
    const bool picture = std::find(std::begin(kSummaryPictureKinds), std::end(kSummaryPictureKinds),
                                   kind) != std::end(kSummaryPictureKinds);
    if (!file && !picture) continue;
    for (const MessageStyleItem& item : list) {
      (file ? items.files : items.pictures).emplace(item.rangeStart, &item);
      // emplace keeps the first item at a position. Files at 3 and 9 with a picture at 9 give two
      // files, one picture and two positions in all, not three.
      items.all.emplace(item.rangeStart, &item);
    }
  }
  return items;
}

// The files summary; the first file is named by its stored string, or by that string's
// file-name part when it is a path.
Vrel::CStringW FilesSummaryText(const Vrel::CStringW& bodyText, const StyleRangeMap& styles,
                                bool nameFromPath) {
  using module_res::Formatted;
  using module_res::Text;
  const SummaryItems items = CollectSummaryItems(styles);
  const int f = static_cast<int>(items.files.size());
  const int p = static_cast<int>(items.pictures.size());
  const int a = static_cast<int>(items.all.size());
  Vrel::CStringW firstName;
  // The map is ordered by position, so begin() is the earliest file in the text; on an empty map
  // it must not be dereferenced.
  if (f > 0) {
    const Vrel::CStringW stored(items.files.begin()->second->rangeTextB);
    firstName = nameFromPath ? Vrel::CStringW(GetFileNameOfPath(stored)) : stored;
  }
  Vrel::CStringW summary;
  // Where a file is named, the number counts the other items; after body text it counts them all.
  // Files at 0 and 5 and a picture at 9 make a = 3: the first form gets the first name and 2, the
  // second gets 3.
  if (bodyText.IsEmpty()) {
    if (f == 0 && p == 1) summary = Text(chat_res::kStringSummaryPicture);
    else if (f == 0 && p >= 2) summary = Formatted(chat_res::kStringSummaryPictures, p);
    else if (f == 1 && p == 0) summary = firstName;
    else if (f >= 2 && p == 0)
      summary = Formatted(chat_res::kStringSummaryFilesFrom, firstName, f - 1);
    else if (f >= 1 && p >= 1)
      summary = Formatted(chat_res::kStringSummaryFilesFrom, firstName, a - 1);
  } else {
    summary = bodyText + u" ";
    if (f == 0 && p == 1) summary += Text(chat_res::kStringSummaryWithPicture);
    else if (f == 0 && p >= 2) summary += Formatted(chat_res::kStringSummaryWithPictures, p);
    else if (f == 1 && p == 0) summary += Text(chat_res::kStringSummaryWithFile);
    else if (f >= 2 && p == 0) summary += Formatted(chat_res::kStringSummaryWithFiles, f);
    else if (f >= 1 && p >= 1) summary += Formatted(chat_res::kStringSummaryWithFiles, a);
  }
  return summary.IsEmpty() ? bodyText : summary;
}

// "{name}" of a code snippet: its file's name made valid, without its extension.
Vrel::CStringW SnippetSummaryText(const ns_kavo_messager::IMessengerMessage& message) {
  Vrel::CStringW name(message.GetFileName(0, 0));
  if (!name.IsEmpty()) MakeValidFileName(name, false);
  // The test is dot > 0 so that a name starting with its only dot stays whole; no dot gives -1.
  // "main.test.cpp" becomes "{main.test}", and an empty name gives "{}".
  const int dot = name.ReverseFind(u'.');
  if (dot > 0) name = name.Left(dot);
  return u"{" + name + u"}";
}

}  // namespace

Vrel::CStringW GetMessageSummaryText(const ChatMessageInfo& record) {
  using module_res::Formatted;
  using module_res::Text;
  ISessionService* service = GetChatSessionService();
  if (!service) return {};
  const ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(record.sessionId.GetString(), record.messageId.GetString());
  if (!message) return {};
  tagBuddyItemData sender;
  if (!service->GetBuddyItemData(record.senderJid.GetString(), sender)) return {};

  Vrel::CStringW summary;
  switch (record.kind) {
    case 0:
    case 10: summary = record.bodyText; break;
    case 1:
    case 5:
    case 6:
    case 12: summary = Text(chat_res::kStringSummaryPicture); break;
    case 2:
    case 7: summary = Formatted(chat_res::kStringSummaryVoice, record.voiceValue); break;
    case 11:
    case 14: summary = Text(chat_res::kStringSummaryCard); break;
    case 13: summary = SnippetSummaryText(*message); break;
    case 15: summary = record.file.fileName; break;
    // false keeps the stored string as it is; GetFilesSummaryText passes true to cut a path down
    // to its last part.
    case 17: summary = FilesSummaryText(record.bodyText, record.styleRanges, false); break;
    // The member's name is an argument of the text, never part of its format.
    case 70: summary = Formatted(chat_res::kStringSummaryMemberJoined, sender.displayName); break;
    case 71: summary = Formatted(chat_res::kStringSummaryMemberLeft, sender.displayName); break;
    default: break;
  }
  return summary.IsEmpty() ? record.bodyText : summary;
}

Vrel::CStringW GetFilesSummaryText(const Vrel::CStringW& bodyText, const StyleRangeMap& styles) {
  return FilesSummaryText(bodyText, styles, true);
}
