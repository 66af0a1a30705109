// The call record row in alex's open chat, delivered as the backend brings a call's
// message: its direction icon and name by the call's type, the hand on the sender's name,
// what a screen reader hears, its body's size and its hover reports.

#include <gtest/gtest.h>

#include <string>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/IncomingCallMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/IMessageContextMenuSink.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "module/ResourceText.h"
#include "sim/ScriptFile.h"
#include "win32/Utf.h"

namespace {

constexpr WCHAR kCallChat[] = u"alex@sim.local";

class CallRecordTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    m_panel = Open(kCallChat);
    ASSERT_NE(m_panel, nullptr);
  }
  CIncomingCallMsgItemUI* Deliver(const std::string& fields) {
    sim::ScriptFile file;
    std::string error;
    EXPECT_TRUE(
        file.Parse("messenger.DeliverSessionRecord \"alex@sim.local\" {" + fields + "}", &error))
        << error;
    file.Run(Host().Script(), {});
    Pump();
    ns_kavo_messager::IMessengerSession* session = Host().Messenger().GetSessionById(kCallChat);
    ns_kavo_messager::IMessengerMessage* last = session ? session->GetLastMessage() : nullptr;
    if (!last) return nullptr;
    return dynamic_cast<CIncomingCallMsgItemUI*>(
        m_panel->GetListHelper().FindMessageItem(Vrel::CStringW(last->GetMessageId())));
  }
  static std::u16string Label(CIncomingCallMsgItemUI& row, const WCHAR* name) {
    DuiLib::CControlUI* control = row.FindSubControl(name);
    return control ? std::u16string(control->GetText().GetData()) : u"<none>";
  }

  CChatMsgPanel* m_panel = nullptr;
};

TEST_F(CallRecordTest, TheIconAndTheNameFollowTheCallsType) {
  struct Row {
    const char* kind;
    const char* sender;
    const char16_t* icon;
    bool ownName;
  };
  const Row rows[] = {{"55", "ada.quill@sim.local", u"outgoing_call.svg", true},
                      {"50", "alex@sim.local", u"missed_call.svg", false},
                      {"51", "alex@sim.local", u"incoming_call.svg", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    CIncomingCallMsgItemUI* row =
        Deliver(std::string("sender=\"") + r.sender + "\" kind=" + r.kind + " body=\"Call\"");
    ASSERT_NE(row, nullptr);
    DuiLib::CControlUI* image = row->FindSubControl(u"lb_image");
    ASSERT_NE(image, nullptr);
    EXPECT_NE(std::u16string(image->GetBkImage()).find(r.icon), std::u16string::npos);
    EXPECT_EQ(Label(*row, u"lb_msgtext"), u"Call");
    auto* text = dynamic_cast<DuiLib::CLabelUI*>(row->FindSubControl(u"lb_msgtext"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetFont(), 2);
    if (r.ownName)
      EXPECT_EQ(Label(*row, u"lb_sendername"),
                std::u16string(module_res::Text(chat_res::kStringSenderSelf).GetString()));
    else EXPECT_EQ(Label(*row, u"lb_sendername"), u"Alex Rivera");
  }
}

TEST_F(CallRecordTest, OnlyAnotherSendersNameShowsTheHand) {
  CIncomingCallMsgItemUI* own = Deliver("sender=\"ada.quill@sim.local\" kind=55 body=\"Out\"");
  ASSERT_NE(own, nullptr);
  auto* name = dynamic_cast<DuiLib::CButtonUI*>(own->FindSubControl(u"lb_sendername"));
  ASSERT_NE(name, nullptr);
  EXPECT_FALSE(name->HasHandCursor());
  CIncomingCallMsgItemUI* other = Deliver("sender=\"alex@sim.local\" kind=51 body=\"In\"");
  ASSERT_NE(other, nullptr);
  name = dynamic_cast<DuiLib::CButtonUI*>(other->FindSubControl(u"lb_sendername"));
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->HasHandCursor());
  // A JID that differs only in case is someone else's.
  other->SetSenderJid(u"ADA.QUILL@sim.local");
  EXPECT_TRUE(name->HasHandCursor());
}

TEST_F(CallRecordTest, TheSpokenTextIsTheCallsTextAndTimeWithoutASeparator) {
  CIncomingCallMsgItemUI* row = Deliver("sender=\"alex@sim.local\" kind=50 body=\"T\"");
  ASSERT_NE(row, nullptr);
  DuiLib::CControlUI* time = row->FindSubControl(u"lb_msgtime");
  ASSERT_NE(time, nullptr);
  time->SetText(u"9:05");
  EXPECT_EQ(std::u16string(row->GetText().GetData()), u"T9:05\r\n");
  EXPECT_EQ(std::u16string(row->GetAccDisplayName().GetData()), u"T9:05\r\n");
  EXPECT_FALSE(row->IsReplyable());
  EXPECT_FALSE(row->IsSendFailedMessage());
}

TEST_F(CallRecordTest, TheBodyIsAlways48HighAndTheInfoBoxFitsIconAndText) {
  CIncomingCallMsgItemUI* row = Deliver("sender=\"alex@sim.local\" kind=50 body=\"Missed call\"");
  ASSERT_NE(row, nullptr);
  std::pair<int, int> size;
  row->GetContentSize(size);
  EXPECT_EQ(size, std::make_pair(0, 48 * row->GetManager()->GetScale() / 100));
  DuiLib::CControlUI* image = row->FindSubControl(u"lb_image");
  DuiLib::CControlUI* text = row->FindSubControl(u"lb_msgtext");
  DuiLib::CControlUI* info = row->FindSubControl(u"win_call_info");
  ASSERT_TRUE(image && text && info);
  const auto outer = [](DuiLib::CControlUI* c) {
    return c->GetFixedWidth() + c->GetPadding().left + c->GetPadding().right;
  };
  EXPECT_EQ(info->GetFixedWidth(), outer(image) + outer(text) + 20);
}

TEST_F(CallRecordTest, HoverIsReportedOncePerChange) {
  struct HoverSink : IMessageContextMenuSink {
    bool ShowHoverOptions(CMessageItemBase*) override {
      ++shown;
      return true;
    }
    bool HideHoverOptions(CMessageItemBase*) override {
      ++hidden;
      return true;
    }
    int shown = 0;
    int hidden = 0;
  } sink;
  CIncomingCallMsgItemUI* row = Deliver("sender=\"alex@sim.local\" kind=51 body=\"In\"");
  ASSERT_NE(row, nullptr);
  row->SetContextMenuSink(&sink);
  for (bool hovered : {true, true, true, false, false, true}) row->HoverItem(hovered);
  EXPECT_EQ(sink.shown, 2);
  EXPECT_EQ(sink.hidden, 1);
  row->HoverItem(false);
  row->SetContextMenuSink(nullptr);
}

}  // namespace
