/*
 * Prints what the emoji picker and the emoji tip show at the moment of the call, and which sticker
 * the simulated backend was last asked to send. The reports on windows read live controls through
 * the lookups of HostUi.h, while the sent-sticker report searches the call lines the backend has
 * recorded. None of them pumps messages or moves the clock, so a caller lets the client settle
 * first. A missing window or control ends up as a printed word, not as a failure.
 */
#include "HostStickers.h"

#include <cstdio>
#include <string>
#include <vector>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "sim/SimHost.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr const char16_t* kStickerPickerClass = u"TKEmojiSelectWndClass";
constexpr const char16_t* kStickerTipClass = u"TKNewTooltipWndClass";

// The part of a path after its last dot, or "no extension".
std::string StickerExtensionOf(std::u16string_view path) {
  // The folders are cut off before the dot is searched, so a dot in a folder name does not count:
  // "a.b/cat" gives "no extension" and "a.b/cat.gif" gives "gif".
  const size_t slash = path.find_last_of(u"\\/");
  const std::u16string_view leaf =
      slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = leaf.rfind(u'.');
  // An empty leaf comes from an empty path or from one that ends in a slash.
  if (leaf.empty()) return "no picture";
  return dot == std::u16string_view::npos ? "no extension" : pt::Utf16ToUtf8(leaf.substr(dot + 1));
}

// Describes one tile, for example "shown, gif of 12 frames, 60 x 60". The tile must not be null,
// since its visibility is read whatever the casts give.
std::string StickerTileText(DuiLib::CControlUI* tile) {
  auto* box = dynamic_cast<DuiLib::CContainerUI*>(tile);
  DuiLib::CControlUI* image = box ? box->FindSubControl(u"img") : nullptr;
  auto* gif = dynamic_cast<DuiLib::CGifImageUI*>(image);
  std::string text = tile->IsVisible() ? "shown" : "hidden";
  // Covers a tile that is no container, one without an "img" control and one whose "img" is not a
  // GIF control: the chained casts all end in null here.
  if (!gif) return text + ", no picture";
  text += ", " + StickerExtensionOf(gif->GetGifImage());
  // A picture of a single frame is printed without a frame count.
  if (gif->GetFrameCount() > 1) text += " of " + std::to_string(gif->GetFrameCount()) + " frames";
  const RECT rc = tile->GetPos();
  text += ", " + std::to_string(rc.right - rc.left) + " x " + std::to_string(rc.bottom - rc.top);
  return text;
}

// The panel's state as its panes show it: 0 empty, 1 the grid, 2 the grid while tiles are
// chosen for deletion, 3 syncing.
int StickerPanelState(HWND picker) {
  // The order decides when several panes are visible: syncing wins over the grid, and the grid
  // counts as being in deletion mode when "add_more_emoji" is hidden.
  if (NamedVisible(picker, u"syncing")) return 3;
  if (NamedVisible(picker, u"normal")) return NamedVisible(picker, u"add_more_emoji") ? 2 : 1;
  return 0;
}

}  // namespace

void PrintCustomEmojiPanel() {
  HWND picker = ShownWindow(kStickerPickerClass);
  DuiLib::CControlUI* panel = picker ? FindNamed(picker, u"custom_emojipanel") : nullptr;
  if (!panel || !panel->IsVisible()) {
    std::printf("custom emoji panel: not shown\n");
    return;
  }
  // The cast passes null on, so a missing grid is reported as 0 tiles.
  auto* grid = dynamic_cast<DuiLib::CContainerUI*>(FindNamed(picker, u"normal"));
  const int count = grid ? grid->GetCount() : 0;
  std::printf("custom emoji panel: state %d, %d tiles\n", StickerPanelState(picker), count);
  for (int i = 0; i < count; ++i)
    std::printf("  tile %d: %s\n", i + 1, StickerTileText(grid->GetItemAt(i)).c_str());
}

// Makes two separate passes over recorded calls, one for the sticker and one for the picture
// message. Each keeps its last match, so the newest send is the one printed.
void PrintSentSticker(sim::SimHost& backend, const std::u16string& sessionId) {
  const std::string session = pt::Utf16ToUtf8(sessionId);
  const std::string sent = "SendSticker(";
  std::string sticker;
  // The session must stand between two commas, so it matches as a whole argument. The sticker is
  // the text up to the first comma: in "SendSticker(abc,x,0)" that comma is at 15 and the prefix
  // is 12 long, which leaves the 3 characters "abc".
  for (const std::string& line : backend.App().Stickers().Calls().Lines())
    if (line.rfind(sent, 0) == 0 && line.find("," + session + ",") != std::string::npos)
      sticker = line.substr(sent.size(), line.find(',') - sent.size());
  // The picture message the service put into the session: its file, the fifth value.
  const std::string message = "SendChatMessage(" + session + ",1,";
  std::string picture;
  for (const std::string& line : backend.Messenger().Calls().Lines()) {
    if (line.rfind(message, 0) != 0) continue;
    // Starts with one empty value so that back() is valid before the first comma is met.
    std::vector<std::string> values(1);
    // Splits at each comma after the opening parenthesis: values[0] is the session, values[1] the
    // "1" of the prefix and values[4] the file's path.
    for (size_t i = std::string("SendChatMessage(").size(); i < line.size(); ++i) {
      if (line[i] == ',') values.emplace_back();
      else values.back() += line[i];
    }
    // A line too short to have a fifth value leaves the picture found so far in place.
    if (values.size() < 5) continue;
    const size_t slash = values[4].find_last_of("\\/");
    picture = slash == std::string::npos ? values[4] : values[4].substr(slash + 1);
  }
  // The sticker call decides the report: without one, a picture that was found is not printed.
  if (sticker.empty()) {
    std::printf("sticker sent to %s: none\n", session.c_str());
    return;
  }
  std::printf("sticker sent to %s: %s as a picture message (%s)\n", session.c_str(),
              sticker.c_str(), picture.empty() ? "no picture" : picture.c_str());
}

void PrintStickerDeleteBar() {
  HWND picker = ShownWindow(kStickerPickerClass);
  if (!picker || !NamedVisible(picker, u"delete_bar")) {
    std::printf("emoji picker delete bar: not shown\n");
    return;
  }
  // The texts are temporaries that live until the whole call ends, so their c_str() pointers stay
  // valid while printf reads them. A missing button prints as "" disabled.
  std::printf(
      "emoji picker delete bar: \"%s\" %s, \"%s\" %s; tabs %s; custom emoji panel state %d\n",
      NamedText(picker, u"btn_delete_confirm").c_str(), NamedEnabled(picker, u"btn_delete_confirm"),
      NamedText(picker, u"btn_delete_cancel").c_str(), NamedEnabled(picker, u"btn_delete_cancel"),
      NamedVisible(picker, u"tab_container") ? "shown" : "hidden", StickerPanelState(picker));
}

// The session id only labels the printed line; the tip itself is looked up by its window class.
void PrintEmojiNotificationTip(const std::u16string& sessionId) {
  // Other tips share the class: the shown one is the tip.
  HWND tip = nullptr;
  // Each round continues behind the window found last, and the walk ends at the first visible one
  // or when the class has no more windows.
  for (HWND at = FindWindowExW(nullptr, nullptr, kStickerTipClass, nullptr); at && !tip;
       at = FindWindowExW(nullptr, at, kStickerTipClass, nullptr))
    if (IsWindowVisible(at)) tip = at;
  const std::string session = pt::Utf16ToUtf8(sessionId);
  if (!tip) {
    std::printf("emoji notification tip at btn_sendemoji of %s: not shown\n", session.c_str());
    return;
  }
  std::printf("emoji notification tip at btn_sendemoji of %s: \"%s\"\n", session.c_str(),
              NamedText(tip, u"text").c_str());
}

}  // namespace host
