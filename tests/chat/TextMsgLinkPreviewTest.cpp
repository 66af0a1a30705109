// Link previews under text messages on the signed-in sim, in the open chats' lists: which
// links get a card and in which order, one card per link in a list, meeting links, hidden
// previews, rows that take none, and remote data that is too long or malformed; and the card
// itself: its narrow and wide sizes, the picture's fit, the cut description and a press.

#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/items/LinkUnfurlingPreviewItemUI.h"
#include "chat/items/MeetingLinkSettings.h"
#include "chat/items/TextMsgItemListContext.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/items/TextMsgLinkPreviewUI.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ChatImageUI.h"
#include "controls/ListUIEx.h"
#include "host/IMessengerMessage.h"
#include "duilib/OptionUI.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "support/chat/TextMsgItemListContextTestApi.h"
#include "support/chat/TextMsgLinkPreviewTestApi.h"
#include "support/platform/UiRead.h"
#include "testing/Drawing.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/chat/TextMsgItemTestApi.h"

namespace {

// Both chat ids belong to the sim's data: kLpAlex holds the messages that EditDataSet adds, while
// kLpTeam is opened with the sample's own content by the last fixture.
constexpr WCHAR kLpAlex[] = u"alex@sim.local";
constexpr WCHAR kLpTeam[] = u"design-team@groups.sim.local";
// Message times are in microseconds. A message at second 100 gets kLpBaseUs + 100 * kLpSecond,
// that is 1700300100000000, so the hour between two rows can be set to the second.
constexpr long long kLpBaseUs = 1700300000000000;
constexpr long long kLpSecond = 1000000;

// Joins the unit to itself the given number of times; a count of zero or less gives an empty
// string.
std::string Repeat(const std::string& unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

// EditDataSet supplies the messages, the crawler's answers and the preview texts, and SetUp then
// opens Alex's chat on them. The tests read the rows' cards through CardLinks and the services'
// call logs through Logged. All messages share one list, so a link used in one message can take
// the card from another; a new message needs links of its own unless sharing is the point.
class TextMsgLinkPreviewTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    root["app"]["environment"] = "production";
    const char* me = "ada.quill@sim.local";
    // Four links of the user's own message: two cached, two the crawler fetches (one of them
    // with a picture to download first, so its data comes last).
    Message(root, "lp-four", me,
            "https://d.example/4 https://b.example/2 https://a.example/1 https://c.example/3", 0);
    // One distinct link more than lp-four has. The first of them gets a preview text further down,
    // so a missing card comes from the number of links and not from missing data.
    Message(root, "lp-five", "alex@sim.local",
            "https://f1.example https://f2.example https://f3.example https://f4.example "
            "https://f5.example",
            10);
    // One link written two ways, an hour apart at most; and one more than an hour apart.
    Message(root, "lp-same-1", "alex@sim.local", "see https://same.example/p/", 100);
    // Exactly 3600 seconds after lp-same-1, the last moment at which the earlier row still keeps
    // the card. The pair below is 3601 seconds apart, which is the first moment at which it
    // changes hands.
    Message(root, "lp-same-2", "alex@sim.local", "again http://same.example/p", 100 + 3600);
    Message(root, "lp-late-1", "alex@sim.local", "see https://late.example/q", 8000);
    Message(root, "lp-late-2", "alex@sim.local", "again https://late.example/q", 8000 + 3601);
    Message(root, "lp-meeting", "alex@sim.local",
            "join https://us02.kavo.us/j/1234567890?pwd=abc now", 9000);
    // The body has a closing slash, but the crawler and preview entries below are keyed without
    // it, since the link is looked up in the form that AddHttpScheme gives.
    Message(root, "lp-bare", "alex@sim.local", "plain https://bare.example/page/", 9100);
    Message(root, "lp-long", "alex@sim.local", "long https://long.example/d", 9200);
    Message(root, "lp-null", "alex@sim.local", "nothing https://null.example/t", 9300);
    Message(root, "lp-card", "alex@sim.local", "card https://cardlink.example/7", 9400);
    Json::Value& other = Message(root, "lp-other-card", "alex@sim.local", "", 9500);
    other["kind"] = 16;
    other["target"] = "lp-card";
    other["cardLink"] = "https://elsewhere.example/1";
    Json::Value& lost = Message(root, "lp-lost-card", "alex@sim.local", "", 9600);
    lost["kind"] = 16;
    lost["target"] = "lp-other-card";  // a message without a row
    // This link does stand in lp-card's body. If the card were matched by link alone and not by
    // target, lp-card would show it and the test would fail.
    lost["cardLink"] = "https://cardlink.example/7";

    // A card link: the service unfurls it into a card message that carries a card.
    Message(root, "lp-unfurl", "alex@sim.local", "tracked https://cards.example/9", 9700);
    root["messenger"]["cardLinks"].append("https://cards.example/9");
    // The link leads to a card id, and the id leads to the content under "cards"; both entries
    // must use the same id.
    root["messenger"]["linkCards"]["https://cards.example/9"] = "card-lp";
    Json::Value& card = root["cards"]["card-lp"];
    card["head"]["text"] = "Card nine";
    Json::Value line;
    line["type"] = 1;
    line["id"] = "msg-nine";
    line["text"] = "Open since Monday";
    card["body"].append(line);

    Crawler(root, "https://a.example/1", true, "NULL");
    // The crawler has neither b nor d in its cache, and b also has a picture to load. The data
    // thus arrives in an order that differs from the body's (d, b, a, c) and from the sorted one,
    // so neither can pass by luck.
    Crawler(root, "https://b.example/2", false, "https://img.example.com/picture.gif");
    Crawler(root, "https://c.example/3", true, "NULL");
    Crawler(root, "https://d.example/4", false, "NULL");
    // same.example is entered under both schemes because each row asks with the scheme of its own
    // text: lp-same-1 with https, and lp-same-2 with http once the link is free.
    for (const char* link :
         {"https://same.example/p", "http://same.example/p", "https://late.example/q",
          "https://bare.example/page", "https://long.example/d", "https://null.example/t"})
      Crawler(root, link, true, "NULL");
    for (const char* link :
         {"https://a.example/1", "https://b.example/2", "https://c.example/3",
          "https://d.example/4", "https://same.example/p", "http://same.example/p",
          "https://late.example/q", "https://bare.example/page", "https://f1.example"})
      Preview(root, link, "About this page");
    Preview(root, "https://long.example/d", Repeat("d", 100000).c_str());
    // The title is still "A page" here, so this entry shows that a title alone does not earn a
    // card.
    Json::Value& nulls = Preview(root, "https://null.example/t", "");
    nulls["text4"] = "NULL";
    return true;
  }
  // Returns a reference to the element stored in the array, so fields the caller sets afterwards,
  // such as kind and target, land in the data set itself.
  static Json::Value& Message(Json::Value& root, const char* id, const char* sender,
                              const char* body, long long seconds) {
    Json::Value m;
    m["session"] = "alex@sim.local";
    m["id"] = id;
    m["sender"] = sender;
    m["body"] = body;
    m["time"] = Json::Int64(kLpBaseUs + seconds * kLpSecond);
    // The linked id differs from the id so that the log shows which one a request used: the
    // meeting request carries "lp-meeting-s", the card link's request "lp-unfurl".
    m["linkedId"] = std::string(id) + "-s";
    m["allowsRichText"] = true;
    return root["messages"].append(m);
  }
  // Sets how the crawler answers for one address. The text shown on the card comes from Preview
  // instead, so a link that should show a card needs an entry in both. The string "NULL" stands
  // for no picture.
  static void Crawler(Json::Value& root, const char* link, bool cached, const char* image) {
    Json::Value c;
    c["address"] = link;
    c["cached"] = cached;
    c["title"] = "t";
    c["firstImage"] = image;
    c["secondImage"] = "NULL";
    c["complete"] = 1;
    root["crawlerLinks"].append(c);
  }
  // The url must be written exactly as the row asks for it, without a closing slash. The returned
  // reference lets a caller add fields to the stored entry.
  static Json::Value& Preview(Json::Value& root, const char* link, const char* description) {
    Json::Value p;
    p["url"] = link;
    p["siteTag"] = "example";
    p["title"] = "A page";
    p["description"] = description;
    return root["linkPreviews"].append(p);
  }

  void SetUp() override {
    MessagePanelFixture::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be checked here
    // before the panel is opened.
    if (HasFatalFailure()) return;
    panel = Open(kLpAlex);
    ASSERT_NE(panel, nullptr);
    // Long enough for the rows and the cached previews, but lp-four still waits for the crawler
    // afterwards. Two tests build on that: one advances further to receive the data, the other
    // removes the row first.
    Advance(500);
    Pump();
  }
  // Looks the row up afresh on each call, so a test that has removed or added a row does not work
  // with an old pointer. The result is null when there is no such row or it is not a text row.
  CTextMsgItemUI* Row(const WCHAR* id) {
    return dynamic_cast<CTextMsgItemUI*>(panel->GetListHelper().FindMessageItem(id));
  }
  std::vector<std::u16string> CardLinks(const WCHAR* id) {
    std::vector<std::u16string> links;
    CTextMsgItemUI* row = Row(id);
    // A missing row gives a marker instead of an empty list; otherwise a check that a row has no
    // cards would also pass when the row itself is absent.
    if (!row) return {u"<no row>"};
    DuiLib::CContainerUI* box =
        dynamic_cast<DuiLib::CContainerUI*>(row->FindSubControl(u"win_link_preview_container"));
    // The container's own order is what the user sees.
    for (int i = 0; box && i < box->GetCount(); ++i)
      if (auto* card = dynamic_cast<CTextMsgLinkPreviewUI*>(box->GetItemAt(i)))
        links.push_back(std::u16string(card->GetLink().View()));
    return links;
  }
  bool Logged(const std::string& prefix) {
    for (const std::string& line : Host().App().LinkService().Calls().Lines())
      if (line.rfind(prefix, 0) == 0) return true;
    for (const std::string& line : Host().App().Crawler().Calls().Lines())
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }

  CChatMsgPanel* panel = nullptr;
};

TEST_F(TextMsgLinkPreviewTest, FourLinksShowInAscendingOrderWhateverOrderTheirDataArrives) {
  // Together with the 500 of SetUp this brings in the two links the crawler had to fetch.
  Advance(1000);
  Pump();
  EXPECT_EQ(CardLinks(u"lp-four"),
            (std::vector<std::u16string>{u"https://a.example/1", u"https://b.example/2",
                                         u"https://c.example/3", u"https://d.example/4"}));
  // No link is pending any more, so the four cards are the final state and not a stage on the way.
  EXPECT_TRUE(TextMsgItemTestApi::GetPendingPreviewLinks(*Row(u"lp-four")).empty());
  // Five distinct links: no card, and nothing asked for them.
  EXPECT_TRUE(CardLinks(u"lp-five").empty());
  EXPECT_FALSE(Logged("GetPreviewData(https://f1.example"));
  EXPECT_FALSE(Logged("FillFromCache(https://f1.example"));
}

TEST_F(TextMsgLinkPreviewTest, OneLinkInOneListShowsOneCardTheEarlierKeepsItWithinAnHour) {
  // "https://same.example/p/" and "http://same.example/p" are one link.
  EXPECT_EQ(CardLinks(u"lp-same-1"), (std::vector<std::u16string>{u"https://same.example/p"}));
  EXPECT_TRUE(CardLinks(u"lp-same-2").empty());
  // More than an hour later the later message takes the card at its rendering; the earlier
  // one loses it at its next.
  EXPECT_EQ(CardLinks(u"lp-late-2"), (std::vector<std::u16string>{u"https://late.example/q"}));
  // Rendering the body again makes the row claim its links again; this is when the earlier row
  // finds that the later one holds the link.
  Row(u"lp-late-1")->RefreshBodyText();
  EXPECT_TRUE(CardLinks(u"lp-late-1").empty());
  // The earlier row's new rendering must not have won the link back, so the later one is rendered
  // again and has to keep its card.
  Row(u"lp-late-2")->RefreshBodyText();
  EXPECT_EQ(CardLinks(u"lp-late-2"), (std::vector<std::u16string>{u"https://late.example/q"}));
}

TEST_F(TextMsgLinkPreviewTest, ACardLinkShowsItsUnfurledCardUnderTheRow) {
  EXPECT_TRUE(Logged("RequestUnfurl(alex@sim.local,lp-unfurl,[https://cards.example/9])"));
  CTextMsgItemUI* row = Row(u"lp-unfurl");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(CardLinks(u"lp-unfurl"), (std::vector<std::u16string>{u"https://cards.example/9"}));
  // The wrapper is the row's preview card for the link, and the unfurled card sits inside it as
  // its first child. The link is read from the wrapper, the content from the child.
  CTextMsgLinkPreviewUI* wrapper = TextMsgItemTestApi::GetPreviewCards(*row)[0];
  EXPECT_TRUE(TextMsgLinkPreviewTestApi::IsWrapper(*wrapper));
  auto* item = dynamic_cast<CLinkUnfurlingPreviewItemUI*>(wrapper->GetItemAt(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetItemType(), 14);
  EXPECT_EQ(item->GetSessionId(), Vrel::CStringW(kLpAlex));
  DuiLib::CControlUI* head = item->FindSubControl(u"edit_template_message_header");
  ASSERT_NE(head, nullptr);
  EXPECT_NE(std::u16string(head->GetText().View()).find(u"Card nine"), std::u16string::npos);
  // The card message itself takes no row; the card is measured with its frame.
  std::pair<int, int> content{0, 0};
  item->GetContentSize(content);
  // Measured after GetContentSize, as the expected height is built from the item's own content
  // height.
  SIZE size{0, 0};
  wrapper->GetPreviewSize(size, 600);
  EXPECT_GT(size.cy, 0);
  // The card's height with its own padding, then the wrapper's (4 above, none below).
  const RECT padding = item->GetPadding();
  EXPECT_EQ(size.cy, content.second + padding.top + padding.bottom + 4);
  // A second card message for the link refreshes the same card.
  ChatMessageInfo record;
  ns_kavo_messager::IdList ids;
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* source = service->GetMessage(kLpAlex, u"lp-unfurl");
  ASSERT_NE(source, nullptr);
  // The source message knows the ids of the card messages made for it. There must be exactly one,
  // which is then read both as a record and as a message because UpdateLinkPreviews takes both.
  source->GetCardMessageIds(ids);
  ASSERT_EQ(ids.size(), 1u);
  ns_kavo_messager::IMessengerMessage* cardMessage = service->GetMessage(kLpAlex, ids[0].c_str());
  ASSERT_TRUE(service->GetMessageRecord(kLpAlex, ids[0].c_str(), record));
  // The card message already shown is handed in once more. A row that added a card on each update,
  // instead of finding the one it has for the link, would end up with two.
  row->UpdateLinkPreviews(record, cardMessage);
  EXPECT_EQ(TextMsgItemTestApi::GetPreviewCards(*row).size(), 1u);
}

TEST_F(TextMsgLinkPreviewTest, ARowLeavingItsListOrGoingGivesUpItsClaims) {
  CListUIEx* list = panel->GetMessageList();
  auto* context =
      dynamic_cast<CTextMsgItemListContext*>(list->GetNamedObject(CTextMsgItemListContext::kName));
  ASSERT_NE(context, nullptr);
  bool known = false;
  // The context is asked with the http form although the row's text says https, since claims are
  // kept under the form that NormaliseLinkForCompare gives.
  EXPECT_EQ(TextMsgItemListContextTestApi::Find(*context, u"http://same.example/p", known),
            Row(u"lp-same-1"));
  CTextMsgItemUI* row = Row(u"lp-same-1");
  // The row pointer must not be used after this call; the checks below only ask whether the
  // context still holds a claim.
  ChatMsgPanelTestApi::GetAddMessageHandler(*panel)->RemoveItem(list, row);
  Pump();
  EXPECT_EQ(TextMsgItemListContextTestApi::Find(*context, u"http://same.example/p", known),
            nullptr);
  EXPECT_FALSE(known);
  // The other row may take the link now.
  Row(u"lp-same-2")->RefreshBodyText();
  // The card carries the second row's own http form, so it is a new claim and not the first row's
  // card moved over.
  EXPECT_EQ(CardLinks(u"lp-same-2"), (std::vector<std::u16string>{u"http://same.example/p"}));
}

TEST_F(TextMsgLinkPreviewTest, AMeetingLinkGoesToTheLinkServiceAndGetsNoWebPreview) {
  // The request carries the message's linked id and the whole address with its query. The web
  // preview path must stay untouched, which the crawler's log shows.
  EXPECT_TRUE(
      Logged("RequestUnfurl(alex@sim.local,lp-meeting-s,[https://us02.kavo.us/j/"
             "1234567890?pwd=abc])"));
  EXPECT_FALSE(Logged("FillFromCache(https://us02.kavo.us"));
  EXPECT_TRUE(CardLinks(u"lp-meeting").empty());
}

// The accepted cases need https in either letter case, a known domain at the end of the host, a
// known path part, and after /j/ a number of at least ten digits that does not begin with zero. So
// 1234567890 passes, while 123456789 and 0123456789 do not. An empty label, an underscore or a
// lone hyphen in front of the domain breaks the match, and a domain that appears only in the path
// does not count.
TEST_F(TextMsgLinkPreviewTest, MeetingAddressesByThePattern) {
  struct Case {
    const char16_t* link;
    bool meeting;
  } cases[] = {
      {u"https://kavo.us/j/1234567890", true},
      {u"https://us02.kavo.us/j/1234567890?pwd=abc", true},
      {u"HTTPS://US02.KAVO.COM/W/123456789012", true},
      {u"https://a.b.kavo.sim.local/s/v2/9876543210/", true},
      {u"https://kavo.comx.kavo.us/my/ada.quill", true},
      {u"https:///j/1234567890", true},
      {u"xhttps://kavo.us/j/1234567890", false},
      {u"http://kavo.us/j/1234567890", false},
      {u"https://kavo.us/j/0123456789", false},
      {u"https://kavo.us/j/123456789", false},
      {u"https://kavo.org/j/1234567890", false},
      {u"https://evil.example/kavo.us/j/1234567890", false},
      {u"https://kavo.us.evil.example/j/1234567890", false},
      {u"https://kavo.us/x/1234567890", false},
      {u"https://kavo.us/my/", false},
      {u"https://-.kavo.us/j/1234567890", false},
      {u"https://a..kavo.us/j/1234567890", false},
      // Long heads of labels before the first part: a break far back still counts.
      {u"https://a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r.s.t.kavo.us/j/1234567890", true},
      {u"https://a.b.c.d.e.f.g.h.i..j.k.l.m.n.o.p.q.r.s.t.kavo.us/j/1234567890", false},
      {u"https://a.b.c.d.e.f.g.h.i_j.k.l.m.n.o.p.q.r.s.t.kavo.us/j/1234567890", false},
      {u"https://.a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r.s.t.kavo.us/j/1234567890", false},
      {u"https://abcdefghijklmnopqrstuvwxyz.kavo.us/j/1234567890", true},
      {u"HTTPS://A.B.C.D.E.F.G.H.I.J.K.L.M.N.O.P.KAVO.US/j/1234567890", true},
      {u"https://a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r.s.t/j/1234567890", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.link));
    EXPECT_EQ(meeting_links::IsMeetingAddress(c.link, meeting_links::kProductionDomains),
              c.meeting);
  }
  EXPECT_TRUE(CTextMsgItemUI::IsMeetingLink(u"https://kavo.us/j/1234567890"));
  // The production list accepts a host under kavo.sim.local in the cases above, while the
  // development list refuses it, so the result depends on the list passed in.
  EXPECT_FALSE(meeting_links::IsMeetingAddress(u"https://kavo.sim.local/j/1234567890",
                                               meeting_links::kDevelopmentDomains));
  // A host of 100,000 labels is read once; 256 host parts are more than the pattern takes.
  std::u16string many =
      u"https://" + pt::Utf8ToUtf16(Repeat("a.", 100000)) + u"kavo.us/j/1234567890";
  // The head is 200,000 units long. A matcher that started over at each label would need time that
  // grows with the square of that length.
  EXPECT_TRUE(meeting_links::IsMeetingAddress(many, meeting_links::kProductionDomains));
  // The parts follow each other without a dot, as in "kavo.uskavo.us". At 255 * 7 = 1785 units the
  // host is far shorter than the one above, so the limit is on the number of parts and not on the
  // length.
  std::u16string parts = u"https://" + pt::Utf8ToUtf16(Repeat("kavo.us", 255)) + u"/j/1234567890";
  EXPECT_TRUE(meeting_links::IsMeetingAddress(parts, meeting_links::kProductionDomains));
  parts = u"https://" + pt::Utf8ToUtf16(Repeat("kavo.us", 256)) + u"/j/1234567890";
  EXPECT_FALSE(meeting_links::IsMeetingAddress(parts, meeting_links::kProductionDomains));
}

TEST_F(TextMsgLinkPreviewTest, LinkFormsForPreviewsAndForComparing) {
  struct Case {
    const char16_t* link;
    const char16_t* preview;
    const char16_t* compare;
  } cases[] = {
      {u"https://a.example/x/", u"https://a.example/x", u"http://a.example/x"},
      {u"http://a.example/x", u"http://a.example/x", u"http://a.example/x"},
      {u"www.a.example//", u"http://www.a.example", u"www.a.example/"},
      // A scheme in capitals is still a scheme.
      {u"HTTPS://A.example", u"HTTPS://A.example", u"HTTP://A.example"},
      {u"", u"http://", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.link));
    EXPECT_EQ(CTextMsgItemUI::AddHttpScheme(c.link), Vrel::CStringW(c.preview));
    EXPECT_EQ(CTextMsgItemUI::NormaliseLinkForCompare(c.link), Vrel::CStringW(c.compare));
  }
}

TEST_F(TextMsgLinkPreviewTest, HiddenPreviewsKeepTheirCardsAndTakeNoHeight) {
  CTextMsgItemUI* row = Row(u"lp-same-1");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(TextMsgItemTestApi::GetPreviewCards(*row).size(), 1u);
  auto* button = dynamic_cast<DuiLib::COptionUI*>(row->FindSubControl(u"btn_hide_linkpreview"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsVisible());
  std::pair<int, int> shown{0, 0}, hidden{0, 0};
  row->GetContentSize(shown);
  CListUIEx* list = panel->GetMessageList();
  // The list is anchored to the row first, so that the check after the press can tell that the
  // button released the anchor and that it was not simply unset.
  ASSERT_TRUE(list->AnchorToControl(row, CListUIEx::kAnchorKeep, false, 0));
  // The option is selected while previews are hidden, so true hides them and false shows them
  // again.
  button->Selected(true);
  Pump();
  EXPECT_FALSE(list->GetAnchor().active);  // the button lets the list's anchor go
  EXPECT_FALSE(TextMsgItemTestApi::ArePreviewsShown(*row));
  row->GetContentSize(hidden);
  EXPECT_EQ(TextMsgItemTestApi::GetPreviewCards(*row).size(), 1u);
  EXPECT_FALSE(row->FindSubControl(u"win_link_preview_container")->IsVisible());
  EXPECT_GT(shown.second, hidden.second);
  button->Selected(false);
  Pump();
  EXPECT_TRUE(TextMsgItemTestApi::ArePreviewsShown(*row));
  std::pair<int, int> again{0, 0};
  row->GetContentSize(again);
  // The cards were kept while hidden, so the row returns to exactly its earlier height.
  EXPECT_EQ(again.second, shown.second);
}

TEST_F(TextMsgLinkPreviewTest, AnEncryptedRowAsksNothing) {
  CListUIEx* list = panel->GetMessageList();
  CChatSessionService* service = GetChatSessionService();
  ChatMessageInfo record;
  ASSERT_TRUE(service->GetMessageRecord(kLpAlex, u"lp-bare", record));
  // The same record shows a card before the flag is set, so its absence later can only come from
  // the flag.
  ASSERT_EQ(CardLinks(u"lp-bare"), (std::vector<std::u16string>{u"https://bare.example/page"}));
  ChatMsgPanelTestApi::GetAddMessageHandler(*panel)->RemoveItem(list, Row(u"lp-bare"));
  // Counted after the removal and just before the row is added again, so that any call made for
  // the new row changes the numbers.
  const size_t linkCalls = Host().App().LinkService().Calls().Lines().size();
  const size_t crawlerCalls = Host().App().Crawler().Calls().Lines().size();
  record.placeholderFlag = 1;
  CMessageItemBase* encrypted =
      ChatMsgPanelTestApi::GetAddMessageHandler(*panel)->AddMessage(record, list, false);
  // The record must still make a text row; CardLinks would otherwise return its marker for a
  // missing row.
  ASSERT_NE(dynamic_cast<CTextMsgItemUI*>(encrypted), nullptr);
  EXPECT_TRUE(CardLinks(u"lp-bare").empty());
  EXPECT_EQ(Host().App().LinkService().Calls().Lines().size(), linkCalls);
  EXPECT_EQ(Host().App().Crawler().Calls().Lines().size(), crawlerCalls);
}

TEST_F(TextMsgLinkPreviewTest, RemoteDataTooLongOrEmptyAndCardsOfUnknownRowsShowNothingWrongly) {
  // A description of 100,000 units shows its first 1,023.
  ASSERT_EQ(CardLinks(u"lp-long").size(), 1u);
  CTextMsgLinkPreviewUI* card = TextMsgItemTestApi::GetPreviewCards(*Row(u"lp-long"))[0];
  auto* description =
      dynamic_cast<DuiLib::CRichEditUI*>(card->FindSubControl(u"link_preview_content"));
  ASSERT_NE(description, nullptr);
  // The count is in UTF-16 units, and the text comes from the control, so the cut has been made
  // before the text reaches it.
  EXPECT_EQ(description->GetText().GetLength(), 1023);
  // "NULL" as text 4 without description: no card.
  EXPECT_TRUE(CardLinks(u"lp-null").empty());
  // A card message whose link is not in its target, and one whose target is unknown.
  EXPECT_TRUE(CardLinks(u"lp-card").empty());
  EXPECT_EQ(panel->GetListHelper().FindMessageItem(u"lp-other-card"), nullptr);
  EXPECT_EQ(panel->GetListHelper().FindMessageItem(u"lp-lost-card"), nullptr);
}

TEST_F(TextMsgLinkPreviewTest, AWaitingRowThatGoesIsNeverTold) {
  // The crawler's answers for lp-four are on their way; the row goes first.
  CTextMsgItemUI* row = Row(u"lp-four");
  ASSERT_NE(row, nullptr);
  // The row must leave the crawler's waiting list here. If it stayed there, the answers that
  // arrive during the next Advance would go to a row that no longer exists.
  ChatMsgPanelTestApi::GetAddMessageHandler(*panel)->RemoveItem(panel->GetMessageList(), row);
  Advance(1000);
  Pump();
  EXPECT_EQ(panel->GetListHelper().FindMessageItem(u"lp-four"), nullptr);
}

// The card alone, on a window of its own.
class LinkPreviewCardTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    root = new DuiLib::CVerticalLayoutUI;
    pm.AttachDialog(root);
  }
  // The last constructor argument makes this a plain card and not a wrapper. The card is added to
  // the root before it gets its data, and callers take it out with Remove at the end of each case.
  CTextMsgLinkPreviewUI* Card(const ns_kavo_messager::LinkPreviewData& data) {
    auto* card = new CTextMsgLinkPreviewUI(&pm, nullptr, false);
    root->Add(card);
    card->SetPreviewData(data);
    return card;
  }
  // A picture file of its own under the temporary folder.
  std::u16string Picture(const char* name, int width, int height) {
    WCHAR folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    // GetTempPathW returns the folder with its closing backslash, so the name can follow directly.
    const std::u16string path = std::u16string(folder) + pt::Utf8ToUtf16(name);
    const std::vector<uint8_t> bytes = pt::EncodePng(pt::Image(width, height));
    // CREATE_ALWAYS replaces a file left by an earlier run, so a changed picture size takes
    // effect.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    // The file was opened without sharing, so the card could not read it until this handle is
    // closed.
    CloseHandle(file);
    return path;
  }
  // Sets neither a picture nor an icon; a test that needs one fills it in on its copy.
  static ns_kavo_messager::LinkPreviewData Data() {
    ns_kavo_messager::LinkPreviewData data;
    data.url = u"https://a.example";
    data.siteTag = u"example";
    data.title = u"A page";
    data.description = u"About it";
    return data;
  }

  DuiLib::CPaintManagerUI pm;
  DuiLib::CVerticalLayoutUI* root = nullptr;  // owned by pm
};

// The change comes at a room of 600: 599 still gives the narrow card, and 0 gives the wide one
// while 1 does not. A picture adds 173 to the narrow card's height, 182 + 173 = 355, but leaves
// the wide card at 566 x 180 because its area is reserved there anyway.
TEST_F(LinkPreviewCardTest, TheRoomGivesTheNarrowOrTheWideCard) {
  struct Case {
    int room;
    bool picture;
    SIZE size;
  } cases[] = {
      {599, false, {325, 182}}, {599, true, {325, 182 + 173}}, {1, true, {325, 355}},
      {600, false, {566, 180}}, {600, true, {566, 180}},       {0, true, {566, 180}},
  };
  const std::u16string picture = Picture("lp-card-wide.png", 400, 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "room " << c.room << ", picture " << c.picture);
    ns_kavo_messager::LinkPreviewData data = Data();
    if (c.picture) data.pictureFile = picture;
    CTextMsgLinkPreviewUI* card = Card(data);
    EXPECT_EQ(TextMsgLinkPreviewTestApi::HasImage(*card), c.picture);
    SIZE size{0, 0};
    card->GetPreviewSize(size, c.room);
    EXPECT_EQ(size.cx, c.size.cx);
    EXPECT_EQ(size.cy, c.size.cy);
    root->Remove(card);
  }
}

// The room for the picture is 250 x 178, and larger pictures shrink in proportion. The tall one
// gets 178 high and 200 * 178 / 1000 = 35 wide, rounded down, with a left edge of (252 - 35) / 2 =
// 108. The wide one becomes 250 x 25 at 1, and the small one keeps 100 x 50 at (252 - 100) / 2 =
// 76.
TEST_F(LinkPreviewCardTest, APictureIsCentredWhenSmallAndScaledToTheHeightWhenTall) {
  struct Case {
    const char* name;
    int width, height;
    int shownWidth, shownHeight, left;
  } cases[] = {
      // Wide card: the picture's area is 252 x 180 less one pixel on each side.
      {"small", 100, 50, 100, 50, 76},
      {"tall", 200, 1000, 35, 178, 108},
      {"wide", 1000, 100, 250, 25, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ns_kavo_messager::LinkPreviewData data = Data();
    data.pictureFile =
        Picture((std::string("lp-fit-") + c.name + ".png").c_str(), c.width, c.height);
    CTextMsgLinkPreviewUI* card = Card(data);
    SIZE size{0, 0};
    // A room of 800 selects the wide card, whose picture area the expected numbers are for; the
    // picture's size is read only after this call.
    card->GetPreviewSize(size, 800);
    auto* image = dynamic_cast<CChatImageUI*>(card->FindSubControl(u"link_preview_img"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetFixedWidth(true), c.shownWidth);
    EXPECT_EQ(image->GetFixedHeight(true), c.shownHeight);
    EXPECT_EQ(image->GetPadding().left, c.left);
    root->Remove(card);
  }
}

TEST_F(LinkPreviewCardTest, RemoteTextIsCutAndOnlyLocalFilesAreShown) {
  ns_kavo_messager::LinkPreviewData data = Data();
  data.description = std::u16string(1024, u'x');
  // The emoji takes two units, at positions 1022 and 1023. A plain cut at 1,023 units would keep
  // its first half alone, which is not valid text.
  data.title = std::u16string(1022, u't') + u"\U0001F600" + u"tail";
  data.pictureFile = u"https://img.example/remote.png";
  // A file address counts as an address with a scheme and not as a local path, so the icon stays
  // hidden.
  data.iconFile = u"file://C:/icon.png";
  CTextMsgLinkPreviewUI* card = Card(data);
  auto text = [&](const WCHAR* name) {
    return std::u16string(card->FindSubControl(name)->GetText().View());
  };
  EXPECT_EQ(text(u"link_preview_content").size(), 1023u);
  // The cut would split the pair: the title ends before it.
  EXPECT_EQ(text(u"link_preview_title"), std::u16string(1022, u't'));
  EXPECT_EQ(text(u"link_preview_tag"), u"example");
  EXPECT_FALSE(TextMsgLinkPreviewTestApi::HasImage(*card));
  EXPECT_FALSE(card->FindSubControl(u"link_preview_icon")->IsVisible());
  // The colon of a drive letter must not be taken for the end of a scheme, while "data:" is one
  // even without slashes. Share paths and bare names pass; an empty name does not.
  for (const char16_t* local : {u"C:\\pics\\a.png", u"\\\\server\\share\\a.png", u"a.png"})
    EXPECT_TRUE(CTextMsgLinkPreviewUI::IsLocalPreviewFile(local)) << pt::Utf16ToUtf8(local);
  for (const char16_t* remote :
       {u"http://x/a.png", u"HTTPS://x", u"ftp://x", u"data:image/png", u""})
    EXPECT_FALSE(CTextMsgLinkPreviewUI::IsLocalPreviewFile(remote)) << pt::Utf16ToUtf8(remote);
}

TEST_F(LinkPreviewCardTest, APressOpensTheLinkAndAnEmptyLinkNothing) {
  struct Case {
    const char16_t* link;
    size_t launches;
  } cases[] = {{u"https://a.example/x", 1}, {u"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.link));
    // The list of launches keeps growing over the cases, so each case compares with the count it
    // started from.
    const size_t before = pt::testing::ShellLaunches().size();
    CTextMsgLinkPreviewUI* card = Card(Data());
    // Replaces the link that came with the data, so the empty case really has no link although the
    // data had one.
    card->SetLink(c.link);
    DuiLib::TEventUI press;
    press.Type = DuiLib::UIEVENT_BUTTONDOWN;
    DuiLib::CControlUI* area = card->FindSubControl(u"link_preview_text_container");
    press.pSender = area;
    area->Event(press);
    Pump();
    const auto launches = pt::testing::ShellLaunches();
    // Fatal on a mismatch, because back() below needs at least one launch.
    ASSERT_EQ(launches.size(), before + c.launches);
    if (c.launches) {
      EXPECT_EQ(launches.back().file, c.link);
      EXPECT_EQ(launches.back().verb, u"open");
    }
    root->Remove(card);
  }
}

TEST_F(LinkPreviewCardTest, AWrapperWithoutVisibleCardsReportsItsPadding) {
  auto* wrapper = new CTextMsgLinkPreviewUI(&pm, nullptr, true);
  root->Add(wrapper);
  // The order is left, top, right, bottom. The height reported is 4 + 6 = 10, while the negative
  // left side gives a width of 0 and not -4.
  wrapper->SetPadding({-4, 4, 0, 6});
  auto* hidden = new DuiLib::CControlUI;
  hidden->SetVisible(false);
  wrapper->Add(hidden);
  SIZE size{0, 0};
  wrapper->GetPreviewSize(size, 600);
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 10);
  // The reported size still includes the padding, but the wrapper's own fixed height is 0, so it
  // takes no space in its parent.
  EXPECT_EQ(wrapper->GetFixedHeight(true), 0);
}

}  // namespace

namespace {

// The sample's design team: the web link of its first page shows its card with a picture.
class SampleLinkPreviewTest : public pt::test::MessagePanelFixture {};

// Runs on the data set as it comes, since this fixture does not override EditDataSet; a change to
// the dt-emoji message or its link there shows up here.
TEST_F(SampleLinkPreviewTest, TheDesignTeamsBoardLinkShowsItsCard) {
  CChatMsgPanel* panel = Open(kLpTeam);
  ASSERT_NE(panel, nullptr);
  Advance(500);
  Pump();
  auto* row = dynamic_cast<CTextMsgItemUI*>(panel->GetListHelper().FindMessageItem(u"dt-emoji"));
  ASSERT_NE(row, nullptr);
  // Fatal if the count differs, as the checks below read the first card directly.
  ASSERT_EQ(TextMsgItemTestApi::GetPreviewCards(*row).size(), 1u);
  EXPECT_EQ(TextMsgItemTestApi::GetPreviewCards(*row)[0]->GetLink(),
            Vrel::CStringW(u"https://design.example.com/board"));
  EXPECT_TRUE(TextMsgLinkPreviewTestApi::HasImage(*TextMsgItemTestApi::GetPreviewCards(*row)[0]));
}

}  // namespace
