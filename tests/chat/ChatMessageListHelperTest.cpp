// The list helper as its rows' sink, on the signed-in sim with a chat open: which session's
// calls a list takes, what the picture viewer is given when a picture or GIF opens (or the
// shell on an older system), and which rows the owner's lookups collect.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/items/ImageMsgItemUI.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatStarredMsgController.h"
#include "chat/list/ChatStarredMsgPanel.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ImageViewerUI.h"
#include "controls/ListUIEx.h"
#include "support/chat/TextMsgItemTestApi.h"
#include "support/module/ImageViewerTestApi.h"
#include "testing/Process.h"
#include "testing/Shell.h"
#include "win32/Utf.h"

namespace {

constexpr WCHAR kHelperAlex[] = u"alex@sim.local";
constexpr WCHAR kHelperDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kHelperStarredPage[] = u"special_session_starred_msgs";
// The key of the second picture the test gives alex's text-with-files message.
constexpr int kSecondPictureKey = 5;

class ChatMessageListHelperTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    pt::testing::ResetShell();
    MessagePanelFixture::SetUp();
  }
  void TearDown() override {
    pt::testing::SetOsVersion(10, 0);
    MessagePanelFixture::TearDown();
    pt::testing::ResetShell();
  }
  // Alex's text-with-files message carries two pictures. The user's newest text in the
  // design team failed to send; the one before it was sent.
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& message : root["messages"]) {
      const std::string id = message["id"].asString();
      if (id == "dt-follow-up" || id == "dt-phone") message["sender"] = "ada.quill@sim.local";
      if (id == "dt-follow-up") message["state"] = 4;
      if (message["id"].asString() != "img-5") continue;
      Json::Value second;
      second["start"] = kSecondPictureKey;
      second["end"] = kSecondPictureKey + 1;
      second["textB"] = "second.png";
      message["styleRanges"]["1048576"].append(second);
    }
    return true;
  }
  // A picture on disk for the rows that open one.
  Vrel::CStringW PictureOnDisk() {
    const std::string path = DataRootPath() + "/shown.png";
    std::ofstream(path) << "png";
    return Vrel::CStringW(pt::Utf8ToUtf16(path).c_str());
  }
  // A helper of a list of several sessions over the panel's list, as the starred lists are.
  void AttachMixed(CChatMessageListHelper& helper, CChatMsgPanel* panel) {
    helper.Attach(Vrel::CStringW(), panel->GetMessageList(), nullptr);
    helper.SetListKind(CChatMessageListHelper::kListOther);
    helper.SetItemBuilder(panel->GetListHelper().GetItemBuilder());
    helper.SetPaintManager(panel->GetManager());
  }
  struct Shown {
    std::u16string id;
    int64_t fileIndex;
    bool attachment;
    bool operator==(const Shown&) const = default;
  };
  static std::vector<Shown> ViewerList() {
    std::vector<Shown> shown;
    if (!CImageViewerTestApi::Viewer()) return shown;
    for (const tagViewerImageItem& item : CImageViewerTestApi::Images())
      shown.push_back({item.id.GetString(), item.fileIndex, item.multiFile != FALSE});
    return shown;
  }
};

TEST_F(ChatMessageListHelperTest, EachOwnerSetsItsListKindSessionAndWindowAfterAttaching) {
  CChatMsgPanel* design = Open(kHelperDesign);
  ASSERT_NE(design, nullptr);
  GetChatUIManager()->OpenChatSession(kHelperStarredPage, 1, 1);
  Pump();
  CChatStarredMsgController* starred =
      GetChatPageController() ? GetChatPageController()->GetStarredController() : nullptr;
  ASSERT_NE(starred, nullptr);
  ASSERT_NE(starred->GetPanel(), nullptr);
  struct Case {
    const char* name;
    CChatMessageListHelper* helper;
    DuiLib::CControlUI* owner;
    int kind;
    const char16_t* session;
  };
  const Case cases[] = {
      {.name = "a chat's list",
       .helper = &design->GetListHelper(),
       .owner = design,
       .kind = CChatMessageListHelper::kListOther,
       .session = kHelperDesign},
      {.name = "the starred page",
       .helper = dynamic_cast<CChatMessageListHelper*>(starred->GetPanel()->GetContextMenuSink()),
       .owner = starred->GetPanel(),
       .kind = CChatMessageListHelper::kListStarredPage,
       .session = u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.helper, nullptr);
    EXPECT_EQ(c.helper->GetListKind(), c.kind);
    EXPECT_EQ(std::u16string(c.helper->GetSessionId().GetString()), c.session);
    EXPECT_NE(c.helper->GetList(), nullptr);
    EXPECT_EQ(c.helper->GetPaintManager(), c.owner->GetManager());
    EXPECT_NE(c.helper->GetItemBuilder(), nullptr);
    EXPECT_NE(c.helper->GetLinkActionSink(), nullptr);
  }
}

TEST_F(ChatMessageListHelperTest, AChatsListRefusesCallsOfOtherSessionsAMixedListTakesEvery) {
  CChatMsgPanel* design = Open(kHelperDesign);
  ASSERT_NE(design, nullptr);
  CChatMessageListHelper& chat = design->GetListHelper();
  CChatMessageListHelper mixed;
  AttachMixed(mixed, design);
  struct Case {
    const char* name;
    std::function<bool()> call;
    bool taken;
  };
  const Case cases[] = {
      {"a GIF of the chat", [&] { return chat.OpenGiphy(u"img-6", kHelperDesign); }, true},
      {"a GIF of another chat", [&] { return chat.OpenGiphy(u"img-4", kHelperAlex); }, false},
      {"a GIF of another chat in capitals",
       [&] { return chat.OpenGiphy(u"img-4", u"ALEX@SIM.LOCAL"); }, false},
      {"a GIF of another chat in a mixed list",
       [&] { return mixed.OpenGiphy(u"img-4", kHelperAlex); }, true},
      {"a picture download of the chat",
       [&] { return chat.OpenImage(kHelperDesign, u"img-7", 0, u"", true); }, true},
      {"a picture download of the chat's id in capitals",
       [&] { return chat.OpenImage(u"DESIGN-TEAM@groups.sim.local", u"img-7", 0, u"", true); },
       false},
      {"an attachment download of the chat's id in capitals",
       [&] {
         return chat.OpenImageAttachment(u"Design-team@groups.sim.local", u"img-8", 0, u"", true);
       },
       false},
      {"a picture download of another chat in a mixed list",
       [&] { return mixed.OpenImage(kHelperAlex, u"img-1", 0, u"", true); }, true},
      {"a voice download of the chat",
       [&] { return chat.PlayVoice(kHelperDesign, u"dt-voice", true); }, true},
      {"a voice download of the chat's id in capitals",
       [&] { return chat.PlayVoice(u"DESIGN-TEAM@GROUPS.SIM.LOCAL", u"dt-voice", true); }, false},
      {"a voice download in a mixed list",
       [&] { return mixed.PlayVoice(kHelperDesign, u"dt-voice", true); }, true},
      {"stopping a clip of the chat's id in capitals",
       [&] { return chat.StopVoice(u"DESIGN-TEAM@groups.sim.local", u"dt-voice"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.taken);
    Pump();
  }
}

TEST_F(ChatMessageListHelperTest,
       OpeningAPictureGivesTheViewerEveryPictureOfTheListAtTheClickedOne) {
  CChatMsgPanel* alex = Open(kHelperAlex);
  ASSERT_NE(alex, nullptr);
  CChatMessageListHelper& helper = alex->GetListHelper();
  // The server no longer holds img-2's picture.
  auto* locked = dynamic_cast<CImageMsgItemUI*>(helper.FindMessageItem(u"img-2"));
  ASSERT_NE(locked, nullptr);
  locked->SetDisplayState(ImageDisplayState::FileMissing);
  locked->UpdateMessage();
  ASSERT_TRUE(locked->IsActionLocked());
  const Vrel::CStringW picture = PictureOnDisk();

  struct Case {
    const char* name;
    std::function<bool()> open;
    std::vector<Shown> listed;
    Shown current;
  };
  const Case cases[] = {
      {"a picture: every picture and GIF row, every attachment picture, no locked row",
       [&] { return helper.OpenImage(kHelperAlex, u"img-1", 0, picture, false); },
       {{u"img-1", 0, false},
        {u"img-3", 0, false},
        {u"img-4", 0, false},
        {u"img-5", 0, true},
        {u"img-5", kSecondPictureKey, true}},
       {u"img-1", 0, false}},
      {"an attachment picture opens at its own key",
       [&] {
         return helper.OpenImageAttachment(kHelperAlex, u"img-5", kSecondPictureKey, picture,
                                           false);
       },
       {{u"img-1", 0, false},
        {u"img-3", 0, false},
        {u"img-4", 0, false},
        {u"img-5", 0, true},
        {u"img-5", kSecondPictureKey, true}},
       {u"img-5", kSecondPictureKey, true}},
      {"a GIF: the picture and GIF rows only, the locked one too",
       [&] { return helper.OpenGiphy(u"img-4", kHelperAlex); },
       {{u"img-1", 0, false}, {u"img-2", 0, false}, {u"img-3", 0, false}, {u"img-4", 0, false}},
       {u"img-4", 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.open());
    EXPECT_EQ(ViewerList(), c.listed);
    const std::vector<Shown> shown = ViewerList();
    const int current = CImageViewerTestApi::Current();
    ASSERT_GE(current, 0);
    ASSERT_LT(static_cast<size_t>(current), shown.size());
    EXPECT_EQ(shown[static_cast<size_t>(current)], c.current);
    CImageViewerUI::CloseViewer();
    Pump();
  }
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

TEST_F(ChatMessageListHelperTest, BeforeWindows7PicturesAndGifsOpenWithTheShellAndMissingOnesNot) {
  CChatMsgPanel* alex = Open(kHelperAlex);
  ASSERT_NE(alex, nullptr);
  CChatMessageListHelper& helper = alex->GetListHelper();
  const Vrel::CStringW picture = PictureOnDisk();
  pt::testing::SetOsVersion(6, 0);
  CImageViewerUI::ClearImages();
  struct Case {
    const char* name;
    std::function<bool()> open;
    bool launched;
  };
  const Case cases[] = {
      {"a picture on disk",
       [&] { return helper.OpenImage(kHelperAlex, u"img-1", 0, picture, false); }, true},
      {"a GIF", [&] { return helper.OpenGiphy(u"img-4", kHelperAlex); }, true},
      {"a picture not on disk yet",
       [&] { return helper.OpenImage(kHelperAlex, u"img-1", 0, u"C:\\nowhere\\gone.png", false); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = pt::testing::ShellLaunches().size();
    EXPECT_TRUE(c.open());
    // The window opens it once the row's own handling is over.
    EXPECT_EQ(pt::testing::ShellLaunches().size(), before);
    Pump();
    EXPECT_EQ(pt::testing::ShellLaunches().size(), before + (c.launched ? 1 : 0));
  }
  EXPECT_TRUE(ViewerList().empty()) << "the viewer is left alone";
}

TEST_F(ChatMessageListHelperTest,
       TheListsRowsComeWithTheirThreadsCommentsAndTheVisibleOnesToTheLast) {
  CChatMsgPanel* design = Open(kHelperDesign);
  ASSERT_NE(design, nullptr);
  CChatMessageListHelper& helper = design->GetListHelper();
  CListUIEx* list = design->GetMessageList();
  ASSERT_NE(list, nullptr);
  // The review's thread shows its replies.
  auto* review = dynamic_cast<CMessageThreadItem*>(helper.FindMessageItem(u"m-4"));
  ASSERT_NE(review, nullptr);
  review->LoadLatestComments(CMessageThreadItem::kMaxLoadCount);
  Advance(CMessageThreadItem::kRefreshDelayMs);
  Pump();
  ASSERT_NE(review->GetCommentList(), nullptr);
  ASSERT_GT(review->GetCommentItemCount(), 0);
  std::vector<CMessageItemBase*> all{nullptr};
  helper.CollectAllItems(all);
  ASSERT_GT(all.size(), 1u);
  EXPECT_EQ(all.front(), nullptr) << "the rows are appended to what the caller holds";
  // Each thread's comment rows follow it directly.
  bool sawComment = false;
  for (size_t i = 1; i < all.size(); ++i) {
    auto* thread = dynamic_cast<CMessageThreadItem*>(all[i]);
    CListUIEx* comments = thread ? thread->GetCommentList() : nullptr;
    for (int c = 0; comments && c < comments->GetCount(); ++c) {
      ASSERT_LT(i + 1 + static_cast<size_t>(c), all.size());
      EXPECT_EQ(all[i + 1 + static_cast<size_t>(c)], comments->GetItemAt(c));
      sawComment = true;
    }
  }
  EXPECT_TRUE(sawComment);

  int first = -1;
  int last = -1;
  list->GetVisibleItemRange(first, last);
  ASSERT_GE(first, 0);
  ASSERT_GE(last, first);
  std::vector<CMessageItemBase*> visible;
  helper.CollectVisibleItems(visible);
  auto holds = [&](DuiLib::CControlUI* row) {
    return std::find(visible.begin(), visible.end(), row) != visible.end();
  };
  auto* lastRow = dynamic_cast<CMessageItemBase*>(list->GetItemAt(last));
  if (lastRow && !lastRow->GetMessageId().IsEmpty()) {
    EXPECT_TRUE(holds(lastRow));
  }
  if (first > 0) {
    EXPECT_FALSE(holds(list->GetItemAt(first - 1)));
  }
  if (last + 1 < list->GetCount()) {
    EXPECT_FALSE(holds(list->GetItemAt(last + 1)));
  }
  for (CMessageItemBase* row : visible)
    if (row->IsComment()) {
      EXPECT_TRUE(row->IsRowActive()) << "only comments in view";
    }

  // A thread in view whose comments left the view keeps its row; its comments go.
  for (CMessageItemBase* row : visible) {
    auto* thread = dynamic_cast<CMessageThreadItem*>(row);
    CListUIEx* comments = thread ? thread->GetCommentList() : nullptr;
    for (int c = 0; comments && c < comments->GetCount(); ++c) {
      auto* comment = dynamic_cast<CMessageItemBase*>(comments->GetItemAt(c));
      if (comment && !comment->IsRowActive()) {
        EXPECT_FALSE(holds(comment));
      }
    }
  }
}

}  // namespace

TEST_F(ChatMessageListHelperTest, TheUpKeyGoesToTheNewestOwnRowThatCanBeEditedOrIsEditing) {
  CChatMsgPanel* design = Open(kHelperDesign);
  ASSERT_NE(design, nullptr);
  CChatMessageListHelper& helper = design->GetListHelper();
  auto text = [&](const WCHAR* id) {
    return dynamic_cast<CTextMsgItemUI*>(helper.FindMessageItem(id));
  };
  // The user's newest texts failed to send and cannot be edited: the walk goes on to older
  // ones.
  CTextMsgItemUI* failed = text(u"dt-follow-up");
  CTextMsgItemUI* drafts = text(u"dt-phone");
  ASSERT_NE(failed, nullptr);
  ASSERT_NE(drafts, nullptr);
  ASSERT_FALSE(failed->CanEdit());
  ASSERT_TRUE(drafts->CanEdit());
  EXPECT_EQ(helper.FindLastOwnEditTarget(), drafts);
  // A row already editing is the one the key goes to, though it cannot start an edit.
  TextMsgItemTestApi::SetEditing(*failed, true);
  EXPECT_EQ(helper.FindLastOwnEditTarget(), failed);
  helper.EditLastOwnMessage();
  EXPECT_TRUE(failed->IsEditing()) << "a row editing only takes the focus";
  TextMsgItemTestApi::SetEditing(*failed, false);
}

TEST_F(ChatMessageListHelperTest, TheUpKeyInAThreadGoesToTheNewestOwnReplyElseToItsRoot) {
  CChatMsgPanel* design = Open(kHelperDesign);
  ASSERT_NE(design, nullptr);
  CChatMessageListHelper& helper = design->GetListHelper();
  // Bo answers the user's own message: it roots a thread with no reply of the user's.
  Host().Script().DeliverThreadReply(kHelperDesign, u"bo@sim.local", u"dt-phone", u"On it.");
  Pump();
  for (const WCHAR* id : {u"m-4", u"dt-phone"}) {
    auto* thread = dynamic_cast<CMessageThreadItem*>(helper.FindMessageItem(id));
    ASSERT_NE(thread, nullptr) << pt::Utf16ToUtf8(id);
    thread->LoadLatestComments(CMessageThreadItem::kMaxLoadCount);
  }
  Advance(CMessageThreadItem::kRefreshDelayMs);
  Pump();
  // The user's reply in the review's thread cannot be edited yet; open in the editor it is
  // where the key goes.
  auto* ownReply = dynamic_cast<CTextMsgItemUI*>(
      dynamic_cast<CMessageThreadItem*>(helper.FindMessageItem(u"m-4"))
          ->GetCommentList()
          ->GetItemAt(0));
  ASSERT_NE(ownReply, nullptr);
  ASSERT_EQ(ownReply->GetMessageId(), Vrel::CStringW(u"m-6"));
  struct Case {
    const char* name;
    const WCHAR* thread;
    bool replyEditing;    // the user's reply m-6 is open in the editor
    const WCHAR* target;  // null: the key goes nowhere
  };
  const Case cases[] = {
      {"no reply that can be edited and another's root", u"m-4", false, nullptr},
      {"the user's reply already editing", u"m-4", true, u"m-6"},
      {"no own reply: the user's own root", u"dt-phone", false, u"dt-phone"},
      {"a message that roots no thread", u"m-5", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextMsgItemTestApi::SetEditing(*ownReply, c.replyEditing);
    CTextMsgItemUI* target = helper.FindThreadReplyEditTarget(c.thread);
    EXPECT_EQ(target ? std::u16string(target->GetMessageId().GetString()) : u"",
              c.target ? std::u16string(c.target) : u"");
  }
  TextMsgItemTestApi::SetEditing(*ownReply, false);
}
