#pragma once
// One keyboard shortcut at run time, the built-in defaults, and the text a shortcut shows.
// The shortcut id is also the setting id of the shortcut's stored document and the value
// the command sink receives when the shortcut fires.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// Accelerator flags of the shortcut's keys, as an accelerator record holds them.
constexpr BYTE kShortcutVirtKey = 1;
constexpr BYTE kShortcutShift = 4;
constexpr BYTE kShortcutControl = 8;
constexpr BYTE kShortcutAlt = 16;

class ShortcutEntry {
 public:
  ShortcutEntry() = default;
  // A row of the defaults; the run-time fields start at 0.
  ShortcutEntry(WORD id, const WCHAR* name, const WCHAR* group, BYTE fVirt, WORD key, WORD cmd,
                bool global, bool canEdit, bool canGlobal);

  // Every number back to 0 and both texts empty.
  void Clear();

  BYTE fVirt() const { return m_fVirt; }
  // The hot-key modifiers follow the flags; this is the only way either changes.
  void SetFVirt(BYTE flags);
  DWORD modifiers() const { return m_modifiers; }

  // The fields keep the record's order; the flags and the modifiers are private so that
  // nothing can set one without the other.
  WORD id = 0;
  bool global = false;
  bool can_edit = false;
  bool can_global = false;

 private:
  BYTE m_fVirt = 0;

 public:
  WORD key = 0;
  WORD cmd = 0;
  HWND hwnd = nullptr;
  bool registered = false;
  WORD atom = 0;
  Vrel::CStringW name;

 private:
  DWORD m_modifiers = 0;

 public:
  Vrel::CStringW group;
};

// RegisterHotKey's modifiers for accelerator flags: Alt 1, Ctrl 2, Shift 4.
DWORD ShortcutModifiersFromFVirt(BYTE fVirt);

constexpr int kShortcutEntryCount = 20;
constexpr WORD kShareShortcutId = 245;
constexpr WORD kEnlargeFontShortcutId = 246;
constexpr WORD kReduceFontShortcutId = 247;

// The twenty shortcuts in the manager's order. 246 and 247 have two rows each (main keyboard
// and keypad) with one name and command; a lookup by id or command takes the first.
extern const ShortcutEntry kShortcutDefaults[kShortcutEntryCount];
// The share-toolbar shortcut, held apart: it is active only while a direct share runs.
extern const ShortcutEntry kShareShortcutDefault;

// The default row of an id (the first of two for 246 and 247, the share row for 245); null
// for an id that is no shortcut.
const ShortcutEntry* FindShortcutDefault(WORD id);
// The font-size shortcuts always keep their default keys and have no stored document.
bool IsFixedFontShortcut(WORD id);

// "Ctrl+", "Alt+", "Shift+" in this order for the flags present, then the key's name.
Vrel::CStringW FormatShortcutText(BYTE fVirt, WORD key);
// The display name of a virtual-key code; empty for a code without one.
Vrel::CStringW GetKeyName(WORD key);
