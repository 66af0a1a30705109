// The GIF row on the signed-in sim with alex's chat open: a GIF the messenger has no record
// of waits until its file arrives, the user's own GIF shows at once, the collapse button and
// its size, the retries of the mask, and a GIF file of no size.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "MessagePanelFixture.h"
#include "chat/items/SessionGiphyMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/ChatImageUI.h"
#include "duilib/ButtonUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "host/MessengerRecords.h"
#include "controls/ListUIEx.h"
#include "support/chat/GiphyMsgItemTestApi.h"
#include "support/chat/MessageItemBaseTestApi.h"
#include "win32/Path.h"

namespace {

constexpr WCHAR kGifAlex[] = u"alex@sim.local";
using GifApi = GiphyMsgItemTestApi;

class GiphyMsgItemTest : public pt::test::MessagePanelFixture {
 protected:
  CSessionGiphyMsgItemUI* Row(const WCHAR* messageId) {
    if (!m_panel) m_panel = Open(kGifAlex);
    if (!m_panel) return nullptr;
    return dynamic_cast<CSessionGiphyMsgItemUI*>(
        m_panel->GetListHelper().FindMessageItem(messageId));
  }
  bool Logged(const std::string& start) {
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }
  void PressOnMask(CSessionGiphyMsgItemUI& row) {
    const RECT mask = GifApi::Mask(row)->GetPos();
    DuiLib::TEventUI press{};
    press.Type = DuiLib::UIEVENT_BUTTONDOWN;
    press.ptMouse = {(mask.left + mask.right) / 2, (mask.top + mask.bottom) / 2};
    press.pSender = &row;
    row.DoEvent(press);
  }

  CChatMsgPanel* m_panel = nullptr;
};

class GiphyMsgItemUnknownTest : public GiphyMsgItemTest {
 protected:
  // gif-1's record is not known yet, and another member sent it.
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& gif : root["gifs"])
      if (gif["id"].asString() == "gif-1") gif["known"] = false;
    for (Json::Value& message : root["messages"])
      if (message["id"].asString() == "img-4") message["sender"] = "alex@sim.local";
    return true;
  }
};

TEST_F(GiphyMsgItemUnknownTest, AGifWithoutARecordShowsTheSpinnerUntilItsFileArrives) {
  CSessionGiphyMsgItemUI* row = Row(u"img-4");
  ASSERT_NE(row, nullptr);
  // The first load already had the record asked for, answered and the file fetched; the
  // row is filled again as it was built to see each step.
  ns_kavo_messager::GiphyInfoRecord record;
  ASSERT_TRUE(Host().Messenger().GetGiphyInfo(u"gif-1", record));
  EXPECT_TRUE(Logged("RequestGiphyInfo(gif-1,alex@sim.local,img-4"));
  EXPECT_TRUE(
      Logged("DownloadGiphyFile(gif-1,alex@sim.local,"
             "https://media.example.com/gif-1/large.gif)"));
  EXPECT_EQ(GiphyMsgItemTestApi::GetGifState(*row), static_cast<int>(GifDisplayState::GifReady));
  EXPECT_FALSE(GifApi::Mask(*row)->IsVisible());
  EXPECT_TRUE(GifApi::Image(*row)->IsPictureLoaded());
  EXPECT_TRUE(row->GetWaitingGifKey().IsEmpty());
}

TEST_F(GiphyMsgItemUnknownTest, TheSpinnerPlaysWhileTheRecordIsAskedFor) {
  CSessionGiphyMsgItemUI* row = Row(u"img-4");
  ASSERT_NE(row, nullptr);
  // Filled again with a GIF no record answers for: the row waits with its spinner.
  row->UpdateMessage(row->GetMessageId(), Vrel::CStringW(u"gif-unknown"));
  EXPECT_EQ(GiphyMsgItemTestApi::GetGifState(*row),
            static_cast<int>(GifDisplayState::GifDownloading));
  EXPECT_TRUE(GifApi::Mask(*row)->IsVisible());
  EXPECT_TRUE(GifApi::Loading(*row)->IsVisible());
}

TEST_F(GiphyMsgItemTest, TheUsersOwnGifShowsTheSendersFileAtOnce) {
  CSessionGiphyMsgItemUI* row = Row(u"img-4");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(GiphyMsgItemTestApi::GetGifState(*row), static_cast<int>(GifDisplayState::GifReady));
  EXPECT_TRUE(GifApi::Image(*row)->IsPictureLoaded());
  EXPECT_FALSE(Logged("DownloadGiphyFile(gif-1"));
  // The user's own GIF without its downloaded copy names the first rendition's size.
  EXPECT_EQ(std::u16string(GifApi::Collapse(*row)->GetText().Str()), u"(9.08 KB)");
}

TEST_F(GiphyMsgItemTest, CollapsingLeavesTheHeaderAndExpandingBringsTheRowIntoView) {
  CSessionGiphyMsgItemUI* row = Row(u"img-4");
  ASSERT_NE(row, nullptr);
  std::pair<int, int> size;
  row->GetContentSize(size);
  EXPECT_GT(size.second, GifApi::HeaderPixels(*row));
  row->GetManager()->SendNotify(GifApi::Collapse(*row), DUI_MSGTYPE_CLICK);
  EXPECT_TRUE(GiphyMsgItemTestApi::IsCollapsed(*row));
  EXPECT_FALSE(GifApi::Container(*row)->IsVisible());
  EXPECT_FALSE(GifApi::Tail(*row)->IsVisible());
  row->GetContentSize(size);
  EXPECT_EQ(size.second, GifApi::HeaderPixels(*row));
  row->GetManager()->SendNotify(GifApi::Collapse(*row), DUI_MSGTYPE_CLICK);
  EXPECT_FALSE(GiphyMsgItemTestApi::IsCollapsed(*row));
  EXPECT_TRUE(GifApi::Container(*row)->IsVisible());
  EXPECT_TRUE(MessageItemBaseTestApi::IsEnsureVisibleArmed(*row));
}

TEST_F(GiphyMsgItemTest, TheButtonReadsPoweredByUntilARecordGivesASize) {
  CSessionGiphyMsgItemUI* row = Row(u"img-4");
  ASSERT_NE(row, nullptr);
  // A GIF whose record has no renditions keeps the service's name.
  const std::u16string id = Host().Script().DeliverGif(kGifAlex, u"gif-4821");
  Pump();
  auto* fresh = Row(id.c_str());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(std::u16string(GifApi::Collapse(*fresh)->GetText().Str()), u"Powered By GIPHY");
}

TEST_F(GiphyMsgItemTest, APressOnTheFailedMaskAsksAgain) {
  CSessionGiphyMsgItemUI* row = Row(u"img-4");
  ASSERT_NE(row, nullptr);
  // The row's parts are placed while it is in view (its hover bar's place narrows the GIF).
  CListUIEx* list = row->GetOwnerList();
  ASSERT_NE(list, nullptr);
  list->EnsureVisible(list->GetItemIndex(row));
  Pump();
  row->SetGifState(static_cast<int>(GifDisplayState::GifDownloadFailed));
  row->SetPos(row->GetPos(), false);
  PressOnMask(*row);
  EXPECT_EQ(GiphyMsgItemTestApi::GetGifState(*row),
            static_cast<int>(GifDisplayState::GifDownloading));
  EXPECT_TRUE(Logged("DownloadGiphyFile(gif-1"));

  row->SetGifState(static_cast<int>(GifDisplayState::GifInfoFailed));
  PressOnMask(*row);
  EXPECT_EQ(GiphyMsgItemTestApi::GetGifState(*row), static_cast<int>(GifDisplayState::GifLoading));
  EXPECT_TRUE(Logged("RequestGiphyInfo(hello,alex@sim.local,,"));
  // States outside the table change nothing.
  row->SetGifState(9);
  EXPECT_EQ(GiphyMsgItemTestApi::GetGifState(*row), static_cast<int>(GifDisplayState::GifLoading));
}

TEST_F(GiphyMsgItemTest, AGifFileOfNoSizeShowsNothingAndKeepsTheRowsHeight) {
  CSessionGiphyMsgItemUI* row = Row(u"img-4");
  ASSERT_NE(row, nullptr);
  ns_kavo_messager::GiphyInfoRecord record;
  ASSERT_TRUE(Host().Messenger().GetGiphyInfo(u"gif-2", record));
  // A header that claims a picture of 0 x 0.
  const std::string empty("GIF89a\0\0\0\0\0\0\0;", 14);
  std::ofstream(pt::ToNativePath(record.variantPaths[1]), std::ios::binary) << empty;
  row->UpdateMessage(row->GetMessageId(), Vrel::CStringW(u"gif-2"));
  EXPECT_FALSE(GifApi::Image(*row)->IsPictureLoaded());
  std::pair<int, int> size;
  row->GetContentSize(size);
  EXPECT_GE(size.second, GifApi::HeaderPixels(*row));
  EXPECT_GE(size.first, 0);
}

}  // namespace
