// The chat pages' avatar sink: a click on a thread reply's avatar opens its person's chat
// only for a contact the session service knows and may chat with; the other branches would
// show a profile card and act on nothing.

#include "controls/NewAvatarHelper.h"

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "skarn/NewAvatarUI.h"
#include "support/module/ModuleFixture.h"

namespace {

class NewAvatarHelperTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    ASSERT_NE(GetChatUIManager(), nullptr);
    sink = GetChatUIManager()->GetAvatarSink();
    ASSERT_NE(sink, nullptr);
  }
  // An avatar as a reply's header binds it.
  void Bind(Skarn::CNewAvatarUI& avatar, const char16_t* id, int tipKind, DWORD flags) {
    avatar.SetManager(&pm, nullptr, false);
    avatar.SetSesssionID(id);
    avatar.SetShowTipInfoType(tipKind);
    avatar.SetStateFlags(flags);
    avatar.SetNotifyHandler(sink);
  }
  bool Tell(Skarn::CNewAvatarUI& avatar, LPCTSTR type) {
    DuiLib::TNotifyUI msg;
    msg.sType = type;
    msg.pSender = &avatar;
    return sink->OnAvatarNotify(msg);
  }
  static bool ChatOpen(const char16_t* id) { return GetPTUIChatManager()->GetSessionHost(id); }

  DuiLib::CPaintManagerUI pm;
  CNewAvatarHelper* sink = nullptr;
};

}  // namespace

TEST_F(NewAvatarHelperTest, AReplysAvatarOpensTheChatOfAContactThatMayChat) {
  constexpr DWORD kReply = Skarn::CNewAvatarUI::kStateCommentLook;
  struct Row {
    const char* name;
    const char16_t* id;
    int tipKind;
    DWORD flags;
    bool consumed;
    bool opens;
  };
  const Row rows[] = {
      {.name = "tip kind 0",
       .id = u"alex@sim.local",
       .tipKind = 0,
       .flags = kReply,
       .consumed = false,
       .opens = false},
      {.name = "not a reply: the card's click",
       .id = u"alex@sim.local",
       .tipKind = 1,
       .flags = 0,
       .consumed = false,
       .opens = false},
      {.name = "deactivated",
       .id = u"lee@sim.local",
       .tipKind = 1,
       .flags = kReply,
       .consumed = true,
       .opens = false},
      {.name = "disabled",
       .id = u"old@sim.local",
       .tipKind = 1,
       .flags = kReply,
       .consumed = true,
       .opens = false},
      {.name = "may not chat",
       .id = u"helpdesk@sim.local",
       .tipKind = 1,
       .flags = kReply,
       .consumed = true,
       .opens = false},
      {.name = "unknown id",
       .id = u"nobody@sim.local",
       .tipKind = 1,
       .flags = kReply,
       .consumed = true,
       .opens = false},
      {.name = "empty id",
       .id = u"",
       .tipKind = 1,
       .flags = kReply,
       .consumed = true,
       .opens = false},
      {.name = "a group",
       .id = u"launch@groups.sim.local",
       .tipKind = 1,
       .flags = kReply,
       .consumed = true,
       .opens = false},
      {.name = "alex",
       .id = u"alex@sim.local",
       .tipKind = 1,
       .flags = kReply,
       .consumed = false,
       .opens = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_FALSE(ChatOpen(u"alex@sim.local"));
    Skarn::CNewAvatarUI avatar;
    Bind(avatar, row.id, row.tipKind, row.flags);
    EXPECT_EQ(Tell(avatar, DUI_MSGTYPE_CLICK), row.consumed);
    Pump();
    if (row.id[0]) {
      EXPECT_EQ(ChatOpen(row.id), row.opens);
    }
  }
}

TEST_F(NewAvatarHelperTest, HoversMarkNoProfileAndCancellingClearsTheMark) {
  Skarn::CNewAvatarUI avatar;
  Bind(avatar, u"alex@sim.local", 1, 0);
  for (LPCTSTR type : {DUI_MSGTYPE_MOUSEENTER, DUI_MSGTYPE_MOUSELEAVE, u"setfocus"}) {
    EXPECT_FALSE(Tell(avatar, type));
    EXPECT_FALSE(avatar.GetIsShowProfile());
  }
  avatar.SetIsShowProfile(true);
  EXPECT_FALSE(sink->OnAvatarCancelProfile(&avatar));
  EXPECT_FALSE(avatar.GetIsShowProfile());
  EXPECT_FALSE(sink->OnAvatarCancelProfile(nullptr));
  // A click through the avatar itself reaches the sink.
  avatar.SetStateFlags(Skarn::CNewAvatarUI::kStateCommentLook);
  EXPECT_TRUE(avatar.Activate());
  Pump();
  EXPECT_TRUE(ChatOpen(u"alex@sim.local"));
}
