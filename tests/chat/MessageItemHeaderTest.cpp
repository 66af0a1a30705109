// The header row of a message on the running module after a sign-in: its two layouts carry
// every control it binds, the time label (24 and 12 hours, the edited mark and its tooltip,
// the full timestamp of another day), the header modes, its height from its parts, the
// unread label's delayed hide, the sender name's click, the external and account marks, the
// blocked avatar, names shown as written, and what the thread part answers of the backend.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/SessionPagesFixture.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/services/ChatTimeHelpers.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/ResourceText.h"
#include "skarn/NewAvatarUI.h"
#include "support/chat/MessageItemBaseTestApi.h"
#include "support/chat/MessageItemHeaderTestApi.h"
#include "support/platform/LocalTimes.h"
#include "testing/Desktop.h"
#include "vadorar/Time.h"

namespace {

// The three hdr accounts are added by EditDataSet under these same addresses, so a change here
// needs one there.
constexpr const char16_t* kHeaderAlex = u"alex@sim.local";
constexpr const char16_t* kHeaderExternal = u"hdr.ext@sim.local";
constexpr const char16_t* kHeaderDeactivated = u"hdr.gone@sim.local";
constexpr const char16_t* kHeaderDisabled = u"hdr.off@sim.local";

// A row of a test kind whose body is a fixed size.
class HeaderTestRow : public CMessageItemWithHeaderAndAvatar {
 public:
  // The kind is free for the test to choose, so one class can stand for a text row and for an app
  // card.
  HeaderTestRow(DuiLib::CPaintManagerUI* pm, int kind)
      : CMessageItemWithHeaderAndAvatar(pm, nullptr), m_kind(kind) {}
  int GetItemType() const override { return m_kind; }
  // The row's height is worked out from this size, so a test can change body and call for a layout
  // to see the effect.
  void GetContentSize(std::pair<int, int>& size) const override { size = body; }
  bool ForcesFullLayout() const { return MessageItemBaseTestApi::IsForceFullLayout(*this); }
  // The answer tells the row whether it has a bubble, and that decides whether a highlight gets a
  // timer. The count lets a test see that the bubble was brought up to date again.
  bool UpdateBubble() override {
    ++bubbleUpdates;
    return bubble;
  }
  bool bubble = false;
  int bubbleUpdates = 0;
  std::pair<int, int> body{300, 20};

 private:
  int m_kind;
};

// Two overloads turn the control library's strings and the module's strings into one type, so they
// can be compared and printed alike.
std::u16string HeaderText(const DuiLib::CDuiString& text) { return std::u16string(text.Str()); }
std::u16string HeaderText(const Vrel::CStringW& text) { return std::u16string(text.View()); }

// Rows are built by hand in a list that hangs on a paint manager without a window, while sessions,
// accounts and threads are answered by the running service. What a row shows is therefore read
// from its controls.
class MessageItemHeaderTest : public pt::test::SessionPagesFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    SessionServiceFixture::EditDataSet(root);
    // The status separates the accounts: 0 for the external one, 1 for the deactivated and 2 for
    // the disabled one. External is a flag of its own beside the status.
    auto buddy = [&root](const char* jid, const char* name, int status, bool external) {
      Json::Value b;
      b["jid"] = jid;
      b["name"] = name;
      b["email"] = jid;
      b["accountStatus"] = status;
      b["external"] = external;
      root["buddies"].append(b);
    };
    buddy("hdr.ext@sim.local", "Ezra Outside", 0, true);
    buddy("hdr.gone@sim.local", "Gale Gone", 1, false);
    buddy("hdr.off@sim.local", "Otto Off", 2, false);
    // Without a thread the two thread keys are left out altogether. The id serves as the body as
    // well.
    auto message = [&root](const char* id, const char* thread) {
      Json::Value m;
      m["session"] = "alex@sim.local";
      m["id"] = id;
      m["sender"] = "alex@sim.local";
      m["body"] = id;
      // Message times are in microseconds here, while the rows' SetTimes takes seconds: the same
      // moment is 1700001000 there.
      m["time"] = Json::Int64(1700001000000000);
      if (thread) {
        m["thread"] = thread;
        m["threadReply"] = true;
      }
      root["messages"].append(m);
    };
    // One root with two replies gives the thread test its count of 2; hdr-lone has no thread and
    // is the default message of Row.
    message("hdr-root", nullptr);
    message("hdr-reply-1", "hdr-root");
    message("hdr-reply-2", "hdr-root");
    message("hdr-lone", nullptr);
    message("hdr-sending", nullptr);
    // Changes the message appended last, so it has to follow the hdr-sending line directly.
    root["messages"][root["messages"].size() - 1]["state"] = 1;
    return true;
  }
  void SetUp() override {
    SessionPagesFixture::SetUp();
    // A fatal failure in the base SetUp does not stop this function by itself.
    if (HasFatalFailure()) return;
    list = new CListUIEx;
    pm.AttachDialog(list);
  }
  void TearDown() override {
    // The clock setting outlives a test. Reset here, it is put back even when an ASSERT has ended
    // the test early.
    pt::testing::SetClock24Hour(false);
    SessionPagesFixture::TearDown();
  }

  // A row added to the list and fed as the builder feeds it.
  HeaderTestRow* Row(const char16_t* sender, const char16_t* messageId = u"hdr-lone",
                     int kind = CMessageItemBase::kItemText) {
    auto* row = new HeaderTestRow(&pm, kind);
    EXPECT_TRUE(list->Add(row));
    row->SetSenderJid(sender);
    row->SetSessionId(kHeaderAlex);
    // The record is filled in by hand and not fetched from the service, so a row can also carry an
    // id that the backend does not know, such as hdr-nowhere.
    ChatMessageInfo record;
    record.sessionId = kHeaderAlex;
    record.messageId = messageId;
    record.senderJid = sender;
    row->SetMessageRecord(record);
    return row;
  }
  template <class T = DuiLib::CControlUI>
  static T* Part(CMessageItemWithHeaderAndAvatar* row, const char16_t* name) {
    // Null means either that no control has the name or that it is of another type.
    return dynamic_cast<T*>(row->FindSubControl(name));
  }
  static std::u16string TextOf(CMessageItemWithHeaderAndAvatar* row, const char16_t* name) {
    DuiLib::CControlUI* control = row->FindSubControl(name);
    return control ? HeaderText(control->GetText()) : u"<none>";
  }
  // False for a hidden control and for a missing one; that the controls exist is checked by the
  // layout test below.
  static bool Shown(CMessageItemWithHeaderAndAvatar* row, const char16_t* name) {
    DuiLib::CControlUI* control = row->FindSubControl(name);
    return control && control->IsVisible();
  }

  DuiLib::CPaintManagerUI pm;
  CListUIEx* list = nullptr;  // owned by pm
};

TEST_F(MessageItemHeaderTest, BothLayoutsHoldEveryControlTheRowBinds) {
  const char16_t* names[] = {u"win_all",
                             u"win_msg",
                             u"avatar",
                             u"win_main",
                             u"win_msgheader",
                             u"lb_sendername",
                             u"lb_sent_from_vq",
                             u"icon_external",
                             u"icon_app",
                             u"lb_app_visibility",
                             u"lb_posted_in",
                             u"lb_sessionname",
                             u"lb_msgtime",
                             u"lb_mark_unread",
                             u"lb_msgtime_merged",
                             u"msg_pin_area",
                             u"lb_pin_owner",
                             u"lb_viewpinhistory",
                             u"layout_jump_to_msg",
                             u"pin_and_comment_area",
                             u"win_msgbody",
                             u"control_mask",
                             u"gif_sending",
                             u"lb_item_line"};
  // Both layouts must carry the same names, because the row looks its parts up by name whichever
  // layout it was given.
  for (bool sidePanel : {false, true}) {
    SCOPED_TRACE(sidePanel ? "side panel" : "message list");
    // Not built by Row, because the layout has to be chosen before the row is added to the list.
    auto* row = new HeaderTestRow(&pm, CMessageItemBase::kItemText);
    row->UseSidePanelLayout(sidePanel);
    ASSERT_TRUE(list->Add(row));
    for (const char16_t* name : names)
      EXPECT_NE(row->FindSubControl(name), nullptr) << pt::Utf16ToUtf8(name);
    // The cast is the check: a control named avatar of another class would give null here.
    EXPECT_NE(Part<Skarn::CNewAvatarUI>(row, u"avatar"), nullptr) << "the avatar is the library's";
    EXPECT_EQ(row->IsSidePanelLayout(), sidePanel);
    // The history link is a link in the message list only.
    EXPECT_EQ(TextOf(row, u"lb_viewpinhistory").empty(), sidePanel);
    EXPECT_EQ(row->GetPadding().top, 5);
    // The label starts hidden but already has its text, so marking a message unread needs only to
    // show it.
    EXPECT_FALSE(Shown(row, u"lb_mark_unread"));
    EXPECT_EQ(TextOf(row, u"lb_mark_unread"),
              HeaderText(module_res::Text(chat_res::kStringMarkUnread)));
  }
}

TEST_F(MessageItemHeaderTest, TheTimeLabelShowsTheTimeOfDayAndTheEditedMarkWithItsTimestamp) {
  // Built from local time, so the labels read 9:05 in whatever time zone the test runs.
  const int64_t sent = pt::test::LocalTimeT(2026, 1, 5, 9, 5);
  const int64_t edited = pt::test::LocalTimeT(2026, 1, 5, 9, 30);
  // The tooltip's timestamp follows the clock setting: 24 hours in each edited case.
  pt::testing::SetClock24Hour(true);
  Vrel::CStringW editedAt;
  // Formatted while the clock is set to 24 hours, as in the two edited cases. A 12-hour edited
  // case would need a text of its own.
  FormatMessageTimestamp(edited, editedAt);
  const std::u16string editedMark = HeaderText(module_res::Text(chat_res::kStringEditedMark));
  const std::u16string cardMark = HeaderText(module_res::Text(chat_res::kStringAppCardEditedMark));
  // One label in the table spells the word out, so this pins the resource text it relies on.
  ASSERT_EQ(editedMark, u"edited");
  struct Case {
    const char* name;
    bool clock24;
    int kind;
    int64_t editedTime;
    std::u16string label, tooltip;
  };
  // An edited time of -1 and one of 0 both mean not edited, and leave label and tooltip without a
  // mark. The app card has the same times as the first case and differs only in its word for
  // edited.
  const Case cases[] = {
      {.name = "edited, 24 hours",
       .clock24 = true,
       .kind = CMessageItemBase::kItemText,
       .editedTime = edited,
       .label = u"9:05 (edited)",
       .tooltip = editedMark + u" " + HeaderText(editedAt)},
      {.name = "not edited",
       .clock24 = true,
       .kind = CMessageItemBase::kItemText,
       .editedTime = -1,
       .label = u"9:05",
       .tooltip = u""},
      {.name = "edited time 0 is none",
       .clock24 = true,
       .kind = CMessageItemBase::kItemText,
       .editedTime = 0,
       .label = u"9:05",
       .tooltip = u""},
      {.name = "12 hours",
       .clock24 = false,
       .kind = CMessageItemBase::kItemText,
       .editedTime = -1,
       .label = u"9:05 AM",
       .tooltip = u""},
      {.name = "an app card is updated",
       .clock24 = true,
       .kind = CMessageItemBase::kItemAppCard,
       .editedTime = edited,
       .label = u"9:05 (" + cardMark + u")",
       .tooltip = cardMark + u" " + HeaderText(editedAt)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the row gets its times, since the label is written in the form the clock setting
    // asks for.
    pt::testing::SetClock24Hour(c.clock24);
    HeaderTestRow* row = Row(kHeaderAlex, u"hdr-lone", c.kind);
    row->SetEditedTime(c.editedTime);
    row->SetTimes(sent, 0);
    auto* time = Part<DuiLib::CLabelUI>(row, u"lb_msgtime");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(HeaderText(time->GetText()), c.label);
    EXPECT_EQ(HeaderText(time->GetToolTip()), c.tooltip);
    EXPECT_EQ(TextOf(row, u"lb_msgtime_merged"), c.clock24 ? u"9:05" : u"9:05 AM")
        << "a merged row's time is the time of day alone";
  }
}

TEST_F(MessageItemHeaderTest, TheFullTimestampNamesYesterday) {
  pt::testing::SetClock24Hour(true);
  // SetTimes takes seconds, so the milliseconds are divided by 1000 before a day of 86,400 seconds
  // is taken off.
  const int64_t yesterday = Vrel::Time::NowMs() / 1000 - 24 * 3600;
  Vrel::CStringW expected;
  FormatMessageTimestamp(yesterday, expected);
  const std::u16string yesterdayLabel = HeaderText(module_res::Text(chat_res::kStringYesterday));
  // Makes sure that the word really stands in the full form. Without it, the last check of this
  // test, that the word is gone, could pass for the wrong reason.
  ASSERT_NE(HeaderText(expected).find(yesterdayLabel), std::u16string::npos);

  HeaderTestRow* row = Row(kHeaderAlex);
  row->SetTimes(yesterday, 0);
  // The time is already set, so the mode has to rewrite the label by itself.
  row->SetHeaderMode(1);
  EXPECT_EQ(TextOf(row, u"lb_msgtime"), HeaderText(expected));
  EXPECT_EQ(MessageItemHeaderTestApi::GetHeaderFlags(*row) &
                CMessageItemWithHeaderAndAvatar::kHeaderFlagFullTime,
            1u);
  // A new time keeps the full form the mode chose.
  row->SetTimes(yesterday + 60, 0);
  // Formatted anew for the time one minute later, so a label left over from the first SetTimes
  // would not match.
  FormatMessageTimestamp(yesterday + 60, expected);
  EXPECT_EQ(TextOf(row, u"lb_msgtime"), HeaderText(expected));
  // Mode 0 goes back to the time of day, again without a new SetTimes.
  row->SetHeaderMode(0);
  EXPECT_EQ(TextOf(row, u"lb_msgtime").find(yesterdayLabel), std::u16string::npos);
}

TEST_F(MessageItemHeaderTest, HeaderModesShowThePostedInLineOrNoHeader) {
  Vrel::CStringW sessionName;
  ASSERT_TRUE(service->GetSessionDisplayName(kHeaderAlex, sessionName, 0));
  struct Case {
    const char* name;
    int mode;
    bool postedIn, header;
    int topPadding;
    bool fullTime;
  };
  // Mode 2 shows the posted-in line and full times together. Mode 3 drops the header and narrows
  // the top padding from 5 to 2. A mode that is not known, 7 here, looks like mode 0.
  const Case cases[] = {
      {.name = "own chat",
       .mode = 0,
       .postedIn = false,
       .header = true,
       .topPadding = 5,
       .fullTime = false},
      {.name = "full times",
       .mode = 1,
       .postedIn = false,
       .header = true,
       .topPadding = 5,
       .fullTime = true},
      {.name = "a list of many chats",
       .mode = 2,
       .postedIn = true,
       .header = true,
       .topPadding = 5,
       .fullTime = true},
      {.name = "no header",
       .mode = 3,
       .postedIn = false,
       .header = false,
       .topPadding = 2,
       .fullTime = false},
      {.name = "unknown mode",
       .mode = 7,
       .postedIn = false,
       .header = true,
       .topPadding = 5,
       .fullTime = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeaderTestRow* row = Row(kHeaderAlex);
    row->SetHeaderMode(c.mode);
    // The number is kept as given, even one that the row does not know.
    EXPECT_EQ(row->GetHeaderMode(), c.mode);
    EXPECT_EQ(Shown(row, u"lb_posted_in"), c.postedIn);
    EXPECT_EQ(Shown(row, u"lb_sessionname"), c.postedIn);
    EXPECT_EQ(Shown(row, u"win_msgheader"), c.header);
    EXPECT_EQ(row->GetPadding().top, c.topPadding);
    // Bit 1 is kHeaderFlagFullTime.
    EXPECT_EQ((MessageItemHeaderTestApi::GetHeaderFlags(*row) & 1) != 0, c.fullTime);
    if (c.postedIn) {
      EXPECT_EQ(TextOf(row, u"lb_posted_in"),
                HeaderText(module_res::Text(chat_res::kStringPostedIn)));
      EXPECT_EQ(TextOf(row, u"lb_sessionname"), HeaderText(sessionName));
    }
  }
  // The builders hand the mode under the old name.
  HeaderTestRow* forwarded = Row(kHeaderAlex);
  // Despite its name this sets the header mode: 2 brings up the posted-in line.
  forwarded->SetSendState(2);
  EXPECT_EQ(forwarded->GetHeaderMode(), 2);
  EXPECT_TRUE(Shown(forwarded, u"lb_posted_in"));

  HeaderTestRow* without = Row(kHeaderAlex);
  // Has to come before the label is dropped, because afterwards the mode can no longer be changed.
  without->SetHeaderMode(1);
  MessageItemHeaderTestApi::DropPostedIn(*without);
  // None of these is the mode already set, so a change that got through would show. Mode 3 would
  // also hide the header and take the padding to 2.
  for (int mode : {0, 2, 3}) {
    SCOPED_TRACE(mode);
    without->SetHeaderMode(mode);
    EXPECT_EQ(without->GetHeaderMode(), 1) << "a row without the posted-in label keeps its mode";
    EXPECT_TRUE(Shown(without, u"win_msgheader"));
    EXPECT_EQ(without->GetPadding().top, 5);
  }
}

TEST_F(MessageItemHeaderTest, TheRowIsNeverShorterThanItsAvatarColumn) {
  struct Case {
    const char* name;
    int dpi;
    bool avatar;
    int bodyHeight;
    int least;  // logical pixels
  };
  // The least height is 58 beside an avatar and 28 without one, in logical pixels. At 144 dpi
  // these become 58 * 144 / 96 = 87 and 28 * 144 / 96 = 42.
  const Case cases[] = {
      {.name = "small body beside the avatar",
       .dpi = 96,
       .avatar = true,
       .bodyHeight = 10,
       .least = 58},
      {.name = "small body, merged (no avatar)",
       .dpi = 96,
       .avatar = false,
       .bodyHeight = 4,
       .least = 28},
      {.name = "small body at 150 %", .dpi = 144, .avatar = true, .bodyHeight = 10, .least = 58},
      {.name = "merged at 150 %", .dpi = 144, .avatar = false, .bodyHeight = 0, .least = 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the row is built, so its controls are created under this scale.
    pm.SetDPI(c.dpi);
    HeaderTestRow* row = Row(kHeaderAlex);
    row->body = {200, c.bodyHeight};
    Part(row, u"avatar")->SetVisible(c.avatar);
    // With the header hidden, its height does not add to the small body, and the least height
    // alone decides.
    Part(row, u"win_msgheader")->SetVisible(false);
    row->UpdateLayout();
    const int least = c.least * c.dpi / 96;
    // The expected value is already scaled, so the height is read in device pixels. The row and
    // its inner win_msg must agree.
    EXPECT_EQ(row->GetFixedHeight(true), least);
    EXPECT_EQ(Part(row, u"win_msg")->GetFixedHeight(true), least);
    EXPECT_TRUE(row->ForcesFullLayout()) << "a new height lays the row out again";
  }
  // Back to 100 %, so the sums below are plain pixels.
  pm.SetDPI(96);
  // A tall body with its header: the parts add up.
  HeaderTestRow* tall = Row(kHeaderAlex);
  tall->body = {200, 120};
  tall->UpdateLayout();
  // 120 of body and 20 for the rest, well above the least height of 58, which therefore has no
  // part here.
  EXPECT_EQ(tall->GetFixedHeight(true), 120 + 20);
  EXPECT_EQ(Part(tall, u"win_msg")->GetFixedHeight(true), 140);
  // Placed only, the row keeps its height; a full layout computes it.
  tall->body = {200, 160};
  // True only places the row: the body has grown to 160, but the height stays at 140. False
  // computes it again as 160 + 20 = 180.
  tall->OnLayoutDeferred(true);
  EXPECT_EQ(tall->GetFixedHeight(true), 140);
  tall->OnLayoutDeferred(false);
  EXPECT_EQ(tall->GetFixedHeight(true), 180);
}

TEST_F(MessageItemHeaderTest, TheUnreadLabelHidesSixSecondsAfterTheMessageIsRead) {
  HeaderTestRow* row = Row(kHeaderAlex);
  row->SetMarkedUnread(true, 0, false);
  EXPECT_TRUE(row->IsMarkedUnread());
  EXPECT_TRUE(Shown(row, u"lb_mark_unread"));

  // The flag drops at once, while the label stays for now: the last argument asks for the delayed
  // hide.
  row->SetMarkedUnread(false, 0, true);
  EXPECT_FALSE(row->IsMarkedUnread());
  EXPECT_TRUE(MessageItemHeaderTestApi::IsUnreadHidePending(*row));
  // 5,999 ms leave the label in place, and the next one completes the 6,000.
  Advance(5999);
  EXPECT_TRUE(Shown(row, u"lb_mark_unread")) << "at 5,999 ms";
  Advance(1);
  EXPECT_FALSE(Shown(row, u"lb_mark_unread")) << "at 6,000 ms";
  EXPECT_FALSE(MessageItemHeaderTestApi::IsUnreadHidePending(*row));

  // Marked again while the hide is pending: only the flag changes, and the label follows it
  // when the timer fires.
  row->SetMarkedUnread(true, 0, false);
  // The six seconds count from here. Marking the row again after 3,000 ms neither stops nor
  // restarts them.
  row->SetMarkedUnread(false, 0, true);
  Advance(3000);
  row->SetMarkedUnread(true, 0, false);
  EXPECT_TRUE(row->IsMarkedUnread());
  EXPECT_TRUE(Shown(row, u"lb_mark_unread"));
  // Without the delay asked for, the label would normally go at once; the pending hide takes
  // precedence, so it stays.
  row->SetMarkedUnread(false, 0, false);
  EXPECT_TRUE(Shown(row, u"lb_mark_unread")) << "still waiting for the pending hide";
  row->SetMarkedUnread(true, 0, false);
  // Completes 6,000 ms since the hide was armed. The timer reads the flag as it is now, finds it
  // set and leaves the label alone.
  Advance(3000);
  EXPECT_TRUE(Shown(row, u"lb_mark_unread")) << "the flag is set when the hide fires";
  EXPECT_FALSE(MessageItemHeaderTestApi::IsUnreadHidePending(*row));
}

TEST_F(MessageItemHeaderTest, AHighlightOnABubbleEndsAfterThreeSeconds) {
  HeaderTestRow* plain = Row(kHeaderAlex);
  // UpdateBubble answers false here, so the highlight stays on with nothing to end it.
  plain->SetHighlighted(true);
  EXPECT_TRUE(plain->IsHighlighted());
  EXPECT_FALSE(MessageItemHeaderTestApi::IsHighlightPending(*plain)) << "no bubble, no timer";

  HeaderTestRow* row = Row(kHeaderAlex);
  // Must be set before the highlight, because the answer of UpdateBubble decides whether the timer
  // is armed.
  row->bubble = true;
  row->SetHighlighted(true);
  EXPECT_TRUE(MessageItemHeaderTestApi::IsHighlightPending(*row));
  Advance(2999);
  EXPECT_TRUE(row->IsHighlighted());
  // Taken just before the timer fires, so a further update can only come from the highlight's end.
  const int updates = row->bubbleUpdates;
  Advance(1);
  EXPECT_FALSE(row->IsHighlighted());
  EXPECT_GE(row->bubbleUpdates, updates + 1) << "the bubble drops the highlight";
  EXPECT_FALSE(MessageItemHeaderTestApi::IsHighlightPending(*row))
      << "the un-highlight arms no further timer";
}

TEST_F(MessageItemHeaderTest, ClickingTheNameOpensAChatOnlyWithAReachableSender) {
  struct Case {
    const char* name;
    const char16_t* jid;
    bool opens;
  };
  const Case cases[] = {
      {"active", kHeaderAlex, true},
      {"deactivated", kHeaderDeactivated, false},
      {"disabled", kHeaderDisabled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeaderTestRow* row = Row(c.jid);
    DuiLib::CControlUI* name = Part(row, u"lb_sendername");
    ASSERT_NE(name, nullptr);
    pm.SendNotify(name, DUI_MSGTYPE_CLICK);
    // The chat may open by posted work, so the queue is run before the answer is read.
    Pump();
    EXPECT_EQ(chat->IsSessionOpen(c.jid), c.opens);
  }
  // The active case has left a chat page open.
  ClosePages();
}

TEST_F(MessageItemHeaderTest, TheMarkBesideTheNameSaysExternalDeactivatedOrDisabled) {
  struct Case {
    const char* name;
    const char16_t* jid;
    int suppression;
    bool sidePanel;
    bool shown;
    UINT text;
  };
  // The external mark gives way both to the list's suppression and to the side panel. The
  // deactivated and disabled marks give way to neither: one is tested with suppression 1, the
  // other in the side panel. The colleague shows no mark, though the control keeps the external
  // text.
  const Case cases[] = {
      {.name = "external",
       .jid = kHeaderExternal,
       .suppression = 0,
       .sidePanel = false,
       .shown = true,
       .text = chat_res::kStringExternalIndicator},
      {.name = "external, suppressed by the list",
       .jid = kHeaderExternal,
       .suppression = 1,
       .sidePanel = false,
       .shown = false,
       .text = chat_res::kStringExternalIndicator},
      {.name = "external in the side panel",
       .jid = kHeaderExternal,
       .suppression = 0,
       .sidePanel = true,
       .shown = false,
       .text = chat_res::kStringExternalIndicator},
      {.name = "deactivated",
       .jid = kHeaderDeactivated,
       .suppression = 1,
       .sidePanel = false,
       .shown = true,
       .text = chat_res::kStringSenderDeactivated},
      {.name = "disabled",
       .jid = kHeaderDisabled,
       .suppression = 0,
       .sidePanel = true,
       .shown = true,
       .text = chat_res::kStringSenderDisabled},
      {.name = "an ordinary colleague",
       .jid = kHeaderAlex,
       .suppression = 0,
       .sidePanel = false,
       .shown = false,
       .text = chat_res::kStringExternalIndicator},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built by hand, since Row would add it to the list before the layout is chosen.
    auto* row = new HeaderTestRow(&pm, CMessageItemBase::kItemText);
    row->UseSidePanelLayout(c.sidePanel);
    ASSERT_TRUE(list->Add(row));
    row->SetSenderJid(c.jid);
    row->SetSessionId(kHeaderAlex);
    row->SetHeaderMode(0);
    // The third argument carries the suppression. Rows with 0 skip the call and so show that 0 is
    // the starting value.
    if (c.suppression) row->RefreshParts(false, false, c.suppression);
    EXPECT_EQ(MessageItemHeaderTestApi::ExternalSuppression(*row), c.suppression);
    auto* mark = Part<DuiLib::CLabelUI>(row, u"icon_external");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->IsVisible(), c.shown);
    // Checked for hidden marks too, so the text must be right before the mark is ever shown.
    EXPECT_EQ(HeaderText(mark->GetText()), HeaderText(module_res::Text(c.text)));
    EXPECT_EQ(mark->GetTextColor(), 0xFF6C6C90u);
    EXPECT_NE(std::u16string(mark->GetBkImage()).find(u"external_indicator.svg"),
              std::u16string::npos);
  }
}

TEST_F(MessageItemHeaderTest, TheAppMarkShowsForAnAppSenderAndSaysWhatItIs) {
  const std::u16string appName = HeaderText(module_res::Text(chat_res::kStringAppIconAccName));
  // With an empty resource the two comparisons below could match empty against empty.
  ASSERT_FALSE(appName.empty());
  for (const char16_t* jid : {u"standup-bot@sim.local", kHeaderAlex}) {
    // Compared as a string_view, so the characters count and not the pointers.
    const bool app = std::u16string_view(jid) != kHeaderAlex;
    SCOPED_TRACE(app ? "an app" : "a colleague");
    HeaderTestRow* row = Row(jid);
    row->SetHeaderMode(0);
    DuiLib::CControlUI* mark = row->FindSubControl(u"icon_app");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->IsVisible(), app);
    // A sighted user reads in the tooltip what a screen reader speaks.
    EXPECT_EQ(HeaderText(mark->GetToolTip()), appName);
    EXPECT_EQ(HeaderText(mark->GetAccProxyObject()->GetDisplayName()), appName);
  }
}

TEST_F(MessageItemHeaderTest, ABlockedSendersAvatarIsGreyWithoutPicture) {
  struct Case {
    const char* name;
    const char16_t* jid;
    bool blocked;
  };
  // Deactivated and disabled senders get the same look: a fixed grey and no picture, although a
  // picture is passed in. The active sender keeps the picture and a colour worked out from the
  // address. The user name stays in both cases.
  const Case cases[] = {
      {"active", kHeaderAlex, false},
      {"deactivated", kHeaderDeactivated, true},
      {"disabled", kHeaderDisabled, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeaderTestRow* row = Row(c.jid);
    row->SetAvatar(u"C:\\pictures\\face.png", u"Some One");
    auto* avatar = Part<Skarn::CNewAvatarUI>(row, u"avatar");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(HeaderText(avatar->GetUserName()), u"Some One");
    EXPECT_EQ(avatar->GetAvatarBkColor(), c.blocked ? 0xB3909096u : Skarn::GetAvatarBkColor(c.jid));
    EXPECT_EQ(HeaderText(avatar->GetAvatarImage()), c.blocked ? u"" : u"C:\\pictures\\face.png");
    EXPECT_EQ(HeaderText(avatar->GetSessionID()), c.jid);
    EXPECT_EQ(avatar->GetShowTipInfoType(), 1);
    EXPECT_EQ(avatar->GetTipSource(), chat->GetAvatarLoader())
        << "the chat manager's avatar loader";
  }
}

TEST_F(MessageItemHeaderTest, NamesFromOtherUsersAreShownAsWritten) {
  HeaderTestRow* row = Row(kHeaderAlex);
  // In labels that show markup, braces enclose tags, so this name would lose its first part if it
  // were read that way.
  row->SetSenderName(u"{a x}y");
  auto* name = Part<DuiLib::CLabelUI>(row, u"lb_sendername");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(HeaderText(name->GetText()), u"{a x}y");
  EXPECT_FALSE(name->IsShowHtml()) << "a name is never label markup";
  EXPECT_EQ(HeaderText(Part<Skarn::CNewAvatarUI>(row, u"avatar")->GetAccText()), u"{a x}y");
  auto* line = Part<DuiLib::CLabelUI>(row, u"lb_item_line");
  ASSERT_NE(line, nullptr);
  // rfind with position 0 tests for a beginning: the row's spoken line has to open with the name
  // as it was written.
  EXPECT_EQ(HeaderText(row->GetDisplayText()).rfind(u"{a x}y", 0), 0u);
  EXPECT_FALSE(line->IsShowHtml());
}

// The rows hold no count of their own to compare with: the answers must follow the backend, also
// when a reply arrives after the row was built.
TEST_F(MessageItemHeaderTest, TheThreadPartAnswersWhatTheBackendKnowsOfTheThread) {
  HeaderTestRow* root = Row(kHeaderAlex, u"hdr-root");
  HeaderTestRow* reply = Row(kHeaderAlex, u"hdr-reply-1");
  HeaderTestRow* lone = Row(kHeaderAlex, u"hdr-lone");
  EXPECT_EQ(root->GetCommentCount(), 2);
  EXPECT_TRUE(root->HasComments());
  EXPECT_EQ(lone->GetCommentCount(), 0);
  // A reply that arrives counts at once.
  ASSERT_FALSE(Host()
                   .Script()
                   .DeliverThreadReply(kHeaderAlex, u"alex@sim.local", u"hdr-root", u"three")
                   .empty());
  // Lets the delivery of the reply go through before the count is read again.
  Pump();
  EXPECT_EQ(root->GetCommentCount(), 3);
  EXPECT_FALSE(lone->HasComments());
  EXPECT_TRUE(reply->IsComment());
  EXPECT_FALSE(root->IsComment());

  EXPECT_TRUE(root->IsReplyable());
  EXPECT_FALSE(reply->IsReplyable()) << "no thread on a reply";
  // Only the row's type is changed, not the backend's message. That is enough to refuse a thread,
  // while a reaction is still allowed.
  lone->SetMessageType(CMessageItemBase::kMessageTypeSendFailed);
  EXPECT_FALSE(lone->IsReplyable()) << "no thread on a failed message";
  EXPECT_TRUE(lone->CanAddReaction());
  EXPECT_EQ(lone->GetThreadItem(), lone);

  // A changed thread never merges; clearing the mark places the row by the thread's time.
  root->SetTimes(1700001000, 0);
  // The time reference is the row's time in seconds. While the thread has activity it is -1, which
  // keeps the row from merging, and clearing the activity brings the time back.
  EXPECT_EQ(root->GetTimeRef(), 1700001000);
  SetThreadUnreadLevel(0);
  root->SetThreadActivity(true);
  EXPECT_TRUE(root->HasThreadActivity());
  EXPECT_EQ(root->GetTimeRef(), -1);
  root->SetThreadActivity(false);
  EXPECT_EQ(root->GetTimeRef(), 1700001000);
  EXPECT_EQ(root->GetServerTime(), root->GetThreadTime());
  // The row has had no reply part built, so the summary is empty, the input cannot be opened and
  // no focus can lie inside.
  EXPECT_TRUE(root->GetRepliesSummaryText().IsEmpty()) << "no reply row yet";
  EXPECT_FALSE(root->OpenReplyInput(true));
  EXPECT_FALSE(root->IsFocusInside());
}

TEST_F(MessageItemHeaderTest, AReplysLookMakesTheAvatarSmall) {
  HeaderTestRow* reply = Row(kHeaderAlex, u"hdr-reply-1");
  HeaderTestRow* root = Row(kHeaderAlex, u"hdr-root");
  // The second argument asks for the reply's look, and both rows are asked. The root has to ignore
  // it, because the look also depends on the message being a reply.
  reply->RefreshParts(false, true, 0);
  root->RefreshParts(false, true, 0);
  auto* small = Part<Skarn::CNewAvatarUI>(reply, u"avatar");
  auto* plain = Part<Skarn::CNewAvatarUI>(root, u"avatar");
  EXPECT_EQ(small->GetFixedWidth(), 24);
  EXPECT_EQ(small->GetFixedHeight(), 24);
  EXPECT_EQ(small->GetFont(), 7);
  EXPECT_TRUE(small->IsCommentLook());
  // The column around the avatar shrinks with it; otherwise the small picture would stand in a
  // wide gap.
  EXPECT_EQ(small->GetParent()->GetFixedWidth(), 24);
  EXPECT_FALSE(plain->IsCommentLook()) << "only a reply takes the look";
  EXPECT_EQ(plain->GetFont(), 4);
}

TEST_F(MessageItemHeaderTest, TheSendingMarkPlaysWhileTheBackendStillSends) {
  struct Case {
    const char* name;
    const char16_t* messageId;
    bool shown;
  };
  // The answer comes from the backend's message: hdr-sending has state 1 in the data set, and
  // hdr-lone has none set.
  const Case cases[] = {
      {"still sending", u"hdr-sending", true},
      {"sent", u"hdr-lone", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeaderTestRow* row = Row(kHeaderAlex, c.messageId);
    auto* gif = Part<DuiLib::CGifImageUI>(row, u"gif_sending");
    ASSERT_NE(gif, nullptr);
    // Put into the wrong state first, so the check passes only if the update really changes it.
    gif->SetVisible(!c.shown);
    row->UpdateSendingIndicator();
    EXPECT_EQ(gif->IsVisible(), c.shown);
    EXPECT_EQ(gif->IsPlaying(), c.shown);
  }
  // Without its backend message the mark stays as it is.
  HeaderTestRow* unknown = Row(kHeaderAlex, u"hdr-nowhere");
  auto* gif = Part<DuiLib::CGifImageUI>(unknown, u"gif_sending");
  // Shown by hand. A missing message must not be taken for a sent one, which would hide the mark.
  gif->SetVisible(true);
  unknown->UpdateSendingIndicator();
  EXPECT_TRUE(gif->IsVisible());

  unknown->SetSentFromRoomSystem(true);
  EXPECT_TRUE(Shown(unknown, u"lb_sent_from_vq"));
  // The brackets are added by the row and are not part of the resource text.
  EXPECT_EQ(TextOf(unknown, u"lb_sent_from_vq"),
            u"(" + HeaderText(module_res::Text(chat_res::kStringSentFromRoomSystem)) + u")");
  unknown->SetSentFromRoomSystem(false);
  EXPECT_FALSE(Shown(unknown, u"lb_sent_from_vq"));
}

}  // namespace
