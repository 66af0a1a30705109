// The messenger face: each event raises the notifications its row names, with its values.
// The table below is written from the event list, not from the code: a recording handler
// added for every id of the messenger block describes each delivery while it runs (the
// records live only during the send), and posted ids are told apart by arriving while the
// test pumps the hub's window after the call.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "FakeHost.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "skarn/LoadResString.h"
#include "module/NotificationCenter.h"
#include "skarn/TKPictureMgr.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "module/YLPTUIMessengerSink.h"
#include "notifications/toasts/ToasterMgr.h"
#include "search/BuddySearchWatcher.h"
#include "support/module/YLPTUIMessengerSinkTestApi.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/ResourceLibrary.h"
#include "support/platform/Utf8Text.h"
#include "testing/Desktop.h"
#include "testing/Process.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace ns_kavo_messager;

namespace {

// Decided by the recorder's pumping flag at the moment of delivery. It is part of what a row
// compares, so a notification that changes from sent to posted fails its row even when its id and
// values stay the same.
enum DeliveryHow { kSent, kPosted };

// How the test reads each value of an id. S is a `const WCHAR*` (0 reads "0"); the record
// kinds read every field in order; P is an address, compared as a number.
enum class ValueKind {
  I,
  S,
  // Used where the identity of the object matters, as for the pin records, or where a test reads
  // the content itself through the recorder's onDelivery hook.
  P,
  Quad,
  Triple,
  IntRec,
  MsgState,
  FileEv,
  FileStat,
  Progress,
  List,
  Set,
  Pair,
  Custom
};

// The pair must match what the sink really passes: DescribeValue casts the raw number to the type
// named here, so a record kind given to a plain number would be read as a pointer.
struct IdShape {
  ValueKind v1;
  ValueKind v2;
};

// Serves two purposes: it tells how to read the values, and its keys are the ids the recorder
// subscribes to. An id without an entry is not heard at all, so a row that raised it would look
// silent.
const std::map<UINT, IdShape>& Shapes() {
  using enum ValueKind;
  // For example, 111 is {I, Quad}: the first value 4 is written as "4" and the second is read as a
  // record of four texts, giving "q:e@x|a@x||" for the invite result row.
  static const std::map<UINT, IdShape> shapes = {
      {43, {S, I}},         {45, {IntRec, I}},    {54, {S, I}},       {56, {I, I}},
      {57, {S, I}},         {58, {I, P}},         {59, {S, I}},       {60, {I, I}},
      {61, {I, P}},         {62, {I, I}},         {106, {I, I}},      {107, {I, I}},
      {108, {I, I}},        {109, {I, I}},        {110, {I, Quad}},   {111, {I, Quad}},
      {112, {I, Quad}},     {113, {I, Quad}},     {114, {I, I}},      {115, {I, Quad}},
      {117, {I, Quad}},     {118, {S, I}},        {119, {I, Quad}},   {120, {I, I}},
      {121, {I, Quad}},     {137, {I, List}},     {138, {I, P}},      {139, {I, I}},
      {140, {I, I}},        {142, {I, I}},        {143, {S, I}},      {146, {I, Triple}},
      {147, {I, Triple}},   {148, {I, Triple}},   {150, {I, Triple}}, {151, {P, P}},
      {152, {I, Triple}},   {153, {I, I}},        {156, {I, IntRec}}, {158, {I, MsgState}},
      {159, {I, MsgState}}, {160, {I, MsgState}}, {161, {I, I}},      {162, {I, IntRec}},
      {163, {I, IntRec}},   {164, {S, List}},     {166, {I, I}},      {167, {I, I}},
      {177, {I, FileEv}},   {178, {I, FileStat}}, {181, {S, I}},      {197, {P, I}},
      {198, {S, I}},        {199, {P, I}},        {200, {P, I}},      {202, {P, I}},
      {203, {S, I}},        {204, {S, P}},        {206, {I, I}},      {207, {S, I}},
      {208, {Set, I}},      {210, {I, I}},        {211, {S, I}},      {213, {S, Pair}},
      {214, {S, I}},        {216, {S, S}},        {217, {S, List}},   {218, {I, List}},
      {220, {I, List}},     {222, {I, P}},        {223, {I, List}},   {224, {I, Progress}},
      {225, {P, I}},        {226, {P, I}},        {227, {P, I}},      {228, {P, I}},
      {229, {Quad, I}},     {230, {P, I}},        {244, {I, I}},      {245, {I, P}},
      {246, {S, I}},        {248, {S, I}},        {251, {P, I}},      {269, {I, I}},
      {277, {S, I}},        {285, {List, I}},     {304, {S, I}},      {306, {I, I}},
      {307, {I, I}},        {308, {S, P}},        {320, {I, I}},      {360, {S, I}},
      {361, {S, I}},        {369, {Custom, I}},   {397, {I, I}},      {398, {I, I}},
      {399, {S, I}},        {400, {I, I}},
  };
  return shapes;
}

using pt::test::U8;

// Turns a raw notification value into text at once, because the record behind it may be gone when
// the sender returns. The checks run in a fixed order: plain numbers and addresses first, then
// null, then the kinds that follow the pointer.
std::string DescribeValue(ValueKind kind, INT_PTR value) {
  using enum ValueKind;
  std::ostringstream out;
  const void* address = reinterpret_cast<const void*>(value);
  // Numbers and addresses leave before the null test, as zero is an ordinary value for them: it
  // reads "0" here and "@0" on the next line. The signed type keeps negative values readable, so
  // -1 from the groups row is written "-1" and not as a huge number.
  if (kind == I) return std::to_string(static_cast<long long>(value));
  if (kind == P) return "@" + std::to_string(static_cast<unsigned long long>(value));
  // From here on the value is a pointer that will be followed, so null has to stop here. It reads
  // "0", which is what the rows expect where 54 is sent without a jid, as in "42 cleared".
  if (value == 0) return "0";
  switch (kind) {
    case S: return U8(std::u16string(static_cast<const WCHAR*>(address)));
    // Empty fields keep their separators, so the position of a text is part of the comparison:
    // "q:|a@x||" has the jid in the second field and "q:a@x|||" has it in the first.
    case Quad: {
      auto* q = static_cast<const tagStringQuad*>(address);
      return "q:" + U8(q->first) + "|" + U8(q->second) + "|" + U8(q->third) + "|" + U8(q->fourth);
    }
    case Triple: {
      // The two numbers at the end carry a 64-bit time in halves, the low one first. 0x200000001
      // from the send result row is therefore written "1|2", and 0x300000002 from the edit result
      // row "2|3".
      auto* t = static_cast<const tagStringTriple*>(address);
      out << "t:" << U8(t->first) << "|" << U8(t->second) << "|" << U8(t->third) << "|" << t->valueA
          << "|" << t->valueB;
      return out.str();
    }
    case IntRec: {
      auto* r = static_cast<const tagStringIntRecord*>(address);
      out << "r:" << U8(r->text) << "|" << r->valueA << "|" << r->valueB << "|" << r->valueC;
      return out.str();
    }
    case MsgState: {
      // valueX is printed between valueC and valueD. In the transfer rows the last two numbers are
      // the low and high halves of a 64-bit value, so 0x500000004 ends in "4|5"; the file state
      // row fills valueD with its 4 and leaves valueE at 0.
      auto* m = static_cast<const tagMsgStateRecord*>(address);
      out << "m:" << U8(m->first) << "|" << U8(m->second) << "|" << m->valueA << "|" << m->valueB
          << "|" << m->valueC << "|" << m->valueX << "|" << m->valueD << "|" << m->valueE;
      return out.str();
    }
    case FileEv: {
      // The kind follows the letter directly, so "f10" is kind 10. The shared sessions and the
      // mark for a backend record are appended when present, which keeps the text short for the
      // many events that have neither.
      auto* f = static_cast<const tagFileEventInfo*>(address);
      out << "f" << f->kind << ":" << U8(f->s0) << "|" << U8(f->s1) << "|" << U8(f->s2) << "|"
          << U8(f->s3) << "|" << f->p << "|" << f->q << "|" << f->r;
      for (const auto& s : f->sessions) out << "|set " << U8(s);
      // Tells just that a backend record is attached. Which record it is gets checked apart, by
      // address, in the transfer result test.
      if (f->backendRecord) out << "|rec";
      return out.str();
    }
    case FileStat: {
      // The flag stands right after the first text: the two file page rows give 1 there and the
      // images row gives 0. The second text is the key, which is filled by the row that asks by
      // key and empty in the others.
      auto* f = static_cast<const tagFileStatusRecord*>(address);
      out << "st:" << U8(f->s0) << "|" << f->flag << "|" << U8(f->s1) << "|" << f->v1 << "|"
          << f->v2 << "|" << f->v3 << "|" << f->v4 << "|" << f->v5;
      return out.str();
    }
    case Progress: {
      // The kind says which numbers are in use: the progress row gives "p1:1|2|3|0", the aborted
      // download "p2:0|0|0|0", and the finished one puts its 6 in the last place, "p0:0|0|0|6".
      auto* p = static_cast<const tagTransferProgressRecord*>(address);
      out << "p" << p->kind << ":" << p->w1 << "|" << p->w2 << "|" << p->w3 << "|" << p->w4;
      return out.str();
    }
    case List: {
      // An entry is followed by a comma, the last one included. An empty list thus reads "l:",
      // which differs from the "0" of a null pointer, and the rows rely on that to tell an empty
      // list from no list.
      out << "l:";
      for (const auto& id : *static_cast<const IdList*>(address)) out << U8(id) << ",";
      return out.str();
    }
    case Set: {
      // The set has no duplicates and is walked in order, so the text does not depend on how the
      // caller listed the jids: b@x, a@x, a@x gives "set:a@x,b@x,".
      out << "set:";
      for (const auto& id : *static_cast<const IdSet*>(address)) out << U8(id) << ",";
      return out.str();
    }
    case Pair: {
      // Reads two ints that lie next to each other at the address, so this kind suits an id whose
      // sender passes at least two. The signs are kept: 4 and -5 give "pair:4,-5".
      auto* pair = static_cast<const int*>(address);
      out << "pair:" << pair[0] << "," << pair[1];
      return out.str();
    }
    case Custom: {
      // The members are written last although they stand third in the result the rows pass in.
      // With code 3, group g1, one member and the texts name and req, the line is
      // "c3:g1|name|req|a@x".
      auto* c = static_cast<const tagCustomGroupResult*>(address);
      out << "c" << c->code << ":" << U8(c->first) << "|" << U8(c->third) << "|" << U8(c->fourth);
      for (const auto& member : c->members) out << "|" << U8(member);
      return out.str();
    }
    // Stands for the two kinds that have already returned above, so no value ends up here.
    default: return "?";
  }
}

// Writes an address in the same form as the P kind, so an expected value can be built from the
// object that the row hands to the sink.
std::string At(const void* address) {
  return "@" + std::to_string(reinterpret_cast<uintptr_t>(address));
}

// Holds the values as text and not as pointers, so a delivery can still be compared and printed
// after the sender's records are gone.
struct Delivery {
  UINT id;
  DeliveryHow how;
  std::string v1;
  std::string v2;
  // Compares all four members. A row's expectation is a vector of these, so the number of
  // deliveries and their order count as well.
  bool operator==(const Delivery&) const = default;
};

// GoogleTest uses this to print a delivery in a failure message; without it a mismatch would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Delivery& d) {
  return out << "{" << d.id << (d.how == kSent ? " sent " : " posted ") << d.v1 << ", " << d.v2
             << "}";
}

// Collects everything that arrives for the ids in Shapes, in the order of arrival. Run drives it:
// it empties the list, makes the call and then switches pumping on while it drains the queue.
class Recorder final : public INotifcationHandler {
 public:
  Recorder() {
    // This runs while the fixture object is constructed, before SetUp creates the hub window, so
    // the handlers are in place by the time a test makes its first call.
    for (const auto& [id, shape] : Shapes())
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  ~Recorder() = default;
  void OnNotify(UINT id, WPARAM v1, LPARAM v2) override {
    // at throws for an unknown id, but the constructor subscribed to the keys of this same map, so
    // the lookup finds its entry.
    const IdShape shape = Shapes().at(id);
    // The values are turned into text before this function returns, because a sent record may live
    // on the sender's stack. The cast to the signed type is what lets a negative first value be
    // written with its sign.
    deliveries.push_back({id, pumping ? kPosted : kSent,
                          DescribeValue(shape.v1, static_cast<INT_PTR>(v1)),
                          DescribeValue(shape.v2, static_cast<INT_PTR>(v2))});
    // Runs while the raw pointers are still good, after the delivery has been recorded. The hook
    // is empty unless a test sets it, and calling an empty std::function would throw.
    if (onDelivery) onDelivery(id, v1, v2);
  }
  std::vector<Delivery> deliveries;
  bool pumping = false;
  // Run does not clear this, so a hook stays until a test replaces it. Hooks that capture locals
  // by reference must be replaced before a later Run if those locals have ended, which is why the
  // looping tests set it anew in every round.
  std::function<void(UINT, WPARAM, LPARAM)> onDelivery;
};

// A buddy whose name, account status and picture flag are chosen by the test, so the sink's
// lookups have known answers.
class TestBuddy final : public ptui_test::FakeBuddy {
 public:
  TestBuddy(std::u16string jid, std::u16string name, int accountStatus, bool picture = false)
      : FakeBuddy(std::move(jid)), name(std::move(name)), status(accountStatus), picture(picture) {}
  const WCHAR* GetScreenName() const override { return name.c_str(); }
  int GetAccountStatus() const override { return status; }
  bool HasPicture() const override { return picture; }
  // The same path for any buddy, whether or not it has a picture. The picture test asks the image
  // manager about exactly this path, so the two must stay equal.
  const WCHAR* GetLocalPicturePath() const override { return u"C:\\pics\\a.png"; }
  std::u16string name;
  int status;
  bool picture;
};

// Answers the sink's questions from plain containers that a test fills beforehand, and logs the
// refresh requests it gets.
class TestMessenger : public ptui_test::FakeMessenger {
 public:
  IMessengerBuddy* GetBuddyWithJid(const WCHAR* jid, int, int) override {
    // A null jid is looked up as an empty one, since a std::u16string cannot be made from null. An
    // unknown jid gives a null buddy, which lets tests cover people the messenger does not know.
    // The two numbers are ignored.
    auto it = buddies.find(jid ? jid : u"");
    return it == buddies.end() ? nullptr : it->second.get();
  }
  bool RefreshBuddyInfo(const WCHAR* jid, int force) override {
    // Logs the jid with the force flag, as in "a@x/1", so a test can tell a forced refresh from a
    // quiet one.
    refreshes.push_back(U8(std::u16string(jid)) + "/" + std::to_string(force));
    return true;
  }
  bool GetAlertWatchList(IdSet& jids) override {
    // Succeeds even when the list is empty. The watch list test depends on this: the sink has to
    // stay silent because of the empty list and not because the call failed.
    jids = watchList;
    return true;
  }
  void Add(const std::u16string& jid, const std::u16string& name, int status,
           bool picture = false) {
    // The map owns the buddies, and adding a jid again destroys the earlier object, so a pointer
    // from GetBuddyWithJid must not be kept across a second Add of that jid.
    buddies[jid] = std::make_unique<TestBuddy>(jid, name, status, picture);
  }
  std::map<std::u16string, std::unique_ptr<TestBuddy>> buddies;
  std::vector<std::string> refreshes;
  IdSet watchList;
};

class TestAppAPI : public ptui_test::FakeAppAPI {
 public:
  int OpenWebPage(int kind, const WCHAR* address) override {
    // Keeps the kind together with the address, since the sink chooses the kind and the test
    // checks that choice.
    opened.push_back(std::to_string(kind) + " " + U8(std::u16string(address)));
    return 0;
  }
  // The sink needs some address that is not null here. The search watcher test then sees " c" in
  // its lines, which shows that the pointer was passed on; the int behind it has no meaning of its
  // own.
  void* GetContactsIntegration() override { return &contacts; }
  std::vector<std::string> opened;
  int contacts = 0;
};

// The face with what it asks of the module class answered by the test.
class TestSink final : public CYLPTUIMessengerSink {
 public:
  ~TestSink() = default;
  // Both this and the app interface are null until a test sets them. The table rows run in that
  // state, so they also show that those events cope without a messenger.
  IKavoMessenger* GetSinkMessenger() override { return messenger; }
  IYLPTAppAPI* GetSinkAppAPI() override { return app; }
  // Counts the request instead of starting a timer, so the reconnect test can check how often the
  // delay would have been restarted or stopped.
  void RestartToastDelay() override { ++restarts; }
  void StopToastDelay() override { ++stops; }
  IKavoMessenger* messenger = nullptr;
  IYLPTAppAPI* app = nullptr;
  int restarts = 0;
  int stops = 0;
};

// Runs the sink against the real notification center, with the test in place of the messenger and
// the app module. The sink has no messenger or app until a test connects the fixture's own.
class MessengerSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Posted notifications travel through this window's queue, so without it the rows that expect
    // kPosted would have nothing to receive.
    ASSERT_TRUE(CNotificationCenter::GetInstance()->CreateHubWindow(nullptr));
  }
  void TearDown() override {
    recorder.reset();
    CNotificationCenter::GetInstance()->Close();
  }

  // Runs the call, then delivers what it posted.
  std::vector<Delivery> Run(const std::function<void(TestSink&)>& call) {
    // Starts from an empty list, so a result covers a single call. Any message that call left
    // behind is drained below, which keeps it out of the next run as well.
    recorder->deliveries.clear();
    call(sink);
    // Switched on after the call has returned. What arrived before this line came from inside the
    // call and counts as sent; what arrives in the loop below was waiting in the queue and counts
    // as posted.
    recorder->pumping = true;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    recorder->pumping = false;
    // Returns a copy, so a result stays as it is when the next Run clears the recorder.
    return recorder->deliveries;
  }

  // Held by pointer so that TearDown can end it before the other members and before the center
  // closes.
  std::unique_ptr<Recorder> recorder = std::make_unique<Recorder>();
  TestSink sink;
  TestMessenger messenger;
  TestAppAPI app;
};

// The name must begin with the number of the event, because the test against the shared table
// reads that number from it with std::stoi; "9 empty id" gives 9. Several rows may share a number
// when one event has several cases.
struct SinkRow {
  const char* name;
  std::function<void(TestSink&)> call;
  std::vector<Delivery> expected;
};

// Arguments the rows pass by reference, so their addresses can be expected.
const PinEventRecord kPin{};
// Differs from kPin in this one field. It makes a removed pin raise 200 before 202, where kPin
// raises 202 alone.
const PinEventRecord kPinAlsoUnpinned = [] {
  PinEventRecord p;
  p.alsoUnpinned = 1;
  return p;
}();
// Some rows compare this list by address and others by content, as "l:a@x,b@x,", depending on how
// the id is described in Shapes.
const IdList kJids{u"a@x", u"b@x"};
// Lets the blocked row show that an empty list is still announced: 223 carries "l:", no buddy is
// named through 198, and the two posted refreshes follow.
const IdList kNoJids{};
// The rows compare this record by address, but its session is read too: the revoked and edited
// rows expect a second notification for "s1" after the first.
const MessageChangeInfo kChange = [] {
  MessageChangeInfo change;
  change.messageId = u"m1";
  change.sessionId = u"s1";
  change.serverTime = 7;
  return change;
}();
// The two numbers appear unchanged at the end of the expected text, "t:s1|m1||1|2".
const tagStringTriple kTriple{u"s1", u"m1", u"", 1, 2};
const GiphyListAnswer kGiphy{};
const GiphyDownloadAnswer kGiphyFile{};
const ConferenceEventRecord kConference{};
// The code 3 makes this a failure, which is what gets reported through 369. kCustomOk below has
// code 0 and has to raise nothing.
const CustomGroupResult kCustomFailed{3, u"g1", {u"a@x"}, u"name", u"req"};
const CustomGroupResult kCustomOk{0, u"g1", {}, u"", u""};
// Passed by reference and expected by address, so the row shows that the sink hands on the
// caller's map and not a copy of it.
const std::map<std::u16string, IdList> kStarred{{u"s1", {u"m1"}}};
const std::u16string kSession = u"s1";

// The expected deliveries of a row stand in the order of arrival. Sent ones come first, even if
// the sink posted something earlier, since posted ones are received after the call has ended. An
// empty list means that none of the subscribed ids may arrive.
std::vector<SinkRow> TableRows() {
  // The pin records are expected by address, which is known at run time only, so the texts are
  // built here before the table.
  const std::string pin = At(&kPin);
  const std::string pin2 = At(&kPinAlsoUnpinned);
  return {
      {"4 presence", [](TestSink& s) { s.OnMyPresenceChanged(1, 2); }, {{108, kPosted, "0", "0"}}},
      {"5 chat data", [](TestSink& s) { s.OnChatDataRefreshed(); }, {{109, kPosted, "0", "0"}}},
      {"9 profile ready",
       [](TestSink& s) { s.OnBuddyProfileReady(u"a@x", 0); },
       {{246, kSent, "a@x", "0"}}},
      {"9 empty id", [](TestSink& s) { s.OnBuddyProfileReady(u"", 0); }, {}},
      {"9 failed", [](TestSink& s) { s.OnBuddyProfileReady(u"a@x", 1); }, {}},
      {"10 infos updated",
       [](TestSink& s) { s.OnBuddiesInfoUpdated(kJids); },
       {{197, kSent, At(&kJids), "0"}}},
      {"11 infos loaded",
       [](TestSink& s) { s.OnBuddiesInfoLoaded(kJids); },
       {{197, kSent, At(&kJids), "0"}}},
      {"12 groups loaded",
       [](TestSink& s) { s.OnBuddyGroupsLoaded(-1); },
       {{210, kSent, "-1", "0"}}},
      {"13 presence",
       [](TestSink& s) { s.OnBuddyPresenceChanged(u"a@x"); },
       {{198, kSent, "a@x", "0"}}},
      {"14 group changed",
       [](TestSink& s) { s.OnBuddyGroupChanged(u"g1"); },
       {{211, kSent, "g1", "0"}}},
      {"15 group removed",
       [](TestSink& s) { s.OnBuddyGroupRemoved(u"g1"); },
       {{214, kSent, "g1", "0"}}},
      {"16 member added",
       [](TestSink& s) { s.OnBuddyGroupMemberAdded(u"g1", u"a@x"); },
       {{216, kSent, "g1", "a@x"}}},
      {"18 session members",
       [](TestSink& s) { s.OnSessionMembersChanged(5, kJids); },
       {{218, kSent, "5", "l:a@x,b@x,"}}},
      {"21 group list",
       [](TestSink& s) { s.OnBuddyGroupListChanged(3, {u"g1"}); },
       {{220, kSent, "3", "l:g1,"}}},
      {"22 group list loaded",
       [](TestSink& s) { s.OnBuddyGroupListLoaded(3, {u"g1"}); },
       {{220, kSent, "3", "l:g1,"}}},
      {"24 presences",
       [](TestSink& s) { s.OnBuddiesPresenceChanged(kJids); },
       {{198, kSent, "a@x", "0"}, {198, kSent, "b@x", "0"}}},
      {"25 presence list",
       [](TestSink& s) { s.OnPresenceListEvent(kJids, 2); },
       {{285, kSent, "l:a@x,b@x,", "2"}}},
      {"26 invite result",
       [](TestSink& s) { s.OnContactInviteResult(u"e@x", 4, u"a@x"); },
       {{111, kSent, "4", "q:e@x|a@x||"}}},
      {"27 invite by id",
       [](TestSink& s) { s.OnContactInviteResultById(9, u"a@x"); },
       {{111, kSent, "0", "q:|a@x||"}}},
      {"29 contacts", [](TestSink& s) { s.OnContactsChanged(4); }, {{117, kSent, "0", "q:|||"}}},
      {"30 add buddy",
       [](TestSink& s) { s.OnAddBuddyResult(u"a@x", 2); },
       {{115, kSent, "2", "q:|a@x||"}}},
      {"31 directory",
       [](TestSink& s) { s.OnDirectorySearchResult(u"k", 2); },
       {{112, kSent, "2", "q:||k|"}}},
      {"32 search by type",
       [](TestSink& s) { s.OnSearchBuddyByTypeResult(u"r1", 2); },
       {{113, kSent, "2", "q:||r1|"}}},
      {"33 search by phone", [](TestSink& s) { s.OnSearchBuddyByPhoneResult(u"r1", 2); }, {}},
      {"34 add buddy record",
       [](TestSink& s) {
         // Of the five values only the jid and the code 7 are passed on, in the same form as the
         // plain add buddy row above: the jid in the second field and the code as the first value.
         s.OnAddBuddyResultRecord({u"a@x", u"e", u"n", u"r", 7});
       },
       {{115, kSent, "7", "q:|a@x||"}}},
      {"35 directory reset",
       [](TestSink& s) { s.OnDirectorySearchReset(); },
       {{114, kSent, "0", "0"}}},
      {"37 email invite",
       [](TestSink& s) { s.OnEmailInvitationResult(u"a@x", 3); },
       {{121, kSent, "3", "q:|a@x||"}}},
      {"38 request received",
       [](TestSink& s) { s.OnContactRequestReceived(u"a@x", 0); },
       {{120, kPosted, "0", "0"}, {43, kPosted, "0", "1"}}},
      {"39 accepted",
       [](TestSink& s) { s.OnContactRequestAccepted(u"a@x"); },
       {{54, kSent, "a@x", "1"}, {43, kPosted, "0", "1"}}},
      {"40 declined",
       [](TestSink& s) { s.OnContactRequestDeclined(u"a@x"); },
       {{54, kSent, "a@x", "0"}, {43, kPosted, "0", "1"}}},
      {"42 cleared",
       [](TestSink& s) { s.OnContactRequestsCleared(1); },
       {{54, kSent, "0", "0"}, {43, kPosted, "0", "0"}}},
      {"47 request updated",
       [](TestSink& s) {
         // The first text is not what gets sent: 54 carries the second one, "s9", together with
         // the value 1.
         s.OnContactRequestUpdated({u"e@x", u"s9", 0});
       },
       {{54, kSent, "s9", "1"}, {43, kPosted, "0", "1"}}},
      {"48 request removed",
       [](TestSink& s) { s.OnContactRequestRemoved(u"a@x"); },
       {{54, kSent, "a@x", "2"}, {117, kSent, "0", "q:|||"}, {43, kPosted, "0", "1"}}},
      {"49 reloaded",
       [](TestSink& s) { s.OnContactRequestsReloaded(1); },
       {{54, kSent, "0", "0"}, {43, kPosted, "0", "0"}}},
      {"62 session pending",
       [](TestSink& s) {
         // Neither the number nor the session reaches the handlers; both notifications go out with
         // zeros, so a handler has to look up the state itself.
         s.OnSessionPending({0, u"s1"});
       },
       {{109, kSent, "0", "0"}, {320, kSent, "0", "0"}}},
      {"63", [](TestSink& s) { s.OnMembersJoinedByLink(6); }, {{397, kSent, "6", "0"}}},
      {"64", [](TestSink& s) { s.OnMembersMoved(6); }, {{398, kSent, "6", "0"}}},
      {"65", [](TestSink& s) { s.OnChannelNotice(6); }, {{400, kSent, "6", "0"}}},
      {"66", [](TestSink& s) { s.OnSessionPresenceLineChanged(u"s1"); }, {{399, kSent, "s1", "0"}}},
      {"71 chat list", [](TestSink& s) { s.OnChatListChanged(); }, {{142, kPosted, "0", "0"}}},
      {"72 session updated",
       [](TestSink& s) { s.OnSessionUpdated(u"s1"); },
       {{143, kSent, "s1", "0"}}},
      {"73 history cleared",
       [](TestSink& s) { s.OnSessionHistoryCleared(u"s1"); },
       {{277, kSent, "s1", "0"}}},
      {"74 session state",
       [](TestSink& s) { s.OnSessionStateChanged(u"s1"); },
       {{59, kSent, "s1", "0"},
        {57, kSent, "s1", "0"},
        {142, kPosted, "0", "0"},
        {56, kPosted, "0", "0"}}},
      {"75 starred", [](TestSink& s) { s.OnStarredMessagesChanged(); }, {{307, kSent, "0", "0"}}},
      {"76 session info",
       [](TestSink& s) { s.OnSessionInfoChanged(u"s1"); },
       {{143, kSent, "s1", "0"}}},
      {"78 starred result",
       [](TestSink& s) { s.OnStarredMessagesResult(u"r1", 0, kStarred); },
       {{308, kSent, "r1", At(&kStarred)}}},
      {"78 starred failed", [](TestSink& s) { s.OnStarredMessagesResult(u"r1", 1, kStarred); }, {}},
      {"79 order", [](TestSink& s) { s.OnChatListOrderChanged(); }, {{244, kPosted, "0", "0"}}},
      {"81 reloaded",
       [](TestSink& s) { s.OnChatListReloaded(); },
       {{153, kSent, "0", "0"}, {142, kSent, "1", "0"}}},
      {"82 refresh", [](TestSink& s) { s.OnChatListRefreshNeeded(); }, {{142, kSent, "1", "0"}}},
      {"83 thread sync", [](TestSink& s) { s.OnThreadSyncAvailable(1); }, {{62, kSent, "0", "0"}}},
      {"84", [](TestSink& s) { s.OnSyncStarted(); }, {{139, kSent, "0", "0"}}},
      {"85", [](TestSink& s) { s.OnSyncFinished(1); }, {{140, kSent, "0", "0"}}},
      {"86 pinned", [](TestSink& s) { s.OnMessagePinned(kPin); }, {{199, kSent, pin, "0"}}},
      {"87 unpinned", [](TestSink& s) { s.OnMessageUnpinned(kPin); }, {{200, kSent, pin, "0"}}},
      {"88 pin removed", [](TestSink& s) { s.OnPinRemoved(kPin); }, {{202, kSent, pin, "0"}}},
      {"88 pin removed and unpinned",
       [](TestSink& s) { s.OnPinRemoved(kPinAlsoUnpinned); },
       {{200, kSent, pin2, "0"}, {202, kSent, pin2, "0"}}},
      {"89 pin states",
       [](TestSink& s) {
         // Raises 203 once for every pair. The first text of the pair is sent along with the 3;
         // the second, "x" or "y", is not part of the notification.
         s.OnPinStatesChanged(1, 3, {{u"s1", u"x"}, {u"s2", u"y"}});
       },
       {{203, kSent, "s1", "3"}, {203, kSent, "s2", "3"}}},
      {"95 message updated",
       [](TestSink& s) { s.OnMessageUpdated(u"s1", u"m1", 3); },
       {{147, kSent, "3", "t:s1|m1||0|0"}}},
      {"96 send result",
       [](TestSink& s) { s.OnMessageSendResult(u"s1", u"m1", 0x200000001LL, 4); },
       {{148, kSent, "4", "t:s1|m1||1|2"}}},
      {"98 edit result",
       [](TestSink& s) { s.OnMessageEditResult(u"s1", u"m1", 0x300000002LL, 4); },
       {{150, kSent, "4", "t:s1|m1||2|3"}}},
      {"101 message arrived",
       [](TestSink& s) { s.OnMessageArrived(u"s1", u"x1", u"m1"); },
       {{146, kSent, "0", "t:s1|m1|x1|0|0"}}},
      {"106 subscription",
       [](TestSink& s) { s.OnSubscriptionEvent(u"a@x", 9, 1, 2); },
       {{156, kSent, "9", "r:a@x|1|2|0"}}},
      {"109 transfer result",
       [](TestSink& s) { s.OnFileTransferResult(u"s1", u"m1", 0x500000004LL, 7); },
       {{158, kSent, "7", "m:s1|m1|0|0|0|0|4|5"}}},
      {"110 transfer progress",
       [](TestSink& s) { s.OnFileTransferProgress(u"s1", u"m1", 0x500000004LL, 1, 2, 3); },
       {{159, kSent, "0", "m:s1|m1|1|2|3|0|4|5"}}},
      {"111 file state",
       [](TestSink& s) { s.OnFileStateChanged(u"s1", u"m1", 4, 8); },
       {{160, kSent, "8", "m:s1|m1|0|0|0|0|4|0"}}},
      {"112 file progress",
       [](TestSink& s) { s.OnFileProgress(u"f1", u"s1", 40, 5, 6); },
       {{177, kSent, "0", "f0:|f1|s1||40|5|6"}}},
      {"113 download progress",
       [](TestSink& s) { s.OnDownloadProgress(11, 1, 2, 3); },
       {{224, kSent, "11", "p1:1|2|3|0"}}},
      {"114 progress by id",
       [](TestSink& s) { s.OnFileProgressById(u"f1", 40, 5, 6); },
       {{177, kSent, "0", "f1:|f1|||40|5|6"}}},
      {"115 send failed",
       [](TestSink& s) { s.OnMessageSendFailed(u"s1", u"m1", 0x200000001LL); },
       {{148, kSent, "5003", "t:s1|m1||1|2"}}},
      {"116 transfer failed",
       [](TestSink& s) { s.OnFileTransferFailed(u"s1", u"m1", 0x500000004LL); },
       {{158, kSent, "5003", "m:s1|m1|0|0|0|0|4|5"}}},
      {"117 share failed",
       [](TestSink& s) { s.OnFileShareFailed(u"f1", u"s1"); },
       {{177, kSent, "5003", "f10:|f1|s1||100|0|0"}}},
      {"118 upload failed",
       [](TestSink& s) { s.OnFileUploadFailed(u"f1"); },
       {{177, kSent, "5003", "f9:|f1|||100|0|0"}}},
      {"119 download aborted",
       [](TestSink& s) { s.OnDownloadAborted(11); },
       {{224, kSent, "11", "p2:0|0|0|0"}}},
      {"120 download finished",
       [](TestSink& s) { s.OnDownloadFinished(11, 6); },
       {{224, kSent, "11", "p0:0|0|0|6"}}},
      {"121 shared",
       [](TestSink& s) { s.OnFileShared(u"f1", u"s1", 2); },
       {{177, kSent, "2", "f4:|f1|s1||0|0|0"}}},
      {"122 forwarded",
       [](TestSink& s) { s.OnFileForwarded(u"f1", u"n", u"s1", 99, u"m1", 2); },
       {{177, kSent, "2", "f6:s1|f1|n|m1|0|0|0"}}},
      {"123 message file shared, no such file",
       [](TestSink& s) { s.OnMessageFileShared(u"f1", u"s1", u"m1", 99, 2); },
       {}},
      {"124 removed",
       [](TestSink& s) { s.OnFileRemoved(u"f1", u"s1", 2); },
       {{177, kSent, "2", "f7:|f1|s1||0|0|0"}}},
      {"125 upload completed",
       [](TestSink& s) { s.OnFileUploadCompleted(u"f1", u"s1", 2); },
       {{177, kSent, "2", "f9:|f1|s1||100|0|0"}}},
      {"126 share completed",
       [](TestSink& s) { s.OnFileShareCompleted(u"f1", u"s1", 2); },
       {{177, kSent, "2", "f10:|f1|s1||100|0|0"}}},
      {"127 reset",
       [](TestSink& s) { s.OnFileTransferReset(u"f1", u"s1", 2); },
       {{177, kSent, "2", "f11:|f1|s1||0|0|0"}}},
      {"129 files page",
       [](TestSink& s) { s.OnSessionFilesPage(u"s1", 12, 1, 2, 3, 4, 5); },
       {{178, kSent, "12", "st:s1|1||1|2|3|4|5"}}},
      {"130 files by key",
       [](TestSink& s) { s.OnSessionFilesPageByKey(u"s1", u"k", 12, 1, 2, 3, 4, 5); },
       {{178, kSent, "12", "st:s1|1|k|1|2|3|4|5"}}},
      {"132 images page",
       [](TestSink& s) { s.OnSessionImagesPage(u"s1", 12, 1, 2, 3, 4, 5); },
       {{178, kSent, "12", "st:s1|0||1|2|3|4|5"}}},
      {"135 file event",
       [](TestSink& s) { s.OnFileEvent(2, u"f1", u"s1", u"t1"); },
       {{177, kSent, "2", "f12:|f1|s1|t1|0|0|0"}}},
      {"136 deleted",
       [](TestSink& s) { s.OnFileDeleted(u"f1"); },
       {{177, kSent, "0", "f13:||f1||0|0|0"}}},
      {"137 info updated",
       [](TestSink& s) { s.OnFileInfoUpdated(u"f1"); },
       {{177, kSent, "0", "f2:||f1||0|0|0"}}},
      {"138 info removed",
       [](TestSink& s) { s.OnFileInfoRemoved(u"f1"); },
       {{177, kSent, "0", "f3:||f1||0|0|0"}}},
      {"139 message deleted",
       [](TestSink& s) { s.OnMessageDeleted(u"s1", u"m1"); },
       {{152, kSent, "0", "t:s1|m1||0|0"}, {43, kSent, "s1", "0"}}},
      {"141 file edit",
       [](TestSink& s) {
         // One event with two results: 181 answers the request "r1", then 150 reports the message
         // itself. The 3 goes into both, and the 64-bit value 0x200000001 is split into 1 and 2 in
         // the second.
         s.OnFileMessageEditResult(u"r1", 0, 3, 0, 0, u"s1", u"m1", 0x200000001LL);
       },
       {{181, kSent, "r1", "3"}, {150, kSent, "3", "t:s1|m1||1|2"}}},
      {"149 invalidated",
       [](TestSink& s) { s.OnChatListInvalidated(); },
       {{142, kPosted, "0", "0"}}},
      {"150 note",
       [](TestSink& s) { s.OnPersonalNoteResult(u"r1", 4); },
       {{304, kSent, "r1", "4"}}},
      {"151 display", [](TestSink& s) { s.OnDisplaySettingsChanged(2); }, {{161, kSent, "2", "0"}}},
      {"152 redraw",
       [](TestSink& s) { s.OnSessionRedraw(3, u"s1", 1, 2); },
       {{162, kSent, "3", "r:s1|1|2|0"}}},
      {"153 counts",
       [](TestSink& s) { s.OnMessageCountsChanged(3, u"s1", 9); },
       {{163, kSent, "3", "r:s1|9|0|0"}}},
      {"155 message files",
       [](TestSink& s) { s.OnMessageFilesChanged(u"s1", kJids); },
       {{164, kSent, "s1", "l:a@x,b@x,"}}},
      {"157 state 1",
       [](TestSink& s) { s.OnSessionBuddyChanged(u"a@x", 1); },
       {{361, kSent, "a@x", "0"}}},
      {"157 state 3",
       [](TestSink& s) { s.OnSessionBuddyChanged(u"a@x", 3); },
       {{361, kSent, "a@x", "0"}}},
      {"157 state 0", [](TestSink& s) { s.OnSessionBuddyChanged(u"a@x", 0); }, {}},
      {"157 state 4", [](TestSink& s) { s.OnSessionBuddyChanged(u"a@x", 4); }, {}},
      {"158 sessions removed",
       [](TestSink& s) { s.OnSessionsRemoved({u"s1"}); },
       {{137, kSent, "0", "l:s1,"}}},
      {"159 revoked",
       [](TestSink& s) { s.OnMessageRevoked(kChange, 5); },
       {{222, kSent, "5", At(&kChange)}, {43, kSent, "s1", "0"}}},
      {"160 edited",
       [](TestSink& s) { s.OnMessageEdited(kChange, 1); },
       {{225, kSent, At(&kChange), "1"}, {143, kSent, "s1", "0"}}},
      {"160 not changed",
       [](TestSink& s) { s.OnMessageEdited(kChange, 0); },
       {{225, kSent, At(&kChange), "0"}}},
      {"161 changed",
       [](TestSink& s) { s.OnMessageChanged(kTriple, 2); },
       {{147, kSent, "2", "t:s1|m1||1|2"}}},
      {"162 blocked list",
       [](TestSink& s) { s.OnBlockedListChanged(); },
       {{223, kPosted, "0", "0"}, {109, kPosted, "0", "0"}}},
      {"163 blocked",
       [](TestSink& s) { s.OnBuddiesBlocked(kJids); },
       {{223, kSent, "1", "l:a@x,b@x,"},
        {198, kSent, "a@x", "0"},
        {198, kSent, "b@x", "0"},
        {109, kPosted, "0", "0"},
        {142, kPosted, "0", "0"}}},
      {"163 none blocked",
       [](TestSink& s) { s.OnBuddiesBlocked(kNoJids); },
       {{223, kSent, "1", "l:"}, {109, kPosted, "0", "0"}, {142, kPosted, "0", "0"}}},
      {"164 unblocked",
       [](TestSink& s) { s.OnBuddiesUnblocked({u"a@x"}); },
       {{223, kSent, "-1", "l:a@x,"},
        {198, kSent, "a@x", "0"},
        {109, kPosted, "0", "0"},
        {142, kPosted, "0", "0"}}},
      {"167 giphy list",
       [](TestSink& s) { s.OnGiphyListResult(kGiphy); },
       {{226, kSent, At(&kGiphy), "0"}}},
      {"168 giphy search",
       [](TestSink& s) { s.OnGiphySearchResult(kGiphy); },
       {{228, kSent, At(&kGiphy), "0"}}},
      {"169 reaction",
       [](TestSink& s) { s.OnReactionChanged(u"1", u"2", u"3", u"4"); },
       {{229, kSent, "q:4|2|3|1", "0"}}},
      {"170 giphy file",
       [](TestSink& s) { s.OnGiphyFileDownloaded(kGiphyFile); },
       {{227, kSent, At(&kGiphyFile), "0"}}},
      {"176 notice", [](TestSink& s) { s.OnBuddyNotice(u"a@x", 12); }, {{248, kSent, "a@x", "12"}}},
      {"177 conference",
       [](TestSink& s) { s.OnConferenceEvent(kConference); },
       {{251, kSent, At(&kConference), "0"}}},
      {"178 starred sessions",
       [](TestSink& s) { s.OnStarredSessionsChanged(); },
       {{306, kSent, "0", "0"}, {142, kSent, "1", "0"}}},
      {"179 custom group failed",
       [](TestSink& s) { s.OnCustomGroupResult(kCustomFailed); },
       {{369, kSent, "c3:g1|name|req|a@x", "0"}}},
      {"179 custom group ok", [](TestSink& s) { s.OnCustomGroupResult(kCustomOk); }, {}},
      // Both results reach 369 as the one record its handlers read.
      {"181 members failed",
       [](TestSink& s) { s.OnCustomGroupMembersResult(kCustomFailed); },
       {{369, kSent, "c3:g1|name|req|a@x", "0"}}},
      {"181 members ok", [](TestSink& s) { s.OnCustomGroupMembersResult(kCustomOk); }, {}},
      {"183 watch list",
       [](TestSink& s) {
         // Given out of order and with a jid twice, so the row shows that the handlers get a
         // sorted set without duplicates.
         s.OnAlertWatchListChanged({u"b@x", u"a@x", u"a@x"});
       },
       {{208, kSent, "set:a@x,b@x,", "0"}}},
      {"184 available",
       [](TestSink& s) { s.OnAlertBuddyAvailable(u"a@x", 1); },
       {{207, kSent, "a@x", "0"}, {208, kSent, "set:a@x,", "0"}}},
      {"185 added",
       [](TestSink& s) { s.OnAlertWatchAdded(kJids, 1); },
       {{208, kSent, "set:a@x,b@x,", "0"}}},
      {"185 not added", [](TestSink& s) { s.OnAlertWatchAdded(kJids, 0); }, {}},
      {"186 removed",
       [](TestSink& s) { s.OnAlertWatchRemoved(kJids, 1); },
       {{208, kSent, "set:a@x,b@x,", "0"}}},
      {"191 shared file",
       [](TestSink& s) { s.OnSharedFileChanged(1, u"f1", 2); },
       {{360, kSent, "f1", "0"}}},
      {"194 state 0",
       [](TestSink& s) { s.OnChatServiceStateChanged(0); },
       {{161, kSent, "0", "0"}}},
      {"194 state 1",
       [](TestSink& s) { s.OnChatServiceStateChanged(1); },
       {{166, kSent, "0", "0"}}},
      {"194 state 2",
       [](TestSink& s) { s.OnChatServiceStateChanged(2); },
       {{167, kSent, "0", "0"}}},
      {"194 state 4",
       [](TestSink& s) { s.OnChatServiceStateChanged(4); },
       {{269, kPosted, "0", "0"}}},
      {"194 state 5", [](TestSink& s) { s.OnChatServiceStateChanged(5); }, {}},
      {"1 initialized", [](TestSink& s) { s.OnMessengerInitialized(); }, {}},
      {"51 group result keeps the default", [](TestSink& s) { s.OnCreateGroupResult({}); }, {}},
  };
}

TEST_F(MessengerSinkTest, EachEventRaisesItsNotifications) {
  for (const SinkRow& row : TableRows()) {
    // Adds the row's name to any failure below, which is needed because all rows fail at the same
    // source line.
    SCOPED_TRACE(row.name);
    // The rows share one sink and run in table order, so a new row must not leave state behind
    // that changes what a later one raises.
    EXPECT_EQ(Run(row.call), row.expected);
  }
}

// The shared vocabulary of the backend sinks, for the ids the messenger rows raise: which
// rows may raise each id, and whether sent (s), posted (p) or either (e). Written from the
// table of ids, not from the event list, so the two tables check each other.
const std::map<UINT, const char*>& SharedIdTable() {
  // An item is a row number followed by a letter. For 109, "5p" and "62s" mean that row 5 posts it
  // while row 62 sends it. The letter e is for ids that travel both ways: 142 is posted by the
  // chat list row and sent by the reload row.
  static const std::map<UINT, const char*> table = {
      {43, "38p 39p 40p 42p 47p 48p 49p 139s 159s"},
      {45, "102s"},
      {54, "39s 40s 42s 47s 48s 49s"},
      {56, "74p"},
      {57, "74s"},
      {58, "166s"},
      {59, "74s"},
      {60, "45p"},
      {61, "50s"},
      {62, "83s"},
      {106, "2s"},
      {107, "3s"},
      {108, "4p 156p"},
      {109, "5p 19p 62s 162p 163p 164p"},
      {110, "8s 20s 28s"},
      {111, "26s 27s"},
      {112, "31s"},
      {113, "32s"},
      {114, "35s"},
      {115, "30s 34s"},  // row 34 raises it through row 30
      {117, "28s 29s 48s"},
      {118, "17s 19s 28s"},
      {119, "156s"},
      {120, "38p"},
      {121, "37s"},
      {137, "158s"},
      {138, "165s"},
      {139, "84s"},
      {140, "85s"},
      {142, "19e 71e 74e 81e 82e 149e 163e 164e 178e"},
      {143, "72s 76s 160s"},
      {146, "101s"},
      {147, "95s 123s 161s"},
      {148, "96s 115s"},
      {150, "98s 141s"},
      {151, "104s 105s"},
      {152, "139s"},
      {153, "81s"},
      {156, "106s"},
      {158, "109s 116s"},
      {159, "110s"},
      {160, "111s"},
      {161, "151s 194s"},
      {162, "152s"},
      {163, "153s"},
      {164, "155s"},
      {166, "194s"},
      {167, "194s"},
      {177, "112s 114s 117s 118s 121s 122s 123s 124s 125s 126s 127s 135s 136s 137s 138s 140s"},
      {178, "129s 130s 132s"},
      {181, "141s"},
      {197, "10s 11s"},
      {198, "13s 24s 163s 164s"},
      {199, "86s"},
      {200, "87s 88s"},
      {202, "88s"},
      {203, "89s"},
      {204, "90s"},
      {206, "182p"},
      {207, "184s"},
      {208, "182s 183s 184s 185s 186s"},
      {210, "12s"},
      {211, "14s"},
      {213, "20s"},
      {214, "15s"},
      {216, "16s"},
      {217, "17s"},
      {218, "18s"},
      {220, "21s 22s"},
      {222, "159s"},
      {223, "162e 163e 164e"},
      {224, "113s 119s 120s"},
      {225, "160s"},
      {226, "167s"},
      {227, "170s"},
      {228, "168s"},
      {229, "169s"},
      {230, "172s"},
      {244, "79p"},
      {245, "45s 50s"},
      {246, "9s"},
      {248, "176s"},
      {251, "177s"},
      {269, "194p"},
      {277, "73s"},
      {285, "25s"},
      {304, "150s"},
      {306, "178s"},
      {307, "75s"},
      {308, "78s"},
      {320, "62s"},
      {360, "191s"},
      {361, "157s"},
      {369, "179s 181s"},
      {397, "63s"},
      {398, "64s"},
      {399, "66s"},
      {400, "65s"},
  };
  return table;
}

// The rows and ways the shared table allows for an id: row -> 's', 'p' or 'e'.
std::map<int, char> AllowedRaisers(const char* spec) {
  // A row listed twice for the same id would keep the letter of its last item.
  std::map<int, char> allowed;
  // Splits at blanks. std::stoi reads the digits and stops at the letter, and back() takes that
  // letter, so "38p" becomes 38 with 'p'.
  std::istringstream in(spec);
  std::string item;
  while (in >> item) allowed[std::stoi(item)] = item.back();
  return allowed;
}

TEST_F(MessengerSinkTest, EveryIdTravelsAsTheSharedTableSays) {
  // Checks in one direction: whatever a row raises must be allowed by the shared table. An entry
  // of that table which no row raises is not reported here.
  for (const SinkRow& row : TableRows()) {
    SCOPED_TRACE(row.name);
    // Takes the number at the start of the name, so the different cases of an event, such as the
    // four rows that begin with 157, are all checked against the same entry.
    const int number = std::stoi(row.name);
    for (const Delivery& d : Run(row.call)) {
      auto entry = SharedIdTable().find(d.id);
      if (entry == SharedIdTable().end()) {
        ADD_FAILURE() << "id " << d.id << " is raised but not in the shared table";
        // Goes on with the next delivery after a failure, as there is no entry to read for this
        // one and the remaining deliveries should still be checked.
        continue;
      }
      const std::map<int, char> allowed = AllowedRaisers(entry->second);
      auto raiser = allowed.find(number);
      if (raiser == allowed.end()) {
        ADD_FAILURE() << "id " << d.id << " is not raised by row " << number;
        continue;
      }
      // An e accepts both ways, so for those rows just the id and the row number are checked here;
      // how it travels is checked by the row's own expectation.
      if (raiser->second != 'e') {
        EXPECT_EQ(d.how == kSent ? 's' : 'p', raiser->second) << "id " << d.id;
      }
    }
  }
}

TEST_F(MessengerSinkTest, ReconnectClosesTheReminderGateUntilTheDelayRunsAgain) {
  CToasterMgr* toaster = CToasterMgr::GetInstance();
  // The toaster manager is shared by the whole process, so the gate is opened explicitly.
  // Otherwise the check after the reconnect could pass on a gate that was never open.
  toaster->SetReminderGate();
  EXPECT_EQ(Run([](TestSink& s) { s.OnReconnecting(); }),
            (std::vector<Delivery>{{106, kSent, "0", "0"}}));
  EXPECT_FALSE(toaster->IsReminderGateSet());
  // A closed gate does not hold back everything: kind 7 is stopped while kind 1 still passes.
  EXPECT_FALSE(toaster->PassesReminderGate(7));
  EXPECT_TRUE(toaster->PassesReminderGate(1));
  EXPECT_EQ(sink.stops, 1);

  // Only a successful connection restarts the delay; every code is reported.
  EXPECT_EQ(Run([](TestSink& s) { s.OnConnectionStateChanged(17); }),
            (std::vector<Delivery>{{107, kSent, "17", "0"}}));
  // Code 17 is reported through 107 but is not a success, so the counter has not moved.
  EXPECT_EQ(sink.restarts, 0);
  EXPECT_EQ(Run([](TestSink& s) { s.OnConnectionStateChanged(0); }),
            (std::vector<Delivery>{{107, kSent, "0", "0"}}));
  EXPECT_EQ(Run([](TestSink& s) { s.OnConnectionStateChanged(0); }),
            (std::vector<Delivery>{{107, kSent, "0", "0"}}));
  // Both successful connections count, the second one although nothing changed in between: the
  // sink restarts the delay whenever it is told of code 0.
  EXPECT_EQ(sink.restarts, 2);
  EXPECT_FALSE(toaster->IsReminderGateSet()) << "the gate opens only when the delay expires";
}

TEST_F(MessengerSinkTest, DisabledAccountsAreMarkedWhereTheMessengerKnowsThem) {
  sink.messenger = &messenger;
  // Three cases meet in the calls below: a@x is active, b@x is disabled and c@x is unknown to the
  // messenger. 118 is expected for b@x alone, while the member list in 217 still names all three.
  messenger.Add(u"a@x", u"Ann", BuddyAccount_Active);
  messenger.Add(u"b@x", u"Bob", BuddyAccount_Disabled);
  EXPECT_EQ(
      Run([](TestSink& s) {
        s.OnBuddyGroupMembersRemoved(u"g1", {u"a@x", u"b@x", u"c@x"});
      }),
      (std::vector<Delivery>{{217, kSent, "g1", "l:a@x,b@x,c@x,"}, {118, kSent, "b@x", "0"}}));
  // An empty member list is still announced, with "l:" and no mark for any account.
  EXPECT_EQ(Run([](TestSink& s) { s.OnBuddyGroupMembersRemoved(u"g1", {}); }),
            (std::vector<Delivery>{{217, kSent, "g1", "l:"}}));

  // The disabled account sits in the second group, so finding it takes a walk through all the
  // groups and not just the first.
  const std::vector<BuddyListEntry> entries = {{u"g1", {u"a@x"}}, {u"g2", {u"b@x", u"c@x"}}};
  // The flag of the call turns up as the second value of 109: 1 here and 0 in the next call. The
  // mark for b@x is the same in both, and it comes first because it is sent while the other two
  // are posted.
  EXPECT_EQ(Run([&](TestSink& s) { s.OnBuddyListLoaded(entries, 1); }),
            (std::vector<Delivery>{
                {118, kSent, "b@x", "0"}, {109, kPosted, "0", "1"}, {142, kPosted, "0", "0"}}));
  EXPECT_EQ(Run([&](TestSink& s) { s.OnBuddyListLoaded(entries, 0); }),
            (std::vector<Delivery>{
                {118, kSent, "b@x", "0"}, {109, kPosted, "0", "0"}, {142, kPosted, "0", "0"}}));

  // One change gives three notifications in a fixed order. The 3 goes with 117 alone, and 110 has
  // an empty name field here, unlike the picture and info events, which fill it in.
  EXPECT_EQ(
      Run([](TestSink& s) { s.OnBuddyContactChanged(u"b@x", 3); }),
      (std::vector<Delivery>{
          {117, kSent, "3", "q:b@x|||"}, {110, kSent, "0", "q:b@x|||"}, {118, kSent, "b@x", "0"}}));

  // Without a messenger nobody can be recognised as disabled, so 118 falls away, but the posted
  // refreshes must still go out.
  sink.messenger = nullptr;
  EXPECT_EQ(Run([&](TestSink& s) { s.OnBuddyListLoaded(entries, 1); }),
            (std::vector<Delivery>{{109, kPosted, "0", "1"}, {142, kPosted, "0", "0"}}));
}

TEST_F(MessengerSinkTest, ABuddysNewPictureIsReloadedAndItsNameSent) {
  sink.messenger = &messenger;
  messenger.Add(u"p@x", u"Pia", BuddyAccount_Active, true);
  // The image manager is global and its counts may already be above zero from other work, so the
  // test compares the growth and not an absolute number.
  unsigned before = Skarn::_TKUIImgMgr.GetReloadCount(u"C:\\pics\\a.png");
  EXPECT_EQ(Run([](TestSink& s) { s.OnBuddyPictureChanged(u"p@x"); }),
            (std::vector<Delivery>{{110, kSent, "0", "q:p@x|Pia||"}}));
  // Exactly one more reload. The path comes from the buddy itself, so this also shows that the
  // sink asked the messenger for it.
  EXPECT_EQ(Skarn::_TKUIImgMgr.GetReloadCount(u"C:\\pics\\a.png"), before + 1);
}

TEST_F(MessengerSinkTest, BuddyInfoChangeRefreshesTheBuddyTheMessengerKnows) {
  sink.messenger = &messenger;
  messenger.Add(u"a@x", u"Ann", BuddyAccount_Active);
  // The two numbers travel as a pair with 213. Since the messenger knows the buddy, 110 follows
  // with the name, and the refresh logged below is a forced one, "a@x/1".
  EXPECT_EQ(
      Run([](TestSink& s) { s.OnBuddyInfoChanged(u"a@x", 4, -5); }),
      (std::vector<Delivery>{{213, kSent, "a@x", "pair:4,-5"}, {110, kSent, "0", "q:a@x|Ann||"}}));
  EXPECT_EQ(messenger.refreshes, (std::vector<std::string>{"a@x/1"}));
  // For a jid the messenger does not know the change itself is still announced, but there is no
  // name to send and 110 is left out.
  EXPECT_EQ(Run([](TestSink& s) { s.OnBuddyInfoChanged(u"z@x", 1, 2); }),
            (std::vector<Delivery>{{213, kSent, "z@x", "pair:1,2"}}));

  // A contact request refreshes its sender quietly (flag 0), then the lists update later.
  messenger.refreshes.clear();
  Run([](TestSink& s) { s.OnContactRequestReceived(u"a@x", 0); });
  // An empty jid must not lead to a refresh, so the log below still holds the single entry of the
  // call before.
  Run([](TestSink& s) { s.OnContactRequestReceived(u"", 0); });
  EXPECT_EQ(messenger.refreshes, (std::vector<std::string>{"a@x/0"}));
}

TEST_F(MessengerSinkTest, OwnStatusChangeIsPostedAndOthersAreSent) {
  // Stays unconnected for the first two calls, which cover the states in which the sink cannot
  // tell whose status changed. In both it has to raise nothing.
  TestBuddy me(u"me@x", u"Me", 0);
  EXPECT_TRUE(Run([](TestSink& s) { s.OnBuddyStatusChanged(u"me@x"); }).empty()) << "no messenger";
  sink.messenger = &messenger;
  EXPECT_TRUE(Run([](TestSink& s) { s.OnBuddyStatusChanged(u"me@x"); }).empty())
      << "nobody signed in";
  messenger.myself = &me;
  // The jid equals that of the signed-in buddy, so the change becomes the posted 108 without any
  // jid.
  EXPECT_EQ(Run([](TestSink& s) { s.OnBuddyStatusChanged(u"me@x"); }),
            (std::vector<Delivery>{{108, kPosted, "0", "0"}}));
  // a@x was never added to the messenger and is announced all the same, so the choice rests on the
  // comparison with the user's own jid and not on a lookup.
  EXPECT_EQ(Run([](TestSink& s) { s.OnBuddyStatusChanged(u"a@x"); }),
            (std::vector<Delivery>{{119, kSent, "0", "q:a@x|||"}}));
}

TEST_F(MessengerSinkTest, AddContactCodesMapToTheSessionNotice) {
  // The expected value is kept as text, as that is how the recorder stores it. Codes 424, 425 and
  // 426 have values of their own; 0 and 500 both give "6", so the remaining codes share one value.
  struct Case {
    int code;
    const char* mapped;
  };
  for (const Case& c :
       {Case{424, "4"}, Case{425, "3"}, Case{426, "5"}, Case{0, "6"}, Case{500, "6"}}) {
    SCOPED_TRACE(c.code);
    // Declared inside the loop, so a session read in one round cannot satisfy the check of the
    // next.
    std::u16string session;
    // Reads the session while the record is being delivered. The pointer is not kept, since the
    // record belongs to the sender.
    recorder->onDelivery = [&](UINT id, WPARAM, LPARAM v2) {
      if (id == kNotifySessionNotice)
        session = reinterpret_cast<const tagSessionNotifyParam*>(v2)->sessionId;
    };
    const std::vector<Delivery> got = Run([&](TestSink& s) {
      s.OnAddContactResult({u"e@x", u"s7", 0}, c.code);
    });
    // Must be fatal, because the lines below index both deliveries.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].id, kNotifySessionNotice);
    EXPECT_EQ(got[0].how, kSent);
    EXPECT_EQ(got[0].v1, c.mapped);
    // The posted 60 carries the code as it came, while the sent notice has the mapped one: for 424
    // that is "4" in the first delivery and "424" in the second.
    EXPECT_EQ(got[1], (Delivery{60, kPosted, "0", std::to_string(c.code)}));
    EXPECT_EQ(session, u"s7");
  }
}

TEST_F(MessengerSinkTest, InvitationSentOnlyWithCodeZero) {
  tagSessionNotifyParam sent;
  sent.code = 0;
  sent.sessionId = u"s1";
  const tagSessionNotifyParam pending;  // keeps its default code
  // Both notifications are expected with the address of the caller's own record, so the handlers
  // read that very object and may do so during the call alone.
  EXPECT_EQ(Run([&](TestSink& s) { s.OnInvitationSent(sent); }),
            (std::vector<Delivery>{{61, kSent, "0", At(&sent)}, {245, kSent, "0", At(&sent)}}));
  // A record left at its default code counts as not sent, so neither of the two ids may be raised.
  EXPECT_TRUE(Run([&](TestSink& s) { s.OnInvitationSent(pending); }).empty());
}

TEST_F(MessengerSinkTest, PinHistoryFailureGivesUpTheAnchor) {
  LONGLONG seen = 0;
  // The delivery text for this id holds an address and not the number behind it, so the hook
  // follows the pointer while it is good.
  recorder->onDelivery = [&](UINT id, WPARAM, LPARAM v2) {
    if (id == kNotifyPinHistorySynced) seen = *reinterpret_cast<const LONGLONG*>(v2);
  };
  // The value needs more than 32 bits, so a sink that cut it down on the way would be noticed.
  Run([](TestSink& s) { s.OnPinHistorySynced(1, 0, u"s1", 0, 0x123456789LL); });
  EXPECT_EQ(seen, 0x123456789LL);
  // The same call with the second argument set to 1, which marks the failure. The handlers then
  // get -1 in place of the anchor.
  Run([](TestSink& s) { s.OnPinHistorySynced(1, 1, u"s1", 0, 0x123456789LL); });
  EXPECT_EQ(seen, -1);
}

TEST_F(MessengerSinkTest, MessageStateTravelsAsBlockAndCopy) {
  // Fills some fields at both ends of the record, a text, an array slot and the block, and leaves
  // others at their defaults, so fields that were mixed up or skipped would show in the text.
  MessageStateRecord event;
  event.value = 3;
  event.sessionId = u"s1";
  event.time = 0x700000001LL;
  event.messageId = u"m1";
  event.values[3] = 9;
  event.text3 = u"t3";
  event.block[0] = -1;
  event.block[2] = 8;
  std::string seen;
  recorder->onDelivery = [&](UINT id, WPARAM v1, LPARAM v2) {
    // The hook runs for any subscribed id, so it must return before it casts values that belong to
    // another notification.
    if (id != kNotifyMessageStateEvent) return;
    // The two values are two different objects: the first points to the block of ints, the second
    // to a record with the remaining fields.
    const int* block = reinterpret_cast<const int*>(v1);
    const auto* copy = reinterpret_cast<const tagMsgStateCopy*>(v2);
    std::ostringstream out;
    out << block[0] << "," << block[1] << "," << block[2] << " " << copy->value << " "
        << U8(copy->sessionId) << " " << copy->time << " " << U8(copy->messageId) << " "
        << copy->values[3] << " " << U8(copy->text3);
    seen = out.str();
  };
  // Both events go through the same checks by way of a pointer to member, as they have to raise
  // the same notification with the same content.
  for (auto call : {&TestSink::OnMeetingChatEvent, &TestSink::OnCallChatEvent}) {
    // Without this the second event could pass on the text that the first one left behind.
    seen.clear();
    Run([&](TestSink& s) { (s.*call)(event); });
    // block[1] was never set and reads 0. The time 0x700000001 is 7 times 4294967296 plus 1, which
    // is 30064771073, so the copy carries all 64 bits.
    EXPECT_EQ(seen, "-1,0,8 3 s1 30064771073 m1 9 t3");
  }
}

TEST_F(MessengerSinkTest, TransferResultKindFollowsTheState) {
  struct Case {
    int state;
    const char* kind;
  };
  // Each of the four states has its own event kind: uploaded 5, downloaded 8, canceled 12 and
  // failed 14.
  for (const Case& c : {Case{FileTransfer_Uploaded, "f5"}, Case{FileTransfer_Downloaded, "f8"},
                        Case{FileTransfer_Canceled, "f12"}, Case{FileTransfer_Failed, "f14"}}) {
    SCOPED_TRACE(c.state);
    FileTransferResult result;
    result.state = c.state;
    result.fileId = u"f1";
    result.localPath = u"C:\\d\\f1";
    // Given with s2 first; the expected text below has s1 first, so the handlers see them sorted.
    result.sharedSessions = {u"s2", u"s1"};
    // The expected text shows just that a record is attached, so its address is taken here and
    // compared below.
    const void* seenRecord = nullptr;
    recorder->onDelivery = [&](UINT, WPARAM, LPARAM v2) {
      seenRecord = reinterpret_cast<const tagFileEventInfo*>(v2)->backendRecord;
    };
    EXPECT_EQ(
        Run([&](TestSink& s) { s.OnFileTransferCompleted(result); }),
        (std::vector<Delivery>{
            {177, kSent, "0", std::string(c.kind) + ":||f1|C:\\d\\f1|0|0|0|set s1|set s2|rec"}}));
    // The record handed on is the caller's own result, not a copy, so a handler must not keep the
    // pointer after the delivery.
    EXPECT_EQ(seenRecord, &result);
  }
  FileTransferResult other;
  // Not one of the four states above, and it has no kind to map to, so nothing may be raised.
  other.state = 9;
  EXPECT_TRUE(Run([&](TestSink& s) { s.OnFileTransferCompleted(other); }).empty());
}

TEST_F(MessengerSinkTest, AlertWatchListIsSentOnlyWhenNotEmpty) {
  EXPECT_TRUE(Run([](TestSink& s) { s.OnAlertWatchListLoaded(); }).empty()) << "no messenger";
  sink.messenger = &messenger;
  // The messenger is there now and reports success with an empty list, which is still no reason to
  // notify.
  EXPECT_TRUE(Run([](TestSink& s) { s.OnAlertWatchListLoaded(); }).empty());
  // With one jid in the list there are two notifications: 208 brings the set itself during the
  // call, and 206 follows by post without any values.
  messenger.watchList = {u"a@x"};
  EXPECT_EQ(Run([](TestSink& s) { s.OnAlertWatchListLoaded(); }),
            (std::vector<Delivery>{{208, kSent, "set:a@x,", "0"}, {206, kPosted, "0", "0"}}));
}

TEST_F(MessengerSinkTest, BuddySearchWatchersHearTheirEventsUntilTheyExpire) {
  sink.messenger = &messenger;
  sink.app = &app;
  messenger.Add(u"a@x", u"Ann", BuddyAccount_Active);
  std::vector<std::string> heard;
  // The name is copied into the callback but the log is captured by reference, so the log is
  // declared before the watchers. A line holds the name, the kind, the id and the value, then a
  // letter for each of the three pointers that is not null.
  auto makeWatcher = [&](std::string name) {
    return std::make_shared<CBuddySearchWatcher>([&heard, name](IKavoMessenger* m, void* contacts,
                                                                void* phones,
                                                                const tagBuddySearchEvent& e) {
      heard.push_back(name + " " + std::to_string(e.kind) + " " + U8(std::u16string(e.id)) + " " +
                      std::to_string(e.value) + (m ? " m" : "") + (contacts ? " c" : "") +
                      (phones ? " p" : ""));
    });
  };
  auto byType = makeWatcher("type");
  auto byPhone = makeWatcher("phone");
  auto expired = makeWatcher("gone");
  sink.AddBuddySearchWatcher(CYLPTUIMessengerSink::BuddySearchByType, byType);
  sink.AddBuddySearchWatcher(CYLPTUIMessengerSink::BuddySearchByType, expired);
  sink.AddBuddySearchWatcher(CYLPTUIMessengerSink::BuddySearchByPhone, byPhone);
  // Drops the test's own reference before any event. A sink that held a counted reference would
  // keep this watcher alive, and "gone" would turn up in the log.
  expired.reset();

  // Needs the connected messenger, where a@x is known. This event reaches the watchers of both
  // searches with kind 0, while the two results after it go with kind 1 to the watcher of their
  // own search.
  Run([](TestSink& s) { s.OnBuddyInfoChanged(u"a@x", 0, 0); });
  Run([](TestSink& s) { s.OnSearchBuddyByTypeResult(u"r1", 3); });
  Run([](TestSink& s) { s.OnSearchBuddyByPhoneResult(u"r2", 4); });
  // The order matters: for the shared event the type watcher is told before the phone watcher. No
  // line ends in " p", so the third pointer was null in all of them.
  EXPECT_EQ(heard, (std::vector<std::string>{"type 0 a@x 0 m c", "phone 0 a@x 0 m c",
                                             "type 1 r1 3 m c", "phone 1 r2 4 m c"}));
}

TEST_F(MessengerSinkTest, WebAddressOpensThroughTheAppModule) {
  // With no app module connected the call has to return without doing anything.
  Run([](TestSink& s) { s.OnOpenWebAddress(1, 2, u"https://x", 3); });
  sink.app = &app;
  Run([](TestSink& s) { s.OnOpenWebAddress(1, 2, u"https://x", 3); });
  // The sink opens the address with kind 5, whatever numbers came with the event; 1, 2 and 3 do
  // not appear.
  EXPECT_EQ(app.opened, (std::vector<std::string>{"5 https://x"}));
}

TEST_F(MessengerSinkTest, NetworkPathTestAnswersLocalPathsAtOnce) {
  // An empty path and a null one are both answered with 0 and must not reach any check of the
  // path.
  EXPECT_EQ(sink.IsNetworkPathReachable(u""), 0);
  EXPECT_EQ(sink.IsNetworkPathReachable(nullptr), 0);
  // The test creates no such file, and no wait for a worker is needed: a path with a drive letter
  // is answered with 1 within the call.
  EXPECT_EQ(sink.IsNetworkPathReachable(u"C:\\tmp\\file.txt"), 1);
  EXPECT_EQ(sink.IsNetworkPathReachable(u"\\\\server"), 1)
      << "a UNC path without a share names no root";
}

// A file on the share "\\files\docs" of a fresh data root.
// The pin events that carry a failure show a tip on the main window before their
// notification; the tip manager's sink tells what was shown, in the order of deliveries.
class MessengerSinkTipTest : public MessengerSinkTest, public INewTipXWndMgrActionSink {
 protected:
  void SetUp() override {
    MessengerSinkTest::SetUp();
    // Tips are real windows that need the resource library, so this and the resource module below
    // are set up before any row runs.
    ASSERT_TRUE(QuarnStartup(pt::test::ResourceLibrary(), 0));
    DuiLib::CPaintManagerUI::SetResourceDll(
        reinterpret_cast<HINSTANCE>(pt::test::ResourceLibrary()));
    // From here on the tip manager reports to this object, which is why TearDown has to take the
    // pointer back.
    CNewTipXWndMgr::GetInstance()->SetManagerSink(this);
    // Ids and tips go into the same list, so the list shows which of the two came first.
    recorder->onDelivery = [this](UINT id, WPARAM, LPARAM) {
      events.push_back(std::to_string(id));
    };
  }
  void TearDown() override {
    // The sink is taken away before the tips are destroyed, so the manager no longer calls into a
    // fixture that is being taken down.
    CNewTipXWndMgr::GetInstance()->SetManagerSink(nullptr);
    CNewTipXWndMgr::GetInstance()->DestroyAll();
    DuiLib::CPaintManagerUI::SetResourceDll(nullptr);
    QuarnShutdown();
    MessengerSinkTest::TearDown();
  }
  // OnTipText gets just the text, so the tip is remembered here for its other properties. This
  // relies on the manager preparing a tip before it sets the text.
  void OnTipPrepared(CAutoCloseTooltipWithXWnd* tip) override { prepared = tip; }
  int ShowPendingTip(CNewTipXWndMgr*, TipRequest*) override { return 1; }
  void GetTipZOrder(CAutoCloseTooltipWithXWnd*, HWND*, UINT*) override {}
  void OnTipText(const Vrel::CString& text) override {
    std::ostringstream out;
    // A timer that is not running reads as 0. The words for the close button, the key and
    // persistence are added when they apply, so a tip with neither key nor persistence ends after
    // " close".
    out << "tip " << U8(text) << " kind " << AutoCloseTooltipTestApi::GetTipType(*prepared)
        << " timeout "
        << (AutoCloseTooltipTestApi::GetAutoCloseTimer(*prepared).IsRunning()
                ? AutoCloseTooltipTestApi::GetAutoCloseTimer(*prepared).GetElapse()
                : 0)
        << (prepared->IsCloseButtonVisible() ? " close" : "")
        << (prepared->GetKey().IsEmpty() ? "" : " keyed")
        << (AutoCloseTooltipTestApi::IsPersistent(*prepared) ? " kept" : "");
    events.push_back(out.str());
  }
  void OnTipDestroyed(CAutoCloseTooltipWithXWnd*) override {}

  CAutoCloseTooltipWithXWnd* prepared = nullptr;
  std::vector<std::string> events;
};

TEST_F(MessengerSinkTipTest, FailedPinEventsShowTheirTipBeforeTheirNotification) {
  // A result other than zero is what makes a pin event a failure; the records used by the rows
  // with flag 0 leave it at its default.
  PinEventRecord failed;
  failed.result = 1;
  // Copied after the result was set, so this record is both failed and unpinned.
  PinEventRecord failedAlsoUnpinned = failed;
  failedAlsoUnpinned.alsoUnpinned = 1;
  // Builds the line that OnTipText would write: kind 2, closed after 3000 ms, with a close button,
  // neither keyed nor kept. The wording comes from the resource library, so the test follows it
  // when a text changes.
  auto tip = [](UINT textId) {
    return "tip " + pt::Utf16ToUtf8(std::u16string(Skarn::LoadResStringEx(textId, -1))) +
           " kind 2 timeout 3000 close";
  };
  // Hides the SinkRow of the main table inside this test. It expects lines from the events list,
  // where tips and ids are mixed, and not deliveries.
  struct SinkRow {
    const char* name;
    std::function<void(TestSink&)> call;
    std::vector<std::string> events;
  };
  // The failed event comes next to the successful one for each id, so a tip shown without a
  // failure would be caught. The removed pin that is also unpinned raises two notifications but
  // shows one tip, ahead of both.
  const SinkRow rows[] = {
      {"86 failed", [&](TestSink& s) { s.OnMessagePinned(failed); }, {tip(14269), "199"}},
      {"86 flag 0", [](TestSink& s) { s.OnMessagePinned(kPin); }, {"199"}},
      {"87 failed", [&](TestSink& s) { s.OnMessageUnpinned(failed); }, {tip(14272), "200"}},
      {"87 flag 0", [](TestSink& s) { s.OnMessageUnpinned(kPin); }, {"200"}},
      {"88 failed, also unpinned",
       [&](TestSink& s) { s.OnPinRemoved(failedAlsoUnpinned); },
       {tip(14279), "200", "202"}},
      {"88 flag 0", [](TestSink& s) { s.OnPinRemoved(kPin); }, {"202"}},
      {"90 failed",
       [](TestSink& s) { s.OnPinHistorySynced(1, 1, u"s1", 0, 5); },
       {tip(14283), "204"}},
      {"90 flag 0", [](TestSink& s) { s.OnPinHistorySynced(1, 0, u"s1", 0, 5); }, {"204"}},
  };
  for (const SinkRow& row : rows) {
    SCOPED_TRACE(row.name);
    // SetUp's hook and OnTipText keep adding to this list, and Run does not clear it as it does
    // the deliveries.
    events.clear();
    Run(row.call);
    EXPECT_EQ(events, row.events);
    // Ends the tip of this row, so the next one does not start with a tip already open.
    CNewTipXWndMgr::GetInstance()->DestroyAll();
  }
}

class NetworkPathTest : public MessengerSinkTest {
 protected:
  void SetUp() override {
    MessengerSinkTest::SetUp();
    // The folder for the server "files" and its share "docs" lies under "unc" in the data root,
    // which is where the path below leads.
    std::filesystem::create_directories(root.root() + "/unc/files/docs");
    std::ofstream(root.root() + "/unc/files/docs/a.txt") << "a";
  }
  void TearDown() override {
    // The server has to be let go before the wait: a worker still held there could not finish, and
    // the next line would block.
    pt::testing::SetServerSlow(u"files", false);
    CYLPTUIMessengerSinkTestApi::WaitForNetworkChecks();
    MessengerSinkTest::TearDown();
  }
  // Makes the call and answers the thread that was held at the slow server meanwhile.
  // Should that be the UI thread itself, the server is let go, so that the test reports it
  // instead of hanging.
  DWORD HeldThreadDuring(const std::function<void()>& call) {
    // Read here and not in the lambda, where it would give the id of the watchdog.
    const DWORD uiThread = GetCurrentThreadId();
    DWORD held = 0;
    // Started before the call, because a call held at the server would leave nobody to release it.
    // The helper needs a call that does reach the slow server, since the watchdog waits for one.
    std::thread watchdog([&] {
      held = pt::testing::WaitForCallAtSlowServer(u"files");
      if (held == uiThread) pt::testing::SetServerSlow(u"files", false);
    });
    call();
    // The join makes the watchdog's write to held visible here, so reading it afterwards is not a
    // race.
    watchdog.join();
    return held;
  }
  // A member, so the folder outlives TearDown and with it the wait for the last worker.
  pt::test::DataRootScope root;
  const WCHAR* const path = u"\\\\files\\docs\\a.txt";
};

// The server does not answer: the call that asks about it returns at once, the UI thread
// goes on pumping, and the answer is taken in once the server has answered the worker.
TEST_F(NetworkPathTest, AServerThatDoesNotAnswerNeverHoldsTheUiThread) {
  pt::testing::SetServerSlow(u"files", true);
  // Starts at a value the sink does not return, so an answer that was never set could not be taken
  // for "unreachable".
  int answer = -1;
  // The thread held at the server must be another one than the caller, which shows that the file
  // check runs on a worker.
  EXPECT_NE(HeldThreadDuring([&] { answer = sink.IsNetworkPathReachable(path); }),
            GetCurrentThreadId());
  EXPECT_EQ(answer, 0) << "unreachable until the answer arrives";

  // The worker is still held at this point, yet an ordinary event is posted and received as usual.
  EXPECT_EQ(Run([](TestSink& s) { s.OnChatServiceStateChanged(4); }),
            (std::vector<Delivery>{{269, kPosted, "0", "0"}}));
  // The server name is in capitals and the file is a different one, but both paths lead to the
  // same root on the share.
  EXPECT_EQ(sink.IsNetworkPathReachable(u"\\\\FILES\\docs\\b.txt"), 0)
      << "another file of the same root waits for the same answer";

  pt::testing::SetServerSlow(u"files", false);
  // Waiting before the question makes the result certain; without it the worker might not have
  // finished and the answer could still be 0.
  CYLPTUIMessengerSinkTestApi::WaitForNetworkChecks();
  EXPECT_EQ(sink.IsNetworkPathReachable(path), 1);
}

TEST_F(NetworkPathTest, AnAnswerIsKeptThirtySecondsThenAskedForAgain) {
  // Set before the first question, so the time noted with the answer comes from the same clock
  // that is moved below.
  pt::testing::UseManualClock();
  pt::testing::SetServerReachable(u"files", false);
  // This 0 means that no answer is there yet. The 0 after the wait has the same value but comes
  // from the worker, which found the server unreachable.
  EXPECT_EQ(sink.IsNetworkPathReachable(path), 0);
  CYLPTUIMessengerSinkTestApi::WaitForNetworkChecks();
  EXPECT_EQ(sink.IsNetworkPathReachable(path), 0) << "the worker's answer";
  pt::testing::SetServerReachable(u"files", true);
  // The server can be reached again, but just 29 of the 30 seconds have passed, so the old answer
  // still holds.
  pt::testing::AdvanceClock(29000);
  EXPECT_EQ(sink.IsNetworkPathReachable(path), 0) << "from the cache";
  CYLPTUIMessengerSinkTestApi::WaitForNetworkChecks();
  // Had the question above started a check, the wait would have let it finish and the answer would
  // be 1 by now.
  EXPECT_EQ(sink.IsNetworkPathReachable(path), 0) << "no check was started";
  // Brings the total to exactly 30,000 ms, which already counts as expired. The next question
  // starts a new check and gives 0 again until the worker is done, so an expired answer is not
  // used in the meantime.
  pt::testing::AdvanceClock(1000);
  EXPECT_EQ(sink.IsNetworkPathReachable(path), 0) << "asked again; unreachable until it answers";
  CYLPTUIMessengerSinkTestApi::WaitForNetworkChecks();
  EXPECT_EQ(sink.IsNetworkPathReachable(path), 1);
  // The clock is shared with the other tests, so it has to be put back. The checks above are not
  // fatal, so a failure among them does not skip this line.
  pt::testing::UseRealClock();
}

// A face that ends while its worker is held at the server neither waits for the worker
// nor leaves it anything of its own to touch.
TEST_F(NetworkPathTest, AFaceEndsWithoutWaitingForItsWorker) {
  pt::testing::SetServerSlow(u"files", true);
  // A sink of its own, because the fixture's sink lives until the end of the test and could not be
  // destroyed early.
  auto face = std::make_unique<TestSink>();
  EXPECT_NE(HeldThreadDuring([&] { EXPECT_EQ(face->IsNetworkPathReachable(path), 0); }),
            GetCurrentThreadId());
  // The server is still slow here and is let go on the next line. A destructor that waited for its
  // worker would therefore never return.
  face.reset();
  pt::testing::SetServerSlow(u"files", false);
  // Lets the worker finish while the test is still running, with its face already gone, so
  // anything it did to that object would happen here.
  CYLPTUIMessengerSinkTestApi::WaitForNetworkChecks();
}

}  // namespace
