#pragma once
// The shortcut manager. For now it holds the stored form of a shortcut: one JSON document
// per shortcut id in the user-setting store, written with the result of installing the keys
// and read back within the rights of the shortcut's default.

#include <string>
#include <string_view>

#include "module/ShortcutEntry.h"
#include "vadorar/PolicyUpdateObserver.h"
#include "win32/WinTypes.h"

class CShortcutMgr {
 public:
  // Stores the entry's document with `registerResult`, naming `observer` as the writer so it
  // is not told of its own change. False, storing nothing, for 246 and 247 and when the store
  // refuses.
  static bool WriteShortcutSetting(const ShortcutEntry& entry, bool registerResult,
                                   kpref::IPolicyUpdateObserver* observer);
  // Reads the stored document of `id` into `entry` (from `item` when the settings observer
  // hands one in, else from the store). On success `fVirt`, `key` and `global` come from the
  // document as far as the default's rights allow, and `registerResult` (when asked for) from
  // its "register_result". On failure the entry and the flag are left as they were.
  static bool ReadShortcutSetting(WORD id, ShortcutEntry& entry,
                                  const kpref::IPolicyItem* item = nullptr,
                                  bool* registerResult = nullptr);
};

// The document of an entry as stored: compact UTF-8 JSON with members ordered by name, ending
// with a line feed.
std::string MakeShortcutSettingDocument(const ShortcutEntry& entry, bool registerResult);
// Applies a stored document of shortcut `id` to `entry` as ReadShortcutSetting does. False,
// with the entry and the flag untouched, when the text is no well-formed document of the
// expected types, when its keys are out of range, or when the id has no stored document.
bool ApplyShortcutSettingDocument(WORD id, std::string_view utf8, ShortcutEntry& entry,
                                  bool* registerResult);
