#pragma once
// The records the compose box's input code hands between its parts.

#include <cstdint>
#include <set>
#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IEmojiItem;

// One mention in a compose text: a member (kind 1) or a channel (kind 3); other kinds are
// kept as given. The end is the position of the mention's last character.
struct MentionRangeInfo {
  Vrel::CStringW id;
  int32_t start = 0;
  int32_t end = 0;
  int32_t kind = 0;
};

// A mention as the input handler keeps it: the shown text as it stands in the text (with its
// "@" or "#" when it was picked from a list); the end is exclusive.
struct MentionRange {
  Vrel::CStringW id;
  Vrel::CStringW text;
  int32_t start = 0;
  int32_t end = 0;
  int32_t kind = 0;
};

// What the compose box's context menu shows: whether one picture is selected and the
// spelling suggestions for the word at the caret (at most five).
struct EditContextMenuInfo {
  bool pictureSelected = false;
  std::vector<Vrel::CStringW> suggestions;
};

// The built-in emoji whose texts an in-application copy carried.
using CopyRecord = std::set<IEmojiItem*>;

// An inline emoji: type 2 built-in (value its position), 8 catalogue (value the item, owned
// by the emoji helper). Start and end are set by senders once they place it in their text.
struct EmojiObjectRecord {
  UINT objectId = 0;
  UINT type = 0;
  UINT_PTR value = 0;
  int32_t start = -1;
  int32_t end = -1;
};

// An inline picture: its file (may be empty) and a flag that marks the file for deletion
// when the objects are reset.
struct PictureObjectRecord {
  UINT objectId = 0;
  Vrel::CStringW path;
  UINT flag = 0;
};
