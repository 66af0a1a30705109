#pragma once
// What the emoji picker knows beyond its controls, for a reader that sees the picker only
// through its window (a host's report): the picker's window carries it as the property
// named here. Only virtual calls, so a reader outside the module needs no symbol of it.

#include <string>

inline constexpr char16_t kEmojiPickerFactsProperty[] = u"EmojiPickerFacts";

class IEmojiPickerFacts {
 public:
  // The chat the picker is shown for; empty while it shows for nobody.
  virtual std::u16string GetPickerSessionId() const = 0;

 protected:
  ~IEmojiPickerFacts() = default;
};
