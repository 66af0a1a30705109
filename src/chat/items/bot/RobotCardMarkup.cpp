#include "chat/items/bot/RobotCardMarkup.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "host/IAppUtility.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Xml.h"
#include "win32/Utf.h"

namespace {

using tinyxml2::XMLElement;

// Deeper paragraphs than this add nothing: a remote document cannot run the stack out.
constexpr int kMaxParagraphDepth = 32;

struct ColourName {
  std::u16string_view name;
  const char16_t* hex;
};
// Sorted by name (no case) for the binary search.
constexpr ColourName kColourNames[] = {
    {u"aqua", u"#00FFFF"},    {u"black", u"#000000"},  {u"blue", u"#0000FF"},
    {u"fuchsia", u"#FF00FF"}, {u"gray", u"#808080"},   {u"green", u"#008000"},
    {u"lime", u"#00FF00"},    {u"maroon", u"#800000"}, {u"navy", u"#000080"},
    {u"olive", u"#808000"},   {u"orange", u"#FFA500"}, {u"purple", u"#800080"},
    {u"red", u"#FF0000"},     {u"silver", u"#C0C0C0"}, {u"teal", u"#008080"},
    {u"white", u"#FFFFFF"},   {u"yellow", u"#FFFF00"},
};

char16_t CardMarkupLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

// Compares `a` without case against `b`, which is lower case already.
int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = CardMarkupLower(a[i]);
    if (x != b[i]) return x < b[i] ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool CardMarkupStartsWithNoCase(std::u16string_view text, size_t at,
                                std::u16string_view lowerPrefix) {
  return at <= text.size() && text.size() - at >= lowerPrefix.size() &&
         CompareNoCase(text.substr(at, lowerPrefix.size()), lowerPrefix) == 0;
}

bool IsHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "#" and 3, 6 or 8 hex digits: nothing else reaches a colour token.
bool IsHexColour(std::u16string_view value) {
  const size_t digits = value.size() - 1;
  if (value.empty() || value[0] != u'#' || (digits != 3 && digits != 6 && digits != 8))
    return false;
  return std::all_of(value.begin() + 1, value.end(), IsHexDigit);
}

bool IsBlank(char16_t c) { return c < 33; }

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

Vrel::CStringW Utf16(const char* utf8) {
  return utf8 ? Vrel::CStringW(pt::Utf8ToUtf16(utf8)) : Vrel::CStringW();
}

Vrel::CStringW AttributeText(const XMLElement* element, const char* name) {
  return Utf16(element->Attribute(name));
}

// Run text inside "{r}": a "{/r}" in it is split so the raw section cannot end early.
void AppendRaw(std::u16string& markup, std::u16string_view text) {
  constexpr std::u16string_view kEnd = u"{/r}";
  size_t from = 0;
  for (size_t at = text.find(kEnd); at != std::u16string_view::npos; at = text.find(kEnd, from)) {
    markup.append(text.substr(from, at - from));
    markup.append(u"{/{/r}{r}r}");
    from = at + kEnd.size();
  }
  markup.append(text.substr(from));
}

bool HasBraces(const Vrel::CStringW& text) {
  return text.View().find_first_of(u"{}") != std::u16string_view::npos;
}

struct Conversion {
  std::u16string markup;
  std::u16string plain;
  bool hasMarkup = false;
  unsigned remaining = 0;
};

class Converter {
 public:
  Converter(std::u16string_view font, std::u16string_view defaultColour)
      : font_(font), defaultColour_(defaultColour) {}

  void Convert(const XMLElement* element, Conversion& out, int depth) const {
    OpenFont(out);
    const tinyxml2::XMLNode* first = element->FirstChild();
    if (!first || first->ToText()) {
      Run(element, out);
    } else {
      for (const XMLElement* child = element->FirstChildElement(); child;
           child = child->NextSiblingElement()) {
        const std::string_view name = child->Name() ? child->Name() : "";
        if (name == "label") {
          Run(child, out);
        } else if (name == "a") {
          Link(child, out);
        } else if (name == "br") {
          out.markup += u"{n}";
          out.plain += u'\n';
        } else if (name == "p" && depth + 1 < kMaxParagraphDepth) {
          Conversion paragraph;
          paragraph.remaining = out.remaining;
          Convert(child, paragraph, depth + 1);
          out.markup += paragraph.markup;
          out.plain += paragraph.plain;
          out.remaining = paragraph.remaining;
          out.hasMarkup = out.hasMarkup || paragraph.hasMarkup;
        }
      }
    }
    out.markup += u"{/f}";
  }

 private:
  void OpenFont(Conversion& out) const {
    out.markup += u"{f ";
    out.markup += font_;
    out.markup += u'}';
  }

  // Opens the style's tokens; answers whether a colour was opened.
  bool OpenStyle(const XMLElement* element, Conversion& out, bool& bold) const {
    bool colourGiven = false;
    Vrel::CStringW colour;
    bold = false;
    ParseRobotElementStyle(element, bold, colourGiven, colour);
    if (bold) {
      out.markup += u"{b}";
      out.hasMarkup = true;
    }
    const std::u16string_view shown = colourGiven ? colour.View() : defaultColour_;
    if (shown.empty()) return false;
    out.markup += u"{c ";
    out.markup += shown;
    out.markup += u'}';
    out.hasMarkup = true;
    return true;
  }

  static void CloseStyle(Conversion& out, bool bold, bool coloured) {
    if (coloured) out.markup += u"{/c}";
    if (bold) out.markup += u"{/b}";
  }

  void Run(const XMLElement* element, Conversion& out) const {
    OpenFont(out);
    bool bold = false;
    const bool coloured = OpenStyle(element, out, bold);
    RunText(element, out);
    CloseStyle(out, bold, coloured);
    out.markup += u"{/f}";
  }

  void Link(const XMLElement* element, Conversion& out) const {
    out.hasMarkup = true;
    Vrel::CStringW href = AttributeText(element, "href");
    // A target that could close the link token early is no target.
    if (HasBraces(href)) href.Empty();
    OpenFont(out);
    out.markup += u"{a ";
    out.markup += href.View();
    out.markup += u'}';
    bool bold = false;
    const bool coloured = OpenStyle(element, out, bold);
    RunText(element, out);
    CloseStyle(out, bold, coloured);
    out.markup += u"{/a}{/f}";
  }

  static void RunText(const XMLElement* element, Conversion& out) {
    out.markup += u"{r}";
    const Vrel::CStringW text = Utf16(element->GetText());
    std::u16string_view shown = text.View();
    if (out.remaining > shown.size()) {
      out.remaining -= static_cast<unsigned>(shown.size());
    } else {
      size_t cut = out.remaining;
      // Never half a surrogate pair: stop before a high surrogate whose partner is cut off.
      if (cut > 0 && cut < shown.size() && shown[cut - 1] >= 0xD800 && shown[cut - 1] <= 0xDBFF)
        --cut;
      shown = shown.substr(0, cut);
      out.remaining = 0;
    }
    AppendRaw(out.markup, shown);
    out.plain.append(shown);
    out.markup += u"{/r}";
  }

  std::u16string_view font_;
  std::u16string_view defaultColour_;
};

// The decoding itself; the caller's guard turns a fault raised in it into false.
bool Decode(IAppUtility* utility, const Vrel::CStringW& body, Vrel::CStringW& text, int& kind) {
  kind = kRobotBodyCard;
  const std::string envelopeText = pt::Utf16ToUtf8(body.View());
  tinyxml2::XMLDocument envelope(true, tinyxml2::PRESERVE_WHITESPACE);
  if (envelope.Parse(envelopeText.data(), envelopeText.size()) != tinyxml2::XML_SUCCESS)
    return false;
  const XMLElement* root = envelope.RootElement();
  if (!root) return false;
  std::string_view payload;
  if (root->Name() && std::string_view(root->Name()) == "robot" && root->GetText())
    payload = root->GetText();

  if (!utility) return false;
  char* decoded = nullptr;
  int decodedLength = 0;
  const BOOL ok = utility->DecodeBuffer(payload.data(), static_cast<int>(payload.size()), &decoded,
                                        &decodedLength);
  // The buffer is the backend's allocation: freed whatever the answer was.
  const std::unique_ptr<char, decltype(&std::free)> owned(decoded, &std::free);
  if (!ok || !decoded || decodedLength <= 0) return false;
  // By its length: the buffer need not end in zero.
  std::u16string wrapped = u"<robot>";
  wrapped += pt::Utf8ToUtf16(std::string_view(decoded, static_cast<size_t>(decodedLength)));
  wrapped += u"</robot>";
  text = Vrel::CStringW(wrapped);

  const std::string cardText = pt::Utf16ToUtf8(wrapped);
  tinyxml2::XMLDocument card(true, tinyxml2::PRESERVE_WHITESPACE);
  if (card.Parse(cardText.data(), cardText.size()) != tinyxml2::XML_SUCCESS) return false;
  const XMLElement* cardRoot = card.RootElement();
  if (!cardRoot) return false;
  if (const XMLElement* message = cardRoot->FirstChildElement("message")) {
    text = Utf16(message->GetText());
    kind = kRobotBodyText;
  }
  return true;
}

// A position past the last character of `text` reads as the terminating zero.
char16_t At(std::u16string_view text, size_t at) { return at < text.size() ? text[at] : u'\0'; }

// Advances over blanks (below 33, not the end) and over `c`.
void Skip(std::u16string_view text, size_t& at, char16_t c) {
  while (at < text.size() && (IsBlank(text[at]) || text[at] == c)) ++at;
}

// A decimal number as the C library reads one (blanks, a sign, digits); a value beyond the
// range saturates. No digits: 0, and the cursor stays.
long ReadNumber(std::u16string_view text, size_t& at) {
  size_t i = at;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  bool negative = false;
  if (At(text, i) == u'+' || At(text, i) == u'-') negative = text[i++] == u'-';
  if (!(At(text, i) >= u'0' && At(text, i) <= u'9')) return 0;
  long value = 0;
  for (; At(text, i) >= u'0' && At(text, i) <= u'9'; ++i)
    value = std::min<long>(value * 10 + (text[i] - u'0'), 0x7FFFFFFF);
  at = i;
  return negative ? -value : value;
}

// An argument before use: trimmed, and one pair of outer quotes taken off.
Vrel::CStringW Argument(std::u16string_view text) {
  text = Trimmed(text);
  if (text.size() >= 2 && (text.front() == u'\'' || text.front() == u'"') &&
      text.back() == text.front())
    text = Trimmed(text.substr(1, text.size() - 2));
  return Vrel::CStringW(text);
}

// Everything from `at` up to the last character (the closing parenthesis).
std::u16string_view UpToLast(std::u16string_view text, size_t at) {
  return at < text.size() - 1 ? text.substr(at, text.size() - 1 - at) : std::u16string_view();
}

}  // namespace

bool RobotColourByName(std::u16string_view name, Vrel::CStringW& hex) {
  const auto* end = std::end(kColourNames);
  const auto* it = std::lower_bound(std::begin(kColourNames), end, name,
                                    [](const ColourName& entry, std::u16string_view key) {
                                      return CompareNoCase(key, entry.name) > 0;
                                    });
  if (it == end || CompareNoCase(name, it->name) != 0) return false;
  hex = it->hex;
  return true;
}

void ParseRobotElementStyle(const XMLElement* element, bool& bold, bool& colourGiven,
                            Vrel::CStringW& colour) {
  if (!element) return;
  const Vrel::CStringW style = AttributeText(element, "style");
  if (style.IsEmpty()) return;
  const std::u16string_view text = style.View();
  constexpr std::u16string_view kWeight = u"font-weight:";
  if (const size_t at = text.find(kWeight); at != std::u16string_view::npos)
    bold = text.find(u"bold", at + kWeight.size() - 1) != std::u16string_view::npos;
  constexpr std::u16string_view kColour = u"color:";
  const size_t at = text.find(kColour);
  if (at == std::u16string_view::npos) return;
  const size_t from = at + kColour.size();
  const size_t end = text.find(u';', from);
  if (end == std::u16string_view::npos || end - from < 2) return;
  const std::u16string_view value = Trimmed(text.substr(from, end - from));
  Vrel::CStringW hex;
  if (RobotColourByName(value, hex)) {
    colour = hex;
    colourGiven = true;
  } else if (IsHexColour(value)) {
    colour = Vrel::CStringW(value);
    colourGiven = true;
  }
}

const XMLElement* FindRobotSectionElement(const XMLElement* section, const char* name) {
  if (!section || !name) return nullptr;
  const tinyxml2::XMLNode* first = section->FirstChild();
  const XMLElement* paragraph = first ? first->ToElement() : nullptr;
  if (paragraph && paragraph->Name() && std::string_view(paragraph->Name()) == "p")
    section = paragraph;
  return section->FirstChildElement(name);
}

RobotCardTemplate FindRobotCardTemplate(std::u16string_view templateId) {
  struct Entry {
    std::u16string_view id;  // lower case
    RobotCardTemplate card;
  };
  static constexpr Entry kTemplates[] = {
      {u"{f1551076-e1e1-4ec8-a89d-7f4d4e4aa917}", {u"CRobotMsgSubItem_Jira", 11146}},
      {u"{e8fb8897-5e18-424f-954c-a950e8c7ffe2}", {u"CRobotMsgSubItem_Github", 11147}},
      {u"{6d1d4ac6-3689-44eb-9e2c-3cced0ec0943}", {u"CRobotMsgSubItem_Gitlab", 11148}},
  };
  for (const Entry& entry : kTemplates)
    if (CompareNoCase(templateId, entry.id) == 0) return entry.card;
  return {u"CRobotMsgSubItem", 11145};
}

Vrel::CStringW RobotTitleDefaultColour(DWORD textColour) {
  const DWORD rgb = textColour & 0xFFFFFF;
  if (!rgb) return Vrel::CStringW();
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string hex = u"#";
  for (int shift = 20; shift >= 0; shift -= 4) hex += kDigits[(rgb >> shift) & 0xF];
  return Vrel::CStringW(hex);
}

bool RobotCardMarkup::ConvertElementToMarkup(const XMLElement* element, Vrel::CStringW& markup,
                                             const Vrel::CStringW& font,
                                             const Vrel::CStringW& defaultColour, unsigned budget,
                                             unsigned* used) {
  if (!element) return false;
  Conversion conversion;
  conversion.remaining = budget;
  Converter(font.View(), defaultColour.View()).Convert(element, conversion, 0);
  if (used) *used = budget - conversion.remaining;
  markup += Vrel::CStringW(conversion.hasMarkup ? conversion.markup : conversion.plain);
  return conversion.hasMarkup;
}

void RobotCardMarkup::AppendFooter(const XMLElement* footer, Vrel::CStringW& tags, bool& html) {
  Vrel::CStringW converted;
  const bool hasMarkup = ConvertElementToMarkup(footer, converted, kRobotFooterSection.font,
                                                Vrel::CStringW(), kRobotFooterSection.budget);
  if (converted.IsEmpty()) return;
  if (tags.IsEmpty()) {
    tags = converted;
    html = hasMarkup;
    return;
  }
  // Once the tags are markup they stay markup: footers shown plain before become raw text
  // (once), and a plain footer after joins as a raw run, so no footer's text turns into
  // markup and no markup shows as its tokens. Each footer is escaped at most once.
  if (hasMarkup && !html) {
    std::u16string earlier = u"{r}";
    AppendRaw(earlier, tags.View());
    earlier += u"{/r}";
    tags = Vrel::CStringW(earlier);
    html = true;
  }
  tags += u"\n";
  if (html && !hasMarkup) {
    std::u16string run = u"{f 1}{r}";
    AppendRaw(run, converted.View());
    run += u"{/r}{/f}";
    tags += Vrel::CStringW(run);
  } else {
    tags += converted;
  }
}

RobotAction ParseRobotAction(const Vrel::CStringW& onclick) {
  RobotAction action;
  const std::u16string_view value = Trimmed(onclick.View());
  RobotActionKind kind = RobotActionKind::None;
  size_t at = 0;
  if (CardMarkupStartsWithNoCase(value, 0, u"sendmsg")) {
    kind = RobotActionKind::SendMsg;
    at = 7;
  } else if (CardMarkupStartsWithNoCase(value, 0, u"copymsg")) {
    kind = RobotActionKind::CopyMsg;
    at = 7;
  } else if (CardMarkupStartsWithNoCase(value, 0, u"sendhttpmsg")) {
    kind = RobotActionKind::SendHttpMsg;
    at = 11;
  } else {
    return action;
  }
  Skip(value, at, u' ');
  if (At(value, at) != u'(' || value.back() != u')') return action;
  const size_t open = at++;
  Skip(value, at, u'\'');
  if (kind == RobotActionKind::SendHttpMsg) {
    RobotHttpMethod method = RobotHttpMethod::None;
    if (CardMarkupStartsWithNoCase(value, at, u"get")) {
      method = RobotHttpMethod::Get;
      at += 3;
    } else if (CardMarkupStartsWithNoCase(value, at, u"post")) {
      method = RobotHttpMethod::Post;
      at += 4;
    } else {
      return action;
    }
    Skip(value, at, u'\'');
    ++at;  // the separator
    Skip(value, at, u' ');
    action.kind = kind;
    action.method = method;
    action.text = Argument(UpToLast(value, at));
    return action;
  }
  const long mode = ReadNumber(value, at);
  Skip(value, at, u'\'');
  if (At(value, at) == u',') ++at;
  else at = open + 1;
  Skip(value, at, u' ');
  if (mode != 1 && mode != 2) return action;
  action.kind = kind;
  action.mode = static_cast<int>(mode);
  action.text = Argument(UpToLast(value, at));
  return action;
}

bool DecodeRobotMessageBody(IAppUtility* utility, const Vrel::CStringW& body, Vrel::CStringW& text,
                            int& kind) {
  try {
    return Decode(utility, body, text, kind);
  } catch (const std::bad_alloc&) {
    // A body too large to hold is no card: the list shows it as text.
    return false;
  }
}

bool DecodeRobotMessageBody(const Vrel::CStringW& body, Vrel::CStringW& text, int& kind) {
  IYLPTAppAPI* app = GetPTAppAPI();
  return DecodeRobotMessageBody(app ? app->GetAppUtility() : nullptr, body, text, kind);
}
