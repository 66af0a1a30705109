// Reads the data set's app cards. Sections nest one level in a real card; the reader takes
// any depth the data gives (bounded), so bad data reaches the module as the backend would
// hand it.

#include "sim/SimTemplateCards.h"

#include "win32/Utf.h"

namespace sim {
namespace {

// The body list is read at depth 0 and the elements of a section one deeper than the list that
// holds it; a list is refused when its depth is above this bound. Depths 0 to 8 pass, so nine
// lists may sit inside one another and a tenth fails. Without the bound, Elements and Element
// would call each other as deep as the data goes.
constexpr int kMaxDepth = 8;

// Reads one card at a time into the plain structs. A reading method returns false at the first
// value of the wrong kind, and callers chain the methods with && so that nothing is read after a
// failure. A missing member is no failure and leaves the struct's default standing. A member given
// as null counts as present and fails the kind check; null means absent just for entries in the
// lists of elements, fields and actions.
class CardReader {
 public:
  explicit CardReader(std::string* error) : error_(error) {}

  // Returns false so that a check can report and leave in one statement. The place is a path built
  // on the way down, so a bad colour in the third body element of card X reads
  // "cards.X.body[2].style.color: expected a string". With a null error pointer the read still
  // fails, but without a message.
  bool Fail(const std::string& place, const char* what) {
    if (error_) *error_ = "cards." + place + ": " + what;
    return false;
  }
  // The value must be an object, as isMember is not meant for strings, numbers or arrays; callers
  // test isObject before they come here. The same holds for Bool and Int.
  bool Text(const Json::Value& v, const char* key, const std::string& place, std::u16string* out) {
    if (!v.isMember(key)) return true;
    if (!v[key].isString()) return Fail(place + "." + key, "expected a string");
    *out = pt::Utf8ToUtf16(v[key].asString());
    return true;
  }
  bool Bool(const Json::Value& v, const char* key, const std::string& place, bool* out) {
    if (!v.isMember(key)) return true;
    if (!v[key].isBool()) return Fail(place + "." + key, "expected true or false");
    *out = v[key].asBool();
    return true;
  }
  bool Int(const Json::Value& v, const char* key, const std::string& place, int* out) {
    if (!v.isMember(key)) return true;
    // isInt also refuses a whole number that does not fit an int, so 3000000000 ends as an error
    // here and not as a wrapped value.
    if (!v[key].isInt()) return Fail(place + "." + key, "expected an integer");
    *out = v[key].asInt();
    return true;
  }
  bool Style(const Json::Value& v, const std::string& place, SimCardStyle* out) {
    if (!v.isMember("style")) return true;
    const Json::Value& s = v["style"];
    if (!s.isObject()) return Fail(place + ".style", "expected an object");
    // Set for an empty style object too: the module then gets a style with no colour and both
    // flags 0, where a missing member gives it a null pointer.
    out->present = true;
    bool bold = false, italic = false;
    if (!(Text(s, "color", place + ".style", &out->color) &&
          Bool(s, "bold", place + ".style", &bold) && Bool(s, "italic", place + ".style", &italic)))
      return false;
    out->bold = bold ? 1 : 0;
    out->italic = italic ? 1 : 0;
    return true;
  }
  // Unlike Bool, this writes the target even when the key is missing, so a styled piece's flag is
  // 0 unless the data says true.
  bool Flag(const Json::Value& v, const char* key, const std::string& place, int* out) {
    bool on = false;
    if (!Bool(v, key, place, &on)) return false;
    *out = on ? 1 : 0;
    return true;
  }
  bool Segments(const Json::Value& v, const std::string& place, SimCardSegments* out) {
    if (!v.isMember("segments")) return true;
    const Json::Value& list = v["segments"];
    if (!list.isArray()) return Fail(place + ".segments", "expected an array");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
      const Json::Value& p = list[i];
      const std::string at = place + ".segments[" + std::to_string(i) + "]";
      if (!p.isObject()) return Fail(at, "expected an object");
      ns_kavo_messager::TemplateStyledSegment piece;
      std::u16string text[8];
      // The position of a name here is its index in text, and the assignments below pick by that
      // number: "image" is entry 6 and goes to imageUrl. Adding or moving a name means changing
      // the array size, the loop bound and the assignments with it.
      static const char* const kTexts[] = {"text",    "link",    "phone", "email",
                                           "mention", "contact", "image", "imageText"};
      for (int k = 0; k < 8; ++k)
        if (!Text(p, kTexts[k], at, &text[k])) return false;
      piece.text = text[0].c_str();
      piece.linkUrl = text[1].c_str();
      piece.phoneNumber = text[2].c_str();
      piece.email = text[3].c_str();
      piece.mentionJid = text[4].c_str();
      piece.contactJid = text[5].c_str();
      piece.imageUrl = text[6].c_str();
      piece.imageText = text[7].c_str();
      if (!(Flag(p, "italic", at, &piece.italic) && Flag(p, "bold", at, &piece.bold) &&
            Flag(p, "strike", at, &piece.strike) && Flag(p, "code", at, &piece.code) &&
            Int(p, "indent", at, &piece.indentLevel) &&
            Flag(p, "mentionAll", at, &piece.mentionAll) &&
            Flag(p, "continues", at, &piece.continues)))
        return false;
      out->push_back(std::move(piece));
    }
    return true;
  }
  bool CardText(const Json::Value& card, const char* key, const std::string& place,
                SimCardText* out) {
    if (!card.isMember(key)) return true;
    const Json::Value& v = card[key];
    const std::string at = place + "." + key;
    if (!v.isObject()) return Fail(at, "expected an object");
    // Set before the members are read, so an empty object is a present text with an empty string,
    // supported and without style.
    out->present = true;
    return Text(v, "text", at, &out->text) && Style(v, at, &out->style) &&
           Segments(v, at, &out->segments) && Bool(v, "supported", at, &out->supported) &&
           Text(v, "fallback", at, &out->fallback);
  }
  bool Field(const Json::Value& v, const std::string& place, SimCardField* out) {
    // A null field is kept as an absent entry and not dropped, so the fields after it keep their
    // positions in the list the module gets.
    out->absent = v.isNull();
    if (out->absent) return true;
    if (!v.isObject()) return Fail(place, "expected an object");
    return Text(v, "key", place, &out->key) && Text(v, "value", place, &out->value) &&
           Bool(v, "short", place, &out->isShort) && Bool(v, "editable", place, &out->editable) &&
           Bool(v, "highlightIfMine", place, &out->highlightIfMine) &&
           Text(v, "link", place, &out->link) && Style(v, place, &out->style) &&
           Segments(v, place, &out->segments);
  }
  // Hands its entries to Element, which comes back here for a section's own list. A missing key
  // returns before the depth test, so a plain element at depth 8 passes, while a section there
  // fails even if its list is empty.
  bool Elements(const Json::Value& v, const char* key, const std::string& place, int depth,
                std::vector<SimCardElement>* out) {
    if (!v.isMember(key)) return true;
    const Json::Value& list = v[key];
    const std::string at = place + "." + key;
    if (!list.isArray()) return Fail(at, "expected an array");
    if (depth > kMaxDepth) return Fail(at, "sections nested too deep");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
      SimCardElement element;
      if (!Element(list[i], at + "[" + std::to_string(i) + "]", depth, &element)) return false;
      out->push_back(std::move(element));
    }
    return true;
  }
  // Shared by a select's current choice and the options of its source groups, which have the same
  // shape. Unlike elements, fields and actions, an option may not be null.
  bool Options(const Json::Value& v, const char* key, const std::string& place,
               std::vector<SimCardOption>* out) {
    if (!v.isMember(key)) return true;
    const Json::Value& list = v[key];
    const std::string at = place + "." + key;
    if (!list.isArray()) return Fail(at, "expected an array");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
      const std::string one = at + "[" + std::to_string(i) + "]";
      if (!list[i].isObject()) return Fail(one, "expected an object");
      SimCardOption option;
      if (!(Text(list[i], "text", one, &option.text) && Text(list[i], "value", one, &option.value)))
        return false;
      out->push_back(std::move(option));
    }
    return true;
  }
  // An actions element's limit and actions, a select's choice and option source.
  bool Interactive(const Json::Value& v, const std::string& place, SimCardElement* out) {
    // Kept apart from the value so that a limit of 0 differs from no limit; GetLimit answers false
    // for the latter.
    out->hasLimit = v.isMember("limit");
    if (!Int(v, "limit", place, &out->limit)) return false;
    // Read whatever the element's type number is. MakeElement later chooses by type which of these
    // lists the module can reach.
    if (v.isMember("actions")) {
      const Json::Value& list = v["actions"];
      if (!list.isArray()) return Fail(place + ".actions", "expected an array");
      for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string one = place + ".actions[" + std::to_string(i) + "]";
        SimCardAction action;
        action.absent = list[i].isNull();
        if (!action.absent) {
          if (!list[i].isObject()) return Fail(one, "expected an object");
          if (!(Text(list[i], "text", one, &action.text) &&
                Text(list[i], "value", one, &action.value) &&
                Int(list[i], "style", one, &action.style)))
            return false;
        }
        out->actions.push_back(std::move(action));
      }
    }
    if (!Options(v, "selected", place, &out->selected)) return false;
    if (!v.isMember("source")) return true;
    const Json::Value& source = v["source"];
    const std::string at = place + ".source";
    if (!source.isObject()) return Fail(at, "expected an object");
    // A source without a type keeps the struct's default of 2, and one without groups is still a
    // source, with an empty group list.
    out->hasSource = true;
    if (!Int(source, "type", at, &out->sourceType)) return false;
    if (!source.isMember("groups")) return true;
    const Json::Value& groups = source["groups"];
    if (!groups.isArray()) return Fail(at + ".groups", "expected an array");
    for (Json::ArrayIndex i = 0; i < groups.size(); ++i) {
      const std::string one = at + ".groups[" + std::to_string(i) + "]";
      if (!groups[i].isObject()) return Fail(one, "expected an object");
      SimCardOptionGroup group;
      if (!(Text(groups[i], "label", one, &group.label) &&
            Options(groups[i], "options", one, &group.options)))
        return false;
      out->groups.push_back(std::move(group));
    }
    return true;
  }
  bool Element(const Json::Value& v, const std::string& place, int depth, SimCardElement* out) {
    out->absent = v.isNull();
    if (out->absent) return true;
    if (!v.isObject()) return Fail(place, "expected an object");
    // The presence of the member alone makes a section, even with an empty array, and MakeElement
    // looks at this flag before the type number.
    out->section = v.isMember("elements");
    if (!(Int(v, "type", place, &out->type) && Text(v, "id", place, &out->id) &&
          Text(v, "text", place, &out->text) && Text(v, "link", place, &out->link) &&
          Bool(v, "editable", place, &out->editable) && Style(v, place, &out->style) &&
          Segments(v, place, &out->segments) && Bool(v, "supported", place, &out->supported) &&
          Text(v, "fallback", place, &out->fallback) &&
          Text(v, "sideBarColor", place, &out->sideBarColor) &&
          Elements(v, "elements", place, depth + 1, &out->elements) && Interactive(v, place, out)))
      return false;
    if (v.isMember("fields")) {
      const Json::Value& fields = v["fields"];
      if (!fields.isArray()) return Fail(place + ".fields", "expected an array");
      for (Json::ArrayIndex i = 0; i < fields.size(); ++i) {
        SimCardField field;
        if (!Field(fields[i], place + ".fields[" + std::to_string(i) + "]", &field)) return false;
        out->fields.push_back(std::move(field));
      }
    }
    if (v.isMember("footer")) {
      const Json::Value& f = v["footer"];
      const std::string at = place + ".footer";
      if (!f.isObject()) return Fail(at, "expected an object");
      if (!(Text(f, "text", at, &out->footerText) && Text(f, "icon", at, &out->footerIcon)))
        return false;
      // Footer time and file size are read as 64 bits, so values above 2147483647 pass here where
      // Int would refuse them.
      if (f.isMember("time")) {
        if (!f["time"].isInt64()) return Fail(at + ".time", "expected an integer");
        out->footerTime = f["time"].asInt64();
      }
      if (!Segments(f, at, &out->footerSegments)) return false;
    }
    return Attachment(v, place, out);
  }
  bool Attachment(const Json::Value& v, const std::string& place, SimCardElement* out) {
    if (v.isMember("file")) {
      const Json::Value& file = v["file"];
      if (!file.isObject()) return Fail(place + ".file", "expected an object");
      out->hasFile = true;
      if (!(CardText(file, "title", place + ".file", &out->fileTitle) &&
            CardText(file, "description", place + ".file", &out->fileDescription)))
        return false;
    }
    if (v.isMember("size")) {
      if (!v["size"].isInt64()) return Fail(place + ".size", "expected an integer");
      // Tells a file of 0 bytes from one whose size is not given.
      out->hasSize = true;
      out->size = v["size"].asInt64();
    }
    return Text(v, "extension", place, &out->extension) && Text(v, "preview", place, &out->preview);
  }
  bool Card(const Json::Value& v, const std::string& place, SimCardData* out) {
    if (!v.isObject()) return Fail(place, "expected an object");
    if (!(CardText(v, "head", place, &out->head) && CardText(v, "subHead", place, &out->subHead)))
      return false;
    if (v.isMember("sideBar")) {
      const Json::Value& bar = v["sideBar"];
      if (!bar.isObject()) return Fail(place + ".sideBar", "expected an object");
      out->hasSideBar = true;
      if (!(Int(bar, "mode", place + ".sideBar", &out->sectionMode) &&
            Text(bar, "color", place + ".sideBar", &out->sideBarColor)))
        return false;
    }
    // True for an empty array as well, so GetBody answers an empty body for [] and null when the
    // member is missing.
    out->hasBody = v.isMember("body");
    return Elements(v, "body", place, 0, &out->body);
  }

 private:
  // Borrowed from the caller of ReadSimCards; may be null, and is written on failure alone.
  std::string* error_;
};

}  // namespace

// Without a "cards" member, or when the root is no object, the set is left alone and the read
// succeeds. Cards are stored as they are read, so after a failure the set holds those read before
// the bad one, but not the bad one itself. An id already in the set has its card replaced, and
// other entries stay.
bool ReadSimCards(const Json::Value& root, SimCardSet* cards, std::string* error) {
  if (!root.isObject() || !root.isMember("cards")) return true;
  const Json::Value& all = root["cards"];
  CardReader reader(error);
  if (!all.isObject()) return reader.Fail("", "expected an object");
  for (const std::string& id : all.getMemberNames()) {
    SimCardData card;
    if (!reader.Card(all[id], id, &card)) return false;
    (*cards)[pt::Utf8ToUtf16(id)] = std::move(card);
  }
  return true;
}

}  // namespace sim
