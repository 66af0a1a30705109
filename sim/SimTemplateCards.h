#pragma once
// The app cards of the data set ("cards": an object of cards by card id) and their reader.
// A card: {"head": text, "subHead": text, "sideBar": {"mode", "color"}, "body": [element]};
// a text: {"text", "style": {"color", "bold", "italic"}, "segments", "supported", "fallback"},
// its styled pieces {"text", "link", "phone", "email", "mention", "contact", "image",
// "imageText", "bold", "italic", "strike", "code", "indent", "mentionAll", "continues"}
// (a line, message or field with pieces answers them as its styled form); an element:
// {"type" (1 message, 3 fields, any other number an element this sim has no reader for),
// "id", "text", "link", "editable", "style", "supported", "fallback", "fields": [{"key",
// "value", "short", "editable", "highlightIfMine", "link", "style"}]}, or a section
// {"elements": [element], "sideBarColor", "footer": {"text", "icon", "time"}, "supported",
// "fallback"}. An attachment (type 4): {"file": {"title": text, "description": text},
// "extension", "size" (bytes; absent: unreadable), "link", "preview" (the picture's
// address)}; a section's footer may also carry "segments" (its styled form). Every member may
// be left out; a null element or field is handed to the module as a null pointer.
// An actions element (type 5) adds "limit" (an integer, handed over as unsigned) and
// "actions": [{"text", "value", "style"}]; a select (type 2) adds "selected": [{"text",
// "value"}] and "source": {"type", "groups": [{"label", "options": [{"text", "value"}]}]}.

#include <map>
#include <string>
#include <vector>

#include <json/json.h>

#include "host/TemplateStyledSegment.h"

namespace sim {

struct SimCardStyle {
  bool present = false;
  std::u16string color;
  int bold = 0;
  int italic = 0;
};

using SimCardSegments = std::vector<ns_kavo_messager::TemplateStyledSegment>;

struct SimCardText {
  bool present = false;
  std::u16string text;
  SimCardStyle style;
  SimCardSegments segments;
  bool supported = true;
  std::u16string fallback;
};

struct SimCardField {
  bool absent = false;
  std::u16string key;
  std::u16string value;
  bool isShort = false;
  bool editable = false;
  bool highlightIfMine = false;
  std::u16string link;
  SimCardStyle style;
  SimCardSegments segments;
};

struct SimCardAction {
  bool absent = false;
  std::u16string text;
  std::u16string value;
  int style = 0;
};

struct SimCardOption {
  std::u16string text;
  std::u16string value;
};

struct SimCardOptionGroup {
  std::u16string label;
  std::vector<SimCardOption> options;
};

struct SimCardElement {
  bool absent = false;
  bool section = false;
  int type = 0;
  std::u16string id;
  std::u16string text;
  std::u16string link;
  bool editable = false;
  SimCardStyle style;
  SimCardSegments segments;
  bool supported = true;
  std::u16string fallback;
  std::vector<SimCardField> fields;
  // A section's.
  std::vector<SimCardElement> elements;
  std::u16string sideBarColor;
  std::u16string footerText;
  std::u16string footerIcon;
  long long footerTime = 0;
  SimCardSegments footerSegments;
  // An attachment's.
  bool hasFile = false;
  SimCardText fileTitle;
  SimCardText fileDescription;
  std::u16string extension;
  bool hasSize = false;
  long long size = 0;
  std::u16string preview;
  // An actions element's.
  bool hasLimit = false;
  int limit = 0;
  std::vector<SimCardAction> actions;
  // The values of the buttons pressed, as the app heard them.
  std::vector<std::u16string> pressed;
  // A select's.
  std::vector<SimCardOption> selected;
  bool hasSource = false;
  int sourceType = 2;
  std::vector<SimCardOptionGroup> groups;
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
