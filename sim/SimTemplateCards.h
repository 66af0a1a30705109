#pragma once
// The app cards of the data set ("cards": an object of cards by card id) and their reader.
// A card: {"head": text, "subHead": text, "sideBar": {"mode", "color"}, "body": [element]};
// a text: {"text", "style": {"color", "bold", "italic"}, "supported", "fallback"}; an element:
// {"type" (1 message, 3 fields, any other number an element this sim has no reader for),
// "id", "text", "link", "editable", "style", "supported", "fallback", "fields": [{"key",
// "value", "short", "editable", "highlightIfMine", "link", "style"}]}, or a section
// {"elements": [element], "sideBarColor", "footer": {"text", "icon", "time"}, "supported",
// "fallback"}. Every member may be left out.

#include <map>
#include <string>
#include <vector>

#include <json/json.h>

namespace sim {

struct SimCardStyle {
  bool present = false;
  std::u16string color;
  int bold = 0;
  int italic = 0;
};

struct SimCardText {
  bool present = false;
  std::u16string text;
  SimCardStyle style;
  bool supported = true;
  std::u16string fallback;
};

struct SimCardField {
  std::u16string key;
  std::u16string value;
  bool isShort = false;
  bool editable = false;
  bool highlightIfMine = false;
  std::u16string link;
  SimCardStyle style;
};

struct SimCardElement {
  bool section = false;
  int type = 0;
  std::u16string id;
  std::u16string text;
  std::u16string link;
  bool editable = false;
  SimCardStyle style;
  bool supported = true;
  std::u16string fallback;
  std::vector<SimCardField> fields;
  // A section's.
  std::vector<SimCardElement> elements;
  std::u16string sideBarColor;
  std::u16string footerText;
  std::u16string footerIcon;
  long long footerTime = 0;
};

struct SimCardData {
  SimCardText head;
  SimCardText subHead;
  bool hasSideBar = false;
  int sectionMode = 0;
  std::u16string sideBarColor;
  bool hasBody = false;
  std::vector<SimCardElement> body;
};

using SimCardSet = std::map<std::u16string, SimCardData>;

// Reads "cards" of the data set's root (absent: none); false with `error` naming the place.
bool ReadSimCards(const Json::Value& root, SimCardSet* cards, std::string* error);

}  // namespace sim
