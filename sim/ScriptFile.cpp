/*
 * Turns a line-based text script into a list of steps and replays them against a SimScript backend
 * and a set of user-interface hooks. Load reads the bytes and hands them to Parse, which takes one
 * line at a time through Tokenize and ParseStep. A step is either one of the built-in words, such
 * as wait or click, or a dotted name looked up in the Commands table. For a dotted name, Bind
 * derives the argument types from the method's own signature and stores a ready call in the step,
 * so a badly written argument is reported at parse time and not halfway through a run. Run needs a
 * successful Parse or Load first, since those are what fill steps_.
 */
#include "sim/ScriptFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host/AppEventRecords.h"
#include "host/AppSinkRecords.h"
#include "host/CaptchaRecord.h"
#include "host/IYLPTAppSink.h"
#include "host/MeetingOptionRecord.h"
#include "host/MeetingResultRecord.h"
#include "host/IncomingCallRecords.h"
#include "host/MessengerRecords.h"
#include "host/MfaRecord.h"
#include "sim/SimSecondFactor.h"
#include "sim/SimScript.h"
#include "vadorar/StringT.h"
#include "win32/Utf.h"

namespace sim {

namespace {

// ---- tokens ------------------------------------------------------------------------------

struct Token {
  // The equals sign gets no token of its own: `n=3` is a single kField that carries both name and
  // value, while a brace is a token by itself even when it touches a word.
  enum class Kind { kWord, kText, kField, kOpen, kClose };
  // The kind decides which members below mean anything; Tokenize leaves the others empty.
  Kind kind = Kind::kWord;
  std::string word;     // a word, or a field's name
  // Already unescaped and converted to UTF-16, without its quotes.
  std::u16string text;  // a text, or a field's text value
  // Tells `n="3"` from `n=3`. The setters use it to choose between text and fieldWord, so a number
  // in quotes is refused for a numeric member.
  bool fieldIsText = false;
  // Kept as written and not yet interpreted, because its type is known only once the record's
  // member is found.
  std::string fieldWord;  // a field's value when it is a word
};

// A carriage return is not a space here. Parse strips the one before a line feed, and one anywhere
// else in a line becomes part of a word.
bool IsSpace(char c) { return c == ' ' || c == '\t'; }
// The equals sign is left out on purpose of meaning: Tokenize tests for it separately while
// reading a name, but a value runs through it, so `a=b=c` is field a with the value `b=c`.
bool EndsWord(char c) { return IsSpace(c) || c == '"' || c == '{' || c == '}' || c == '#'; }

// A quoted text from `at` (on the opening quote); moves `at` past the closing one.
bool ReadQuoted(std::string_view line, size_t& at, std::u16string* out, std::string* error) {
  // Collects raw UTF-8 bytes and converts them once at the closing quote, so a character of
  // several bytes is not split by the byte-wise loop.
  std::string bytes;
  // Starts by stepping over the opening quote. Running off the end of the line is the unclosed
  // case, so a text cannot span lines; a line break inside one is written \n.
  for (++at; at < line.size(); ++at) {
    char c = line[at];
    if (c == '"') {
      // Moves past the closing quote before looking at the next character, so the caller resumes
      // right behind the text.
      ++at;
      // Only a space, a closing brace, a comment or the line's end may follow. `{a="x"}` passes,
      // while `"x"y` and `"x""y"` are refused instead of being read as two tokens.
      if (at < line.size() && !IsSpace(line[at]) && line[at] != '}' && line[at] != '#') {
        *error = "a text must be followed by a space";
        return false;
      }
      *out = pt::Utf8ToUtf16(bytes);
      return true;
    }
    // An ordinary byte is copied as it is, including braces and the hash sign, which have no
    // special meaning inside quotes.
    if (c != '\\') {
      bytes += c;
      continue;
    }
    // A backslash as the last character has nothing to escape, so it leaves the loop and is
    // reported as a missing closing quote.
    if (++at == line.size()) break;
    // Three escapes exist. Any other is an error and not passed through, so a path in a text has
    // to double its backslashes.
    switch (line[at]) {
      case '"': bytes += '"'; break;
      case '\\': bytes += '\\'; break;
      case 'n': bytes += '\n'; break;
      default: *error = std::string("unknown escape \\") + line[at] + " in a text"; return false;
    }
  }
  *error = "the text has no closing quote";
  // Reached by falling out of the loop, either at the line's end or after a trailing backslash;
  // out is left untouched.
  return false;
}

// The tokens of a line up to its comment; `end` is where the comment starts.
bool Tokenize(std::string_view line, std::vector<Token>* tokens, size_t* end, std::string* error) {
  // As an example, `app.X {n=3 t="a"} # note` becomes a word, an opening brace, two fields and a
  // closing brace, and end points at the hash sign. After a failure, tokens may still hold those
  // read before the fault.
  size_t at = 0;
  *end = line.size();
  // Each pass either moves `at` forward or returns. A word that starts with an equals sign would
  // make no progress as a name, and the empty-name test below ends that case.
  while (at < line.size()) {
    char c = line[at];
    if (IsSpace(c)) {
      ++at;
      continue;
    }
    // Seen only outside quotes, as ReadQuoted consumes a hash sign within a text. It needs no
    // space before it: `abc#x` is the word abc followed by a comment.
    if (c == '#') {
      *end = at;
      break;
    }
    Token token;
    // A brace needs no space on either side, because EndsWord stops the neighbouring word or value
    // at it.
    if (c == '{' || c == '}') {
      token.kind = c == '{' ? Token::Kind::kOpen : Token::Kind::kClose;
      ++at;
    } else if (c == '"') {
      token.kind = Token::Kind::kText;
      // ReadQuoted advances `at` itself, so there is no increment here.
      if (!ReadQuoted(line, at, &token.text, error)) return false;
    } else {
      // Remembers the start so the name can be cut out in one piece. The scan also stops at an
      // equals sign, which turns the word into a field's name.
      size_t start = at;
      while (at < line.size() && !EndsWord(line[at]) && line[at] != '=') ++at;
      token.word = std::string(line.substr(start, at - start));
      if (at < line.size() && line[at] == '=') {
        // From here the name stays in word, where ReadFields looks it up, and the value goes to
        // text or fieldWord.
        token.kind = Token::Kind::kField;
        // Catches `=3` and also `n =3`, since the space has already ended n as a word of its own.
        if (token.word.empty()) {
          *error = "a field has no name before \"=\"";
          return false;
        }
        // Steps over the equals sign. The value has to follow directly, so `n= 3` fails below as a
        // field without a value.
        ++at;
        if (at < line.size() && line[at] == '"') {
          // An empty text, `t=""`, is a valid value; an empty unquoted value is not.
          token.fieldIsText = true;
          if (!ReadQuoted(line, at, &token.text, error)) return false;
        } else {
          // This scan does not stop at an equals sign, so a value may contain one.
          size_t value = at;
          while (at < line.size() && !EndsWord(line[at])) ++at;
          token.fieldWord = std::string(line.substr(value, at - value));
          if (token.fieldWord.empty()) {
            *error = "field " + token.word + " has no value";
            return false;
          }
        }
      } else if (at < line.size() && line[at] == '"') {
        *error = "a text must start after a space: " + token.word + "\"";
        // Refuses `abc"def"`, which would otherwise split silently into a word and a text.
        return false;
      }
    }
    tokens->push_back(std::move(token));
  }
  return true;
}

// ---- values --------------------------------------------------------------------------------

// A number as written: its magnitude and sign, and whether it was hex.
struct ScriptNumber {
  // Kept apart from the sign so that ToInteger can check the range for its own target type; the
  // lowest signed value has a magnitude one larger than the highest.
  uint64_t magnitude = 0;
  bool negative = false;
  // Changes the range rule for signed types: hex digits may fill the whole bit pattern, decimal
  // digits may not.
  bool hex = false;
  bool tooLong = false;  // more than 64 bits
};

// Expects a freshly made ScriptNumber: the flags are only ever switched on and magnitude is built
// up from what it already holds. It returns false for bad spelling; a number that is too large
// still returns true, with tooLong set.
bool ParseNumber(std::string_view word, ScriptNumber* out) {
  size_t at = 0;
  // A sign may precede hex digits as well, so `-0x10` is -16. A leading plus is not accepted and
  // fails as a character that is no digit.
  if (at < word.size() && word[at] == '-') {
    out->negative = true;
    ++at;
  }
  // Asks for more than two characters, so that a digit is left after the prefix. A bare `0x` is
  // read as decimal instead and fails at the x.
  if (word.size() - at > 2 && word[at] == '0' && (word[at + 1] == 'x' || word[at + 1] == 'X')) {
    out->hex = true;
    at += 2;
  }
  // Covers the empty word and a lone minus sign, which would otherwise pass as zero.
  if (at == word.size()) return false;
  const uint64_t base = out->hex ? 16 : 10;
  for (; at < word.size(); ++at) {
    char c = word[at];
    uint64_t digit;
    if (c >= '0' && c <= '9') digit = static_cast<uint64_t>(c - '0');
    else if (out->hex && c >= 'a' && c <= 'f') digit = static_cast<uint64_t>(c - 'a' + 10);
    else if (out->hex && c >= 'A' && c <= 'F') digit = static_cast<uint64_t>(c - 'A' + 10);
    else return false;
    // Tests before multiplying, because unsigned arithmetic wraps without notice: magnitude * base
    // + digit fits exactly when magnitude <= (max - digit) / base. The loop goes on after an
    // overflow, so a bad character further on is still reported as not a number.
    if (out->magnitude > (std::numeric_limits<uint64_t>::max() - digit) / base) out->tooLong = true;
    else out->magnitude = out->magnitude * base + digit;
  }
  return true;
}

template <class T>
const char* TypeName() {
  // The 32-bit case is tested first, because int is signed too and would otherwise be described as
  // a 64-bit number.
  if constexpr (std::is_same_v<T, int>) return "a 32-bit number";
  else if constexpr (std::is_signed_v<T>) return "a signed 64-bit number";
  else return "an unsigned 64-bit number";
}

// A number into T. Negative numbers of an unsigned T travel sign-extended; a hex number may
// spell a signed T's bit pattern (0xFFFFFFFF is -1 for a 32-bit number).
template <class T>
bool ToInteger(std::string_view word, T* out, std::string* error) {
  // Made anew for each word, as ParseNumber requires.
  ScriptNumber n;
  if (!ParseNumber(word, &n)) {
    *error = "\"" + std::string(word) + "\" is not a number";
    return false;
  }
  using S = std::make_signed_t<T>;
  using U = std::make_unsigned_t<T>;
  // For int these limits are 4294967295 and 2147483647. They are held as uint64_t so that they
  // compare with the magnitude without any sign conversion.
  const uint64_t maxUnsigned = std::numeric_limits<U>::max();
  const uint64_t maxSigned = static_cast<uint64_t>(std::numeric_limits<S>::max());
  bool fits;
  // The tests run from the strictest fact down. For int, -2147483648 fits through the extra one,
  // 0xFFFFFFFF fits because it is hex, and 4294967295 in decimal is refused although it names the
  // same bits.
  if (n.tooLong) fits = false;
  else if (n.negative) fits = n.magnitude <= maxSigned + 1;
  else if (std::is_unsigned_v<T> || n.hex) fits = n.magnitude <= maxUnsigned;
  else fits = n.magnitude <= maxSigned;
  // Checked before the casts below, which would cut off high bits without an error.
  if (!fits) {
    *error = std::string(word) + " is out of range for " + TypeName<T>();
    return false;
  }
  // The work is done in the unsigned type, where wrapping is defined. For int, -1 has magnitude 1,
  // and 0 - 1 gives 0xFFFFFFFF, which becomes -1 in T; an unsigned 64-bit T keeps the pattern with
  // all bits set.
  U bits = static_cast<U>(n.magnitude);
  if (n.negative) bits = static_cast<U>(U{0} - bits);
  *out = static_cast<T>(bits);
  return true;
}

// Reads x followed by hex pairs: `x0A10` gives the two bytes 10 and 16. A lone `x` is valid and
// gives an empty list.
bool ToBytes(std::string_view word, std::vector<unsigned char>* out, std::string* error) {
  // Returns -1 for a character that is no hex digit, which cannot be mistaken for a value from 0
  // to 15.
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // The x plus complete pairs makes an odd length. This test is what keeps word[i + 1] in the loop
  // below inside the word.
  if (word.empty() || word.front() != 'x' || word.size() % 2 != 1) {
    *error = "\"" + std::string(word) + "\" is not bytes (a quoted text, or x and hex pairs)";
    return false;
  }
  // Replaces whatever the target held, so a record's default bytes do not stay in front of the
  // script's.
  out->clear();
  for (size_t i = 1; i < word.size(); i += 2) {
    const int high = digit(word[i]);
    const int low = digit(word[i + 1]);
    // A bad pair leaves the bytes before it in out; the callers drop the whole step on failure, so
    // the partial list is not used.
    if (high < 0 || low < 0) {
      *error = "\"" + std::string(word) + "\" is not bytes (a quoted text, or x and hex pairs)";
      return false;
    }
    // Two digits make 0 to 255, so the cast loses nothing: `FF` is 15 * 16 + 15 = 255.
    out->push_back(static_cast<unsigned char>(high * 16 + low));
  }
  return true;
}

bool ToBool(std::string_view word, bool* out, std::string* error) {
  // Four exact spellings count. `True`, `yes` or `2` is an error, so a slip in a script does not
  // turn into a silent value.
  if (word == "true" || word == "1") *out = true;
  else if (word == "false" || word == "0") *out = false;
  else {
    *error = "\"" + std::string(word) + "\" is not true or false";
    return false;
  }
  return true;
}

// One value of type T from a word or a text (a field's value, or an argument).
template <class T>
bool ReadValue(const std::string* word, const std::u16string* text, T* out, std::string* error) {
  // Callers pass one pointer and leave the other null. The type of the target picks the branch at
  // compile time, and the null pointer then tells that the script used the wrong form.
  if constexpr (std::is_same_v<T, std::u16string> || std::is_same_v<T, Vrel::CStringW>) {
    // When text is null, word is set, so the message may dereference it.
    if (!text) {
      *error = "\"" + *word + "\" is not a quoted text";
      return false;
    }
    *out = T(*text);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    // A narrow text of the backend: the quoted text in UTF-8.
    if (!text) {
      *error = "\"" + *word + "\" is not a quoted text";
      return false;
    }
    *out = pt::Utf16ToUtf8(*text);
    return true;
  } else if constexpr (std::is_same_v<T, std::vector<unsigned char>>) {
    // Bytes: a quoted text's UTF-8 bytes, or hex digit pairs after "x" (x01000000).
    if (text) {
      // A text for a byte member is stored as its UTF-8 bytes without a terminating zero: `"ab"`
      // gives the two bytes 97 and 98.
      const std::string utf8 = pt::Utf16ToUtf8(*text);
      out->assign(utf8.begin(), utf8.end());
      return true;
    }
    // Reached only when text is null, so word is present.
    return ToBytes(*word, out, error);
  } else {
    // A quoted value for a number or a flag is refused here and not converted: `"5"` is a text.
    if (!word) {
      *error = std::is_same_v<T, bool> ? "a text where true or false belongs"
                                       : "a text where a number belongs";
      return false;
    }
    // Turns an operation with an unsupported parameter type into a compile error at its Commands
    // row, so it cannot surface later as a script error.
    static_assert(std::is_integral_v<T>,
                  "a parameter type scripts cannot write: a record type needs RecordFields");
    // bool has to be split off before ToInteger, because std::make_signed is not defined for it.
    if constexpr (std::is_same_v<T, bool>) return ToBool(*word, out, error);
    else return ToInteger(*word, out, error);
  }
}

// ---- records -------------------------------------------------------------------------------

template <class R>
struct FieldDef {
  // The key as a script writes it. It need not match the member's name, and for an array element
  // it includes the index in brackets.
  std::string name;
  // Hides the member's type, so members of different types can share one table. It reports a bad
  // value through the string and leaves naming the field to ReadFields.
  std::function<bool(R&, const Token&, std::string*)> set;
};

// M is deduced from the member pointer, and with it the ReadValue branch: a bool member takes true
// or 1, a text member takes a quoted text. No type has to be repeated in the tables.
template <class R, class M>
FieldDef<R> Field(std::string name, M R::*member) {
  return {std::move(name), [member](R& record, const Token& token, std::string* error) {
            // Exactly one of the two pointers is non-null, as ReadValue expects; fieldIsText
            // decides which.
            return ReadValue(token.fieldIsText ? nullptr : &token.fieldWord,
                             token.fieldIsText ? &token.text : nullptr, &(record.*member), error);
          }};
}

// Each element of an array member, named "name[i]".
template <class R, class M, size_t N>
void AddArrayFields(std::vector<FieldDef<R>>& fields, const std::string& name, M (R::*member)[N]) {
  // N comes from the member's declared type, so the accepted names follow the array's length:
  // three elements give name[0], name[1] and name[2], and name[3] is an unknown field.
  for (size_t i = 0; i < N; ++i)
    fields.push_back({name + "[" + std::to_string(i) + "]",
                      [member, i](R& record, const Token& token, std::string* error) {
                        // The index is captured by value and fixed in this setter, so ReadValue
                        // gets the address of one element and its type.
                        return ReadValue(token.fieldIsText ? nullptr : &token.fieldWord,
                                         token.fieldIsText ? &token.text : nullptr,
                                         &(record.*member)[i], error);
                      }});
}

// The fields a script may set on each record the backend's calls take; a record type gets
// one specialization here.
template <class R>
struct RecordFields;

// Having a specialization is also what makes a type count as a record: IsRecord detects Get, and
// ReadArgument then expects braces or fields for it.
template <>
struct RecordFields<tagAppItemRecord> {
  static const std::vector<FieldDef<tagAppItemRecord>>& Get() {
    // A local static is built on the first call and lives to the end of the program, so ReadFields
    // can keep a reference and pointers into it. The lambda is there because the table is filled
    // by loops and not by one initializer list.
    static const auto fields = [] {
      std::vector<FieldDef<tagAppItemRecord>> f;
      // A script sets single elements, as in `texts[0]="a"`; elements it does not mention keep the
      // value the record was created with.
      AddArrayFields(f, "texts", &tagAppItemRecord::texts);
      AddArrayFields(f, "values", &tagAppItemRecord::values);
      f.push_back(Field("lastText", &tagAppItemRecord::lastText));
      f.push_back(Field("lastValue", &tagAppItemRecord::lastValue));
      return f;
    }();
    return fields;
  }
};

template <>
struct RecordFields<tagEntryResultRecord> {
  static const std::vector<FieldDef<tagEntryResultRecord>>& Get() {
    using R = tagEntryResultRecord;
    // The order of entries has no effect on parsing, since ReadFields finds a key by name. It is
    // the order in which the error for an unknown key lists the choices.
    static const std::vector<FieldDef<R>> fields = {
        Field("first", &R::first), Field("second", &R::second), Field("third", &R::third),
        Field("state", &R::state), Field("fourth", &R::fourth)};
    return fields;
  }
};

template <>
struct RecordFields<ns_kavo_messager::MessageChangeInfo> {
  static const std::vector<FieldDef<ns_kavo_messager::MessageChangeInfo>>& Get() {
    using R = ns_kavo_messager::MessageChangeInfo;
    // Keys left out are not an error here or in the other tables, so a script writes just the
    // fields its case depends on.
    static const std::vector<FieldDef<R>> fields = {Field("messageId", &R::messageId),
                                                    Field("sessionId", &R::sessionId),
                                                    Field("serverTime", &R::serverTime),
                                                    Field("actorId", &R::actorId),
                                                    Field("senderId", &R::senderId),
                                                    Field("kind", &R::kind),
                                                    Field("deletionTime", &R::deletionTime),
                                                    Field("valueA", &R::valueA),
                                                    Field("valueB", &R::valueB),
                                                    Field("threadValue", &R::threadValue),
                                                    Field("threadValue2", &R::threadValue2),
                                                    Field("flagA", &R::flagA),
                                                    Field("flagB", &R::flagB),
                                                    Field("reason", &R::reason)};
    return fields;
  }
};

template <>
struct RecordFields<tagPendingMeetingRecord> {
  static const std::vector<FieldDef<tagPendingMeetingRecord>>& Get() {
    using R = tagPendingMeetingRecord;
    // The kind of value a key takes follows from the member's type, so changing a member's type in
    // the record also changes what existing scripts must write for it.
    static const std::vector<FieldDef<R>> fields = {
        Field("code", &R::code),           Field("state", &R::state),
        Field("meetingId", &R::meetingId), Field("number", &R::number),
        Field("name", &R::name),           Field("trailing1", &R::trailing1),
        Field("trailing2", &R::trailing2)};
    return fields;
  }
};

template <>
struct RecordFields<ForceUpdateInfo> {
  static const std::vector<FieldDef<ForceUpdateInfo>>& Get() {
    using R = ForceUpdateInfo;
    // Each key is spelled exactly as its member and compared exactly; a different case, such as
    // `webaddress`, counts as an unknown field.
    static const std::vector<FieldDef<R>> fields = {Field("value1", &R::value1),
                                                    Field("value2", &R::value2),
                                                    Field("value3", &R::value3),
                                                    Field("value4", &R::value4),
                                                    Field("webAddress", &R::webAddress),
                                                    Field("version", &R::version),
                                                    Field("spareText", &R::spareText),
                                                    Field("title", &R::title),
                                                    Field("extraDescription", &R::extraDescription),
                                                    Field("linkAddress", &R::linkAddress),
                                                    Field("value5", &R::value5),
                                                    Field("spareText2", &R::spareText2)};
    return fields;
  }
};

template <>
struct RecordFields<tagDomainChoiceRecord> {
  static const std::vector<FieldDef<tagDomainChoiceRecord>>& Get() {
    using R = tagDomainChoiceRecord;
    // Names have to stay unique within one table: the lookup in ReadFields keeps the last match,
    // so a repeated name would hide the earlier entry.
    static const std::vector<FieldDef<R>> fields = {
        Field("first", &R::first),   Field("second", &R::second),     Field("third", &R::third),
        Field("domain", &R::domain), Field("fallback", &R::fallback), Field("kind", &R::kind)};
    return fields;
  }
};

template <>
struct RecordFields<tagMeetingOptionRecord> {
  static const std::vector<FieldDef<tagMeetingOptionRecord>>& Get() {
    static const auto fields = [] {
      std::vector<FieldDef<tagMeetingOptionRecord>> f;
      // Two arrays with separate numbering: texts[0] and moreTexts[0] are different elements, and
      // value stands between them in the list just as in the error text.
      AddArrayFields(f, "texts", &tagMeetingOptionRecord::texts);
      f.push_back(Field("value", &tagMeetingOptionRecord::value));
      AddArrayFields(f, "moreTexts", &tagMeetingOptionRecord::moreTexts);
      return f;
    }();
    return fields;
  }
};

template <>
struct RecordFields<tagLoginDisclaimerRecord> {
  static const std::vector<FieldDef<tagLoginDisclaimerRecord>>& Get() {
    static const auto fields = [] {
      std::vector<FieldDef<tagLoginDisclaimerRecord>> f;
      // The record is filled through its array elements alone, so an unknown key's error offers
      // just `texts[0]`.
      AddArrayFields(f, "texts", &tagLoginDisclaimerRecord::texts);
      return f;
    }();
    return fields;
  }
};

template <>
struct RecordFields<tagCaptchaRecord> {
  static const std::vector<FieldDef<tagCaptchaRecord>>& Get() {
    using R = tagCaptchaRecord;
    // The keys image, audio and error take whatever form their members' types call for; a byte
    // member, for instance, would accept `x0A10` or a quoted text.
    static const std::vector<FieldDef<R>> fields = {
        Field("image", &R::image), Field("audio", &R::audio), Field("error", &R::error)};
    return fields;
  }
};

template <>
struct RecordFields<tagAppSignInResult> {
  static const std::vector<FieldDef<tagAppSignInResult>>& Get() {
    using R = tagAppSignInResult;
    // valueA and valueB are separate keys and not an indexed pair, so they are written without
    // brackets.
    static const std::vector<FieldDef<R>> fields = {
        Field("code", &R::code),     Field("first", &R::first),   Field("second", &R::second),
        Field("valueA", &R::valueA), Field("valueB", &R::valueB), Field("third", &R::third),
        Field("fourth", &R::fourth)};
    return fields;
  }
};

template <>
struct RecordFields<tagMfaRecord> {
  static const std::vector<FieldDef<tagMfaRecord>>& Get() {
    using R = tagMfaRecord;
    // Several keys are shorter than their members: web sets webCompletion, app sets appAvailable
    // and token sets requestToken. Renaming a member leaves scripts working as long as the key
    // here stays.
    static const std::vector<FieldDef<R>> fields = {Field("web", &R::webCompletion),
                                                    Field("app", &R::appAvailable),
                                                    Field("sms", &R::smsAvailable),
                                                    Field("call", &R::callAvailable),
                                                    Field("recovery", &R::recoveryAvailable),
                                                    Field("webAddress", &R::webAddress),
                                                    Field("token", &R::requestToken),
                                                    Field("phoneText", &R::phoneText),
                                                    Field("method", &R::method)};
    return fields;
  }
};

// A message of the session as the data set writes one: the same keys, the plain ones a
// script needs for one arriving row (its session and id come from the step itself).
template <>
struct RecordFields<SimMessageData> {
  static const std::vector<FieldDef<SimMessageData>>& Get() {
    using R = SimMessageData;
    static const std::vector<FieldDef<R>> fields = {
        Field("sender", &R::sender),
        Field("body", &R::body),
        Field("kind", &R::kind),
        {"state",
         [](R& record, const Token& token, std::string* error) {
           // State is read into a local int first, so it gets the 32-bit number rules and the
           // message's own member is assigned only after the value has been accepted.
           int state = 0;
           if (!ReadValue(token.fieldIsText ? nullptr : &token.fieldWord,
                          token.fieldIsText ? &token.text : nullptr, &state, error))
             return false;
           record.state = state;
           return true;
         }},
        Field("linkedId", &R::linkedId),
        Field("auxText", &R::auxText),
        Field("auxTime", &R::auxTime),
        Field("auxValue", &R::auxValue),
        Field("auxValue2", &R::auxValue2),
        Field("localPath", &R::localPath),
        Field("localState", &R::localState),
        Field("mediaState", &R::mediaState),
        Field("voiceValue", &R::voiceValue),
        Field("voiceFile", &R::voiceFile),
        Field("voiceOnServer", &R::voiceOnServer),
        Field("fileName", &R::fileName),
        Field("fileNameValue", &R::fileNameValue),
        Field("gifId", &R::gifId),
        Field("previewFile", &R::previewFile),
        Field("silent", &R::silent),
        Field("starred", &R::starred),
        Field("allowsRichText", &R::allowsRichText),
        Field("overridesMute", &R::overridesMute)};
    return fields;
  }
};

template <>
struct RecordFields<SimSecondFactorConfig> {
  static const std::vector<FieldDef<SimSecondFactorConfig>>& Get() {
    using R = SimSecondFactorConfig;
    // Shares the keys web, app, sms, call and recovery with the tagMfaRecord table above, but
    // fills another type; which table applies depends on the parameter of the operation being
    // called.
    static const std::vector<FieldDef<R>> fields = {
        Field("app", &R::app),
        Field("sms", &R::sms),
        Field("call", &R::call),
        Field("recovery", &R::recovery),
        Field("web", &R::web),
        Field("phoneText", &R::phoneText),
        Field("authenticatorCode", &R::authenticatorCode),
        Field("recoveryCodes", &R::recoveryCodes),
        Field("webAddress", &R::webAddress)};
    return fields;
  }
};

// A field of a record inside the record (the meeting entry of an incoming call).
template <class R, class Inner, class M>
FieldDef<R> InnerField(std::string name, Inner R::*inner, M Inner::*member) {
  // Follows two member pointers in turn, first to the inner record and then to its member. The
  // script sees one flat list of keys and needs no nested braces, which ReadFields would refuse.
  return {std::move(name), [inner, member](R& record, const Token& token, std::string* error) {
            return ReadValue(token.fieldIsText ? nullptr : &token.fieldWord,
                             token.fieldIsText ? &token.text : nullptr, &(record.*inner.*member),
                             error);
          }};
}

template <>
struct RecordFields<IncomingCallInfo> {
  static const std::vector<FieldDef<IncomingCallInfo>>& Get() {
    using R = IncomingCallInfo;
    // The last three keys land in meetingEntry: meetingKey sets its key, topic its topic and
    // meetingNumber its number. The prefix in meetingKey keeps it apart from callKey of the outer
    // record.
    static const std::vector<FieldDef<R>> fields = {
        Field("callerJid", &R::callerJid),
        Field("callKey", &R::callKey),
        Field("callFlags", &R::callFlags),
        Field("callerName", &R::callerName),
        InnerField("meetingKey", &R::meetingEntry, &IncomingMeetingEntry::key),
        InnerField("topic", &R::meetingEntry, &IncomingMeetingEntry::topic),
        InnerField("meetingNumber", &R::meetingEntry, &IncomingMeetingEntry::number)};
    return fields;
  }
};

template <>
struct RecordFields<tagMeetingResultRecord> {
  static const std::vector<FieldDef<tagMeetingResultRecord>>& Get() {
    using R = tagMeetingResultRecord;
    // valid follows the flag rules if its member is a bool, and the numeric members accept hex as
    // well as decimal; none of this is stated per field, since Field deduces it.
    static const std::vector<FieldDef<R>> fields = {Field("resultText", &R::resultText),
                                                    Field("valid", &R::valid),
                                                    Field("value", &R::value),
                                                    Field("textB", &R::textB),
                                                    Field("link", &R::link),
                                                    Field("textC", &R::textC),
                                                    Field("meetingNumber", &R::meetingNumber)};
    return fields;
  }
};

template <>
struct RecordFields<ns_kavo_messager::tagPendingRequestItem> {
  static const std::vector<FieldDef<ns_kavo_messager::tagPendingRequestItem>>& Get() {
    using R = ns_kavo_messager::tagPendingRequestItem;
    // Also used through lists: an operation that takes a vector of this type accepts several
    // braced groups, one element per group.
    static const std::vector<FieldDef<R>> fields = {
        Field("kind", &R::kind), Field("state", &R::state), Field("firstId", &R::firstId),
        Field("secondId", &R::secondId), Field("owner", &R::owner)};
    return fields;
  }
};

// A meeting reminder as the app module hands one over; the keys name the record's fields.
template <>
struct RecordFields<tagNoticeToastRecord> {
  static const std::vector<FieldDef<tagNoticeToastRecord>>& Get() {
    using R = tagNoticeToastRecord;
    // Four keys differ from the members they set: reminderId goes to id, linePrefix to text, topic
    // to title and action to state. Error messages use the key, so search for that and not for the
    // member.
    static const std::vector<FieldDef<R>> fields = {
        Field("reminderId", &R::id),     Field("joinFlag", &R::joinFlag),
        Field("linePrefix", &R::text),   Field("meetingNumber", &R::meetingNumber),
        Field("topic", &R::title),       Field("minutesLeft", &R::minutesLeft),
        Field("action", &R::state),      Field("personalLink", &R::personalLink),
        Field("password", &R::password), Field("directJoinAddress", &R::directJoinAddress)};
    return fields;
  }
};

// False unless the specialization below matches. RecordFields is only declared in general, so
// asking for Get on a type without a table fails quietly and falls back to this one.
template <class T, class = void>
struct IsRecord : std::false_type {};
// Has to stay below the tables: a RecordFields specialization added after the type was first
// tested here would come too late for the compiler.
template <class T>
struct IsRecord<T, std::void_t<decltype(RecordFields<T>::Get())>> : std::true_type {};

// Only a vector of a record type counts, so lists of texts or numbers are not caught here and have
// their own branches in ReadArgument.
template <class T>
struct IsRecordList : std::false_type {};
template <class R>
struct IsRecordList<std::vector<R>> : IsRecord<R> {};

// ---- arguments -----------------------------------------------------------------------------

class Cursor {
 public:
  // Keeps a reference, so the token vector has to outlive the cursor and must not change
  // meanwhile. Bind keeps both within one call.
  explicit Cursor(const std::vector<Token>& tokens) : tokens_(tokens) {}
  bool AtEnd() const { return at_ == tokens_.size(); }
  // Needs AtEnd to be false, and so does Take; neither checks the position itself.
  const Token& Peek() const { return tokens_[at_]; }
  // The reference stays valid after the cursor moves on, because it points into the token vector.
  const Token& Take() { return tokens_[at_++]; }
  size_t Position() const { return at_; }

 private:
  const std::vector<Token>& tokens_;
  size_t at_ = 0;
};

// The fields of one record up to a closing brace (`grouped`) or the end of the line.
template <class R>
bool ReadFields(Cursor& cursor, bool grouped, R* record, std::string* error) {
  // When grouped is set, the caller has already taken the opening brace. `{}` is valid and leaves
  // the record as it was created.
  const auto& fields = RecordFields<R>::Get();
  // Names met so far, to refuse a repeated field. Elements of an array have different names, so
  // texts[0] and texts[1] do not clash.
  std::vector<std::string> seen;
  while (!cursor.AtEnd()) {
    const Token& token = cursor.Take();
    // A closing brace ends only a grouped record. In the bare form it falls through to the error
    // below, as there is no opening brace for it to match.
    if (token.kind == Token::Kind::kClose && grouped) return true;
    // Also refuses an opening brace, so records cannot be nested.
    if (token.kind != Token::Kind::kField) {
      *error = "a record holds only field=value";
      return false;
    }
    // A pointer into the static table, which stays valid while the record is being filled.
    const FieldDef<R>* def = nullptr;
    for (const auto& f : fields)
      if (f.name == token.word) def = &f;
    if (!def) {
      // Builds the list of choices for the error. An array is represented by its [0] element
      // alone, so a long array does not fill the message.
      std::string names;
      for (const auto& f : fields)
        if (f.name.find('[') == std::string::npos || f.name.find("[0]") != std::string::npos)
          names += (names.empty() ? "" : ", ") + f.name;
      *error = "the record has no field " + token.word + " (fields: " + names + ")";
      return false;
    }
    for (const std::string& name : seen)
      if (name == token.word) {
        *error = "field " + token.word + " is given twice";
        return false;
      }
    seen.push_back(token.word);
    // The setter writes its reason here, so that the field's name can be put in front: `field
    // kind: "x" is not a number`.
    std::string why;
    if (!def->set(*record, token, &why)) {
      *error = "field " + token.word + ": " + why;
      return false;
    }
  }
  // The line ended before the brace did. For the bare form, the end of the line is the normal end.
  if (grouped) {
    *error = "a record has no closing brace";
    return false;
  }
  return true;
}

// Lets ReadArgument recognise std::optional parameters, which are the ones a script may leave off.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool ReadArgument(Cursor& cursor, bool last, T* out, std::string* error) {
  // The order of branches matters little, since the tested types do not overlap; the last one
  // takes whatever single value is left and relies on ReadValue's assertion for the rest.
  if constexpr (IsOptional<T>::value) {
    // A last argument the operation may go without.
    if (cursor.AtEnd()) {
      // Leaving an optional out works only when no tokens remain. An optional in front of a
      // required parameter would take the token meant for that one.
      out->reset();
      return true;
    }
    // Creates the value first, so that the inner call has something to fill. `last` is passed on,
    // which lets an optional record at the end be written as bare fields too.
    out->emplace();
    return ReadArgument(cursor, last, &**out, error);
  } else if constexpr (std::is_same_v<T, std::vector<std::u16string>>) {
    // A list of ids: the quoted texts to the end of the line, none for an empty list.
    while (!cursor.AtEnd()) {
      // A list takes everything up to the end of the line, so it can be followed by no parameter
      // that needs a token. A stray word is an error and does not end the list.
      const Token& token = cursor.Take();
      if (token.kind != Token::Kind::kText) {
        *error = "a list of texts holds only quoted texts";
        return false;
      }
      out->push_back(token.text);
    }
    return true;
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    // A list of numbers: the words to the end of the line, none for an empty list.
    while (!cursor.AtEnd()) {
      const Token& token = cursor.Take();
      if (token.kind != Token::Kind::kWord) {
        *error = "a list of numbers holds only numbers";
        return false;
      }
      // Appends a zero and reads into it in place. If the word is no valid number the list keeps
      // that zero, but Bind then drops all the arguments.
      out->emplace_back();
      if (!ReadValue<int>(&token.word, nullptr, &out->back(), error)) return false;
    }
    return true;
  } else if constexpr (IsRecordList<T>::value) {
    // Braced records to the end of the line, or the bare fields of one.
    if (!cursor.AtEnd() && cursor.Peek().kind == Token::Kind::kField) {
      // One element without braces: `kind=1 state=2` is a list holding one record. ReadFields then
      // runs to the end of the line, so braced records cannot follow.
      out->emplace_back();
      return ReadFields(cursor, false, &out->back(), error);
    }
    // No tokens at all give an empty list and no error.
    while (!cursor.AtEnd()) {
      if (cursor.Take().kind != Token::Kind::kOpen) {
        *error = "a list of records is braced records: {field=value ...}";
        return false;
      }
      out->emplace_back();
      // Each pass takes the opening brace here and ReadFields takes the matching closing one, so
      // the cursor stands at the next record or at the end.
      if (!ReadFields(cursor, true, &out->back(), error)) return false;
    }
    return true;
  } else if constexpr (IsRecord<T>::value) {
    // Bare fields have no end mark, so they are allowed only for the final argument, where the end
    // of the line closes them. An earlier record needs its braces.
    if (last && !cursor.AtEnd() && cursor.Peek().kind == Token::Kind::kField)
      return ReadFields(cursor, false, out, error);
    // Unlike a list, a single record must be present. A script that wants just the defaults writes
    // `{}`.
    if (cursor.AtEnd() || cursor.Peek().kind != Token::Kind::kOpen) {
      *error = "a record is written {field=value ...}";
      return false;
    }
    // Drops the brace that was just peeked at, which is the state ReadFields expects for a grouped
    // record.
    cursor.Take();
    return ReadFields(cursor, true, out, error);
  } else {
    if (cursor.AtEnd()) {
      *error = "too few arguments";
      return false;
    }
    // What remains is a single value: a word or a text is passed on in its own pointer, and a
    // field or a brace is refused as a misplaced record.
    const Token& token = cursor.Take();
    if (token.kind == Token::Kind::kWord) return ReadValue<T>(&token.word, nullptr, out, error);
    if (token.kind == Token::Kind::kText) return ReadValue<T>(nullptr, &token.text, out, error);
    *error = "a record where a single value belongs";
    return false;
  }
}

// What a command does with its tokens: binds its arguments into a call, or says why not.
using Binder =
    std::function<bool(const std::vector<Token>&, std::function<void(SimScript&)>*, std::string*)>;

// The arguments of a SimScript operation, read from the tokens in the order the operation
// declares them; the call keeps them by value.
template <class Ret, class... Params>
Binder Bind(Ret (SimScript::*op)(Params...)) {
  // Only the method pointer is captured, so a Binder needs no SimScript. The object comes in
  // later, when Run makes the call.
  return [op](const std::vector<Token>& tokens, std::function<void(SimScript&)>* call,
              std::string* error) {
    // Local to this attempt. When a name has several rows, each row's binder reads the same tokens
    // from the start.
    Cursor cursor(tokens);
    // Decaying drops references and const, so a parameter declared as a const reference gets its
    // own storage here. The tuple value-initializes its elements, so numbers begin at zero.
    std::tuple<std::decay_t<Params>...> args;
    // Counts from one, because it is raised before each read; it serves both the test for the last
    // argument and the number in the message.
    size_t index = 0;
    constexpr size_t count = sizeof...(Params);
    bool ok = std::apply(
        [&](auto&... arg) {
          // The fold over && runs left to right and stops at the first failure, which keeps the
          // cursor in step with the parameters. On failure the comma expression puts the position
          // in front of the reason and yields false, as in `argument 2: too few arguments`.
          return ((ReadArgument(cursor, ++index == count, &arg, error) ||
                   (*error = "argument " + std::to_string(index) + ": " + *error, false)) &&
                  ...);
        },
        args);
    if (!ok) return false;
    // With no parameters the fold is true at once, so this test is what refuses arguments given to
    // an operation that takes none.
    if (!cursor.AtEnd()) {
      *error = "too many arguments (it takes " + std::to_string(count) + ")";
      return false;
    }
    *call = [op, args](SimScript& script) {
      // The lambda owns its copy of the arguments and hands them over as const, so the same step
      // can run repeatedly with equal values. A result the operation returns is dropped.
      std::apply([&](const auto&... arg) { (script.*op)(arg...); }, args);
    };
    return true;
  };
}

// One row ties a script name to an operation. The name is compared exactly, and the binder carries
// the argument types.
struct Command {
  const char* name;
  // Called by ParseStep with the tokens behind the name. It sets the call only on success, so a
  // row that does not fit leaves the step's call alone.
  Binder bind;
};

// Every operation of the backend a script may call; a new one is one row. The names are
// the sink table's where the operation raises its row.
const std::vector<Command>& Commands() {
  // Built once, on first use. Order matters where a name appears twice: app.MeetingState and
  // app.ShowJoinOption each have two rows, and the first whose arguments fit wins. The name may
  // differ from the method, as with conf.AddMember and AddConfMember. Rows refer to methods
  // without a cast, so one with overloads could not be listed this way, and variants need method
  // names of their own.
  static const std::vector<Command> commands = {
      {"app.SignIn", Bind(&SimScript::SignIn)},
      {"app.SetNextSignInResult", Bind(&SimScript::SetNextSignInResult)},
      {"app.ShowCaptcha", Bind(&SimScript::ShowCaptcha)},
      {"app.SetCaptchaAfterFailures", Bind(&SimScript::SetCaptchaAfterFailures)},
      {"app.SignOut", Bind(&SimScript::SignOut)},
      {"messenger.DeliverMessage", Bind(&SimScript::DeliverMessage)},
      {"messenger.DeliverSessionMessage", Bind(&SimScript::DeliverSessionMessage)},
      {"messenger.DeliverSessionRecord", Bind(&SimScript::DeliverSessionRecord)},
      {"messenger.DeliverQuietMessage", Bind(&SimScript::DeliverQuietMessage)},
      {"messenger.DeliverSkippedMessage", Bind(&SimScript::DeliverSkippedMessage)},
      {"messenger.DeliverMention", Bind(&SimScript::DeliverMention)},
      {"messenger.DeliverThreadReply", Bind(&SimScript::DeliverThreadReply)},
      {"messenger.DeliverGif", Bind(&SimScript::DeliverGif)},
      {"messenger.StageThreadParent", Bind(&SimScript::StageThreadParent)},
      {"threads.DeliverThreadData", Bind(&SimScript::DeliverThreadData)},
      {"threads.SetThreadLoading", Bind(&SimScript::SetThreadLoading)},
      {"threads.PartialSync", Bind(&SimScript::PartialSync)},
      {"threads.HoldSync", Bind(&SimScript::HoldSync)},
      {"messenger.SetBuddyPresence", Bind(&SimScript::SetPresence)},
      {"script.DropConnection", Bind(&SimScript::DropConnection)},
      {"messenger.RestoreConnection", Bind(&SimScript::RestoreConnection)},
      {"messenger.FailNextSend", Bind(&SimScript::FailNextSend)},
      {"messenger.FailNextNote", Bind(&SimScript::FailNextNote)},
      {"templates.FailNextEdit", Bind(&SimScript::FailNextCardEdit)},
      {"templates.FailNextSelect", Bind(&SimScript::FailNextCardSelect)},
      {"messenger.FailNextEdit", Bind(&SimScript::FailNextEdit)},
      {"messenger.FailNextGroupChange", Bind(&SimScript::FailNextGroupChange)},
      {"messenger.FailNextGroupRename", Bind(&SimScript::FailNextGroupRename)},
      {"messenger.SetContentPolicy", Bind(&SimScript::SetContentPolicy)},
      {"messenger.SetMeetingStartResult", Bind(&SimScript::SetMeetingStartResult)},
      {"messenger.BuddyNotice", Bind(&SimScript::BuddyNotice)},
      {"messenger.SetCanSendVoice", Bind(&SimScript::SetCanSendVoice)},
      {"messenger.ChatServiceState", Bind(&SimScript::ChatServiceState)},
      {"messenger.LeaveNotice", Bind(&SimScript::LeaveNotice)},
      {"messenger.DeleteMessage", Bind(&SimScript::DeleteMessage)},
      {"messenger.RevokeMessage", Bind(&SimScript::RevokeMessage)},
      {"messenger.EditMessage", Bind(&SimScript::EditMessage)},
      {"messenger.SetDraft", Bind(&SimScript::SetDraft)},
      {"messenger.FileTransferResult", Bind(&SimScript::FileTransferResult)},
      {"messenger.FileTransferProgress", Bind(&SimScript::FileTransferProgress)},
      {"messenger.FileStateChanged", Bind(&SimScript::FileStateChanged)},
      {"messenger.MessageCountsChanged", Bind(&SimScript::MessageCountsChanged)},
      {"messenger.MessageFilesChanged", Bind(&SimScript::MessageFilesChanged)},
      {"messenger.FilesOutdated", Bind(&SimScript::FilesOutdated)},
      {"messenger.FileShareFailed", Bind(&SimScript::FileShareFailed)},
      {"messenger.LoseConnection", Bind(&SimScript::LoseMessengerConnection)},
      {"unsupported.SetAccepting", Bind(&SimScript::SetUnsupportedAccepting)},
      {"unsupported.SetResultCode", Bind(&SimScript::SetUnsupportedResultCode)},
      {"messenger.SetMessengerState", Bind(&SimScript::SetMessengerState)},
      {"app.SetPhoneBusy", Bind(&SimScript::SetPhoneBusy)},
      {"app.AppRequest", Bind(&SimScript::AppRequest)},
      {"app.InvitationRequest", Bind(&SimScript::InvitationRequest)},
      {"app.LaunchChat", Bind(&SimScript::LaunchChat)},
      {"app.LaunchCall", Bind(&SimScript::LaunchCall)},
      {"app.UpdateText", Bind(&SimScript::UpdateText)},
      {"app.EditionNotice", Bind(&SimScript::EditionNotice)},
      {"app.EditionNoticeA", Bind(&SimScript::EditionNoticeA)},
      {"app.EditionNoticeB", Bind(&SimScript::EditionNoticeB)},
      {"app.ItemListUpdated", Bind(&SimScript::ItemListUpdated)},
      {"app.RecordingItemId", Bind(&SimScript::RecordingItemId)},
      {"app.OpenFolder", Bind(&SimScript::OpenFolder)},
      {"app.AppTripleEvent", Bind(&SimScript::AppTripleEvent)},
      {"app.ProxyAuthRequired", Bind(&SimScript::ProxyAuthRequired)},
      {"app.AccountNotice", Bind(&SimScript::AccountNotice)},
      {"app.AppStatePost", Bind(&SimScript::AppStatePost)},
      {"conf.DeviceStatus", Bind(&SimScript::DeviceStatus)},
      {"conf.DeviceNotice", Bind(&SimScript::DeviceNotice)},
      {"conf.VoicePlaybackFailed", Bind(&SimScript::VoicePlaybackFailed)},
      {"conf.SetClipLength", Bind(&SimScript::SetClipLength)},
      {"app.SetFileRestriction", Bind(&SimScript::SetFileRestriction)},
      {"app.SetWebAddress", Bind(&SimScript::SetWebAddress)},
      {"app.SetUIHidden", Bind(&SimScript::SetUIHidden)},
      {"app.SetNewMessageNotice", Bind(&SimScript::SetNewMessageNotice)},
      {"app.SetClientState", Bind(&SimScript::SetClientState)},
      {"app.SetQuitTests", Bind(&SimScript::SetQuitTests)},
      {"app.SetAccountObject", Bind(&SimScript::SetAccountObject)},
      {"app.SetSignInState", Bind(&SimScript::SetSignInState)},
      {"app.SetPendingStatus", Bind(&SimScript::SetPendingStatus)},
      {"conf.SetMeeting", Bind(&SimScript::SetMeeting)},
      {"app.SetCalendarState", Bind(&SimScript::SetCalendarState)},
      {"app.SetHostLineOptions", Bind(&SimScript::SetHostLineOptions)},
      {"app.SetMeetingOptionFlags", Bind(&SimScript::SetMeetingOptionFlags)},
      {"app.SetMeetingListLoading", Bind(&SimScript::SetMeetingListLoading)},
      {"app.ScheduleMeeting", Bind(&SimScript::ScheduleMeeting)},
      {"app.RemoveMeeting", Bind(&SimScript::RemoveMeeting)},
      // The general events and data events.
      {"app.AppEvent", Bind(&SimScript::AppEvent)},
      {"app.AppEventNotice", Bind(&SimScript::AppEventNotice)},
      {"app.AppEventText", Bind(&SimScript::AppEventText)},
      {"app.AppDataEvent", Bind(&SimScript::AppDataEvent)},
      {"app.AppDataEventNull", Bind(&SimScript::AppDataEventNull)},
      {"app.AccountEvent", Bind(&SimScript::AccountEvent)},
      {"app.ToastRecord", Bind(&SimScript::ToastRecord)},
      {"app.IncomingCall", Bind(&SimScript::IncomingCall)},
      {"app.SetIncomingCallOption", Bind(&SimScript::SetIncomingCallOption)},
      {"app.MeetingReminder", Bind(&SimScript::MeetingReminder)},
      {"app.IncomingRequest", Bind(&SimScript::IncomingRequest)},
      // The requests and notices, and the conference's keyed messages.
      {"app.AppNotify", Bind(&SimScript::AppNotify)},
      {"app.InvitationDialogNotice", Bind(&SimScript::InvitationDialogNotice)},
      {"app.ConferenceMessage", Bind(&SimScript::ConferenceMessage)},
      {"app.ConfirmationRequest", Bind(&SimScript::ConfirmationRequest)},
      {"app.SetClientIdentifier", Bind(&SimScript::SetClientIdentifier)},
      {"app.SetPhoneCallOptions", Bind(&SimScript::SetPhoneCallOptions)},
      // The sign-in window's events, numbered messages, update state, downloads, relays.
      {"app.ConfMessage", Bind(&SimScript::ConfMessage)},
      {"app.PhoneValue", Bind(&SimScript::PhoneValue)},
      {"app.UpdateState", Bind(&SimScript::UpdateState)},
      {"app.SignInNotice", Bind(&SimScript::SignInNotice)},
      {"app.MeetingPrompt", Bind(&SimScript::MeetingPrompt)},
      {"app.DirectShareState", Bind(&SimScript::DirectShareState)},
      {"app.SignInState", Bind(&SimScript::SignInState)},
      {"app.SignInAccount", Bind(&SimScript::SignInAccount)},
      {"app.SignInString", Bind(&SimScript::SignInString)},
      {"app.SignInProgressRecord", Bind(&SimScript::SignInProgressRecord)},
      {"app.SignInResultRecord", Bind(&SimScript::SignInResultRecord)},
      {"app.SignInId", Bind(&SimScript::SignInId)},
      {"app.SignInIds", Bind(&SimScript::SignInIds)},
      {"app.RelaySipcallPair", Bind(&SimScript::RelaySipcallPair)},
      {"app.SignInPair", Bind(&SimScript::SignInPair)},
      {"app.RelaySipcallFive", Bind(&SimScript::RelaySipcallFive)},
      {"app.RelaySipcallTriple", Bind(&SimScript::RelaySipcallTriple)},
      {"app.DownloadFinished", Bind(&SimScript::DownloadFinished)},
      {"app.MainFrameEvent", Bind(&SimScript::MainFrameEvent)},
      {"app.DeviceChange", Bind(&SimScript::DeviceChange)},
      {"app.QuerySipCallAvailable", Bind(&SimScript::QuerySipCallAvailable)},
      {"app.PresenceText", Bind(&SimScript::PresenceText)},
      {"app.MeetingState", Bind(&SimScript::MeetingState)},
      {"app.CanUseSipCall", Bind(&SimScript::CanUseSipCall)},
      // The entry results, the sign-in window's steps, the domain choice, the recording
      // folder, the account dialog and the account step.
      {"app.EntryResult", Bind(&SimScript::EntryResult)},
      {"app.ShowLoginDisclaimer", Bind(&SimScript::ShowLoginDisclaimer)},
      {"app.ShowSignInPage", Bind(&SimScript::ShowSignInPage)},
      {"app.SignInRecord", Bind(&SimScript::SignInRecord)},
      {"app.SetSecondFactor", Bind(&SimScript::SetSecondFactor)},
      {"app.AccountPage", Bind(&SimScript::AccountPage)},
      {"app.SignInPageValue", Bind(&SimScript::SignInPageValue)},
      {"app.DomainChoice", Bind(&SimScript::DomainChoice)},
      {"app.OpenLocalRecordingFolder", Bind(&SimScript::OpenLocalRecordingFolder)},
      {"app.ShowReportProblem", Bind(&SimScript::ShowReportProblem)},
      {"app.PendingMeetingResult", Bind(&SimScript::PendingMeetingResult)},
      {"app.ShowAccountDialog", Bind(&SimScript::ShowAccountDialog)},
      {"app.SetAccountReady", Bind(&SimScript::SetAccountReady)},
      {"app.ResetAccountSignIn", Bind(&SimScript::ResetAccountSignIn)},
      {"app.SetReleaseNotes", Bind(&SimScript::SetReleaseNotes)},
      {"app.SetUpdatePending", Bind(&SimScript::SetUpdatePending)},
      {"app.UpdateProgress", Bind(&SimScript::UpdateProgress)},
      {"app.UpdateDownloaded", Bind(&SimScript::UpdateDownloaded)},
      {"app.UpdateDownloadFailed", Bind(&SimScript::UpdateDownloadFailed)},
      {"app.NoUpdateFound", Bind(&SimScript::NoUpdateFound)},
      {"app.PauseUpdate", Bind(&SimScript::PauseUpdate)},
      {"app.SetUpdateVersionText", Bind(&SimScript::SetUpdateVersionText)},
      {"app.ShowForceUpdate", Bind(&SimScript::ShowForceUpdate)},

      // The messenger's channel and group results.
      {"messenger.CreateGroupResult", Bind(&SimScript::CreateGroupResult)},
      {"messenger.MemberLeftResult", Bind(&SimScript::MemberLeftResult)},
      {"messenger.GroupRemoved", Bind(&SimScript::GroupRemoved)},
      {"messenger.PinMessage", Bind(&SimScript::PinMessage)},
      {"messenger.UnpinMessage", Bind(&SimScript::UnpinMessage)},
      {"messenger.GroupCreated", Bind(&SimScript::GroupCreated)},
      {"messenger.GroupSettingChanged", Bind(&SimScript::GroupSettingChanged)},
      {"messenger.MembersAdded", Bind(&SimScript::MembersAdded)},
      {"messenger.MemberRemoved", Bind(&SimScript::MemberRemoved)},
      {"messenger.AdminsAdded", Bind(&SimScript::AdminsAdded)},
      {"messenger.ChannelJoined", Bind(&SimScript::ChannelJoined)},
      {"messenger.MembersJoinedByLink", Bind(&SimScript::MembersJoinedByLink)},
      {"messenger.MembersMoved", Bind(&SimScript::MembersMoved)},
      {"messenger.ChannelNotice", Bind(&SimScript::ChannelNotice)},
      // Sessions, accounts, waiting buddies, memberships and the connection.
      {"messenger.SessionsRemoved", Bind(&SimScript::SessionsRemoved)},
      {"messenger.DisableBuddyAccount", Bind(&SimScript::DisableBuddyAccount)},
      {"messenger.SetBuddyBarred", Bind(&SimScript::SetBuddyBarred)},
      {"messenger.SetNoticeLinkOffered", Bind(&SimScript::SetNoticeLinkOffered)},
      {"messenger.AddWaitingBuddy", Bind(&SimScript::AddWaitingBuddy)},
      {"messenger.SetBuddyState", Bind(&SimScript::SetBuddyState)},
      {"messenger.BuddyAvailable", Bind(&SimScript::BuddyAvailable)},
      {"messenger.FileSendError", Bind(&SimScript::FileSendError)},
      {"messenger.FileTransferFailed", Bind(&SimScript::FileTransferFailed)},
      {"messenger.GifDownloaded", Bind(&SimScript::GifDownloaded)},
      {"messenger.GifSearchResult", Bind(&SimScript::GifSearchResult)},
      {"messenger.SetMessageSound", Bind(&SimScript::SetMessageSound)},
      {"app.MeetingState", Bind(&SimScript::MeetingStateChanged)},
      {"messenger.MembershipEnded", Bind(&SimScript::MembershipEnded)},
      {"messenger.ConnectionState", Bind(&SimScript::ConnectionState)},
      {"app.SetClientVersion", Bind(&SimScript::SetClientVersion)},
      {"app.ResetClientVersion", Bind(&SimScript::ResetClientVersion)},
      {"app.MeetingResult", Bind(&SimScript::MeetingResult)},
      // The join-failure dialog's feature switch.
      {"app.SetFeatureEnabled", Bind(&SimScript::SetFeatureEnabled)},
      {"app.SetBreakoutInfo", Bind(&SimScript::SetBreakoutInfo)},
      {"conf.SetShareState", Bind(&SimScript::SetShareState)},
      {"conf.SetMeetingType", Bind(&SimScript::SetMeetingType)},
      {"conf.AddMember", Bind(&SimScript::AddConfMember)},
      {"messenger.BuildCustomGroups", Bind(&SimScript::BuildCustomGroups)},
      {"app.SetConsentAsked", Bind(&SimScript::SetConsentAsked)},
      {"app.PrivacyNotice", Bind(&SimScript::PrivacyNotice)},
      {"app.SetBooleanPolicy", Bind(&SimScript::SetBooleanPolicy)},
      {"app.SetStringPolicy", Bind(&SimScript::SetStringPolicy)},
      {"app.SetInt32Policy", Bind(&SimScript::SetInt32Policy)},
      {"desktop.SlideShow", Bind(&SimScript::SlideShow)},
      {"messenger.SetChatEnabled", Bind(&SimScript::SetMessengerChatEnabled)},
      {"messenger.GroupPropertyChanged", Bind(&SimScript::GroupPropertyChanged)},
      {"messenger.AddContactResult", Bind(&SimScript::AddContactResult)},
      {"messenger.MeetingChatEvent", Bind(&SimScript::MeetingChatEvent)},
      {"app.OutlookRequest", Bind(&SimScript::OutlookRequest)},
      {"threads.SetThreadState", Bind(&SimScript::SetThreadState)},

      // The search manager's, group-member reader's and thread-data service's reports, and
      // the public channel search's own event.
      {"search.MessageSearchResult", Bind(&SimScript::MessageSearchResult)},
      {"search.SearchProgress", Bind(&SimScript::SearchProgress)},
      {"search.FileSearchResult", Bind(&SimScript::FileSearchResult)},
      {"search.LocalMessageSearchResult", Bind(&SimScript::LocalMessageSearchResult)},
      {"search.RecentSearchResult", Bind(&SimScript::RecentSearchResult)},
      {"search.BuddySearchResult", Bind(&SimScript::BuddySearchResult)},
      {"search.FailNextBuddySearch", Bind(&SimScript::FailNextBuddySearch)},
      {"groups.MembersRead", Bind(&SimScript::GroupMembersRead)},
      {"threads.ThreadsSynced", Bind(&SimScript::ThreadsSynced)},
      {"threads.CommentsSynced", Bind(&SimScript::CommentsSynced)},
      {"threads.ThreadStateChanged", Bind(&SimScript::ThreadStateChanged)},
      {"threads.ThreadDataArrived", Bind(&SimScript::ThreadDataArrived)},
      {"threads.ThreadInfoChanged", Bind(&SimScript::ThreadInfoChanged)},
      {"threads.CommentsChanged", Bind(&SimScript::CommentsChanged)},
      {"threads.ThreadMessageUpdated", Bind(&SimScript::ThreadMessageUpdated)},
      {"threads.ThreadOptionChanged", Bind(&SimScript::ThreadOptionChanged)},
      {"threads.ParentMessageArrived", Bind(&SimScript::ParentMessageArrived)},
      {"threads.CommentsRemoved", Bind(&SimScript::CommentsRemoved)},
      {"rooms.SearchEvent", Bind(&SimScript::RoomSearchEvent)},

      // The messenger's downloads by address.
      {"messenger.HoldDownloads", Bind(&SimScript::HoldDownloads)},
      {"messenger.FailNextDownload", Bind(&SimScript::FailNextDownload)},
      {"messenger.SetResourceVersions", Bind(&SimScript::SetResourceVersions)},
      // The files of messages and of the file store, restriction and custom emoji.
      {"messenger.FailNextMessageFileDownload", Bind(&SimScript::FailNextMessageFileDownload)},
      {"app.FailNextFileDownload", Bind(&SimScript::FailNextFileDownload)},
      {"search.FailNextFileSearch", Bind(&SimScript::FailNextFileSearch)},
      {"messenger.FileEvent", Bind(&SimScript::FileEvent)},
      {"files.SetShareTime", Bind(&SimScript::SetFileShareTime)},
      {"files.StageComponent", Bind(&SimScript::StageComponent)},
      {"app.SetAllFilesEnabled", Bind(&SimScript::SetAllFilesEnabled)},
      {"messenger.SetMessageRestricted", Bind(&SimScript::SetMessageRestricted)},
      {"app.SetStickerResult", Bind(&SimScript::SetStickerResult)},
      // Recording conversion and the meeting face's second availability test.
      {"app.ConvertRecording", Bind(&SimScript::ConvertRecording)},
      {"conf.SetCanStartAnyway", Bind(&SimScript::SetCanStartAnyway)},
      // The meeting face's share options and their locks.
      {"conf.SetShareOptions", Bind(&SimScript::SetShareOptions)},
      {"conf.SetShareOptionLocks", Bind(&SimScript::SetShareOptionLocks)},
      // The home page's new meetings.
      {"conf.SetCanStartNow", Bind(&SimScript::SetCanStartNow)},
      {"conf.RefuseStart", Bind(&SimScript::RefuseStart)},
      {"app.SetPMIOption", Bind(&SimScript::SetPMIOption)},
      {"app.SetPMIInvitation", Bind(&SimScript::SetPMIInvitation)},
      {"app.SetPMIHostVideoOff", Bind(&SimScript::SetPMIHostVideoOff)},
      {"app.SetPMIDisabled", Bind(&SimScript::SetPMIDisabled)},
      {"app.SetPMIHidden", Bind(&SimScript::SetPMIHidden)},

      // The account and its devices.
      {"app.SetAllowMultiDeviceLogin", Bind(&SimScript::SetAllowMultiDeviceLogin)},
      {"app.RefuseSignOutAllDevices", Bind(&SimScript::RefuseSignOutAllDevices)},
      {"app.SetWebUpdateOnly", Bind(&SimScript::SetWebUpdateOnly)},
      {"app.SetNeedsSignInWindow", Bind(&SimScript::SetNeedsSignInWindow)},
      {"app.SetAccountLevels", Bind(&SimScript::SetAccountLevels)},
      {"app.SetAlternateProductTitle", Bind(&SimScript::SetAlternateProductTitle)},
      {"app.SetOpenWebPageResult", Bind(&SimScript::SetOpenWebPageResult)},
      {"app.SetProfileEntriesHidden", Bind(&SimScript::SetProfileEntriesHidden)},
      {"messenger.SetSignOutDemand", Bind(&SimScript::SetSignOutDemand)},
      {"messenger.SetMessengerMode", Bind(&SimScript::SetMessengerMode)},

      // The e-mail sign-in.
      {"app.RefuseNextLogin", Bind(&SimScript::RefuseNextLogin)},
      {"app.SetNextLoginResult", Bind(&SimScript::SetNextLoginResult)},
      {"app.SetLoginOptions", Bind(&SimScript::SetLoginOptions)},
      {"app.SetRegionalLoginOptions", Bind(&SimScript::SetRegionalLoginOptions)},
      {"app.SetDomainChoiceOffered", Bind(&SimScript::SetDomainChoiceOffered)},
      {"app.SetQuitRequested", Bind(&SimScript::SetQuitRequested)},
      {"app.RequireAgeCheck", Bind(&SimScript::RequireAgeCheck)},
      {"app.RefuseNextBirthDate", Bind(&SimScript::RefuseNextBirthDate)},
      // Single sign-on's simulated browser and the browser choice.
      {"sso.HoldBrowser", Bind(&SimScript::HoldSsoBrowser)},
      {"sso.BrowserHandOff", Bind(&SimScript::SsoBrowserHandOff)},
      {"app.SetSsoBrowserChoice", Bind(&SimScript::SetSsoBrowserChoice)},

      // The latest version an update must reach.
      {"app.SetLatestVersion", Bind(&SimScript::SetLatestVersion)},
      {"app.SignInResultFirst", Bind(&SimScript::SignInResultFirst)},

      // The main window's status.
      {"app.SetChatEnabled", Bind(&SimScript::SetChatEnabled)},
      {"app.SetNarrowLayoutForced", Bind(&SimScript::SetNarrowLayoutForced)},
      {"app.SetHostRights", Bind(&SimScript::SetHostRights)},
      {"app.SetRoomSystemCall", Bind(&SimScript::SetRoomSystemCall)},
      {"app.SetContactsEditable", Bind(&SimScript::SetContactsEditable)},
      {"app.SetPhoneNumbersEnabled", Bind(&SimScript::SetPhoneNumbersEnabled)},
      {"app.SetCloseToHide", Bind(&SimScript::SetCloseToHide)},
      {"app.SetSessionLockRule", Bind(&SimScript::SetSessionLockRule)},
      {"app.SetCopyService", Bind(&SimScript::SetCopyService)},
      {"app.SetWebService", Bind(&SimScript::SetWebService)},
      {"app.SetMeetingCardService", Bind(&SimScript::SetMeetingCardService)},
      {"app.SetWebDomain", Bind(&SimScript::SetWebDomain)},
      {"app.SetMeetingCardJoinable", Bind(&SimScript::SetMeetingCardJoinable)},
      {"app.SetCardUnsupported", Bind(&SimScript::SetCardUnsupported)},
      {"messenger.DeliverCard", Bind(&SimScript::DeliverCard)},
      {"messenger.DeliverSnippet", Bind(&SimScript::DeliverSnippet)},
      {"messenger.DeliverBotCard", Bind(&SimScript::DeliverBotCard)},
      {"messenger.DeliverSnippetLater", Bind(&SimScript::DeliverSnippetLater)},
      {"messenger.HoldSnippetDownloads", Bind(&SimScript::HoldSnippetDownloads)},
      {"messenger.DeliverCloudFile", Bind(&SimScript::DeliverCloudFile)},
      {"app.SetCopyToPhoneAllowed", Bind(&SimScript::SetCopyToPhoneAllowed)},
      {"app.SetPicturePath", Bind(&SimScript::SetPicturePath)},
      {"app.SetSessionTimeLimit", Bind(&SimScript::SetSessionTimeLimit)},
      {"app.SetProfileOptions", Bind(&SimScript::SetProfileOptions)},
      {"messenger.SetSecondState", Bind(&SimScript::SetSecondState)},
      {"messenger.SetIdleLimit", Bind(&SimScript::SetIdleLimit)},
      {"messenger.SetIdleCheckSuspended", Bind(&SimScript::SetIdleCheckSuspended)},
      {"messenger.SetOwnRequestCount", Bind(&SimScript::SetOwnRequestCount)},
      {"messenger.SetRequestTipShown", Bind(&SimScript::SetRequestTipShown)},
      {"messenger.AddPendingRequest", Bind(&SimScript::AddPendingRequest)},
      {"messenger.RemovePendingRequest", Bind(&SimScript::RemovePendingRequest)},
      {"messenger.SetUnreadDotOnly", Bind(&SimScript::SetUnreadDotOnly)},
      {"messenger.StarSession", Bind(&SimScript::StarSession)},
      {"messenger.SetUnreadCounts", Bind(&SimScript::SetUnreadCounts)},
      {"messenger.SetSystemNotificationFlag", Bind(&SimScript::SetSystemNotificationFlag)},

      // The chat services' backend values, the notification settings and the bulk.
      {"messenger.SetSendBlockState", Bind(&SimScript::SetSendBlockState)},
      {"messenger.SetContentMode", Bind(&SimScript::SetContentMode)},
      {"messenger.SetFileMode", Bind(&SimScript::SetFileMode)},
      {"messenger.SetMaxFileSize", Bind(&SimScript::SetMaxFileSize)},
      {"messenger.SetCloudSources", Bind(&SimScript::SetCloudSources)},
      {"messenger.SetCloudUploadUrl", Bind(&SimScript::SetCloudUploadUrl)},
      {"messenger.SetMessengerValue", Bind(&SimScript::SetMessengerValue)},
      {"messenger.SetServerClockOffset", Bind(&SimScript::SetServerClockOffset)},
      {"app.SetSessionMuted", Bind(&SimScript::SetSessionMuted)},
      {"app.FailNextNotificationWrite", Bind(&SimScript::FailNextNotificationWrite)},
      {"messenger.BuildSessions", Bind(&SimScript::BuildListedSessions)},
      {"messenger.BuildMessages", Bind(&SimScript::BuildMessages)},

      // The chat manager's switches.
      {"messenger.SetSelfChatMode", Bind(&SimScript::SetSelfChatMode)},
      {"messenger.SetRobotReady", Bind(&SimScript::SetRobotReady)},
      {"messenger.SetNeedsBuddyRefresh", Bind(&SimScript::SetNeedsBuddyRefresh)},
      {"app.SetFileSharingBlocked", Bind(&SimScript::SetFileSharingBlocked)},
      {"app.SetAppChatOption", Bind(&SimScript::SetAppChatOption)},
      {"app.SetProfileChatOption", Bind(&SimScript::SetProfileChatOption)},

      // The user's call queues.
      {"app.SetQueueFlags", Bind(&SimScript::SetQueueFlags)},
      {"app.SetQueue", Bind(&SimScript::SetQueue)},
      {"app.RemoveQueue", Bind(&SimScript::RemoveQueue)},
      {"app.RefuseQueueChanges", Bind(&SimScript::RefuseQueueChanges)},

      // The main menu's user header.
      {"app.SetAccountFlags", Bind(&SimScript::SetAccountFlags)},
      {"app.SetVanityAddress", Bind(&SimScript::SetVanityAddress)},
      {"app.SetChatModeration", Bind(&SimScript::SetChatModeration)},
      {"app.SetBadgeFlag", Bind(&SimScript::SetBadgeFlag)},
      {"app.SetEmailMasking", Bind(&SimScript::SetEmailMasking)},
      {"app.SetSignInAccountText", Bind(&SimScript::SetSignInAccountText)},
      {"messenger.SetMyNote", Bind(&SimScript::SetMyNote)},
      // The crash report prompt.
      {"app.ShowReportCrash", Bind(&SimScript::ShowReportCrash)},

      // The join option the app module offers.
      {"app.ShowJoinOption", Bind(&SimScript::ShowJoinOption)},
      {"app.ShowJoinOption", Bind(&SimScript::ShowJoinOptionAddress)},
      // Outside accounts and the join flow.
      {"app.LinkAccount", Bind(&SimScript::LinkAccount)},
      {"app.CloseJoinFlow", Bind(&SimScript::CloseJoinFlow)},
      // The conference's state as the meeting face reports it, without an app event.
      {"app.ConfState", Bind(&SimScript::SetConfState)},
      // Received files: their arrival, a transfer's error and the file-type policy.
      {"messenger.DeliverFile", Bind(&SimScript::DeliverFile)},
      {"messenger.FileTransferError", Bind(&SimScript::SetFileTransferError)},
      {"app.SetFileTypePolicy", Bind(&SimScript::SetFileTypePolicy)},
      // The presence list's batches the messenger refuses.
      {"messenger.RefusePresenceModes", Bind(&SimScript::RefusePresenceModes)},
      {"messenger.AddReaction", Bind(&SimScript::AddReaction)},
  };
  return commands;
}

// A snapshot's name becomes part of a file name: no folders, nothing hidden.
bool IsPictureName(std::string_view name) {
  // Refusing a leading dot rules out `.` and `..` along with hidden names. The length limit counts
  // bytes, which equal characters here because the loop below lets only ASCII through.
  if (name.empty() || name.size() > 64 || name[0] == '.') return false;
  for (char c : name) {
    // A list of what is allowed: slash, backslash, colon and space all fall outside it, as does
    // every non-ASCII byte. `main-2.a` passes and `a/b` does not.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// A dropped file is named as it stands in the demo's folder: no folders, nothing hidden.
bool IsPlainFileName(const std::u16string& name) { return IsPictureName(pt::Utf16ToUtf8(name)); }

// The first `count` tokens are quoted texts, none empty (a window class, a control's name, a
// text the user looks for).
bool LeadingTexts(const std::vector<Token>& tokens, size_t count) {
  // Extra tokens are accepted, as hoverin relies on for its index. Callers that want an exact
  // number compare the size themselves.
  if (tokens.size() < count) return false;
  // The loop stays inside the vector thanks to the size test before it.
  for (size_t i = 0; i < count; ++i)
    if (tokens[i].kind != Token::Kind::kText || tokens[i].text.empty()) return false;
  return true;
}

// Fills a fresh step from one line. It returns true with step->text still empty for a line that
// holds no step, and false with a reason for a wrong one.
bool ParseStep(std::string_view line, ScriptStep* step, std::string* error) {
  std::vector<Token> tokens;
  size_t end = 0;
  if (!Tokenize(line, &tokens, &end, error)) return false;
  // A blank or comment-only line. Parse recognises it by the empty text and stores nothing.
  if (tokens.empty()) return true;
  // A quoted text, a field or a brace cannot start a step.
  if (tokens[0].kind != Token::Kind::kWord) {
    *error = "a step starts with its name";
    return false;
  }
  // A copy, because the erase on the next line destroys the token it came from. From there on
  // tokens[0] is the first argument.
  const std::string head = tokens[0].word;
  tokens.erase(tokens.begin());
  // Built-in words are compared before the Commands table, so a row there with one of these names
  // would not be reached.
  if (head == "wait") {
    step->kind = ScriptStep::Kind::kWait;
    if (tokens.size() != 1 || tokens[0].kind != Token::Kind::kWord) {
      *error = "wait takes one number of milliseconds";
      return false;
    }
    // ToInteger's own reason is dropped here; the message below names the allowed range, which
    // covers a bad spelling as well.
    std::string why;
    long long ms = 0;
    // ToInteger has to come first in the chain, since ms holds the script's value only after it
    // succeeds. It reads into 64 bits, so a number too large for the step is compared and not cut
    // off.
    if (!ToInteger(tokens[0].word, &ms, &why) || ms < 0 || ms > ScriptFile::kMaxWaitMs) {
      *error = "wait takes 0 to " + std::to_string(ScriptFile::kMaxWaitMs) + " milliseconds, not " +
               tokens[0].word;
      return false;
    }
    // ms has been checked to be zero or more, so the conversion to unsigned keeps its value.
    step->waitMs = static_cast<unsigned>(ms);
  } else if (head == "snapshot") {
    // A picture's name, then the class of the one window it shows, in quotes, when it
    // pictures that window alone rather than the screen.
    step->kind = ScriptStep::Kind::kSnapshot;
    // Stays empty when the count or the token kind is wrong, and IsPictureName refuses an empty
    // name, so one message covers those cases.
    std::string name;
    // Guards the access to tokens[0] in the two lines below.
    const bool counted = tokens.size() == 1 || tokens.size() == 2;
    if (counted && tokens[0].kind == Token::Kind::kWord) name = tokens[0].word;
    // The name may be quoted too, but the same character rules apply, so quoting does not make
    // spaces possible.
    if (counted && tokens[0].kind == Token::Kind::kText) name = pt::Utf16ToUtf8(tokens[0].text);
    if (!IsPictureName(name)) {
      *error =
          "snapshot takes one name of letters, digits, '-', '_' and '.', and may name a "
          "window class in quotes";
      return false;
    }
    if (tokens.size() == 2) {
      if (tokens[1].kind != Token::Kind::kText || tokens[1].text.empty()) {
        *error = "snapshot names the window it shows by its class, in quotes";
        return false;
      }
      // Run looks at whether this is empty to choose between a picture of the window and one of
      // the screen.
      step->windowClass = tokens[1].text;
    }
    step->name = name;
  } else if (head == "press") {
    step->kind = ScriptStep::Kind::kPress;
    std::string why;
    long long key = 0;
    // The size is tested first, so the accesses after it exist. Hex is accepted as elsewhere:
    // `press "W" 0x0D` stores key 13.
    if (tokens.size() != 2 || tokens[0].kind != Token::Kind::kText ||
        tokens[1].kind != Token::Kind::kWord || !ToInteger(tokens[1].word, &key, &why) || key < 1 ||
        key > 254 || tokens[0].text.empty()) {
      *error = "press takes a window class in quotes and a key code from 1 to 254";
      return false;
    }
    step->windowClass = tokens[0].text;
    // Within 1 to 254 by the test above, so the narrowing is exact.
    step->key = static_cast<unsigned>(key);
  } else if (head == "chord") {
    step->kind = ScriptStep::Kind::kChord;
    std::string why;
    long long modifier = 0, key = 0;
    // Both codes have to be words and pass the same range: `chord "W" 17 65` stores 17 as the
    // modifier and 65 as the key.
    if (tokens.size() != 3 || tokens[0].kind != Token::Kind::kText || tokens[0].text.empty() ||
        tokens[1].kind != Token::Kind::kWord || tokens[2].kind != Token::Kind::kWord ||
        !ToInteger(tokens[1].word, &modifier, &why) || !ToInteger(tokens[2].word, &key, &why) ||
        modifier < 1 || modifier > 254 || key < 1 || key > 254) {
      *error = "chord takes a window class in quotes and two key codes from 1 to 254";
      return false;
    }
    step->windowClass = tokens[0].text;
    // Order in the script is modifier first, then key.
    step->modifier = static_cast<unsigned>(modifier);
    step->key = static_cast<unsigned>(key);
  } else if (head == "tray") {
    step->kind = ScriptStep::Kind::kTray;
    std::string why;
    long long command = 0;
    // Starts from 1, unlike menu below, where 0 is a usable command.
    if (tokens.size() != 1 || tokens[0].kind != Token::Kind::kWord ||
        !ToInteger(tokens[0].word, &command, &why) || command < 1 || command > 0xFFFF) {
      *error = "tray takes one menu command from 1 to 65535";
      return false;
    }
    step->trayCommand = static_cast<unsigned>(command);
  } else if (head == "menu") {
    // A command of the draw menu that is up, or "close": 0 is a command of some menus.
    step->kind = ScriptStep::Kind::kMenu;
    std::string why;
    long long command = 0;
    // Short-circuits, so tokens[0] is read only if it exists; the else branch repeats the guard
    // through !one.
    const bool one = tokens.size() == 1 && tokens[0].kind == Token::Kind::kWord;
    if (one && tokens[0].word == "close") {
      // command stays 0 in this case, which makes `menu close` and `menu 0` equal in menuCommand.
      // The flag is what tells them apart, and Run passes both to the hook.
      step->menuClose = true;
    } else if (!one || !ToInteger(tokens[0].word, &command, &why) || command < 0 ||
               command > 0xFFFF) {
      *error = "menu takes one menu command from 0 to 65535, or close";
      return false;
    }
    step->menuCommand = static_cast<unsigned>(command);
  } else if (head == "rclick") {
    // A window class and a control's name, both quoted and not empty.
    if (tokens.size() != 2 || !LeadingTexts(tokens, 2)) {
      *error = "rclick takes a window class and a control's name, in quotes";
      return false;
    }
    step->kind = ScriptStep::Kind::kRightClick;
    step->windowClass = tokens[0].text;
    step->control = tokens[1].text;
  } else if (head == "maximize" || head == "restore") {
    // One quoted window class, not empty.
    if (tokens.size() != 1 || tokens[0].kind != Token::Kind::kText || tokens[0].text.empty()) {
      *error = head + " takes a window class, in quotes";
      return false;
    }
    step->kind = ScriptStep::Kind::kWindowState;
    step->windowClass = tokens[0].text;
    // Both words share one step kind; maximize is true for `maximize` and false for `restore`.
    step->maximize = head == "maximize";
  } else if (head == "clickitem") {
    // A window class, a list's name and an item's label text, all quoted and not empty.
    if (tokens.size() != 3 || !LeadingTexts(tokens, 3)) {
      *error = "clickitem takes a window class, a list's name and an item's text, in quotes";
      return false;
    }
    // Fills the same three members as hoveritem and rclickitem, so the kind alone tells Run which
    // hook receives them.
    step->kind = ScriptStep::Kind::kClickItem;
    step->windowClass = tokens[0].text;
    step->control = tokens[1].text;
    step->itemText = tokens[2].text;
  } else if (head == "hoveritem") {
    // A window class, a list's name and a part of an item's text, all quoted and not empty.
    if (tokens.size() != 3 || !LeadingTexts(tokens, 3)) {
      *error = "hoveritem takes a window class, a list's name and an item's text, in quotes";
      return false;
    }
    // The kind is set only after the arguments were accepted; on failure Parse discards the step
    // anyway.
    step->kind = ScriptStep::Kind::kHoverItem;
    step->windowClass = tokens[0].text;
    step->control = tokens[1].text;
    step->itemText = tokens[2].text;
  } else if (head == "hoverin" || head == "clickin") {
    // A window class, a list's name, a part of a row's text and a control's name, all quoted
    // and not empty, then the index of the control among its shown namesakes in the row.
    long long index = -1;
    std::string why;
    // Each part guards the next: five tokens must exist before tokens[4] is read, and the range is
    // looked at only once the number was parsed.
    const bool ok = tokens.size() == 5 && LeadingTexts(tokens, 4) &&
                    tokens[4].kind == Token::Kind::kWord &&
                    ToInteger(tokens[4].word, &index, &why) && index >= 0 && index <= 0xFFFF;
    if (!ok) {
      *error = head +
               " takes a window class, a list's name, an item's text and a control's name, in "
               "quotes, and the control's index from 0 to 65535";
      return false;
    }
    // Run sends both kinds to one hook and passes on whether it was the click.
    step->kind = head == "hoverin" ? ScriptStep::Kind::kHoverIn : ScriptStep::Kind::kClickIn;
    step->windowClass = tokens[0].text;
    step->itemText = tokens[2].text;
    // The list's name goes to control, as in clickitem, and the control inside the row gets
    // rowControl. `clickin "W" "list" "Ann" "btn" 0` gives windowClass W, control list, itemText
    // Ann, rowControl btn and controlIndex 0.
    step->control = tokens[1].text;
    step->rowControl = tokens[3].text;
    step->controlIndex = static_cast<int>(index);
  } else if (head == "rclickitem") {
    // As hoveritem: a window class, a list's name and a part of a row's text, all quoted.
    if (tokens.size() != 3 || !LeadingTexts(tokens, 3)) {
      *error = "rclickitem takes a window class, a list's name and an item's text, in quotes";
      return false;
    }
    // Reading is the same as for hoveritem; what differs is the kind, and with it the hook.
    step->kind = ScriptStep::Kind::kRightClickItem;
    step->windowClass = tokens[0].text;
    step->control = tokens[1].text;
    step->itemText = tokens[2].text;
  } else if (head == "clicktext") {
    // A window class and a button's text, both quoted and not empty.
    if (tokens.size() != 2 || !LeadingTexts(tokens, 2)) {
      *error = "clicktext takes a window class and a button's text, in quotes";
      return false;
    }
    // There is no control name here: the button's text goes to itemText, and control stays empty.
    step->kind = ScriptStep::Kind::kClickText;
    step->windowClass = tokens[0].text;
    step->itemText = tokens[1].text;
  } else if (head == "clicklink") {
    // A window class and the link's text, both quoted and not empty.
    if (tokens.size() != 2 || !LeadingTexts(tokens, 2)) {
      *error = "clicklink takes a window class and a link's text, in quotes";
      return false;
    }
    // Finds the link by its text, where the link step below uses a control's name and an index.
    step->kind = ScriptStep::Kind::kClickLink;
    step->windowClass = tokens[0].text;
    step->itemText = tokens[1].text;
  } else if (head == "link") {
    // A window class and a control's name, quoted and not empty, then the link's index.
    long long index = -1;
    std::string why;
    // The same guarded chain as for hoverin, with two texts before the index.
    const bool ok = tokens.size() == 3 && LeadingTexts(tokens, 2) &&
                    tokens[2].kind == Token::Kind::kWord &&
                    ToInteger(tokens[2].word, &index, &why) && index >= 0 && index <= 0xFFFF;
    if (!ok) {
      *error =
          "link takes a window class and a control's name, in quotes, and a link index "
          "from 0 to 65535";
      return false;
    }
    step->kind = ScriptStep::Kind::kLink;
    step->windowClass = tokens[0].text;
    step->control = tokens[1].text;
    // At most 65535 by the test above, so it fits an int.
    step->linkIndex = static_cast<int>(index);
  } else if (head == "drop") {
    // A window class, a control's name and one or more plain file names, all quoted; a name
    // never leaves the demo's folder.
    bool ok = tokens.size() >= 3;
    // `ok` in the condition stops the loop at the first bad token and skips it when there are too
    // few. The class and the control's name may hold any characters; from the third token on, the
    // file name rules apply.
    for (size_t i = 0; ok && i < tokens.size(); ++i)
      ok = tokens[i].kind == Token::Kind::kText && !tokens[i].text.empty() &&
           (i < 2 || IsPlainFileName(tokens[i].text));
    if (!ok) {
      *error =
          "drop takes a window class, a control's name and file names of sim/data/files, "
          "in quotes";
      return false;
    }
    step->kind = ScriptStep::Kind::kDrop;
    step->windowClass = tokens[0].text;
    step->control = tokens[1].text;
    // Files keep the order in which the script lists them, and a name given twice is stored twice.
    for (size_t i = 2; i < tokens.size(); ++i) step->files.push_back(tokens[i].text);
  } else if (head == "choosefile") {
    // One plain file name of the demo's folder, quoted.
    if (tokens.size() != 1 || tokens[0].kind != Token::Kind::kText ||
        !IsPlainFileName(tokens[0].text)) {
      *error = "choosefile takes one file name of sim/data/files, in quotes";
      return false;
    }
    step->kind = ScriptStep::Kind::kChooseFile;
    // Uses the same list as drop, but with exactly one entry, which Run takes as files[0].
    step->files.push_back(tokens[0].text);
  } else if (head == "emoji") {
    // Arguments are refused and not ignored, so a mistyped step does not pass unnoticed.
    if (!tokens.empty()) {
      *error = "emoji takes nothing";
      return false;
    }
    step->kind = ScriptStep::Kind::kEmoji;
  } else if (head == "hover") {
    // A window class and a control's name, both quoted and not empty.
    if (tokens.size() != 2 || !LeadingTexts(tokens, 2)) {
      *error = "hover takes a window class and a control's name, in quotes";
      return false;
    }
    // The pointer goes to a named control; hoveritem and hoverin are the forms for something
    // within a list.
    step->kind = ScriptStep::Kind::kHover;
    step->windowClass = tokens[0].text;
    step->control = tokens[1].text;
  } else if (head == "type" || head == "click" || head == "select") {
    // A window class and a text or a control's name, both quoted and not empty; a selection
    // then its two positions.
    const bool select = head == "select";
    // A selection has its two positions as extra arguments, and the size test below relies on this
    // number.
    const size_t count = select ? 4 : 2;
    bool ok = tokens.size() == count && tokens[0].kind == Token::Kind::kText &&
              tokens[1].kind == Token::Kind::kText && !tokens[0].text.empty() &&
              !tokens[1].text.empty();
    // Zero for type and click, whose count of 2 keeps the loop below from running.
    long long positions[2] = {0, 0};
    // Index 2 is the start and index 3 the end, stored at i - 2. `select "W" "edit" 0 -1` gives
    // the positions 0 and -1.
    for (size_t i = 2; ok && i < count; ++i) {
      std::string why;
      // The end may be -1, the end of the text, as an edit's own selection takes it.
      const long long lowest = i == 3 ? -1 : 0;
      // The upper limit is the largest signed 32-bit value, so the casts to long below keep the
      // number, also where long has 32 bits.
      ok = tokens[i].kind == Token::Kind::kWord &&
           ToInteger(tokens[i].word, &positions[i - 2], &why) && positions[i - 2] >= lowest &&
           positions[i - 2] <= 0x7FFFFFFF;
    }
    // One message per word, chosen by name, since the three share their checks.
    if (!ok) {
      *error = head == "type"    ? "type takes a window class and a text, both in quotes"
               : head == "click" ? "click takes a window class and a control's name, in quotes"
                                 : "select takes a window class and a control's name in quotes, "
                                   "a start from 0 and an end from 0 (-1: the text's end)";
      return false;
    }
    step->kind = head == "type"    ? ScriptStep::Kind::kType
                 : head == "click" ? ScriptStep::Kind::kClick
                                   : ScriptStep::Kind::kSelect;
    // The second text goes to typed for `type` and to control for the other two.
    step->windowClass = tokens[0].text;
    (head == "type" ? step->typed : step->control) = tokens[1].text;
    step->selStart = static_cast<long>(positions[0]);
    step->selEnd = static_cast<long>(positions[1]);
  } else {
    // Stays null while no row has the name, which separates an unknown step from a known one with
    // wrong arguments.
    const Command* command = nullptr;
    // A name may have rows for different arguments: the first whose arguments fit is taken.
    std::string why;
    bool bound = false;
    for (const Command& c : Commands()) {
      // Goes on through the whole table after a failed row, since a later one may carry the same
      // name.
      if (head != c.name) continue;
      command = &c;
      std::string reason;
      // A failed attempt leaves step->call untouched, so the next row starts clean.
      if (c.bind(tokens, &step->call, &reason)) {
        bound = true;
        break;
      }
      // Keeps the reason of the first row with this name. If several rows fail, later reasons are
      // dropped, so the row most scripts mean is best placed first.
      if (why.empty()) why = reason;
    }
    if (!command) {
      *error = "unknown step \"" + head + "\"";
      return false;
    }
    step->kind = ScriptStep::Kind::kCall;
    // The name is kept beside the call, because the stored function itself does not reveal which
    // operation it runs.
    step->name = head;
    if (!bound) {
      *error = head + ": " + why;
      return false;
    }
  }
  // Uses the comment position found by Tokenize and does not search for a hash sign, since one
  // inside quotes belongs to the text.
  std::string_view text = line.substr(0, end);
  // find_first_not_of gives npos if nothing is left, and std::min turns that into the full length,
  // so remove_prefix stays in bounds.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t")));
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // Not empty for a real step, as there was at least one token. Parse depends on that to tell a
  // step from a blank line.
  step->text = std::string(text);
  return true;
}

}  // namespace

bool ScriptFile::Parse(std::string_view text, std::string* error) {
  // Collected on the side and moved to steps_ at the very end, so a failed Parse leaves the steps
  // of an earlier script in place.
  std::vector<ScriptStep> steps;
  // Drops a UTF-8 byte order mark, which would otherwise become part of the first word and make it
  // an unknown step.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int number = 0;
  while (!text.empty()) {
    // Counts blank and comment lines too, so the number matches what an editor shows.
    ++number;
    size_t end = text.find('\n');
    // With no line feed left, end is npos and substr takes the whole rest, so the last line needs
    // no line break.
    std::string_view line = text.substr(0, end);
    // Removes the line feed along with the line. A script that ends in one leaves nothing behind,
    // so no extra empty line is counted.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Accepts files with Windows line ends; the bytes arrive unchanged, as Load opens the file in
    // binary mode.
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string why;
    // Both checks cover the whole line, comments included. The second converts to UTF-16 and back:
    // bytes that are not valid UTF-8 do not come back the same, so the comparison finds them
    // before a text is built from them.
    if (line.find('\0') != std::string_view::npos) why = "the line holds a NUL character";
    else if (pt::Utf16ToUtf8(pt::Utf8ToUtf16(line)) != line) why = "the line is not UTF-8";
    // A new step for each line, so nothing set by one line carries over into the next.
    ScriptStep step;
    step.line = number;
    // There are three outcomes: a step with text is stored, an empty line leaves `why` empty and
    // is skipped, and a filled `why` ends the parse. This needs ParseStep to give a reason
    // whenever it returns false.
    if (why.empty() && ParseStep(line, &step, &why) && !step.text.empty()) {
      // line is already set, and text and name own their characters, so the step does not depend
      // on the script's buffer.
      steps.push_back(std::move(step));
    } else if (!why.empty()) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
  }
  // The one place where the stored steps change, reached when the whole script was accepted. An
  // empty script is valid and leaves no steps.
  steps_ = std::move(steps);
  return true;
}

bool ScriptFile::Load(const std::string& path, std::string* error) {
  // Binary mode keeps the bytes as they are, without translating line ends or stopping at a
  // control character on Windows.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": the script cannot be read";
    return false;
  }
  std::string text;
  char buffer[4096];
  // The last read usually fails because it gets fewer bytes than asked for, yet gcount still
  // reports them. The second condition keeps that final piece; the pass after it gets zero and
  // ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    // Tested as the file is read, so an oversized one is given up at most one buffer past the
    // limit and is not read to its end.
    if (text.size() > kMaxFileBytes) {
      *error = path + ": the script is larger than " + std::to_string(kMaxFileBytes) + " bytes";
      return false;
    }
  }
  std::string why;
  if (!Parse(text, &why)) {
    *error = path + ": " + why;
    return false;
  }
  return true;
}

// Const, and the stored calls keep their own arguments, so the same script can be run again.
// Returns how many steps were started.
size_t ScriptFile::Run(SimScript& script, const ScriptHooks& hooks) const {
  size_t ran = 0;
  for (const ScriptStep& step : steps_) {
    // Called ahead of the step's action for every kind, so it sees a step even if no hook handles
    // that kind.
    if (hooks.before) hooks.before(step);
    // Counted before the step acts, so a wait that is refused is included: if the second of three
    // steps is such a wait, the result is 2.
    ++ran;
    switch (step.kind) {
      // The kind that goes to the backend; the others work through the hooks. It needs no test for
      // an empty function, since ParseStep sets kCall only together with a bound call or fails.
      case ScriptStep::Kind::kCall: step.call(script); break;
      case ScriptStep::Kind::kWait:
        // The one hook whose answer counts: false ends the run early. Without a wait hook the
        // pause is skipped and the run goes straight on.
        if (hooks.wait && !hooks.wait(step.waitMs)) return ran;
        break;
      case ScriptStep::Kind::kSnapshot:
        // The window class decides first. If it is set and there is no windowSnapshot hook,
        // nothing is taken; the screen's hook does not stand in for it.
        if (!step.windowClass.empty()) {
          if (hooks.windowSnapshot) hooks.windowSnapshot(step.name, step.windowClass);
        } else if (hooks.snapshot) {
          hooks.snapshot(step.name);
        }
        break;
      case ScriptStep::Kind::kPress:
        // As with the hooks below, an unset one makes the step do nothing while it still counts as
        // run.
        if (hooks.press) hooks.press(step.windowClass, step.key);
        break;
      case ScriptStep::Kind::kChord:
        if (hooks.chord) hooks.chord(step.windowClass, step.modifier, step.key);
        break;
      case ScriptStep::Kind::kType:
        if (hooks.type) hooks.type(step.windowClass, step.typed);
        break;
      case ScriptStep::Kind::kSelect:
        // An end of -1 is passed on as it is, so the hook has to handle it.
        if (hooks.select) hooks.select(step.windowClass, step.control, step.selStart, step.selEnd);
        break;
      case ScriptStep::Kind::kClick:
        if (hooks.click) hooks.click(step.windowClass, step.control);
        break;
      case ScriptStep::Kind::kClickItem:
        if (hooks.clickItem) hooks.clickItem(step.windowClass, step.control, step.itemText);
        break;
      case ScriptStep::Kind::kClickText:
        if (hooks.clickText) hooks.clickText(step.windowClass, step.itemText);
        break;
      case ScriptStep::Kind::kClickLink:
        if (hooks.clickLink) hooks.clickLink(step.windowClass, step.itemText);
        break;
      case ScriptStep::Kind::kLink:
        if (hooks.link) hooks.link(step.windowClass, step.control, step.linkIndex);
        break;
      case ScriptStep::Kind::kRightClick:
        if (hooks.rclick) hooks.rclick(step.windowClass, step.control);
        break;
      case ScriptStep::Kind::kRightClickItem:
        if (hooks.rclickItem) hooks.rclickItem(step.windowClass, step.control, step.itemText);
        break;
      case ScriptStep::Kind::kWindowState:
        if (hooks.windowState) hooks.windowState(step.windowClass, step.maximize);
        break;
      case ScriptStep::Kind::kDrop:
        if (hooks.drop) hooks.drop(step.windowClass, step.control, step.files);
        break;
      case ScriptStep::Kind::kTray:
        if (hooks.tray) hooks.tray(step.trayCommand);
        break;
      case ScriptStep::Kind::kMenu:
        // Gets both values, since the command is 0 for close as well; the flag has to be looked at
        // first.
        if (hooks.menu) hooks.menu(step.menuCommand, step.menuClose);
        break;
      case ScriptStep::Kind::kHover:
        if (hooks.hover) hooks.hover(step.windowClass, step.control);
        break;
      case ScriptStep::Kind::kEmoji:
        if (hooks.emoji) hooks.emoji();
        break;
      case ScriptStep::Kind::kHoverItem:
        if (hooks.hoverItem) hooks.hoverItem(step.windowClass, step.control, step.itemText);
        break;
      case ScriptStep::Kind::kHoverIn:
      case ScriptStep::Kind::kClickIn:
        // The last argument is true for clickin and false for hoverin, the only difference between
        // the two steps here.
        if (hooks.inItem)
          hooks.inItem(step.windowClass, step.control, step.itemText, step.rowControl,
                       step.controlIndex, step.kind == ScriptStep::Kind::kClickIn);
        break;
      case ScriptStep::Kind::kChooseFile:
        // The test for an empty list guards files[0]; ParseStep stores exactly one name for this
        // kind.
        if (hooks.chooseFile && !step.files.empty()) hooks.chooseFile(step.files[0]);
        break;
    }
  }
  // Equals the number of steps when no wait ended the run; a smaller number points at the wait
  // that did.
  return ran;
}

std::vector<std::string> ScriptFile::CommandNames() {
  std::vector<std::string> names;
  // Follows the table's order and includes a name once per row, so app.MeetingState and
  // app.ShowJoinOption come out twice. Built-in words such as wait and click are not in the table
  // and so not in the result.
  for (const Command& c : Commands()) names.emplace_back(c.name);
  return names;
}

}  // namespace sim
