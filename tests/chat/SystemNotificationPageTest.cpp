// The system-notification page on the signed-in module with the chat tab shown: the rows it
// makes from the messenger's contact requests (reverse order, no row for a request without
// requester or e-mail text, reused and trimmed rows), the refresh rules (at once, once after a
// burst of buddy updates, only while the page is on screen), the answers, the removal and the
// chat of a row through its buttons, the star switch, and what each row shows for its request.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/ChatListFixture.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatSystemNotificationController.h"
#include "chat/list/ChatSystemNotificationItem.h"
#include "chat/list/ChatSystemNotificationPanel.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "skarn/NewAvatarUI.h"
#include "support/chat/ChatSystemNotificationPanelTestApi.h"
#include "support/chat/ChatSystemNotificationTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Utf.h"

namespace {

constexpr char16_t kNoticePageId[] = u"special_session_system_notification";

// The time is one fixed value for every notice, so the row order the tests expect follows the
// place in the messenger's list, not the time. In the tests state 0 is open, 1 accepted and 2
// declined; type 1 is a chat request and 0 a contact request.
Json::Value NoticeJson(const std::string& id, const std::string& requester, int state,
                       int direction, int type, const std::string& email = "") {
  Json::Value notice;
  notice["id"] = id;
  notice["requester"] = requester;
  notice["email"] = email;
  notice["time"] = Json::Int64(1700000000000000);
  notice["state"] = state;
  notice["direction"] = direction;
  notice["type"] = type;
  return notice;
}

// The id doubles as the e-mail text, so a requester built here has one to show. Rarer marks such
// as "external" are set by the caller on the returned value.
Json::Value NoticeBuddy(const std::string& jid, const std::string& name, bool contact) {
  Json::Value buddy;
  buddy["jid"] = jid;
  buddy["name"] = name;
  buddy["email"] = jid;
  buddy["contact"] = contact;
  return buddy;
}

// The text is read up to its terminating zero and compared as UTF-8, so a failed expectation
// prints readably.
std::string NoticeNarrow(const DuiLib::CDuiString& text) {
  return pt::Utf16ToUtf8(std::u16string_view(text.GetData()));
}

// The data set is edited while the base class sets up, so a derived class changes the requests by
// overriding EditNotices alone. The helpers that read rows or panel parts go through view, so a
// test has to call OpenPage before it uses them.
class SystemNotificationPageTest : public pt::test::ChatListFixture {
 protected:
  // The requests, newest first, as the messenger holds them.
  virtual void EditNotices(Json::Value& notices) {
    // The rows come out in reverse, so this newest request fills the last row and n-outside,
    // appended last, fills the first. Eight requests make seven rows, since n-silent gets none.
    notices.append(NoticeJson("n-chat", "braces@sim.local", 0, 0, 1));
    Json::Value unread = NoticeJson("n-contact", "sam@sim.local", 0, 0, 0);
    // One request starts unread so that an unread count of 0 after opening the page shows a reset
    // and not just the starting state.
    unread["unread"] = true;
    notices.append(unread);
    notices.append(NoticeJson("n-accepted", "alex@sim.local", 1, 0, 0));
    notices.append(NoticeJson("n-declined", "bo@sim.local", 2, 0, 0));
    // This requester and the next are not among the buddies added here. The e-mail text is what
    // earns this one a row, while n-silent, without it, gets none.
    notices.append(NoticeJson("n-stranger", "nobody@far.example", 0, 0, 0, "nobody@far.example"));
    notices.append(NoticeJson("n-silent", "ghost@far.example", 0, 0, 0));
    notices.append(NoticeJson("n-gone", "lee@sim.local", 1, 1, 0));
    notices.append(NoticeJson("n-outside", "eve@partner.example", 1, 0, 0));
  }
  bool EditDataSet(Json::Value& root) override {
    // The name looks like a rich-text tag of the UI library, so a label that parsed it would not
    // show it as written.
    root["buddies"].append(NoticeBuddy("braces@sim.local", "{a x}y", false));
    Json::Value eve = NoticeBuddy("eve@partner.example", "Eve Outside", true);
    eve["external"] = true;
    root["buddies"].append(eve);
    // The messenger keeps the contact requests' star mark on their session.
    root["buddies"].append(NoticeBuddy("ContactRequestSessionID", "Contact requests", false));
    // The session carries the id that OpenPage opens and that the star test asks the session
    // service about.
    Json::Value requests;
    requests["id"] = "ContactRequestSessionID";
    root["sessions"].append(requests);
    // Starting from an array value keeps an empty request list an empty array; a default
    // Json::Value would stay null when EditNotices appends nothing.
    Json::Value notices(Json::arrayValue);
    EditNotices(notices);
    root["systemNotices"] = notices;
    return true;
  }
  void SetUp() override {
    pt::test::ChatListFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so the failure has to be
    // checked here before the window is used.
    if (HasFatalFailure()) return;
    SetMainFramePage(2);
    Advance(100);
    hwnd = FindWindowOfClass(pt::test::kMainFrameClass);
    ASSERT_NE(hwnd, nullptr);
  }

  // Opens the page as the contact-request row does.
  void OpenPage() {
    // This also serves to come back to the page after OpenAnotherChat. Both pointers are fetched
    // anew on each call, once the posted work of opening has run.
    chat->OpenChatSession(u"ContactRequestSessionID", 1, 1);
    Pump();
    page = static_cast<CChatSystemNotificationController*>(
        pages->FindChildController(CChatSystemNotificationController::kControllerId));
    ASSERT_NE(page, nullptr);
    view = page->GetPanel();
    ASSERT_NE(view, nullptr);
  }
  // Puts a normal chat in place of the page, so that the page is off screen and a refresh has to
  // wait.
  void OpenAnotherChat() {
    chat->OpenChatSession(u"alex@sim.local", 1, 1);
    Pump();
  }
  // Lists the requesters from the top row down, so a comparison with the result checks the order
  // as well as the set.
  std::vector<std::string> Requesters() const {
    std::vector<std::string> ids;
    for (int i = 0; i < view->GetRowCount(); ++i)
      if (CChatSystemNotificationItem* row = view->GetRow(i))
        ids.push_back(pt::Utf16ToUtf8(row->GetRequesterId().View()));
    return ids;
  }
  // A reload fills existing rows again, so a row pointer taken earlier can stand for another
  // request or be gone. Tests look the row up again after each step that reloads. A missing row
  // records a failure and gives null, which Part, TextOf and Shown accept.
  CChatSystemNotificationItem* RowOf(const std::string& requester) const {
    for (int i = 0; i < view->GetRowCount(); ++i)
      if (CChatSystemNotificationItem* row = view->GetRow(i);
          row && pt::Utf16ToUtf8(row->GetRequesterId().View()) == requester)
        return row;
    ADD_FAILURE() << "no row for " << requester;
    return nullptr;
  }
  // A missing control fails the test here without ending it. TextOf then gives an empty text and
  // Shown gives false, so an expectation that something is hidden cannot pass unnoticed when the
  // control does not exist at all.
  static DuiLib::CControlUI* Part(CChatSystemNotificationItem* row, const char16_t* name) {
    DuiLib::CControlUI* control = row ? row->FindSubControl(name) : nullptr;
    EXPECT_NE(control, nullptr) << pt::Utf16ToUtf8(name);
    return control;
  }
  static std::string TextOf(CChatSystemNotificationItem* row, const char16_t* name) {
    DuiLib::CControlUI* control = Part(row, name);
    return control ? NoticeNarrow(control->GetText()) : std::string();
  }
  static bool Shown(CChatSystemNotificationItem* row, const char16_t* name) {
    DuiLib::CControlUI* control = Part(row, name);
    return control && control->IsVisible();
  }
  DuiLib::CControlUI* PanelPart(const char16_t* name) const {
    DuiLib::CControlUI* control = view->FindSubControl(name);
    EXPECT_NE(control, nullptr) << pt::Utf16ToUtf8(name);
    return control;
  }
  // The messenger's calls of that name since the test began.
  int CallCount(const std::string& prefix) {
    int count = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }
  // Every reload asks the messenger to refresh each known requester once.
  int Reloads() { return CallCount("RefreshBuddyInfo(sam@sim.local,"); }
  // The click on a row's control as the user gives it.
  void ClickPart(CChatSystemNotificationItem* row, const char16_t* name) {
    DuiLib::CControlUI* control = Part(row, name);
    ASSERT_NE(control, nullptr);
    DuiLib::CPaintManagerUI* manager = control->GetManager();
    ASSERT_NE(manager, nullptr);
    // The click notification goes straight to the window's paint manager, with no mouse position
    // or hit test, and nothing here checks that the control is visible or enabled. Pump then runs
    // what the handler posted.
    manager->SendNotify(control, DUI_MSGTYPE_CLICK);
    Pump();
  }
  // Expected texts are read from the string resources by id, so a reworded string does not break
  // the tests.
  static std::string Res(UINT id) { return pt::Utf16ToUtf8(pt::test::ResString(id)); }

  // SetUp finds the window; page and view stay null until OpenPage. The fixture only borrows all
  // three and frees none of them.
  HWND hwnd = nullptr;
  CChatSystemNotificationController* page = nullptr;
  CChatSystemNotificationPanel* view = nullptr;
};

}  // namespace

TEST_F(SystemNotificationPageTest, RowsShowTheRequestsOldestFirstAndSkipThoseWithoutAnyone) {
  OpenPage();
  EXPECT_TRUE(PanelPart(u"notification_list")->IsVisible());
  EXPECT_FALSE(PanelPart(u"ver_no_notification")->IsVisible());
  EXPECT_EQ(NoticeNarrow(PanelPart(u"lb_header_name")->GetText()), Res(12216));
  // The request of ghost@far.example names nobody the messenger knows and no e-mail text.
  EXPECT_EQ(Requesters(),
            (std::vector<std::string>{"eve@partner.example", "lee@sim.local", "nobody@far.example",
                                      "bo@sim.local", "alex@sim.local", "sam@sim.local",
                                      "braces@sim.local"}));
  EXPECT_EQ(pt::Utf16ToUtf8(RowOf("sam@sim.local")->GetNoticeId().View()), "n-contact");
  // n-contact was put in as unread, so 0 can only come from a reset.
  EXPECT_EQ(Host().Messenger().GetUnreadRequestCount(), 0) << "the page reset the unread state";
}

// What each request's state, direction and type show.
TEST_F(SystemNotificationPageTest, EachRowShowsTheSentenceAndButtonsOfItsRequest) {
  OpenPage();
  // The texts are strings and not literals because most are read from the resources at run time.
  // openChatEnabled is compared only in a case where openChat is true, so its value does not
  // matter in the others.
  struct Case {
    const char* name;
    std::string requester;
    std::string info;
    bool actions, accept, decline, openChat, openChatEnabled;
    std::string acceptText;
  };
  const Case cases[] = {
      {.name = "incoming chat request",
       .requester = "braces@sim.local",
       .info = "{a x}y wants to chat with you",
       .actions = true,
       .accept = true,
       .decline = true,
       .openChat = false,
       .openChatEnabled = false,
       .acceptText = Res(14360)},
      {.name = "incoming contact request",
       .requester = "sam@sim.local",
       .info = Res(14358),
       .actions = true,
       .accept = true,
       .decline = true,
       .openChat = false,
       .openChatEnabled = false,
       .acceptText = Res(2085)},
      {.name = "accepted by the user",
       .requester = "alex@sim.local",
       .info = Res(13269),
       .actions = true,
       .accept = false,
       .decline = false,
       .openChat = true,
       .openChatEnabled = true,
       .acceptText = Res(2085)},
      {.name = "declined by the user",
       .requester = "bo@sim.local",
       .info = Res(13270),
       .actions = false,
       .accept = false,
       .decline = false,
       .openChat = false,
       .openChatEnabled = true,
       .acceptText = Res(2085)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CChatSystemNotificationItem* row = RowOf(c.requester);
    ASSERT_NE(row, nullptr);
    // The accessible text of a row holds more than the state sentence, so the sentence is searched
    // for in it and not compared whole.
    EXPECT_EQ(pt::Utf16ToUtf8(row->GetAccText().GetData()).find(c.info) != std::string::npos, true)
        << pt::Utf16ToUtf8(row->GetAccText().GetData());
    EXPECT_EQ(Shown(row, u"hor_request_action"), c.actions);
    EXPECT_EQ(Shown(row, u"btn_acceptrequest"), c.accept);
    EXPECT_EQ(Shown(row, u"btn_declinerequest"), c.decline);
    EXPECT_EQ(Shown(row, u"btn_openchat"), c.openChat);
    if (c.openChat) {
      EXPECT_EQ(Part(row, u"btn_openchat")->IsEnabled(), c.openChatEnabled);
    }
    // The button's wording is checked even where the button is hidden: it depends on the request's
    // type, with one text for a chat request and another for the contact requests in all states.
    EXPECT_EQ(TextOf(row, u"btn_acceptrequest"), c.acceptText);
    EXPECT_EQ(TextOf(row, u"btn_declinerequest"), Res(2078));
  }
}

// A name from another user is text, never markup: the label shows it as written and the
// state sentence holds it escaped.
TEST_F(SystemNotificationPageTest, ARequesterNamedLikeMarkupShowsAsWritten) {
  OpenPage();
  CChatSystemNotificationItem* row = RowOf("braces@sim.local");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(TextOf(row, u"lb_user_name"), "{a x}y");
  // The control is asked for its label interface by name, which gives null for a control that is
  // no label, before the cast is used.
  auto* name = static_cast<DuiLib::CLabelUI*>(Part(row, u"lb_user_name")->GetInterface(u"Label"));
  ASSERT_NE(name, nullptr);
  EXPECT_FALSE(name->IsShowHtml());
  auto* info =
      static_cast<DuiLib::CLabelUI*>(Part(row, u"lb_request_info")->GetInterface(u"Label"));
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->IsShowHtml());
  const std::string markup = NoticeNarrow(info->GetText());
  // The expected markup is built with the engine's own escape function, so the test does not fix
  // how a brace is escaped. The sentence after the name has no markup and is added as it is.
  EXPECT_EQ(pt::Utf16ToUtf8(DuiLib::CRenderEngine::EscapeHtmlText(u"{a x}y").GetData()) +
                " wants to chat with you",
            markup);
}

TEST_F(SystemNotificationPageTest, AStrangerShowsTheAddressAsNameWithTheMarkAndNoChat) {
  OpenPage();
  CChatSystemNotificationItem* row = RowOf("nobody@far.example");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(TextOf(row, u"lb_user_name"), "nobody@far.example");
  EXPECT_EQ(TextOf(row, u"lb_email"), "nobody@far.example");
  EXPECT_TRUE(Shown(row, u"icon_external"));
  EXPECT_EQ(TextOf(row, u"icon_external"), Res(13449));
  auto* avatar = static_cast<Skarn::CNewAvatarUI*>(Part(row, u"user_avatar"));
  // With no known buddy behind the request there is no picture to show and no tip to offer, and
  // the chat button below is disabled.
  EXPECT_TRUE(std::u16string(avatar->GetAvatarImage().GetData()).empty());
  EXPECT_EQ(avatar->GetShowTipInfoType(), 0);
  EXPECT_FALSE(Part(row, u"btn_openchat")->IsEnabled());
  EXPECT_FALSE(Shown(row, u"lb_request_info_status"));
}

TEST_F(SystemNotificationPageTest, AGoneAccountShowsItsMarkAndAGreyDiscWithoutPicture) {
  OpenPage();
  CChatSystemNotificationItem* row = RowOf("lee@sim.local");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(row, u"icon_external")) << "shown although lee is not external";
  EXPECT_EQ(TextOf(row, u"icon_external"), Res(13881));
  auto* avatar = static_cast<Skarn::CNewAvatarUI*>(Part(row, u"user_avatar"));
  EXPECT_EQ(avatar->GetAvatarBkColor(), 0xB3909096u);
  EXPECT_TRUE(std::u16string(avatar->GetAvatarImage().GetData()).empty());
  const std::string acc = pt::Utf16ToUtf8(row->GetAccText().GetData());
  // The line breaks on both sides show that the gone mark stands on a line of its own. The text
  // here is another resource than the one on the visible mark.
  EXPECT_NE(acc.find("\r\n" + Res(13880) + "\r\n"), std::string::npos) << acc;
  // This request differs from the other accepted ones in its direction, 1 instead of 0, and so
  // gets another sentence than the one alex and eve show.
  EXPECT_NE(acc.find(Res(13272)), std::string::npos) << acc;
}

// An accepted request of a contact from outside carries the status line, worded by the
// messenger's mode.
TEST_F(SystemNotificationPageTest, AnAcceptedOutsideContactShowsTheStatusLineOfTheMode) {
  OpenPage();
  CChatSystemNotificationItem* row = RowOf("eve@partner.example");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(row, u"icon_external"));
  ASSERT_TRUE(Shown(row, u"lb_request_info_status"));
  EXPECT_EQ(TextOf(row, u"lb_request_info_status"), Res(13668));
  const std::string acc = pt::Utf16ToUtf8(row->GetAccText().GetData());
  EXPECT_NE(acc.find(Res(13269) + Res(13668)), std::string::npos) << "no break between them";
  // Changing the mode tells the page nothing by itself; the notification after it makes the page
  // reload. The new text is read with no Pump between, so the reload has to happen inside the
  // notification while the page is on screen.
  Host().Messenger().requestStatusMode = 1;
  SendHub<kNotifyContactRequestChanged>(nullptr, 0);
  EXPECT_EQ(TextOf(RowOf("eve@partner.example"), u"lb_request_info_status"), Res(13669));
  // A row reused for a request without that line shows none of it.
  EXPECT_FALSE(Shown(RowOf("alex@sim.local"), u"lb_request_info_status"));
}

TEST_F(SystemNotificationPageTest, DecliningAnswersTheMessengerPosts315AndReloadsAtOnce) {
  OpenPage();
  // The recorder has to exist before the click, and it is made after the page opened, so its count
  // of 1 belongs to the answer alone.
  pt::test::HubRecorder hub({kNotifyContactAdded});
  ClickPart(RowOf("sam@sim.local"), u"btn_declinerequest");
  EXPECT_EQ(CallCount("ReplyContactRequest(sam@sim.local,0)"), 1);
  EXPECT_EQ(hub.Count(kNotifyContactAdded), 1);
  // No simulated time passes between the click and this lookup, so a reload that waited for the
  // burst delay would still show the open request here.
  CChatSystemNotificationItem* row = RowOf("sam@sim.local");
  EXPECT_EQ(pt::Utf16ToUtf8(row->GetAccText().GetData()).find(Res(13270)) != std::string::npos,
            true);
  EXPECT_FALSE(Shown(row, u"hor_request_action"));
}

// Accepting asks first; the dialog's accept adds the contact and the row follows the request.
TEST_F(SystemNotificationPageTest, AcceptingAsksAndTheDialogsAcceptAddsTheContact) {
  OpenPage();
  ClickPart(RowOf("sam@sim.local"), u"btn_acceptrequest");
  EXPECT_EQ(CallCount("ReplyContactRequest("), 0) << "nothing is answered before the user confirms";
  // The click has left the dialog open with its window alive, so the test can read it and press
  // its button through the window handle.
  CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
  ASSERT_NE(dialog, nullptr);
  HWND dialogHwnd = dialog->GetHWND();
  EXPECT_EQ(pt::test::UiText(dialogHwnd, u"lb_msg_title"), pt::test::ResString(13665));
  EXPECT_EQ(pt::test::UiText(dialogHwnd, u"btn_ok"), pt::test::ResString(13675));
  ASSERT_TRUE(pt::test::UiClick(dialogHwnd, u"btn_ok"));
  Pump();
  // Confirming goes through AddContact, where declining goes through ReplyContactRequest.
  EXPECT_EQ(CallCount("AddContact(sam@sim.local,1)"), 1);
  CChatSystemNotificationItem* row = RowOf("sam@sim.local");
  EXPECT_NE(pt::Utf16ToUtf8(row->GetAccText().GetData()).find(Res(13269)), std::string::npos);
  EXPECT_TRUE(Shown(row, u"btn_openchat"));
  EXPECT_FALSE(Shown(row, u"btn_acceptrequest"));
}

TEST_F(SystemNotificationPageTest, OpenChatOpensTheRequestersChat) {
  OpenPage();
  ClickPart(RowOf("alex@sim.local"), u"btn_openchat");
  EXPECT_EQ(chat->GetCurrentSessionId(), Vrel::CStringW(u"alex@sim.local"));
}

TEST_F(SystemNotificationPageTest, TheDeleteButtonShowsOnHoverAndSelectionAndNamesItsRow) {
  OpenPage();
  CChatSystemNotificationItem* row = RowOf("bo@sim.local");
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(Shown(row, u"btn_delete_request"));
  // The hover is given to the row as events, so the result does not depend on where the real mouse
  // pointer is.
  DuiLib::TEventUI enter{};
  enter.Type = DuiLib::UIEVENT_MOUSEENTER;
  enter.pSender = row;
  row->DoEvent(enter);
  EXPECT_TRUE(Shown(row, u"btn_delete_request"));
  DuiLib::TEventUI leave = enter;
  leave.Type = DuiLib::UIEVENT_MOUSELEAVE;
  row->DoEvent(leave);
  EXPECT_FALSE(Shown(row, u"btn_delete_request"));
  // The row is selected after the mouse has left, so the button that shows now comes from the
  // selection and not from the hover.
  ASSERT_TRUE(ChatSystemNotificationPanelTestApi::GetList(*view)->SelectItem(row->GetIndex(), false,
                                                                             false, true));
  EXPECT_TRUE(Shown(row, u"btn_delete_request"));
  EXPECT_EQ(TextOf(row, u"btn_delete_request"), "");
  EXPECT_EQ(NoticeNarrow(Part(row, u"btn_delete_request")->GetToolTip()), Res(12483));
  // The count is taken before the click because the click removes the request. From then on row
  // may be gone or refilled, and the checks go through the panel instead.
  const int before = view->GetRowCount();
  ClickPart(row, u"btn_delete_request");
  EXPECT_EQ(CallCount("DeleteSystemNotice(n-declined)"), 1);
  EXPECT_EQ(view->GetRowCount(), before - 1);
  const std::vector<std::string> left = Requesters();
  EXPECT_EQ(std::count(left.begin(), left.end(), "bo@sim.local"), 0);
}

TEST_F(SystemNotificationPageTest, TheStarSwitchStarsTheRequestsAndTellsItsStateInItsTooltip) {
  OpenPage();
  auto* star =
      static_cast<DuiLib::CCheckBoxUI*>(PanelPart(u"chkbox_star")->GetInterface(u"CheckBox"));
  ASSERT_NE(star, nullptr);
  ISessionService* sessions = GetSessionService();
  ASSERT_NE(sessions, nullptr);
  // The starting state is read and not assumed; the expectations below are relative to it.
  const bool starred = sessions->IsSessionStarred(u"ContactRequestSessionID");
  EXPECT_EQ(star->GetCheck(), starred);
  // The first turn flips the star and the second flips it back, so both directions and both
  // tooltips are checked and the session ends as it began.
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    // The second argument lets the change raise its event as a user's click does; the handler of
    // that event is what carries the star to the session service.
    star->SetCheck(!star->GetCheck(), true);
    Pump();
    const bool now = sessions->IsSessionStarred(u"ContactRequestSessionID");
    EXPECT_EQ(now, turn == 0 ? !starred : starred);
    EXPECT_EQ(star->GetCheck(), now);
    EXPECT_EQ(NoticeNarrow(star->GetToolTip()), Res(now ? 13090 : 13089));
  }
}

TEST_F(SystemNotificationPageTest, BuddyUpdatesReloadOnce5000msAfterTheLast) {
  OpenPage();
  const int reloads = Reloads();
  tagStringQuad quad;
  quad.first = u"sam@sim.local";
  // The updates come at 0, 900 and 1,800 ms and the loop ends at 2,700. After 4,000 more it is
  // 6,700 ms, which is 4,900 after the last update but well past 5,000 after the first. No reload
  // by then means each update started the wait again. The next 100 ms complete it.
  for (int i = 0; i < 3; ++i) {
    SendHub<kNotifyBuddyInfoRefreshed>(0, &quad);
    Advance(900);
  }
  EXPECT_EQ(Reloads(), reloads);
  Advance(4000);
  EXPECT_EQ(Reloads(), reloads) << "4,900 ms after the last";
  Advance(100);
  EXPECT_EQ(Reloads(), reloads + 1);
  // Twice the wait passes without another reload, so the timer fires once and does not repeat.
  Advance(10000);
  EXPECT_EQ(Reloads(), reloads + 1);
  // An update about someone the page does not show, or without its record, changes nothing.
  quad.first = u"kim@sim.local";
  SendHub<kNotifyBuddyInfoRefreshed>(0, &quad);
  SendHub<kNotifyBuddyInfoRefreshed>(0, nullptr);
  // The time is longer than the 5,000 ms wait, so a reload started by either update would have
  // shown by now.
  Advance(6000);
  EXPECT_EQ(Reloads(), reloads + 1);
}

// What every row shows, part by part.
std::vector<std::string> ShownRows(CChatSystemNotificationPanel* view) {
  std::vector<std::string> rows;
  for (int i = 0; i < view->GetRowCount(); ++i) {
    CChatSystemNotificationItem* row = view->GetRow(i);
    if (!row) continue;
    std::string shown = NoticeNarrow(row->GetAccText());
    for (const char16_t* name :
         {u"lb_user_name", u"icon_external", u"lb_email", u"lb_time", u"lb_request_info",
          u"lb_request_info_status", u"btn_acceptrequest", u"btn_declinerequest", u"btn_openchat",
          u"hor_request_action", u"ver_request"}) {
      DuiLib::CControlUI* part = row->FindSubControl(name);
      if (!part) continue;
      shown += "|" + NoticeNarrow(part->GetText()) + (part->IsVisible() ? "+" : "-") +
               (part->IsEnabled() ? "e" : "d") + std::to_string(part->GetFixedWidth());
    }
    // The avatar shows its state in picture, colour and tip type and not in a text, so these are
    // added separately, and the row's height closes the string.
    if (auto* avatar = static_cast<Skarn::CNewAvatarUI*>(row->FindSubControl(u"user_avatar")))
      shown += "|" + NoticeNarrow(avatar->GetAvatarImage()) + "," +
               std::to_string(avatar->GetAvatarBkColor()) + "," +
               std::to_string(avatar->GetShowTipInfoType());
    rows.push_back(shown + "|" + std::to_string(row->GetFixedHeight()));
  }
  return rows;
}

// A reload leaves alone the rows whose request and requester did not change: after a change
// of any of them, the rows show what rows filled whole from the same requests show.
TEST_F(SystemNotificationPageTest, AReloadShowsEveryChangeAsAFullFillWould) {
  OpenPage();
  sim::SimMessenger& messenger = Host().Messenger();
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // The changes add up: each case starts from what the earlier ones left, so their order matters.
  // They are made on the messenger itself, and the page learns of them through the notification
  // sent in the loop.
  const Case cases[] = {
      {"screen name", [&] { messenger.EditBuddy(u"braces@sim.local")->screenName = u"Braces"; }},
      {"second name", [&] { messenger.EditBuddy(u"eve@partner.example")->secondName = u"e@p"; }},
      {"picture", [&] { messenger.EditBuddy(u"eve@partner.example")->picturePath = u"eve.png"; }},
      {"contact", [&] { messenger.EditBuddy(u"alex@sim.local")->contact = false; }},
      {"external", [&] { messenger.EditBuddy(u"alex@sim.local")->external = true; }},
      {"account gone",
       [&] {
         messenger.EditBuddy(u"bo@sim.local")->accountStatus =
             ns_kavo_messager::BuddyAccount_Disabled;
       }},
      {"status mode", [&] { messenger.requestStatusMode = 1; }},
      {"answered", [&] { messenger.ReplyContactRequest(u"sam@sim.local", 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> before = ShownRows(view);
    c.change();
    SendHub<kNotifyContactRequestChanged>(nullptr, 0);
    Pump();
    const std::vector<std::string> reloaded = ShownRows(view);
    // Without this check a change that no row shows would make the comparison below pass without
    // testing anything.
    EXPECT_NE(reloaded, before) << "the change shows";
    // Each row forgets what it was last filled with, so the next reload can skip none of them and
    // fills every part. That full fill is the measure for the partial one before it.
    for (int i = 0; i < view->GetRowCount(); ++i)
      ChatSystemNotificationTestApi::ForgetFill(*view->GetRow(i));
    SendHub<kNotifyContactRequestChanged>(nullptr, 0);
    Pump();
    EXPECT_EQ(reloaded, ShownRows(view));
  }
}

// A buddy update reloads the page only for a requester the last reload showed: one whose
// request went is shown no more.
TEST_F(SystemNotificationPageTest, BuddyUpdatesFollowTheRequestersShownByTheLastReload) {
  OpenPage();
  // The count goes by alex, because sam's request is deleted in this test and a count by sam would
  // stand still whether or not the page reloads.
  const auto alexReloads = [this] { return CallCount("RefreshBuddyInfo(alex@sim.local,"); };
  tagStringQuad quad;
  quad.first = u"sam@sim.local";
  ASSERT_TRUE(GetKavoMessenger()->DeleteSystemNotice(u"n-contact"));
  SendHub<kNotifyContactRequestChanged>(nullptr, 0);
  // The starting count is taken after the reload that drops sam, so that reload is not part of the
  // difference.
  const int reloads = alexReloads();
  SendHub<kNotifyBuddyInfoRefreshed>(0, &quad);
  Advance(6000);
  EXPECT_EQ(alexReloads(), reloads) << "sam's request is gone";
  quad.first = u"alex@sim.local";
  SendHub<kNotifyBuddyInfoRefreshed>(0, &quad);
  Advance(6000);
  // The same kind of update does reload for a requester still shown, so the silence after sam's
  // update came from the requester and not from updates being ignored.
  EXPECT_EQ(alexReloads(), reloads + 1);
}

TEST_F(SystemNotificationPageTest, ARefreshWhileAnotherChatShowsWaitsForThePage) {
  OpenPage();
  OpenAnotherChat();
  // Two changes while the page is away mark it dirty but reload nothing. Opening it again makes
  // one reload for both and clears the mark, so the second trip away and back adds none.
  const int reloads = Reloads();
  SendHub<kNotifyContactRequestChanged>(nullptr, 0);
  SendHub<kNotifyContactRequestChanged>(nullptr, 0);
  EXPECT_EQ(Reloads(), reloads);
  EXPECT_TRUE(page->IsDirty());
  OpenPage();
  EXPECT_EQ(Reloads(), reloads + 1);
  EXPECT_FALSE(page->IsDirty());
  OpenAnotherChat();
  OpenPage();
  EXPECT_EQ(Reloads(), reloads + 1) << "nothing changed while it was away";
}

// Requests that went while the page showed take their rows with them: the rows that stay are
// the ones filled again.
TEST_F(SystemNotificationPageTest, RowsBeyondTheRequestsLeftAreRemoved) {
  OpenPage();
  ASSERT_EQ(view->GetRowCount(), 7);
  std::vector<CChatSystemNotificationItem*> kept;
  for (int i = 0; i < 3; ++i) kept.push_back(view->GetRow(i));
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  for (const char16_t* id : {u"n-chat", u"n-contact", u"n-accepted", u"n-declined"})
    ASSERT_TRUE(messenger->DeleteSystemNotice(id));
  SendHub<kNotifyContactRequestChanged>(nullptr, 0);
  ASSERT_EQ(view->GetRowCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view->GetRow(i), kept[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(Requesters(), (std::vector<std::string>{"eve@partner.example", "lee@sim.local",
                                                    "nobody@far.example"}));
}

// When every request left names nobody the page can show, the list still shows: the rows of
// the requests that went must go with them, not stay behind as if they were still asked.
TEST_F(SystemNotificationPageTest, RequestsLeftThatShowNoRowTakeEveryOldRowWithThem) {
  OpenPage();
  ASSERT_EQ(view->GetRowCount(), 7);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // n-silent is left in the messenger on purpose. The request list is then not empty, yet it makes
  // no row, which is a different path from a page without requests.
  for (const char16_t* id : {u"n-chat", u"n-contact", u"n-accepted", u"n-declined", u"n-stranger",
                             u"n-gone", u"n-outside"})
    ASSERT_TRUE(messenger->DeleteSystemNotice(id));
  SendHub<kNotifyContactRequestChanged>(nullptr, 0);
  EXPECT_EQ(view->GetRowCount(), 0);
  EXPECT_TRUE(Requesters().empty());
}

TEST_F(SystemNotificationPageTest, TheArrowKeysMoveBetweenRowsFromAFocusedButton) {
  OpenPage();
  CListUIEx* list = ChatSystemNotificationPanelTestApi::GetList(*view);
  // Row 0 is selected but the focus goes to a button in row 1. Down leads to row 2, so the move
  // counts from the row of the focused button; counted from the selected row it would have ended
  // at 1.
  ASSERT_TRUE(list->SelectItem(0, true, false, true));
  DuiLib::CControlUI* button = Part(view->GetRow(1), u"btn_openchat");
  ASSERT_NE(button, nullptr);
  button->SetFocus();
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_DOWN));
  EXPECT_EQ(list->GetCurSel(), 2);
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_UP));
  EXPECT_EQ(list->GetCurSel(), 1);
}

// Leaves out the requests and keeps the buddies, the session and the page setup of the base class,
// so the messenger starts with an empty request list.
class SystemNotificationEmptyTest : public SystemNotificationPageTest {
 protected:
  void EditNotices(Json::Value&) override {}
};

TEST_F(SystemNotificationEmptyTest, WithoutRequestsTheEmptySentenceShowsInsteadOfTheList) {
  OpenPage();
  EXPECT_FALSE(PanelPart(u"notification_list")->IsVisible());
  EXPECT_TRUE(PanelPart(u"ver_no_notification")->IsVisible());
  EXPECT_EQ(NoticeNarrow(PanelPart(u"lb_tip")->GetText()), Res(13274));
  EXPECT_EQ(view->GetRowCount(), 0);
}

// Guards the names shared by the layouts and the code: renaming a control in a layout makes this
// test fail with that name. Controls that are hidden at the moment are found too, so any one row
// is enough to check the row layout.
TEST_F(SystemNotificationPageTest, TheLayoutsHoldEveryControlTheCodeBinds) {
  OpenPage();
  for (const char16_t* name :
       {u"chkbox_star", u"notification_list", u"ver_no_notification", u"lb_tip", u"lb_header_name"})
    EXPECT_NE(view->FindSubControl(name), nullptr) << pt::Utf16ToUtf8(name);
  CChatSystemNotificationItem* row = view->GetRow(0);
  ASSERT_NE(row, nullptr);
  for (const char16_t* name :
       {u"user_avatar", u"lb_user_name", u"icon_external", u"lb_email", u"lb_time",
        u"lb_request_info", u"lb_request_info_status", u"btn_acceptrequest", u"btn_declinerequest",
        u"btn_openchat", u"btn_delete_request", u"hor_request_action", u"ver_request",
        u"hor_request_header"})
    EXPECT_NE(row->FindSubControl(name), nullptr) << pt::Utf16ToUtf8(name);
  EXPECT_FALSE(TextOf(row, u"lb_time").empty());
  EXPECT_GT(row->GetFixedHeight(), 0);
}
