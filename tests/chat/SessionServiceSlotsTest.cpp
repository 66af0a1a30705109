// The session service's operations keep their places in the interface's table: callers
// built against the table reach each operation by its slot, so two operations swapped
// would each run the other.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "chat/services/ISessionService.h"

namespace {

// The slot of a virtual operation, read from its member pointer: on this ABI a pointer to a
// virtual member holds the operation's byte offset in the table plus one.
template <class F>
std::ptrdiff_t SlotOf(F member) {
  static_assert(sizeof(F) == 2 * sizeof(std::uintptr_t));
  std::uintptr_t raw[2];
  std::memcpy(raw, &member, sizeof raw);
  EXPECT_EQ(raw[0] % sizeof(void*), 1u) << "not a virtual operation";
  return static_cast<std::ptrdiff_t>(raw[0] / sizeof(void*));
}

struct SlotRun {
  const char* name;
  std::vector<std::ptrdiff_t> slots;  // operations that follow one another in the table
};

TEST(SessionServiceSlots, OperationsFollowOneAnotherAsTheTableOrdersThem) {
  using S = ISessionService;
  const SlotRun runs[] = {
      {"the file sends, the message updates and the file object",
       {SlotOf(&S::SendFileMessage), SlotOf(&S::SendExternalFileMessage),
        SlotOf(&S::UpdateMessageA), SlotOf(&S::GetMessageFileObject), SlotOf(&S::UpdateMessageB),
        SlotOf(&S::QueryMessengerD)}},
      {"the slash commands, then the searches and name lists",
       {SlotOf(&S::StartMeetingWithBuddy), SlotOf(&S::IsBuddyBlocked),
        SlotOf(&S::FindSlashCommands), SlotOf(&S::FindSlashCommand), SlotOf(&S::ReservedQueryA),
        SlotOf(&S::SearchMessages), SlotOf(&S::SearchNoop), SlotOf(&S::SearchFiles),
        SlotOf(&S::QueryMessengerH), SlotOf(&S::QueryMessengerI), SlotOf(&S::JoinNamesShort),
        SlotOf(&S::JoinNames), SlotOf(&S::AskAcceptContactRequest)}},
  };
  for (const SlotRun& run : runs) {
    SCOPED_TRACE(run.name);
    for (size_t i = 1; i < run.slots.size(); ++i)
      EXPECT_EQ(run.slots[i], run.slots[i - 1] + 1) << "operation " << i << " of the run";
  }
}

}  // namespace
