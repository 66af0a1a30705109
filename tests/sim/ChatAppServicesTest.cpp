// The app module's services for the chat views: the file-content store's lending count and
// the notification-settings service's writes, each logged, accepted, or refused when the
// script asks, leaving every value as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/IFileContentMgr.h"
#include "host/INotificationSettingMgr.h"
#include "host/IWebFile.h"
#include "tests/sim/SimHostFixture.h"

namespace {

using ns_kavo_messager::IdList;

constexpr const char* kServicesData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x"}, {"jid": "ann@x"}],
  "sessions": [{"id": "ann@x"}, {"id": "g@x", "group": true}],
  "files": [{"id": "f1", "path": "C:\\s\\a.pdf", "name": "a.pdf", "localPath": "C:\\l\\a.pdf",
             "session": "ann@x", "linkedId": "L1"},
            {"id": "f2", "name": "b.txt"}],
  "notificationSettings": {"lists": {"2": ["ann@x"]}, "exceptions": ["ann@x"]}
})";

class ChatAppServicesTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kServicesData; }
  IFileContentMgr& Files() { return *host_->App().GetFileContentMgr(); }
  sim::SimFileContentMgr& SimFiles() { return host_->App().FileContent(); }
  INotificationSettingMgr& Notify() { return *host_->App().GetNotificationSettingMgr(); }
  const std::vector<std::string>& AppCalls() { return host_->App().Calls().Lines(); }
};

TEST_F(ChatAppServicesTest, EveryLentFileIsCountedUntilItIsHandedBack) {
  IWebFile* byId = Files().GetFileById(u"f1");
  ASSERT_NE(byId, nullptr);
  EXPECT_EQ(std::u16string(byId->GetFileName()), u"a.pdf");
  EXPECT_EQ(std::u16string(byId->GetLocalPath()), u"C:\\l\\a.pdf");
  IWebFile* again = Files().GetFileById(u"f1");
  EXPECT_NE(again, byId) << "each lend is its own";
  IWebFile* forMessage = Files().GetFileForMessage(u"ann@x", u"L1", 0, 0);
  ASSERT_NE(forMessage, nullptr);
  EXPECT_EQ(std::u16string(forMessage->GetFileName()), u"a.pdf");
  EXPECT_EQ(SimFiles().OutstandingBorrows(), 3);

  // Nothing to lend: nothing counted.
  EXPECT_EQ(Files().GetFileById(u"nope"), nullptr);
  EXPECT_EQ(Files().GetFileForMessage(u"g@x", u"L1", 0, 0), nullptr);
  EXPECT_EQ(Files().GetFileForMessage(u"ann@x", u"", 0, 0), nullptr);
  EXPECT_EQ(SimFiles().OutstandingBorrows(), 3);

  Files().ReleaseFile(byId);
  Files().ReleaseFile(forMessage);
  EXPECT_EQ(SimFiles().OutstandingBorrows(), 1);
  Files().ReleaseFile(byId);  // a second hand-back of the same file
  EXPECT_EQ(SimFiles().BadReleases(), 1);
  EXPECT_EQ(SimFiles().OutstandingBorrows(), 1);
  Files().ReleaseFile(again);
  EXPECT_EQ(SimFiles().OutstandingBorrows(), 0);
  IWebFile* notOnDisk = Files().GetFileById(u"f2");
  ASSERT_NE(notOnDisk, nullptr);
  EXPECT_EQ(std::u16string(notOnDisk->GetLocalPath()), u"");
  EXPECT_EQ(SimFiles().OutstandingBorrows(), 1);
  Files().ReleaseFile(notOnDisk);
  EXPECT_EQ(SimFiles().OutstandingBorrows(), 0);
}

struct WriteRow {
  const char* name;
  std::function<bool(INotificationSettingMgr&)> write;
  const char* logged;
  // True when the service holds the written value.
  std::function<bool(INotificationSettingMgr&)> holds;
};

TEST_F(ChatAppServicesTest, NotificationWritesAreLoggedAndKeptUnlessTheScriptRefusesOne) {
  const WriteRow rows[] = {
      {"a session to everything",
       [](auto& n) {
         return n.ApplyGroupLevels({{u"g@x", 2}});
       },
       "notify.ApplyGroupLevels([g@x:2])",
       [](auto& n) {
         NotifySessionList e;
         return n.GetSessionEntries(2, e) && e.size() == 2 && e[1].sessionId == u"g@x";
       }},
      {"a session moved to nothing",
       [](auto& n) {
         return n.ApplyGroupLevels({{u"ann@x", 3}});
       },
       "notify.ApplyGroupLevels([ann@x:3])",
       [](auto& n) {
         NotifySessionList all, none;
         return n.GetSessionEntries(2, all) && all.size() == 1 && n.GetSessionEntries(3, none) &&
                none.size() == 1 && none[0].kind == 3;
       }},
      {"a level taken away",
       [](auto& n) {
         return n.ApplyGroupLevels({{u"ann@x", 0}});
       },
       "notify.ApplyGroupLevels([ann@x:0])",
       [](auto& n) {
         NotifySessionList e, none;
         return n.GetGroupLevels(e) && e.size() == 1 && e[0].sessionId == u"g@x" &&
                n.GetSessionEntries(3, none) && none.empty();
       }},
      {"the global kind",
       [](auto& n) {
         return n.SetGlobalKind({1, 4, 1});
       },
       "notify.SetGlobalKind(1,4,1)",
       [](auto& n) {
         NotifyGlobalKindRecord r;
         return n.GetGlobalKind(r) && r.second == 4;
       }},
      {"quiet hours",
       [](auto& n) {
         return n.SetQuietHours({0, 22, 0, 7, 0, 1});
       },
       "notify.SetQuietHours(0,22,0,7,0,1)",
       [](auto& n) {
         NotifyScheduleRecord r;
         return n.GetQuietHours(r) && r.enabled == 0 && r.startHour == 22;
       }},
      {"snooze",
       [](auto& n) {
         NotifySnoozeRecord r;
         r.values[0] = 1;
         r.values[1] = 100;
         r.values[2] = 200;
         return n.SetSnooze(r);
       },
       "notify.SetSnooze(1,100,200,0,0,0,0,0)",
       [](auto& n) {
         NotifySnoozeState s;
         return n.GetSnooze(s) && s.active == 1 && s.start == 100 && s.end == 200;
       }},
      {"option A", [](auto& n) { return n.SetOptionA(2); }, "notify.SetOptionA(2)",
       [](auto& n) {
         int v = 0;
         return n.GetOptionA(v) && v == 2;
       }},
      {"option B", [](auto& n) { return n.SetOptionB(1); }, "notify.SetOptionB(1)", nullptr},
      {"thread replies", [](auto& n) { return n.SetRepliesOnThreadSwitch(5); },
       "notify.SetRepliesOnThreadSwitch(5)",
       [](auto& n) {
         int v = 0;
         return n.GetRepliesOnThreadSwitch(v) && v == 5;
       }},
      {"contact exceptions",
       [](auto& n) {
         return n.ApplyContactExceptionChanges({{u"k1", u"k2", u"k1"}, {}});
       },
       "notify.ApplyContactExceptionChanges([k1|k2|k1],[])",
       [](auto& n) {
         IdList a;
         return n.GetContactExceptions(a) && a == IdList{u"k1", u"k2"};
       }},
      {"keywords added and removed in one write",
       [](auto& n) {
         return n.ApplyKeywordChanges({{u"m"}, {u"k1"}});
       },
       "notify.ApplyKeywordChanges([m],[k1])",
       [](auto& n) {
         IdList a, b;
         return n.GetKeywords(b) && b == IdList{u"m"} && n.GetContactExceptions(a) &&
                a == IdList{u"k1", u"k2"};
       }},
      {"setting A", [](auto& n) { return n.SetSettingA(3); }, "notify.SetSettingA(3)",
       [](auto& n) { return n.GetSettingA() == 3; }},
      {"setting B", [](auto& n) { return n.ApplySettingValue(4); }, "notify.ApplySettingValue(4)",
       [](auto& n) { return n.GetSettingB() == 4; }},
      {"a session's value", [](auto& n) { return n.SetSessionSetting(u"g@x", 6); },
       "notify.SetSessionSetting(g@x,6)", [](auto& n) { return n.GetSessionSetting(u"g@x") == 6; }},
      {"mute", [](auto& n) { return n.SetSessionMuted(u"g@x", true); },
       "notify.SetSessionMuted(g@x,1)", [](auto& n) { return n.IsSessionMuted(u"g@x"); }},
      {"unmute", [](auto& n) { return n.SetSessionMuted(u"g@x", false); },
       "notify.SetSessionMuted(g@x,0)", [](auto& n) { return !n.IsSessionMuted(u"g@x"); }},
  };
  // Each write twice: refused first (nothing changes), then accepted.
  for (const WriteRow& row : rows) {
    SCOPED_TRACE(row.name);
    const bool heldBefore = row.holds ? row.holds(Notify()) : false;
    host_->Script().FailNextNotificationWrite();
    EXPECT_FALSE(row.write(Notify()));
    EXPECT_EQ(AppCalls().back(), row.logged);
    if (row.holds) {
      EXPECT_EQ(row.holds(Notify()), heldBefore) << "a refused write changes nothing";
    }
    EXPECT_TRUE(row.write(Notify())) << "only the next write is refused";
    EXPECT_EQ(AppCalls().back(), row.logged);
    if (row.holds) {
      EXPECT_TRUE(row.holds(Notify()));
    }
  }
  EXPECT_EQ(host_->App().NotificationSettings().OptionB(), 1);
  Notify().SetChannelStartPosition(2);
  EXPECT_EQ(Notify().GetChannelStartPosition(), 2);
  EXPECT_EQ(AppCalls().back(), "notify.SetChannelStartPosition(2)");
}

// The entries as "id:kind|id:kind", in the service's order.
std::string EntriesOf(const NotifySessionList& entries) {
  std::string out;
  for (const NotifySessionEntry& e : entries) {
    if (!out.empty()) out += '|';
    out += std::string(e.sessionId.begin(), e.sessionId.end()) + ":" + std::to_string(e.kind);
  }
  return out;
}

TEST_F(ChatAppServicesTest, ABatchMovesEachSessionOnceAndKeepsTheExceptionsInPlace) {
  const auto exceptions = [this] {
    NotifySessionList e;
    return Notify().GetGroupLevels(e) ? EntriesOf(e) : "unreadable";
  };
  const auto list = [this](int kind) {
    NotifySessionList e;
    return Notify().GetSessionEntries(kind, e) ? EntriesOf(e) : "unreadable";
  };
  // A session named twice takes its last kind; one already an exception keeps its place.
  ASSERT_TRUE(Notify().ApplyGroupLevels({{u"b@x", 1}, {u"c@x", 2}, {u"ann@x", 3}, {u"b@x", 3}}));
  EXPECT_EQ(exceptions(), "ann@x:3|c@x:2|b@x:3");
  EXPECT_EQ(list(1), "");
  EXPECT_EQ(list(2), "c@x:2");
  EXPECT_EQ(list(3), "ann@x:3|b@x:3");
  // Kind 0 takes a session out of its list and of the exceptions, the others close up.
  ASSERT_TRUE(Notify().ApplyGroupLevels({{u"ann@x", 0}, {u"d@x", 1}}));
  EXPECT_EQ(exceptions(), "c@x:2|b@x:3|d@x:1");
  EXPECT_EQ(list(1), "d@x:1");
  EXPECT_EQ(list(3), "b@x:3");
  ASSERT_TRUE(Notify().ApplyGroupLevels({{u"b@x", 0}, {u"c@x", 0}}));
  EXPECT_EQ(exceptions(), "d@x:1");
  EXPECT_EQ(list(2), "");
  EXPECT_EQ(list(3), "");
}

// The look-up of one session's level answers what its list holds, through every kind of
// batch: the list loaded with the data, moves between lists, names given twice, removals,
// and a refused write.
TEST_F(ChatAppServicesTest, ASessionsLevelIsFoundAsItsListHoldsIt) {
  const std::u16string ids[] = {u"ann@x", u"b@x", u"c@x", u"d@x", u"g@x"};
  const auto expectSameAsLists = [&](const char* step) {
    SCOPED_TRACE(step);
    for (int kind = 1; kind <= 3; ++kind) {
      NotifySessionList entries;
      ASSERT_TRUE(Notify().GetSessionEntries(kind, entries));
      for (const std::u16string& id : ids) {
        bool inList = false;
        for (const NotifySessionEntry& e : entries) inList = inList || e.sessionId == id;
        bool listed = !inList;
        ASSERT_TRUE(Notify().FindSessionEntry(kind, id.c_str(), listed));
        EXPECT_EQ(listed, inList) << kind << " " << std::string(id.begin(), id.end());
      }
    }
  };
  expectSameAsLists("the data's list");
  ASSERT_TRUE(Notify().ApplyGroupLevels({{u"b@x", 1}, {u"c@x", 2}, {u"ann@x", 3}, {u"b@x", 3}}));
  expectSameAsLists("moved, and named twice");
  ASSERT_TRUE(Notify().ApplyGroupLevels({{u"ann@x", 0}, {u"d@x", 1}, {u"g@x", 2}}));
  expectSameAsLists("taken out and added");
  host_->Script().FailNextNotificationWrite();
  EXPECT_FALSE(Notify().ApplyGroupLevels({{u"d@x", 0}}));
  expectSameAsLists("refused");
  bool listed = true;
  EXPECT_FALSE(Notify().FindSessionEntry(0, u"d@x", listed)) << "no list of kind 0";
  EXPECT_FALSE(Notify().FindSessionEntry(4, u"d@x", listed));
  EXPECT_FALSE(Notify().FindSessionEntry(1, nullptr, listed));
}

TEST_F(ChatAppServicesTest, TheScriptsMuteSwitchIsTheServersOwn) {
  const size_t calls = AppCalls().size();
  host_->Script().FailNextNotificationWrite();
  host_->Script().SetSessionMuted(u"s1", true);
  EXPECT_TRUE(Notify().IsSessionMuted(u"s1"));
  EXPECT_EQ(AppCalls().size(), calls) << "not a write of the module's";
  EXPECT_FALSE(Notify().SetSessionMuted(u"s1", false)) << "the refusal still waits";
  EXPECT_TRUE(Notify().IsSessionMuted(u"s1"));
  host_->Script().SetSessionMuted(u"s1", false);
  EXPECT_FALSE(Notify().IsSessionMuted(u"s1"));
}

// A service of its own answers only the copying reads: the in-place reads hand over the same
// entries through them, and nothing when the service cannot say.
class CopyingOnlySettings final : public INotificationSettingMgr {
 public:
  bool readable = true;
  bool GetGroupLevels(NotifySessionList& levels) override {
    levels = {{u"g1", 1}, {u"g2", 3}};
    return readable;
  }
  bool GetContactExceptions(IdList& jids) override {
    jids = {u"k1", u"k2"};
    return readable;
  }
  bool GetKeywords(IdList& keywords) override {
    keywords = {u"w"};
    return readable;
  }
};

std::string VisitedText(INotificationSettingMgr& n, bool& read) {
  std::string text;
  const auto add = [&text](const std::u16string& id) {
    text += std::string(id.begin(), id.end()) + "|";
  };
  read = n.VisitGroupLevels([&](const NotifySessionEntry& e) {
    add(e.sessionId);
    text += std::to_string(e.kind) + "|";
  });
  read = n.VisitContactExceptions(add) && read;
  read = n.VisitKeywords(add) && read;
  return text;
}

TEST_F(ChatAppServicesTest, InPlaceReadsVisitWhatTheCopyingReadsAnswerInTheirOrder) {
  ASSERT_TRUE(Notify().ApplyGroupLevels({{u"b@x", 1}, {u"c@x", 2}}));
  ASSERT_TRUE(Notify().ApplyContactExceptionChanges({{u"k2", u"k1"}, {}}));
  ASSERT_TRUE(Notify().ApplyKeywordChanges({{u"m", u"n"}, {}}));
  bool read = false;
  EXPECT_EQ(VisitedText(Notify(), read), "ann@x|2|b@x|1|c@x|2|k2|k1|m|n|");
  EXPECT_TRUE(read);

  CopyingOnlySettings copying;
  EXPECT_EQ(VisitedText(copying, read), "g1|1|g2|3|k1|k2|w|");
  EXPECT_TRUE(read);
  copying.readable = false;
  EXPECT_EQ(VisitedText(copying, read), "");
  EXPECT_FALSE(read);
}

}  // namespace
