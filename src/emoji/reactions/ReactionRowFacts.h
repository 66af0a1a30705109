#pragma once
// What a message's reaction row tells a reader that sees the list only through its controls
// (a host's report of the page): the row hands it out from `GetInterface(kReactionRowFacts)`.
// Only virtual calls, so a reader outside the module needs no symbol of it.

#include <string>
#include <vector>

inline constexpr char16_t kReactionRowFacts[] = u"ReactionRowFacts";

struct ReactionChipFact {
  std::u16string emoji;
  std::u16string shortName;  // the catalogue's, empty for an emoji it does not know
  std::u16string countText;  // as the chip shows it
  bool own = false;
};

class IReactionRowFacts {
 public:
  virtual std::u16string GetReactionSessionId() const = 0;
  virtual std::u16string GetReactionMessageId() const = 0;
  // The chips in the row's order.
  virtual std::vector<ReactionChipFact> GetReactionChips() const = 0;
  virtual bool IsAddReactionButtonShown() const = 0;

 protected:
  ~IReactionRowFacts() = default;
};
