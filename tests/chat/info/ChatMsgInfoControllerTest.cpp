// The chat info controller on an open chat's page: the panel beside the messages that the
// info button opens and closes, the sections a notification refreshes (its own session only,
// case counting where the server spells the id exactly), the sections it leaves alone, and
// the controls its layouts may name.

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/MessagePanelFixture.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgInfoPanelTestApi.h"
#include "support/chat/ChatMsgInfoControllerTestApi.h"

namespace {

constexpr WCHAR kInfoDesignTeam[] = u"design-team@groups.sim.local";
constexpr WCHAR kInfoDesignTeamUpper[] = u"DESIGN-TEAM@groups.sim.local";
constexpr WCHAR kInfoOtherGroup[] = u"other@groups.sim.local";

// A content row that tells when it goes, and can claim the focus of an inner control.
class InfoTestRow final : public CChatMsgInfoItemBase {
 public:
  explicit InfoTestRow(bool* gone) : m_gone(gone) {}
  ~InfoTestRow() override {
    if (m_gone) *m_gone = true;
  }
  bool HasFocusedChild() const override { return innerFocus; }
  bool innerFocus = false;

 private:
  bool* m_gone;
};

class ChatMsgInfoControllerTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    page = OpenPage(kInfoDesignTeam);
    ASSERT_NE(page, nullptr);
    info = page->GetInfoController();
    ASSERT_NE(info, nullptr);
    view = info->GetPanel();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetList(), nullptr);
    page->RefreshMsgInfoPanel();
    // The tests picture the sections they need: the chat's own build goes first.
    view->GetList()->RemoveAll();
  }

  std::vector<std::string> Logged(const std::string& op) {
    std::vector<std::string> out;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(op + "(", 0) == 0) out.push_back(line);
    return out;
  }
  // A section's header (expanded or collapsed) and one content row, at the list's end; the
  // row sets its flag when it goes.
  InfoTestRow* AddSection(int section, bool expanded, int contentKind, bool*& gone) {
    gone = &flags.emplace_back(false);
    auto* header = new CChatMsgInfoClassifiedTagItem(view->GetManager(), info);
    EXPECT_TRUE(view->InsertItem(header, view->GetItemCount()));
    header->SetSectionId(section);
    header->SetItemKind(CChatMsgInfoController::kKindHeader);
    if (expanded) header->ToggleCollapsed();
    auto* row = new InfoTestRow(gone);
    EXPECT_TRUE(view->InsertItem(row, view->GetItemCount()));
    row->SetSectionId(section);
    row->SetItemKind(contentKind);
    return row;
  }

  CChatMsgController* page = nullptr;
  CChatMsgInfoController* info = nullptr;
  CChatMsgInfoPanel* view = nullptr;
  // The rows' flags live as long as the fixture: rows left in the list go at tear-down.
  std::list<bool> flags;
};

// The pin history's links, a pin notice's "View pinned history" and the pinned message's own
// link, open the chat's info panel beside its messages.
TEST_F(ChatMsgInfoControllerTest, ThePinHistoryLinksOpenTheInfoPanel) {
  CChatMsgPanel* panel = page->GetPanel();
  ASSERT_NE(panel, nullptr);
  auto* shown = dynamic_cast<CChatMsgInfoPanel*>(panel->FindSubControl(u"chat_msg_info_panel"));
  ASSERT_EQ(shown, view);
  ASSERT_TRUE(Host().Script().PinMessage(kInfoDesignTeam, u"bo@sim.local", u"m-4"));
  Pump();
  auto* list = dynamic_cast<DuiLib::CListUI*>(panel->FindSubControl(u"chat_msg_panel_msg_list"));
  ASSERT_NE(list, nullptr);
  CSystemMsgItemUI* notice = nullptr;
  CMessageItemWithHeaderAndAvatar* pinned = nullptr;
  for (int i = list->GetCount() - 1; i >= 0; --i) {
    DuiLib::CControlUI* item = list->GetItemAt(i);
    auto* row = dynamic_cast<CSystemMsgItemUI*>(item);
    if (!notice && row &&
        std::u16string(row->GetText().View()).find(u"View pinned history") != std::u16string::npos)
      notice = row;
    auto* message = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(item);
    if (message && message->GetMessageId() == Vrel::CStringW(u"m-4")) pinned = message;
  }
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(pinned, nullptr);
  ASSERT_TRUE(pinned->IsPinned());

  const struct {
    const char* name;
    std::function<void()> follow;
  } cases[] = {
      {"the notice's second link (the first is the pinned message's)",
       [&] {
         DuiLib::CControlUI* link = notice->FindSubControl(u"link_sys_msg");
         ASSERT_NE(link, nullptr);
         link->GetManager()->SendNotify(link, DUI_MSGTYPE_LINK, 1);
       }},
      {"the pinned message's history link",
       [&] {
         DuiLib::CControlUI* link = pinned->FindSubControl(u"lb_viewpinhistory");
         ASSERT_NE(link, nullptr);
         DuiLib::TEventUI up = {};
         up.Type = DuiLib::UIEVENT_BUTTONUP;
         up.pSender = link;
         link->Event(up);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (view->IsVisible()) {
      panel->GetManager()->SendNotify(ChatMsgInfoPanelTestApi::GetCloseButton(*view),
                                      DUI_MSGTYPE_CLICK);
      Pump();
    }
    ASSERT_FALSE(view->IsVisible());
    c.follow();
    Pump();
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(std::u16string(view->GetSessionId().View()), kInfoDesignTeam);
  }
}

// The info button of an open chat shows the panel right of the messages with the chat's
// session, and the panel's close button hides it again.
TEST_F(ChatMsgInfoControllerTest, TheInfoButtonOpensThePanelBesideTheMessagesAndCloseHidesIt) {
  CChatMsgPanel* panel = OpenPage(u"alex@sim.local")->GetPanel();
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* button = Find(panel, u"btn_session_group_info");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsEnabled());
  auto* alexInfo = dynamic_cast<CChatMsgInfoPanel*>(panel->FindSubControl(u"chat_msg_info_panel"));
  ASSERT_NE(alexInfo, nullptr);
  ASSERT_FALSE(alexInfo->IsVisible());
  const HWND hwnd = panel->GetManager()->GetPaintWindow();

  // The window holds the group's page too: the click goes to this page's button.
  panel->GetManager()->SendNotify(button, DUI_MSGTYPE_CLICK);
  Pump();
  ASSERT_TRUE(alexInfo->IsVisible());
  EXPECT_EQ(std::u16string(alexInfo->GetSessionId().View()), u"alex@sim.local");
  EXPECT_FALSE(button->IsVisible());
  UpdateWindow(hwnd);
  const RECT messages = panel->FindSubControl(u"chat_msg_panel_msg_list")->GetPos();
  const RECT side = alexInfo->GetPos();
  EXPECT_GE(side.left, messages.right);
  EXPECT_GT(side.right, side.left);

  panel->GetManager()->SendNotify(ChatMsgInfoPanelTestApi::GetCloseButton(*alexInfo),
                                  DUI_MSGTYPE_CLICK);
  Pump();
  EXPECT_FALSE(alexInfo->IsVisible());
  EXPECT_TRUE(button->IsVisible());
}

// The panel takes its room from the messages' side: the header above them is narrower, and
// its buttons move in with its end instead of keeping the places they had in the wide
// header. Closed again, the last button is back at the header's end.
TEST_F(ChatMsgInfoControllerTest, TheHeaderLaysItsButtonsOutAgainAsThePanelOpensAndCloses) {
  CChatMsgPanel* panel = OpenPage(u"alex@sim.local")->GetPanel();
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* button = Find(panel, u"btn_session_group_info");
  DuiLib::CControlUI* header = Find(panel, u"layout_session_group_header");
  auto* bar = dynamic_cast<DuiLib::CContainerUI*>(Find(panel, u"chat_options_bar"));
  auto* alexInfo = dynamic_cast<CChatMsgInfoPanel*>(panel->FindSubControl(u"chat_msg_info_panel"));
  ASSERT_TRUE(button && header && bar && alexInfo);
  const HWND hwnd = panel->GetManager()->GetPaintWindow();
  UpdateWindow(hwnd);
  const RECT barArea = bar->GetPos();
  const LONG wideEnd = button->GetPos().right;
  ASSERT_GT(wideEnd, barArea.left);

  // Every shown item of the bar, the name included, lies inside the header.
  auto expectInside = [&](const char* when) {
    const RECT outer = header->GetPos();
    int shown = 0;
    for (int i = 0; i < bar->GetCount(); ++i) {
      DuiLib::CControlUI* item = bar->GetItemAt(i);
      if (!item->IsVisible() || item->GetWidth() == 0) continue;
      ++shown;
      const RECT at = item->GetPos();
      EXPECT_GE(at.left, outer.left) << when << ": " << pt::Utf16ToUtf8(item->GetName().View());
      EXPECT_LE(at.right, outer.right) << when << ": " << pt::Utf16ToUtf8(item->GetName().View());
    }
    EXPECT_GE(shown, 2) << when;  // the name and the star at least
  };
  expectInside("wide");

  panel->GetManager()->SendNotify(button, DUI_MSGTYPE_CLICK);
  Pump();
  UpdateWindow(hwnd);
  ASSERT_TRUE(alexInfo->IsVisible());
  ASSERT_LT(header->GetPos().right, alexInfo->GetPos().right);
  expectInside("beside the panel");
  DuiLib::CControlUI* star = Find(panel, u"chkbox_star");
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(star->IsVisible());
  EXPECT_LE(star->GetPos().right, header->GetPos().right);

  panel->GetManager()->SendNotify(ChatMsgInfoPanelTestApi::GetCloseButton(*alexInfo),
                                  DUI_MSGTYPE_CLICK);
  Pump();
  UpdateWindow(hwnd);
  ASSERT_TRUE(button->IsVisible());
  expectInside("closed again");
  EXPECT_EQ(button->GetPos().right, wideEnd);
}

// Which ids refresh which section for which spelling of the session: the server's detail
// record names it exactly, the others are compared without case. A refreshed section's old
// content goes; a foreign, differently spelt or empty id leaves it.
TEST_F(ChatMsgInfoControllerTest, NotificationsRefreshTheirSectionOnlyForThePanelsSession) {
  struct Row {
    const char* name;
    std::function<void()> send;
    int section;
    bool refreshed;
  };
  auto detail = [](const WCHAR* jid) {
    auto* record = new tagBuddyDetailRecord;
    record->jid = jid;
    return std::shared_ptr<tagBuddyDetailRecord>(record);
  };
  auto own = detail(kInfoDesignTeam);
  auto upper = detail(kInfoDesignTeamUpper);
  tagGroupEventInfo upperGroup;
  upperGroup.g3 = kInfoDesignTeamUpper;
  tagGroupEventInfo otherGroup;
  otherGroup.g3 = kInfoOtherGroup;
  const int more = CChatMsgInfoController::kSectionMoreOptions;
  const Row rows[] = {
      {"138 exact", [&] { SendHub<kNotifyBuddyDetailResult>(0, own.get()); },
       CChatMsgInfoController::kSectionProfile, true},
      {"138 other case", [&] { SendHub<kNotifyBuddyDetailResult>(0, upper.get()); },
       CChatMsgInfoController::kSectionProfile, false},
      {"138 null", [] { SendHub<kNotifyBuddyDetailResult>(0, nullptr); },
       CChatMsgInfoController::kSectionProfile, false},
      {"205 other case", [] { SendHub<kNotifySessionReset>(kInfoDesignTeamUpper, 11); }, more,
       true},
      {"205 another session", [] { SendHub<kNotifySessionReset>(kInfoOtherGroup, 11); }, more,
       false},
      {"205 null", [] { SendHub<kNotifySessionReset>(nullptr, 11); }, more, false},
      {"213 other case", [] { SendHub<kNotifyBuddyInfoChanged>(kInfoDesignTeamUpper, nullptr); },
       more, true},
      {"213 another session", [] { SendHub<kNotifyBuddyInfoChanged>(kInfoOtherGroup, nullptr); },
       more, false},
      {"312 other case", [] { SendHub<kNotifyContactListChanged>(kInfoDesignTeamUpper, 0); }, more,
       true},
      {"312 another session", [] { SendHub<kNotifyContactListChanged>(kInfoOtherGroup, 0); }, more,
       false},
      // A change of the group's facts builds the whole list again; a removal of another
      // group, or of none, leaves the members alone.
      {"125 other case", [&] { SendHub<kNotifyGroupInfoChanged>(&upperGroup, 0); }, more, true},
      {"125 another session", [&] { SendHub<kNotifyGroupInfoChanged>(&otherGroup, 0); }, more,
       false},
      {"125 null", [] { SendHub<kNotifyGroupInfoChanged>(nullptr, 0); }, more, false},
      {"131 another session", [&] { SendHub<kNotifyGroupRemoved>(0, &otherGroup); },
       CChatMsgInfoController::kSectionMembers, false},
      {"131 null", [] { SendHub<kNotifyGroupRemoved>(0, nullptr); },
       CChatMsgInfoController::kSectionMembers, false},
      // (The page answers 203 with 205 for the pinned section: another section shows that
      // the panel itself does nothing with it.)
      {"203 is ignored", [] { SendHub<kNotifyPinStateChanged>(kInfoDesignTeam, 0); },
       CChatMsgInfoController::kSectionStarred, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    view->GetList()->RemoveAll();
    bool* gone = nullptr;
    AddSection(row.section, true, CChatMsgInfoController::kKindEmpty, gone);
    row.send();
    Pump();  // removed rows are deleted once the window is idle
    EXPECT_EQ(*gone, row.refreshed);
  }
}

// A refresh touches only an expanded section that is in the list, never the notifications
// row while the user works one of its controls; the members' header takes the focus after.
TEST_F(ChatMsgInfoControllerTest, ARefreshLeavesCollapsedMissingAndFocusedSectionsAlone) {
  bool* collapsedGone = nullptr;
  AddSection(CChatMsgInfoController::kSectionDescription, false,
             CChatMsgInfoController::kKindDescription, collapsedGone);
  bool* focusedGone = nullptr;
  InfoTestRow* notifications = AddSection(CChatMsgInfoController::kSectionNotifications, true,
                                          CChatMsgInfoController::kKindNotifications, focusedGone);
  notifications->innerFocus = true;
  const int count = view->GetItemCount();

  info->RefreshSection(CChatMsgInfoController::kSectionDescription);
  info->RefreshSection(CChatMsgInfoController::kSectionStarred);
  info->RefreshSection(CChatMsgInfoController::kSectionNotifications);
  SendHub<kNotifyUnreadBadgeSettingChanged>(1, nullptr);
  Pump();
  EXPECT_FALSE(*collapsedGone);
  EXPECT_FALSE(*focusedGone);
  EXPECT_EQ(view->GetItemCount(), count);

  notifications->innerFocus = false;
  info->RefreshSection(CChatMsgInfoController::kSectionNotifications);
  Pump();
  EXPECT_TRUE(*focusedGone);

  bool* membersGone = nullptr;
  AddSection(CChatMsgInfoController::kSectionMembers, true, CChatMsgInfoController::kKindMember,
             membersGone);
  int headerIndex = -1;
  CChatMsgInfoItemBase* header =
      view->FindSectionHeader(CChatMsgInfoController::kSectionMembers, &headerIndex);
  ASSERT_NE(header, nullptr);
  info->RefreshSection(CChatMsgInfoController::kSectionMembers);
  Pump();
  EXPECT_TRUE(*membersGone);
  EXPECT_TRUE(header->IsItemFocused());
}

// A click on a header folds its section: collapsing takes its rows away, expanding the
// members marks them asked for.
TEST_F(ChatMsgInfoControllerTest, AHeaderClickCollapsesOrExpandsItsSection) {
  bool* gone = nullptr;
  AddSection(CChatMsgInfoController::kSectionMembers, true, CChatMsgInfoController::kKindMember,
             gone);
  EXPECT_TRUE(info->IsSectionExpanded(CChatMsgInfoController::kSectionMembers));
  info->OnClassifiedTagClicked(CChatMsgInfoController::kSectionMembers);
  Pump();
  EXPECT_TRUE(*gone);
  EXPECT_FALSE(info->IsSectionExpanded(CChatMsgInfoController::kSectionMembers));
  EXPECT_FALSE(ChatMsgInfoControllerTestApi::IsMembersRequested(*info));
  const size_t before = Logged("RefreshGroupMembers").size();
  info->OnClassifiedTagClicked(CChatMsgInfoController::kSectionMembers);
  EXPECT_TRUE(info->IsSectionExpanded(CChatMsgInfoController::kSectionMembers));
  // The members' build asks the messenger for the group's members once, and the request is
  // spent.
  EXPECT_EQ(Logged("RefreshGroupMembers").size(), before + 1);
  EXPECT_FALSE(ChatMsgInfoControllerTestApi::IsMembersRequested(*info));
  // A section without a header has nothing to fold.
  info->OnClassifiedTagClicked(CChatMsgInfoController::kSectionStarred);
  EXPECT_EQ(info->ExpandSection(CChatMsgInfoController::kSectionStarred), -1);
}

// Before its view exists the controller knows no session and every step does nothing.
TEST_F(ChatMsgInfoControllerTest, WithoutAViewNothingIsBuiltOrRefreshed) {
  CChatMsgInfoController bare(nullptr);
  EXPECT_EQ(bare.GetView(), nullptr);
  EXPECT_TRUE(bare.GetSessionId().IsEmpty());
  bare.RefreshSection(CChatMsgInfoController::kSectionMoreOptions);
  bare.OnClassifiedTagClicked(CChatMsgInfoController::kSectionMembers);
  EXPECT_EQ(bare.ExpandSection(CChatMsgInfoController::kSectionMembers), -1);
  bare.OnNotify(kNotifySessionReset, reinterpret_cast<WPARAM>(kInfoDesignTeam), 4);
  bare.ToggleInfoPanel();
  EXPECT_FALSE(ChatMsgInfoControllerTestApi::IsMembersRequested(bare));
}

// The layouts' custom classes, by their exact names.
TEST_F(ChatMsgInfoControllerTest, CreateControlMakesTheLayoutsClassesByExactName) {
  const WCHAR* known[] = {
      u"ListEx",           u"NewAvatarUI",        u"SystemMsgItem",     u"ChatImage",
      u"TunedText",        u"ChatImageContainer", u"RichEditEx",        u"CircleProgress",
      u"VerticalSideBar",  u"AppTemplateContent", u"MarkdownRichEdit",  u"TextEditStyleLayout",
      u"TextLinkRichEdit", u"D2DImage",           u"RichEditWithCopyUI"};
  for (const WCHAR* name : known) {
    SCOPED_TRACE(pt::Utf16ToUtf8(name));
    DuiLib::CControlUI* control = info->CreateControl(name);
    EXPECT_NE(control, nullptr);
    delete control;
  }
  for (const WCHAR* name : {u"listex", u"ChatPanelMsginfo", u"Button", u""})
    EXPECT_EQ(info->CreateControl(name), nullptr) << pt::Utf16ToUtf8(name);
  EXPECT_EQ(info->CreateControl(nullptr), nullptr);
}

// A file shared from a row of the panel goes into the panel's chat alone.
TEST_F(ChatMsgInfoControllerTest, SharingAFileToTheSessionNamesThePanelsChatAlone) {
  const sim::SimFileContentMgr& files = Host().App().FileContent();
  const size_t before = files.Calls().Lines().size();
  info->ShareFileToSession(u"file-1");
  info->ShareFileToSession(u"");
  ASSERT_EQ(files.Calls().Lines().size(), before + 1);
  EXPECT_EQ(files.Calls().Lines().back(),
            "ShareFileToSessions(file-1,[design-team@groups.sim.local])");
}

}  // namespace
