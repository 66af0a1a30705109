// The scoped file holder borrows a file of the app module's file-content store and hands it
// back; the store counts what is lent (the fixture fails a test that leaves a file out).

#include <gtest/gtest.h>

#include "chat/services/ChatFileRecords.h"
#include "host/IWebFile.h"
#include "chat/ChatRecordsFixture.h"

namespace {

using pt::test::ChatRecordsFixture;

class ScopedFileObjectTest : public ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override {
    AddMessage(root, "alex@sim.local", "sf-known", "alex@sim.local")["linkedId"] = "sf-linked";
    auto addFile = [&](const char* id, const char* name, const char* linkedId) {
      Json::Value file;
      file["id"] = id;
      file["name"] = name;
      file["localPath"] = std::string("C:\\Users\\Public\\Shared\\") + name;
      file["path"] = file["localPath"];
      file["session"] = "alex@sim.local";
      file["linkedId"] = linkedId;
      root["files"].append(file);
    };
    // The store keys a message's files by the message's second id; the entry keyed by the
    // known message's own id must not be the one found for it.
    addFile("file-linked", "by-linked-id.txt", "sf-linked");
    addFile("file-own-id", "by-own-id.txt", "sf-known");
    addFile("file-gone", "of-a-gone-message.txt", "sf-unknown");
  }

  static std::u16string NameOf(const ScopedFileObject& holder) {
    return holder ? std::u16string(holder.Get()->GetFileName()) : std::u16string(u"(none)");
  }
};

TEST_F(ScopedFileObjectTest, AMessagesFileIsAskedForByTheMessagesSecondId) {
  ScopedFileObject known(kAlex, u"sf-known", 0, 0);
  EXPECT_EQ(NameOf(known), u"by-linked-id.txt");
}

TEST_F(ScopedFileObjectTest, AMessageTheSessionDoesNotKnowIsAskedForByItsOwnId) {
  ScopedFileObject gone(kAlex, u"sf-unknown", 0, 0);
  EXPECT_EQ(NameOf(gone), u"of-a-gone-message.txt");
}

TEST_F(ScopedFileObjectTest, MissingLinksLeaveTheHolderEmpty) {
  struct Row {
    const char* name;
    const char16_t* session;
    const char16_t* message;
  };
  const Row rows[] = {
      {"unknown session", u"nobody@sim.local", u"sf-known"},
      {"no file for the message", kAlex, u"m-1"},
      {"null ids", nullptr, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScopedFileObject holder(row.session, row.message, 0, 0);
    EXPECT_FALSE(holder);
    EXPECT_EQ(holder.Get(), nullptr);
  }
  ScopedFileObject unknownId(u"file-404");
  EXPECT_FALSE(unknownId);
  ScopedFileObject nullId(static_cast<const WCHAR*>(nullptr));
  EXPECT_FALSE(nullId);
}

TEST_F(ScopedFileObjectTest, ByIdHoldsTheFileUntilItGoes) {
  {
    ScopedFileObject first(u"file-own-id");
    ScopedFileObject second(u"file-linked");
    EXPECT_EQ(NameOf(first), u"by-own-id.txt");
    EXPECT_EQ(NameOf(second), u"by-linked-id.txt");
  }
  // Both went back: the fixture's end checks that the store has nothing lent out.
}

TEST(IsZeroQuadTest, OnlyAllFourZero) {
  struct Row {
    RECT rect;
    bool zero;
  };
  const Row rows[] = {
      {{0, 0, 0, 0}, true},  {{0, 0, 0, 1}, false},  {{0, 0, 1, 0}, false},
      {{0, 1, 0, 0}, false}, {{-1, 0, 0, 0}, false}, {{5, 5, 5, 5}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.rect.left << "," << row.rect.top << "," << row.rect.right
                                    << "," << row.rect.bottom);
    EXPECT_EQ(IsZeroQuad(row.rect), row.zero);
  }
}

}  // namespace
