// The all-files page's people and chat filters: the choices built for an empty and a typed
// text, the fixed leading entries, which ids may be offered, the one-to-one and group
// chats' senders, the session search's and the contact fetch's answers, and the notice that
// only hidden people matched. The choices go to a small view that records what it is given
// and applies the selection rule the page's view applies.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/list/ChatAllFilesFilterChoices.h"
#include "host/IPTSearchMgr.h"
#include "module/ModuleAccessors.h"
#include "module/SinkRecords.h"
#include "search/SearchUIManager.h"
#include "support/chat/AllFilesFilterChoicesTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"

namespace {

using AfcChoices = std::vector<std::pair<std::u16string, std::u16string>>;  // {text, id}

// Tests compare these ids exactly, so the spelling has to agree with what the choices return. The
// own id in capitals, where a test needs it, is written out there.
constexpr const char16_t* kAfcOwn = u"ada.quill@sim.local";
constexpr const char16_t* kAfcAlex = u"alex@sim.local";
constexpr const char16_t* kAfcKim = u"kim@sim.local";
constexpr const char16_t* kAfcRui = u"rui@sim.local";
constexpr const char16_t* kAfcDana = u"dana@sim.local";
constexpr const char16_t* kAfcLaunch = u"launch@groups.sim.local";       // encrypted
constexpr const char16_t* kAfcDesign = u"design-team@groups.sim.local";  // not encrypted
constexpr const char16_t* kAfcStarred = u"special_session_starred_msgs";

// Records what the choices set and selects as the page's view does.
class AfcRecordingView : public IAllFilesChoiceView {
 public:
  bool SetSessionChoices(const std::vector<AllFilesFilterChoice>& choices) override {
    ++sessionSets;
    // Noted at the moment of the call, because the flag is back on by the time a test can look at
    // it.
    eventsAtSet.push_back(eventsEnabled);
    session = Take(choices);
    const std::u16string before = sessionValue;
    sessionValue = Reselect(session, sessionValue);
    return before != sessionValue;
  }
  // Unlike the session setter this returns nothing, so a sender selection that falls back to the
  // first entry is visible only in senderValue.
  void SetSenderChoices(const std::vector<AllFilesFilterChoice>& choices) override {
    ++senderSets;
    eventsAtSet.push_back(eventsEnabled);
    sender = Take(choices);
    senderValue = Reselect(sender, senderValue);
  }
  Vrel::CStringW GetSessionValue() override { return Vrel::CStringW(sessionValue.c_str()); }
  Vrel::CStringW GetSenderValue() override { return Vrel::CStringW(senderValue.c_str()); }
  void SetSenderNoticeShown(bool shown) override { notice = shown; }
  bool IsSenderDropDownOpen() override { return dropDownOpen; }
  // Hands back the state it replaces, so a caller that switches events off can restore what it
  // found instead of assuming they were on.
  bool SetFilterEventsEnabled(bool enabled) override {
    const bool was = eventsEnabled;
    eventsEnabled = enabled;
    return was;
  }

  AfcChoices session, sender;
  // Both hold ids, not shown texts. An empty value means no selection and is also the id of the
  // first fixed entry in either filter.
  std::u16string sessionValue, senderValue;
  int sessionSets = 0, senderSets = 0;
  // Session and sender sets share this one record, in the order they came.
  std::vector<bool> eventsAtSet;
  bool eventsEnabled = true;
  bool notice = false;
  bool dropDownOpen = false;

 private:
  static AfcChoices Take(const std::vector<AllFilesFilterChoice>& choices) {
    AfcChoices out;
    for (const AllFilesFilterChoice& c : choices)
      out.emplace_back(std::u16string(c.text.View()), std::u16string(c.id.View()));
    return out;
  }
  // Keeps the current id if the new list still has it, and otherwise takes the first entry's. An
  // empty current id skips the match and takes the first entry too; an empty list leaves nothing
  // selected. The comparison is exact, including case.
  static std::u16string Reselect(const AfcChoices& choices, const std::u16string& current) {
    for (const auto& [text, id] : choices)
      if (!current.empty() && id == current) return current;
    return choices.empty() ? std::u16string() : choices.front().second;
  }
};

// Drops the texts and keeps the order, so a comparison of the result also checks where the fixed
// entries stand.
std::vector<std::u16string> AfcIds(const AfcChoices& choices) {
  std::vector<std::u16string> ids;
  for (const auto& choice : choices) ids.push_back(choice.second);
  return ids;
}

std::u16string AfcSelfChatText() { return u"Ada Quill (" + pt::test::ResString(2171) + u")"; }

// Runs the choices on the module with its simulated backend, signed in, with the recording view
// attached. Tests call the choices' entry points directly and read the outcome from the view's
// fields.
class AllFilesChoicesTest : public pt::test::ModuleFixture {
 protected:
  // Offered people carry the exclusion mark; Rui is also hidden from chat; Dana is only in
  // the server's store. The messenger suggests chats and people in two lists, the user's own
  // JID among the second.
  bool EditDataSet(Json::Value& root) override {
    // Rui needs both marks: with the exclusion mark he would be offered, so his absence from a
    // list can only come from being hidden from chat. Kim gets neither and stands for the ordinary
    // buddy who is not offered.
    for (Json::Value& buddy : root["buddies"]) {
      const std::string jid = buddy["jid"].asString();
      if (jid == "alex@sim.local" || jid == "rui@sim.local" || jid == "dana@sim.local")
        buddy["listExcluded"] = true;
      if (jid == "rui@sim.local") buddy["hiddenFromChat"] = true;
    }
    Json::Value& messenger = root["messenger"];
    // The own JID goes into both lists. A test that finds it once, or not at all when the self
    // chat is hidden, thus shows that the suggested copies were dropped.
    for (const char* id : {"alex@sim.local", "launch@groups.sim.local", "ada.quill@sim.local"})
      messenger["suggestionsFirst"].append(id);
    for (const char* id :
         {"kim@sim.local", "design-team@groups.sim.local", "rui@sim.local", "ada.quill@sim.local"})
      messenger["suggestionsSecond"].append(id);
    return true;
  }
  // The view is attached last, after the sign-in has been pumped through, so that nothing the
  // sign-in sets off shows up in its counters.
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    choices.SetView(&view);
  }
  // The view is detached while the module still stands. The screen reader switch is not part of
  // the fixture, so it is turned off here lest a test that set it affect the ones after it.
  void TearDown() override {
    choices.SetView(nullptr);
    pt::testing::SetScreenReaderRunning(false);
    ModuleFixture::TearDown();
  }

  // Declared before the choices, which hold a pointer to it: members are destroyed in reverse
  // order, so the view outlives them.
  AfcRecordingView view;
  CChatAllFilesFilterChoices choices;
};

TEST_F(AllFilesChoicesTest, TheSessionFilterBeginsWithAllChatsStarredAndTheSelfChatUnlessHidden) {
  struct Row {
    const char* name;
    int selfChatMode;
    bool selfChat;
  };
  const Row rows[] = {{"self chat shown", 0, true},
                      {"another mode still shows it", 1, true},
                      {"mode 2 hides it", 2, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The same choices object serves all the rows, so a changed mode has to take effect at the
    // next build.
    Host().Script().SetSelfChatMode(row.selfChatMode);
    choices.OnFilterSearchTextChanged(u"", true);
    ASSERT_GE(view.session.size(), 2u);
    EXPECT_EQ(view.session[0], std::make_pair(pt::test::ResString(13503), std::u16string()));
    EXPECT_EQ(view.session[1],
              std::make_pair(pt::test::ResString(12474), std::u16string(kAfcStarred)));
    const std::vector<std::u16string> all = AfcIds(view.session);
    // Only the first two entries are cut off; the self chat, when shown, stays in the rest. Mode 0
    // leaves the user, Alex and Launch Crew, and mode 2 leaves Alex and Launch Crew.
    std::vector<std::u16string> rest(all.begin() + 2, all.end());
    // The suggestions but the user, the unencrypted group and the buddy who is not offered;
    // the hidden buddy is left out as well.
    std::vector<std::u16string> expected{std::u16string(kAfcAlex), std::u16string(kAfcLaunch)};
    if (row.selfChat) {
      ASSERT_GE(view.session.size(), 3u);
      EXPECT_EQ(view.session[2], std::make_pair(AfcSelfChatText(), std::u16string(kAfcOwn)));
      expected.insert(expected.begin(), kAfcOwn);
    }
    // Both sides are sorted because the order among the suggestions is not checked here. The self
    // chat's place was checked by index above.
    std::sort(rest.begin(), rest.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rest, expected);
  }
}

TEST_F(AllFilesChoicesTest, TheSenderFilterBeginsWithAnyoneAndTheUserAndOffersTheOneToOneChats) {
  choices.OnFilterSearchTextChanged(u"", false);
  // Launch Crew is suggested as well but is a group, and so is no sender. Here the order counts,
  // unlike in the session filter's test.
  const AfcChoices expected{{pt::test::ResString(13502), u""},
                            {pt::test::ResString(2031), kAfcOwn},
                            {u"Alex Rivera", kAfcAlex}};
  EXPECT_EQ(view.sender, expected);
  // Rui was left out of this list too, but without a typed text that raises no notice.
  EXPECT_FALSE(view.notice);
}

TEST_F(AllFilesChoicesTest, TheUsersOwnIdIsOfferedOnlyByTheFixedEntries) {
  // Alex stands between two spellings of the user's id, so finding him at the end shows that the
  // copy after him was dropped.
  const std::vector<Vrel::CStringW> candidates{u"ADA.QUILL@sim.local", kAfcAlex, kAfcOwn};
  for (bool sessionFilter : {true, false}) {
    SCOPED_TRACE(sessionFilter ? "session filter" : "sender filter");
    // Called directly with its own candidates, which leaves the messenger's suggestions out of the
    // result.
    choices.BuildFilterChoices(candidates, u"", sessionFilter);
    const std::vector<std::u16string> ids = AfcIds(sessionFilter ? view.session : view.sender);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), std::u16string(kAfcOwn)), 1);
    EXPECT_EQ(ids.back(), kAfcAlex);
  }
  // A typed text the user's name does not hold leaves the fixed self entries out too.
  choices.BuildFilterChoices(candidates, u"alex", false);
  // The entry with the empty id stays whatever is typed; only the user's own entry has to match
  // the text.
  EXPECT_EQ(AfcIds(view.sender), (std::vector<std::u16string>{u"", kAfcAlex}));
}

// Once a chat is selected, the people offered come from that chat and not from the suggestions.
// The unknown chat shows it: the text is empty, yet Alex, who is suggested, does not appear.
TEST_F(AllFilesChoicesTest, AChatsSendersAreItsPeerWhenMatchingOrItsMatchingMembers) {
  struct Row {
    const char* name;
    const char16_t* session;
    const char16_t* text;
    std::vector<std::u16string> ids;
    bool notice;
  };
  const Row rows[] = {
      {.name = "one-to-one, empty text: the user and the peer",
       .session = kAfcAlex,
       .text = u"",
       .ids = {u"", kAfcOwn, kAfcAlex},
       .notice = false},
      {.name = "one-to-one, the peer's name",
       .session = kAfcAlex,
       .text = u"RIVera",
       .ids = {u"", kAfcAlex},
       .notice = false},
      {.name = "one-to-one, the user's name only",
       .session = kAfcAlex,
       .text = u"quill",
       .ids = {u"", kAfcOwn},
       .notice = false},
      {.name = "one-to-one, nobody",
       .session = kAfcAlex,
       .text = u"zzz",
       .ids = {u""},
       .notice = false},
      {.name = "unknown chat: nothing gathered",
       .session = u"nobody@nowhere",
       .text = u"",
       .ids = {u"", kAfcOwn},
       .notice = false},
      // Launch Crew: the user, Alex and Bo; Bo is not offered.
      {.name = "group, empty text: its offered members",
       .session = kAfcLaunch,
       .text = u"",
       .ids = {u"", kAfcOwn, kAfcAlex},
       .notice = false},
      {.name = "group, typed text",
       .session = kAfcLaunch,
       .text = u"alex",
       .ids = {u"", kAfcAlex},
       .notice = false},
      // Media Lab holds Rui, who is hidden from chat.
      {.name = "group member hidden from chat",
       .session = u"media-lab@groups.sim.local",
       .text = u"rui",
       .ids = {u""},
       .notice = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Written straight into the view, as if the user had picked the chat; the choices learn of it
    // through GetSessionValue.
    view.sessionValue = row.session;
    choices.OnFilterSearchTextChanged(row.text, false);
    EXPECT_EQ(AfcIds(view.sender), row.ids);
    EXPECT_EQ(view.notice, row.notice);
  }
}

// Validity says nothing about having a text to show. The unknown id passes here, while the next
// test finds no text for it; the unencrypted group is refused here but does have a name.
TEST_F(AllFilesChoicesTest, OnlyUnknownIdsEncryptedGroupsAndExemptBuddiesAreValid) {
  struct Row {
    const char* name;
    const char16_t* id;
    bool valid;
  };
  const Row rows[] = {
      {"unknown id", u"nobody@nowhere", true},
      {"encrypted group", kAfcLaunch, true},
      {"unencrypted group", kAfcDesign, false},
      {"buddy with the exclusion mark", kAfcAlex, true},
      {"directory contact", u"helpdesk@sim.local", true},
      {"ordinary buddy", kAfcKim, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(choices.IsFilterItemValid(row.id), row.valid);
  }
}

TEST_F(AllFilesChoicesTest, AnItemsTextIsTheBuddysOrGroupsNameAndNoneForHiddenOrUnknown) {
  struct Row {
    const char* name;
    const char16_t* id;
    const char16_t* text;  // null: no text
  };
  const Row rows[] = {
      {"buddy", kAfcAlex, u"Alex Rivera"}, {"group", kAfcDesign, u"Design Team"},
      {"hidden buddy", kAfcRui, nullptr},  {"unknown", u"nobody@nowhere", nullptr},
      {"null id", nullptr, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starts with a marker value, since a lookup that finds no text must leave the caller's string
    // untouched.
    Vrel::CStringW text(u"kept");
    EXPECT_EQ(choices.GetFilterItemText(row.id, text), row.text != nullptr);
    EXPECT_EQ(std::u16string(text.View()), row.text ? row.text : u"kept");
  }
}

TEST_F(AllFilesChoicesTest, ASessionChoiceThatVanishesResetsTheSenderChoicesQuietly) {
  struct Row {
    const char* name;
    const char16_t* selected;
    int senderSets;
  };
  const Row rows[] = {{"still offered: senders untouched", kAfcAlex, 0},
                      {"no longer offered: senders rebuilt", kAfcKim, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    view.sessionValue = row.selected;
    // The view is shared by the rows, so its count and event record start afresh for each of them.
    view.senderSets = 0;
    view.eventsAtSet.clear();
    choices.OnFilterSearchTextChanged(u"", true);
    // Alex is still in the new list, the session setter reports no change and the senders stay.
    // Kim is suggested but not offered, so the selection falls back to the empty id, the setter
    // reports a change and the senders are built once.
    EXPECT_EQ(view.senderSets, row.senderSets);
    if (row.senderSets) {
      EXPECT_EQ(view.sessionValue, u"");
      // With the chat selection gone, the senders are those of the one-to-one chats again, not the
      // members of one chat.
      EXPECT_EQ(AfcIds(view.sender), (std::vector<std::u16string>{u"", kAfcOwn, kAfcAlex}));
    }
    // Every list was set with the filter events off, and they are on again afterwards.
    for (bool on : view.eventsAtSet) EXPECT_FALSE(on);
    EXPECT_TRUE(view.eventsEnabled);
  }
}

TEST_F(AllFilesChoicesTest, OnlyHiddenMatchesShowTheNoticeAnnouncedWhileTheListIsOpen) {
  // On for all rows, so that only the text and the open list decide whether something is
  // announced.
  pt::testing::SetScreenReaderRunning(true);
  struct Row {
    const char* name;
    const char16_t* text;
    bool open;
    bool notice;
    bool announced;
  };
  const Row rows[] = {
      {.name = "only a hidden buddy, list open",
       .text = u"tanaka",
       .open = true,
       .notice = true,
       .announced = true},
      {.name = "only a hidden buddy, list closed",
       .text = u"tanaka",
       .open = false,
       .notice = true,
       .announced = false},
      {.name = "a listed buddy",
       .text = u"alex",
       .open = true,
       .notice = false,
       .announced = false},
      {.name = "nobody at all", .text = u"zzzq", .open = true, .notice = false, .announced = false},
      {.name = "empty text", .text = u"", .open = true, .notice = false, .announced = false},
  };
  const std::u16string noticeText = pt::test::ResString(13111);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Announcements pile up outside the fixture, so one from an earlier row would otherwise be
    // counted for this one.
    pt::testing::ClearAccAnnouncements();
    view.dropDownOpen = row.open;
    choices.OnFilterSearchTextChanged(row.text, false);
    EXPECT_EQ(view.notice, row.notice);
    bool heard = false;
    // Looks for the notice's exact text, so any other announcement made during the build does not
    // matter.
    for (const auto& a : pt::testing::AccAnnouncements()) heard = heard || a.text == noticeText;
    EXPECT_EQ(heard, row.announced);
  }
}

TEST_F(AllFilesChoicesTest, TheSessionSearchsAnswerIsTakenOnlyForItsRequest) {
  choices.OnFilterSearchTextChanged(u"launch", true);
  const std::u16string requestId(
      AllFilesFilterChoicesTestApi::SessionSearchRequestId(choices).View());
  ASSERT_FALSE(requestId.empty());
  Pump();
  // Taken after the pump, so that the comparison below covers nothing but the two foreign answers.
  const int before = view.sessionSets;
  // While a request with an id is running, an answer without one is as foreign as an answer with
  // another id.
  choices.OnSessionSearchAnswered(nullptr);
  choices.OnSessionSearchAnswered(u"another-request");
  EXPECT_EQ(view.sessionSets, before);
  choices.OnSessionSearchAnswered(requestId.c_str());
  // The typed text also removes the self chat, whose name does not hold it, while the two entries
  // before it stay.
  EXPECT_EQ(view.session, (AfcChoices{{pt::test::ResString(13503), u""},
                                      {pt::test::ResString(12474), kAfcStarred},
                                      {u"Launch Crew", kAfcLaunch}}));
}

TEST_F(AllFilesChoicesTest, ARefusedSessionSearchIsAnsweredWithoutARequestId) {
  Host().Script().FailNextBuddySearch();
  choices.OnFilterSearchTextChanged(u"launch", true);
  // A refused search leaves the default local id in place of a real one, and this is what lets the
  // answer without an id be accepted below.
  EXPECT_EQ(std::u16string(AllFilesFilterChoicesTestApi::SessionSearchRequestId(choices).View()),
            CSearchUIManager::kDefaultLocalRequestId);
  choices.OnSessionSearchAnswered(nullptr);
  EXPECT_EQ(view.sessionSets, 1);
  // Taking the answer clears the id, which is why the same call is ignored the second time.
  EXPECT_TRUE(AllFilesFilterChoicesTestApi::SessionSearchRequestId(choices).IsEmpty());
  // Taken once: a second answer is for no running request.
  choices.OnSessionSearchAnswered(nullptr);
  EXPECT_EQ(view.sessionSets, 1);
}

TEST_F(AllFilesChoicesTest, AContactFetchAddsTheServersPeopleToTheFilterThatAskedForThem) {
  // The sender filter asked: Dana is found only by the server.
  choices.OnFilterSearchTextChanged(u"dana", false);
  EXPECT_EQ(std::u16string(AllFilesFilterChoicesTestApi::PendingContactSearchText(choices).View()),
            u"dana");
  Pump();
  // Both counts are taken after the pump, so each later step can be checked for exactly one
  // rebuild or none.
  const int sessionSets = view.sessionSets;
  const int senderSets = view.senderSets;
  tagStringQuad other;
  // The third field carries the text the fetch was made for; one that differs from the pending
  // text is ignored, like a null record.
  other.third = u"someone else";
  choices.OnContactFetchDone(nullptr);
  choices.OnContactFetchDone(&other);
  EXPECT_EQ(view.senderSets, senderSets);
  tagStringQuad fetched;
  // Matches the pending "dana" although the case differs.
  fetched.third = u"DANA";
  choices.OnContactFetchDone(&fetched);
  EXPECT_EQ(view.senderSets, senderSets + 1);
  EXPECT_EQ(AfcIds(view.sender), (std::vector<std::u16string>{u"", kAfcDana}));
  EXPECT_EQ(view.sessionSets, sessionSets);
  // Taken once.
  choices.OnContactFetchDone(&fetched);
  EXPECT_EQ(view.senderSets, senderSets + 1);

  // The session filter asked.
  choices.OnFilterSearchTextChanged(u"dana", true);
  // The session filter's pending text is kept apart from the sender filter's, and this decides
  // which list the answer rebuilds.
  EXPECT_EQ(std::u16string(AllFilesFilterChoicesTestApi::PendingGroupMemberId(choices).View()),
            u"dana");
  Pump();
  choices.OnContactFetchDone(&fetched);
  // The sender list stays as it was, since the empty session selection did not change either.
  EXPECT_EQ(view.senderSets, senderSets + 1);
  const std::vector<std::u16string> ids = AfcIds(view.session);
  EXPECT_NE(std::find(ids.begin(), ids.end(), std::u16string(kAfcDana)), ids.end());
}

TEST_F(AllFilesChoicesTest, TheBackendDropsTheGroupsTheUserLeftFromChatCandidates) {
  IPTSearchMgr* backend = GetPTSearchMgr();
  ASSERT_NE(backend, nullptr);
  // The user is no member of Book Club and Studio Notes.
  const ns_kavo_messager::IdList candidates{u"book-club@groups.sim.local", kAfcLaunch, kAfcAlex,
                                            u"studio-notes@groups.sim.local", u"unknown"};
  ns_kavo_messager::IdList out;
  // Only groups known to lack the user are dropped. A buddy and an id the backend does not know
  // pass through, and the order of the candidates is kept.
  backend->FilterSessionCandidates(candidates, out);
  EXPECT_EQ(out, (ns_kavo_messager::IdList{kAfcLaunch, kAfcAlex, u"unknown"}));
}

TEST_F(AllFilesChoicesTest, WithoutAViewNothingIsBuiltOrAsked) {
  choices.SetView(nullptr);
  choices.OnFilterSearchTextChanged(u"launch", true);
  EXPECT_TRUE(AllFilesFilterChoicesTestApi::SessionSearchRequestId(choices).IsEmpty());
  choices.BuildFilterChoices({kAfcAlex}, u"", false);
  // Attaching the view again does not hand it any choices by itself, so the sum of both counters
  // stays zero.
  choices.SetView(&view);
  EXPECT_EQ(view.sessionSets + view.senderSets, 0);
}

}  // namespace
