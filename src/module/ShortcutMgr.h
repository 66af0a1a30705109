#pragma once
// The shortcut manager. A shortcut that is not system-wide is a record of the one accelerator
// table the module's message filter translates for the main window; a system-wide one is a
// hot key. Whatever fires comes back as the shortcut id and goes to the command sink. Each
// shortcut's stored form is one JSON document per shortcut id in the user-setting store,
// written with the result of installing the keys and read back within the rights of the
// shortcut's default. Everything here runs on the UI thread.

#include <string>
#include <string_view>

#include "module/ShortcutEntry.h"
#include "vadorar/PolicyUpdateObserver.h"
#include "win32/WinTypes.h"

// Where fired shortcuts and changed display texts go. No destructor slot: the sink is never
// deleted through this face.
class CAcceleratorAcionSink {
 public:
  virtual void OnShortcutTextChanged(WORD id, const Vrel::CStringW& text) = 0;
  virtual void OnShortcutCommand(WORD id) = 0;

 protected:
  ~CAcceleratorAcionSink() = default;
};

// The module's sink: runs the action of a fired shortcut and places the texts.
class CAcceleratorAcion : public CAcceleratorAcionSink {
 public:
  static CAcceleratorAcion* GetInstance();

  void OnShortcutTextChanged(WORD id, const Vrel::CStringW& text) override;
  // The edition may claim the id first; 245 to 264 have an action, every other id none.
  void OnShortcutCommand(WORD id) override;

  // The chat font scale one step up or down (80, 100, 120, 150, 180, 200): stored as the
  // user's setting 271 and announced with
  // kNotifyChatFontScaleChanged. A value that is no step changes nothing.
  static void StepChatFontScale(bool up);
  // The add-new-line shortcut on the chat page.
  static void AddNewLineInChat();
};

class CShortcutMgr {
 public:
  static CShortcutMgr* GetInstance();

  // Full start, when the user signed in: observes the shortcut settings, installs every
  // shortcut for the main window and stores the results that changed.
  void Init(kpref::IPolicyUpdateObserver* observer, CAcceleratorAcionSink* sink);
  // Reduced start (signed out, or the direct share starting): the share-toolbar shortcut
  // only. Nothing once either start ran.
  void InitShareOnly(kpref::IPolicyUpdateObserver* observer, CAcceleratorAcionSink* sink);
  // Full stop: forgets the observer and the sink, destroys the table and releases the
  // twenty shortcuts. The share entry and the Esc hot key stay as they are.
  void Uninit();
  // Uninit, then the share entry and the Esc hot key too: nothing of the manager's outlives
  // the module.
  void Shutdown();

  // Whether the message was translated into a command for `hwnd`.
  bool TranslateAccelerator(HWND hwnd, MSG* msg);
  // A window's WM_HOTKEY; any other message is ignored.
  void OnHotKey(UINT message, WPARAM id, LPARAM lParam);
  // The shortcut of an accelerator command; 0 when none.
  WORD GetShortcutIdByCommand(WORD cmd) const;
  // The shortcut whose global hot key has this id (what FireCommand takes); 0 when none, and
  // for the share shortcut while it is not active.
  WORD GetCommandByHotKeyId(WPARAM hotKeyId) const;
  void FireCommand(WORD id);
  Vrel::CStringW GetShortcutText(WORD id) const;

  void LoadShortcuts();
  void RestoreDefaults();
  bool RebuildAcceleratorTable();
  bool SetHotKeyRegistered(ShortcutEntry& entry, bool on);
  bool ReleaseShortcut(ShortcutEntry& entry);
  void StoreRegisterResults(bool all);
  void StoreLocalShortcutsFailed();
  void OnShortcutSettingChanged(WORD id, const kpref::IPolicyItem* item);
  void EnableShareToolbarShortcut(bool rebuild, bool skipStored);
  void DisableShareToolbarShortcut(bool rebuild, bool store);
  void RegisterGlobalEscHotKey();
  void UnregisterGlobalEscHotKey();
  // The given entry's text, or every entry's in order (null).
  void NotifyShortcutText(const ShortcutEntry* entry = nullptr);

  // The policy observer's share rows: 245 re-reads the active share entry, 265 shows or
  // hides the share toolbar.
  void OnShareShortcutSettingChanged();
  void OnShareToolbarToggleSetting();

 private:
  bool IsShareShortcutActive() const { return m_shareActive; }

 public:
  bool HasSink() const { return m_pSink != nullptr; }

  // Stores the entry's document with `registerResult`, naming `observer` as the writer so it
  // is not told of its own change. False, storing nothing, for 246 and 247, for an id that is
  // no shortcut (a released entry) and when the store refuses.
  static bool WriteShortcutSetting(const ShortcutEntry& entry, bool registerResult,
                                   kpref::IPolicyUpdateObserver* observer);
  // Reads the stored document of `id` into `entry` (from `item` when the settings observer
  // hands one in, else from the store). On success `fVirt`, `key` and `global` come from the
  // document as far as the default's rights allow, and `registerResult` (when asked for) from
  // its "register_result". On failure the entry and the flag are left as they were.
  static bool ReadShortcutSetting(WORD id, ShortcutEntry& entry,
                                  const kpref::IPolicyItem* item = nullptr,
                                  bool* registerResult = nullptr);

  // Whether the screenshot shortcut may be installed: only while the chat data manager says
  // screenshots are enabled.
  static bool IsScreenshotShortcutAllowed();
  // The main window's tests before it fires an accelerator command.
  static bool IsShortcutCommandBlocked();
  static bool IsFontSizeCommandBlocked(WORD cmd);

 private:
  friend class CShortcutMgrTestApi;

  CShortcutMgr();
  ~CShortcutMgr();
  CShortcutMgr(const CShortcutMgr&) = delete;
  CShortcutMgr& operator=(const CShortcutMgr&) = delete;

  // Applies a changed document to one entry; `registerResult` receives its
  // "register_result".
  bool ApplyShortcutChange(ShortcutEntry& entry, const kpref::IPolicyItem* item,
                           bool* registerResult);
  // Hot keys of all twenty and every text, after the table was built.
  void RegisterAllAndNotify();
  void RunEscHotKey();
  bool RegisterResultOf(const ShortcutEntry& entry) const;
  ShortcutEntry* FindEntry(WORD id);
  const ShortcutEntry* FindEntry(WORD id) const;

  bool m_fullStarted = false;
  bool m_shareOnlyStarted = false;
  HACCEL m_accelTable = nullptr;
  ShortcutEntry m_entries[kShortcutEntryCount];
  ShortcutEntry m_shareEntry;
  WORD m_escAtom = 0;
  // The window the Esc hot key was registered on (the sign-in window, or none).
  HWND m_escWindow = nullptr;
  bool m_shareActive = false;
  kpref::IPolicyUpdateObserver* m_pObserver = nullptr;
  CAcceleratorAcionSink* m_pSink = nullptr;
};

// A chat font scale in percent from its setting text: a whole number in decimal digits only
// (blanks around it aside) that is one of the scales the chat views offer; 0 for anything
// else.
int ChatFontScaleFromText(Vrel::CStringW text);

// The document of an entry as stored: compact UTF-8 JSON with members ordered by name, ending
// with a line feed.
std::string MakeShortcutSettingDocument(const ShortcutEntry& entry, bool registerResult);
// Applies a stored document of shortcut `id` to `entry` as ReadShortcutSetting does. False,
// with the entry and the flag untouched, when the text is no well-formed document of the
// expected types, when its keys are out of range, or when the id has no stored document.
bool ApplyShortcutSettingDocument(WORD id, std::string_view utf8, ShortcutEntry& entry,
                                  bool* registerResult);
