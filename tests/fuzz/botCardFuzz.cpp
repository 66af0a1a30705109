// A bot message's body with any content: decoded as the envelope (the payload handed back as
// it came), then the card document's sections converted to markup within their budgets, its
// footers joined, its buttons' action strings read and POST addresses split, and the card
// control built from it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "chat/RobotEchoUtility.h"
#include "chat/items/bot/RobotCardMarkup.h"
#include "chat/items/bot/RobotMsgSubItem.h"
#include "host/IAppUtility.h"
#include "vadorar/Xml.h"
#include "win32/Utf.h"

namespace {

// Converts a section; the budget is never overspent and plain text stays within it.
void Section(const tinyxml2::XMLElement* element, const RobotSectionParams& params,
             const Vrel::CStringW& colour) {
  Vrel::CStringW text;
  unsigned used = 0;
  const bool hasMarkup = RobotCardMarkup::ConvertElementToMarkup(element, text, params.font, colour,
                                                                 params.budget, &used);
  PTUI_FUZZ_CHECK(used <= params.budget, "no more than the budget is used");
  if (!hasMarkup)
    PTUI_FUZZ_CHECK(text.GetLength() <= static_cast<int>(params.budget) + 4096,
                    "plain text is the runs within the budget and line breaks");
}

void Card(const Vrel::CStringW& document) {
  const std::string utf8 = pt::Utf16ToUtf8(document.View());
  tinyxml2::XMLDocument card(true, tinyxml2::PRESERVE_WHITESPACE);
  if (card.Parse(utf8.data(), utf8.size()) != tinyxml2::XML_SUCCESS) return;
  const tinyxml2::XMLElement* root = card.RootElement();
  if (!root) return;
  if (const tinyxml2::XMLElement* id = root->FirstChildElement("templateId"))
    FindRobotCardTemplate(pt::Utf8ToUtf16(id->GetText() ? id->GetText() : ""));
  // The card control itself, without a window: the parts that need one stay out.
  {
    CRobotMsgSubItem control(nullptr, nullptr, nullptr);
    PTUI_FUZZ_CHECK(control.InitFromXml(root), "a card reads any root");
  }
  Vrel::CStringW tags;
  bool html = false;
  for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const std::string_view name = e->Name() ? e->Name() : "";
    if (name == "title") {
      FindRobotSectionElement(e, "img");
      Section(e, kRobotTitleSection, RobotTitleDefaultColour(0x336699));
    } else if (name == "summary") {
      Section(e, kRobotSummarySection, Vrel::CStringW());
    } else if (name == "body") {
      for (const auto* f = FindRobotSectionElement(e, "footer"); f;
           f = f->NextSiblingElement("footer"))
        RobotCardMarkup::AppendFooter(f, tags, html);
      Section(e, kRobotBodySection, Vrel::CStringW());
    } else if (name == "actions") {
      for (const auto* b = FindRobotSectionElement(e, "button"); b;
           b = b->NextSiblingElement("button")) {
        const char* onclick = b->Attribute("onclick");
        const RobotAction action =
            ParseRobotAction(Vrel::CStringW(pt::Utf8ToUtf16(onclick ? onclick : "")));
        if (action.kind == RobotActionKind::SendMsg || action.kind == RobotActionKind::CopyMsg)
          PTUI_FUZZ_CHECK(action.mode == 1 || action.mode == 2, "only modes 1 and 2 act");
        if (action.kind == RobotActionKind::SendHttpMsg)
          PTUI_FUZZ_CHECK(action.method != RobotHttpMethod::None, "a request has its method");
        if (action.method == RobotHttpMethod::Post) {
          Vrel::CStringW base;
          std::map<std::u16string, std::u16string> values;
          SplitRobotPostUrl(action.text, base, values);
          PTUI_FUZZ_CHECK(action.text.View().substr(0, base.GetLength()) == base.View(),
                          "the base is the start of the address");
        }
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  pt::test::RobotEchoUtility utility;
  Vrel::CStringW text;
  int kind = -1;
  const bool ok =
      DecodeRobotMessageBody(&utility, Vrel::CStringW(pt::Utf8ToUtf16(bytes)), text, kind);
  if (ok) PTUI_FUZZ_CHECK(kind == kRobotBodyCard || kind == kRobotBodyText, "a card or a text");
  if (ok && kind == kRobotBodyCard) Card(text);
  // The input also as the card document itself.
  Card(Vrel::CStringW(pt::Utf8ToUtf16(bytes)));
  pt::fuzz::EndInput();
  return 0;
}
