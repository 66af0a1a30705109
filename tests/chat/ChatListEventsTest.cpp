// The chat callback manager's message-list events over the simulated messenger: deletions and
// revocations, counts and files of messages, resolved unsupported messages and the chat
// manager's table of them. A session page is a double the test opens on the chat page.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/SessionServiceDataSet.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/UnsupportMessagesHelper.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/SessionHostDouble.h"
#include "win32/Utf.h"

namespace {

using pt::Utf16ToUtf8;

// The three ids are spelled exactly as in the JSON below: kPat and kQuinn name sessions there, and
// kMe is the sender of reply-1, which is how the tests play the signed-in user.
constexpr char16_t kPat[] = u"pat@sim.local";
constexpr char16_t kQuinn[] = u"quinn@sim.local";
constexpr char16_t kMe[] = u"ada.quill@sim.local";
// Equals the time of unsup-1 in kMessages. The expected RequestResolve and ReportMessageTime calls
// are built from it, so the two numbers have to change together.
constexpr long long kUnsupportedTime = 1700000500000000;

// The messages of the tests, in pat's session unless said.
constexpr char kMessages[] = R"json([
  {"session": "pat@sim.local", "id": "root-1", "sender": "pat@sim.local", "body": "question",
   "time": 1700000100000000},
  {"session": "pat@sim.local", "id": "reply-1", "sender": "ada.quill@sim.local",
   "body": "answer", "time": 1700000110000000, "thread": "root-1", "threadReply": true},
  {"session": "pat@sim.local", "id": "plain-1", "sender": "pat@sim.local", "body": "plain",
   "time": 1700000120000000},
  {"session": "pat@sim.local", "id": "text-7", "sender": "pat@sim.local", "body": "t",
   "time": 1700000130000000, "state": 7},
  {"session": "pat@sim.local", "id": "pic-7", "sender": "pat@sim.local", "kind": 5,
   "time": 1700000140000000, "state": 7},
  {"session": "pat@sim.local", "id": "pic-2", "sender": "pat@sim.local", "kind": 5,
   "time": 1700000150000000, "state": 2},
  {"session": "pat@sim.local", "id": "unsup-1", "sender": "pat@sim.local", "body": "?",
   "time": 1700000500000000, "unsupported": 1},
  {"session": "pat@sim.local", "id": "unsup-2", "sender": "pat@sim.local", "body": "?",
   "time": 1700000600000000, "unsupported": 1},
  {"session": "pat@sim.local", "id": "unsup-late", "sender": "pat@sim.local", "body": "?",
   "time": 1700000700000000, "unsupported": 1, "notReady": true},
  {"session": "quinn@sim.local", "id": "unsup-q", "sender": "quinn@sim.local", "body": "?",
   "time": 1700000800000000, "unsupported": 1}
])json";

// A hub id with what its values named while it was being sent (records die with the send).
struct HeardHub {
  UINT id;
  std::string first;   // the record's message id, or the first value's text
  // For the ids read through the record lambda this is the second value as a decimal number, so an
  // edit leaves "1". It is empty for 201 and 336, which record one value only.
  std::string second;  // the second value's text where it is one
};

// Listens on the notification centre and copies what it hears into strings at once, so a test can
// compare the values after the send is over.
class ListRecorder : public INotifcationHandler {
 public:
  ListRecorder() {
    // An id missing from this list is never recorded, so a comparison with Ids() says nothing
    // about it; 231, which some tests send themselves, is one such id. An id added here also needs
    // a case in OnNotify, or the default branch drops it.
    for (UINT id : {201u, 322u, 325u, 328u, 329u, 330u, 331u, 332u, 335u, 336u, 351u, 352u})
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  // The centre was given this object's address, so the recorder has to withdraw it before it goes
  // away.
  ~ListRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    auto text = [](const WCHAR* p) { return p ? Utf16ToUtf8(p) : std::string("(null)"); };
    // For ids whose two values are both strings. A null pointer is recorded as "(null)", which
    // keeps it apart from an empty string.
    auto ids = [&](auto read) { heard.push_back({id, text(read.value1), text(read.value2)}); };
    // For ids whose first value points to a message record and whose second is a number. The
    // record is dereferenced without a null check, so these ids must come with one.
    auto record = [&](auto read) {
      heard.push_back(
          {id, Utf16ToUtf8(read.value1->messageId.GetString()), std::to_string(read.value2)});
    };
    // Each case pairs a number with the named constant that tells HubRead or HubValue1 how to type
    // the raw values. A number paired with the wrong constant would read the values as something
    // they are not.
    switch (id) {
      case 322: ids(HubRead<kNotifyListMessageRemoved>(value1, value2)); break;
      case 351: ids(HubRead<kNotifyListThreadRootRemoved>(value1, value2)); break;
      case 201: heard.push_back({id, text(HubValue1<kNotifyPinHistoryCleared>(value1)), ""}); break;
      case 335: {
        // The range is a pointer to two numbers and may be null. FilesOutdated(1, 2, ...) is
        // recorded as "1,2", a null range as an empty string.
        const auto [session, range] = HubRead<kNotifyListFilesOutdated>(value1, value2);
        heard.push_back({id, text(session),
                         range ? std::to_string(range[0]) + "," + std::to_string(range[1]) : ""});
        break;
      }
      case 352: {
        // The first value is the reply's record and the second the id of the thread it belongs to,
        // so deleting reply-1 records "reply-1" and "root-1".
        const auto [reply, threadId] = HubRead<kNotifyListThreadReply>(value1, value2);
        heard.push_back({id, Utf16ToUtf8(reply->messageId.GetString()), text(threadId)});
        break;
      }
      case 336: {
        const auto* event = HubValue1<kNotifyListUnsupportedResolved>(value1);
        heard.push_back({id, Utf16ToUtf8(event->third.GetString()), ""});
        break;
      }
      case 325: record(HubRead<kNotifyListMessageEdited>(value1, value2)); break;
      case 328: record(HubRead<kNotifyListFileStateChanged>(value1, value2)); break;
      case 329: {
        const auto [progress, state] = HubRead<kNotifyMessageImageDownloading>(value1, value2);
        // Only the presence of the second value is kept, as the word "state"; its contents are not
        // recorded.
        heard.push_back({id, Utf16ToUtf8(progress->messageId.GetString()), state ? "state" : ""});
        break;
      }
      case 330: record(HubRead<kNotifyListMessageFailed5003>(value1, value2)); break;
      case 331: record(HubRead<kNotifyListMessageChanged>(value1, value2)); break;
      case 332: record(HubRead<kNotifyListMessageChangedPending>(value1, value2)); break;
      default: break;
    }
  }
  // The ids keep their order of arrival and their repeats, so comparing with a list checks order
  // and number as well as presence.
  std::vector<UINT> Ids() const {
    std::vector<UINT> ids;
    for (const HeardHub& h : heard) ids.push_back(h.id);
    return ids;
  }
  std::vector<HeardHub> heard;
};

// Adds kMessages to the simulated account, opens the main window and fetches the two managers. A
// typical test then scripts a messenger event, pumps it through, and compares three views: the hub
// ids in recorder, the calls on a page double, and what the service or the messenger holds
// afterwards.
class ChatListEvents : public pt::test::SessionServiceFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // The base goes first because the messages are appended to the array it leaves. Pat's history
    // therefore also holds a message that is not in kMessages, the "hello" which the notice test
    // expects at the front.
    SessionServiceFixture::EditDataSet(root);
    Json::Value messages;
    std::istringstream in(kMessages);
    std::string errors;
    Json::parseFromStream(Json::CharReaderBuilder(), in, &messages, &errors);
    for (const Json::Value& m : messages) root["messages"].append(m);
    return true;
  }
  void SetUp() override {
    SessionServiceFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so the failure has to
    // be asked for here before anything uses the module.
    if (HasFatalFailure()) return;
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
    pages = GetChatPageController();
    ASSERT_NE(pages, nullptr);
  }
  void TearDown() override {
    // The pointer is still null when SetUp stopped early. Pages are closed before the base fixture
    // tears down the module that owns the controller.
    if (pages) ChatPageControllerTestApi::CloseAll(*pages);
    SessionServiceFixture::TearDown();
  }
  // The controller receives the double's address, so the double has to be alive whenever events
  // are pumped. A test that never calls this exercises the path for a session without an open
  // page.
  void OpenPage(const WCHAR* sessionId, pt::test::SessionHostDouble& host) {
    ChatPageControllerTestApi::AddPage(*pages, sessionId, &host);
  }
  bool HasMessage(const WCHAR* sessionId, const WCHAR* messageId) {
    // Asks the service, not the page or the recorder, so it shows whether the message itself
    // survived the event.
    return service->GetMessage(sessionId, messageId) != nullptr;
  }
  // Returns whole call lines, arguments included, in call order. The log is not cleared here, so a
  // test that repeats an action has to compare sizes before and after.
  std::vector<std::string> MessengerCalls(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }
  // The bodies of the session's messages, oldest first.
  std::vector<std::string> HistoryBodies(const WCHAR* sessionId) {
    std::vector<std::string> bodies;
    ns_kavo_messager::IMessengerSession* session = service->GetSession(sessionId, 0);
    // A session the service does not know gives a null pointer, which ends the loop before its
    // first step and yields an empty list.
    for (int i = 0; session && i < session->GetMessageCount(); ++i)
      bodies.push_back(Utf16ToUtf8(session->GetMessageAt(i)->GetBody()));
    return bodies;
  }
  std::vector<std::string> UnsupportedCalls() { return Host().App().Unsupported().Calls().Lines(); }

  CChatUIManager* chat = nullptr;
  CChatPageController* pages = nullptr;
  // As a member it is registered when the fixture is constructed, before SetUp runs. Several tests
  // count heard without clearing it first, so they rely on start-up sending none of the listened
  // ids.
  ListRecorder recorder;
};

// ---- deletion ----

struct DeletionRow {
  const char* name;
  const char16_t* messageId;
  // The exact sequence expected on the hub, not just a subset: an extra id fails the row too.
  std::vector<UINT> ids;
  std::vector<std::string> pageCalls;
  bool kept = false;  // the backend keeps it as its thread's deleted placeholder
};

// The rows share one session and run in order. root-1 goes first while reply-1 still answers it,
// so it stays as a placeholder; when the second row deletes reply-1, its thread is still found and
// 352 follows 322. Moving the rows would change what each one tests.
TEST_F(ChatListEvents, DeletionTellsTheListsByWhatTheMessageWas) {
  const std::vector<DeletionRow> rows = {
      {.name = "a thread root leaves its thread only and stays as its placeholder",
       .messageId = u"root-1",
       .ids = {351},
       .pageCalls = {"OnSessionChanged(11)"},
       .kept = true},
      {.name = "a reply leaves the page, then its thread",
       .messageId = u"reply-1",
       .ids = {322, 352},
       .pageCalls = {"RemoveMessage(reply-1)", "OnSessionChanged(11)"}},
      {.name = "a plain message leaves the page",
       .messageId = u"plain-1",
       .ids = {322},
       .pageCalls = {"RemoveMessage(plain-1)", "OnSessionChanged(11)"}},
      {.name = "a message already gone still leaves the page",
       .messageId = u"never-there",
       .ids = {322},
       .pageCalls = {"RemoveMessage(never-there)", "OnSessionChanged(11)"}},
  };
  pt::test::SessionHostDouble page;
  OpenPage(kPat, page);
  for (const DeletionRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Both logs grow over the whole test, so they are emptied to leave each row with its own
    // events only.
    recorder.heard.clear();
    page.calls.clear();
    Host().Script().DeleteMessage(kPat, row.messageId);
    // The scripted deletion reaches the managers through the message loop, so nothing can be
    // expected before this.
    Pump();
    EXPECT_EQ(recorder.Ids(), row.ids);
    EXPECT_EQ(page.calls, row.pageCalls);
    EXPECT_EQ(HasMessage(kPat, row.messageId), row.kept);
  }
}

// The 322 carries the session and message ids, while the 352 that follows carries the reply and
// its root, taken from the "thread" value of reply-1.
TEST_F(ChatListEvents, AReplysRemovalNamesItsParentsThread) {
  Host().Script().DeleteMessage(kPat, u"reply-1");
  Pump();
  ASSERT_EQ(recorder.heard.size(), 2u);
  EXPECT_EQ(recorder.heard[0].first, "pat@sim.local");
  EXPECT_EQ(recorder.heard[0].second, "reply-1");
  EXPECT_EQ(recorder.heard[1].id, 352u);
  EXPECT_EQ(recorder.heard[1].first, "reply-1");
  EXPECT_EQ(recorder.heard[1].second, "root-1");
}

// A message a live reply answers is that thread's root: deleting it leaves its thread view,
// not the page. The reply carries the thread's time, the root's server time.
TEST_F(ChatListEvents, ALiveReplyMakesItsParentAThreadRoot) {
  // The messenger chooses the id of a delivered message and returns it; the reply needs it to name
  // its parent.
  const std::u16string parent = Host().Script().DeliverMessage(kPat, u"asked live");
  Pump();
  ASSERT_FALSE(parent.empty());
  const std::u16string reply = Host().Script().DeliverThreadReply(kPat, kPat, parent, u"re");
  Pump();
  ASSERT_FALSE(reply.empty());
  ChatMessageInfo root;
  ASSERT_TRUE(service->GetMessageRecord(kPat, parent.c_str(), root));
  ChatMessageInfo answer;
  ASSERT_TRUE(service->GetMessageRecord(kPat, reply.c_str(), answer));
  // Without this check the next comparison would also pass if both times had been left at zero.
  EXPECT_NE(root.serverTime, 0);
  EXPECT_EQ(answer.threadTime, root.serverTime);

  // Forgets what the two deliveries sent, so that the list below holds the deletion alone. A 322
  // beside the 351 would mean the parent had been treated as a plain message.
  recorder.heard.clear();
  Host().Script().DeleteMessage(kPat, parent);
  Pump();
  EXPECT_EQ(recorder.Ids(), (std::vector<UINT>{351}));
}

// ---- revocation ----

ns_kavo_messager::MessageChangeInfo Revocation(const char16_t* messageId, const char16_t* actor,
                                               const char16_t* sender, int kind) {
  // Builds an event in pat's session that the tests then adjust. Fields not set here, such as the
  // flags and the reason, keep the defaults of the type.
  ns_kavo_messager::MessageChangeInfo info;
  info.sessionId = kPat;
  info.messageId = messageId;
  info.actorId = actor;
  info.senderId = sender;
  info.kind = kind;
  // In milliseconds, while the times in kMessages have three digits more. This default is later
  // than each message there.
  info.deletionTime = 1700000900000;
  // Two different numbers, so that they can be recognised, in this order, at the end of the
  // expected AddLocalSystemMessage call.
  info.valueA = 11;
  info.valueB = 22;
  // The same number is the key the tests put into unreadThreads, which ties the revoked message to
  // that thread's unread count.
  info.threadValue = 77;
  return info;
}

TEST_F(ChatListEvents, AFailedRevocationOnlySaysSoOnThePage) {
  pt::test::SessionHostDouble page;
  ThreadUnreadTracker tracker;
  tracker.sessionId = kPat;
  // The second number is the unread count. It starts at 1 so that a removal can be seen as a drop
  // to 0, and a failed revocation as no change.
  tracker.unreadThreads[77] = {0, 1, 0};
  page.tracker = &tracker;
  OpenPage(kPat, page);
  // The last argument is the outcome: 0 makes the revocation fail, 1 makes it succeed.
  Host().Script().RevokeMessage(Revocation(u"plain-1", kMe, kMe, 0), 0);
  Pump();
  // The messenger's recount after the event re-checks the session (code 11).
  ASSERT_EQ(page.calls, (std::vector<std::string>{"AddMessage()", "OnHostNotifyArg(1)",
                                                  "OnSessionChanged(11)"}));
  // The failure text is a page-only message: its AddMessage call shows an empty id, and the checks
  // below find neither a hub event nor a stored system message.
  EXPECT_EQ(page.added[0].bodyText, module_res::Text(chat_res::kStringRevokeFailed));
  EXPECT_TRUE(recorder.heard.empty());
  EXPECT_EQ(tracker.unreadThreads.at(77).unreadCount, 1) << "nothing was removed";
  EXPECT_TRUE(MessengerCalls("AddLocalSystemMessage").empty());
  EXPECT_TRUE(HasMessage(kPat, u"plain-1"));
}

// Whether a revocation leaves a notice: by the user always; else for kinds 12, 6, 5 and 1
// when the user sent the message (or the session's group flag G holds); never with the first
// flag, nor with the second unless the kind is 17.
struct NoticeRow {
  const char* name;
  const char16_t* actor;
  const char16_t* sender;
  int kind;
  int flagA;
  int flagB;
  bool notice;
};

// The revoked id "gone" is in no session, so only the fields of the event decide. Two rows show
// that both halves of the rule are needed: the user's text (kind 0) deleted by pat fails on the
// kind, and pat's own picture (kind 5) fails on the sender.
TEST_F(ChatListEvents, TheRevocationNoticeIsLeftByTheseRules) {
  const std::vector<NoticeRow> rows = {
      {.name = "the user deleted a text",
       .actor = kMe,
       .sender = kPat,
       .kind = 0,
       .flagA = 0,
       .flagB = 0,
       .notice = true},
      {.name = "another deleted the user's picture",
       .actor = kPat,
       .sender = kMe,
       .kind = 1,
       .flagA = 0,
       .flagB = 0,
       .notice = true},
      {.name = "another deleted the user's gif",
       .actor = kPat,
       .sender = kMe,
       .kind = 12,
       .flagA = 0,
       .flagB = 0,
       .notice = true},
      {.name = "another deleted the user's text",
       .actor = kPat,
       .sender = kMe,
       .kind = 0,
       .flagA = 0,
       .flagB = 0,
       .notice = false},
      {.name = "another deleted their own picture",
       .actor = kPat,
       .sender = kPat,
       .kind = 5,
       .flagA = 0,
       .flagB = 0,
       .notice = false},
      {.name = "the first flag",
       .actor = kMe,
       .sender = kMe,
       .kind = 0,
       .flagA = 1,
       .flagB = 0,
       .notice = false},
      {.name = "the second flag",
       .actor = kMe,
       .sender = kMe,
       .kind = 0,
       .flagA = 0,
       .flagB = 1,
       .notice = false},
      {.name = "the second flag on kind 17",
       .actor = kMe,
       .sender = kMe,
       .kind = 17,
       .flagA = 0,
       .flagB = 1,
       .notice = true},
  };
  for (const NoticeRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The call log runs on through all rows, so each row counts only what it added: a difference
    // of 1 with a notice, 0 without.
    const size_t before = MessengerCalls("AddLocalSystemMessage").size();
    ns_kavo_messager::MessageChangeInfo info = Revocation(u"gone", row.actor, row.sender, row.kind);
    info.flagA = row.flagA;
    info.flagB = row.flagB;
    Host().Script().RevokeMessage(info, 1);
    Pump();
    EXPECT_EQ(MessengerCalls("AddLocalSystemMessage").size() - before, row.notice ? 1u : 0u);
  }
}

TEST_F(ChatListEvents, ARevocationNoticeNamesTheActorAsPlainText) {
  pt::test::SessionHostDouble page;
  ThreadUnreadTracker tracker;
  tracker.sessionId = kPat;
  tracker.unreadThreads[77] = {0, 1, 0};
  page.tracker = &tracker;
  OpenPage(kPat, page);
  // The tags test the markup escaping, and the braces test that the name is not taken for a
  // placeholder when it is put into the notice text.
  const char16_t kActor[] = u"<b>Bo</b>{a}@sim.local";
  ns_kavo_messager::MessageChangeInfo info = Revocation(u"plain-1", kActor, kMe, 1);
  // Differs from the deletion time, so the time expected on the notice can only have come from the
  // deletion.
  info.serverTime = 1700000100000000;
  // 1700000125 seconds falls between plain-1 at 1700000120 and text-7 at 1700000130. The notice is
  // therefore expected fourth in the history, after "hello", "question" and "answer".
  info.deletionTime = 1700000125000;  // between plain-1 and text-7
  Host().Script().RevokeMessage(info, 1);
  Pump();

  Vrel::CStringW name;
  // Repeats the choice expected of the manager: the display name when there is one, otherwise the
  // raw actor id.
  if (!service->GetSessionDisplayName(kActor, name, 0) || name.IsEmpty()) name = kActor;
  const Vrel::CStringW text = module_res::Formatted(
      chat_res::kStringRevokeNotice, module_res::Text(chat_res::kStringRevokeAction).GetString(),
      module_res::MarkupEscaped(name).GetString());
  // The name goes in as raw text: its tags are shown, not obeyed.
  const std::string escaped = Utf16ToUtf8(module_res::MarkupEscaped(name).GetString());
  // Shows that the name really holds something to escape; if it did not, finding the escaped form
  // in the text would prove nothing.
  EXPECT_NE(escaped, Utf16ToUtf8(name.GetString()));
  EXPECT_NE(Utf16ToUtf8(text.GetString()).find(escaped), std::string::npos);
  // A notice of its own (the messenger chooses its id), beside the message it replaces.
  ASSERT_EQ(MessengerCalls("AddLocalSystemMessage").size(), 1u);
  // The deletion time of 1700000125000 milliseconds is handed over as 1700000125000000, a thousand
  // times as much. The 11 and 22 at the end are valueA and valueB of the event.
  EXPECT_EQ(MessengerCalls("AddLocalSystemMessage")[0],
            "AddLocalSystemMessage(pat@sim.local,plain-1," + Utf16ToUtf8(text.GetString()) +
                ",1700000125000000,88,1,,11,22)");
  // The order matters: the revoked message leaves the page first, its notice comes next, and the
  // messenger's recount follows.
  EXPECT_EQ(page.calls, (std::vector<std::string>{"RemoveMessage(plain-1)", "AddMessage()",
                                                  "OnSessionChanged(11)"}));
  ASSERT_EQ(page.added.size(), 1u);
  EXPECT_EQ(page.added[0].bodyText, text);
  EXPECT_EQ(page.added[0].kind, 88u);
  // The page gets the time in whole seconds: 1700000125000 divided by 1000.
  EXPECT_EQ(page.added[0].sendTime, 1700000125);
  EXPECT_EQ(page.added[0].isSpecialKind, 1u) << "a system notice";
  EXPECT_EQ(page.added[0].specialKindSeen, 1u);
  EXPECT_EQ(tracker.unreadThreads.at(77).unreadCount, 0) << "the thread lost its unread comment";
  // plain-1 belongs to no thread, so 322 is the only hub id; the notice itself adds none of the
  // listened ids.
  EXPECT_EQ(recorder.Ids(), (std::vector<UINT>{322}));
  EXPECT_FALSE(HasMessage(kPat, u"plain-1"));
  // The history keeps the notice in the revoked message's place, by its time.
  EXPECT_EQ(HistoryBodies(kPat),
            (std::vector<std::string>{"hello", "question", "answer", Utf16ToUtf8(text.GetString()),
                                      "t", "", "", "?", "?", "?"}));
}

TEST_F(ChatListEvents, TheUsersOwnRevocationWithTheRulesReasonUsesItsOwnWording) {
  ns_kavo_messager::MessageChangeInfo info = Revocation(u"plain-1", kMe, kMe, 0);
  // Reason 3 together with the user as actor selects the other wording. Kind 0 still leaves a
  // notice because the user is the one who revoked.
  info.reason = 3;
  Host().Script().RevokeMessage(info, 1);
  Pump();
  const auto calls = MessengerCalls("AddLocalSystemMessage");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NE(calls[0].find(
                Utf16ToUtf8(module_res::Text(chat_res::kStringMessageRemovedByRules).GetString())),
            std::string::npos);
  // Without a page the session comes onto the chat list.
  EXPECT_TRUE(service->IsSessionInRecentList(kPat));
}

// ---- counts and files ----

TEST_F(ChatListEvents, ChangedCountsRefreshTheMessageAsPendingOnlyForNonTextInState7) {
  struct Row {
    const char* name;
    const char16_t* messageId;
    std::vector<UINT> ids;
  };
  // The first two rows share state 7 and differ in kind, the next two share the kind and differ in
  // state. Together they show that 332 needs both a non-text kind and state 7.
  const std::vector<Row> rows = {
      {"a text in state 7 is plain", u"text-7", {331}},
      {"a picture in state 7 is pending", u"pic-7", {332}},
      {"a picture in state 2 is plain", u"pic-2", {331}},
      {"a message the session lost sends nothing", u"nowhere", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    recorder.heard.clear();
    Host().Script().MessageCountsChanged(kPat, row.messageId, 3);
    Pump();
    EXPECT_EQ(recorder.Ids(), row.ids);
  }
}

TEST_F(ChatListEvents, ChangedFilesRefreshEachMessageThatStillExists) {
  Host().Script().MessageFilesChanged(kPat, {});
  Pump();
  EXPECT_TRUE(recorder.heard.empty()) << "an empty list sends nothing";
  // The unknown id stands in the middle to show that it is skipped without ending the loop. pic-7
  // is in state 7 but gets 331 here, whereas a change of its counts sends 332.
  Host().Script().MessageFilesChanged(kPat, {u"pic-7", u"nowhere", u"pic-2"});
  Pump();
  ASSERT_EQ(recorder.Ids(), (std::vector<UINT>{331, 331}));
  EXPECT_EQ(recorder.heard[0].first, "pic-7");
  EXPECT_EQ(recorder.heard[1].first, "pic-2");
}

TEST_F(ChatListEvents, FileEventsRefreshTheMessageWithTheirIds) {
  Host().Script().FileTransferProgress(kPat, u"pic-7", 5, 10, 20, 30);
  Host().Script().FileStateChanged(kPat, u"pic-7", 5, 2);
  Host().Script().FileTransferResult(kPat, u"pic-7", 5, 0);
  Host().Script().FileTransferResult(kPat, u"pic-7", 5, 5003);
  Host().Script().FileTransferResult(kPat, u"nowhere", 5, 0);
  Pump();
  // Five events give four ids: progress is 329, a state change and a result of 0 are both 328,
  // result 5003 is 330, and the result for the unknown message sends nothing.
  EXPECT_EQ(recorder.Ids(), (std::vector<UINT>{329, 328, 328, 330}));
  Host().Script().FilesOutdated(1, 2, {u"pat@sim.local", u"quinn@sim.local"});
  Pump();
  // The four ids above plus one 335 for each of the two sessions, which is why they are read at
  // positions 4 and 5.
  ASSERT_EQ(recorder.heard.size(), 6u);
  EXPECT_EQ(recorder.heard[4].first, "pat@sim.local");
  EXPECT_EQ(recorder.heard[5].first, "quinn@sim.local");
  EXPECT_EQ(recorder.heard[5].second, "1,2") << "each session hears the whole range";
}

TEST_F(ChatListEvents, AnEditRefreshesTheMessageWithItsNewText) {
  Host().Script().EditMessage(kPat, u"plain-1", u"changed");
  Pump();
  ASSERT_EQ(recorder.Ids(), (std::vector<UINT>{325}));
  EXPECT_EQ(recorder.heard[0].first, "plain-1");
  // This is the numeric second value sent with 325, not the text of the message.
  EXPECT_EQ(recorder.heard[0].second, "1");
}

// ---- unsupported messages ----

TEST_F(ChatListEvents, AResolvedMessageTheTableHeldShowsOnItsOpenPage) {
  pt::test::SessionHostDouble page;
  OpenPage(kPat, page);
  // True means the request was accepted. The call to the messenger is made at once, with the
  // session and the message's time, while the result needs the Pump below.
  EXPECT_TRUE(chat->HoldUnsupportedMessage(kPat, u"unsup-1"));
  EXPECT_EQ(UnsupportedCalls(), (std::vector<std::string>{"RequestResolve(pat@sim.local," +
                                                          std::to_string(kUnsupportedTime) + ")"}));
  EXPECT_TRUE(page.calls.empty()) << "the result comes later";
  Pump();
  EXPECT_EQ(page.calls, (std::vector<std::string>{"AddMessage(unsup-1)"}));
  EXPECT_TRUE(recorder.heard.empty()) << "no 336 for a message the table took";
  // Once taken it is not in the table again: a second result goes to the lists.
  UnsupportMessageEvent again{0, u"", kPat, u"unsup-1"};
  // The event is a local whose address travels as the value. The handlers run before
  // SendNotification returns, so it lives long enough and no Pump is needed before the check.
  CNotificationCenter::GetInstance()->SendNotification(231, reinterpret_cast<WPARAM>(&again), 0);
  EXPECT_EQ(recorder.Ids(), (std::vector<UINT>{336}));
  // A failed result changes nothing.
  UnsupportMessageEvent failed{5, u"", kPat, u"unsup-2"};
  CNotificationCenter::GetInstance()->SendNotification(231, reinterpret_cast<WPARAM>(&failed), 0);
  // The recorder was not cleared, so the single 336 is the one from the successful event; the
  // failed event, with 5 as its first value, added none.
  EXPECT_EQ(recorder.Ids(), (std::vector<UINT>{336}));
}

TEST_F(ChatListEvents, TheTablesEdges) {
  // With requests refused no result arrives by itself, so the entries stay in the table until the
  // test takes them by hand.
  Host().Script().SetUnsupportedAccepting(false);
  // Held twice: one entry, so the first take empties the session.
  chat->HoldUnsupportedMessage(kPat, u"unsup-1");
  chat->HoldUnsupportedMessage(kPat, u"unsup-1");
  chat->HoldUnsupportedMessage(kPat, u"unsup-2");
  chat->HoldUnsupportedMessage(kQuinn, u"unsup-q");
  EXPECT_FALSE(chat->HoldUnsupportedMessage(kPat, u"plain-1")) << "a message it can show";
  EXPECT_FALSE(chat->HoldUnsupportedMessage(kPat, u"nowhere"));
  // Four requests for three entries: unsup-1 was asked for twice, unsup-2 and unsup-q once each.
  // plain-1 and the unknown id were turned away before a request was made.
  EXPECT_EQ(UnsupportedCalls().size(), 4u);

  // Without an open page the message leaves the table and shows nowhere.
  EXPECT_FALSE(chat->TakeResolvedMessage(kPat, u"unsup-1"));
  EXPECT_FALSE(chat->TakeResolvedMessage(kPat, u"unsup-1")) << "it was removed";
  pt::test::SessionHostDouble page;
  OpenPage(kPat, page);
  // True needs both an entry in the table and an open page. unsup-2 was held before the page
  // opened, which shows that the page is looked up when the message is taken.
  EXPECT_TRUE(chat->TakeResolvedMessage(kPat, u"unsup-2"));
  EXPECT_EQ(page.calls, (std::vector<std::string>{"AddMessage(unsup-2)"}));
  // The last message of pat's session went with its entry; quinn's stays.
  EXPECT_FALSE(chat->TakeResolvedMessage(kPat, u"unsup-2"));
  // Entries are looked up by session and message together; unsup-1 was only ever held for pat.
  EXPECT_FALSE(chat->TakeResolvedMessage(kQuinn, u"unsup-1"));
  EXPECT_FALSE(chat->TakeResolvedMessage(kQuinn, u"unsup-q")) << "no page: shown nowhere";
  EXPECT_FALSE(chat->TakeResolvedMessage(kQuinn, u"unsup-q")) << "and gone from the table";
}

TEST_F(ChatListEvents, ATakenMessageNotReadyYetIsLeftToTheLists) {
  pt::test::SessionHostDouble page;
  OpenPage(kPat, page);
  Host().Script().SetUnsupportedAccepting(false);
  chat->HoldUnsupportedMessage(kPat, u"unsup-late");
  // The entry and the page are both there, but the message is marked notReady in kMessages. False
  // tells the caller that it was not shown, and the page stays untouched.
  EXPECT_FALSE(chat->TakeResolvedMessage(kPat, u"unsup-late"));
  EXPECT_TRUE(page.calls.empty());
}

TEST_F(ChatListEvents, RefusedWhileOfflineTheMessageWaitsAndItsTimeIsReplayed) {
  Host().Script().SetUnsupportedAccepting(false);
  // The messenger alone loses its connection; chat stays signed in.
  Host().Script().LoseMessengerConnection();
  EXPECT_FALSE(chat->HoldUnsupportedMessage(kPat, u"unsup-1"));
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  // The refused message leaves one pair in the data manager, whose second part is the session id.
  // The replay below works from such a pair to find the message and report its time.
  ASSERT_EQ(data->GetIdPairs().size(), 1u);
  EXPECT_EQ(data->GetIdPairs().begin()->second, Vrel::CStringW(kPat));

  chat->ReplayUnsupportedMessageTimes();
  // Only the last call is compared, because the log may already hold the earlier attempt to
  // resolve the message.
  EXPECT_EQ(UnsupportedCalls().back(),
            "ReportMessageTime(unsup-1," + std::to_string(kUnsupportedTime) + ")");
  // A resolution forgets the waiting pair.
  UnsupportMessageEvent resolved{0, u"", kPat, u"unsup-1"};
  CNotificationCenter::GetInstance()->SendNotification(231, reinterpret_cast<WPARAM>(&resolved), 0);
  // Once the pair is gone, a later replay has nothing left to report for this message.
  EXPECT_TRUE(data->GetIdPairs().empty());
  Host().Script().RestoreConnection();
}

}  // namespace
