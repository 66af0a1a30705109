// The sending side of an open message page on the signed-in sim: the header's encryption
// icon, GIFs and the new-chat page's start.

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "MessagePanelFixture.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatDataRecords.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "support/platform/UiRead.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

constexpr WCHAR kLab[] = u"media-lab@groups.sim.local";

class MessageControllerMentionsTest : public pt::test::MessagePanelFixture {
 protected:
  CChatMsgController* Open(const WCHAR* sessionId) { return OpenPage(sessionId); }
  sim::SimMessenger& Messenger() { return Host().Messenger(); }
};

TEST_F(MessageControllerMentionsTest, TheEncryptionIconFollowsTheSessionAndTheMode) {
  Messenger().EditBuddy(u"alex@sim.local")->encryptionState = 1;
  Messenger().EditBuddy(u"rui@sim.local")->encryptionState = 3;
  Messenger().EditGroup(u"design-team@groups.sim.local")->encrypted = true;
  Messenger().EditGroup(u"announce@channels.sim.local")->encrypted = true;
  struct Case {
    const WCHAR* session;
    int mode;
    bool shown;
    UINT tip;  // 0: none
  };
  // In mode 0 the session decides: state 1 shows the icon for a contact and state 3 hides it,
  // while a group shows it by its encrypted flag. kLab, left as the sim made it, shows the icon in
  // mode 2 and hides it in mode 1.
  const Case cases[] = {
      {u"alex@sim.local", 0, true, 12455},
      {u"rui@sim.local", 0, false, 0},
      {u"design-team@groups.sim.local", 0, true, 12457},
      {kLab, 2, true, 12456},
      {kLab, 1, false, 0},
      // Notes to self and a broadcast group hide it whatever they are.
      {u"ada.quill@sim.local", 2, false, 0},
      {u"announce@channels.sim.local", 2, false, 0},
  };
  // The state that shows the icon for a contact is given to the user's own id too, so its row can
  // only pass if the notes to self are ruled out as such.
  Messenger().EditBuddy(u"ada.quill@sim.local")->encryptionState = 1;
  Messenger().AddBulkSession(u"ada.quill@sim.local", 1);  // the notes to self
  for (const Case& c : cases) {
    Messenger().encryptionMode = c.mode;
    CChatMsgController* page = Open(c.session);
    ASSERT_NE(page, nullptr) << pt::Utf16ToUtf8(c.session);
    ASSERT_NE(page->GetPanel(), nullptr);
    // The icon is first put in the opposite state with a stale tip. Without this an update that
    // did nothing could pass; now it has to turn the icon over and, where no tip is expected,
    // clear the old text.
    page->GetPanel()->SetEncryptionIcon(!c.shown, u"stale");
    page->UpdateEncryptionIcon();
    EXPECT_EQ(ChatMsgPanelTestApi::IsEncryptionIconShown(*page->GetPanel()), c.shown)
        << pt::Utf16ToUtf8(c.session);
    const Vrel::CStringW tip = c.tip ? module_res::Text(c.tip) : Vrel::CStringW();
    EXPECT_EQ(ChatMsgPanelTestApi::GetEncryptionTip(*page->GetPanel()), tip)
        << pt::Utf16ToUtf8(c.session);
  }
}

}  // namespace

namespace {

class MessageControllerSendTest : public pt::test::MessagePanelFixture {
 protected:
  sim::SimMessenger& Messenger() { return Host().Messenger(); }
  size_t CallsNamed(const std::string& op) {
    const auto& lines = Messenger().Calls().Lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.rfind(op + "(", 0) == 0;
    }));
  }
  // The pump lets the opening finish before the page is looked up. A missing page controller or a
  // host of another type comes back as null, which callers assert on.
  CChatMsgController* OpenNewChat() {
    GetChatUIManager()->OpenNewChatPage(1);
    Pump();
    CChatPageController* pages = GetChatPageController();
    return pages ? dynamic_cast<CChatMsgController*>(pages->GetSessionHost(u"")) : nullptr;
  }
  std::u16string WriteFile(const std::string& name) {
    const std::string native = DataRootPath() + "/" + name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is used. It holds just the GIF signature, no picture.
    std::ofstream(native, std::ios::binary) << "GIF89a";
    return pt::FromNativePath(native);
  }
  std::optional<std::u16string> ShownMessage() {
    Pump();
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    // A dialog object without a window counts as not shown. The empty optional differs from any
    // text, so a missing message fails the caller's comparison.
    if (!dialog || !dialog->GetHWND()) return std::nullopt;
    return pt::test::UiText(dialog->GetHWND(), u"lb_msg_desc");
  }
};

TEST_F(MessageControllerSendTest, AGifGoesOnlyForItsPendingRequest) {
  CChatMsgController* page = OpenPage(u"alex@sim.local");
  ASSERT_NE(page, nullptr);
  const size_t before = CallsNamed("SendGifChatMessage");
  EXPECT_EQ(page->SendGif(u"gif-unknown", 0, u""), 0);
  EXPECT_EQ(CallsNamed("SendGifChatMessage"), before);

  ns_kavo_messager::PendingRequestRecord request;
  // Two different files, so that the path in the sent request tells which of them was chosen.
  request.earlierText = WriteFile("first.gif");
  request.laterText = WriteFile("second.gif");
  Messenger().AddPendingRequest(u"gif-1", request, 1);
  EXPECT_EQ(page->SendGif(u"gif-1", 0, u""), 1);
  ASSERT_EQ(CallsNamed("SendGifChatMessage"), before + 1);
  const ns_kavo_messager::SendMessageRequest& sent = Messenger().LastRequest();
  EXPECT_EQ(sent.gifId, u"gif-1");
  // The request ran, so its first picture goes.
  EXPECT_EQ(sent.filePath, request.earlierText);
  EXPECT_EQ(sent.bodyText,
            u"Ada Quill sent you a GIF image. In order to view it, please upgrade to the latest "
            u"version that supports GIFs.");
}

TEST_F(MessageControllerSendTest, TheNewChatPageOpensAChatOrAGroupWithinTheLimits) {
  CChatMsgController* page = OpenNewChat();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->IsNewChatMode());

  // One contact: that chat opens, nothing is created.
  EXPECT_TRUE(page->CreateChatFromSelection({u"alex@sim.local"}, {}));
  EXPECT_NE(GetChatPageController()->FindPageId(u"alex@sim.local"), 0u);
  EXPECT_EQ(CallsNamed("CreateGroupChat"), 0u);

  // Leaving the new-chat page let it go: it is opened again.
  page = OpenNewChat();
  ASSERT_NE(page, nullptr);
  ns_kavo_messager::IdSet many;
  // The set drops duplicates, so the ids p0 to p199 have to differ for all 200 to count.
  for (int i = 0; i < 200; ++i)
    many.insert(u"p" + std::u16string(pt::Utf8ToUtf16(std::to_string(i))));
  EXPECT_FALSE(page->CreateChatFromSelection(many, {}));
  EXPECT_EQ(ShownMessage(), std::u16string(module_res::Text(chat_res::kStringGroupMemberLimit)));
  // The messenger's cap comes first.
  Messenger().groupSizeCap = 3;
  // Two contacts and one address make three picks, which already fails against a cap of 3. The
  // message differs from the one for 200 picks, which shows which limit answered.
  EXPECT_FALSE(page->CreateChatFromSelection({u"alex@sim.local", u"bo@sim.local"}, {u"x@y.z"}));
  EXPECT_EQ(ShownMessage(), std::u16string(module_res::Text(module_res::kStringGroupErrorRemoved)));
  EXPECT_EQ(CallsNamed("CreateGroupChat"), 0u);
}

TEST_F(MessageControllerSendTest, AGroupMadeLaterIsRememberedAsThePendingCreation) {
  CChatMsgController* page = OpenNewChat();
  ASSERT_NE(page, nullptr);
  Messenger().groupMadeAtOnce = false;
  // True although no group exists yet: the request was accepted, and the data manager keeps its id
  // in the meantime.
  EXPECT_TRUE(page->CreateChatFromSelection({u"alex@sim.local", u"bo@sim.local"}, {}));
  EXPECT_EQ(GetChatDataManager()->GetPendingCreationText(), u"sim-create-1");
  // While it is pending no second group is asked for.
  EXPECT_FALSE(page->CreateChatFromSelection({u"alex@sim.local", u"kim@sim.local"}, {}));
  EXPECT_EQ(CallsNamed("CreateGroupChat"), 1u);

  // Clearing the remembered id ends the pending state by hand, since this test does not let the
  // sim finish the first group.
  GetChatDataManager()->SetPendingCreationText(u"");
  Messenger().groupMadeAtOnce = true;
  // One contact alone would open a one-to-one chat; the added address makes it a group.
  EXPECT_TRUE(page->CreateChatFromSelection({u"alex@sim.local"}, {u"guest@example.com"}));
  EXPECT_NE(GetChatPageController()->FindPageId(u"sim-group-2@groups.sim.local"), 0u);
}

}  // namespace

namespace {

TEST_F(MessageControllerSendTest, AStoredRequestIsHandledOnlyByItsOwnPage) {
  CChatMsgController* page = OpenPage(u"alex@sim.local");
  ASSERT_NE(page, nullptr);
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  PendingShareRecord mine, other;
  mine.sessionId = u"alex@sim.local";
  other.sessionId = u"bo@sim.local";
  data->AddPendingShareRecord(u"req-mine", mine);
  data->AddPendingShareRecord(u"req-other", other);
  for (int mode : {0, 1, 2, 7}) {
    SCOPED_TRACE(mode);
    // Each mode uses the record up, so it is stored again before the next one; in the first round
    // this repeats the entry made above.
    data->AddPendingShareRecord(u"req-mine", mine);
    page->HandleStoredRequest(u"req-mine", mode);
    PendingShareRecord left;
    EXPECT_FALSE(data->GetPendingShareRecord(u"req-mine", left));
  }
  // Mode 1 removed the page's own record in the loop, so the record that stays here is kept
  // because of its session and not because of the mode.
  page->HandleStoredRequest(u"req-other", 1);
  PendingShareRecord kept;
  EXPECT_TRUE(data->GetPendingShareRecord(u"req-other", kept));
}

}  // namespace
