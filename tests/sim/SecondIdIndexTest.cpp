// A session's look-up by second id answers what a walk from the oldest message finds, after
// arrivals out of order, second ids given and changed while the session holds the message,
// ids shared by two messages, and deletes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/messenger/SimSession.h"

namespace {

sim::SimMessage* WalkForSecondId(const sim::SimSession& session, const std::u16string& id) {
  if (id.empty()) return nullptr;
  for (const auto& message : session.Messages())
    if (message->Read().linkedId == id) return message.get();
  return nullptr;
}

void AddSecondIdMessage(sim::SimSession& session, const char16_t* id, LONGLONG time,
                        const char16_t* linked) {
  auto message = std::make_unique<sim::SimMessage>();
  message->id = id;
  message->time = message->serverTime = time;
  if (*linked) message->Edit().linkedId = linked;
  session.Append(std::move(message));
}

TEST(SecondIdIndex, EveryStepAnswersWhatAWalkFinds) {
  sim::SimSession session(u"s@x", false, nullptr, {}, nullptr);
  const std::vector<std::u16string> asked = {u"a-l", u"b-l", u"c-l", u"d-l", u"x-l", u"new-l", u""};
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  const std::vector<Step> steps = {
      {"arrivals",
       [&] {
         AddSecondIdMessage(session, u"a", 10, u"a-l");
         AddSecondIdMessage(session, u"b", 20, u"b-l");
         AddSecondIdMessage(session, u"plain", 25, u"");
       }},
      {"an older message after a newer one with the same second id",
       [&] {
         AddSecondIdMessage(session, u"c", 30, u"x-l");
         AddSecondIdMessage(session, u"d", 5, u"x-l");
       }},
      {"a held message given a second id",
       [&] { session.Find(u"plain")->Edit().linkedId = u"new-l"; }},
      {"a held message's second id changed", [&] { session.Find(u"b")->Edit().linkedId = u"d-l"; }},
      {"a second id taken away", [&] { session.Find(u"a")->Edit().linkedId.clear(); }},
      {"the first of two sharing an id deleted", [&] { session.Remove(u"d"); }},
      {"edited, then deleted before any look-up",
       [&] {
         session.Find(u"c")->Edit().linkedId = u"c-l";
         session.Remove(u"c");
       }},
      {"the same id arriving again", [&] { AddSecondIdMessage(session, u"e", 40, u"d-l"); }},
  };
  for (const Step& step : steps) {
    step.run();
    for (const std::u16string& id : asked) {
      SCOPED_TRACE(std::string(step.what) + ", asked for \"" + std::string(id.begin(), id.end()) +
                   "\"");
      EXPECT_EQ(session.FindMessageBySecondId(id.c_str()), WalkForSecondId(session, id));
    }
  }
  EXPECT_EQ(session.FindMessageBySecondId(u"d-l"), session.Find(u"b"));
  EXPECT_EQ(session.FindMessageBySecondId(nullptr), nullptr);
}

}  // namespace
