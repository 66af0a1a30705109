// The shortcut table and the stored form of a shortcut: every default row and its display
// text, the key names, the document written for an entry, and the documents that reading
// takes whatever the default's rights, or refuses as a whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/ShortcutEntry.h"
#include "module/ShortcutMgr.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/StringPrinters.h"
#include "testing/Policies.h"
#include "vadorar/PolicyUpdateObserver.h"
#include "win32/Utf.h"

namespace {

std::string Narrow(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

void ExpectSameEntry(const ShortcutEntry& expected, const ShortcutEntry& actual) {
  EXPECT_EQ(expected.id, actual.id);
  EXPECT_EQ(expected.global, actual.global);
  EXPECT_EQ(expected.can_edit, actual.can_edit);
  EXPECT_EQ(expected.can_global, actual.can_global);
  EXPECT_EQ(expected.fVirt(), actual.fVirt());
  EXPECT_EQ(expected.key, actual.key);
  EXPECT_EQ(expected.cmd, actual.cmd);
  EXPECT_EQ(expected.hwnd, actual.hwnd);
  EXPECT_EQ(expected.registered, actual.registered);
  EXPECT_EQ(expected.atom, actual.atom);
  EXPECT_EQ(Narrow(expected.name), Narrow(actual.name));
  EXPECT_EQ(expected.modifiers(), actual.modifiers());
  EXPECT_EQ(Narrow(expected.group), Narrow(actual.group));
}

// A stored document with the given members; "register_result" and "global" are JSON text so
// that a row can put a wrong type there, and an empty one leaves the member out.
std::string Document(const std::string& fVirt, const std::string& key,
                     const std::string& global = "false",
                     const std::string& registerResult = "true") {
  std::string text = "{";
  if (!registerResult.empty()) text += "\"register_result\":" + registerResult + ",";
  text += "\"group_name\":\"IM\",\"shortcuts\":{";
  if (!global.empty()) text += "\"global\":" + global + ",";
  text += "\"can_edit\":true,\"can_global\":true,\"accel\":{";
  if (!fVirt.empty()) text += "\"fVirt\":" + fVirt + ",";
  if (!key.empty()) text += "\"key\":" + key + ",";
  text += "\"cmd\":49284}}}";
  return text;
}

struct DefaultRow {
  const char* name;
  WORD id;
  const char* shortcutName;
  const char* group;
  const char* keys;
  BYTE fVirt;
  WORD key;
  WORD cmd;
  bool global;
  bool canEdit;
  bool canGlobal;
  DWORD modifiers;
};

const DefaultRow kDefaultRows[] = {
    {.name = "screenshot",
     .id = 248,
     .shortcutName = "im_screenshothotkey",
     .group = "IM",
     .keys = "Alt+Shift+T",
     .fVirt = 21,
     .key = 84,
     .cmd = 49282,
     .global = true,
     .canEdit = true,
     .canGlobal = true,
     .modifiers = 5},
    {.name = "view mode",
     .id = 249,
     .shortcutName = "im_switchviewmodehotkey",
     .group = "IM",
     .keys = "Alt+L",
     .fVirt = 17,
     .key = 76,
     .cmd = 49283,
     .global = false,
     .canEdit = true,
     .canGlobal = false,
     .modifiers = 1},
    {.name = "close chat",
     .id = 250,
     .shortcutName = "im_closecurrentchathotkey",
     .group = "IM",
     .keys = "Ctrl+W",
     .fVirt = 9,
     .key = 87,
     .cmd = 49284,
     .global = false,
     .canEdit = true,
     .canGlobal = false,
     .modifiers = 2},
    {.name = "session up",
     .id = 251,
     .shortcutName = "im_switchsessionuphotkey",
     .group = "IM",
     .keys = "Ctrl+Up",
     .fVirt = 9,
     .key = 38,
     .cmd = 49285,
     .global = false,
     .canEdit = true,
     .canGlobal = false,
     .modifiers = 2},
    {.name = "session down",
     .id = 252,
     .shortcutName = "im_switchsessiondownhotkey",
     .group = "IM",
     .keys = "Ctrl+Down",
     .fVirt = 9,
     .key = 40,
     .cmd = 49286,
     .global = false,
     .canEdit = true,
     .canGlobal = false,
     .modifiers = 2},
    {.name = "retraced left",
     .id = 253,
     .shortcutName = "im_switchretracedsessionlefthotkey",
     .group = "IM",
     .keys = "Alt+Left",
     .fVirt = 17,
     .key = 37,
     .cmd = 49298,
     .global = false,
     .canEdit = true,
     .canGlobal = false,
     .modifiers = 1},
    {.name = "retraced right",
     .id = 254,
     .shortcutName = "im_switchretracedsessionrighthotkey",
     .group = "IM",
     .keys = "Alt+Right",
     .fVirt = 17,
     .key = 39,
     .cmd = 49299,
     .global = false,
     .canEdit = true,
     .canGlobal = false,
     .modifiers = 1},
    {.name = "jump to session",
     .id = 255,
     .shortcutName = "im_jumptosessionhotkey",
     .group = "IM",
     .keys = "Ctrl+T",
     .fVirt = 9,
     .key = 84,
     .cmd = 49287,
     .global = false,
     .canEdit = true,
     .canGlobal = false,
     .modifiers = 2},
    {.name = "search",
     .id = 256,
     .shortcutName = "im_searchhotkey",
     .group = "IM",
     .keys = "Ctrl+F",
     .fVirt = 9,
     .key = 70,
     .cmd = 49288,
     .global = false,
     .canEdit = true,
     .canGlobal = false,
     .modifiers = 2},
    {.name = "new line",
     .id = 257,
     .shortcutName = "im_addnewlinehotkey",
     .group = "IM",
     .keys = "Alt+Enter",
     .fVirt = 17,
     .key = 13,
     .cmd = 49289,
     .global = false,
     .canEdit = false,
     .canGlobal = false,
     .modifiers = 1},
    {.name = "enlarge main",
     .id = 246,
     .shortcutName = "im_enlargefontsizehotkey",
     .group = "IM",
     .keys = "Ctrl++",
     .fVirt = 9,
     .key = 187,
     .cmd = 49290,
     .global = false,
     .canEdit = false,
     .canGlobal = false,
     .modifiers = 2},
    {.name = "reduce main",
     .id = 247,
     .shortcutName = "im_reducefontsizehotkey",
     .group = "IM",
     .keys = "Ctrl+-",
     .fVirt = 9,
     .key = 189,
     .cmd = 49291,
     .global = false,
     .canEdit = false,
     .canGlobal = false,
     .modifiers = 2},
    {.name = "enlarge keypad",
     .id = 246,
     .shortcutName = "im_enlargefontsizehotkey",
     .group = "IM",
     .keys = "Ctrl++",
     .fVirt = 9,
     .key = 107,
     .cmd = 49290,
     .global = false,
     .canEdit = false,
     .canGlobal = false,
     .modifiers = 2},
    {.name = "reduce keypad",
     .id = 247,
     .shortcutName = "im_reducefontsizehotkey",
     .group = "IM",
     .keys = "Ctrl+-",
     .fVirt = 9,
     .key = 109,
     .cmd = 49291,
     .global = false,
     .canEdit = false,
     .canGlobal = false,
     .modifiers = 2},
    {.name = "accept call",
     .id = 260,
     .shortcutName = "phone_acceptphonecall",
     .group = "PHONE",
     .keys = "Ctrl+Shift+A",
     .fVirt = 13,
     .key = 65,
     .cmd = 49292,
     .global = false,
     .canEdit = true,
     .canGlobal = true,
     .modifiers = 6},
    {.name = "end call",
     .id = 259,
     .shortcutName = "phone_endphonecall",
     .group = "PHONE",
     .keys = "Ctrl+Shift+E",
     .fVirt = 13,
     .key = 69,
     .cmd = 49293,
     .global = false,
     .canEdit = true,
     .canGlobal = true,
     .modifiers = 6},
    {.name = "decline call",
     .id = 261,
     .shortcutName = "phone_declinephonecall",
     .group = "PHONE",
     .keys = "Ctrl+Shift+D",
     .fVirt = 13,
     .key = 68,
     .cmd = 49294,
     .global = false,
     .canEdit = true,
     .canGlobal = true,
     .modifiers = 6},
    {.name = "mute call",
     .id = 262,
     .shortcutName = "phone_mutephonecall",
     .group = "PHONE",
     .keys = "Ctrl+Shift+M",
     .fVirt = 13,
     .key = 77,
     .cmd = 49295,
     .global = false,
     .canEdit = true,
     .canGlobal = true,
     .modifiers = 6},
    {.name = "hold call",
     .id = 263,
     .shortcutName = "phone_holdphonecall",
     .group = "PHONE",
     .keys = "Ctrl+Shift+H",
     .fVirt = 13,
     .key = 72,
     .cmd = 49296,
     .global = false,
     .canEdit = true,
     .canGlobal = true,
     .modifiers = 6},
    {.name = "place call",
     .id = 264,
     .shortcutName = "phone_placephonecall",
     .group = "PHONE",
     .keys = "Ctrl+P",
     .fVirt = 9,
     .key = 80,
     .cmd = 49297,
     .global = false,
     .canEdit = true,
     .canGlobal = true,
     .modifiers = 2},
};

void ExpectDefaultRow(const DefaultRow& row, const ShortcutEntry& entry) {
  EXPECT_EQ(row.id, entry.id);
  EXPECT_EQ(row.shortcutName, Narrow(entry.name));
  EXPECT_EQ(row.group, Narrow(entry.group));
  EXPECT_EQ(row.keys, Narrow(FormatShortcutText(entry.fVirt(), entry.key)));
  EXPECT_EQ(row.fVirt, entry.fVirt());
  EXPECT_EQ(row.key, entry.key);
  EXPECT_EQ(row.cmd, entry.cmd);
  EXPECT_EQ(row.global, entry.global);
  EXPECT_EQ(row.canEdit, entry.can_edit);
  EXPECT_EQ(row.canGlobal, entry.can_global);
  EXPECT_EQ(row.modifiers, entry.modifiers());
  EXPECT_EQ(nullptr, entry.hwnd);
  EXPECT_FALSE(entry.registered);
  EXPECT_EQ(0, entry.atom);
}

TEST(ShortcutDefaultsTest, EveryRowInOrderWithItsDisplayText) {
  static_assert(sizeof(kDefaultRows) / sizeof(kDefaultRows[0]) == kShortcutEntryCount);
  for (int i = 0; i < kShortcutEntryCount; ++i) {
    SCOPED_TRACE(kDefaultRows[i].name);
    ExpectDefaultRow(kDefaultRows[i], kShortcutDefaults[i]);
  }
}

TEST(ShortcutDefaultsTest, ShareRowIsHeldApart) {
  const DefaultRow share = {"share toolbar",
                            245,
                            "im_showhidesharefloatbar",
                            "Meeting",
                            "Ctrl+Alt+Shift+H",
                            29,
                            72,
                            49280,
                            true,
                            true,
                            true,
                            7};
  ExpectDefaultRow(share, kShareShortcutDefault);
  for (const ShortcutEntry& row : kShortcutDefaults) EXPECT_NE(kShareShortcutId, row.id);
}

TEST(ShortcutDefaultsTest, LookupByIdTakesTheFirstRow) {
  struct Row {
    const char* name;
    WORD id;
    const ShortcutEntry* expected;
  };
  const Row rows[] = {
      {"enlarge is the main keyboard row", 246, &kShortcutDefaults[10]},
      {"reduce is the main keyboard row", 247, &kShortcutDefaults[11]},
      {"accept call out of id order", 260, &kShortcutDefaults[14]},
      {"share", 245, &kShareShortcutDefault},
      {"258 is no shortcut", 258, nullptr},
      {"restore setting is no shortcut", 217, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.expected, FindShortcutDefault(row.id));
  }
}

TEST(ShortcutEntryTest, ClearZeroesEveryField) {
  ShortcutEntry entry = kShareShortcutDefault;
  entry.hwnd = reinterpret_cast<HWND>(0x1234);
  entry.registered = true;
  entry.atom = 0xC001;
  entry.Clear();
  ExpectSameEntry(ShortcutEntry(), entry);
}

TEST(ShortcutEntryTest, ModifiersFollowTheFlags) {
  struct Row {
    const char* name;
    BYTE fVirt;
    DWORD modifiers;
  };
  const Row rows[] = {
      {"none", 0, 0}, {"virtual key alone", 1, 0}, {"shift", 4, 4},      {"ctrl", 8, 2},
      {"alt", 16, 1}, {"alt shift key", 21, 5},    {"all three", 29, 7},
  };
  ShortcutEntry entry = kShortcutDefaults[0];
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    entry.SetFVirt(row.fVirt);
    EXPECT_EQ(row.fVirt, entry.fVirt());
    EXPECT_EQ(row.modifiers, entry.modifiers());
  }
}

TEST(ShortcutTextTest, KeyNames) {
  struct Row {
    const char* name;
    WORD key;
    const char* text;
  };
  const Row rows[] = {
      {"backspace", 8, "BackSpace"},
      {"gap after tab", 10, ""},
      {"enter", 13, "Enter"},
      {"pause", 19, "Pause Break"},
      {"ime hangul", 21, "HANGUL"},
      {"gap in ime keys", 22, ""},
      {"mode change", 31, "MODECHANGE"},
      {"space", 32, "Space"},
      {"help", 47, "Help"},
      {"first digit", 48, "0"},
      {"last digit", 57, "9"},
      {"after digits", 58, ""},
      {"before letters", 64, ""},
      {"first letter", 65, "A"},
      {"last letter", 90, "Z"},
      {"left win", 91, "Left Win"},
      {"application", 93, "Application"},
      {"gap before keypad", 94, ""},
      {"keypad 0", 96, "Num 0"},
      {"keypad 1 is no lower-case letter", 97, "Num 1"},
      {"keypad 9", 105, "Num 9"},
      {"multiply", 106, "*"},
      {"keypad plus", 107, "+"},
      {"separator", 108, "|"},
      {"keypad minus", 109, "-"},
      {"divide", 111, "/"},
      {"F1", 112, "F1"},
      {"F9", 120, "F9"},
      {"F10", 121, "F10"},
      {"F24", 135, "F24"},
      {"after F24", 136, ""},
      {"num lock", 144, "Num Lock"},
      {"scroll lock", 145, "Scroll Lock"},
      {"left shift", 160, "Left Shift"},
      {"right alt", 165, "Right Alt"},
      {"semicolon key", 186, ""},
      {"main plus", 187, "+"},
      {"comma key", 188, ""},
      {"main minus", 189, "-"},
      {"zero", 0, ""},
      {"last byte", 255, ""},
      {"beyond a byte", 256 + 65, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.text, Narrow(GetKeyName(row.key)));
  }
}

TEST(ShortcutTextTest, ModifiersAlwaysCtrlAltShift) {
  struct Row {
    const char* name;
    BYTE fVirt;
    WORD key;
    const char* text;
  };
  const Row rows[] = {
      {"alt before shift", 21, 84, "Alt+Shift+T"},
      {"ctrl alt shift", 29, 72, "Ctrl+Alt+Shift+H"},
      {"unnamed key shows only modifiers", 9, 186, "Ctrl+"},
      {"no modifiers", 1, 65, "A"},
      {"shift without virtual key flag", 4, 65, "Shift+A"},
      {"nothing at all", 0, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.text, Narrow(FormatShortcutText(row.fVirt, row.key)));
  }
}

TEST(ShortcutDocumentTest, WrittenDocumentOfAnEntry) {
  struct Row {
    const char* name;
    ShortcutEntry entry;
    bool result;
    const char* text;
  };
  ShortcutEntry edited = kShortcutDefaults[14];
  edited.SetFVirt(4);
  edited.key = 254;
  edited.global = true;
  edited.group = u"R\u00e9union";
  const Row rows[] = {
      {"screenshot registered", kShortcutDefaults[0], true,
       "{\"group_name\":\"IM\",\"register_result\":true,\"shortcuts\":{\"accel\":{\"cmd\":49282,"
       "\"fVirt\":21,\"key\":84},\"can_edit\":true,\"can_global\":true,\"global\":true}}\n"},
      {"new line not editable", kShortcutDefaults[9], false,
       "{\"group_name\":\"IM\",\"register_result\":false,\"shortcuts\":{\"accel\":{\"cmd\":49289,"
       "\"fVirt\":17,\"key\":13},\"can_edit\":false,\"can_global\":false,\"global\":false}}\n"},
      {"share", kShareShortcutDefault, true,
       "{\"group_name\":\"Meeting\",\"register_result\":true,\"shortcuts\":{\"accel\":{\"cmd\":"
       "49280,\"fVirt\":29,\"key\":72},\"can_edit\":true,\"can_global\":true,\"global\":true}}\n"},
      {"edited, group escaped to ASCII", edited, false,
       "{\"group_name\":\"R\\u00e9union\",\"register_result\":false,\"shortcuts\":{\"accel\":{"
       "\"cmd\":49292,\"fVirt\":4,\"key\":254},\"can_edit\":true,\"can_global\":true,\"global\":"
       "true}}\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.text, MakeShortcutSettingDocument(row.entry, row.result));
  }
}

TEST(ShortcutDocumentTest, FontSizeShortcutsAreNeverWritten) {
  for (int row : {10, 11, 12, 13}) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(CShortcutMgr::WriteShortcutSetting(kShortcutDefaults[row], true, nullptr));
  }
}

TEST(ShortcutDocumentTest, WrittenDocumentReadsBack) {
  for (const ShortcutEntry& row : kShortcutDefaults) {
    if (IsFixedFontShortcut(row.id)) continue;
    SCOPED_TRACE(Narrow(row.name));
    ShortcutEntry entry = row;
    entry.SetFVirt(0);
    entry.key = 1;
    bool result = true;
    ASSERT_TRUE(ApplyShortcutSettingDocument(row.id, MakeShortcutSettingDocument(row, false), entry,
                                             &result));
    EXPECT_FALSE(result);
    ExpectSameEntry(row, entry);
  }
}

TEST(ShortcutDocumentTest, RejectedDocumentsLeaveTheEntryAlone) {
  struct Row {
    const char* name;
    std::string text;
  };
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  const Row rows[] = {
      {"no register_result", Document("9", "66", "false", "")},
      {"register_result as a number", Document("9", "66", "false", "1")},
      {"global as the number 1", Document("9", "66", "1")},
      {"global as text", Document("9", "66", "\"true\"")},
      {"no global", Document("9", "66", "")},
      {"no fVirt", Document("", "66")},
      {"no key", Document("9", "")},
      {"key of 300", Document("9", "300")},
      {"key of 255", Document("9", "255")},
      {"key of 0", Document("9", "0")},
      {"negative key", Document("9", "-66")},
      {"key past 64 bits", Document("9", "18446744073709551615")},
      {"key with a fraction", Document("9", "66.5")},
      {"key as a real", Document("9", "66.0")},
      {"key as text", Document("9", "\"66\"")},
      {"fVirt 64", Document("64", "66")},
      {"fVirt 2", Document("2", "66")},
      {"fVirt 265 would truncate to 9", Document("265", "66")},
      {"negative fVirt", Document("-1", "66")},
      {"fVirt as boolean", Document("true", "66")},
      {"shortcuts not an object", "{\"register_result\":true,\"shortcuts\":[1]}"},
      {"accel not an object",
       "{\"register_result\":true,\"shortcuts\":{\"global\":false,\"accel\":7}}"},
      {"root an array", "[" + Document("9", "66") + "]"},
      {"root a number", "7"},
      {"empty text", ""},
      {"truncated", Document("9", "66").substr(0, 40)},
      {"nesting past the reader's limit", deep},
  };
  const ShortcutEntry& defaults = kShortcutDefaults[2];  // 250, editable keys
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShortcutEntry entry = defaults;
    bool result = false;
    EXPECT_FALSE(ApplyShortcutSettingDocument(250, row.text, entry, &result));
    EXPECT_FALSE(result);
    ExpectSameEntry(defaults, entry);
  }
}

TEST(ShortcutDocumentTest, ReadingTakesOnlyTheKeysAndScope) {
  // "cmd", "can_edit", "can_global" and "group_name" in the document are not read.
  const std::string text =
      "{\"group_name\":\"PHONE\",\"register_result\":false,\"shortcuts\":{\"global\":false,"
      "\"can_edit\":false,\"can_global\":false,\"accel\":{\"fVirt\":17,\"key\":66,\"cmd\":1}}}";
  ShortcutEntry entry = kShortcutDefaults[2];
  bool result = true;
  ASSERT_TRUE(ApplyShortcutSettingDocument(250, text, entry, &result));
  EXPECT_FALSE(result);
  ShortcutEntry expected = kShortcutDefaults[2];
  expected.SetFVirt(17);
  expected.key = 66;
  ExpectSameEntry(expected, entry);
  EXPECT_EQ("Alt+B", Narrow(FormatShortcutText(entry.fVirt(), entry.key)));
}

TEST(ShortcutDocumentTest, ShiftWithoutVirtualKeyFlagIsTakenAsItIs) {
  ShortcutEntry entry = kShortcutDefaults[14];  // 260
  ASSERT_TRUE(ApplyShortcutSettingDocument(260, Document("4", "65"), entry, nullptr));
  EXPECT_EQ(4, entry.fVirt());
  EXPECT_EQ(4u, entry.modifiers());
  EXPECT_EQ(65, entry.key);
}

TEST(ShortcutDocumentTest, KeysAndScopeAreTheDocumentsWhateverTheDefaultAllows) {
  struct Row {
    const char* name;
    WORD id;
    std::string text;
    bool taken;
    BYTE fVirt;
    WORD key;
    bool global;
  };
  const Row rows[] = {
      {.name = "not editable, not global-capable, takes both",
       .id = 257,
       .text = Document("13", "81", "true"),
       .taken = true,
       .fVirt = 13,
       .key = 81,
       .global = true},
      {.name = "editable, not global-capable, takes both",
       .id = 249,
       .text = Document("9", "81", "true"),
       .taken = true,
       .fVirt = 9,
       .key = 81,
       .global = true},
      {.name = "editable, global-capable, takes both",
       .id = 260,
       .text = Document("29", "81", "true"),
       .taken = true,
       .fVirt = 29,
       .key = 81,
       .global = true},
      {.name = "global by default may be made local",
       .id = 248,
       .text = Document("21", "84", "false"),
       .taken = true,
       .fVirt = 21,
       .key = 84,
       .global = false},
      {.name = "not editable still refuses a bad document",
       .id = 257,
       .text = Document("64", "81"),
       .taken = false,
       .fVirt = 17,
       .key = 13,
       .global = false},
      {.name = "enlarge font is never read",
       .id = 246,
       .text = Document("9", "81", "true"),
       .taken = false,
       .fVirt = 9,
       .key = 187,
       .global = false},
      {.name = "reduce font is never read",
       .id = 247,
       .text = Document("9", "81", "true"),
       .taken = false,
       .fVirt = 9,
       .key = 189,
       .global = false},
      {.name = "an id without a default",
       .id = 258,
       .text = Document("9", "81", "true"),
       .taken = false,
       .fVirt = 0,
       .key = 0,
       .global = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ShortcutEntry* defaults = FindShortcutDefault(row.id);
    ShortcutEntry entry = defaults ? *defaults : ShortcutEntry();
    EXPECT_EQ(row.taken, ApplyShortcutSettingDocument(row.id, row.text, entry, nullptr));
    EXPECT_EQ(row.fVirt, entry.fVirt());
    EXPECT_EQ(row.key, entry.key);
    EXPECT_EQ(row.global, entry.global);
    EXPECT_EQ(ShortcutModifiersFromFVirt(row.fVirt), entry.modifiers());
    if (defaults) {
      // What the document may not change stays the default's.
      EXPECT_EQ(defaults->can_edit, entry.can_edit);
      EXPECT_EQ(defaults->can_global, entry.can_global);
      EXPECT_EQ(defaults->cmd, entry.cmd);
    }
  }
}

// A changed-setting item as the settings observer hands it in.
class TextValue : public kpref::IPolicyValue {
 public:
  explicit TextValue(std::string text) : m_text(std::move(text)) {}
  std::string GetStringValue() const override { return m_text; }

 private:
  std::string m_text;
};

class SettingItem : public kpref::IPolicyItem {
 public:
  explicit SettingItem(const kpref::IPolicyValue* value) : m_value(value) {}
  const kpref::IPolicyValue* GetValue() const override { return m_value; }

 private:
  const kpref::IPolicyValue* m_value;
};

class ShortcutReadTest : public pt::test::FreshDataRoot {};

TEST_F(ShortcutReadTest, FromTheStoreOrTheChangedItem) {
  const std::u16string stored = pt::Utf8ToUtf16(Document("13", "66", "true", "false"));
  const TextValue itemText(Document("9", "67", "false", "true"));
  const SettingItem item(&itemText);
  const SettingItem removed(nullptr);
  struct Row {
    const char* name;
    bool store;
    const kpref::IPolicyItem* item;
    bool taken;
    WORD key;
    bool result;
  };
  const Row rows[] = {
      {.name = "nothing stored",
       .store = false,
       .item = nullptr,
       .taken = false,
       .key = 65,
       .result = false},
      {.name = "stored document",
       .store = true,
       .item = nullptr,
       .taken = true,
       .key = 66,
       .result = false},
      {.name = "the item wins over the store",
       .store = true,
       .item = &item,
       .taken = true,
       .key = 67,
       .result = true},
      {.name = "an item without a value",
       .store = true,
       .item = &removed,
       .taken = false,
       .key = 65,
       .result = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.store) pt::testing::SetStringPolicy(260, stored);
    else pt::testing::RemovePolicy(260);
    ShortcutEntry entry = kShortcutDefaults[14];
    bool result = false;
    EXPECT_EQ(row.taken, CShortcutMgr::ReadShortcutSetting(260, entry, row.item, &result));
    EXPECT_EQ(row.key, entry.key);
    EXPECT_EQ(row.result, result);
  }
}

TEST_F(ShortcutReadTest, KeysWrittenForAShortcutTheUserMayNotEditReadBack) {
  // Alt+Enter (257) changed to Ctrl+Shift+Q and stored the way the manager stores it.
  ShortcutEntry written = kShortcutDefaults[9];
  written.SetFVirt(kShortcutVirtKey | kShortcutControl | kShortcutShift);
  written.key = 'Q';
  ASSERT_TRUE(CShortcutMgr::WriteShortcutSetting(written, true, nullptr));
  ShortcutEntry entry = kShortcutDefaults[9];
  bool result = false;
  ASSERT_TRUE(CShortcutMgr::ReadShortcutSetting(257, entry, nullptr, &result));
  EXPECT_TRUE(result);
  EXPECT_EQ("Ctrl+Shift+Q", Narrow(FormatShortcutText(entry.fVirt(), entry.key)));
  ExpectSameEntry(written, entry);
}

TEST_F(ShortcutReadTest, StoredRejectedDocumentKeepsDefaults) {
  pt::testing::SetStringPolicy(250, pt::Utf8ToUtf16(Document("9", "300")));
  ShortcutEntry entry = kShortcutDefaults[2];
  bool result = true;
  EXPECT_FALSE(CShortcutMgr::ReadShortcutSetting(250, entry, nullptr, &result));
  EXPECT_TRUE(result);
  ExpectSameEntry(kShortcutDefaults[2], entry);
}

}  // namespace
