// The compose box's input state machine over a handler double that holds exactly what the
// machine reads and writes of its handler: the handler's copy of the text and selection, the
// options, filters and slash-command state, the mention list, the object bookkeeping, an edit
// and a delegate that records what it was asked.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/input/InputStateMachine.h"
#include "chat/services/ChatSessionService.h"
#include "duilib/DuiString.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/chat/StateMachineTestApi.h"
#include "win32/Utf.h"

namespace {

// Calls are recorded as UTF-8 std::string, so a row can give its expected calls as a plain literal
// and a mismatch prints readably.
std::string SmU8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

// The delegate's operations the machine calls, each recorded; every list answer is `answer`.
class SmDelegate {
 public:
  // The list questions go through Ask, which records the call and hands back `answer`; the
  // operations that return nothing go through Note. That split lets a row choose between a listed
  // match and none without changing how calls are recorded.
  int OnMentionTriggerTyped() { return Ask("mention"); }
  int OnMentionFilter(const Vrel::CStringW& filter) {
    return Ask("mention-filter " + SmU8(filter));
  }
  int OnChannelTriggerTyped() { return Ask("channel"); }
  int OnChannelFilter(const Vrel::CStringW& filter) {
    return Ask("channel-filter " + SmU8(filter));
  }
  void SetMentionListVisible(bool visible) { Note(visible ? "show-mentions" : "hide-mentions"); }
  void SetSlashListVisible(bool visible) { Note(visible ? "show-slash" : "hide-slash"); }
  void OnSlashCommandFilter(const Vrel::CStringW& text) { Note("slash-filter " + SmU8(text)); }
  void OnSlashCommandTyped(Vrel::CStringW text) { Note("slash-typed " + SmU8(text)); }
  int OnCommandMemberPick(bool isCall) { return Ask(isCall ? "pick call" : "pick meet"); }
  int OnCommandMemberFilter(Vrel::CStringW filter, bool isCall) {
    return Ask("member-filter " + SmU8(filter) + (isCall ? " call" : " meet"));
  }

  // Joins the calls in the order they came, repeats included, with ", " between them. Opening a
  // list that turns out empty reads "mention, hide-mentions", and no call at all reads as the
  // empty string. Rows compare the whole string, so an extra, missing or reordered call fails
  // them.
  std::string Calls() const {
    std::string all;
    for (const std::string& call : m_calls) all += (all.empty() ? "" : ", ") + call;
    return all;
  }
  void Reset() { m_calls.clear(); }
  // 0 stands for "nothing to list" and makes the machine close the list; the default 1 keeps it
  // open. It must be set before the change is raised, because the delegate is asked during the
  // raise.
  int answer = 1;

 private:
  int Ask(const std::string& call) {
    Note(call);
    return answer;
  }
  void Note(const std::string& call) { m_calls.push_back(call); }
  std::vector<std::string> m_calls;
};

// The edit's operations the machine calls: a text with a selection.
class SmEdit {
 public:
  // Built from the edit's own text, not from the handler's copy, so the two can differ when the
  // machine updates only one of them.
  DuiLib::CDuiString GetText() const { return DuiLib::CDuiString(m_text); }
  long GetTextLength() const { return long(m_text.size()); }
  void GetSel(long& start, long& end) const {
    start = m_selStart;
    end = m_selEnd;
  }
  // Both ends are clamped to the text, which keeps a caret of -5 or 60 inside it, but they are
  // clamped separately and not put in order: a start behind the end stays behind it.
  void SetSel(long start, long end) {
    m_selStart = std::clamp<long>(start, 0, GetTextLength());
    m_selEnd = std::clamp<long>(end, 0, GetTextLength());
  }
  bool IsFocused() const { return focused; }
  // Only counts. The text stays as it was, which is why rows that expect one undo still expect
  // their text unchanged.
  void Undo() { ++undos; }

  // Replaces the half-open range from start to end and collapses the selection behind the new
  // text. Replacing 1 to 3 of "@al hi" with "Alex Doe" gives "@Alex Doe hi" with the caret at 1 +
  // 8 = 9. The start must lie within the text, since std::u16string::replace throws beyond its
  // end.
  void Replace(long start, long end, const std::u16string& text) {
    m_text.replace(size_t(start), size_t(end - start), text);
    SetSel(start + long(text.size()), start + long(text.size()));
  }
  // The text is stored before the selection, because SetSel clamps against the current length; the
  // other way round a caret could be cut to the old text.
  void Set(const std::u16string& text, long caret) {
    m_text = text;
    SetSel(caret, caret);
  }
  const std::u16string& Text() const { return m_text; }

  // A given mention goes in at the caret while this is true and at the end of the text while it is
  // false.
  bool focused = true;
  int undos = 0;

 private:
  std::u16string m_text;
  long m_selStart = 0;
  long m_selEnd = 0;
};

// A mention's place in the text, in UTF-16 units, with `end` one past its last unit: "@alex" at
// the start of the text is 0 to 5, trigger included. Kind 1 goes with an @ member and kind 3 with
// a # channel in the rows below. The setups fill it by position, so the order of the fields
// matters.
struct SmMention {
  Vrel::CStringW id;
  Vrel::CStringW text;
  int32_t start = 0;
  int32_t end = 0;
  int32_t kind = 0;
};

// The machine is a base class template over its handler and reaches the members below by name, so
// their names and types must fit what it uses. The base is constructed first, so while its
// constructor runs these members don't exist yet and only the pointer itself can be kept.
// m_pDelegate and m_pEdit point into the same object; a copied handler would still point at the
// original's, so the tests build a new one for each case.
class SmHandler : public StateMachine<SmHandler> {
 public:
  SmHandler() : StateMachine<SmHandler>(this) {}
  using StateMachine::RaiseEvent;
  using StateMachine::RestIn;

  // The handler's text as the change tracking leaves it: the copy, the edit and the caret.
  void Show(const std::u16string& text, int caret) {
    // The copy and the edit get the same text, so any later difference between them comes from the
    // change under test. m_nPrevSelEnd is left alone.
    m_sCurText = Vrel::CStringW(text);
    // Kept as given, while the edit clamps its caret to the text. A caret beyond the text
    // therefore leaves the two apart.
    m_nCurSelEnd = caret;
    edit.Set(text, caret);
  }

  // With no provider and no match at the caret, a typed code can't be completed here: typing "a"
  // after ":" ends in state 11.
  CSearchEmojiProvider* GetEmojiSearchProvider() { return nullptr; }
  // The emoji conversion of the inserted range: counted.
  void ConvertInsertedRange() { ++conversions; }
  // No emoji code is ever open here: the emoji completion is the input handler's own.
  bool IsEmojiCodeAtCaret() const { return false; }
  bool HasEmojiMatchAtCaret() { return false; }
  void ConvertAllEmojiCodes() {}
  void ReplaceMatchedEmojiCodes(CSearchEmojiProvider*) {}
  void ForgetEmojiMatches(CSearchEmojiProvider*) {}
  // Kinds 0, 1 and 3 move the mentions from the previous selection end by what the change
  // added.
  void ShiftRanges(int32_t kind) {
    // Other kinds leave the mentions where they are.
    if (kind != 0 && kind != 1 && kind != 3) return;
    for (SmMention& mention : m_aMentions) {
      // A mention that starts exactly at the previous caret moves too; one that starts before it
      // stays. With the caret going from 6 to 12, a mention at 11 to 14 moves by 6 to 17 to 20.
      if (mention.start < m_nPrevSelEnd) continue;
      mention.start += m_nCurSelEnd - m_nPrevSelEnd;
      mention.end += m_nCurSelEnd - m_nPrevSelEnd;
    }
  }
  // The style ranges are the handler's own; the machine only says when they follow a mention.
  void UpdateStylesOnChange(int32_t, bool) {}
  // Changes the edit only. The handler's copy, m_sCurText, is the machine's to update, so the
  // tests compare both texts after a change.
  void ReplaceWithDefaultColor(int start, int end, const Vrel::CStringW& text, bool triggerIncluded,
                               bool /*atCaret*/) {
    // When the trigger counts as part of the range, the colour starts one unit earlier than the
    // replaced text: a replacement from 4 records 3, the place of the @.
    colored.push_back(triggerIncluded ? start - 1 : start);
    edit.Replace(start, end, text.Str());
  }

  // The mention, channel and slash-command switches start on and the slash filter starts off, so a
  // row needs a setup only to depart from that.
  bool m_bMentionTrigger = true;
  // While on, text typed after a leading slash goes to the delegate as a filter, even though
  // m_bSlashCommands is on as well; while off, it goes as a typed command.
  bool m_bSlashFilter = false;
  bool m_bChannelTrigger = true;
  bool m_bSlashCommands = true;
  // Holds what was typed after the trigger, without the trigger. A pick counts back by its length
  // from the caret to find what to replace, so a length that doesn't match the text matters: see
  // the pick tests.
  Vrel::CStringW m_sMentionFilter;
  Vrel::CStringW m_sChannelFilter;
  Vrel::CStringW m_sCurText;
  // May be null; the machine then keeps an open list open. The delegate is declared further down
  // and not yet constructed when this initializer runs, which is fine as only its address is
  // taken.
  SmDelegate* m_pDelegate = &delegate;
  // Set while the text is a member command: typing then filters members instead of mentions or
  // channels.
  bool m_bInCommand = false;
  // Says that a slash command picked from the list may still have to open the member picker. It
  // takes a signed-in user to settle it, and ApplySlashCommand then clears it whether or not the
  // picker opens.
  bool m_bPickPending = false;
  Vrel::CStringW m_sCommandArgument;
  bool m_bIsCall = false;
  bool m_bMentionListOpen = false;
  bool m_bSlashListOpen = false;
  int32_t m_nPrevSelEnd = 0;
  int32_t m_nCurSelEnd = 0;
  std::vector<SmMention> m_aMentions;
  int32_t m_nCurObjectCount = 0;
  int32_t m_nPrevObjectCount = 0;
  // Where embedded objects sit in the text, in the same units as the caret. The search for an open
  // trigger stops at one: with "@a", an object at 2 and then "b", the @ no longer opens a filter.
  std::vector<int32_t> m_aObjectPositions;
  // May be null; ApplySlashCommand then changes nothing, not even the handler's copy.
  SmEdit* m_pEdit = &edit;

  SmDelegate delegate;
  SmEdit edit;
  std::vector<int> colored;  // where each default-colour range starts
  int conversions = 0;
};

// Names the raise calls a row can choose from. Inserted and Reverted lead to the same call and
// differ only in its last argument, which marks the change as one to undo.
enum class SmChange { Inserted, Reverted, Removed, Objects, Other, Picked, GivenMention, Convert };

// What `text` means depends on the change: the inserted or removed units, or the shown name for a
// pick or a given mention. Other and Convert ignore it. The handler must already show the text as
// it is after the change, because the machine reads the new text from there.
void SmApply(SmHandler& handler, SmChange change, const Vrel::CStringW& text) {
  switch (change) {
    case SmChange::Inserted: handler.RaiseTextInserted(text, false); break;
    case SmChange::Reverted: handler.RaiseTextInserted(text, true); break;
    case SmChange::Removed: handler.RaiseTextRemoved(text); break;
    case SmChange::Objects: handler.RaiseObjectsInserted(text, false); break;
    case SmChange::Other: handler.RaiseOtherChange(); break;
    // A pick completes a typed filter and so needs an open list, while a given mention comes from
    // outside the list and works from the idle state too. Both use kind 1, a member, here; the
    // channel kind has its own row in the pick test.
    case SmChange::Picked: handler.RaiseMentionPicked(u"id@sim.local", text, 1, false); break;
    case SmChange::GivenMention: handler.RaiseMentionInserted(u"id@sim.local", text, 1); break;
    case SmChange::Convert: handler.RaiseConvertCodes(); break;
  }
}

// Covers whole changes from the raise to the state where the machine comes to rest, with the
// follow-up events it raises for itself. The transition tables are checked cell by cell in the
// next test.
TEST(InputStateMachine, EachChangeMovesToItsStateAndAsksTheDelegate) {
  // The rows use designated initializers, which C++ requires in the order of declaration; a new
  // field must go where the rows name it.
  struct Row {
    const char* name;
    uint8_t state;
    const char16_t* text;  // after the change, with the caret at `caret`
    int caret;
    SmChange change;
    // What was typed or removed, not the whole text. For a removal it is already missing from
    // `text`: deleting the b of "@ab" is text "@a" with changed "b".
    const char16_t* changed;
    int answer = 1;
    // Where the machine rests, which need not be the next state in the event's table. The table
    // leads a pick from 2 to 3, yet the row for it expects 5, because the machine moves on before
    // the raise returns.
    uint8_t expectState;
    // Order and repeats count. A failed filter expects "hide-mentions" twice, so calling it once
    // would fail the row.
    const char* expectCalls;
    const char16_t* expectText = nullptr;  // null: the text stays
    int expectUndos = 0;
    // Runs after the text is shown and before the change is raised, so it can adjust anything that
    // Show or the constructor set.
    std::function<void(SmHandler&)> setup = nullptr;
  };
  const auto inCommand = [](SmHandler& h) { h.m_bInCommand = true; };
  const auto mentionTriggerOff = [](SmHandler& h) { h.m_bMentionTrigger = false; };
  // The mention covers 0 to 5 of "@alex b". The last @ before the caret then belongs to a finished
  // mention, so it is not an open trigger and the letter typed behind it filters nothing.
  const auto alexMentioned = [](SmHandler& h) {
    h.m_aMentions.push_back({u"a", u"@alex", 0, 5, 1});
  };
  const auto objectAt2 = [](SmHandler& h) { h.m_aObjectPositions = {2}; };
  // In "/meet @Ann x" the command takes 0 to 4 and the space 5, so "@Ann" is 6 to 10. With a
  // member already there, more typing closes the list instead of filtering again.
  const auto annMentioned = [](SmHandler& h) {
    h.m_aMentions.push_back({u"a", u"@Ann", 6, 10, 1});
  };
  const auto slashFilterOn = [](SmHandler& h) { h.m_bSlashFilter = true; };
  // Two units of filter before caret 3 put the start of the replaced text at 1, right behind the @
  // of "@al hi".
  const auto filteringAl = [](SmHandler& h) { h.m_sMentionFilter = u"al"; };
  // Ends at 3, exactly at the caret. Without a space between them the given "Bo" would run into
  // "@Al", hence the expected "@Al Bo".
  const auto alMentioned = [](SmHandler& h) { h.m_aMentions.push_back({u"a", u"@Al", 0, 3, 1}); };
  // The row's caret is 0, yet "Bo" is expected behind "hi": without focus the caret's place
  // doesn't count.
  const auto unfocused = [](SmHandler& h) { h.edit.focused = false; };
  const Row rows[] = {
      {.name = "@ in an empty box opens the mention list",
       .state = 0,
       .text = u"@",
       .caret = 1,
       .change = SmChange::Inserted,
       .changed = u"@",
       .answer = 1,
       .expectState = 1,
       .expectCalls = "mention"},
      {.name = "# opens the channel list",
       .state = 0,
       .text = u"a #",
       .caret = 3,
       .change = SmChange::Inserted,
       .changed = u"#",
       .answer = 1,
       .expectState = 1,
       .expectCalls = "channel"},
      {.name = "@ with the mention trigger off opens nothing",
       .state = 0,
       .text = u"@",
       .caret = 1,
       .change = SmChange::Inserted,
       .changed = u"@",
       .answer = 1,
       .expectState = 1,
       .expectCalls = "",
       .expectText = nullptr,
       .expectUndos = 0,
       .setup = mentionTriggerOff},
      {.name = "a letter after @ filters",
       .state = 1,
       .text = u"@a",
       .caret = 2,
       .change = SmChange::Inserted,
       .changed = u"a",
       .answer = 1,
       .expectState = 2,
       .expectCalls = "mention-filter a"},
      {.name = "deleting the b of @ab filters with a",
       .state = 2,
       .text = u"@a",
       .caret = 2,
       .change = SmChange::Removed,
       .changed = u"b",
       .answer = 1,
       .expectState = 2,
       .expectCalls = "mention-filter a"},
      {.name = "a letter after # filters the channels",
       .state = 1,
       .text = u"#g",
       .caret = 2,
       .change = SmChange::Inserted,
       .changed = u"g",
       .answer = 1,
       .expectState = 2,
       .expectCalls = "channel-filter g"},
      {.name = "a filter nobody matches closes the list",
       .state = 2,
       .text = u"@ax",
       .caret = 3,
       .change = SmChange::Inserted,
       .changed = u"x",
       .answer = 0,
       .expectState = 5,
       .expectCalls = "mention-filter ax, hide-mentions, hide-mentions"},
      {.name = "an @ after a failed filter opens the list again",
       .state = 2,
       .text = u"@ax@",
       .caret = 4,
       .change = SmChange::Inserted,
       .changed = u"@",
       .answer = 0,
       .expectState = 5,
       .expectCalls = "mention-filter ax@, hide-mentions, mention, hide-mentions"},
      {.name = "a : after a failed filter starts an emoji code",
       .state = 2,
       .text = u"@ax:",
       .caret = 4,
       .change = SmChange::Inserted,
       .changed = u":",
       .answer = 0,
       .expectState = 6,
       .expectCalls = "mention-filter ax:, hide-mentions, hide-mentions"},
      {.name = "typing after an @ inside a mention closes the list",
       .state = 2,
       .text = u"@alex b",
       .caret = 7,
       .change = SmChange::Inserted,
       .changed = u"b",
       .answer = 1,
       .expectState = 5,
       .expectCalls = "hide-mentions",
       .expectText = nullptr,
       .expectUndos = 0,
       .setup = alexMentioned},
      {.name = "deleting after an @ inside a mention opens nothing",
       .state = 0,
       .text = u"@alex x",
       .caret = 7,
       .change = SmChange::Removed,
       .changed = u"y",
       .answer = 1,
       .expectState = 0,
       .expectCalls = "hide-mentions, hide-slash",
       .expectText = nullptr,
       .expectUndos = 0,
       .setup = alexMentioned},
      {.name = "an object between @ and the caret ends the token",
       .state = 2,
       .text = u"@a\uFFFCb",
       .caret = 4,
       .change = SmChange::Inserted,
       .changed = u"b",
       .answer = 1,
       .expectState = 5,
       .expectCalls = "hide-mentions",
       .expectText = nullptr,
       .expectUndos = 0,
       .setup = objectAt2},
      {.name = "a removal that uncovers # asks for the channel list",
       .state = 0,
       .text = u"a #",
       .caret = 3,
       .change = SmChange::Removed,
       .changed = u"x",
       .answer = 1,
       .expectState = 1,
       .expectCalls = "channel"},
      {.name = "a removal that uncovers @ after a closed list asks again",
       .state = 5,
       .text = u"@",
       .caret = 1,
       .change = SmChange::Removed,
       .changed = u"a",
       .answer = 1,
       .expectState = 1,
       .expectCalls = "mention"},
      {.name = "an uncovered @ nobody lists closes",
       .state = 0,
       .text = u"@",
       .caret = 1,
       .change = SmChange::Removed,
       .changed = u"a",
       .answer = 0,
       .expectState = 5,
       .expectCalls = "mention, hide-mentions"},
      {.name = "/meet and a space opens the member picker",
       .state = 0,
       .text = u"/meet ",
       .caret = 6,
       .change = SmChange::Inserted,
       .changed = u" ",
       .answer = 1,
       .expectState = 1,
       .expectCalls = "pick meet, hide-slash"},
      {.name = "/call and a space opens it for a call",
       .state = 0,
       .text = u"/call ",
       .caret = 6,
       .change = SmChange::Inserted,
       .changed = u" ",
       .answer = 1,
       .expectState = 1,
       .expectCalls = "pick call, hide-slash"},
      {.name = "a picker nobody shows closes into 5",
       .state = 0,
       .text = u"/meet ",
       .caret = 6,
       .change = SmChange::Inserted,
       .changed = u" ",
       .answer = 0,
       .expectState = 5,
       .expectCalls = "pick meet, hide-mentions, hide-slash"},
      {.name = "typing after /meet filters the members, trimmed on the left",
       .state = 1,
       .text = u"/meet  bo",
       .caret = 9,
       .change = SmChange::Inserted,
       .changed = u"o",
       .answer = 1,
       .expectState = 2,
       .expectCalls = "member-filter bo meet",
       .expectText = nullptr,
       .expectUndos = 0,
       .setup = inCommand},
      {.name = "a member filter nobody matches closes",
       .state = 2,
       .text = u"/call x",
       .caret = 7,
       .change = SmChange::Inserted,
       .changed = u"x",
       .answer = 0,
       .expectState = 5,
       .expectCalls = "member-filter x call, hide-mentions, hide-mentions",
       .expectText = nullptr,
       .expectUndos = 0,
       .setup = inCommand},
      {.name = "a command with a picked member closes on typing",
       .state = 2,
       .text = u"/meet @Ann x",
       .caret = 12,
       .change = SmChange::Inserted,
       .changed = u"x",
       .answer = 1,
       .expectState = 5,
       .expectCalls = "hide-mentions",
       .expectText = nullptr,
       .expectUndos = 0,
       .setup = annMentioned},
      {.name = "with the slash filter on, the text after / is the filter",
       .state = 0,
       .text = u"/ab",
       .caret = 3,
       .change = SmChange::Inserted,
       .changed = u"b",
       .answer = 1,
       .expectState = 0,
       .expectCalls = "slash-filter ab",
       .expectText = nullptr,
       .expectUndos = 0,
       .setup = slashFilterOn},
      {.name = "with slash commands on, the text after / is typed",
       .state = 0,
       .text = u"/ab",
       .caret = 3,
       .change = SmChange::Inserted,
       .changed = u"b",
       .answer = 1,
       .expectState = 0,
       .expectCalls = "slash-typed ab"},
      {.name = "a / later in the text is no command",
       .state = 0,
       .text = u"a/b",
       .caret = 3,
       .change = SmChange::Inserted,
       .changed = u"b",
       .answer = 1,
       .expectState = 0,
       .expectCalls = "hide-mentions, hide-slash"},
      {.name = "a removal inside a slash command filters and closes",
       .state = 0,
       .text = u"/a",
       .caret = 2,
       .change = SmChange::Removed,
       .changed = u"b",
       .answer = 1,
       .expectState = 5,
       .expectCalls = "slash-filter a, hide-mentions"},
      {.name = "a removal that leaves /meet and a space opens the picker",
       .state = 0,
       .text = u"/meet ",
       .caret = 6,
       .change = SmChange::Removed,
       .changed = u"x",
       .answer = 1,
       .expectState = 1,
       .expectCalls = "pick meet"},
      {.name = "a change undone inside a mention rests in 0",
       .state = 2,
       .text = u"@al",
       .caret = 3,
       .change = SmChange::Reverted,
       .changed = u"x",
       .answer = 1,
       .expectState = 0,
       .expectCalls = "hide-mentions",
       .expectText = nullptr,
       .expectUndos = 1},
      {.name = "an empty insertion is undone too",
       .state = 1,
       .text = u"@",
       .caret = 1,
       .change = SmChange::Inserted,
       .changed = u"",
       .answer = 1,
       .expectState = 0,
       .expectCalls = "hide-mentions",
       .expectText = nullptr,
       .expectUndos = 1},
      {.name = ": starts an emoji code",
       .state = 0,
       .text = u":",
       .caret = 1,
       .change = SmChange::Inserted,
       .changed = u":",
       .answer = 1,
       .expectState = 6,
       .expectCalls = "hide-mentions"},
      {.name = "a code that nothing completes ends",
       .state = 6,
       .text = u":a",
       .caret = 2,
       .change = SmChange::Inserted,
       .changed = u"a",
       .answer = 1,
       .expectState = 11,
       .expectCalls = ""},
      {.name = "a removal back to a : starts the code again",
       .state = 7,
       .text = u":",
       .caret = 1,
       .change = SmChange::Removed,
       .changed = u"a",
       .answer = 1,
       .expectState = 6,
       .expectCalls = ""},
      {.name = "objects while filtering close the list",
       .state = 2,
       .text = u"@a\uFFFC",
       .caret = 3,
       .change = SmChange::Objects,
       .changed = u"\uFFFC",
       .answer = 1,
       .expectState = 5,
       .expectCalls = "hide-mentions"},
      {.name = "another change is ignored",
       .state = 2,
       .text = u"@a",
       .caret = 2,
       .change = SmChange::Other,
       .changed = u"",
       .answer = 1,
       .expectState = 2,
       .expectCalls = ""},
      {.name = "converting codes in 0 closes the lists",
       .state = 0,
       .text = u"a",
       .caret = 1,
       .change = SmChange::Convert,
       .changed = u"",
       .answer = 1,
       .expectState = 0,
       .expectCalls = "hide-mentions, hide-slash"},
      {.name = "converting codes while typing one rests in 11",
       .state = 7,
       .text = u":a",
       .caret = 2,
       .change = SmChange::Convert,
       .changed = u"",
       .answer = 1,
       .expectState = 11,
       .expectCalls = ""},
      {.name = "picking after @ and two letters",
       .state = 2,
       .text = u"@al hi",
       .caret = 3,
       .change = SmChange::Picked,
       .changed = u"Alex Doe",
       .answer = 1,
       .expectState = 5,
       .expectCalls = "hide-mentions",
       .expectText = u"@Alex Doe hi",
       .expectUndos = 0,
       .setup = filteringAl},
      {.name = "a pick in state 0 inserts nothing",
       .state = 0,
       .text = u"@al",
       .caret = 3,
       .change = SmChange::Picked,
       .changed = u"Alex",
       .answer = 1,
       .expectState = 0,
       .expectCalls = "",
       .expectText = nullptr,
       .expectUndos = 0,
       .setup = filteringAl},
      {.name = "a given mention goes in at the caret",
       .state = 0,
       .text = u"hi ",
       .caret = 3,
       .change = SmChange::GivenMention,
       .changed = u"Bo",
       .answer = 1,
       .expectState = 5,
       .expectCalls = "hide-mentions, hide-mentions",
       .expectText = u"hi Bo"},
      {.name = "a given mention right after a mention gets a space",
       .state = 0,
       .text = u"@Al",
       .caret = 3,
       .change = SmChange::GivenMention,
       .changed = u"Bo",
       .answer = 1,
       .expectState = 5,
       .expectCalls = "hide-mentions, hide-mentions",
       .expectText = u"@Al Bo",
       .expectUndos = 0,
       .setup = alMentioned},
      {.name = "a given mention in an unfocused edit goes at the end",
       .state = 0,
       .text = u"hi",
       .caret = 0,
       .change = SmChange::GivenMention,
       .changed = u"Bo",
       .answer = 1,
       .expectState = 5,
       .expectCalls = "hide-mentions, hide-mentions",
       .expectText = u"hiBo",
       .expectUndos = 0,
       .setup = unfocused},
      {.name = "a given mention with no shown text inserts nothing",
       .state = 0,
       .text = u"hi",
       .caret = 2,
       .change = SmChange::GivenMention,
       .changed = u"",
       .answer = 1,
       .expectState = 5,
       .expectCalls = "hide-mentions"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new handler for each row, so that state, recorded calls and mentions don't carry over from
    // the row before.
    SmHandler handler;
    // Puts the machine straight into the row's state with no call to the delegate; otherwise the
    // expected calls would have to include the way there.
    handler.RestIn(row.state);
    // Must come before the setup, which may change what this sets, and before the change, which
    // reads the text and caret.
    handler.Show(row.text, row.caret);
    if (row.setup) row.setup(handler);
    handler.delegate.answer = row.answer;
    SmApply(handler, row.change, Vrel::CStringW(row.changed));
    EXPECT_EQ(StateMachineTestApi::GetCurrentState(handler), row.expectState);
    EXPECT_EQ(handler.delegate.Calls(), row.expectCalls);
    // A null expectText means the row's own text must survive. The copy and the edit are then both
    // held against it, so updating only one of them fails.
    const std::u16string text = row.expectText ? row.expectText : row.text;
    EXPECT_EQ(handler.m_sCurText.Str(), text);
    EXPECT_EQ(handler.edit.Text(), text);
    EXPECT_EQ(handler.edit.undos, row.expectUndos);
    // Events the machine raises while it handles a change must be worked off before the raise
    // returns; one left over would act on the next, unrelated change.
    EXPECT_FALSE(StateMachineTestApi::HasPendingEvent(handler));
  }
}

// Holds the transition tables against a written copy of them. Cells with a number are only
// compared, while cells marked impossible or ignored are also raised on a live handler, to see
// that nothing happens.
TEST(InputStateMachine, EveryTableIsAsGivenAndImpossibleOrIgnoredCellsChangeNothing) {
  // Per event the next state for current states 0 to 11: "-" cannot happen, "i" ignored.
  struct Row {
    const char* name;
    InputEvent event;
    const char* cells;
  };
  // Read a row by position: in ObjectsInserted, "0 5 5 - - 0 11 11 - - - 0", state 2 has 5 as its
  // next state, state 3 can't receive the event and state 7 goes to 11.
  const Row rows[] = {
      {"OtherChange", InputEvent::OtherChange, "i i i - - i i i - i i i"},
      {"ObjectsInserted", InputEvent::ObjectsInserted, "0 5 5 - - 0 11 11 - - - 0"},
      {"TextInserted trigger", InputEvent::TextInsertedTrigger, "1 2 2 - - 1 1 1 - - - 1"},
      {"TextInserted colon", InputEvent::TextInsertedColon, "6 2 2 - - 6 6 7 - - - 6"},
      {"TextInserted space in code", InputEvent::TextInsertedSpaceInCode,
       "7 7 7 7 7 7 7 7 - 7 7 7"},
      {"TextInserted other", InputEvent::TextInsertedOther, "0 2 2 - - 0 7 7 - - - 0"},
      {"TextRemoved trigger", InputEvent::TextRemovedTrigger, "1 1 1 - - 1 1 1 i - - 1"},
      {"TextRemoved colon", InputEvent::TextRemovedColon, "6 6 6 - - 6 6 6 i - - 6"},
      {"TextRemoved token", InputEvent::TextRemovedToken, "2 2 2 - - 2 2 2 i - - 2"},
      {"TextRemoved in code", InputEvent::TextRemovedInCode, "7 7 7 - - 7 7 7 i - - 7"},
      {"TextRemoved other", InputEvent::TextRemovedOther, "0 5 5 - - 0 11 11 - - - 11"},
      {"MentionPicked", InputEvent::MentionPicked, "- 3 3 - - - - - - - - -"},
      {"MentionInserted", InputEvent::MentionInserted, "3 3 3 - - 3 3 3 - - - 3"},
      {"ConvertCodes", InputEvent::ConvertCodes, "0 - - - - 0 0 8 - - - 8"},
      {"Reopen", InputEvent::Reopen, "1 1 1 - - 1 1 1 - - - 1"},
      {"Close", InputEvent::Close, "- 4 4 - - - - - - - - -"},
      {"EmojiStart", InputEvent::EmojiStart, "6 6 6 - - 6 6 6 - - - 6"},
      {"EmojiMatch", InputEvent::EmojiMatch, "- - - - - - - 9 - - - -"},
      {"EmojiNoMatch", InputEvent::EmojiNoMatch, "- - - - - - - 10 - - - -"},
  };
  // An event added to the enum without a row here stops the test at once, so no new table goes
  // unchecked by accident.
  ASSERT_EQ(std::size(rows), size_t(InputEvent::Count));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The table has one entry more than there are states; the entry behind the last state must be
    // 0.
    const InputEventTable& table = GetInputEventTable(row.event);
    EXPECT_EQ(table[kInputStateCount], 0) << "the closing entry";
    std::vector<std::string> cells;
    // Splits at single spaces. strchr gives null for the last cell, which then runs to the
    // terminator, and p is moved there to end the loop. Two spaces in a row would produce an empty
    // cell and throw off the count.
    for (const char* p = row.cells; *p;) {
      const char* end = std::strchr(p, ' ');
      cells.emplace_back(p, end ? end : p + std::strlen(p));
      p = end ? end + 1 : p + std::strlen(p);
    }
    // An assertion that ends the test, because the loop below indexes `cells` by state.
    ASSERT_EQ(cells.size(), size_t(kInputStateCount));
    for (uint8_t state = 0; state < kInputStateCount; ++state) {
      SCOPED_TRACE("in state " + std::to_string(state));
      const std::string& cell = cells[state];
      if (cell != "-" && cell != "i") {
        EXPECT_EQ(table[state], std::stoi(cell));
        continue;
      }
      // The two marks are different values in the table, although for the handler they must come
      // to the same: nothing changes.
      EXPECT_EQ(table[state], cell == "-" ? kInputStateImpossible : kInputStateIgnored);
      // A full pick record: were the cell acted on, the mention would go in.
      SmHandler handler;
      handler.RestIn(state);
      // Text, caret and filter fit together as a valid pick: filter "al" behind an @ at 0. An
      // unchanged handler is then due to the cell, not to input that would have been refused
      // anyway.
      handler.Show(u"@al", 3);
      handler.m_sMentionFilter = u"al";
      // Opened so that a wrongly run close would show: the flag must still be true afterwards.
      handler.m_bMentionListOpen = true;
      // The record is made anew for each state, since the raise below takes ownership of it.
      auto record = std::make_unique<InputHandlerEvent>();
      record->type = kInputChangeInsertion;
      record->text = u"@";
      record->id = u"id@sim.local";
      record->pickedText = u"Alex";
      record->insertedText = u"Alex";
      // The two flags follow the event, so a pick carries a pick's record and a given mention its
      // own; for the other events both are false.
      record->picked = row.event == InputEvent::MentionPicked;
      record->inserted = row.event == InputEvent::MentionInserted;
      // Raised directly, because helpers such as RaiseTextInserted choose the event from the text
      // themselves and could not pair any event with any state.
      handler.RaiseEvent(row.event, std::move(record));
      EXPECT_EQ(StateMachineTestApi::GetCurrentState(handler), state);
      EXPECT_EQ(handler.m_sCurText.Str(), u"@al");
      EXPECT_EQ(handler.edit.Text(), u"@al");
      EXPECT_TRUE(handler.m_aMentions.empty());
      EXPECT_TRUE(handler.m_bMentionListOpen);
      EXPECT_EQ(handler.delegate.Calls(), "");
    }
  }
}

// Follows a pick through everything it has to keep in step: the edit, the handler's copy, the
// caret, the new mention, the mentions behind it and the coloured range.
TEST(InputStateMachine, APickReplacesTheTypedFilterAndRecordsTheMention) {
  struct Row {
    const char* name;
    int32_t kind;
    bool atCaret;
    const char16_t* text;
    int caret;
    const char16_t* expectText;
    const char16_t* expectShown;
    // One past the new mention: it starts at 3 and "@Alex Doe" has 9 units, so 12.
    int expectEnd;
  };
  const Row rows[] = {
      {.name = "a member",
       .kind = 1,
       .atCaret = false,
       .text = u"hi @al and @Bo",
       .caret = 6,
       .expectText = u"hi @Alex Doe and @Bo",
       .expectShown = u"@Alex Doe",
       .expectEnd = 12},
      {.name = "a member at the caret: the same",
       .kind = 1,
       .atCaret = true,
       .text = u"hi @al and @Bo",
       .caret = 6,
       .expectText = u"hi @Alex Doe and @Bo",
       .expectShown = u"@Alex Doe",
       .expectEnd = 12},
      {.name = "a channel takes the channel filter",
       .kind = 3,
       .atCaret = false,
       .text = u"hi #ge and @Bo",
       .caret = 6,
       .expectText = u"hi #Alex Doe and @Bo",
       .expectShown = u"#Alex Doe",
       .expectEnd = 12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SmHandler handler;
    handler.RestIn(kInputStateListFiltering);
    handler.Show(row.text, row.caret);
    // Both filters are set and both are two units long, so with the caret at 6 the replaced text
    // starts at 4 and the trigger stays at 3 in each row.
    handler.m_sMentionFilter = u"al";
    handler.m_sChannelFilter = u"ge";
    // A mention after the caret moves by what the pick added.
    handler.m_aMentions.push_back({u"bo", u"@Bo", 11, 14, 1});
    // The name goes in without a trigger; the @ or # in front of it is the one already typed.
    handler.RaiseMentionPicked(u"alex@sim.local", u"Alex Doe", row.kind, row.atCaret);
    EXPECT_EQ(StateMachineTestApi::GetCurrentState(handler), kInputStateListClosed);
    EXPECT_EQ(handler.m_sCurText.Str(), row.expectText);
    EXPECT_EQ(handler.edit.Text(), row.expectText);
    // Ends the test if the count is wrong, as both entries are read below. The new mention is
    // appended, so the list is in order of arrival: the one further back in the text comes first.
    ASSERT_EQ(handler.m_aMentions.size(), 2u);
    // The pick moves the caret from 6 to 12, so the mention at 11 to 14 shifts by 6. Left where it
    // was, it would cover part of the new name.
    EXPECT_EQ(handler.m_aMentions[0].start, 17);
    EXPECT_EQ(handler.m_aMentions[0].end, 20);
    const SmMention& picked = handler.m_aMentions[1];
    EXPECT_EQ(picked.id.Str(), u"alex@sim.local");
    // The recorded text includes the trigger, to match the range from 3 to 12.
    EXPECT_EQ(picked.text.Str(), row.expectShown);
    EXPECT_EQ(picked.start, 3);
    EXPECT_EQ(picked.end, row.expectEnd);
    EXPECT_EQ(picked.kind, row.kind);
    EXPECT_EQ(handler.m_nCurSelEnd, row.expectEnd);
    // The trigger takes the default colour with the shown text; the caret follows the mention.
    EXPECT_EQ(handler.colored, std::vector<int>{3});
    // The edit's own caret is checked besides the handler's m_nCurSelEnd, since they are separate
    // values.
    long start = 0;
    long end = 0;
    handler.edit.GetSel(start, end);
    EXPECT_EQ(end, row.expectEnd);
    EXPECT_FALSE(handler.m_bMentionListOpen);
  }
}

// A pick with a missing part, or with a filter that can't lie before the caret, must leave the
// text and the mentions alone and still close the list.
TEST(InputStateMachine, APickThatDoesNotFitTheTextInsertsNothing) {
  struct Row {
    const char* name;
    const char16_t* id;
    const char16_t* shown;
    const char16_t* filter;
  };
  // In the last row the filter has 4 units and the caret is at 3, so counting back would give 3 -
  // 4 = -1, a place before the text.
  const Row rows[] = {
      {"no id", u"", u"Alex", u"al"},
      {"no shown text", u"alex@sim.local", u"", u"al"},
      {"a filter longer than the text before the caret", u"alex@sim.local", u"Alex", u"xxal"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SmHandler handler;
    handler.RestIn(kInputStateListFiltering);
    handler.Show(u"@al", 3);
    handler.m_sMentionFilter = row.filter;
    handler.RaiseMentionPicked(row.id, row.shown, 1, false);
    // The refused pick still ends the filtering; otherwise the list would stay open for a choice
    // that has already been made.
    EXPECT_EQ(StateMachineTestApi::GetCurrentState(handler), kInputStateListClosed);
    EXPECT_EQ(handler.m_sCurText.Str(), u"@al");
    EXPECT_EQ(handler.edit.Text(), u"@al");
    EXPECT_TRUE(handler.m_aMentions.empty());
  }
}

// Conversion belongs to typed ordinary text. A removal has no inserted range to convert, and a
// typed trigger opens a list instead, so both expect a count of 0.
TEST(InputStateMachine, InsertedTextIsConvertedToEmojiByIdleListFilteringAndEmojiTyping) {
  struct Row {
    const char* name;
    uint8_t state;
    SmChange change;
    const char16_t* changed;
    int conversions;
  };
  const Row rows[] = {
      {.name = "idle, typed",
       .state = kInputStateIdle,
       .change = SmChange::Inserted,
       .changed = u"a",
       .conversions = 1},
      {.name = "filtering a list, typed",
       .state = kInputStateListTriggered,
       .change = SmChange::Inserted,
       .changed = u"a",
       .conversions = 1},
      {.name = "typing a code, typed",
       .state = kInputStateEmojiTriggered,
       .change = SmChange::Inserted,
       .changed = u"a",
       .conversions = 1},
      {.name = "idle, deleted",
       .state = kInputStateIdle,
       .change = SmChange::Removed,
       .changed = u"a",
       .conversions = 0},
      {.name = "a trigger typed",
       .state = kInputStateIdle,
       .change = SmChange::Inserted,
       .changed = u"@",
       .conversions = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SmHandler handler;
    handler.RestIn(row.state);
    // The changed unit is the whole text here, so caret 1 lies right behind it.
    handler.Show(row.changed, 1);
    SmApply(handler, row.change, Vrel::CStringW(row.changed));
    EXPECT_EQ(handler.conversions, row.conversions);
  }
}

// Tells two cases apart: a delegate that answers 0, and no delegate to answer at all. Only the
// first closes the list.
TEST(InputStateMachine, AZeroAnswerClosesIntoFiveAndAMissingDelegateKeepsTheList) {
  SmHandler handler;
  handler.Show(u"@", 1);
  handler.delegate.answer = 0;
  // Starts from a new handler's own initial state, without RestIn. The delegate is asked first and
  // the list hidden on its answer, which the order of the recorded calls shows.
  handler.RaiseTextInserted(u"@", false);
  EXPECT_EQ(StateMachineTestApi::GetCurrentState(handler), kInputStateListClosed);
  EXPECT_FALSE(handler.m_bMentionListOpen);
  EXPECT_EQ(handler.delegate.Calls(), "mention, hide-mentions");

  // Without a delegate nobody can say that nothing is listed: the list state stays.
  SmHandler alone;
  // Cleared before the first change, so no question of this handler is ever answered.
  alone.m_pDelegate = nullptr;
  alone.Show(u"@", 1);
  alone.RaiseTextInserted(u"@", false);
  EXPECT_EQ(StateMachineTestApi::GetCurrentState(alone), kInputStateListTriggered);
  EXPECT_TRUE(alone.m_bMentionListOpen);
  // The text must be shown again before the second letter is raised: the filter "a" is read from
  // the handler's text and caret.
  alone.Show(u"@a", 2);
  alone.RaiseTextInserted(u"a", false);
  EXPECT_EQ(StateMachineTestApi::GetCurrentState(alone), kInputStateListFiltering);
  EXPECT_TRUE(alone.m_bMentionListOpen);
  EXPECT_EQ(alone.m_sMentionFilter.Str(), u"a");
  // A pick works without a delegate too. The caret at 2 less one unit of filter leaves the @ at 0,
  // and "a" becomes "Alex".
  alone.RaiseMentionPicked(u"alex@sim.local", u"Alex", 1, false);
  EXPECT_EQ(alone.m_sCurText.Str(), u"@Alex");
  EXPECT_FALSE(alone.m_bMentionListOpen);
}

// Calls the text tests directly with carets before, inside and beyond the text, then drives the
// machine with a copy shorter than its caret says.
TEST(InputStateMachine, CommandParseAndTheTextTestsStayInsideTheText) {
  struct Row {
    const char* name;
    const char16_t* text;
    int caret;
    // True only with the caret right behind the space that follows the command; the argument is
    // then empty, although the space is there.
    bool trigger;
    bool inCommand;
    bool isCall;
    // The text from the space up to the caret, space included: "/call  ann" with caret 10 gives
    // units 5 to 9, "  ann". Trimming is left to whoever filters with it.
    const char16_t* argument;
  };
  // The caret past the text shows how trigger and argument part ways: 60 is cut to the 6 units of
  // "/meet ", so the command is recognised with " " as its argument, but the caret is not exactly
  // behind the space and the trigger stays false. In "/meeting" an i follows the command instead
  // of a space, so it is no command.
  const Row rows[] = {
      {.name = "/meet and a space, caret after it",
       .text = u"/meet ",
       .caret = 6,
       .trigger = true,
       .inCommand = true,
       .isCall = false,
       .argument = u""},
      {.name = "/call and a space",
       .text = u"/call ",
       .caret = 6,
       .trigger = true,
       .inCommand = true,
       .isCall = true,
       .argument = u""},
      {.name = "an argument from the space on",
       .text = u"/call  ann",
       .caret = 10,
       .trigger = false,
       .inCommand = true,
       .isCall = true,
       .argument = u"  ann"},
      {.name = "the caret inside the command",
       .text = u"/meet ann",
       .caret = 3,
       .trigger = false,
       .inCommand = false,
       .isCall = false,
       .argument = u""},
      {.name = "no space after the command",
       .text = u"/meeting",
       .caret = 8,
       .trigger = false,
       .inCommand = false,
       .isCall = false,
       .argument = u""},
      {.name = "another command",
       .text = u"/remind x",
       .caret = 9,
       .trigger = false,
       .inCommand = false,
       .isCall = false,
       .argument = u""},
      {.name = "a caret past the text",
       .text = u"/meet ",
       .caret = 60,
       .trigger = false,
       .inCommand = true,
       .isCall = false,
       .argument = u" "},
      {.name = "a negative caret",
       .text = u"/meet ",
       .caret = -5,
       .trigger = false,
       .inCommand = false,
       .isCall = false,
       .argument = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const InputTextTests::Command command = InputTextTests::ParseCommand(row.text, row.caret);
    EXPECT_EQ(command.trigger, row.trigger);
    EXPECT_EQ(command.inCommand, row.inCommand);
    EXPECT_EQ(command.isCall, row.isCall);
    EXPECT_EQ(command.argument.Str(), row.argument);
  }
  // Five units, with the # at 4. Caret 5 is the only one right behind it; 6 and 100 lie beyond the
  // text and must answer false rather than be pulled back to the end.
  const Vrel::CStringW text(u"@a/b#");
  for (int caret : {-3, 0, 6, 100}) {
    SCOPED_TRACE("caret " + std::to_string(caret));
    EXPECT_FALSE(InputTextTests::IsTriggerBeforeCaret(text, caret, u'#'));
    EXPECT_FALSE(InputTextTests::IsLeadingSlash(text, caret));
  }
  EXPECT_TRUE(InputTextTests::IsTriggerBeforeCaret(text, 5, u'#'));
  // Unlike the trigger test, this search cuts an end beyond the text back to its length, so 100
  // still finds the @ at 0. An end below 0 leaves nothing to search and gives -1.
  EXPECT_EQ(InputTextTests::FindLastTrigger(text, 100, u'@'), 0);
  EXPECT_EQ(InputTextTests::FindLastTrigger(text, -1, u'@'), -1);
  // At caret 1 only the first slash lies before the caret, so it leads. At caret 3 the slash at 2
  // lies before it as well, and the answer turns false.
  EXPECT_TRUE(InputTextTests::IsLeadingSlash(u"/a/", 1));
  EXPECT_FALSE(InputTextTests::IsLeadingSlash(u"/a/", 3));

  // An edit whose caret lies past the handler's copy: no token, no mention, no read past it.
  SmHandler handler;
  handler.RestIn(kInputStateListFiltering);
  handler.Show(u"@al", 3);
  // Shortened after Show, which leaves the caret at 3 over a copy of one unit.
  handler.m_sCurText = u"@";
  handler.m_sMentionFilter = u"al";
  handler.RaiseMentionInserted(u"alex@sim.local", u"Alex", 1);
  handler.RaiseTextRemoved(u"x");
  EXPECT_TRUE(handler.m_aMentions.empty());
}

// The searches of a long message test whole blocks of units first: a trigger at either edge
// of a block, or in the short rest before the first, is found as a walk unit by unit finds it.
TEST(InputStateMachine, TheTriggerSearchesOfALongTextAgreeWithAWalk) {
  // The plain search the faster one is held against. It starts below the smaller of end and length
  // and returns the last match, or -1. The index is signed because the loop ends by passing below
  // 0; an end of -1 skips it altogether.
  const auto walk = [](const std::u16string& text, int end, char16_t trigger) {
    for (int i = std::min<int>(end, static_cast<int>(text.size())) - 1; i >= 0; --i)
      if (text[static_cast<size_t>(i)] == trigger) return i;
    return -1;
  };
  // The lengths lie just below, at and just above 32 and 64, where a search by blocks changes from
  // whole blocks to a rest, with very short texts and a long one besides.
  for (int length : {1, 31, 32, 33, 64, 65, 200}) {
    // -1 stands for a text without a trigger; the other values put it at each position in turn.
    for (int at = -1; at < length; ++at) {
      std::u16string units(static_cast<size_t>(length), u'a');
      if (at >= 0) units[static_cast<size_t>(at)] = u'@';
      const Vrel::CStringW text(units);
      // An end of `at` just leaves the trigger out and at + 1 just takes it in. length + 40 checks
      // that an end beyond the text is cut back. For at = -1 the list also gives a negative end.
      for (int end : {0, at, at + 1, length - 1, length, length + 40}) {
        SCOPED_TRACE(std::to_string(length) + " " + std::to_string(at) + " " + std::to_string(end));
        EXPECT_EQ(InputTextTests::FindLastTrigger(text, end, u'@'), walk(units, end, u'@'));
      }
      // A slash at the start leads only while no other slash lies before the caret.
      units[0] = u'/';
      // With `at` at 0 or below, the slash at the start stays the only one, so only the caret
      // decides.
      if (at > 0) units[static_cast<size_t>(at)] = u'/';
      for (int caret : {1, at, at + 1, length}) {
        SCOPED_TRACE("slash " + std::to_string(length) + " " + std::to_string(at) + " " +
                     std::to_string(caret));
        // If the last slash before the caret is at 0, there is no other before it, which is what
        // leading means. The caret must be at least 1, as otherwise the first slash isn't before
        // it yet.
        EXPECT_EQ(InputTextTests::IsLeadingSlash(Vrel::CStringW(units), caret),
                  caret >= 1 && walk(units, caret, u'/') == 0);
      }
    }
  }
}

// Applying a command replaces the whole text, here "/me", and leaves the caret at the end or a
// placeholder selected, ready to be typed over.
TEST(InputStateMachine, ASlashCommandPickedFromTheListBecomesTheText) {
  struct Row {
    const char* name;
    const char16_t* command;
    const char16_t* expectText;
    // The selection ends at the end of the text in each row, so the start tells whether a
    // placeholder is selected. In "/remind [what]" the [ is at 8 and 8 to 14 is selected; "/meet "
    // has 6 for both ends, a plain caret.
    long expectSelStart;
  };
  // Trailing spaces are dropped, then "/meet" gets a single one so an argument can follow. The
  // text with a placeholder gets none, since the selection must end with its bracket.
  const Row rows[] = {
      {"a command gets one space", u"/meet   ", u"/meet ", 6},
      {"a placeholder is selected", u"/remind [what] ", u"/remind [what]", 8},
      {"a [ at the start is no placeholder", u"[x]", u"[x]", 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SmHandler handler;
    handler.Show(u"/me", 3);
    handler.m_bPickPending = true;
    handler.ApplySlashCommand(u"ada.quill@sim.local", row.command);
    const std::u16string expect = row.expectText;
    EXPECT_EQ(handler.m_sCurText.Str(), expect);
    EXPECT_EQ(handler.m_nCurSelEnd, int(expect.size()));
    EXPECT_EQ(handler.edit.Text(), expect);
    long start = 0;
    long end = 0;
    handler.edit.GetSel(start, end);
    EXPECT_EQ(start, row.expectSelStart);
    EXPECT_EQ(end, long(expect.size()));
    // Without a session service nobody is signed in: the pick stays pending.
    EXPECT_TRUE(handler.m_bPickPending);
    // With the pick still pending no picker was opened, so the machine hasn't moved.
    EXPECT_EQ(StateMachineTestApi::GetCurrentState(handler), kInputStateIdle);
  }
  // Three calls that must change nothing: no owner, no command and no edit.
  SmHandler handler;
  handler.Show(u"/me", 3);
  handler.ApplySlashCommand(u"", u"/meet");
  handler.ApplySlashCommand(u"ada.quill@sim.local", u"");
  // Cleared only now, so the two calls above are refused for their empty argument and not for want
  // of an edit.
  handler.m_pEdit = nullptr;
  handler.ApplySlashCommand(u"ada.quill@sim.local", u"/meet");
  EXPECT_EQ(handler.m_sCurText.Str(), u"/me");
  // Read from the member itself, because m_pEdit is null by now.
  EXPECT_EQ(handler.edit.Text(), u"/me");
}

// A suite of its own, because these cases need a running module with a signed-in user, while the
// tests above do without a session service.
class InputStateMachineSignedIn : public pt::test::ModuleFixture {};

TEST_F(InputStateMachineSignedIn, ACommandOfTheUserWithAPickPendingOpensTheMemberPicker) {
  // The sign-in is scripted and then pumped through; the service and the user's id are read only
  // after that.
  Host().Script().SignIn(0);
  Pump();
  // Stops the test here, as the next line dereferences the service.
  ASSERT_NE(GetChatSessionService(), nullptr);
  const Vrel::CStringW me = GetChatSessionService()->GetMyJid();
  ASSERT_FALSE(me.IsEmpty());
  // A separate copy is turned to upper case, so `me` keeps its spelling for the row without a
  // pending pick.
  Vrel::CStringW shouted = me;
  shouted.MakeUpper();
  struct Row {
    const char* name;
    // Held as a string object, since two of the owners are known only at run time.
    Vrel::CStringW owner;
    bool pending;
    uint8_t expectState;
    const char* expectCalls;
  };
  const Row rows[] = {
      {.name = "the user's own command, in any case",
       .owner = shouted,
       .pending = true,
       .expectState = kInputStateListTriggered,
       .expectCalls = "pick call, hide-slash"},
      {.name = "someone else's command",
       .owner = u"bo@sim.local",
       .pending = true,
       .expectState = kInputStateIdle,
       .expectCalls = ""},
      {.name = "no pick pending",
       .owner = me,
       .pending = false,
       .expectState = kInputStateIdle,
       .expectCalls = ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SmHandler handler;
    handler.Show(u"/ca", 3);
    handler.m_bPickPending = row.pending;
    // The command becomes "/call " with its space, which reads as a call waiting for a member. If
    // the owner is the user and a pick is pending, the machine asks for the call picker and hides
    // the slash list.
    handler.ApplySlashCommand(row.owner, u"/call");
    // False in each row, also for someone else's command: once a user is signed in, applying a
    // command uses up the pending pick whatever comes of it.
    EXPECT_FALSE(handler.m_bPickPending);
    EXPECT_EQ(StateMachineTestApi::GetCurrentState(handler), row.expectState);
    EXPECT_EQ(handler.delegate.Calls(), row.expectCalls);
    // The text is replaced whoever owns the command; the owner decides only about the picker.
    EXPECT_EQ(handler.m_sCurText.Str(), u"/call ");
  }
}

}  // namespace
