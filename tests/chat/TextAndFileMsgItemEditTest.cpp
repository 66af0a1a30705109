// Editing the user's own message with a picture and a file in Open Studio, on the signed-in
// sim: the tiles the editor starts with, the buttons that follow them, a file attached through
// the page, the ranges a save sends for what is left, and the box's height beside the tiles.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/InputItemBase.h"
#include "chat/items/TextAndFileMsgItemEditUI.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/chat/TextAndFileMsgItemEditTestApi.h"
#include "support/chat/TextMsgItemEditTestApi.h"
#include "support/platform/BuildPaths.h"
#include "support/platform/PictureFixtures.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kFilesEditStudio[] = u"open-studio@groups.sim.local";
constexpr WCHAR kFilesEditMessage[] = u"os-edit";
constexpr char kFilesEditSelf[] = "ada.quill@sim.local";
// The masks are the keys of the message's style ranges. The data set writes them as decimal
// strings, so this one becomes "8388608", and the stored map returns them in ascending numeric
// order.
constexpr int64_t kFilesEditPngMask = 0x800000;
constexpr int64_t kFilesEditFileMask = 0x2000000;
constexpr int64_t kFilesEditInlineJpegMask = 0x20100000;
// This value also contains the bit of kFilesEditPngMask, so the tests compare whole masks and not
// single bits.
constexpr int64_t kFilesEditInlineOtherMask = 0x20800000;

// EditDataSet seeds the messages before the host runs them, Editor opens the edit and marks the
// call log, and Close removes tiles as the user would. After a save, Stored and StoredRanges read
// the result from the simulated backend and not from the row, so the tests see what was really
// sent.
class TextAndFileMsgItemEditTest : public pt::test::MessagePanelFixture {
 protected:
  // The user's message "Palette" with a picture (start 7) and a file (start 8); a second
  // range at the file's start, under a higher mask, is the same attachment.
  bool EditDataSet(Json::Value& root) override {
    // The picture is written first because its path goes into both the style range and the
    // attachment below.
    photo = Write("edit/photo.png", pt::test::SolidPng(8, 6));
    // The brief is on the server only.
    brief = Vrel::CStringW(pt::FromNativePath(DataRootPath() + "/edit/brief.pdf"));
    Json::Value message;
    message["session"] = pt::Utf16ToUtf8(kFilesEditStudio);
    message["id"] = pt::Utf16ToUtf8(kFilesEditMessage);
    message["linkedId"] = "os-edit-l";
    message["sender"] = kFilesEditSelf;
    message["kind"] = 17;
    message["body"] = "Palette";
    message["time"] = Json::Int64(1700000300000000);
    // Builds a range of no length at the attachment's position. Positions continue after the text:
    // "Palette" has 7 characters, so the picture sits at 7 and the file at 8.
    auto range = [](int start, const char* fileId, const Vrel::CStringW& path) {
      Json::Value r;
      r["start"] = start;
      r["end"] = start;
      r["textA"] = fileId;
      r["textB"] = pt::Utf16ToUtf8(path.GetString());
      r["numbers"] = Json::Value(Json::arrayValue);
      // The third number is the recorded size. The value 591 differs from the attachment's own
      // 120431, which lets the tests tell which of the two a tile or a saved range took.
      for (int n : {0, 0, 591, 0, 0}) r["numbers"].append(n);
      return r;
    };
    message["styleRanges"][std::to_string(kFilesEditPngMask)].append(range(7, "fid-photo", photo));
    message["styleRanges"][std::to_string(kFilesEditFileMask)].append(range(8, "fid-brief", brief));
    // This range carries another id and the picture's path on purpose: if it were taken for
    // position 8, the second tile would show the wrong kind and id, and if it were counted there
    // would be a third tile.
    message["styleRanges"][std::to_string(kFilesEditInlineOtherMask)].append(
        range(8, "fid-x", photo));
    Json::Value picture;
    // The key equals the start of the attachment's range, which is what ties the two together.
    picture["key"] = 7;
    picture["name"] = "photo.png";
    picture["localPath"] = pt::Utf16ToUtf8(photo.GetString());
    picture["downloaded"] = true;
    picture["fileId"] = "fid-photo";
    // The file has no local path and no downloaded flag, unlike the picture above.
    Json::Value file;
    file["key"] = 8;
    file["name"] = "brief.pdf";
    file["fileId"] = "fid-brief";
    file["size"] = 120431;
    message["attachments"].append(picture);
    message["attachments"].append(file);
    root["messages"].append(message);
    // The same message while it is sending, without its second id, and another's.
    auto variant = [&](const char* id, const char* key, const Json::Value& value) {
      // Each variant is a full copy that differs from the editable message in one deciding field,
      // so a refusal can be put down to that field.
      Json::Value copy = message;
      copy["id"] = id;
      // The second id is set before the key is applied; in the other order the removal below would
      // be undone.
      copy["linkedId"] = std::string(id) + "-l";
      copy["attachments"] = Json::Value(Json::arrayValue);
      // A leading '-' asks for the member to be removed, and key + 1 skips the dash. The value
      // passed is then unused.
      if (key[0] == '-') copy.removeMember(key + 1);
      else copy[key] = value;
      root["messages"].append(copy);
    };
    variant("os-sending", "state", 1);
    variant("os-no-second-id", "-linkedId", Json::Value());
    variant("os-theirs", "sender", "kim@sim.local");
    return true;
  }

  // Creates a file under the data root, with its folders, and returns the path in the form the
  // application uses. EXPECT is used because a fatal ASSERT can't be placed in a function that
  // returns a value.
  Vrel::CStringW Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string native = DataRootPath() + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(native).parent_path());
    EXPECT_TRUE(pt::testing::WriteBytes(native, bytes));
    return Vrel::CStringW(pt::FromNativePath(native));
  }
  // Like Write, but with the bytes of a sample from the source tree, for tests that need a real
  // picture under a chosen name. Overwriting lets a file of the same name stay behind from an
  // earlier run.
  Vrel::CStringW CopySample(const std::string& sample, const std::string& name) {
    const std::string native = DataRootPath() + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(native).parent_path());
    std::filesystem::copy_file(pt::test::SourceDir() + "/sim/data/files/" + sample, native,
                               std::filesystem::copy_options::overwrite_existing);
    return Vrel::CStringW(pt::FromNativePath(native));
  }

  // Looks the row up afresh at each call, so a test doesn't hold on to a row across a save. The
  // result is null when the panel doesn't open or the message has another kind of row.
  CTextAndFileMsgItemUI* Row() {
    CChatMsgPanel* panel = Open(kFilesEditStudio);
    return panel ? dynamic_cast<CTextAndFileMsgItemUI*>(
                       panel->GetListHelper().FindMessageItem(kFilesEditMessage))
                 : nullptr;
  }
  // The editor of the message, opened when it is not; the messenger's log marked.
  CTextAndFileMsgItemEditUI* Editor() {
    CTextAndFileMsgItemUI* row = Row();
    // BeginEdit is called only for a row that isn't being edited, since an open edit refuses to
    // start again. A refused start gives null, which the tests assert on.
    if (!row || (!row->IsEditing() && !row->BeginEdit())) return nullptr;
    Pump();
    // The mark is taken after the edit has opened, so Edits counts only what a later save adds to
    // the log.
    mark = Host().Messenger().Calls().Lines().size();
    return dynamic_cast<CTextAndFileMsgItemEditUI*>(row->GetEditor());
  }
  // Returns the tiles in list order, which the tests rely on when they index them. Children of
  // other types are skipped, and a missing list gives an empty result.
  static std::vector<CInputItemBase*> Tiles(CTextAndFileMsgItemEditUI* editor) {
    std::vector<CInputItemBase*> tiles;
    DuiLib::CContainerUI* list = TextAndFileMsgItemEditTestApi::GetAttachmentList(*editor);
    for (int i = 0; list && i < list->GetCount(); ++i)
      if (auto* tile = dynamic_cast<CInputItemBase*>(list->GetItemAt(i))) tiles.push_back(tile);
    return tiles;
  }
  // The user closes the tile of the file with the id (a tile of the message) or the path.
  static void Close(CTextAndFileMsgItemEditUI* editor, const Vrel::CStringW& idOrPath) {
    for (CInputItemBase* tile : Tiles(editor))
      if (tile->GetFileId() == idOrPath || tile->GetLocalPath() == idOrPath) {
        // The tile is found by id or path but removed by path, and the path is copied into a local
        // before the tile goes away.
        const Vrel::CStringW path = tile->GetLocalPath();
        editor->GetInputBoxHelper()->OnRemoveInputItem(
            TextAndFileMsgItemEditTestApi::GetAttachmentList(*editor), path);
        // The loop ends with the first match, so one call closes at most one tile. If nothing
        // matches, nothing happens and no error is raised.
        return;
      }
  }
  // Counts the log lines after the mark that begin with the call's name; rfind with position 0
  // matches only at the start of a line.
  size_t Edits() {
    size_t count = 0;
    const std::vector<std::string>& lines = Host().Messenger().Calls().Lines();
    for (size_t i = mark; i < lines.size(); ++i)
      if (lines[i].rfind("EditMessage(", 0) == 0) ++count;
    return count;
  }
  // Gives the backend's own copy of the message, or null when the session is not a simulated one.
  sim::SimMessage* Stored() {
    auto* session =
        dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kFilesEditStudio));
    return session ? session->Find(kFilesEditMessage) : nullptr;
  }
  // The pointer leads into the stored message and is not a snapshot, so it should be fetched again
  // after each save.
  const ns_kavo_messager::StyleRangeMap* StoredRanges() {
    sim::SimMessage* message = Stored();
    return message ? &message->Read().styleRanges : nullptr;
  }
  // Each case edits the message as the data set has it: an edit saved before is undone.
  void RestoreMessage() {
    sim::SimMessage* message = Stored();
    ASSERT_NE(message, nullptr);
    // The first call takes the snapshot, so it has to come before the first save; later calls
    // leave it alone. The text is not put back, and the looping tests therefore set the box's text
    // themselves in each case.
    if (!original) original = message->Read();
    message->Edit().styleRanges = original->styleRanges;
    message->Edit().attachments = original->attachments;
  }

  Vrel::CStringW photo;
  Vrel::CStringW brief;
  // Empty until RestoreMessage runs for the first time.
  std::optional<sim::SimMessage::Details> original;
  // Size of the call log when Editor last returned; Edits starts counting here.
  size_t mark = 0;
};

TEST_F(TextAndFileMsgItemEditTest, TheEditorStartsWithOneTilePerAttachmentAndItsButtons) {
  CTextAndFileMsgItemEditUI* editor = Editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(std::u16string(editor->GetEditBox()->GetText().GetData()), u"Palette");
  // The editor takes the bubble's column whole, not the width of the text.
  EXPECT_EQ(editor->GetWidth(), editor->GetParent()->GetParent()->GetParent()->GetWidth());
  const std::vector<CInputItemBase*> tiles = Tiles(editor);
  // Must be fatal, because the following lines index both tiles.
  ASSERT_EQ(tiles.size(), 2u) << "two ranges of one start are one attachment";
  EXPECT_EQ(tiles[0]->GetKind(), kInputItemPng);
  EXPECT_EQ(std::u16string(tiles[0]->GetFileId().GetString()), u"fid-photo");
  // The tile's index is the start of its range in the message, not its place in the list.
  EXPECT_EQ(tiles[0]->GetFileIndex(), 7);
  EXPECT_EQ(tiles[1]->GetKind(), kInputItemFile) << "the lower mask's range wins";
  EXPECT_EQ(std::u16string(tiles[1]->GetFileId().GetString()), u"fid-brief");
  EXPECT_EQ(tiles[1]->GetSize(), 591u) << "a file not on disk shows the size its range records";
  EXPECT_TRUE(TextAndFileMsgItemEditTestApi::GetAttachmentList(*editor)->IsVisible());
  // The upload sources are not offered yet; a screen capture is.
  ASSERT_NE(TextAndFileMsgItemEditTestApi::GetUploadButton(*editor), nullptr);
  EXPECT_TRUE(TextAndFileMsgItemEditTestApi::GetUploadButton(*editor)->IsVisible());
  EXPECT_FALSE(TextAndFileMsgItemEditTestApi::GetUploadButton(*editor)->IsEnabled());
  EXPECT_TRUE(TextAndFileMsgItemEditTestApi::GetScreenshotButton(*editor)->IsVisible());
  EXPECT_TRUE(TextAndFileMsgItemEditTestApi::GetScreenshotButton(*editor)->IsEnabled());
  // While the tiles show the row measures them with the editor.
  const RECT padding = TextAndFileMsgItemEditTestApi::GetAttachmentList(*editor)->GetPadding();
  // The list is hidden and shown again so that the difference between the two heights is exactly
  // the share of the tiles: their fixed height plus the padding above and below.
  TextAndFileMsgItemEditTestApi::GetAttachmentList(*editor)->SetVisible(false);
  const int withoutTiles = editor->GetContentHeight();
  TextAndFileMsgItemEditTestApi::GetAttachmentList(*editor)->SetVisible(true);
  EXPECT_EQ(editor->GetContentHeight(),
            withoutTiles +
                TextAndFileMsgItemEditTestApi::GetAttachmentList(*editor)->GetFixedHeight(true) +
                padding.top + padding.bottom);

  // A save under way holds every button and every tile; the backend's refusal gives them back
  // except the upload button.
  editor->SetButtonsState(false, chat_res::kStringEditSaving);
  EXPECT_FALSE(TextAndFileMsgItemEditTestApi::GetScreenshotButton(*editor)->IsEnabled());
  // Giving the buttons back must not enable the upload button, which was disabled before the save
  // began.
  editor->SetButtonsState(true, chat_res::kStringEditSave);
  EXPECT_TRUE(TextAndFileMsgItemEditTestApi::GetScreenshotButton(*editor)->IsEnabled());
  EXPECT_FALSE(TextAndFileMsgItemEditTestApi::GetUploadButton(*editor)->IsEnabled());
}

TEST_F(TextAndFileMsgItemEditTest, OnlyTheUsersOwnSentMessageWithItsSecondIdMayBeEdited) {
  // The expected answer is the same for CanEdit, BeginEdit and IsEditing, so one flag covers all
  // three.
  struct Case {
    const WCHAR* message;
    bool editable;
  };
  const Case cases[] = {
      {kFilesEditMessage, true},
      {u"os-sending", false},
      {u"os-no-second-id", false},
      {u"os-theirs", false},
  };
  CChatMsgPanel* panel = Open(kFilesEditStudio);
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.message));
    auto* row =
        dynamic_cast<CTextAndFileMsgItemUI*>(panel->GetListHelper().FindMessageItem(c.message));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CanEdit(), c.editable);
    EXPECT_EQ(row->BeginEdit(), c.editable);
    EXPECT_EQ(row->IsEditing(), c.editable);
    // An open edit is not started again.
    EXPECT_FALSE(row->CanEdit());
    // Closes the edit that the first case opened. Without this the last part of the test couldn't
    // tell a blocked messenger from an edit that is still open.
    row->EndEdit();
  }
  // While the messenger holds its messages none is edited.
  Host().Script().SetMessengerValue(ns_kavo_messager::IKavoMessenger::Value_EditBlocked, 1);
  // The same message was editable in the loop above, so the refusal now comes from the value just
  // set.
  auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(
      panel->GetListHelper().FindMessageItem(kFilesEditMessage));
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->CanEdit());
  EXPECT_FALSE(row->BeginEdit());
}

TEST_F(TextAndFileMsgItemEditTest, AFileAttachedThroughThePageBecomesAnInlineTileAndFocusesTheBox) {
  CTextAndFileMsgItemEditUI* editor = Editor();
  ASSERT_NE(editor, nullptr);
  // The focus is moved to the panel's own input first; otherwise the later check could pass
  // because the box had the focus from the start.
  Open(kFilesEditStudio)->GetInput()->SetFocus();
  ASSERT_FALSE(editor->IsEditBoxFocused());
  const Vrel::CStringW shot = Write("edit/shot.png", pt::test::SolidPng(4, 4));
  editor->HandleAttachmentRequest(shot);
  std::vector<CInputItemBase*> tiles = Tiles(editor);
  // The two tiles from the message come first and the added one is last, at index 2.
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[2]->GetKind(), kInputItemInlinePicture);
  EXPECT_TRUE(tiles[2]->GetFileId().IsEmpty());
  EXPECT_TRUE(editor->IsEditBoxFocused()) << "an added tile gives the box the focus";
  // An empty path adds no tile.
  editor->HandleAttachmentRequest(Vrel::CStringW());
  EXPECT_EQ(Tiles(editor).size(), 3u);

  // Ten tiles fill the list; the upload button stays disabled.
  for (int i = 0; i < 7; ++i)
    editor->HandleAttachmentRequest(
        Write("edit/more-" + std::to_string(i) + ".txt", std::vector<uint8_t>(10, 'y')));
  // Three tiles plus the seven added in the loop make ten.
  EXPECT_EQ(Tiles(editor).size(), 10u);
  EXPECT_FALSE(TextAndFileMsgItemEditTestApi::GetUploadButton(*editor)->IsEnabled());
  // The file does exist on disk, so it is the full list and not a missing file that keeps the
  // eleventh tile out.
  editor->HandleAttachmentRequest(Write("edit/eleventh.txt", std::vector<uint8_t>(10, 'z')));
  EXPECT_EQ(Tiles(editor).size(), 10u);
}

TEST_F(TextAndFileMsgItemEditTest, ASaveSendsOneRangePerRemainingTileAfterTheText) {
  struct Case {
    const char* name;
    std::u16string text;
    bool closePhoto;
    bool closeBrief;
    // Whether SaveEdit returns a nonzero value and one EditMessage call reaches the log.
    bool sent;
    // (mask, start, file id) of every attachment range sent, by mask then start.
    std::vector<std::tuple<int64_t, int, std::u16string>> ranges;
  };
  // A range starts at the text's length plus the tile's place among those left. With "abc" the
  // picture is at 3 and the file at 4; with two spaces and the picture closed the file moves up to
  // 2. The expected lists follow the map's order, where 0x800000 comes before 0x2000000.
  const Case cases[] = {
      {.name = "everything removed and no text: nothing goes",
       .text = u"",
       .closePhoto = true,
       .closeBrief = true,
       .sent = false,
       .ranges = {}},
      {.name = "the text kept alone: no attachment mask at all",
       .text = u"Palette",
       .closePhoto = true,
       .closeBrief = true,
       .sent = true,
       .ranges = {}},
      {.name = "no text and one picture: it starts at 0",
       .text = u"",
       .closePhoto = false,
       .closeBrief = true,
       .sent = true,
       .ranges = {{kFilesEditPngMask, 0, u"fid-photo"}}},
      {.name = "three characters, a picture and a file",
       .text = u"abc",
       .closePhoto = false,
       .closeBrief = false,
       .sent = true,
       .ranges = {{kFilesEditPngMask, 3, u"fid-photo"}, {kFilesEditFileMask, 4, u"fid-brief"}}},
      {.name = "spaces are saved",
       .text = u"  ",
       .closePhoto = true,
       .closeBrief = false,
       .sent = true,
       .ranges = {{kFilesEditFileMask, 2, u"fid-brief"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This has to come before Editor, which builds its tiles from the message as stored; the case
    // before may have saved it without its attachments.
    RestoreMessage();
    CTextAndFileMsgItemEditUI* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->GetEditBox()->SetText(c.text.c_str());
    if (c.closePhoto) Close(editor, u"fid-photo");
    if (c.closeBrief) Close(editor, u"fid-brief");
    EXPECT_EQ(editor->SaveEdit(true) != 0, c.sent);
    // The mark was moved by Editor in this round, so the count covers this case alone.
    EXPECT_EQ(Edits(), c.sent ? 1u : 0u);
    EXPECT_FALSE(TextMsgItemEditTestApi::IsErrorRowShown(*editor));
    // A save that sends nothing leaves the edit open. It is ended here, or the next round would
    // get the same editor back with its tiles already closed.
    if (!c.sent) {
      Row()->EndEdit();
      continue;
    }
    // The messages have to be processed before the stored ranges and the row show the result of
    // the save.
    Pump();
    const ns_kavo_messager::StyleRangeMap* stored = StoredRanges();
    ASSERT_NE(stored, nullptr);
    std::vector<std::tuple<int64_t, int, std::u16string>> sent;
    for (const auto& [mask, ranges] : *stored)
      for (const ns_kavo_messager::StyleRange& range : ranges) {
        // An attachment's range has no length, so its start and end must agree.
        EXPECT_EQ(range.rangeStart, range.rangeEnd);
        sent.emplace_back(mask, range.rangeStart, range.rangeTextA);
      }
    EXPECT_EQ(sent, c.ranges);
    // The row is looked up again after the save and must exist before it is asked whether it is
    // still editing.
    ASSERT_NE(Row(), nullptr);
    EXPECT_FALSE(Row()->IsEditing());
  }
}

TEST_F(TextAndFileMsgItemEditTest, TheBackendKeysItsAttachmentsAnewByTheSavedRanges) {
  CTextAndFileMsgItemEditUI* editor = Editor();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(Stored()->FindAttachment(8), nullptr);
  // The size is copied before the save, since the backend builds its attachments anew.
  const LONGLONG briefSize = Stored()->FindAttachment(8)->size;
  Close(editor, u"fid-photo");
  const Vrel::CStringW added = Write("edit/notes.txt", std::vector<uint8_t>(42, 'n'));
  editor->HandleAttachmentRequest(added);
  // Three characters put the kept file at 3 and the added one at 4, which are the keys expected
  // below.
  editor->GetEditBox()->SetText(u"abc");
  ASSERT_NE(editor->SaveEdit(true), 0);
  Pump();
  sim::SimMessage* stored = Stored();
  ASSERT_NE(stored, nullptr);
  const std::vector<sim::SimAttachment>& attachments = stored->Read().attachments;
  // Two attachments less the closed picture plus the added file make two. The check is fatal
  // because both are indexed below.
  ASSERT_EQ(attachments.size(), 2u) << "the closed picture is gone";
  // The kept file is the backend's own, by its id, under its new place.
  EXPECT_EQ(attachments[0].key, 3);
  EXPECT_EQ(attachments[0].fileId, u"fid-brief");
  EXPECT_EQ(attachments[0].fileName, u"brief.pdf");
  EXPECT_EQ(attachments[0].size, briefSize);
  // Its range keeps the size the message recorded, which the tile cannot read from disk.
  const ns_kavo_messager::StyleRangeMap& ranges = stored->Read().styleRanges;
  // The count is asserted first because at() throws when the mask is missing.
  ASSERT_EQ(ranges.count(kFilesEditFileMask), 1u);
  EXPECT_EQ(ranges.at(kFilesEditFileMask)[0].numbers[2], 591u);
  EXPECT_EQ(stored->GetAttachment(7), nullptr);
  // The added one is a new attachment of its local file.
  EXPECT_EQ(attachments[1].key, 4);
  // A new local file has no id from the backend yet, so the local path and the name identify it.
  EXPECT_TRUE(attachments[1].fileId.empty());
  EXPECT_EQ(attachments[1].localPath, std::u16string(added.GetString()));
  EXPECT_EQ(attachments[1].fileName, u"notes.txt");
  // The size is that of the 42 bytes written above.
  EXPECT_EQ(attachments[1].size, 42);
}

TEST_F(TextAndFileMsgItemEditTest, AnInlinePictureGoesUnderTheMaskOfItsExtension) {
  struct Case {
    const char* name;
    // The sample supplies real picture bytes and file is the name it is copied to, so the
    // extension can be varied apart from the content.
    std::string sample;
    std::string file;
    int64_t mask;
  };
  const Case cases[] = {
      {"JPEG in capitals", "photo.jpg", "edit/shot.JPEG", kFilesEditInlineJpegMask},
      {"png", "badge.png", "edit/shot.png", kFilesEditInlineOtherMask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestoreMessage();
    CTextAndFileMsgItemEditUI* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // Both tiles of the message are closed so that the added picture is the only source of a
    // range, and the map must then hold exactly one mask.
    Close(editor, u"fid-photo");
    Close(editor, u"fid-brief");
    editor->HandleAttachmentRequest(CopySample(c.sample, c.file));
    ASSERT_EQ(Tiles(editor).size(), 1u);
    // One character of text puts the picture's range at 1.
    editor->GetEditBox()->SetText(u"x");
    ASSERT_NE(editor->SaveEdit(true), 0);
    Pump();
    const ns_kavo_messager::StyleRangeMap* stored = StoredRanges();
    ASSERT_NE(stored, nullptr);
    // Fatal, because begin() of an empty map must not be read; the size of 1 also shows that no
    // range went under a second mask.
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ(stored->begin()->first, c.mask);
    ASSERT_EQ(stored->begin()->second.size(), 1u);
    EXPECT_EQ(stored->begin()->second[0].rangeStart, 1);
  }
}

TEST_F(TextAndFileMsgItemEditTest, BesideTheTilesTheBoxGrowsToHalfTheWindowLessTheList) {
  CTextAndFileMsgItemEditUI* editor = Editor();
  ASSERT_NE(editor, nullptr);
  DuiLib::CContainerUI* list = TextAndFileMsgItemEditTestApi::GetAttachmentList(*editor);
  // A low window, so that half of it less the tiles is below the box's own limit.
  HWND window = editor->GetManager()->GetPaintWindow();
  SetWindowPos(window, nullptr, 0, 0, 900, 420, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  RECT client = {};
  ASSERT_TRUE(GetClientRect(window, &client));
  std::u16string lines;
  // Sixty lines are meant to need more height than either limit allows, so the height measured is
  // the limit and not the text's own.
  for (int i = 0; i < 60; ++i) lines += u"line\r\n";
  editor->GetEditBox()->SetText(lines.c_str());
  editor->AdjustInputHeight();
  const RECT padding = list->GetPadding();
  const RECT inset = list->GetInset();
  // Counts the list's padding and inset as well as its fixed height, since all of them take room
  // from the box.
  const int tiles =
      list->GetFixedHeight(true) + padding.top + padding.bottom + inset.top + inset.bottom;
  // The client area is used, not the window's 420, which includes the frame. With a client height
  // of 400 and tiles taking 80 the box would get 200 - 80 = 120.
  const int half = (client.bottom - client.top) * 50 / 100 - tiles;
  const int own = editor->GetEditBox()->GetMaxHeight();
  // These two checks make sure the window's limit is the smaller one and is positive; otherwise
  // the expectation below wouldn't show which limit was applied.
  ASSERT_GT(half, 0);
  ASSERT_LT(half, own);
  EXPECT_EQ(editor->GetEditBox()->GetFixedHeight(true), half);

  // Without the tiles the box's own limit holds.
  Close(editor, u"fid-photo");
  Close(editor, u"fid-brief");
  // Closing the last tile hides the list, which is the condition for the other limit.
  ASSERT_FALSE(list->IsVisible());
  // The text is unchanged, so the new height comes from the missing tiles alone.
  editor->AdjustInputHeight();
  EXPECT_EQ(editor->GetEditBox()->GetFixedHeight(true), own);
}

}  // namespace
