/*
 * Reports which window owns the emoji picker and which windows the run created. The picker report
 * is armed by a noted click and printed by the next call that asks for it, with the flag and the
 * list of known pickers kept in function-local statics for the whole run. The list of created
 * windows comes from the test desktop's own record, so it includes windows that are already
 * destroyed.
 */
#include "HostWindowContainer.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "emoji/picker/EmojiPickerFacts.h"
#include "testing/WindowTable.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr const char16_t* kContainerPickerClass = u"TKEmojiSelectWndClass";

// The picker objects in the order they first showed. An object is known by the facts its
// window carries, which the object itself provides.
std::vector<const IEmojiPickerFacts*>& SeenPickers() {
  static std::vector<const IEmojiPickerFacts*> seen;
  return seen;
}

// Numbers count from 1 in order of first sight: a first object gets 1, a second gets 2, and the
// first seen again is still 1. The stored pointers are only compared, not followed, so an entry
// may outlive its object.
size_t PickerNumber(const IEmojiPickerFacts* facts) {
  std::vector<const IEmojiPickerFacts*>& seen = SeenPickers();
  for (size_t i = 0; i < seen.size(); ++i)
    if (seen[i] == facts) return i + 1;
  seen.push_back(facts);
  return seen.size();
}

std::string ClassOfWindow(HWND hwnd) {
  char16_t name[256] = {};
  // A null handle or one whose class cannot be read gives an empty text, which the callers replace
  // with a word of their own.
  return hwnd && GetClassNameW(hwnd, name, 256) > 0 ? pt::Utf16ToUtf8(name) : std::string();
}

bool& EmojiButtonClicked() {
  static bool clicked = false;
  return clicked;
}

void PrintEmojiPickerOwner() {
  HWND picker = FindWindowW(kContainerPickerClass, nullptr);
  if (!picker || !IsWindowVisible(picker)) {
    std::printf("emoji picker not shown\n");
    return;
  }
  const std::string owner = ClassOfWindow(GetWindow(picker, GW_OWNER));
  // The window property holds the facts pointer untyped, so whoever sets it must store an
  // IEmojiPickerFacts pointer.
  auto* facts = static_cast<IEmojiPickerFacts*>(GetPropW(picker, kEmojiPickerFactsProperty));
  std::printf("emoji picker shown over %s (picker %zu)\n", owner.empty() ? "none" : owner.c_str(),
              PickerNumber(facts));
}

}  // namespace

void NoteEmojiButtonClick() { EmojiButtonClicked() = true; }

void PrintEmojiPickerAfterClick() {
  if (!EmojiButtonClicked()) return;
  // Cleared before printing, so one report answers one or more noted clicks and later waits stay
  // silent until the next click.
  EmojiButtonClicked() = false;
  PrintEmojiPickerOwner();
}

void PrintCreatedWindows() {
  const std::vector<pt::testing::CreatedWindow> windows = pt::testing::CreatedWindows();
  // An owner may be gone by now: its class is the one it was made with.
  std::unordered_map<HWND, const std::u16string*> classes;
  // The map points into the strings of the local list, which must not change while the map is in
  // use. If a handle occurs twice, the later window's class is kept.
  for (const pt::testing::CreatedWindow& window : windows) classes[window.hwnd] = &window.className;
  for (const pt::testing::CreatedWindow& window : windows) {
    std::string owner = "none";
    // The owner's class is taken from the record first, then from the live window. An owner found
    // in neither prints as "?", and a window without an owner as "none".
    if (auto it = classes.find(window.owner); window.owner && it != classes.end())
      owner = pt::Utf16ToUtf8(*it->second);
    else if (window.owner) owner = ClassOfWindow(window.owner);
    std::printf("window container: %s owner %s name \"%s\" style 0x%08X exstyle 0x%08X\n",
                pt::Utf16ToUtf8(window.className).c_str(), owner.empty() ? "?" : owner.c_str(),
                pt::Utf16ToUtf8(window.name).c_str(), static_cast<unsigned>(window.style),
                static_cast<unsigned>(window.exStyle));
  }
}

}  // namespace host
