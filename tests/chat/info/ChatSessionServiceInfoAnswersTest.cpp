// The session service's answers that choose the chat info panel's sections and options, on
// the sample data: Crew Board (a private channel the user owns, rui chosen to post), Quiet
// Room (closed), Design Team (owned by bo, kim an admin), Open Studio (public), alex (a
// person).

#include <gtest/gtest.h>

#include <string>

#include <json/json.h>

#include "chat/services/ChatSessionService.h"
#include "host/IMessengerGroup.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ModuleFixture.h"

namespace {

constexpr WCHAR kCrew[] = u"crew-board@channels.sim.local";
constexpr WCHAR kQuiet[] = u"quiet-room@groups.sim.local";
constexpr WCHAR kDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kStudio[] = u"open-studio@groups.sim.local";
constexpr WCHAR kAnnounce[] = u"announce@channels.sim.local";
constexpr WCHAR kAlex[] = u"alex@sim.local";
constexpr WCHAR kLab[] = u"media-lab@groups.sim.local";

class ChatSessionServiceInfoAnswersTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    service_ = GetChatSessionService();
    ASSERT_NE(service_, nullptr);
  }
  // Design Team and Quiet Room hide their starred messages (only the open one's section
  // goes); the user is one of Media Lab's admins.
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& session : root["sessions"]) {
      const std::string id = session["id"].asString();
      if (id == "design-team@groups.sim.local" || id == "quiet-room@groups.sim.local")
        session["hidesStarred"] = true;
      if (id == "media-lab@groups.sim.local") session["admins"].append("ada.quill@sim.local");
    }
    return true;
  }
  CChatSessionService* service_ = nullptr;
};

TEST_F(ChatSessionServiceInfoAnswersTest, GroupMarksAnswerPerGroup) {
  struct Row {
    const char* name;
    const WCHAR* id;
    bool privateChannel;
    bool closed;
    bool starredHidden;
    bool owner;
    bool group;
  };
  const Row rows[] = {
      {.name = "the user's private channel",
       .id = kCrew,
       .privateChannel = true,
       .closed = false,
       .starredHidden = false,
       .owner = true,
       .group = true},
      {.name = "a channel of kim's",
       .id = kAnnounce,
       .privateChannel = true,
       .closed = false,
       .starredHidden = false,
       .owner = false,
       .group = true},
      {.name = "a closed group hiding its starred",
       .id = kQuiet,
       .privateChannel = false,
       .closed = true,
       .starredHidden = false,
       .owner = false,
       .group = true},
      {.name = "an open group hiding its starred",
       .id = kDesign,
       .privateChannel = false,
       .closed = false,
       .starredHidden = true,
       .owner = false,
       .group = true},
      {.name = "a public group",
       .id = kStudio,
       .privateChannel = false,
       .closed = false,
       .starredHidden = false,
       .owner = false,
       .group = true},
      {.name = "a person",
       .id = kAlex,
       .privateChannel = false,
       .closed = false,
       .starredHidden = false,
       .owner = false,
       .group = false},
      {.name = "no id",
       .id = u"",
       .privateChannel = false,
       .closed = false,
       .starredHidden = false,
       .owner = false,
       .group = false},
      {.name = "an unknown id",
       .id = u"nobody@groups.sim.local",
       .privateChannel = false,
       .closed = false,
       .starredHidden = false,
       .owner = false,
       .group = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service_->IsPrivateChannel(row.id), row.privateChannel);
    EXPECT_EQ(service_->IsClosedGroup(row.id), row.closed);
    EXPECT_EQ(service_->IsStarredSectionHidden(row.id), row.starredHidden);
    EXPECT_EQ(service_->IsMyselfGroupOwner(row.id), row.owner);
    EXPECT_EQ(service_->IsPinnedSectionEnabled(row.id),
              service_->IsPinMessageEnabled() && row.group);
  }
}

TEST_F(ChatSessionServiceInfoAnswersTest, OnlyTheChosenMayPostAndOnlyAManagerManages) {
  EXPECT_TRUE(service_->IsAllowedToPost(kCrew, u"rui@sim.local"));
  EXPECT_FALSE(service_->IsAllowedToPost(kCrew, u"bo@sim.local"));
  EXPECT_FALSE(service_->IsAllowedToPost(kCrew, u""));
  EXPECT_FALSE(service_->IsAllowedToPost(u"nobody@groups.sim.local", u"rui@sim.local"));

  EXPECT_TRUE(service_->CanManageGroup(kCrew));     // the owner
  EXPECT_FALSE(service_->CanManageGroup(kDesign));  // a member
  EXPECT_FALSE(service_->CanManageGroup(kAlex));
  // Media Lab (owned by bo) has the user as an admin: the first test lets an admin manage;
  // the record's flag hands the answer to the second, which only the owner passes.
  EXPECT_TRUE(service_->CanManageGroup(kLab));
  ns_kavo_messager::IMessengerGroup* lab = Host().Messenger().GetGroupById(kLab);
  ASSERT_NE(lab, nullptr);
  ns_kavo_messager::GroupPropertyRecord record;
  lab->GetPropertyRecord(record);
  record.optionFlags |= ns_kavo_messager::kGroupOptionManageTestB;
  ASSERT_EQ(Host().Messenger().ModifyGroupProperty(kLab, record), 1);
  Pump();
  EXPECT_FALSE(service_->CanManageGroup(kLab));
  ns_kavo_messager::IMessengerGroup* crew = Host().Messenger().GetGroupById(kCrew);
  ASSERT_NE(crew, nullptr);
  crew->GetPropertyRecord(record);
  record.optionFlags |= ns_kavo_messager::kGroupOptionManageTestB;
  ASSERT_EQ(Host().Messenger().ModifyGroupProperty(kCrew, record), 1);
  Pump();
  EXPECT_TRUE(service_->CanManageGroup(kCrew));  // the owner passes both
}

TEST_F(ChatSessionServiceInfoAnswersTest, ContactActionsAndOwnNotifyLevels) {
  EXPECT_TRUE(service_->AllowsContactActions(u"nobody@sim.local"));  // no buddy: allowed
  EXPECT_TRUE(service_->AllowsContactActions(kAlex));
  EXPECT_FALSE(service_->HasOwnNotifyOption(kDesign));
  ASSERT_TRUE(service_->AddSessionNotifyMentions(kDesign));
  EXPECT_TRUE(service_->HasOwnNotifyOption(kDesign));
  EXPECT_FALSE(service_->HasOwnNotifyOption(kAlex));
}

}  // namespace
