#pragma once
// What the emoji picker knows beyond its controls, for a reader that sees the picker only
// through its window (a host's report): the picker's window carries it as the property
// named here. Only virtual calls, so a reader outside the module needs no symbol of it.

#include <string>
#include <utility>
#include <vector>

inline constexpr char16_t kEmojiPickerFactsProperty[] = u"EmojiPickerFacts";

class IEmojiPickerFacts {
 public:
  // The chat the picker is shown for; empty while it shows for nobody.
  virtual std::u16string GetPickerSessionId() const = 0;
  // The GIF tab's tiles in the list's order: each GIF id with the tile's state.
  virtual std::vector<std::pair<std::u16string, int>> GetGiphyTiles() const = 0;

 protected:
  ~IEmojiPickerFacts() = default;
};
