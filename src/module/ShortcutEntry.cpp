#include "module/ShortcutEntry.h"

ShortcutEntry::ShortcutEntry(WORD shortcutId, const WCHAR* shortcutName, const WCHAR* shortcutGroup,
                             BYTE flags, WORD virtualKey, WORD command, bool isGlobal, bool canEdit,
                             bool canGlobal)
    : id(shortcutId),
      global(isGlobal),
      can_edit(canEdit),
      can_global(canGlobal),
      key(virtualKey),
      cmd(command),
      name(shortcutName),
      group(shortcutGroup) {
  SetFVirt(flags);
}

void ShortcutEntry::Clear() {
  id = 0;
  global = false;
  can_edit = false;
  can_global = false;
  SetFVirt(0);
  key = 0;
  cmd = 0;
  hwnd = nullptr;
  registered = false;
  atom = 0;
  name.Empty();
  group.Empty();
}

void ShortcutEntry::SetFVirt(BYTE flags) {
  m_fVirt = flags;
  m_modifiers = ShortcutModifiersFromFVirt(flags);
}

DWORD ShortcutModifiersFromFVirt(BYTE fVirt) {
  DWORD modifiers = 0;
  if (fVirt & kShortcutAlt) modifiers |= 1;
  if (fVirt & kShortcutControl) modifiers |= 2;
  if (fVirt & kShortcutShift) modifiers |= 4;
  return modifiers;
}

const ShortcutEntry kShortcutDefaults[kShortcutEntryCount] = {
    {248, u"im_screenshothotkey", u"IM", 21, 84, 49282, true, true, true},
    {249, u"im_switchviewmodehotkey", u"IM", 17, 76, 49283, false, true, false},
    {250, u"im_closecurrentchathotkey", u"IM", 9, 87, 49284, false, true, false},
    {251, u"im_switchsessionuphotkey", u"IM", 9, 38, 49285, false, true, false},
    {252, u"im_switchsessiondownhotkey", u"IM", 9, 40, 49286, false, true, false},
    {253, u"im_switchretracedsessionlefthotkey", u"IM", 17, 37, 49298, false, true, false},
    {254, u"im_switchretracedsessionrighthotkey", u"IM", 17, 39, 49299, false, true, false},
    {255, u"im_jumptosessionhotkey", u"IM", 9, 84, 49287, false, true, false},
    {256, u"im_searchhotkey", u"IM", 9, 70, 49288, false, true, false},
    {257, u"im_addnewlinehotkey", u"IM", 17, 13, 49289, false, false, false},
    {246, u"im_enlargefontsizehotkey", u"IM", 9, 187, 49290, false, false, false},
    {247, u"im_reducefontsizehotkey", u"IM", 9, 189, 49291, false, false, false},
    {246, u"im_enlargefontsizehotkey", u"IM", 9, 107, 49290, false, false, false},
    {247, u"im_reducefontsizehotkey", u"IM", 9, 109, 49291, false, false, false},
    {260, u"phone_acceptphonecall", u"PHONE", 13, 65, 49292, false, true, true},
    {259, u"phone_endphonecall", u"PHONE", 13, 69, 49293, false, true, true},
    {261, u"phone_declinephonecall", u"PHONE", 13, 68, 49294, false, true, true},
    {262, u"phone_mutephonecall", u"PHONE", 13, 77, 49295, false, true, true},
    {263, u"phone_holdphonecall", u"PHONE", 13, 72, 49296, false, true, true},
    {264, u"phone_placephonecall", u"PHONE", 9, 80, 49297, false, true, true},
};

const ShortcutEntry kShareShortcutDefault{
    kShareShortcutId, u"im_showhidesharefloatbar", u"Meeting", 29, 72, 49280, true, true, true};

const ShortcutEntry* FindShortcutDefault(WORD id) {
  if (id == kShareShortcutId) return &kShareShortcutDefault;
  for (const ShortcutEntry& row : kShortcutDefaults)
    if (row.id == id) return &row;
  return nullptr;
}

bool IsFixedFontShortcut(WORD id) {
  return id == kEnlargeFontShortcutId || id == kReduceFontShortcutId;
}

Vrel::CStringW FormatShortcutText(BYTE fVirt, WORD key) {
  Vrel::CStringW text;
  if (fVirt & kShortcutControl) text += u"Ctrl+";
  if (fVirt & kShortcutAlt) text += u"Alt+";
  if (fVirt & kShortcutShift) text += u"Shift+";
  text += GetKeyName(key);
  return text;
}

namespace {

struct KeyName {
  WORD key;
  const WCHAR* name;
};

constexpr KeyName kKeyNames[] = {
    {8, u"BackSpace"},     {9, u"Tab"},          {12, u"Clear"},        {13, u"Enter"},
    {16, u"Shift"},        {17, u"Ctrl"},        {18, u"Alt"},          {19, u"Pause Break"},
    {20, u"Caps Lock"},    {21, u"HANGUL"},      {23, u"JUNJA"},        {24, u"FINAL"},
    {25, u"KANJI"},        {27, u"Esc"},         {28, u"CONVERT"},      {29, u"NONCONVERT"},
    {30, u"ACCEPT"},       {31, u"MODECHANGE"},  {32, u"Space"},        {33, u"Page Up"},
    {34, u"Page Down"},    {35, u"End"},         {36, u"Home"},         {37, u"Left"},
    {38, u"Up"},           {39, u"Right"},       {40, u"Down"},         {41, u"Select"},
    {42, u"Print"},        {43, u"Execute"},     {44, u"Snapshot"},     {45, u"Insert"},
    {46, u"Delete"},       {47, u"Help"},        {91, u"Left Win"},     {92, u"Right Win"},
    {93, u"Application"},  {106, u"*"},          {107, u"+"},           {108, u"|"},
    {109, u"-"},           {110, u"."},          {111, u"/"},           {144, u"Num Lock"},
    {145, u"Scroll Lock"}, {160, u"Left Shift"}, {161, u"Right Shift"}, {162, u"Left Ctrl"},
    {163, u"Right Ctrl"},  {164, u"Left Alt"},   {165, u"Right Alt"},   {187, u"+"},
    {189, u"-"},
};

}  // namespace

Vrel::CStringW GetKeyName(WORD key) {
  // Digits and letters name themselves.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
    return Vrel::CStringW(static_cast<WCHAR>(key), 1);
  if (key >= 96 && key <= 105) {
    Vrel::CStringW text(u"Num ");
    text += static_cast<WCHAR>(u'0' + (key - 96));
    return text;
  }
  if (key >= 112 && key <= 135) {
    const int number = key - 111;
    Vrel::CStringW text(u"F");
    if (number >= 10) text += static_cast<WCHAR>(u'0' + number / 10);
    text += static_cast<WCHAR>(u'0' + number % 10);
    return text;
  }
  for (const KeyName& row : kKeyNames)
    if (row.key == key) return Vrel::CStringW(row.name);
  return Vrel::CStringW();
}
