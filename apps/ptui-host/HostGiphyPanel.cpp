/*
 * Prints the picker's GIF tiles through a facts pointer that the window carries as a property, and
 * the GIF messages the backend has recorded, picking up at the caller's counter.
 */
#include "HostGiphyPanel.h"

#include <cstdio>
#include <string>

#include "emoji/picker/EmojiPickerFacts.h"
#include "sim/SimHost.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

void PrintGifPanel() {
  HWND picker = FindWindowW(u"TKEmojiSelectWndClass", nullptr);
  if (!picker || !IsWindowVisible(picker)) {
    std::printf("GIF panel: no picker shown\n");
    return;
  }
  // The pointer comes untyped from the property, so the property name and the cast type must
  // match; no property gives null.
  auto* facts = static_cast<IEmojiPickerFacts*>(GetPropW(picker, kEmojiPickerFactsProperty));
  if (!facts) {
    std::printf("GIF panel: the picker tells nothing\n");
    return;
  }
  std::string line = "GIF panel:";
  const auto tiles = facts->GetGiphyTiles();
  if (tiles.empty()) line += " no tiles";
  for (size_t i = 0; i < tiles.size(); ++i)
    line += (i ? ", " : " ") + pt::Utf16ToUtf8(tiles[i].first) + " state " +
            std::to_string(tiles[i].second);
  std::printf("%s\n", line.c_str());
}

void PrintGifsSent(sim::SimHost& backend, size_t& seen) {
  const auto& requests = backend.Messenger().Requests();
  for (; seen < requests.size(); ++seen) {
    // Requests without a GIF are passed over, yet `seen` still counts them.
    if (requests[seen].gifId.empty()) continue;
    std::printf("GIF sent to %s: %s\n", pt::Utf16ToUtf8(requests[seen].sessionId).c_str(),
                pt::Utf16ToUtf8(requests[seen].gifId).c_str());
  }
}

}  // namespace host
