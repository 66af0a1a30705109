/*
 * Turns a parsed JSON data set into SimMessengerData and stops at the first mistake, leaving a
 * message that names its place. ReadSimMessengerData takes the sections in a fixed order, buddies,
 * custom groups, sessions, then messages, because each checks its ids against those gathered
 * before it. Every JSON object is wrapped in a MessengerDataReader, which carries the object's
 * path and a reference to the one shared error text. The helpers return false once that text is
 * set, so chains of || and && end there. Links that point forward, such as pins and unread marks,
 * are checked after the messages.
 */
#include "sim/messenger/SimMessengerData.h"

#include "host/IKavoMessenger.h"
#include "sim/SimDiskFiles.h"
#include "win32/Utf.h"

#include <json/writer.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>

namespace sim {
namespace {

// Reads one member of an object; absent optional members keep their default.
class MessengerDataReader {
 public:
  // Keeps references to the object and to the error text, so both must outlive the reader; only
  // the place is a copy of its own.
  MessengerDataReader(const Json::Value& object, std::string place, std::string& error)
      : object_(object), place_(std::move(place)), error_(error) {}

  // A text that may be absent: absent leaves out unset.
  bool OptionalText(const char* key, std::optional<std::u16string>& out) {
    // Looking up a missing key in a const Json::Value gives a null value and adds nothing, so an
    // absent key and an explicit null are treated alike. The other readers here rely on the same.
    if (object_[key].isNull()) return true;
    // Read into a local first, so a wrong type leaves out unset. An empty string counts as present
    // and sets out to an empty text.
    std::u16string text;
    if (!Text(key, text, false)) return false;
    out = std::move(text);
    return true;
  }

  // With required set, both a missing key and an empty string fail. Without it, a missing key
  // leaves out as it was and an empty string is stored. The JSON text is UTF-8 and is kept as
  // UTF-16.
  bool Text(const char* key, std::u16string& out, bool required) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return required ? Fail(key, "missing") : true;
    if (!v.isString()) return Fail(key, "expected a string");
    out = pt::Utf8ToUtf16(v.asString());
    if (required && out.empty()) return Fail(key, "must not be empty");
    return true;
  }

  bool Int(const char* key, int& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    // isInt also tests the range: 2147483648 is refused rather than cut down to 32 bits. A failed
    // or absent value leaves out unchanged.
    if (!v.isInt()) return Fail(key, "expected an integer");
    out = v.asInt();
    return true;
  }

  // Takes a long long by reference, which is why callers with a field of another kind, or an
  // optional one, read into a local and assign afterwards.
  bool Int64(const char* key, long long& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isInt64()) return Fail(key, "expected an integer");
    out = v.asInt64();
    return true;
  }

  // An optional array of non-empty texts.
  bool TextList(const char* key, std::vector<std::u16string>& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isArray()) return Fail(key, "expected an array");
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
      // The path of the element, not just of the list, goes into the message: an empty second
      // member of the first session reads "sessions[0].members[1]: must not be empty".
      std::string at = std::string(key) + "[" + std::to_string(i) + "]";
      if (!v[i].isString()) return Fail(at.c_str(), "expected a string");
      // Elements are added behind whatever out already holds, and those before a bad one stay
      // there; callers give up on the whole record when this returns false.
      out.push_back(pt::Utf8ToUtf16(v[i].asString()));
      if (out.back().empty()) return Fail(at.c_str(), "must not be empty");
    }
    return true;
  }

  // An optional object of texts by text (keys and values not empty).
  bool TextMap(const char* key, std::map<std::u16string, std::u16string>& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isObject()) return Fail(key, "expected an object");
    for (const std::string& name : v.getMemberNames()) {
      const std::string at = std::string(key) + "." + name;
      // The type is tested before asString is called, because asString throws for an array or an
      // object.
      if (!v[name].isString()) return Fail(at.c_str(), "expected a string");
      if (name.empty() || v[name].asString().empty()) return Fail(at.c_str(), "must not be empty");
      out[pt::Utf8ToUtf16(name)] = pt::Utf8ToUtf16(v[name].asString());
    }
    return true;
  }

  bool Bool(const char* key, bool& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    // Only true and false pass; the number 1 and the text "true" are errors.
    if (!v.isBool()) return Fail(key, "expected true or false");
    out = v.asBool();
    return true;
  }

  // An optional array of texts, empty ones allowed.
  bool Texts(const char* key, std::vector<std::u16string>& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isArray()) return Fail(key, "expected an array");
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
      if (!v[i].isString()) return Fail(At(key, i).c_str(), "expected a string");
      // Empty texts are kept in their place, so when out starts empty, its positions match those
      // in the JSON list.
      out.push_back(pt::Utf8ToUtf16(v[i].asString()));
    }
    return true;
  }

  // A number of at least 0 that fits 32 bits.
  bool UInt(const char* key, uint32_t& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    // isUInt refuses negative numbers and those above 4294967295, so the conversion below cannot
    // wrap.
    if (!v.isUInt()) return Fail(key, "expected an integer of at least 0");
    out = v.asUInt();
    return true;
  }

  // An optional array of integers: exactly `count` of them, or at most that many when
  // `exact` is false (the rest stay 0).
  template <class T>
  bool Ints(const char* key, T* out, size_t count, bool exact) {
    // out must have room for count elements; the size test comes before the first write and keeps
    // the loop inside that room. For marks, with count 5 and exact false, [7, 8] fills the first
    // two slots and leaves three alone. For transfer, with exact true, the same list is an error.
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isArray()) return Fail(key, "expected an array");
    if (exact ? v.size() != count : v.size() > count)
      return Fail(
          key, (exact ? "expected " : "expected at most ") + std::to_string(count) + " integers");
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
      // The test follows the width of T. An int element must fit 32 bits, so the cast below loses
      // nothing; an eight-byte element may use the whole 64-bit range.
      const bool fits = sizeof(T) > 4 ? v[i].isInt64() : v[i].isInt();
      if (!fits) return Fail(At(key, i).c_str(), "expected an integer");
      out[i] = static_cast<T>(v[i].asInt64());
    }
    return true;
  }

  // An optional array of integers of any length.
  bool IntList(const char* key, std::vector<int>& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isArray()) return Fail(key, "expected an array");
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
      if (!v[i].isInt()) return Fail(At(key, i).c_str(), "expected an integer");
      // Appends one number at a time and sets no limit on the length, unlike Ints, which fills a
      // fixed array.
      out.push_back(v[i].asInt());
    }
    return true;
  }

  // An optional array of names, each one of `names` and set in the matching flag.
  bool Letters(const char* key, std::initializer_list<std::pair<const char*, bool*>> names) {
    // Names that are not listed leave their flags as they were, and a repeated name just sets its
    // flag again. With names A, B and C, the list ["A", "C"] sets the first and third flags only.
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isArray()) return Fail(key, "expected an array");
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
      bool* flag = nullptr;
      // Collected in the same pass as the search, so that an unknown name can be answered with the
      // full choice, such as "expected one of A, B, C".
      std::string all;
      for (const auto& [name, target] : names) {
        all += (all.empty() ? "" : ", ") + std::string(name);
        // The comparison with the name is reached only for a string, so a number in the list ends
        // as an unknown name and not as an exception.
        if (v[i].isString() && v[i].asString() == name) flag = target;
      }
      if (!flag) return Fail(At(key, i).c_str(), "expected one of " + all);
      *flag = true;
    }
    return true;
  }

  // Always returns false, which lets a caller report and leave in one statement. Place
  // "messages[3]", key "sender" and reason "missing" give "messages[3].sender: missing".
  bool Fail(const char* key, const std::string& why) {
    error_ = place_ + "." + key + ": " + why;
    return false;
  }

  // Object, Place and Error let helpers that are handed a reader open nested objects and report
  // into the same error text with a longer path.
  const Json::Value& Object() const { return object_; }
  const std::string& Place() const { return place_; }
  std::string& Error() { return error_; }
  // Gives only the part below the object, such as "admins[2]"; Fail puts the object's own place in
  // front of it.
  static std::string At(const char* key, Json::ArrayIndex i) {
    return std::string(key) + "[" + std::to_string(i) + "]";
  }

 private:
  // Not owned: the element belongs to the parsed document and the error text to the caller.
  const Json::Value& object_;
  std::string place_;
  std::string& error_;
};

// Calls read(element, place) for each object of the array `key`; an absent key is empty.
template <typename F>
bool EachObject(const Json::Value& root, const char* key, std::string& error, F read) {
  // The walk for lists at the top level, where the path starts with the key itself. An element
  // that is not an object ends it before read is called.
  const Json::Value& list = root[key];
  if (list.isNull()) return true;
  if (!list.isArray()) {
    error = std::string(key) + ": expected an array";
    return false;
  }
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    std::string place = std::string(key) + "[" + std::to_string(i) + "]";
    if (!list[i].isObject()) {
      error = place + ": expected an object";
      return false;
    }
    // No message is written here: read must have set the error before it returns false, or the
    // failure would have no text.
    if (!read(list[i], place)) return false;
  }
  return true;
}

// Calls read(element, place) for each object of the array `key` of `parent`, whose place is
// `parentPlace`; an absent key is empty.
template <typename F>
bool EachIn(const Json::Value& parent, const std::string& parentPlace, const char* key,
            std::string& error, F read) {
  // The same walk as EachObject for a list inside another object, with the parent's path in front:
  // parent "messages[2]", key "spans" and the first element give "messages[2].spans[0]".
  const Json::Value& list = parent[key];
  if (list.isNull()) return true;
  const std::string path = parentPlace + "." + key;
  if (!list.isArray()) {
    error = path + ": expected an array";
    return false;
  }
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    std::string place = path + "[" + std::to_string(i) + "]";
    if (!list[i].isObject()) {
      error = place + ": expected an object";
      return false;
    }
    if (!read(list[i], place)) return false;
  }
  return true;
}

// An optional object member; `out` is null when it is absent.
bool Member(const Json::Value& parent, const std::string& parentPlace, const char* key,
            const Json::Value** out, std::string& error) {
  *out = nullptr;
  // True with a null out means absent, so callers test the pointer after the result. When set, it
  // points into parent and is good only while that value lives.
  const Json::Value& v = parent[key];
  if (v.isNull()) return true;
  if (!v.isObject()) {
    error = parentPlace + "." + key + ": expected an object";
    return false;
  }
  *out = &v;
  return true;
}

// "mentions": [{jid, start, end, type}]; the jid is a buddy, or the session itself (with or
// without the ".atall" of a mention of everyone).
bool ReadMentions(const MessengerDataReader& message, const std::u16string& sessionId,
                  const std::set<std::u16string>& buddyIds, ns_kavo_messager::MentionList& out,
                  std::string& error) {
  // sessionId must be read already, since it takes part in the test of each jid.
  return EachIn(message.Object(), message.Place(), "mentions", error,
                [&](const Json::Value& v, const std::string& place) {
                  MessengerDataReader r(v, place, error);
                  ns_kavo_messager::MentionItem item;
                  if (!r.Text("jid", item.jid, true) || !r.UInt("start", item.start) ||
                      !r.UInt("end", item.end) || !r.UInt("type", item.type))
                    return false;
                  // In session g1, a mention of "g1" or "g1.atall" passes without a lookup, as a
                  // group's id need not be a buddy's. Every other jid must be in buddyIds.
                  const bool everyone = item.jid == sessionId || item.jid == sessionId + u".atall";
                  if (!everyone && !buddyIds.count(item.jid)) return r.Fail("jid", "unknown buddy");
                  out.push_back(std::move(item));
                  return true;
                });
}

// Fewer than five numbers fill the front of the array and leave the rest. Mistakes are reported
// for "values" as a whole, without the position.
bool ReadRangeValues(MessengerDataReader& r, const Json::Value& v, uint32_t (&out)[5]) {
  if (v.isNull()) return true;
  if (!v.isArray() || v.size() > 5) return r.Fail("values", "expected at most 5 integers");
  for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
    if (!v[i].isUInt()) return r.Fail("values", "expected integers of at least 0");
    out[i] = v[i].asUInt();
  }
  return true;
}

// "styleRanges": {"<kind>": [{start, end, textA, textB, value, values}]}; "values" are up
// to five unsigned numbers (an attachment's third is its size, the fourth and fifth a
// picture's width and height).
bool ReadStyleRanges(const MessengerDataReader& message, ns_kavo_messager::StyleRangeMap& out,
                     std::string& error) {
  // The style kind is the key of the JSON object, hence a text that has to be turned into a number
  // before its ranges can be stored.
  const Json::Value* object = nullptr;
  if (!Member(message.Object(), message.Place(), "styleRanges", &object, error)) return false;
  if (!object) return true;
  for (const std::string& key : object->getMemberNames()) {
    const std::string place = message.Place() + ".styleRanges." + key;
    // At most 18 characters keeps the sum below from overflowing: eighteen nines are just under
    // 10^18, and a long long holds more than 9 * 10^18. The length is tested before any digit is
    // added.
    bool decimal = !key.empty() && key.size() <= 18;
    long long kind = 0;
    for (size_t i = 0; i < key.size(); ++i) {
      const char c = key[i];
      const bool digit = c >= '0' && c <= '9';
      // Once false it stays false. A minus is accepted only in first place and only with something
      // after it, so "-" alone and "1-2" are refused.
      decimal = decimal && (digit || (i == 0 && c == '-' && key.size() > 1));
      // For "-12" the minus is passed over, 1 gives 1 and 2 gives 12; the sign is put on after the
      // loop, which makes -12.
      if (decimal && digit) kind = kind * 10 + (c - '0');
    }
    if (!decimal) {
      error = place + ": the key must be a decimal style kind";
      return false;
    }
    if (key[0] == '-') kind = -kind;
    // Creates the entry at once, so a kind with an empty list is still in the map. "7" and "07"
    // are different JSON keys but the same kind, and their ranges end up in one list.
    std::vector<ns_kavo_messager::StyleRange>& ranges = out[kind];
    const Json::Value& list = (*object)[key];
    if (!list.isArray()) {
      error = place + ": expected an array";
      return false;
    }
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
      const std::string at = place + "[" + std::to_string(i) + "]";
      if (!list[i].isObject()) {
        error = at + ": expected an object";
        return false;
      }
      MessengerDataReader r(list[i], at, error);
      ns_kavo_messager::StyleRange range;
      // Int64 writes to a long long, so the number passes through a local; an absent "value" gives
      // 0.
      long long value = 0;
      if (!r.Int("start", range.rangeStart) || !r.Int("end", range.rangeEnd) ||
          !r.Text("textA", range.rangeTextA, false) || !r.Text("textB", range.rangeTextB, false) ||
          !r.Int64("value", value) || !ReadRangeValues(r, list[i]["values"], range.numbers))
        return false;
      range.rangeValue = value;
      // "numbers": up to five unsigned 32-bit values (an attachment's size, width, height).
      const Json::Value& numbers = list[i]["numbers"];
      // These go into the same five slots that "values" has filled, and come later, so they win
      // where both are given: values [1, 2, 3] with numbers [9] give 9, 2, 3. The size test keeps
      // the writes inside the array.
      if (!numbers.isNull()) {
        if (!numbers.isArray() || numbers.size() > 5) {
          error = at + ".numbers: expected at most five numbers";
          return false;
        }
        for (Json::ArrayIndex n = 0; n < numbers.size(); ++n) {
          if (!numbers[n].isUInt()) {
            error = at + ".numbers: expected unsigned 32-bit numbers";
            return false;
          }
          range.numbers[n] = numbers[n].asUInt();
        }
      }
      ranges.push_back(std::move(range));
    }
  }
  return true;
}

// "spans": [{start, end, kind, value, text, firstText, secondText}]; present, even empty,
// means the message has a span list.
bool ReadSpans(const MessengerDataReader& message,
               std::optional<std::vector<ns_kavo_messager::StyleSpan>>& out, std::string& error) {
  if (message.Object()["spans"].isNull()) return true;
  // Must come before the walk: it gives the callback a list to add to, and it is what keeps an
  // empty "spans" apart from an absent one.
  out.emplace();
  return EachIn(message.Object(), message.Place(), "spans", error,
                [&](const Json::Value& v, const std::string& place) {
                  MessengerDataReader r(v, place, error);
                  ns_kavo_messager::StyleSpan span;
                  // A span without "start" or "end" gets -1 there, which a position written as 0
                  // cannot be confused with.
                  int start = -1, end = -1;
                  if (!r.Int("start", start) || !r.Int("end", end) ||
                      !r.UInt("kind", span.styleKind) || !r.UInt("value", span.styleValue) ||
                      !r.Text("text", span.text, false) ||
                      !r.Text("firstText", span.firstText, false) ||
                      !r.Text("secondText", span.secondText, false))
                    return false;
                  span.start = start;
                  span.end = end;
                  out->push_back(std::move(span));
                  return true;
                });
}

// A file object: {kind, textA, localPath, textC, textD, textE, name, value, available}.
bool ReadFileObject(const Json::Value& v, const std::string& place,
                    ns_kavo_messager::ChatFileInfo& file, bool& available, std::string& error) {
  if (!v.isObject()) {
    error = place + ": expected an object";
    return false;
  }
  // available is changed only when the key is there, so the caller's starting value is the
  // default. The object may be partly filled when this fails.
  MessengerDataReader r(v, place, error);
  return r.UInt("kind", file.fileKind) && r.Text("textA", file.fileTextA, false) &&
         r.Text("localPath", file.localPath, false) && r.Text("textC", file.fileTextC, false) &&
         r.Text("textD", file.fileTextD, false) && r.Text("textE", file.fileTextE, false) &&
         r.Text("name", file.fileName, false) && r.UInt("value", file.fileValue) &&
         r.Bool("available", available);
}

// "file": a file object.
bool ReadMessageFile(const MessengerDataReader& message,
                     std::optional<ns_kavo_messager::ChatFileInfo>& out, bool& available,
                     std::string& error) {
  const Json::Value* object = nullptr;
  if (!Member(message.Object(), message.Place(), "file", &object, error)) return false;
  if (!object) return true;
  // Filled as a local and moved into out only when every key was good, so a failed read never
  // leaves out holding half a file.
  ns_kavo_messager::ChatFileInfo file;
  if (!ReadFileObject(*object, message.Place() + ".file", file, available, error)) return false;
  out = std::move(file);
  return true;
}

// "files": [file objects as "file" has them], a text-with-files message's file list.
bool ReadMessageFiles(const MessengerDataReader& message,
                      std::vector<ns_kavo_messager::ChatFileInfo>& out, std::string& error) {
  return EachIn(message.Object(), message.Place(), "files", error,
                [&](const Json::Value& v, const std::string& place) {
                  ns_kavo_messager::ChatFileInfo file;
                  // "available" is checked for its type as in a single file, but the list has no
                  // place for it and the value is dropped here.
                  bool available = true;
                  if (!ReadFileObject(v, place, file, available, error)) return false;
                  out.push_back(std::move(file));
                  return true;
                });
}

// "meetingCard": {number, firstText, secondText, thirdText}.
bool ReadMeetingCard(const MessengerDataReader& message,
                     std::optional<ns_kavo_messager::MeetingCardInfo>& out, std::string& error) {
  const Json::Value* object = nullptr;
  if (!Member(message.Object(), message.Place(), "meetingCard", &object, error)) return false;
  // A message without a card leaves out unset; one with an empty object gets a card with its
  // default texts and number 0.
  if (!object) return true;
  MessengerDataReader r(*object, message.Place() + ".meetingCard", error);
  ns_kavo_messager::MeetingCardInfo card;
  long long number = 0;
  if (!r.Int64("number", number) || !r.Text("firstText", card.firstText, false) ||
      !r.Text("secondText", card.secondText, false) || !r.Text("thirdText", card.thirdText, false))
    return false;
  card.meetingNumber = number;
  out = std::move(card);
  return true;
}

// "attachments": [{key, name, localPath, downloaded, onServer, dataFile, size,
// fallbackPicture, fileId, state, percent, reason}].
bool ReadAttachments(const MessengerDataReader& message, std::vector<SimAttachmentData>& out,
                     std::string& error) {
  // Lives for one message, so keys must differ within a message but may come again in another.
  std::set<long long> keys;
  return EachIn(message.Object(), message.Place(), "attachments", error,
                [&](const Json::Value& v, const std::string& place) {
                  MessengerDataReader r(v, place, error);
                  SimAttachmentData a;
                  long long size = 0;
                  // Int64 accepts an absent key, so a required number needs this test of its own.
                  if (v["key"].isNull()) return r.Fail("key", "missing");
                  if (!r.Int64("key", a.key) || !r.Text("name", a.name, true) ||
                      !r.Text("localPath", a.localPath, false) ||
                      !r.Bool("downloaded", a.downloaded) || !r.Bool("onServer", a.onServer) ||
                      !r.Text("dataFile", a.dataFile, false) || !r.Int64("size", size) ||
                      !r.Text("fallbackPicture", a.fallbackPicture, false) ||
                      !r.Text("fileId", a.fileId, false) || !r.Int("state", a.state) ||
                      !r.Int("reason", a.reason))
                    return false;
                  // An absent percent leaves the field at its default, which lets the data set
                  // tell no progress given from an explicit 0.
                  if (!v["percent"].isNull()) {
                    int percent = 0;
                    if (!r.Int("percent", percent)) return false;
                    if (percent < 0 || percent > 100) return r.Fail("percent", "must be 0-100");
                    a.percent = percent;
                  }
                  // Tested only after "key" has been read and checked; insert reports false when
                  // the number was already in the set.
                  if (!keys.insert(a.key).second) return r.Fail("key", "duplicate");
                  // Either way of naming the file is enough: the path or the data file. An
                  // attachment that is not downloaded may leave both out.
                  if (a.downloaded && a.localPath.empty() && a.dataFile.empty())
                    return r.Fail("localPath", "a downloaded attachment is on disk");
                  if (!a.dataFile.empty() && !IsPlainFileName(a.dataFile))
                    return r.Fail("dataFile", "must be a plain file name");
                  // The local starts at 0, so the JSON is asked whether a size was given; without
                  // one, the field keeps its default instead of becoming 0.
                  if (!v["size"].isNull()) {
                    if (size < 0) return r.Fail("size", "must not be negative");
                    a.size = size;
                  }
                  out.push_back(std::move(a));
                  return true;
                });
}

// The store lends an attachment's file by the message's second id.
bool AttachmentFilesHaveASecondId(MessengerDataReader& r, const SimMessageData& m) {
  // Needs both the attachments and linkedId to be read, which is why ReadMessageDetails calls it
  // last. The error names linkedId, the key that has to be added.
  for (const SimAttachmentData& a : m.attachments)
    if (!a.fileId.empty() && m.linkedId.empty())
      return r.Fail("linkedId", "a message whose attachment has a fileId has a linkedId");
  return true;
}

// "reactions": each emoji (not empty) to its reactors, [jid, time in ms] pairs whose JID is
// not empty.
bool ReadReactions(const MessengerDataReader& message, ns_kavo_messager::EmojiReactorMap& out,
                   std::string& error) {
  const Json::Value* object = nullptr;
  if (!Member(message.Object(), message.Place(), "reactions", &object, error)) return false;
  if (!object) return true;
  for (const std::string& key : object->getMemberNames()) {
    const std::string place = message.Place() + ".reactions." + key;
    if (key.empty()) {
      error = place + ": the emoji must not be empty";
      return false;
    }
    // A JSON object holds each emoji once, so its reactors all come from this one list.
    const Json::Value& list = (*object)[key];
    if (!list.isArray()) {
      error = place + ": expected an array";
      return false;
    }
    // Creates the entry even when the list is empty, so an emoji without reactors still appears in
    // the map.
    ns_kavo_messager::EmojiReactorList& reactors = out[pt::Utf8ToUtf16(key)];
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
      const Json::Value& pair = list[i];
      // The order matters: the elements are looked at only once the value is known to be an array
      // of two, and asString is called only on a string. ["u1", 1000] passes, while ["", 1000] and
      // ["u1"] fail.
      if (!pair.isArray() || pair.size() != 2 || !pair[0].isString() ||
          pair[0].asString().empty() || !pair[1].isInt64()) {
        error = place + "[" + std::to_string(i) + "]: expected [jid, time in ms]";
        return false;
      }
      reactors.emplace_back(pt::Utf8ToUtf16(pair[0].asString()), pair[1].asInt64());
    }
  }
  return true;
}

// The chat services' keys of a message besides the plain ones.
bool ReadMessageDetails(MessengerDataReader& r, const std::set<std::u16string>& buddyIds,
                        SimMessageData& m, std::string& error) {
  // state and serverTime are read into locals and stored further down only when the JSON has them,
  // so that absent does not turn into 0. The caller must have filled the session and thread of m
  // first, as checks below use them.
  long long serverTime = 0;
  int state = 0;
  if (!r.Int("kind", m.kind) || !r.Int("state", state) || !r.Int64("serverTime", serverTime) ||
      !r.Text("linkedId", m.linkedId, false) || !r.Text("auxText", m.auxText, false) ||
      !r.Int64("auxTime", m.auxTime) || !r.Int("auxValue", m.auxValue) ||
      !r.Int("auxValue2", m.auxValue2) || !r.Int64("scaledValue", m.scaledValue) ||
      !r.Ints("marks", m.marks, 5, false) || !r.Bool("usable", m.usable) ||
      !r.Texts("textList", m.textList) || !r.Text("preview", m.preview, false) ||
      !r.Text("localPath", m.localPath, false) || !r.Int("localState", m.localState) ||
      !r.Int("mediaState", m.mediaState) || !r.Int("voiceValue", m.voiceValue) ||
      !r.Text("fileName", m.fileName, false) || !r.Int("fileNameValue", m.fileNameValue) ||
      !r.Ints("transfer", m.transfer, 5, true) || !r.Bool("transferFlag", m.transferFlag) ||
      !r.Text("gifId", m.gifId, false) || !r.Bool("threadReply", m.threadReply) ||
      !r.Int64("threadTime", m.threadTime) || !r.Bool("overridesMute", m.overridesMute) ||
      !r.Bool("retained", m.retained) || !r.Bool("allowsRichText", m.allowsRichText) ||
      !r.Int("retryDecrypt", m.retryDecrypt) || !r.Int("unsupported", m.unsupported) ||
      !r.Bool("notReady", m.notReady) || !r.Ints("fileState", m.fileState, 2, false) ||
      !r.Bool("restricted", m.restricted) || !r.Bool("silent", m.silent) ||
      !r.Bool("hidden", m.hidden) || !r.Bool("server", m.server) || !r.Bool("starred", m.starred) ||
      !r.Bool("timeAnchor", m.timeAnchor) || !r.Text("target", m.target, false) ||
      !r.Texts("merged", m.merged) || !r.Text("cardLink", m.cardLink, false) ||
      !r.Text("voiceFile", m.voiceFile, false) || !r.Bool("voiceOnServer", m.voiceOnServer) ||
      !r.Text("previewFile", m.previewFile, false) ||
      !r.Text("snippetTitle", m.snippetTitle, false) ||
      !r.Ints("protection", m.protection, 2, true) || !r.Int("retryContent", m.retryContent) ||
      !r.Int("editResult", m.editResult) || !r.Bool("reactionsStale", m.reactionsStale) ||
      !ReadReactions(r, m.reactions, error))
    return false;
  if (!r.Int("skipsEffectTest", m.skipsEffectTest)) return false;
  // An empty name means that there is no such file, so only a given one is tested.
  if (!m.previewFile.empty() && !IsPlainFileName(m.previewFile))
    return r.Fail("previewFile", "must be a plain file name");
  // Kept as the UTF-8 bytes of the JSON, so it cannot go through Text, which converts to UTF-16.
  if (!r.Object()["snippetText"].isNull()) {
    if (!r.Object()["snippetText"].isString()) return r.Fail("snippetText", "expected a string");
    m.snippetText = r.Object()["snippetText"].asString();
  }
  if (!m.voiceFile.empty() && !IsPlainFileName(m.voiceFile))
    return r.Fail("voiceFile", "must be a plain file name");
  // Asks the JSON and not the local, because the local is 0 both when the key is absent and when
  // it says 0.
  if (!r.Object()["state"].isNull()) m.state = state;
  if (!r.Object()["serverTime"].isNull()) m.serverTime = serverTime;
  // The count belongs to the second id, so giving it without a linkedId is an error, even if the
  // count is 0.
  if (!r.Object()["linkedCount"].isNull()) {
    int count = 0;
    if (!r.Int("linkedCount", count)) return false;
    if (m.linkedId.empty()) return r.Fail("linkedCount", "the message has no linkedId");
    m.linkedCount = count;
  }
  // The thread's id is only tested for being there; whether it names an earlier message of the
  // session is checked by the caller, which holds the list of ids.
  if (m.threadReply && m.thread.empty()) return r.Fail("threadReply", "a reply names its thread");
  if (m.retryDecrypt != 0 && m.retryDecrypt != 37) return r.Fail("retryDecrypt", "0 or 37");
  // The nested lists come last because they use what was read above: the mentions need the
  // session, and the final check compares the attachments with linkedId.
  return ReadMentions(r, m.session, buddyIds, m.mentions, error) &&
         ReadStyleRanges(r, m.styleRanges, error) && ReadSpans(r, m.spans, error) &&
         ReadMessageFile(r, m.file, m.fileAvailable, error) &&
         ReadMessageFiles(r, m.files, error) && ReadMeetingCard(r, m.meetingCard, error) &&
         ReadAttachments(r, m.attachments, error) && AttachmentFilesHaveASecondId(r, m);
}

// A command-carrying buddy's prefix and its commands, each {"first", "word", "third"}.
bool ReadCommands(MessengerDataReader& r, SimBuddyData& b) {
  // Both keys are optional and are not compared. GetCommandBuddies passes over a buddy with an
  // empty prefix, so commands alone do not make one appear there.
  if (!r.Text("commandPrefix", b.commandPrefix, false)) return false;
  return EachIn(r.Object(), r.Place(), "commands", r.Error(),
                [&](const Json::Value& v, const std::string& place) {
                  // The word is the only required part, so a command without it fails while its
                  // other two texts may be left out.
                  MessengerDataReader c(v, place, r.Error());
                  ns_kavo_messager::tagSlashCommand command;
                  if (!c.Text("first", command.first, false) ||
                      !c.Text("word", command.word, true) || !c.Text("third", command.third, false))
                    return false;
                  b.commands.push_back(std::move(command));
                  return true;
                });
}

// The chat services' keys of a buddy besides the plain ones.
bool ReadBuddyDetails(MessengerDataReader& r, SimBuddyData& b) {
  // Each letter of "flags" is tied to one slot, A to the first and E to the fifth: ["B", "E"] sets
  // slots 1 and 4.
  bool* f = b.flags;
  // One && chain, so reading stops at the first bad key. The robotReady rule stands after both
  // Bool reads because it compares their results; placed earlier it would see defaults. Fail
  // returns false and so ends the chain like any other reader.
  return r.Text("secondName", b.secondName, false) && r.Text("thirdName", b.thirdName, false) &&
         r.Int("kind", b.kind) &&
         r.Letters("flags",
                   {{"A", &f[0]}, {"B", &f[1]}, {"C", &f[2]}, {"D", &f[3]}, {"E", &f[4]}}) &&
         r.Bool("chatBlock", b.chatBlock) && r.Bool("listExcluded", b.listExcluded) &&
         r.Bool("restricted", b.restricted) && r.Bool("jidExcluded", b.jidExcluded) &&
         r.Bool("alert", b.alert) && r.Bool("external", b.external) &&
         r.Bool("crossAccount", b.crossAccount) && r.Bool("chatAllowed", b.chatAllowed) &&
         r.Text("buddyText", b.buddyText, false) && r.Int("contentMode", b.contentMode) &&
         r.Bool("blocked", b.blocked) && r.Bool("blockedInactive", b.blockedInactive) &&
         r.Bool("chatPermission", b.chatPermission) && r.Bool("refused", b.refused) &&
         r.Bool("meetingRoom", b.meetingRoom) && r.Bool("robot", b.robot) &&
         r.Bool("robotReady", b.robotReady) && r.Bool("hiddenFromChat", b.hiddenFromChat) &&
         (!b.robotReady || b.robot || r.Fail("robotReady", "only a robot can be ready")) &&
         ReadCommands(r, b);
}

// The keys of a buddy that calls from a chat read.
bool ReadBuddyCallDetails(MessengerDataReader& r, SimBuddyData& b) {
  // These keys are not compared with one another, so each may be given alone.
  return r.Bool("roomSystem", b.roomSystem) && r.Text("phone", b.phone, false) &&
         r.Bool("removalOffered", b.removalOffered) && r.Bool("removalOnly", b.removalOnly) &&
         r.Bool("alertAllowed", b.alertAllowed) && r.Bool("presenceFlagB", b.presenceFlagB) &&
         r.Int("titleStyleFlag", b.titleStyleFlag);
}

// The user's unread marks: each a second id, or {"id", "time"} with the server time (µs,
// above 0) the mark keeps for its message.
bool ReadSessionMarks(MessengerDataReader& r, SimSessionData& s) {
  const Json::Value& v = r.Object()["markedUnread"];
  if (v.isNull()) return true;
  if (!v.isArray()) return r.Fail("markedUnread", "expected an array");
  for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
    // The index is part of the path, so a bad third mark is reported under "markedUnread[2]" of
    // its session.
    const std::string at = "markedUnread[" + std::to_string(i) + "]";
    const Json::Value& mark = v[i];
    // A mark that is neither a string nor an object, such as 5, is taken as its own id and then
    // fails the string test below.
    const Json::Value& id = mark.isObject() ? mark["id"] : mark;
    // One branch is a temporary, so the expression gives a value of its own, which the const
    // reference keeps alive to the end of this pass.
    const Json::Value& time = mark.isObject() ? mark["time"] : Json::Value();
    if (!id.isString()) return r.Fail(at.c_str(), "expected a string or {id, time}");
    // Zero is refused because 0 is what the list below holds for a mark without a time.
    if (!time.isNull() && (!time.isInt64() || time.asInt64() <= 0))
      return r.Fail((at + ".time").c_str(), "expected a time above 0");
    // The two lists grow together and are matched by position: ["a", {"id": "b", "time": 5}] gives
    // the ids a, b and the times 0, 5.
    s.markedUnread.push_back(pt::Utf8ToUtf16(id.asString()));
    s.markedUnreadTimes.push_back(time.isNull() ? 0 : time.asInt64());
    if (s.markedUnread.back().empty()) return r.Fail(at.c_str(), "must not be empty");
  }
  return true;
}

// The chat services' keys of a session: a group's posting rules and flags, then the marks
// any session has. The pinned message is checked once the messages are read.
bool ReadSessionDetails(MessengerDataReader& r, const std::set<std::u16string>& buddyIds,
                        SimSessionData& s) {
  // Needs s.group to be set already, since the group-only rule below depends on it, and buddyIds
  // to be complete.
  bool* g = s.groupFlags;
  if (!r.Text("owner", s.owner, false) || !r.TextList("admins", s.admins) ||
      !r.Int("postingCode", s.postingCode) || !r.Bool("postingRestricted", s.postingRestricted) ||
      !r.Bool("contentRestricted", s.contentRestricted) ||
      !r.Letters("groupFlags", {{"A", &g[0]},
                                {"B", &g[1]},
                                {"C", &g[2]},
                                {"D", &g[3]},
                                {"E", &g[4]},
                                {"F", &g[5]},
                                {"M", &s.groupMarked},
                                {"GA", &s.flagGWithAdmins},
                                {"GN", &s.flagGWithoutAdmins}}) ||
      !r.Bool("groupOption", s.groupOption) || !r.Int("valueFor", s.valueFor) ||
      !r.Bool("chatList", s.chatList) || !r.Int("starMark", s.starMark) ||
      !r.Text("pinned", s.pinned, false) || !r.Int("secondUnread", s.secondUnread) ||
      !r.Bool("prepared", s.prepared) || !ReadSessionMarks(r, s))
    return false;
  // The test is for the key's presence, not its value: even "postingCode": 0 is an error in a
  // one-to-one session.
  if (!s.group) {
    for (const char* key : {"owner", "admins", "postingCode", "postingRestricted",
                            "contentRestricted", "groupFlags", "groupOption", "valueFor"})
      if (!r.Object()[key].isNull()) return r.Fail(key, "only a group has it");
  }
  // An empty owner means none was given. Admins are checked one by one, so the message can name
  // the position.
  if (!s.owner.empty() && !buddyIds.count(s.owner)) return r.Fail("owner", "unknown buddy");
  for (Json::ArrayIndex i = 0; i < s.admins.size(); ++i)
    if (!buddyIds.count(s.admins[i]))
      return r.Fail(MessengerDataReader::At("admins", i).c_str(), "unknown buddy");
  if (s.secondUnread < 0) return r.Fail("secondUnread", "must not be negative");
  // Gives the draft a path of its own, so a bad time is reported as, for example,
  // "sessions[0].draft.time".
  const Json::Value* draft = nullptr;
  if (!Member(r.Object(), r.Place(), "draft", &draft, r.Error())) return false;
  if (draft) {
    MessengerDataReader d(*draft, r.Place() + ".draft", r.Error());
    long long time = 0;
    if (!d.Text("text", s.draft.text, false) || !d.Text("secondText", s.draft.secondText, false) ||
        !d.Int64("time", time))
      return false;
    if (time < 0) return d.Fail("time", "must not be negative");
    s.draft.draftTime = time;
  }
  // The roots are only stored here. The messages are not read yet, so ReadSimMessengerData checks
  // them afterwards.
  return EachIn(r.Object(), r.Place(), "unreadThreads", r.Error(),
                [&](const Json::Value& v, const std::string& place) {
                  MessengerDataReader t(v, place, r.Error());
                  SimSessionData::UnreadThread thread;
                  if (!t.Text("root", thread.root, true) || !t.Int64("count", thread.count) ||
                      !t.Int64("readTime", thread.readTime))
                    return false;
                  s.unreadThreads.push_back(std::move(thread));
                  return true;
                });
}

// A session's read position ("lastReadTime", a server time in µs), when the data set gives one.
bool ReadSessionReadPosition(MessengerDataReader& r, SimSessionData& s) {
  // Leaves the position unset when the key is absent, which differs from a given 0.
  if (r.Object()["lastReadTime"].isNull()) return true;
  long long time = 0;
  if (!r.Int64("lastReadTime", time)) return false;
  if (time < 0) return r.Fail("lastReadTime", "must not be negative");
  // Set only after both tests, so a refused value never becomes the session's position.
  s.lastReadTime = time;
  return true;
}

// The names "messenger.values" takes, each an IKavoMessenger::ChatValue.
const std::map<std::string, int>& ValueNames() {
  using M = ns_kavo_messager::IKavoMessenger;
  // Built on the first call and shared by later ones, so the reference returned stays good.
  // "OptionC" is not in it because ReadMessengerSettings stores that one in a field of its own and
  // handles it before looking here.
  static const std::map<std::string, int> names = {
      {"CountA", M::Value_CountA},
      {"CountB", M::Value_CountB},
      {"FlagC", M::Value_FlagC},
      {"OptionA", M::Value_OptionA},
      {"OptionB", M::Value_OptionB},
      {"OptionD", M::Value_OptionD},
      {"OptionE", M::Value_OptionE},
      {"OptionF", M::Value_OptionF},
      {"OptionG", M::Value_OptionG},
      {"OptionH", M::Value_OptionH},
      {"OptionI", M::Value_OptionI},
      {"Screenshot", M::Value_Screenshot},
      {"ContactRequestTexts", M::Value_ContactRequestTexts},
      {"ThreadReplySetting", M::Value_ThreadReplySetting},
      {"FeatureSwitch", M::Value_FeatureSwitch},
      {"StarredRowConditional", M::Value_StarredRowConditional},
      {"CodeSnippet", M::Value_CodeSnippet},
      {"VoiceMessage", M::Value_VoiceMessage},
      {"JumpButtonsHidden", M::Value_JumpButtonsHidden},
      {"Copy", M::Value_Copy},
      {"EditBlocked", M::Value_EditBlocked},
      {"MyNoteScreenDisabled", M::Value_MyNoteScreenDisabled},
  };
  return names;
}

// The top-level "messenger" object; the ids it lists are sessions of the data set.
bool ReadMessengerSettings(const Json::Value& root, const std::set<std::u16string>& sessionIds,
                           SimMessengerSettings& out, std::string& error) {
  // Without this object the settings keep their defaults. sessionIds must be complete, so the
  // sessions have to be read first.
  const Json::Value& top = root["messenger"];
  if (top.isNull()) return true;
  if (!top.isObject()) {
    error = "messenger: expected an object";
    return false;
  }
  const Json::Value* object = &top;
  MessengerDataReader r(*object, "messenger", error);
  // Both are optional in the settings, so they are read into locals and stored only if the JSON
  // names them; otherwise a missing key would look like 0.
  int sendBlockState = 0, mode = 0;
  if (!r.Int("contentMode", out.contentMode) || !r.Int("fileMode", out.fileMode) ||
      !r.Int("sendBlockState", sendBlockState) ||
      !r.Bool("sendBlockQueryFails", out.sendBlockQueryFails) ||
      !r.Int64("maxFileSize", out.maxFileSize) || !r.Int("mode", mode) ||
      !r.Texts("knownIds", out.knownIds) || !r.Texts("memberPairs", out.memberPairs) ||
      !r.TextList("chatList", out.chatList))
    return false;
  if (!object->get("sendBlockState", Json::Value()).isNull()) out.sendBlockState = sendBlockState;
  if (!object->get("mode", Json::Value()).isNull()) out.mode = mode;
  if (out.maxFileSize < 0) return r.Fail("maxFileSize", "must not be negative");
  // The list may name only known sessions; the first that is not is reported with its position,
  // such as "chatList[1]".
  for (Json::ArrayIndex i = 0; i < out.chatList.size(); ++i)
    if (!sessionIds.count(out.chatList[i]))
      return r.Fail(MessengerDataReader::At("chatList", i).c_str(), "unknown session");

  // Each member is one named number. An unknown name is an error, so a misspelt one cannot pass
  // unnoticed.
  const Json::Value* values = nullptr;
  if (!Member(*object, "messenger", "values", &values, error)) return false;
  if (values) {
    for (const std::string& name : values->getMemberNames()) {
      const std::string place = "messenger.values." + name;
      const Json::Value& v = (*values)[name];
      if (!v.isInt()) {
        error = place + ": expected an integer";
        return false;
      }
      // Must come before the lookup, which would call this name unknown.
      if (name == "OptionC") {
        out.optionC = v.asInt();
        continue;
      }
      auto which = ValueNames().find(name);
      if (which == ValueNames().end()) {
        error = place + ": unknown value";
        return false;
      }
      // Only the names that are given get an entry, so a value left out can be told from one set
      // to 0.
      out.values[which->second] = v.asInt();
    }
  }
  // Entries keep the order of the JSON list. An unknown session is reported with the entry's own
  // path, such as "messenger.listEntries[0].id".
  bool ok = EachIn(*object, "messenger", "listEntries", error,
                   [&](const Json::Value& v, const std::string& place) {
                     MessengerDataReader e(v, place, error);
                     SimListEntryData entry;
                     if (!e.Text("id", entry.id, true) || !e.Bool("flagged", entry.flagged))
                       return false;
                     if (!sessionIds.count(entry.id)) return e.Fail("id", "unknown session");
                     out.listEntries.push_back(std::move(entry));
                     return true;
                   });
  if (!ok) return false;

  const Json::Value* retention = nullptr;
  if (!Member(*object, "messenger", "retention", &retention, error)) return false;
  if (retention) {
    MessengerDataReader t(*retention, "messenger.retention", error);
    ns_kavo_messager::RetentionRecord record;
    // Eight bytes wide, so Ints lets these pass with the full 64-bit range.
    int64_t period[3] = {0, 0, 0};
    int64_t counts[3] = {0, 0, 0};
    // Each list must have its exact length, 8, 3 and 3, when it is given. The mode goes straight
    // to its field, which keeps its default if the key is absent.
    if (!t.Ints("record", record.values, 8, true) || !t.Ints("period", period, 3, true) ||
        !t.Ints("counts", counts, 3, true) || !t.Int("mode", out.retentionMode))
      return false;
    // Stored only when present: the local arrays are zeros otherwise, and an absent list would
    // look like a list of zeros.
    if (!(*retention)["record"].isNull()) out.retentionRecord = record;
    if (!(*retention)["period"].isNull()) out.retentionPeriod = {period[0], period[1], period[2]};
    if (!(*retention)["counts"].isNull()) out.retentionCounts = {counts[0], counts[1], counts[2]};
  }
  // Each key writes straight into the settings, so an absent one keeps its default. cloudUploadUrl
  // is read as an optional text, since even an empty one counts as given.
  if (!r.TextList("cardLinks", out.cardLinks) || !r.TextMap("linkCards", out.linkCards) ||
      !r.Bool("editEncrypted", out.editEncrypted) || !r.Bool("fileResume", out.fileResume) ||
      !r.IntList("cloudSources", out.cloudSources) ||
      !r.OptionalText("cloudUploadUrl", out.cloudUploadUrl) || !r.Int("mixedMode", out.mixedMode) ||
      !r.Int("minSearchKeyLength", out.minSearchKeyLength) ||
      !r.Int("requestStatusMode", out.requestStatusMode))
    return false;
  if (!r.TextList("suggestionsFirst", out.suggestionsFirst) ||
      !r.TextList("suggestionsSecond", out.suggestionsSecond) ||
      !r.Int("selfSuggestionMode", out.selfSuggestionMode) ||
      !r.TextList("gifDefaults", out.gifDefaults))
    return false;
  // Tested after the read, so the default has to meet the rule too.
  if (out.minSearchKeyLength < 0) return r.Fail("minSearchKeyLength", "must not be negative");
  // A string is kept exactly as written. An object is written back to text in one line, since an
  // empty indentation leaves out breaks and blanks: {"a": 1} becomes {"a":1}.
  const Json::Value& versions = (*object)["resourceVersions"];
  if (versions.isString()) {
    out.resourceVersions = versions.asString();
  } else if (versions.isObject()) {
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    out.resourceVersions = Json::writeString(compact, versions);
  } else if (!versions.isNull()) {
    return r.Fail("resourceVersions", "expected an object or a string");
  }
  const Json::Value* slash = nullptr;
  if (!Member(*object, "messenger", "lastSlashCommand", &slash, error)) return false;
  if (slash) {
    MessengerDataReader c(*slash, "messenger.lastSlashCommand", error);
    ns_kavo_messager::tagStringTriple command;
    // The keys are stored by position: app as first, command as second, description as third. The
    // first two must not be empty.
    if (!c.Text("app", command.first, true) || !c.Text("command", command.second, true) ||
        !c.Text("description", command.third, false))
      return false;
    out.lastSlashCommand = std::move(command);
  }
  const Json::Value* words = nullptr;
  if (!Member(*object, "messenger", "contentCheck", &words, error)) return false;
  if (words) {
    for (const std::string& word : words->getMemberNames()) {
      // Each word becomes a pair of the word in UTF-16 and its verdict. An empty word is refused
      // along with a verdict that is not an integer.
      const Json::Value& verdict = (*words)[word];
      if (!verdict.isInt() || word.empty()) {
        error = "messenger.contentCheck." + word + ": expected a word and an integer verdict";
        return false;
      }
      out.contentCheck.emplace_back(pt::Utf8ToUtf16(word), verdict.asInt());
    }
  }
  const Json::Value* threads = nullptr;
  if (!Member(*object, "messenger", "threads", &threads, error)) return false;
  if (threads) {
    MessengerDataReader t(*threads, "messenger.threads", error);
    // Three of the four numbers are optional in the settings and need a presence test below;
    // unreadLevel has a plain field and is read directly.
    int count = 0, option = 0, ready = 0;
    if (!t.Int("count", count) || !t.Int("option", option) || !t.Int("state", ready) ||
        !t.Int("unreadLevel", out.threadUnreadLevel))
      return false;
    if (!(*threads)["count"].isNull()) out.threadCount = count;
    if (!(*threads)["option"].isNull()) out.threadOption = option;
    if (!(*threads)["state"].isNull()) out.threadState = ready;
  }
  return true;
}

}  // namespace

// Fills out from the data set and returns false with an error at the first mistake. out is reset
// at the start but may be partly filled after a failure, so it is of use only when the result is
// true. selfJid may be empty, in which case no buddy is marked as the user.
bool ReadSimMessengerData(const Json::Value& root, const std::u16string& selfJid,
                          SimMessengerData& out, std::string& error) {
  out = SimMessengerData{};
  // Looking up a key in a value that is not an object is an error in the JSON library, so this has
  // to come before the first lookup.
  if (!root.isObject()) {
    error = "top level: expected an object";
    return false;
  }
  const Json::Value& state = root["messengerState"];
  if (!state.isNull() && !state.isInt()) {
    error = "messengerState: expected an integer";
    return false;
  }
  // A null value is not an integer, so an absent state passes the test above and leaves the
  // default here.
  if (state.isInt()) out.state = state.asInt();
  std::set<std::u16string> buddyIds, sessionIds;
  // Each message read so far: its session and whether it is a comment.
  std::map<std::u16string, std::pair<std::u16string, bool>> messageIds;
  // The buddies come first because the later sections name people by JID and check them against
  // buddyIds.
  bool ok = EachObject(root, "buddies", error, [&](const Json::Value& v, const std::string& place) {
    MessengerDataReader r(v, place, error);
    SimBuddyData b;
    if (!r.Text("jid", b.jid, true) || !r.Text("name", b.name, false) ||
        !r.Text("email", b.email, false) || !r.Text("picture", b.picturePath, false) ||
        !r.Int("presence", b.presence) || !r.Int("accountStatus", b.accountStatus) ||
        !r.Text("note", b.note, false) || !r.Int("busyDetail", b.busyDetail) ||
        !r.Bool("contact", b.contact) || !r.Bool("secondStore", b.secondStore) ||
        !r.Bool("barred", b.barred) || !ReadBuddyDetails(r, b) || !ReadBuddyCallDetails(r, b) ||
        !r.Bool("specialMember", b.specialMember) ||
        !r.Bool("mentionExcluded", b.mentionExcluded) ||
        !r.Int("encryptionState", b.encryptionState))
      return false;
    // Found by comparing JIDs and not read from the data set. With an empty selfJid nobody is
    // marked, even if the comparison would hold.
    b.self = !selfJid.empty() && b.jid == selfJid;
    // insert reports whether the JID was new, so one lookup both finds a duplicate and records the
    // buddy.
    if (!buddyIds.insert(b.jid).second) return r.Fail("jid", "duplicate");
    out.buddies.push_back(std::move(b));
    return true;
  });
  // A data set without any buddies is let through, so that one which leaves the section out still
  // loads for a named user.
  if (ok && !selfJid.empty() && !out.buddies.empty() && !buddyIds.count(selfJid)) {
    error = "user.jid: not among the buddies";
    return false;
  }
  std::set<std::u16string> groupKeys;
  // Each later section starts with this ok test: after a failure it is not read, and the first
  // error text is not replaced.
  ok = ok &&
       EachObject(root, "customGroups", error, [&](const Json::Value& v, const std::string& place) {
         MessengerDataReader r(v, place, error);
         SimCustomGroupData g;
         if (!r.Text("key", g.key, true) || !r.Text("name", g.name, false) ||
             !r.Text("messengerGroupId", g.messengerGroupId, false) ||
             !r.TextList("members", g.members))
           return false;
         // Keys must differ among the custom groups only; they are not compared with session ids
         // or JIDs.
         if (!groupKeys.insert(g.key).second) return r.Fail("key", "duplicate");
         for (const std::u16string& m : g.members)
           if (!buddyIds.count(m)) return r.Fail("members", "unknown buddy");
         out.customGroups.push_back(std::move(g));
         return true;
       });
  // Guarded like the sections around it, but its own mistakes return at once instead of passing
  // through ok.
  if (ok) {
    const Json::Value& groupState = root["customGroupState"];
    if (!groupState.isNull() && !groupState.isInt()) {
      error = "customGroupState: expected an integer";
      return false;
    }
    if (groupState.isInt()) out.customGroupState = groupState.asInt();
    const Json::Value& giphyState = root["giphyState"];
    if (!giphyState.isNull() && !giphyState.isInt()) {
      error = "giphyState: expected an integer";
      return false;
    }
    if (giphyState.isInt()) out.giphyState = giphyState.asInt();
    // The people the directory search knows: JIDs of buddies of the data set (one the data
    // set does not hold, as an edited one may leave, is never found).
    const Json::Value& directory = root["directory"];
    if (!directory.isNull() && !directory.isArray()) {
      error = "directory: expected a list of JIDs";
      return false;
    }
    // An absent list is null, over which the loop makes no pass.
    for (const Json::Value& jid : directory) {
      if (!jid.isString()) {
        error = "directory: expected a list of JIDs";
        return false;
      }
      out.directory.push_back(pt::Utf8ToUtf16(jid.asString()));
    }
  }
  // Sessions come after the buddies they name and before the messages that belong to them.
  ok = ok &&
       EachObject(root, "sessions", error, [&](const Json::Value& v, const std::string& place) {
         MessengerDataReader r(v, place, error);
         SimSessionData s;
         // "group" is read in this first chain because ReadSessionDetails and the rules below
         // depend on it.
         if (!r.Text("id", s.id, true) || !r.Bool("group", s.group) ||
             !r.TextList("members", s.members) || !r.Text("name", s.name, false) ||
             !r.Int64("flags", s.flags) || !r.Text("subject", s.subject, false) ||
             !r.Bool("starred", s.starred))
           return false;
         if (!r.Bool("public", s.isPublic) || !r.Bool("muted", s.muted) ||
             !r.Bool("channel", s.channel) || !r.Bool("broadcast", s.broadcast) ||
             !r.Int64("activityTime", s.activityTime) || !r.Bool("encrypted", s.encrypted) ||
             !r.Int("groupKind", s.groupKind) || !r.Text("description", s.description, false) ||
             !ReadSessionDetails(r, buddyIds, s) || !ReadSessionReadPosition(r, s))
           return false;
         // These rules look at the values, not at the keys, so an explicit 0, false or empty text
         // passes in a one-to-one session. ReadSessionDetails is stricter with its own group keys.
         if (!s.group && s.groupKind != 0) return r.Fail("groupKind", "only a group has a kind");
         if (!s.group && !s.description.empty())
           return r.Fail("description", "only a group has a description");
         if (!s.group && s.isPublic) return r.Fail("public", "only a group can be public");
         if (!s.group && s.channel) return r.Fail("channel", "only a group can be a channel");
         if (!s.group && s.broadcast) return r.Fail("broadcast", "only a group can broadcast");
         if (s.activityTime < 0) return r.Fail("activityTime", "must not be negative");
         // A one-to-one session has the other person's JID as its id; a group's id is free.
         if (!s.group && !buddyIds.count(s.id))
           return r.Fail("id", "a one-to-one session must name a buddy");
         if (!s.group && !s.members.empty()) return r.Fail("members", "only a group has members");
         if (!s.group && !s.name.empty()) return r.Fail("name", "only a group has a name");
         if (!s.group && s.flags != 0) return r.Fail("flags", "only a group has option bits");
         if (s.flags < 0) return r.Fail("flags", "must not be negative");
         // Checks each member for being a known buddy and for coming only once. The path is built
         // for each member, so the error can name the position.
         std::set<std::u16string> members;
         for (size_t i = 0; i < s.members.size(); ++i) {
           std::string at = "members[" + std::to_string(i) + "]";
           if (!buddyIds.count(s.members[i])) return r.Fail(at.c_str(), "unknown buddy");
           if (!members.insert(s.members[i]).second) return r.Fail(at.c_str(), "duplicate");
         }
         // Recorded only after all the checks, so sessionIds holds no session that was refused.
         if (!sessionIds.insert(s.id).second) return r.Fail("id", "duplicate");
         out.sessions.push_back(std::move(s));
         return true;
       });
  // Messages are read in the order of the list, and that order has meaning: a thread, a target or
  // a merged message may only name one further up.
  ok = ok &&
       EachObject(root, "messages", error, [&](const Json::Value& v, const std::string& place) {
         MessengerDataReader r(v, place, error);
         SimMessageData m;
         if (!r.Text("session", m.session, true) || !r.Text("id", m.id, true) ||
             !r.Text("sender", m.sender, true) || !r.Text("body", m.body, false) ||
             !r.Int64("time", m.time) || !r.Bool("read", m.read) ||
             !r.Text("thread", m.thread, false))
           return false;
         if (!sessionIds.count(m.session)) return r.Fail("session", "unknown session");
         // Runs once session and thread are known, as its mention and thread rules use both.
         if (!ReadMessageDetails(r, buddyIds, m, error)) return false;
         if (!buddyIds.count(m.sender)) return r.Fail("sender", "unknown buddy");
         for (const SimSessionData& s : out.sessions) {
           // A session without a member list, one-to-one or group, sets no limit here: any known
           // buddy may be the sender. With a list, the sender must be on it.
           if (s.id != m.session || s.members.empty()) continue;
           bool member = false;
           for (const std::u16string& jid : s.members) member = member || jid == m.sender;
           if (!member) return r.Fail("sender", "not a member of the group");
         }
         // A link-preview update and a merged message name messages the session held before.
         std::vector<std::pair<std::string, const std::u16string*>> earlier;
         // Holds the key name for the error and a pointer to the text inside m. The pointers are
         // good because m is not moved away until all of them have been checked.
         if (!m.target.empty()) earlier.emplace_back("target", &m.target);
         for (size_t i = 0; i < m.merged.size(); ++i)
           earlier.emplace_back(MessengerDataReader::At("merged", static_cast<Json::ArrayIndex>(i)),
                                &m.merged[i]);
         for (const auto& [key, id] : earlier) {
           // The message itself is not in messageIds yet, so one that names its own id is refused
           // as well.
           auto named = messageIds.find(*id);
           if (named == messageIds.end()) return r.Fail(key.c_str(), "not an earlier message");
           if (named->second.first != m.session)
             return r.Fail(key.c_str(), "a message of another session");
         }
         // Three conditions on the parent: it comes earlier, it is in the same session and it is
         // not a comment. If B is a comment on A, then a message C with thread B is refused.
         if (!m.thread.empty()) {
           auto parent = messageIds.find(m.thread);
           if (parent == messageIds.end()) return r.Fail("thread", "not an earlier message");
           if (parent->second.first != m.session)
             return r.Fail("thread", "a message of another session");
           if (parent->second.second) return r.Fail("thread", "a comment has no thread of its own");
         }
         // A message in a thread that is marked threadReply does not count as a comment, so later
         // messages may name it as their thread.
         const bool comment = !m.thread.empty() && !m.threadReply;
         // Ids must differ across all sessions, not only within one, because this one map serves
         // every lookup.
         if (!messageIds.emplace(m.id, std::make_pair(m.session, comment)).second)
           return r.Fail("id", "duplicate");
         out.messages.push_back(std::move(m));
         return true;
       });
  // A pinned message the data set holds is one of the session's own, not a comment in a
  // thread. One it does not hold is a pin of a message the messenger has not loaded: the
  // session names it, and GetMessageById does not find it.
  for (size_t i = 0; ok && i < out.sessions.size(); ++i) {
    const SimSessionData& s = out.sessions[i];
    // No pin and a pin of an unknown id both give end() and are passed over.
    auto found = s.pinned.empty() ? messageIds.end() : messageIds.find(s.pinned);
    if (found == messageIds.end()) continue;
    // The other session is tested first, so a comment of another session is reported for its
    // session.
    const char* why = found->second.first != s.id ? "a message of another session"
                      : found->second.second      ? "a comment in a thread"
                                                  : nullptr;
    if (why) {
      error = "sessions[" + std::to_string(i) + "].pinned: " + why;
      ok = false;
    }
  }
  // An unread thread is rooted at a message of its own session.
  for (size_t i = 0; ok && i < out.sessions.size(); ++i) {
    const SimSessionData& s = out.sessions[i];
    for (size_t k = 0; ok && k < s.unreadThreads.size(); ++k) {
      // Stricter than a pin: a root that is not in the data set is an error too. It must also
      // belong to this session and not be a comment.
      auto root = messageIds.find(s.unreadThreads[k].root);
      if (root != messageIds.end() && root->second.first == s.id && !root->second.second) continue;
      error = "sessions[" + std::to_string(i) + "].unreadThreads[" + std::to_string(k) +
              "].root: not a message of the session";
      ok = false;
    }
  }
  // A mark names a message of its own session by that message's second id.
  std::set<std::pair<std::u16string, std::u16string>> secondIds;
  // Ids are stored together with their session, so a mark cannot be met by a message of another
  // session that has the same second id.
  for (const SimMessageData& m : out.messages)
    if (!m.linkedId.empty()) secondIds.emplace(m.session, m.linkedId);
  for (size_t i = 0; ok && i < out.sessions.size(); ++i) {
    const SimSessionData& s = out.sessions[i];
    for (size_t k = 0; ok && k < s.markedUnread.size(); ++k) {
      // Only presence is asked for; several messages of one session may share a second id and the
      // mark is still accepted.
      if (secondIds.count({s.id, s.markedUnread[k]})) continue;
      error = "sessions[" + std::to_string(i) + "].markedUnread[" + std::to_string(k) +
              "]: not the second id of a message of the session";
      ok = false;
    }
  }
  // After the sessions, because the chat list and the list entries are checked against their ids.
  ok = ok && ReadMessengerSettings(root, sessionIds, out.settings, error);
  // This reader and the next are handed out as well as the JSON, so they can look at the buddies,
  // sessions and messages read above. They must not move in front of those.
  ok = ok && ReadSimPinData(root, out, out.pins, error);
  ok = ok && ReadSimMessageActionData(root, out, out.messageActions, error);
  std::set<std::u16string> addresses;
  ok = ok &&
       EachObject(root, "downloads", error, [&](const Json::Value& v, const std::string& place) {
         MessengerDataReader r(v, place, error);
         SimDownloadData d;
         if (!r.Text("address", d.address, true) || !r.Text("file", d.file, false) ||
             !r.Text("folder", d.folder, false) || !r.Int("failure", d.failure) ||
             !r.Bool("abort", d.abort))
           return false;
         // A slash, a backslash or ".." would make it a path and not a name. An empty name passes
         // here and is dealt with below.
         if (d.file.find_first_of(u"/\\") != std::u16string::npos || d.file == u"..")
           return r.Fail("file", "must be a plain file name");
         if (!d.folder.empty() && !IsPlainFileName(d.folder))
           return r.Fail("folder", "must be a plain folder name");
         if (!d.file.empty() && !d.folder.empty())
           return r.Fail("folder", "give a file or a folder, not both");
         // Asks for exactly one of two things: something to deliver, or a failure or abort. A file
         // with failure 0 compares false with true and passes. Neither a file nor a failure
         // compares true with true and is refused, and so is a file together with a failure, false
         // with false.
         if ((d.file.empty() && d.folder.empty()) == (d.failure == 0 && !d.abort))
           return r.Fail("file", "give a file, or a failure or an abort instead");
         // The address identifies a download, so a second entry for the same one is refused.
         if (!addresses.insert(d.address).second) return r.Fail("address", "duplicate");
         out.downloads.push_back(std::move(d));
         return true;
       });
  std::set<std::u16string> gifIds;
  ok = ok && EachObject(root, "gifs", error, [&](const Json::Value& v, const std::string& place) {
         MessengerDataReader r(v, place, error);
         SimGifData g;
         std::vector<std::u16string> files;
         if (!r.Text("id", g.id, true) || !r.Texts("files", files)) return false;
         // Tested on the temporary list, because the record has room for exactly two names and an
         // absent key must fail as well.
         if (files.size() != 2) return r.Fail("files", "expected two file names");
         for (int i = 0; i < 2; ++i) {
           if (!IsPlainFileName(files[static_cast<size_t>(i)]))
             return r.Fail(
                 MessengerDataReader::At("files", static_cast<Json::ArrayIndex>(i)).c_str(),
                 "must be a plain file name");
           g.files[i] = files[static_cast<size_t>(i)];
         }
         const Json::Value& ready = v["ready"];
         // Optional, but if given it must cover both files, in the same order as "files".
         if (!ready.isNull()) {
           if (!ready.isArray() || ready.size() != 2)
             return r.Fail("ready", "expected two booleans");
           for (Json::ArrayIndex i = 0; i < 2; ++i) {
             if (!ready[i].isBool())
               return r.Fail(MessengerDataReader::At("ready", i).c_str(), "expected true or false");
             g.ready[i] = ready[i].asBool();
           }
         }
         if (!r.Text("page", g.page, false) || !r.Texts("keys", g.keys)) return false;
         const Json::Value& renditions = v["renditions"];
         if (!renditions.isNull()) {
           // Up to three, stored by position. Slots without a rendition keep their defaults, and
           // the limit keeps the writes below inside the arrays.
           if (!renditions.isArray() || renditions.size() > 3)
             return r.Fail("renditions", "expected up to three renditions");
           for (Json::ArrayIndex i = 0; i < renditions.size(); ++i) {
             const Json::Value& one = renditions[i];
             // The object test comes first, since the lookups after it need an object. Both keys
             // are required here, as a null is neither a string nor an integer.
             if (!one.isObject() || !one["address"].isString() || !one["size"].isInt64() ||
                 one["size"].asInt64() < 0)
               return r.Fail(MessengerDataReader::At("renditions", i).c_str(),
                             "expected an address and a size");
             g.renditionAddresses[i] = pt::Utf8ToUtf16(one["address"].asString());
             g.renditionSizes[i] = one["size"].asInt64();
           }
         }
         // Asks for the member itself, so here an explicit null is an error, while the readers
         // above take null as absent.
         if (v.isMember("known")) {
           if (!v["known"].isBool()) return r.Fail("known", "expected true or false");
           g.known = v["known"].asBool();
         }
         if (!gifIds.insert(g.id).second) return r.Fail("id", "duplicate");
         out.gifs.push_back(std::move(g));
         return true;
       });
  std::set<std::u16string> deviceIds;
  // Outlives the single element, so that a second current device can be noticed. A list without
  // any current device is accepted.
  bool currentSeen = false;
  ok =
      ok && EachObject(root, "devices", error, [&](const Json::Value& v, const std::string& place) {
        MessengerDataReader r(v, place, error);
        ns_kavo_messager::kDeviceInfo d;
        bool current = false;
        bool canSignOut = false;
        if (!r.Text("name", d.deviceName, false) || !r.Text("id", d.deviceId, true) ||
            !r.Text("resource", d.resource, false) || !r.Int("resType", d.resType) ||
            !r.Bool("current", current) || !r.Bool("canSignOut", canSignOut) ||
            !r.Int("presence", d.presenceStatus) || !r.Int("subPresence", d.presenceSubStatus))
          return false;
        if (!deviceIds.insert(d.deviceId).second) return r.Fail("id", "duplicate");
        // Must come before the line that updates currentSeen, or the first current device would
        // refuse itself.
        if (current && currentSeen) return r.Fail("current", "only one device is this client");
        currentSeen = currentSeen || current;
        // The record keeps these two as numbers, so the JSON's true and false become 1 and 0.
        d.isCurrentSession = current ? 1 : 0;
        d.isSupportedSignOut = canSignOut ? 1 : 0;
        out.devices.push_back(std::move(d));
        return true;
      });
  // Unlike the sections around it, this one has no test for duplicates: two requests with the same
  // firstId are both kept, in their order.
  ok = ok &&
       EachObject(
           root, "pendingRequests", error, [&](const Json::Value& v, const std::string& place) {
             MessengerDataReader r(v, place, error);
             ns_kavo_messager::tagPendingRequestItem item;
             if (!r.Int("kind", item.kind) || !r.Int("state", item.state) ||
                 !r.Text("firstId", item.firstId, true) ||
                 !r.Text("secondId", item.secondId, false) || !r.Text("owner", item.owner, false))
               return false;
             out.pendingRequests.push_back(std::move(item));
             return true;
           });
  // The ids are compared among the notices alone. The requesters are not looked up among the
  // buddies, so a notice may come from somebody the data set does not list.
  std::set<std::u16string> noticeIds;
  ok = ok && EachObject(
                 root, "systemNotices", error, [&](const Json::Value& v, const std::string& place) {
                   MessengerDataReader r(v, place, error);
                   SimSystemNoticeData n;
                   if (!r.Text("id", n.id, true) || !r.Text("requester", n.requester, false) ||
                       !r.Text("secondRequester", n.secondRequester, false) ||
                       !r.Text("email", n.email, false) || !r.Int64("time", n.time) ||
                       !r.Int("state", n.state) || !r.Int("direction", n.direction) ||
                       !r.Int("type", n.type) || !r.Bool("unread", n.unread))
                     return false;
                   if (!noticeIds.insert(n.id).second) return r.Fail("id", "taken");
                   out.systemNotices.push_back(std::move(n));
                   return true;
                 });
  // True only if every section was read and every check passed; otherwise error holds the first
  // mistake.
  return ok;
}

}  // namespace sim
