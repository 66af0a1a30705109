#pragma once
// What an app card row tells a reader that sees the list only through its controls (a host's
// report of the page): the row hands it out from `GetInterface(kAppCardFacts)`. Only virtual
// calls, so a reader outside the module needs no symbol of it.

#include <string>
#include <vector>

inline constexpr char16_t kAppCardFacts[] = u"AppCardFacts";

// One element item of the card, in the order the sections show them.
struct AppCardElementFact {
  int kind = 0;  // the element's kind (AppTemplateElementType)
  bool shown = false;
  // An attachment's file name as shown, and its preview's shown size (0 x 0: no preview).
  std::u16string name;
  int previewWidth = 0;
  int previewHeight = 0;
  // A select's label and the text it shows, and whether its choice is still being saved;
  // a footer's text; an actions item's shown button texts, in order.
  std::u16string label;
  std::u16string text;
  bool saving = false;
  std::vector<std::u16string> buttons;
};

class IAppCardFacts {
 public:
  virtual std::vector<AppCardElementFact> GetElementFacts() const = 0;

 protected:
  ~IAppCardFacts() = default;
};
