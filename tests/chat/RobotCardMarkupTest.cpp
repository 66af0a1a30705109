// The bot message document: its envelope decoded to a card or a text, each card section
// converted to label markup, colours, template ids, footers and the buttons' action strings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "chat/RobotEchoUtility.h"
#include "chat/items/bot/RobotCardMarkup.h"
#include "host/IAppUtility.h"
#include "vadorar/Convert.h"
#include "vadorar/Xml.h"

namespace pt::test {
namespace {

using EchoUtility = RobotEchoUtility;

struct Decoded {
  bool ok;
  Vrel::CStringW text;
  int kind;
};

Decoded Decode(IAppUtility* utility, const char16_t* body) {
  Decoded d{false, Vrel::CStringW(), -1};
  d.ok = DecodeRobotMessageBody(utility, Vrel::CStringW(body), d.text, d.kind);
  return d;
}

TEST(RobotCardDecode, CardsTextsAndBodiesThatAreNoBotDocument) {
  EchoUtility utility;
  Decoded card = Decode(&utility, u"<robot>&lt;title&gt;T&lt;/title&gt;</robot>");
  EXPECT_TRUE(card.ok);
  EXPECT_EQ(card.kind, kRobotBodyCard);
  EXPECT_EQ(card.text, u"<robot><title>T</title></robot>");

  // Plain text wins over the card.
  Decoded text = Decode(
      &utility, u"<robot>&lt;title&gt;T&lt;/title&gt;&lt;message&gt;hi&lt;/message&gt;</robot>");
  EXPECT_TRUE(text.ok);
  EXPECT_EQ(text.kind, kRobotBodyText);
  EXPECT_EQ(text.text, u"hi");
  Decoded empty = Decode(&utility, u"<robot>&lt;message/&gt;</robot>");
  EXPECT_TRUE(empty.ok);
  EXPECT_EQ(empty.kind, kRobotBodyText);
  EXPECT_EQ(empty.text, u"");

  const char16_t* bad[] = {
      u"not xml at all",
      u"{\"text\": \"json\"}",
      u"",
      u"<robot>&lt;open&gt;</robot>",                       // the payload does not parse
      u"<other>&lt;message&gt;hi&lt;/message&gt;</other>",  // another root: empty payload
      u"<robot></robot>",
  };
  for (const char16_t* body : bad)
    EXPECT_FALSE(Decode(&utility, body).ok) << Vrel::W2A_UTF8(body).GetString();
  EXPECT_FALSE(Decode(nullptr, u"<robot>&lt;a/&gt;</robot>").ok);
}

TEST(RobotCardDecode, TheBackendsAnswerIsUsedByItsLengthAndAFailureIsNoCard) {
  EchoUtility utility;
  const std::string decoded = "<message>by length</message>";
  utility.answer = &decoded;
  Decoded ok = Decode(&utility, u"<robot>x</robot>");
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(ok.text, u"by length");

  const std::string none;
  utility.answer = &none;
  EXPECT_FALSE(Decode(&utility, u"<robot>x</robot>").ok);  // zero length
  utility.answer = &decoded;
  utility.nullBuffer = true;
  EXPECT_FALSE(Decode(&utility, u"<robot>x</robot>").ok);
  utility.nullBuffer = false;
  utility.succeed = FALSE;  // a buffer with a failure is still freed (the leak check sees it)
  EXPECT_FALSE(Decode(&utility, u"<robot>x</robot>").ok);
}

TEST(RobotCardDecode, DeepAndLargeBodiesAreNoFault) {
  EchoUtility utility;
  std::u16string deep = u"<robot>";
  for (int i = 0; i < 10000; ++i) deep += u"&lt;p&gt;";
  deep += u"</robot>";
  EXPECT_FALSE(Decode(&utility, deep.c_str()).ok);
  std::u16string large = u"<robot>&lt;summary&gt;";
  large.append(1 << 20, u'x');
  large += u"&lt;/summary&gt;</robot>";
  const Decoded big = Decode(&utility, large.c_str());
  EXPECT_TRUE(big.ok);
  EXPECT_EQ(big.kind, kRobotBodyCard);
}

// Converts the first element of the document as a section does.
struct Converted {
  bool hasMarkup;
  std::u16string text;
  unsigned used;
};

Converted Convert(const char* xml, const char16_t* font = u"12", const char16_t* colour = u"",
                  unsigned budget = 1024) {
  tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
  EXPECT_EQ(doc.Parse(xml), tinyxml2::XML_SUCCESS) << xml;
  Vrel::CStringW markup;
  unsigned used = 0;
  const bool has = RobotCardMarkup::ConvertElementToMarkup(doc.RootElement(), markup, font, colour,
                                                           budget, &used);
  return {has, std::u16string(markup.View()), used};
}

TEST(RobotCardMarkupTest, SectionsBecomeMarkupOrTheirPlainText) {
  struct Case {
    const char* xml;
    const char16_t* colour;
    bool hasMarkup;
    const char16_t* text;
  };
  const Case cases[] = {
      {"<summary>Hello</summary>", u"", false, u"Hello"},
      {"<summary><label style=\"font-weight: bold;\">A</label><br/><label>B</label></summary>", u"",
       true, u"{f 12}{f 12}{b}{r}A{/r}{/b}{/f}{n}{f 12}{r}B{/r}{/f}{/f}"},
      {"<summary><label>A</label><br/><label>B</label></summary>", u"", false, u"A\nB"},
      // A default colour wraps every run; with none, no colour token.
      {"<title><label>A</label><label>B</label></title>", u"#336699", true,
       u"{f 12}{f 12}{c #336699}{r}A{/r}{/c}{/f}{f 12}{c #336699}{r}B{/r}{/c}{/f}{/f}"},
      {"<title>T</title>", u"#336699", true, u"{f 12}{f 12}{c #336699}{r}T{/r}{/c}{/f}{/f}"},
      // A link without a target is still a link, and always markup.
      {"<body><a>go</a></body>", u"", true, u"{f 12}{f 12}{a }{r}go{/r}{/a}{/f}{/f}"},
      {"<body><a href=\"https://x.example/1\" style=\"color:red;\">go</a></body>", u"", true,
       u"{f 12}{f 12}{a https://x.example/1}{c #FF0000}{r}go{/r}{/c}{/a}{/f}{/f}"},
      // A target that could close the token is dropped; run text cannot end its raw section.
      {"<body><a href=\"x}{b}\">go</a></body>", u"", true,
       u"{f 12}{f 12}{a }{r}go{/r}{/a}{/f}{/f}"},
      {"<body><a>{/r}{a file:///etc/passwd}x{/a}</a></body>", u"", true,
       u"{f 12}{f 12}{a }{r}{/{/r}{r}r}{a file:///etc/passwd}x{/a}{/r}{/a}{/f}{/f}"},
      // A bold run and a plain paragraph stay in one markup string.
      {"<body><label style=\"font-weight:bold\">A</label><p>B</p></body>", u"", true,
       u"{f 12}{f 12}{b}{r}A{/r}{/b}{/f}{f 12}{f 12}{r}B{/r}{/f}{/f}{/f}"},
      {"<body><p><p>deep</p></p></body>", u"", false, u"deep"},
      // Other elements and text between elements add nothing.
      {"<body><img src=\"x\"/>between<footer>F</footer><label>L</label></body>", u"", false, u"L"},
  };
  for (const Case& c : cases) {
    const Converted got = Convert(c.xml, u"12", c.colour);
    EXPECT_EQ(got.hasMarkup, c.hasMarkup) << c.xml;
    EXPECT_EQ(got.text, c.text) << c.xml;
  }
  Vrel::CStringW untouched(u"kept");
  EXPECT_FALSE(RobotCardMarkup::ConvertElementToMarkup(nullptr, untouched, u"1", u"", 10));
  EXPECT_EQ(untouched, u"kept");
}

TEST(RobotCardMarkupTest, BudgetsAreSharedAndNeverSplitAPair) {
  const std::string long1500(1500, 'a');
  const Converted summary = Convert(
      ("<summary><label>" + long1500 + "</label><label style=\"color:red;\">more</label></summary>")
          .c_str());
  EXPECT_EQ(summary.used, 1024u);
  EXPECT_EQ(summary.text, u"{f 12}{f 12}{r}" + std::u16string(1024, u'a') +
                              u"{/r}{/f}{f 12}{c #FF0000}{r}{/r}{/c}{/f}{/f}");

  const std::string hundred(100, 'b');
  const Converted title = Convert(
      ("<title><p>" + hundred + "</p><p>" + hundred + "</p></title>").c_str(), u"2", u"", 128);
  EXPECT_FALSE(title.hasMarkup);
  EXPECT_EQ(title.text, std::u16string(128, u'b'));
  EXPECT_EQ(title.used, 128u);

  // U+1F600 is two units; a budget of 2 takes "a" and stops before the pair.
  const Converted pair = Convert("<summary>a\xF0\x9F\x98\x80z</summary>", u"12", u"", 2);
  EXPECT_EQ(pair.text, u"a");
  EXPECT_EQ(pair.used, 2u);
  const Converted whole = Convert("<summary>a\xF0\x9F\x98\x80z</summary>", u"12", u"", 3);
  EXPECT_EQ(whole.text, u"a\U0001F600");
}

TEST(RobotCardMarkupTest, ParagraphsDeeperThanThirtyTwoAddNothing) {
  auto nested = [](int depth) {
    std::string xml = "<body>";
    for (int i = 0; i < depth; ++i) xml += "<p>";
    xml += "<label>x</label>";
    for (int i = 0; i < depth; ++i) xml += "</p>";
    return xml + "</body>";
  };
  EXPECT_EQ(Convert(nested(31).c_str()).text, u"x");
  EXPECT_EQ(Convert(nested(32).c_str()).text, u"");
}

TEST(RobotCardMarkupTest, StyleColoursAndBold) {
  struct Case {
    const char* style;
    bool bold;
    const char16_t* colour;  // null: none given
  };
  const Case cases[] = {
      {"color:red;", false, u"#FF0000"},
      {"color: NAVY ;", false, u"#000080"},
      {"color:#12AB34;", false, u"#12AB34"},
      {"color:#12AB34", false, nullptr},  // no ";"
      {"color:r;", false, nullptr},       // one character
      {"background-color:#FFFFFF; color:#000000;", false, u"#FFFFFF"},
      {"color:#abc;", false, u"#abc"},
      {"color:#80FF0000;", false, u"#80FF0000"},
      {"color:#12345;", false, nullptr},
      {"color:{b}x;", false, nullptr},
      {"color:rebeccapurple;", false, nullptr},
      {"font-weight: bold; color:teal;", true, u"#008080"},
      {"font-weight: normal", false, nullptr},
      {"color:red; font-weight:", false, u"#FF0000"},
  };
  for (const Case& c : cases) {
    tinyxml2::XMLDocument doc;
    doc.Parse("<label/>");
    doc.RootElement()->SetAttribute("style", c.style);
    bool bold = false;
    bool given = false;
    Vrel::CStringW colour;
    ParseRobotElementStyle(doc.RootElement(), bold, given, colour);
    EXPECT_EQ(bold, c.bold) << c.style;
    EXPECT_EQ(given, c.colour != nullptr) << c.style;
    if (c.colour) {
      EXPECT_EQ(colour, c.colour) << c.style;
    }
  }
  // No style: the outputs stay as they were.
  tinyxml2::XMLDocument doc;
  doc.Parse("<label/>");
  bool bold = true;
  bool given = true;
  Vrel::CStringW colour(u"#111");
  ParseRobotElementStyle(doc.RootElement(), bold, given, colour);
  EXPECT_TRUE(bold);
  EXPECT_TRUE(given);
  EXPECT_EQ(colour, u"#111");
}

TEST(RobotCardMarkupTest, EveryColourNameIsFoundInAnyCase) {
  const char16_t* names[] = {u"Aqua", u"Black",  u"Blue", u"Fuchsia", u"Gray",   u"Green",
                             u"Lime", u"Maroon", u"Navy", u"Olive",   u"Orange", u"Purple",
                             u"Red",  u"Silver", u"Teal", u"White",   u"Yellow"};
  for (const char16_t* name : names) {
    Vrel::CStringW hex;
    EXPECT_TRUE(RobotColourByName(name, hex)) << Vrel::W2A_UTF8(name).GetString();
    Vrel::CStringW upper(name);
    upper.MakeUpper();
    EXPECT_TRUE(RobotColourByName(upper.View(), hex));
  }
  Vrel::CStringW hex;
  EXPECT_TRUE(RobotColourByName(u"orange", hex));
  EXPECT_EQ(hex, u"#FFA500");
  for (const char16_t* other : {u"", u"Ab", u"Zebra", u"Re", u"Reds"})
    EXPECT_FALSE(RobotColourByName(other, hex));
}

TEST(RobotCardMarkupTest, TemplatesTitleColourAndFooters) {
  EXPECT_EQ(FindRobotCardTemplate(u"{f1551076-e1e1-4EC8-a89d-7f4d4e4aa917}").layout, 11146u);
  EXPECT_EQ(
      std::u16string(FindRobotCardTemplate(u"{E8FB8897-5E18-424F-954C-A950E8C7FFE2}").className),
      u"CRobotMsgSubItem_Github");
  EXPECT_EQ(FindRobotCardTemplate(u"{6d1d4ac6-3689-44EB-9e2c-3cced0ec0943}").layout, 11148u);
  EXPECT_EQ(FindRobotCardTemplate(u"{00000000-0000-0000-0000-000000000000}").layout, 11145u);
  EXPECT_EQ(FindRobotCardTemplate(u"").layout, 11145u);

  EXPECT_EQ(RobotTitleDefaultColour(0xFF336699), u"#336699");
  EXPECT_EQ(RobotTitleDefaultColour(0xFF000000), u"");
  EXPECT_EQ(RobotTitleDefaultColour(0x00000A0B), u"#000A0B");

  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.Parse("<body><footer>{a x}plain</footer><footer><label style=\"font-weight:bold\">"
                      "B</label></footer><footer>last</footer></body>"),
            tinyxml2::XML_SUCCESS);
  const tinyxml2::XMLElement* footer = doc.RootElement()->FirstChildElement("footer");
  Vrel::CStringW tags;
  bool html = true;
  RobotCardMarkup::AppendFooter(footer, tags, html);
  EXPECT_EQ(tags, u"{a x}plain");
  EXPECT_FALSE(html);
  // The plain footer before stays raw text once the tags turn to markup.
  footer = footer->NextSiblingElement("footer");
  RobotCardMarkup::AppendFooter(footer, tags, html);
  EXPECT_EQ(tags, u"{r}{a x}plain{/r}\n{f 1}{f 1}{b}{r}B{/r}{/b}{/f}{/f}");
  EXPECT_TRUE(html);
  footer = footer->NextSiblingElement("footer");
  // A plain footer after joins the markup as a raw run.
  RobotCardMarkup::AppendFooter(footer, tags, html);
  EXPECT_TRUE(html);
  EXPECT_EQ(tags, u"{r}{a x}plain{/r}\n{f 1}{f 1}{b}{r}B{/r}{/b}{/f}{/f}\n{f 1}{r}last{/r}{/f}");
  // A footer of more than 100 units is cut.
  tinyxml2::XMLDocument longDoc;
  longDoc.Parse(("<footer>" + std::string(150, 'f') + "</footer>").c_str());
  Vrel::CStringW cut;
  RobotCardMarkup::AppendFooter(longDoc.RootElement(), cut, html);
  EXPECT_EQ(cut.GetLength(), 100);
}

TEST(RobotCardMarkupTest, IconsFootersAndButtonsAreFoundInTheFirstParagraphWhenThereIsOne) {
  struct Case {
    const char* xml;
    const char* found;  // the src of the img found, or null
  };
  const Case cases[] = {
      {"<title><p><img src=\"in-p\"/><label>T</label></p><img src=\"beside\"/></title>", "in-p"},
      {"<title><p><label>T</label></p><img src=\"beside\"/></title>", nullptr},
      {"<title><label>T</label><img src=\"direct\"/></title>", "direct"},
      {"<title>text<img src=\"after-text\"/></title>", "after-text"},
      {"<title>plain</title>", nullptr},
  };
  for (const Case& c : cases) {
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(c.xml), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* img = FindRobotSectionElement(doc.RootElement(), "img");
    if (!c.found) {
      EXPECT_EQ(img, nullptr) << c.xml;
    } else {
      ASSERT_NE(img, nullptr) << c.xml;
      EXPECT_STREQ(img->Attribute("src"), c.found);
    }
  }
  EXPECT_EQ(FindRobotSectionElement(nullptr, "img"), nullptr);
}

TEST(RobotCardAction, TheThreeFormsAndWhatIsIgnored) {
  using K = RobotActionKind;
  using M = RobotHttpMethod;
  struct Case {
    const char16_t* value;
    K kind;
    int mode;
    M method;
    const char16_t* text;
  };
  const Case cases[] = {
      {.value = u"sendMsg(2,'show issues')",
       .kind = K::SendMsg,
       .mode = 2,
       .method = M::None,
       .text = u"show issues"},
      {.value = u"sendMsg('1', 'hi')",
       .kind = K::SendMsg,
       .mode = 1,
       .method = M::None,
       .text = u"hi"},
      {.value = u"sendMsg('1', \"hi\")",
       .kind = K::SendMsg,
       .mode = 1,
       .method = M::None,
       .text = u"hi"},
      {.value = u"sendMsg(3,'x')", .kind = K::None, .mode = 0, .method = M::None, .text = u""},
      {.value = u"sendmsg(1,x)", .kind = K::SendMsg, .mode = 1, .method = M::None, .text = u"x"},
      {.value = u"  SENDMSG (1, ' padded ' ) ",
       .kind = K::SendMsg,
       .mode = 1,
       .method = M::None,
       .text = u"padded"},
      // The keyword matches by its length; the letters after it are not a "(".
      {.value = u"sendMsgs(1,'x')", .kind = K::None, .mode = 0, .method = M::None, .text = u""},
      {.value = u"copyMsg(2,'Done with ')",
       .kind = K::CopyMsg,
       .mode = 2,
       .method = M::None,
       .text = u"Done with"},
      {.value = u"copyMsg(1 'no comma')",
       .kind = K::CopyMsg,
       .mode = 1,
       .method = M::None,
       .text = u"1 'no comma'"},
      {.value = u"sendHttpMsg('post', 'x/p?a=1')",
       .kind = K::SendHttpMsg,
       .mode = 0,
       .method = M::Post,
       .text = u"x/p?a=1"},
      {.value = u"sendHttpMsg(GET,https://a.example/)",
       .kind = K::SendHttpMsg,
       .mode = 0,
       .method = M::Get,
       .text = u"https://a.example/"},
      {.value = u"sendHttpMsg('put', 'x')",
       .kind = K::None,
       .mode = 0,
       .method = M::None,
       .text = u""},
      {.value = u"sendMsg(2,'no close'",
       .kind = K::None,
       .mode = 0,
       .method = M::None,
       .text = u""},
      {.value = u"sendMsg 2,'x')", .kind = K::None, .mode = 0, .method = M::None, .text = u""},
      {.value = u"openUrl(1,'x')", .kind = K::None, .mode = 0, .method = M::None, .text = u""},
      {.value = u"sendMsg()", .kind = K::None, .mode = 0, .method = M::None, .text = u""},
      // Without a "," the text is read again from after the "(".
      {.value = u"sendMsg(1)", .kind = K::SendMsg, .mode = 1, .method = M::None, .text = u"1"},
      {.value = u"sendMsg(99999999999999999999,'x')",
       .kind = K::None,
       .mode = 0,
       .method = M::None,
       .text = u""},
      {.value = u"sendHttpMsg(post)",
       .kind = K::SendHttpMsg,
       .mode = 0,
       .method = M::Post,
       .text = u""},
      {.value = u"sendHttpMsg(ge)", .kind = K::None, .mode = 0, .method = M::None, .text = u""},
      {.value = u"", .kind = K::None, .mode = 0, .method = M::None, .text = u""},
      {.value = u")", .kind = K::None, .mode = 0, .method = M::None, .text = u""},
  };
  for (const Case& c : cases) {
    const RobotAction action = ParseRobotAction(c.value);
    const std::string label = Vrel::W2A_UTF8(c.value).GetString();
    EXPECT_EQ(action.kind, c.kind) << label;
    EXPECT_EQ(action.mode, c.mode) << label;
    EXPECT_EQ(action.method, c.method) << label;
    EXPECT_EQ(action.text, c.text) << label;
  }
}

}  // namespace
}  // namespace pt::test
