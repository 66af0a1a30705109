// The chat info panel's model: the picture lists refuse the backend's kind 7, a file id is
// listed once, and removals find an id however it is spelt.

#include <gtest/gtest.h>

#include "chat/info/ChatMsgInfoModel.h"
#include "sim/SimAppModule.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimHost.h"
#include "support/module/ModuleFixture.h"

namespace {

class ChatMsgInfoModelTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    sim::SimFileData note;
    note.id = u"note-7";
    note.name = u"board.note";
    note.fileType = 7;
    sim::SimFileData picture;
    picture.id = u"pic-4";
    picture.name = u"view.png";
    picture.fileType = 4;
    ASSERT_TRUE(Host().App().FileContent().AddFiles({note, picture}));
  }
};

TEST_F(ChatMsgInfoModelTest, PicturesRefuseKindSevenAndRemovalsIgnoreCase) {
  CChatMsgInfoModel model;
  model.AddImage(u"note-7", u"s");
  model.AddWhiteboard(u"note-7", u"s");
  model.AddImage(u"pic-4", u"s");
  model.AddWhiteboard(u"pic-4", u"s");
  // A file the store does not know yet is listed: its row fills in once the store knows it.
  model.AddImage(u"unknown", u"s");
  model.AddFile(u"note-7", u"first");
  model.AddFile(u"note-7", u"second");
  EXPECT_EQ(model.GetImageCount(), 2u);
  EXPECT_EQ(model.GetImages().count(u"note-7"), 0u);
  EXPECT_EQ(model.GetWhiteboardCount(), 1u);
  ASSERT_EQ(model.GetFileCount(), 1u);
  EXPECT_EQ(std::u16string(model.GetFiles().begin()->second.View()), u"first");

  model.RemoveImage(u"PIC-4");
  model.RemoveWhiteboard(u"Pic-4");
  model.RemoveFile(u"NOTE-7");
  model.RemoveImage(u"absent");
  EXPECT_EQ(model.GetImageCount(), 1u);
  EXPECT_EQ(model.GetWhiteboardCount(), 0u);
  EXPECT_EQ(model.GetFileCount(), 0u);

  model.AddStarredTime(30);
  model.AddStarredTime(-5);
  model.AddStarredTime(30);
  model.RemoveStarredTime(7);
  EXPECT_EQ(model.GetStarredTimes(), (CChatMsgInfoModel::StarredTimes{-5, 30}));
}

}  // namespace
