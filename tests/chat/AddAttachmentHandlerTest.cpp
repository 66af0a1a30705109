// The attachment handler of a text message with files, and that row's use of it: one element
// per attachment in key order, appended to its container; the same map again builds nothing,
// an empty map changes nothing, a view that offers no sink of a kind gets no element of it
// and an emptied container, and a container emptied since is filled again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/input/ChatFileNames.h"
#include "chat/items/ChatFileItem.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/MessageItemSinks.h"
#include "chat/messages/AddAttachmentHandler.h"
#include "duilib/UIlib.h"
#include "support/chat/MsgContainerElementBaseTestApi.h"
#include "support/module/LayoutTestWindow.h"

namespace {

// A view that offers the file face, the picture face or both.
class FileOnlyView : public IFileTransferItemSink {};
class FullView : public IFileTransferItemSink, public IImageAttachmentSink {};

class ViewSink : public IAddAttachmentSink {
 public:
  explicit ViewSink(IMessageContextMenuSink* view) : m_view(view) {}
  IMessageContextMenuSink* GetMenuSink() override { return m_view; }

 private:
  IMessageContextMenuSink* m_view;
};

MessageStyleItem AttachmentItem(uint32_t position, const char16_t* path) {
  MessageStyleItem item;
  item.rangeStart = position;
  item.rangeEnd = position + 1;
  item.rangeTextB = path;
  return item;
}

AttachmentMap Attachments(std::initializer_list<std::pair<int, const char16_t*>> entries) {
  AttachmentMap map;
  for (const auto& [key, path] : entries)
    map.emplace(key, AttachmentItem(static_cast<uint32_t>(key), path));
  return map;
}

// The file names of the ranges the container's elements were made from, in order (a file
// card shows its name only once the backend's message answers).
std::vector<std::u16string> ShownNames(DuiLib::CContainerUI* container) {
  std::vector<std::u16string> names;
  for (int i = 0; i < container->GetCount(); ++i) {
    auto* element = dynamic_cast<CMsgContainerElementBase*>(container->GetItemAt(i));
    names.emplace_back(
        element ? LastPathComponent(Vrel::CStringW(element->GetStyleItem().rangeTextB)).GetString()
                : u"<not an element>");
  }
  return names;
}

class AddAttachmentHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files = new DuiLib::CVerticalLayoutUI;
    images = new DuiLib::CHorizontalLayoutUI;
    root->Add(files);
    root->Add(images);
    pm.AttachDialog(root);
  }

  DuiLib::CPaintManagerUI pm;
  DuiLib::CVerticalLayoutUI* root = new DuiLib::CVerticalLayoutUI;  // owned by pm
  DuiLib::CContainerUI* files = nullptr;
  DuiLib::CContainerUI* images = nullptr;
  pt::test::CCommonControlsCallback callback;
  FullView view;
  ViewSink sink{&view};
  CAddAttachmentHandler handler{&pm, &callback, &sink};
};

TEST_F(AddAttachmentHandlerTest, MakesOneElementPerAttachmentWithItsFields) {
  DuiLib::CLabelUI owner;
  handler.SetSessionId(u"alex@sim.local");
  handler.SetMessageId(u"m-7");
  EXPECT_EQ(handler.SetAttachments(1, Attachments({{9, u"C:\\docs\\b.pdf"}, {3, u"a.txt"}}), files,
                                   nullptr),
            1);
  ASSERT_EQ(files->GetCount(), 2);
  EXPECT_EQ(ShownNames(files), (std::vector<std::u16string>{u"a.txt", u"b.pdf"}));
  auto* first = static_cast<CChatFileItem*>(files->GetItemAt(0));
  EXPECT_EQ(first->GetKind(), 1);
  EXPECT_EQ(first->GetSessionId(), u"alex@sim.local");
  EXPECT_EQ(first->GetMessageId(), u"m-7");
  EXPECT_EQ(first->GetStyleItem().rangeStart, 3);
  EXPECT_EQ(MsgContainerElementBaseTestApi::GetOwnerItem(*first), nullptr);

  EXPECT_EQ(handler.SetAttachments(2, Attachments({{1, u"p.png"}}), images, nullptr), 1);
  ASSERT_EQ(images->GetCount(), 1);
  EXPECT_EQ(std::u16string(images->GetItemAt(0)->GetClass()), u"ChatImageItem");
  EXPECT_EQ(static_cast<CChatImageItem*>(images->GetItemAt(0))->GetKind(), 2);
}

TEST_F(AddAttachmentHandlerTest, SameMapTwiceBuildsOnceAndAnEmptyMapChangesNothing) {
  const AttachmentMap two = Attachments({{1, u"a.txt"}, {2, u"b.txt"}});
  EXPECT_EQ(handler.SetAttachments(1, two, files, nullptr), 1);
  EXPECT_EQ(handler.SetAttachments(1, two, files, nullptr), 1);
  EXPECT_EQ(files->GetCount(), 2);

  // An empty map and a missing container leave the elements and the last map alone.
  EXPECT_EQ(handler.SetAttachments(1, AttachmentMap(), files, nullptr), 0);
  EXPECT_EQ(handler.SetAttachments(1, Attachments({{5, u"c.txt"}}), nullptr, nullptr), 0);
  EXPECT_EQ(files->GetCount(), 2);
  EXPECT_EQ(handler.SetAttachments(1, two, files, nullptr), 1);
  EXPECT_EQ(files->GetCount(), 2);

  // A changed item makes the map another one.
  AttachmentMap renamed = two;
  renamed[2].rangeTextB = u"b2.txt";
  EXPECT_EQ(handler.SetAttachments(1, renamed, files, nullptr), 1);
  EXPECT_EQ(files->GetCount(), 4);
}

TEST_F(AddAttachmentHandlerTest, AChangedMapAppendsAfterWhatTheContainerHolds) {
  EXPECT_EQ(handler.SetAttachments(1, Attachments({{1, u"a.txt"}}), files, nullptr), 1);
  EXPECT_EQ(handler.SetAttachments(1, Attachments({{1, u"a.txt"}, {2, u"b.txt"}}), files, nullptr),
            1);
  EXPECT_EQ(ShownNames(files), (std::vector<std::u16string>{u"a.txt", u"a.txt", u"b.txt"}));
}

TEST_F(AddAttachmentHandlerTest, WhatCannotBeMadeEmptiesTheContainerAndKeepsTheLastMap) {
  FileOnlyView fileOnly;
  ViewSink fileOnlySink(&fileOnly);
  CAddAttachmentHandler partial(&pm, &callback, &fileOnlySink);
  const AttachmentMap pictures = Attachments({{1, u"p.png"}, {2, u"q.png"}});
  images->Add(new DuiLib::CControlUI);  // something the container held before
  EXPECT_EQ(partial.SetAttachments(2, pictures, images, nullptr), 0);
  EXPECT_EQ(images->GetCount(), 0);
  // Files still come: the view has their face.
  EXPECT_EQ(partial.SetAttachments(1, Attachments({{1, u"a.txt"}}), files, nullptr), 1);
  EXPECT_EQ(files->GetCount(), 1);

  struct Row {
    const char* name;
    IAddAttachmentSink* sink;
    int kind;
  };
  ViewSink noView(nullptr);
  const Row rows[] = {
      {"no view", &noView, 1},
      {"an unknown kind", &sink, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CAddAttachmentHandler h(&pm, &callback, row.sink);
    images->Add(new DuiLib::CControlUI);
    EXPECT_EQ(h.SetAttachments(row.kind, pictures, images, nullptr), 0);
    EXPECT_EQ(images->GetCount(), 0);
    // The map was not kept: the same map is tried, and refused, again.
    images->Add(new DuiLib::CControlUI);
    EXPECT_EQ(h.SetAttachments(row.kind, pictures, images, nullptr), 0);
    EXPECT_EQ(images->GetCount(), 0);
  }
}

}  // namespace
