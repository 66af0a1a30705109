// A stored shortcut document with any content, read for shortcuts of every kind of rights.
// It is taken or refused as a whole: a refusal leaves the entry and the flag as they were; a
// taken document changes only the keys and the scope, whatever the default's rights, with
// keys in range and modifiers that follow the flags; and the document written for the
// result reads back to the same entry.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "module/ShortcutEntry.h"
#include "module/ShortcutMgr.h"

namespace {

bool SameEntry(const ShortcutEntry& a, const ShortcutEntry& b) {
  return a.id == b.id && a.global == b.global && a.can_edit == b.can_edit &&
         a.can_global == b.can_global && a.fVirt() == b.fVirt() && a.key == b.key &&
         a.cmd == b.cmd && a.hwnd == b.hwnd && a.registered == b.registered && a.atom == b.atom &&
         a.name == b.name && a.modifiers() == b.modifiers() && a.group == b.group;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Editable and global-capable, editable only, neither, the share row, never stored.
  for (WORD id : {260, 250, 257, 245, 246}) {
    const ShortcutEntry& defaults = *FindShortcutDefault(id);
    ShortcutEntry entry = defaults;
    bool result = false;
    const bool taken = ApplyShortcutSettingDocument(id, text, entry, &result);
    if (!taken) {
      PTUI_FUZZ_CHECK(SameEntry(defaults, entry) && !result, "a refusal changes nothing");
      continue;
    }
    PTUI_FUZZ_CHECK(!IsFixedFontShortcut(id), "the font-size shortcuts are never read");
    PTUI_FUZZ_CHECK(entry.key >= 1 && entry.key <= 254, "the key is in range");
    PTUI_FUZZ_CHECK((entry.fVirt() &
                     ~(kShortcutVirtKey | kShortcutShift | kShortcutControl | kShortcutAlt)) == 0,
                    "only known flags");
    PTUI_FUZZ_CHECK(entry.modifiers() == ShortcutModifiersFromFVirt(entry.fVirt()),
                    "modifiers follow the flags");
    ShortcutEntry rest = entry;
    rest.SetFVirt(defaults.fVirt());
    rest.key = defaults.key;
    rest.global = defaults.global;
    PTUI_FUZZ_CHECK(SameEntry(defaults, rest), "nothing else changes");

    ShortcutEntry again = defaults;
    bool againResult = !result;
    PTUI_FUZZ_CHECK(ApplyShortcutSettingDocument(id, MakeShortcutSettingDocument(entry, result),
                                                 again, &againResult) &&
                        SameEntry(entry, again) && againResult == result,
                    "the written document reads back");
  }
  pt::fuzz::EndInput();
  return 0;
}
