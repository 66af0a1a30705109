#include "chat/input/InputStateMachine.h"

#include <algorithm>
#include <string>

#include "chat/services/ChatSessionService.h"
#include "module/ModuleAccessors.h"

namespace {

constexpr uint8_t kSmIgnored = kInputStateIgnored;
constexpr uint8_t kSmNever = kInputStateImpossible;

// Per event, the next state for current states 0 to 11, then the closing 0.
constexpr InputEventTable kSmEventTables[] = {
    // OtherChange
    {kSmIgnored, kSmIgnored, kSmIgnored, kSmNever, kSmNever, kSmIgnored, kSmIgnored, kSmIgnored,
     kSmNever, kSmIgnored, kSmIgnored, kSmIgnored, 0},
    // ObjectsInserted
    {0, 5, 5, kSmNever, kSmNever, 0, 11, 11, kSmNever, kSmNever, kSmNever, 0, 0},
    // TextInserted: trigger, colon, space in an open code, other
    {1, 2, 2, kSmNever, kSmNever, 1, 1, 1, kSmNever, kSmNever, kSmNever, 1, 0},
    {6, 2, 2, kSmNever, kSmNever, 6, 6, 7, kSmNever, kSmNever, kSmNever, 6, 0},
    {7, 7, 7, 7, 7, 7, 7, 7, kSmNever, 7, 7, 7, 0},
    {0, 2, 2, kSmNever, kSmNever, 0, 7, 7, kSmNever, kSmNever, kSmNever, 0, 0},
    // TextRemoved: trigger, colon, token, in an open code, other
    {1, 1, 1, kSmNever, kSmNever, 1, 1, 1, kSmIgnored, kSmNever, kSmNever, 1, 0},
    {6, 6, 6, kSmNever, kSmNever, 6, 6, 6, kSmIgnored, kSmNever, kSmNever, 6, 0},
    {2, 2, 2, kSmNever, kSmNever, 2, 2, 2, kSmIgnored, kSmNever, kSmNever, 2, 0},
    {7, 7, 7, kSmNever, kSmNever, 7, 7, 7, kSmIgnored, kSmNever, kSmNever, 7, 0},
    {0, 5, 5, kSmNever, kSmNever, 0, 11, 11, kSmNever, kSmNever, kSmNever, 11, 0},
    // MentionPicked: only while a list is open
    {kSmNever, 3, 3, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever,
     kSmNever, 0},
    // MentionInserted
    {3, 3, 3, kSmNever, kSmNever, 3, 3, 3, kSmNever, kSmNever, kSmNever, 3, 0},
    // ConvertCodes
    {0, kSmNever, kSmNever, kSmNever, kSmNever, 0, 0, 8, kSmNever, kSmNever, kSmNever, 8, 0},
    // Reopen
    {1, 1, 1, kSmNever, kSmNever, 1, 1, 1, kSmNever, kSmNever, kSmNever, 1, 0},
    // Close
    {kSmNever, 4, 4, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever,
     kSmNever, 0},
    // EmojiStart
    {6, 6, 6, kSmNever, kSmNever, 6, 6, 6, kSmNever, kSmNever, kSmNever, 6, 0},
    // EmojiMatch, EmojiNoMatch: only while a code is typed
    {kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, 9, kSmNever, kSmNever,
     kSmNever, kSmNever, 0},
    {kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, kSmNever, 10, kSmNever, kSmNever,
     kSmNever, kSmNever, 0},
};
static_assert(std::size(kSmEventTables) == size_t(InputEvent::Count));

// Both commands are five characters followed by a space.
constexpr int kSmCommandLength = 5;

// The last `unit` in units[0, end), -1 without one. Each key of a long message searches the
// whole text before the caret, so blocks of units are tested whole first (the compiler makes
// those tests vector compares) and only the block that holds the unit is walked.
int SmLastUnitBefore(const char16_t* units, int end, char16_t unit) {
  constexpr int kBlock = 32;
  int at = end;
  while (at >= kBlock) {
    const char16_t* block = units + at - kBlock;
    unsigned found = 0;
    for (int k = 0; k < kBlock; ++k) found |= static_cast<unsigned>(block[k] == unit);
    if (found) break;
    at -= kBlock;
  }
  while (at-- > 0)
    if (units[at] == unit) return at;
  return -1;
}

bool SmStartsWithCommand(const Vrel::CStringW& text, const WCHAR* command) {
  return text.GetLength() > kSmCommandLength && text.Left(kSmCommandLength) == command &&
         text.GetAt(kSmCommandLength) == u' ';
}

}  // namespace

const InputEventTable& GetInputEventTable(InputEvent event) {
  return kSmEventTables[size_t(event) < std::size(kSmEventTables) ? size_t(event) : 0];
}

bool InputTextTests::IsLeadingSlash(const Vrel::CStringW& text, int caret) {
  // A text that does not start with "/" answers at once, without a search.
  const std::u16string& units = text.Str();
  if (caret < 1 || units.empty() || units[0] != u'/') return false;
  const int end = std::min(caret, text.GetLength());
  return SmLastUnitBefore(units.data() + 1, end - 1, u'/') < 0;
}

bool InputTextTests::IsTriggerBeforeCaret(const Vrel::CStringW& text, int caret, WCHAR trigger) {
  return caret >= 1 && caret <= text.GetLength() && text.GetAt(caret - 1) == trigger;
}

int InputTextTests::FindLastTrigger(const Vrel::CStringW& text, int end, WCHAR trigger) {
  return SmLastUnitBefore(text.Str().data(), std::min(end, text.GetLength()), trigger);
}

bool InputTextTests::HasObjectBetween(const std::vector<int32_t>& positions, int from, int to) {
  return std::any_of(positions.begin(), positions.end(),
                     [from, to](int32_t p) { return from < p && p < to; });
}

InputTextTests::Command InputTextTests::ParseCommand(const Vrel::CStringW& text, int caret) {
  Command command;
  const bool meet = SmStartsWithCommand(text, u"/meet");
  if (!meet && !SmStartsWithCommand(text, u"/call")) return command;
  command.isCall = !meet;
  if (caret > kSmCommandLength + 1) {
    command.argument = text.Mid(kSmCommandLength);
    command.inCommand = true;
  } else if (caret == kSmCommandLength + 1) {
    command.inCommand = true;
    command.trigger = true;
  } else {
    command.isCall = false;
  }
  return command;
}

bool InputTextTests::GetSignedInJid(Vrel::CStringW& jid) {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return false;
  jid = service->GetMyJid();
  return true;
}
