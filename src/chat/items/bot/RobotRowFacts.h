#pragma once
// What a bot card row tells a reader that sees the list only through its controls (a host's
// report of the page): the row hands it out from `GetInterface(kRobotRowFacts)`. Only
// virtual calls, so a reader outside the module needs no symbol of it.

#include <string>
#include <vector>

inline constexpr char16_t kRobotRowFacts[] = u"RobotRowFacts";

class IRobotRowFacts {
 public:
  virtual std::u16string GetRobotMessageId() const = 0;
  // The card's class; empty without a card.
  virtual std::u16string GetRobotCardClass() const = 0;
  // The shown text of a card label ("title", "summary", "desc", "tags") without its markup.
  virtual std::u16string GetRobotCardText(const std::u16string& label) const = 0;
  // The icon's shown width and height; 0 and 0 without an icon.
  virtual std::pair<int, int> GetRobotIconSize() const = 0;
  virtual std::vector<std::u16string> GetRobotButtonTexts() const = 0;
  virtual std::vector<std::u16string> GetRobotMenuCaptions() const = 0;

 protected:
  ~IRobotRowFacts() = default;
};
