// The search manager's suggested contacts and its search among a group's members, asked of
// the simulated messenger through the running module.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "search/IPTUISearchManager.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"

namespace {

using SmsIds = std::vector<std::u16string>;

constexpr const char16_t* kSmsOwn = u"ada.quill@sim.local";

// Sorting lets tests compare ids without fixing the order the manager returns them in, and it puts
// equal ids next to each other, which the adjacent_find checks need. Duplicates are kept, so those
// checks can still see them.
SmsIds SmsSorted(const std::vector<Vrel::CStringW>& ids) {
  SmsIds out;
  for (const Vrel::CStringW& id : ids) out.emplace_back(id.View());
  std::sort(out.begin(), out.end());
  return out;
}

class SearchManagerSuggestions : public pt::test::ModuleFixture {
 protected:
  // A group whose members the messenger has not loaded.
  bool EditDataSet(Json::Value& root) override {
    // The entry has no member list. The last test needs that: its search finds nobody to look
    // through and starts the load instead.
    Json::Value group;
    group["id"] = "unloaded@groups.sim.local";
    group["group"] = true;
    group["name"] = "Unloaded";
    root["sessions"].append(group);
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
  }
  IPTUISearchManager* Search() { return GetPTUISearchManager(); }
};

// Each row sets the messenger's two lists and the mode, asks for the contacts, and looks for the
// user's own id in the merged result. In the row with the id twice, {own, kim, own} loses one own
// id in mode 2 and the other stays, so it is still listed.
TEST_F(SearchManagerSuggestions, TheUsersOwnJidLeavesOnlyTheSecondListAndOnlyInMode2) {
  struct Row {
    const char* name;
    SmsIds first, second;
    int mode;
    bool ownListed;
  };
  const Row rows[] = {
      {.name = "mode 0 keeps it",
       .first = {u"alex@sim.local"},
       .second = {kSmsOwn, u"kim@sim.local"},
       .mode = 0,
       .ownListed = true},
      {.name = "mode 2 takes it out",
       .first = {u"alex@sim.local"},
       .second = {kSmsOwn, u"kim@sim.local"},
       .mode = 2,
       .ownListed = false},
      {.name = "compared without case",
       .first = {u"alex@sim.local"},
       .second = {u"ADA.Quill@sim.local"},
       .mode = 2,
       .ownListed = false},
      {.name = "only its first occurrence",
       .first = {},
       .second = {kSmsOwn, u"kim@sim.local", kSmsOwn},
       .mode = 2,
       .ownListed = true},
      {.name = "the first list keeps it",
       .first = {kSmsOwn},
       .second = {u"kim@sim.local"},
       .mode = 2,
       .ownListed = true},
  };
  ASSERT_NE(Search(), nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // One messenger serves all the rows, so both lists and the mode are set each time; otherwise a
    // row would inherit the one before.
    Host().Messenger().suggestionsFirst = row.first;
    Host().Messenger().suggestionsSecond = row.second;
    Host().Messenger().selfSuggestionMode = row.mode;
    std::vector<Vrel::CStringW> out;
    Search()->GetSuggestedContacts(false, out);
    const SmsIds ids = SmsSorted(out);
    // Duplicates collapse whatever the lists hold.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    bool own = false;
    for (const std::u16string& id : ids) own = own || id == kSmsOwn;
    EXPECT_EQ(own, row.ownListed);
  }
}

// Passing true filters both lists, not just one: of the four ids set here, the first list loses
// the group and the second loses the person without a chat.
TEST_F(SearchManagerSuggestions, OneToOneSuggestionsAreTheSessionsOfPeopleWithAChat) {
  Host().Messenger().suggestionsFirst = {u"alex@sim.local", u"launch@groups.sim.local"};
  Host().Messenger().suggestionsSecond = {u"kim@sim.local", u"rui@sim.local"};
  std::vector<Vrel::CStringW> out;
  Search()->GetSuggestedContacts(true, out);
  // Kim has no chat, Launch Crew is a group.
  EXPECT_EQ(SmsSorted(out), (SmsIds{u"alex@sim.local", u"rui@sim.local"}));
}

TEST_F(SearchManagerSuggestions, PickerContactsListTheSuggestionsFirstAndNoIdTwice) {
  Host().Messenger().suggestionsFirst = {u"rui@sim.local"};
  Host().Messenger().suggestionsSecond = {u"alex@sim.local"};
  std::vector<Vrel::CStringW> out;
  ASSERT_TRUE(Search()->GetPickerContacts(false, out));
  // Guards the reads of out[0] and out[1] below. Those two are sorted before the comparison, so
  // the test fixes that the suggestions come first but not which of them leads.
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(SmsSorted({out[0], out[1]}), (SmsIds{u"alex@sim.local", u"rui@sim.local"}));
  const SmsIds all = SmsSorted(out);
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

// The output vector starts with "kept" to show what a search does to it. A successful search
// replaces the contents, so "kept" is gone, while one that finds nobody or does not know the group
// returns false and leaves the vector alone. The key "BO" finds bo, so case does not matter.
TEST_F(SearchManagerSuggestions, AGroupSearchFindsItsLoadedMembersButTheUser) {
  struct Row {
    const char* name;
    const char16_t* group;
    const char16_t* key;
    bool found;
    SmsIds ids;
  };
  // Launch Crew: the user, Alex and Bo.
  const Row rows[] = {
      {.name = "empty key: every member but the user",
       .group = u"launch@groups.sim.local",
       .key = u"",
       .found = true,
       .ids = {u"alex@sim.local", u"bo@sim.local"}},
      {.name = "a key",
       .group = u"launch@groups.sim.local",
       .key = u"BO",
       .found = true,
       .ids = {u"bo@sim.local"}},
      {.name = "nobody matches",
       .group = u"launch@groups.sim.local",
       .key = u"zzz",
       .found = false,
       .ids = {u"kept"}},
      {.name = "unknown group",
       .group = u"nothing@groups.sim.local",
       .key = u"",
       .found = false,
       .ids = {u"kept"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<Vrel::CStringW> out{u"kept"};
    EXPECT_EQ(Search()->SearchBuddies(row.key, row.group, out), row.found);
    EXPECT_EQ(SmsSorted(out), row.ids);
  }
}

TEST_F(SearchManagerSuggestions, AGroupWithoutLoadedMembersStartsTheirLoad) {
  // The recorder exists before the search, so it would also catch a notification raised inside the
  // call.
  pt::test::HubRecorder hub({kNotifyGroupMembersRead});
  std::vector<Vrel::CStringW> out;
  EXPECT_FALSE(Search()->SearchBuddies(u"", u"unloaded@groups.sim.local", out));
  // The search only starts the load. The notification comes with the pump, so the count is 0 here
  // and 1 after it.
  EXPECT_EQ(hub.Count(kNotifyGroupMembersRead), 0);
  Pump();
  EXPECT_EQ(hub.Count(kNotifyGroupMembersRead), 1);
  // A group with members loads nothing.
  Search()->SearchBuddies(u"", u"launch@groups.sim.local", out);
  Pump();
  // Still 1: the count is cumulative, so a load started by the second search would have made it 2.
  EXPECT_EQ(hub.Count(kNotifyGroupMembersRead), 1);
}

}  // namespace
