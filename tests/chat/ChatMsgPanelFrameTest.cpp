// The message panel's frame and its session binding, through the module after sign-in: the
// controls it binds with their texts, its one-time initialisation, a layout lacking
// controls, teardown, the session kinds and requests, and the header and compose tools each
// kind of session gets.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatInputBoxHelperTestApi.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "duilib/AccProxyObject.h"
#include "duilib/UIlib.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "MessagePanelFixture.h"
#include "sim/SimConfModule.h"
#include "sim/SimHost.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIPageControllerTestApi.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/chat/ChatMessageListHelperTestApi.h"

namespace {

constexpr const WCHAR* kFrameAlex = u"alex@sim.local";
constexpr const WCHAR* kFrameDesign = u"design-team@groups.sim.local";
constexpr const WCHAR* kFrameQuiet = u"quiet@groups.sim.local";

class ChatMsgPanelFrameTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // A group in which only its owner and admins may act; the user is a plain member.
    Json::Value quiet;
    quiet["id"] = "quiet@groups.sim.local";
    quiet["group"] = true;
    quiet["name"] = "Quiet Room";
    quiet["owner"] = "bo@sim.local";
    quiet["postingCode"] = 1;
    Json::Value members(Json::arrayValue);
    members.append("bo@sim.local");
    members.append("ada.quill@sim.local");
    quiet["members"] = members;
    root["sessions"].append(quiet);
    for (const char* jid : {"old@sim.local", "lee@sim.local"}) {
      Json::Value session;
      session["id"] = jid;
      root["sessions"].append(session);
    }
    return true;
  }
  static bool Shown(CChatMsgPanel* panel, const WCHAR* name) {
    DuiLib::CControlUI* control = Find(panel, name);
    return control && control->IsNativeVisible();
  }
  static std::string Text(UINT id) {
    return id ? pt::Utf16ToUtf8(std::u16string(module_res::Text(id).GetString())) : "";
  }
  // The messenger's calls of that name made since the mark.
  std::vector<std::string> CallsNamed(const std::string& prefix, size_t mark) {
    std::vector<std::string> out;
    const auto& lines = Host().Messenger().Calls().Lines();
    for (size_t i = mark; i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0) out.push_back(lines[i]);
    return out;
  }
  size_t Mark() { return Host().Messenger().Calls().Lines().size(); }
  DuiLib::CPaintManagerUI pm;
};

std::string FrameUtf8(const DuiLib::CDuiString& text) { return pt::Utf16ToUtf8(text.View()); }

}  // namespace

TEST_F(ChatMsgPanelFrameTest, BoundControlsCarryTheirTextsTooltipsAndAccessibleNames) {
  CChatMsgPanel* panel = Open(kFrameAlex);
  ASSERT_NE(panel, nullptr);
  using namespace chat_res;
  struct Row {
    const WCHAR* name;
    UINT text, tooltip, accName, accPrefix, accSuffix;
  };
  const Row rows[] = {
      {.name = u"pin_content_area",
       .text = 0,
       .tooltip = kStringJumpToMessage,
       .accName = 0,
       .accPrefix = kStringAccPinnedPrefix,
       .accSuffix = kStringJumpToMessage},
      {.name = u"pin_msg_img",
       .text = 0,
       .tooltip = kStringJumpToMessage,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"pin_richedit",
       .text = 0,
       .tooltip = kStringJumpToMessage,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"pin_content_more",
       .text = 0,
       .tooltip = 0,
       .accName = kStringAccMorePinned,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"btn_session_group_name",
       .text = 0,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixHeader},
      {.name = u"chkbox_star",
       .text = 0,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixHeader},
      {.name = u"btn_session_group_members",
       .text = 0,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixHeader},
      {.name = u"btn_session_group_info",
       .text = 0,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixHeader},
      {.name = u"chat_msg_panel_msg_list",
       .text = kStringMsgListAccName,
       .tooltip = 0,
       .accName = kStringMsgListAccName,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"chat_msg_panel_files_container",
       .text = 0,
       .tooltip = 0,
       .accName = kStringAccFilesContainer,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"chat_msg_panel_action_bar",
       .text = 0,
       .tooltip = 0,
       .accName = kStringAccComposeTools,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"btn_meet_option",
       .text = 0,
       .tooltip = 0,
       .accName = kStringAccMeetOptions,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixHeader},
      {.name = u"btn_screen_shot",
       .text = kStringScreenshot,
       .tooltip = 0,
       .accName = kStringScreenshot,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixToolbar},
      {.name = u"btn_screen_shot_option",
       .text = 0,
       .tooltip = 0,
       .accName = kStringAccScreenshotOptions,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixToolbar},
      {.name = u"btn_upload",
       .text = kStringUploadFile,
       .tooltip = 0,
       .accName = kStringUploadFile,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixToolbar},
      {.name = u"btn_record_voice",
       .text = kStringRecordVoice,
       .tooltip = 0,
       .accName = kStringRecordVoice,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixToolbar},
      {.name = u"btn_code_snippet",
       .text = kStringCodeSnippet,
       .tooltip = 0,
       .accName = kStringCodeSnippet,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixToolbar},
      {.name = u"btn_sendemoji",
       .text = 0,
       .tooltip = 0,
       .accName = kStringAccEmoji,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixToolbar},
      {.name = u"btn_jump_to_recent_msgs",
       .text = kStringJumpToRecentMessages,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"btn_jump_to_first_unread",
       .text = kStringJumpToFirstUnread,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"btn_jump_to_latest",
       .text = kStringJumpToLatest,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"btn_record_voice_cancel",
       .text = 0,
       .tooltip = kStringPanelCancel,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"btn_record_voice_send",
       .text = 0,
       .tooltip = kStringSendVoiceMessage,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"lb_my_personal_space",
       .text = kStringMyPersonalSpace,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"lb_collect_personal_msg",
       .text = kStringCollectPersonalMessages,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"lb_indicate_start_chat",
       .text = kStringStartChatIndicator,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"btn_cancel_download_emoji_from_msgpanel",
       .text = kStringPanelCancel,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"btn_download_emoji_from_msgpanel",
       .text = kStringDownloadEmoji,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"chk_download_emoji_donot_remind_me",
       .text = kStringDontRemindMe,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
      {.name = u"btn_phone",
       .text = 0,
       .tooltip = kStringCallButton,
       .accName = kStringCallButton,
       .accPrefix = 0,
       .accSuffix = kStringAccSuffixHeader},
      {.name = u"chat_msg_panel_external_icon",
       .text = kStringExternalIndicator,
       .tooltip = 0,
       .accName = 0,
       .accPrefix = 0,
       .accSuffix = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.name));
    DuiLib::CControlUI* control = Find(panel, row.name);
    ASSERT_NE(control, nullptr);
    if (row.text) {
      EXPECT_EQ(FrameUtf8(control->GetText()), Text(row.text));
    }
    if (row.tooltip) {
      EXPECT_EQ(FrameUtf8(control->GetToolTip()), Text(row.tooltip));
    }
    DuiLib::CAccProxyObject* acc = control->GetAccProxyObject();
    ASSERT_NE(acc, nullptr);
    if (row.accName) {
      EXPECT_EQ(FrameUtf8(acc->GetDisplayName()), Text(row.accName));
    }
    if (row.accPrefix) {
      EXPECT_EQ(FrameUtf8(acc->GetPrefixName()), Text(row.accPrefix));
    }
    if (row.accSuffix) {
      EXPECT_EQ(FrameUtf8(acc->GetSuffixName()), Text(row.accSuffix));
    }
  }
  // The header reads the session's name; the pinned bar announces itself as a button.
  EXPECT_EQ(FrameUtf8(Find(panel, u"btn_session_group_name")->GetText()), "Alex Rivera");
  EXPECT_EQ(FrameUtf8(Find(panel, u"chat_options_bar")->GetAccProxyObject()->GetDisplayName()),
            "Alex Rivera " + Text(kStringAccHeaderBar));
  EXPECT_EQ(Find(panel, u"pin_content_area")->GetCustomizeAccRole(), ROLE_SYSTEM_PUSHBUTTON);
  EXPECT_TRUE(Find(panel, u"vertical_start_chat")->IsFloat());
  // The new-chat header left the panel once it had its session.
  EXPECT_EQ(Find(panel, u"win_new_chat_ui"), nullptr);
  EXPECT_EQ(FrameUtf8(panel->GetInput()->GetPromptText()), "Message Alex Rivera");
  EXPECT_EQ(panel->GetListHelper().GetSessionId(), Vrel::CStringW(kFrameAlex));
  EXPECT_EQ(panel->GetListHelper().GetListKind(), CChatMsgPanel::kListHelperModeChat);
  EXPECT_EQ(panel->GetListHelper().GetList(), panel->GetMessageList());
  EXPECT_EQ(ChatMessageListHelperTestApi::GetMessageMenu(panel->GetListHelper()), g_pMsgMenu);
  EXPECT_EQ(panel->GetInputBoxHelper().GetSessionId(), Vrel::CStringW(kFrameAlex));
  EXPECT_EQ(CChatInputBoxHelperTestApi::GetEdit(panel->GetInputBoxHelper()), panel->GetInput());
  EXPECT_NE(panel->GetInputHandler(), nullptr);
}

TEST_F(ChatMsgPanelFrameTest, ASecondInitialisationChangesNothing) {
  CChatMsgPanel* panel = Open(kFrameAlex);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsInited());
  const int delegates = ChatMsgPanelTestApi::GetAddedDelegateCount(*panel);
  CSessionEditInputHandler* handler = panel->GetInputHandler();
  const int menuUsers = g_nPanelMenuUsers;
  panel->DoInit();
  EXPECT_EQ(ChatMsgPanelTestApi::GetAddedDelegateCount(*panel), delegates);
  EXPECT_EQ(panel->GetInputHandler(), handler);
  EXPECT_EQ(g_nPanelMenuUsers, menuUsers);
  EXPECT_EQ(Find(panel, u"btn_meet")->OnNotify.GetCount(), 1);
}

// A panel whose layout lost controls before it was initialised: their members stay null, no
// delegate is put on them, and teardown takes off exactly what was put on.
TEST_F(ChatMsgPanelFrameTest, ALayoutLackingControlsBindsAndReleasesOnlyWhatItHas) {
  CChatMsgController controller(nullptr, CChatMsgController::kFirstControllerId);
  auto* panel =
      static_cast<CChatMsgPanel*>(CPTUIPageControllerTestApi::CreatePanel(controller, &pm));
  ASSERT_NE(panel, nullptr);
  auto* whole = static_cast<DuiLib::CContainerUI*>(panel->FindSubControl(u"chat_msg_panel_whole"));
  ASSERT_NE(whole, nullptr);
  ASSERT_TRUE(whole->Remove(panel->FindSubControl(u"win_new_chat_ui")));
  auto* bar = static_cast<DuiLib::CContainerUI*>(panel->FindSubControl(u"chat_options_bar"));
  ASSERT_TRUE(bar->Remove(panel->FindSubControl(u"btn_meet")));

  DuiLib::CContainerUI tree;
  tree.Add(panel);
  pm.InitControls(panel, &tree);
  ASSERT_TRUE(panel->IsInited());
  // Without the meet button the header keeps its other buttons' delegates.
  DuiLib::CControlUI* info = panel->FindSubControl(u"btn_session_group_info");
  DuiLib::CControlUI* input = panel->FindSubControl(u"chat_msg_panel_input");
  EXPECT_EQ(info->OnNotify.GetCount(), 1);
  // The compose box hears its edit besides the panel.
  EXPECT_EQ(input->OnNotify.GetCount(), 2);
  // No session, no new-chat header: the prompt asks for a message to the session.
  EXPECT_EQ(panel->GetInput()->GetPromptText().View().rfind(u"Message ", 0), 0u);

  panel->RemoveDelegates();
  EXPECT_EQ(ChatMsgPanelTestApi::GetAddedDelegateCount(*panel), 0);
  EXPECT_EQ(info->OnNotify.GetCount(), 0);
  EXPECT_EQ(input->OnNotify.GetCount(), 1);
  EXPECT_EQ(panel->FindSubControl(u"chat_msg_panel_files_container")->OnNotify.GetCount(), 0);
  // Going, the panel leaves its controller pointing at nothing.
  tree.Remove(panel);
  EXPECT_EQ(controller.GetPanel(), nullptr);
}

TEST_F(ChatMsgPanelFrameTest, AClosedChatTellsTheSessionItHasNoViewAndFreesTheMenus) {
  ASSERT_NE(Open(kFrameAlex), nullptr);
  ASSERT_NE(g_pMsgMenu, nullptr);
  const size_t mark = Mark();
  ASSERT_TRUE(GetChatUIManager()->CloseSession(kFrameAlex));
  Pump();
  EXPECT_EQ(CallsNamed("SetSessionValue", mark),
            std::vector<std::string>{"SetSessionValue(alex@sim.local,1)"});
  EXPECT_EQ(g_nPanelMenuUsers, 0);
  EXPECT_EQ(g_pMsgMenu, nullptr);
}

TEST_F(ChatMsgPanelFrameTest, AStoredComposeHeightCountsOnlyInsideTheBoxsRange) {
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  struct Row {
    const WCHAR* stored;
    int expected;  // 0: the layout's height
  };
  // The layout gives 160 and at most 400 at binding.
  const Row rows[] = {{u"100", 0}, {u"401", 0}, {u"abc", 0}, {u"250", 250}, {u"400", 400}};
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.stored));
    ASSERT_TRUE(WritePrivateProfileStringW(u"chat.recent", u"chat.edit.box.height", row.stored,
                                           data->GetUserClientConfigPath()));
    CChatMsgController controller(nullptr, CChatMsgController::kFirstControllerId);
    auto* panel =
        static_cast<CChatMsgPanel*>(CPTUIPageControllerTestApi::CreatePanel(controller, &pm));
    ASSERT_NE(panel, nullptr);
    panel->BindControls();
    EXPECT_EQ(ChatMsgPanelTestApi::GetInputHeight(*panel), row.expected ? row.expected : 160);
    delete panel;
  }
}

TEST_F(ChatMsgPanelFrameTest, BindingKnowsTheSessionKindAndIgnoresAnEmptyId) {
  CChatMsgPanel* group = Open(kFrameDesign);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetSessionKind(), 1);
  CChatMsgPanel* buddy = Open(kFrameAlex);
  ASSERT_NE(buddy, nullptr);
  EXPECT_EQ(buddy->GetSessionKind(), 0);

  CChatMsgController controller(nullptr, CChatMsgController::kFirstControllerId);
  auto* fresh =
      static_cast<CChatMsgPanel*>(CPTUIPageControllerTestApi::CreatePanel(controller, &pm));
  fresh->BindControls();
  fresh->SetSession(Vrel::CStringW());
  EXPECT_NE(fresh->FindSubControl(u"win_new_chat_ui"), nullptr);
  EXPECT_TRUE(fresh->GetSessionId().IsEmpty());
  delete fresh;
}

TEST_F(ChatMsgPanelFrameTest, TheSessionIsSyncedOnceAndAGroupRefreshedOnlyWhileShown) {
  CChatMsgPanel* group = Open(kFrameDesign);
  ASSERT_NE(group, nullptr);
  size_t mark = Mark();
  group->RequestSessionSyncOnce(kFrameDesign);
  group->RequestSessionSyncOnce(kFrameDesign);
  group->RequestSessionSyncOnce(Vrel::CStringW());
  EXPECT_EQ(CallsNamed("RequestSessionSync", mark),
            std::vector<std::string>{"RequestSessionSync([design-team@groups.sim.local],1)"});

  group->RefreshGroupSession();
  EXPECT_EQ(CallsNamed("RefreshGroup", mark),
            (std::vector<std::string>{"RefreshGroupMembers(design-team@groups.sim.local)",
                                      "RefreshGroupSession(design-team@groups.sim.local)"}));
  // Another chat shown: the group is neither current nor docked out.
  CChatMsgPanel* alex = Open(kFrameAlex);
  ASSERT_NE(alex, nullptr);
  mark = Mark();
  group->RefreshGroupSession();
  // A one-to-one chat refreshes nothing.
  alex->RefreshGroupSession();
  EXPECT_TRUE(CallsNamed("RefreshGroup", mark).empty());
}

TEST_F(ChatMsgPanelFrameTest, TheNameTagAndThePhoneButtonsPadding) {
  CChatMsgPanel* old = Open(u"lee@sim.local");  // deactivated
  ASSERT_NE(old, nullptr);
  old->UpdateExternalIndicator(false);
  EXPECT_TRUE(Shown(old, u"chat_msg_panel_external_icon"));
  EXPECT_EQ(FrameUtf8(Find(old, u"chat_msg_panel_external_icon")->GetText()),
            Text(chat_res::kStringSenderDeactivated));

  CChatMsgPanel* alex = Open(kFrameAlex);
  ASSERT_NE(alex, nullptr);
  alex->UpdateExternalIndicator(false);
  EXPECT_FALSE(Shown(alex, u"chat_msg_panel_external_icon"));
  alex->UpdateExternalIndicator(true);
  EXPECT_EQ(FrameUtf8(Find(alex, u"chat_msg_panel_external_icon")->GetText()),
            Text(chat_res::kStringExternalIndicator));

  alex->ShowPhoneButton(false);
  EXPECT_EQ(Find(alex, u"btn_meet_option")->GetPadding().right, 15);
  EXPECT_FALSE(Shown(alex, u"ctrl_separator_line_meet_option"));
  alex->ShowPhoneButton(true);
  EXPECT_EQ(Find(alex, u"btn_meet_option")->GetPadding().right, 0);
  EXPECT_TRUE(Shown(alex, u"ctrl_separator_line_meet_option"));
}

// The header's info button opens the chat info panel beside the messages.
TEST_F(ChatMsgPanelFrameTest, TheHeadersInfoButtonIsEnabled) {
  CChatMsgPanel* panel = Open(kFrameAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* button = Find(panel, u"btn_session_group_info");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsNativeVisible());
  EXPECT_TRUE(button->IsEnabled());
}

TEST_F(ChatMsgPanelFrameTest, TheMeetButtonFollowsTheMeetingState) {
  CChatMsgPanel* panel = Open(kFrameAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* meet = Find(panel, u"btn_meet");
  ASSERT_TRUE(meet->IsNativeVisible());
  const std::string start = Text(chat_res::kStringAccStartMeeting);
  const std::string join = Text(chat_res::kStringAccJoinMeeting);
  struct Row {
    const char* name;
    int state;
    int meetingType;  // of the meeting the user is in; 0: none
    bool stored, optionShown, enabled;
    std::string accName, tooltip;
  };
  const std::string joinTip = Text(chat_res::kStringJoinMeetingTip);
  const std::string startTip = Text(chat_res::kStringStartMeetingsWithVideo);
  const Row rows[] = {
      {.name = "no meeting",
       .state = 0,
       .meetingType = 0,
       .stored = true,
       .optionShown = true,
       .enabled = true,
       .accName = start,
       .tooltip = startTip},
      {.name = "a meeting runs: the button joins it",
       .state = 1,
       .meetingType = 0,
       .stored = true,
       .optionShown = false,
       .enabled = true,
       .accName = join,
       .tooltip = joinTip},
      {.name = "state 2 joins",
       .state = 2,
       .meetingType = 0,
       .stored = true,
       .optionShown = false,
       .enabled = true,
       .accName = join,
       .tooltip = joinTip},
      {.name = "state 2 in a meeting of type 16",
       .state = 2,
       .meetingType = 16,
       .stored = true,
       .optionShown = false,
       .enabled = false,
       .accName = join,
       .tooltip = ""},
      {.name = "a value-only update after a running meeting stores nothing",
       .state = -1,
       .meetingType = 16,
       .stored = false,
       .optionShown = false,
       .enabled = false,
       .accName = join,
       .tooltip = ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Conf().ScriptSetMeeting(row.meetingType ? 2 : 0);
    Host().Conf().ScriptSetMeetingType(row.meetingType);
    EXPECT_EQ(panel->SetMeetingState(row.state, 0), row.stored);
    // A disabled button has no tooltip.
    EXPECT_EQ(meet->IsEnabled(), row.enabled);
    EXPECT_EQ(FrameUtf8(meet->GetToolTip()), row.tooltip);
    EXPECT_EQ(Shown(panel, u"btn_meet_option"), row.optionShown);
    EXPECT_EQ(FrameUtf8(meet->GetAccProxyObject()->GetDisplayName()), row.accName);
  }
  // A value-only update with a new value stores -1 and offers the option again.
  EXPECT_TRUE(panel->SetMeetingState(-1, 7));
  EXPECT_EQ(panel->GetMeetButtonState(), -1);
  EXPECT_TRUE(Shown(panel, u"btn_meet_option"));
  Host().Conf().ScriptSetMeeting(0);
  // Meetings without video show the other pictures.
  GetMeetingOptionDataModel()->SetStartWithVideo(0);
  panel->SetMeetingState(0, 0);
  EXPECT_NE(
      FrameUtf8(static_cast<DuiLib::CButtonUI*>(meet)->GetForeImage()).find("video_off_normal.svg"),
      std::string::npos);
  EXPECT_EQ(FrameUtf8(meet->GetToolTip()), Text(chat_res::kStringStartWithoutVideo));
}

TEST_F(ChatMsgPanelFrameTest, EachKindOfSessionGetsItsHeaderButtonsAndComposeTools) {
  struct Row {
    const WCHAR* session;
    bool meet, star, tools;
  };
  const Row rows[] = {
      {u"ada.quill@sim.local", false, false, true},  // the user's own chat
      {u"standup-bot@sim.local", false, true, false},
      {u"lee@sim.local", false, true, true},   // deactivated
      {u"old@sim.local", false, false, true},  // disabled
      {kFrameQuiet, false, true, true},        // the user may not act in the group
      {kFrameAlex, true, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.session));
    CChatMsgPanel* panel = Open(row.session);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(panel, u"btn_meet"), row.meet);
    EXPECT_EQ(Shown(panel, u"btn_meet_option"), row.meet);
    EXPECT_EQ(Shown(panel, u"chkbox_star"), row.star);
    EXPECT_EQ(Shown(panel, u"chat_msg_panel_action_bar"), row.tools);
    EXPECT_EQ(Shown(panel, u"btn_upload"), row.tools);
  }
}
