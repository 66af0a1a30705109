#pragma once
// A bot message's document: the envelope the backend stores, the card document inside it,
// the rich-text markup of each card section, the card layout a template id selects and the
// action strings of the card's buttons.

#include <string_view>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace tinyxml2 {
class XMLElement;
}
class IAppUtility;

// Message kinds a bot body decodes to.
constexpr int kRobotBodyText = 0;
constexpr int kRobotBodyCard = 11;

// True with kind 11 and the card document in `text`, or kind 0 and the text of the
// document's `message`; false when the body is no bot document (kind then means nothing).
// The backend's utility object is the app interface's.
bool DecodeRobotMessageBody(const Vrel::CStringW& body, Vrel::CStringW& text, int& kind);
// The same with the utility object given (none: false).
bool DecodeRobotMessageBody(IAppUtility* utility, const Vrel::CStringW& body, Vrel::CStringW& text,
                            int& kind);

// The element's "style": bold, and a colour as "#" and hex digits. Nothing is written when the
// attribute is missing or empty; a colour that is no colour name and no "#" with 3, 6 or 8 hex
// digits is not given.
void ParseRobotElementStyle(const tinyxml2::XMLElement* element, bool& bold, bool& colourGiven,
                            Vrel::CStringW& colour);
// The hex form ("#RRGGBB") of a colour name, any case; false for a name not in the table.
bool RobotColourByName(std::u16string_view name, Vrel::CStringW& hex);

// The first child named `name` (an "img", "footer" or "button") of the section or, when the
// section's first child is a "p", of that "p" instead; null when there is none.
const tinyxml2::XMLElement* FindRobotSectionElement(const tinyxml2::XMLElement* section,
                                                    const char* name);

// The card class and layout a template id selects (any case; anything else: the generic card).
struct RobotCardTemplate {
  const char16_t* className;
  UINT layout;
};
RobotCardTemplate FindRobotCardTemplate(std::u16string_view templateId);

// How each card section is converted: the label it is shown in, its font and its budget of
// UTF-16 code units.
struct RobotSectionParams {
  const char16_t* label;
  const char16_t* font;
  unsigned budget;
};
constexpr RobotSectionParams kRobotTitleSection{u"title", u"2", 128};
constexpr RobotSectionParams kRobotSummarySection{u"summary", u"12", 1024};
constexpr RobotSectionParams kRobotBodySection{u"desc", u"12", 2048};
constexpr RobotSectionParams kRobotFooterSection{u"tags", u"1", 100};
// The title's default colour from its label's text colour: "#RRGGBB", or empty when black.
Vrel::CStringW RobotTitleDefaultColour(DWORD textColour);

// Converts section content to label markup for the card row.
class RobotCardMarkup {
 public:
  // Appends the element's text to `markup`: its markup when it has any (the result), else its
  // plain text. `used` receives the code units of the budget spent. No element: false,
  // nothing appended.
  static bool ConvertElementToMarkup(const tinyxml2::XMLElement* element, Vrel::CStringW& markup,
                                     const Vrel::CStringW& font,
                                     const Vrel::CStringW& defaultColour, unsigned budget,
                                     unsigned* used = nullptr);
  // Converts a footer on its own and joins it to the text of "tags" (after a line feed when
  // that has text); `html` follows the footer, except that tags once in markup stay markup
  // (plain footers join them as raw runs).
  static void AppendFooter(const tinyxml2::XMLElement* footer, Vrel::CStringW& tags, bool& html);
};

// A button's action string read.
enum class RobotActionKind { None, SendMsg, CopyMsg, SendHttpMsg };
enum class RobotHttpMethod { None, Get, Post };
struct RobotAction {
  RobotActionKind kind = RobotActionKind::None;
  int mode = 0;  // 1 or 2 for SendMsg and CopyMsg
  RobotHttpMethod method = RobotHttpMethod::None;
  Vrel::CStringW text;  // the message text, or the request address
};
// An action string that is none of the three forms, or a mode other than 1 or 2: kind None.
RobotAction ParseRobotAction(const Vrel::CStringW& onclick);
