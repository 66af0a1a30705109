#pragma once
// The compose box's input state machine. Every classified change of the edit, every pick
// from a popup list and a few operations of the input handler raise an event; the event's
// table names, for each current state, the next state, "ignored" or "cannot happen", and the
// next state's handler then runs once with the event's record. The handlers open, filter and
// close the mention list ("@"), the channel list ("#") and the member picker of "/meet" and
// "/call" through the handler's delegate.
//
// The machine is a base of the input handler and works on the handler's own fields (its copy
// of the text and the selection, the options, the filters, the slash-command state, the
// mention list), so the handler befriends it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "vadorar/StringT.h"

class CSearchEmojiProvider;
class StateMachineTestApi;

// An event's record; the machine owns it once the event is raised and releases it after the
// handler ran.
struct STEvent {
  virtual ~STEvent() = default;
};

// What an input event's record says of the change. Type 1 and 3 records raised for a change of
// the edit carry the inserted text, type 0 records the removed text; the other types leave it
// empty.
enum InputChangeType : int32_t {
  kInputChangeRemoval = 0,
  kInputChangeInsertion = 1,
  kInputChangeConvertCodes = 2,
  kInputChangeObjects = 3,
};

struct InputHandlerEvent : STEvent {
  Vrel::CStringW text;
  int32_t type = kInputChangeRemoval;
  Vrel::CStringW id;
  Vrel::CStringW pickedText;    // the shown text of a pick from a list
  Vrel::CStringW insertedText;  // the shown text of a mention given from outside the lists
  bool picked = false;
  bool inserted = false;
  bool atCaret = false;
  int32_t kind = 0;
};

// The emoji search provider of the handler, not owned; may be null.
struct EmojiMatchEvent : STEvent {
  CSearchEmojiProvider* provider = nullptr;
};

enum InputState : uint8_t {
  kInputStateIdle = 0,
  kInputStateListTriggered = 1,
  kInputStateListFiltering = 2,
  kInputStateInsertingMention = 3,
  kInputStateClosingList = 4,
  kInputStateListClosed = 5,
  kInputStateEmojiTriggered = 6,
  kInputStateEmojiTyping = 7,
  kInputStateEmojiConvertAll = 8,
  kInputStateEmojiMatched = 9,
  kInputStateEmojiUnmatched = 10,
  kInputStateDone = 11,
  kInputStateCount = 12,
  // Table entries that are no state: the record is released and nothing else happens.
  kInputStateIgnored = 0xFE,
  kInputStateImpossible = 0xFF,
};

// The events, one for each table. TextInserted and TextRemoved have one table per kind of
// change, chosen in this order (the first that fits).
enum class InputEvent : uint8_t {
  OtherChange,
  ObjectsInserted,
  TextInsertedTrigger,
  TextInsertedColon,
  TextInsertedSpaceInCode,
  TextInsertedOther,
  TextRemovedTrigger,
  TextRemovedColon,
  TextRemovedToken,
  TextRemovedInCode,
  TextRemovedOther,
  MentionPicked,
  MentionInserted,
  ConvertCodes,
  Reopen,
  Close,
  EmojiStart,
  EmojiMatch,
  EmojiNoMatch,
  Count,
};

// One entry per state and a closing 0 that is never read.
using InputEventTable = std::array<uint8_t, kInputStateCount + 1>;
const InputEventTable& GetInputEventTable(InputEvent event);

// The text tests of the events, over a text and a caret (the text before the caret is
// text[0, caret)). None reads outside the text, whatever the caret.
struct InputTextTests {
  // The last "/" before the caret is the text's first character.
  static bool IsLeadingSlash(const Vrel::CStringW& text, int caret);
  // The last `trigger` before the caret is right before it.
  static bool IsTriggerBeforeCaret(const Vrel::CStringW& text, int caret, WCHAR trigger);
  // The position of the last `trigger` in text[0, end), -1 without one.
  static int FindLastTrigger(const Vrel::CStringW& text, int end, WCHAR trigger);
  // An embedded object lies strictly between the two positions.
  static bool HasObjectBetween(const std::vector<int32_t>& positions, int from, int to);

  // "/meet " or "/call " at the start of the text. The argument is the space after the command
  // and what follows, set once the caret is beyond it; the caret right after the space is the
  // trigger that opens the member picker.
  struct Command {
    bool trigger = false;
    bool inCommand = false;
    bool isCall = false;
    Vrel::CStringW argument;
  };
  static Command ParseCommand(const Vrel::CStringW& text, int caret);

  // The signed-in user's JID; false without a session service.
  static bool GetSignedInJid(Vrel::CStringW& jid);
};

template <class THandler>
class StateMachine {
 public:
  using StateHandler = void (THandler::*)(STEvent*);
  struct StateEntry {
    StateHandler handler = nullptr;
    int32_t adjustment = 0;
  };
  using StateMap = std::vector<StateEntry>;

  // The owner is the handler this machine is a base of; it is only stored here.
  explicit StateMachine(THandler* owner);
  virtual ~StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  virtual const StateMap& GetStateMap() const { return m_stateMap; }

 private:
  friend class StateMachineTestApi;

  uint8_t GetCurrentState() const { return m_currentState; }
  // True only while a raised record waits for its state's handler.
  bool HasPendingEvent() const { return m_eventGenerated; }

 public:
  // Moves to newState and runs its handler once with the record; an ignored or impossible
  // entry only releases the record. A state without a handler runs nothing.
  void ExternalEvent(uint8_t newState, std::unique_ptr<STEvent> record);

  // The change tracking's events.
  void RaiseOtherChange();
  void RaiseObjectsInserted(const Vrel::CStringW& inserted, bool reverted);
  void RaiseTextInserted(const Vrel::CStringW& inserted, bool reverted);
  void RaiseTextRemoved(const Vrel::CStringW& removed);
  // A pick from the open mention or channel list. at-caret is kept in the record only: a pick
  // always replaces the typed filter, as the edit shows it.
  void RaiseMentionPicked(const Vrel::CStringW& id, const Vrel::CStringW& shown, int32_t kind,
                          bool atCaret);
  // A mention given from outside the lists, put in at the caret.
  void RaiseMentionInserted(const Vrel::CStringW& id, const Vrel::CStringW& shown, int32_t kind);
  void RaiseConvertCodes();

  // A slash command picked from the list: it becomes the whole text before the caret. With a
  // pick pending and the command's owner the signed-in user, the member picker opens.
  void ApplySlashCommand(const Vrel::CStringW& ownerJid, const Vrel::CStringW& command);

 protected:
  void RaiseEvent(InputEvent event, std::unique_ptr<STEvent> record);
  // An internal transition: the state changes, its handler does not run.
  void RestIn(uint8_t state) { m_currentState = state; }

  // The tests of the events, on the handler's copy of the text and its selection end.
  bool IsSlashCommandA() const;
  bool IsSlashCommandB() const;
  bool IsAtSignBeforeCaret() const;
  bool IsHashBeforeCaret() const;
  // An emoji code is open at the caret (the handler's emoji-code test).
  bool IsEmojiCodeOpen() const { return m_owner->IsEmojiCodeAtCaret(); }
  // The token of a trigger before the caret, on the edit's text: for a removal the text before
  // the caret is searched, for an insertion the text before what was inserted.
  bool FindToken(WCHAR trigger, int32_t type, const Vrel::CStringW& inserted,
                 Vrel::CStringW& filter) const;
  // Runs the command parse and stores its result in the handler; answers its trigger.
  bool ParseCommand();

 private:
  void OnIdle(STEvent* event);
  void OnListTriggered(STEvent* event);
  void OnListFiltering(STEvent* event);
  void OnInsertingMention(STEvent* event);
  void OnClosingList(STEvent* event);
  void OnListClosed(STEvent* event);
  void OnEmojiTriggered(STEvent* event);
  void OnEmojiTyping(STEvent* event);
  void OnEmojiConvertAll(STEvent* event);
  void OnEmojiMatched(STEvent* event);
  void OnEmojiUnmatched(STEvent* event);
  void OnDone(STEvent* event);

  void InsertPickedMention(const InputHandlerEvent& event);
  void InsertGivenMention(const InputHandlerEvent& event);
  // Sends the slash text of an insertion; false when neither slash-command test holds.
  bool SendSlashText();
  // Reopen, Close and EmojiStart carry the type and the text of the event being handled.
  void RaiseFollowUp(InputEvent event, int32_t type, const Vrel::CStringW& text);
  void RaiseEmojiEvent(InputEvent event, CSearchEmojiProvider* provider);

  void CloseMentionList();
  void CloseSlashList();
  void ClearFilters();
  // The delegate's answer; a missing delegate counts as a list that stays.
  template <class Ask>
  int AskDelegate(Ask ask) const;

  static const InputHandlerEvent* AsInput(STEvent* event) {
    return dynamic_cast<const InputHandlerEvent*>(event);
  }

  uint8_t m_currentState = kInputStateIdle;
  StateMap m_stateMap;
  std::vector<uint8_t> m_transitions;
  THandler* m_owner = nullptr;
  const uint8_t m_maxStates = kInputStateCount;
  std::unique_ptr<STEvent> m_pendingEvent;
  bool m_eventGenerated = false;
};

// ---- the machine over its handler ----

template <class THandler>
StateMachine<THandler>::StateMachine(THandler* owner) : m_owner(owner) {
  m_stateMap = {
      {&StateMachine::OnIdle, 0},
      {&StateMachine::OnListTriggered, 0},
      {&StateMachine::OnListFiltering, 0},
      {&StateMachine::OnInsertingMention, 0},
      {&StateMachine::OnClosingList, 0},
      {&StateMachine::OnListClosed, 0},
      {&StateMachine::OnEmojiTriggered, 0},
      {&StateMachine::OnEmojiTyping, 0},
      {&StateMachine::OnEmojiConvertAll, 0},
      {&StateMachine::OnEmojiMatched, 0},
      {&StateMachine::OnEmojiUnmatched, 0},
      {&StateMachine::OnDone, 0},
  };
}

template <class THandler>
void StateMachine<THandler>::ExternalEvent(uint8_t newState, std::unique_ptr<STEvent> record) {
  if (newState == kInputStateIgnored || newState == kInputStateImpossible) return;
  m_currentState = newState;
  m_pendingEvent = std::move(record);
  m_eventGenerated = true;
  // One run, no loop: a handler that rests elsewhere only changes the current state, and one
  // that raises another event runs that event's handler before it returns.
  std::unique_ptr<STEvent> event = std::move(m_pendingEvent);
  m_eventGenerated = false;
  const StateMap& map = GetStateMap();
  if (newState < map.size() && map[newState].handler)
    (m_owner->*map[newState].handler)(event.get());
}

template <class THandler>
void StateMachine<THandler>::RaiseEvent(InputEvent event, std::unique_ptr<STEvent> record) {
  const InputEventTable& table = GetInputEventTable(event);
  m_transitions.assign(table.begin(), table.end());
  const uint8_t next =
      m_currentState < m_maxStates ? m_transitions[m_currentState] : uint8_t(kInputStateImpossible);
  ExternalEvent(next, std::move(record));
}

template <class THandler>
void StateMachine<THandler>::RaiseOtherChange() {
  RaiseEvent(InputEvent::OtherChange, nullptr);
}

template <class THandler>
void StateMachine<THandler>::RaiseObjectsInserted(const Vrel::CStringW& inserted, bool reverted) {
  THandler& h = *m_owner;
  if (reverted) {
    // The objects went into a mention: the edit takes them back and the count follows.
    CloseMentionList();
    h.m_nCurObjectCount = h.m_nPrevObjectCount;
    if (h.m_pEdit) h.m_pEdit->Undo();
    RestIn(kInputStateIdle);
    return;
  }
  auto record = std::make_unique<InputHandlerEvent>();
  record->type = kInputChangeObjects;
  record->text = inserted;
  RaiseEvent(InputEvent::ObjectsInserted, std::move(record));
}

template <class THandler>
void StateMachine<THandler>::RaiseTextInserted(const Vrel::CStringW& inserted, bool reverted) {
  THandler& h = *m_owner;
  if (reverted || inserted.IsEmpty()) {
    CloseMentionList();
    if (h.m_pEdit) h.m_pEdit->Undo();
    RestIn(kInputStateIdle);
    return;
  }
  // The parse runs first: whether a command argument is set is read after it.
  const bool commandTrigger = ParseCommand();
  InputEvent event = InputEvent::TextInsertedOther;
  if ((inserted == u"@" && h.m_sCommandArgument.IsEmpty()) || inserted == u"#" || commandTrigger) {
    event = InputEvent::TextInsertedTrigger;
  } else if (inserted == u":") {
    event = InputEvent::TextInsertedColon;
  } else if (inserted == u" " && IsEmojiCodeOpen()) {
    event = InputEvent::TextInsertedSpaceInCode;
  } else if (h.m_sCommandArgument.IsEmpty() && SendSlashText()) {
    return;
  }
  auto record = std::make_unique<InputHandlerEvent>();
  record->type = kInputChangeInsertion;
  record->text = inserted;
  RaiseEvent(event, std::move(record));
}

template <class THandler>
void StateMachine<THandler>::RaiseTextRemoved(const Vrel::CStringW& removed) {
  THandler& h = *m_owner;
  const bool commandTrigger = ParseCommand();
  const int caret = h.m_nCurSelEnd;
  InputEvent event = InputEvent::TextRemovedOther;
  Vrel::CStringW filter;
  if (IsAtSignBeforeCaret() || IsHashBeforeCaret() || commandTrigger) {
    event = InputEvent::TextRemovedTrigger;
  } else if (caret >= 1 && h.m_sCurText.GetAt(caret - 1) == u':') {
    event = InputEvent::TextRemovedColon;
  } else if (FindToken(u'@', kInputChangeRemoval, removed, filter) ||
             FindToken(u'#', kInputChangeRemoval, removed, filter) ||
             !h.m_sCommandArgument.IsEmpty()) {
    event = InputEvent::TextRemovedToken;
  } else if (IsEmojiCodeOpen()) {
    event = InputEvent::TextRemovedInCode;
  } else if (h.m_sCommandArgument.IsEmpty() && (IsSlashCommandA() || IsSlashCommandB())) {
    // Still a slash command: the slash list follows the shorter text; no list of members.
    if (h.m_pDelegate) h.m_pDelegate->OnSlashCommandFilter(h.m_sCurText.Mid(1, caret - 1));
    h.m_bInCommand = false;
    CloseMentionList();
    RestIn(kInputStateListClosed);
    return;
  }
  auto record = std::make_unique<InputHandlerEvent>();
  record->type = kInputChangeRemoval;
  record->text = removed;
  RaiseEvent(event, std::move(record));
}

template <class THandler>
void StateMachine<THandler>::RaiseMentionPicked(const Vrel::CStringW& id,
                                                const Vrel::CStringW& shown, int32_t kind,
                                                bool atCaret) {
  auto record = std::make_unique<InputHandlerEvent>();
  record->type = kInputChangeInsertion;
  record->id = id;
  record->pickedText = shown;
  record->picked = true;
  record->atCaret = atCaret;
  record->kind = kind;
  RaiseEvent(InputEvent::MentionPicked, std::move(record));
}

template <class THandler>
void StateMachine<THandler>::RaiseMentionInserted(const Vrel::CStringW& id,
                                                  const Vrel::CStringW& shown, int32_t kind) {
  auto record = std::make_unique<InputHandlerEvent>();
  record->type = kInputChangeInsertion;
  record->id = id;
  record->insertedText = shown;
  record->inserted = true;
  record->kind = kind;
  RaiseEvent(InputEvent::MentionInserted, std::move(record));
}

template <class THandler>
void StateMachine<THandler>::RaiseConvertCodes() {
  auto record = std::make_unique<InputHandlerEvent>();
  record->type = kInputChangeConvertCodes;
  RaiseEvent(InputEvent::ConvertCodes, std::move(record));
}

template <class THandler>
void StateMachine<THandler>::ApplySlashCommand(const Vrel::CStringW& ownerJid,
                                               const Vrel::CStringW& command) {
  THandler& h = *m_owner;
  if (ownerJid.IsEmpty() || command.IsEmpty() || !h.m_pEdit) return;
  Vrel::CStringW text = command;
  text.TrimRight(u' ');
  // A command without a placeholder is complete: the space lets the user type its argument.
  if (text.Find(u'[') < 0) text += u' ';
  h.m_sCurText = text;
  h.m_nCurSelEnd = text.GetLength();
  long selStart = 0;
  long selEnd = 0;
  h.m_pEdit->GetSel(selStart, selEnd);
  h.ReplaceWithDefaultColor(0, int(selEnd), text, false, false);
  const int open = text.Find(u'[');
  if (open >= 1 && text.Find(u']', open + 1) > open) h.m_pEdit->SetSel(open, text.GetLength());
  Vrel::CStringW myJid;
  if (!h.m_bPickPending || !InputTextTests::GetSignedInJid(myJid)) return;
  h.m_bPickPending = false;
  if (ownerJid.CompareNoCase(myJid) != 0) return;
  h.m_bInCommand = true;
  RaiseFollowUp(InputEvent::Reopen, kInputChangeInsertion, text);
}

// ---- tests ----

template <class THandler>
bool StateMachine<THandler>::IsSlashCommandA() const {
  const THandler& h = *m_owner;
  return h.m_bSlashFilter && !IsEmojiCodeOpen() &&
         InputTextTests::IsLeadingSlash(h.m_sCurText, h.m_nCurSelEnd);
}

template <class THandler>
bool StateMachine<THandler>::IsSlashCommandB() const {
  const THandler& h = *m_owner;
  return h.m_bSlashCommands && !IsEmojiCodeOpen() &&
         InputTextTests::IsLeadingSlash(h.m_sCurText, h.m_nCurSelEnd);
}

template <class THandler>
bool StateMachine<THandler>::IsAtSignBeforeCaret() const {
  const THandler& h = *m_owner;
  return !IsEmojiCodeOpen() &&
         InputTextTests::IsTriggerBeforeCaret(h.m_sCurText, h.m_nCurSelEnd, u'@');
}

template <class THandler>
bool StateMachine<THandler>::IsHashBeforeCaret() const {
  const THandler& h = *m_owner;
  return !IsEmojiCodeOpen() &&
         InputTextTests::IsTriggerBeforeCaret(h.m_sCurText, h.m_nCurSelEnd, u'#');
}

template <class THandler>
bool StateMachine<THandler>::FindToken(WCHAR trigger, int32_t type, const Vrel::CStringW& inserted,
                                       Vrel::CStringW& filter) const {
  const THandler& h = *m_owner;
  if (!h.m_pEdit) return false;
  const Vrel::CStringW text(h.m_pEdit->GetText().Take());
  long selStart = 0;
  long selEnd = 0;
  h.m_pEdit->GetSel(selStart, selEnd);
  const int caret = int(selEnd);
  if (caret < 0 || caret > text.GetLength()) return false;
  int searchEnd = 0;
  if (type == kInputChangeRemoval) {
    searchEnd = caret;
  } else if (type == kInputChangeInsertion) {
    searchEnd = caret - inserted.GetLength();
  } else {
    return false;
  }
  const int at = InputTextTests::FindLastTrigger(text, searchEnd, trigger);
  if (at < 0) return false;
  if (InputTextTests::HasObjectBetween(h.m_aObjectPositions, at, caret)) return false;
  // A trigger that a mention already shows opens nothing.
  for (const auto& mention : h.m_aMentions) {
    if (mention.start <= at && at < mention.end) return false;
  }
  filter = text.Mid(at + 1, caret - at - 1);
  return true;
}

template <class THandler>
bool StateMachine<THandler>::ParseCommand() {
  THandler& h = *m_owner;
  InputTextTests::Command command = InputTextTests::ParseCommand(h.m_sCurText, h.m_nCurSelEnd);
  h.m_sCommandArgument = std::move(command.argument);
  h.m_bInCommand = command.inCommand;
  h.m_bIsCall = command.isCall;
  return command.trigger;
}

template <class THandler>
bool StateMachine<THandler>::SendSlashText() {
  THandler& h = *m_owner;
  const int caret = h.m_nCurSelEnd;
  if (IsSlashCommandA()) {
    if (h.m_pDelegate) h.m_pDelegate->OnSlashCommandFilter(h.m_sCurText.Mid(1, caret - 1));
    return true;
  }
  if (IsSlashCommandB()) {
    if (h.m_pDelegate) h.m_pDelegate->OnSlashCommandTyped(h.m_sCurText.Mid(1, caret));
    return true;
  }
  return false;
}

// ---- the states ----

template <class THandler>
void StateMachine<THandler>::OnIdle(STEvent* event) {
  const InputHandlerEvent* input = AsInput(event);
  if (!input) return;
  CloseMentionList();
  CloseSlashList();
  if (input->type == kInputChangeInsertion) m_owner->ConvertInsertedRange();
}

template <class THandler>
void StateMachine<THandler>::OnListTriggered(STEvent* event) {
  const InputHandlerEvent* input = AsInput(event);
  if (!input) return;
  THandler& h = *m_owner;
  if (input->type == kInputChangeInsertion) {
    if (h.m_bInCommand) {
      h.m_bMentionListOpen = true;
      ClearFilters();
      ParseCommand();
      const bool isCall = h.m_bIsCall;
      if (AskDelegate([isCall](auto& d) { return d.OnCommandMemberPick(isCall); }) == 0) {
        CloseMentionList();
        RestIn(kInputStateListClosed);
      }
      CloseSlashList();
      return;
    }
    if (h.m_bMentionTrigger && input->text == u"@") {
      h.m_bMentionListOpen = true;
      ClearFilters();
      if (AskDelegate([](auto& d) { return d.OnMentionTriggerTyped(); }) == 0) {
        CloseMentionList();
        RestIn(kInputStateListClosed);
      }
    }
    if (h.m_bChannelTrigger && input->text == u"#") {
      h.m_bMentionListOpen = true;
      ClearFilters();
      if (AskDelegate([](auto& d) { return d.OnChannelTriggerTyped(); }) == 0) {
        CloseMentionList();
        RestIn(kInputStateListClosed);
      }
    }
    return;
  }
  if (input->type != kInputChangeRemoval) return;
  if (IsSlashCommandB()) {
    ClearFilters();
    const bool isCall = h.m_bIsCall;
    if (AskDelegate([isCall](auto& d) { return d.OnCommandMemberPick(isCall); }) == 0)
      RaiseFollowUp(InputEvent::Close, input->type, input->text);
  } else if (IsHashBeforeCaret()) {
    h.m_bMentionListOpen = true;
    ClearFilters();
    if (AskDelegate([](auto& d) { return d.OnChannelTriggerTyped(); }) == 0)
      RaiseFollowUp(InputEvent::Close, input->type, input->text);
  } else if (IsAtSignBeforeCaret()) {
    h.m_bMentionListOpen = true;
    ClearFilters();
    if (AskDelegate([](auto& d) { return d.OnMentionTriggerTyped(); }) == 0)
      RaiseFollowUp(InputEvent::Close, input->type, input->text);
  }
}

template <class THandler>
void StateMachine<THandler>::OnListFiltering(STEvent* event) {
  const InputHandlerEvent* input = AsInput(event);
  if (!input) return;
  THandler& h = *m_owner;
  if (input->type == kInputChangeInsertion) h.ConvertInsertedRange();
  Vrel::CStringW mentionFilter;
  Vrel::CStringW channelFilter;
  const bool atToken = FindToken(u'@', input->type, input->text, mentionFilter);
  const bool hashToken = FindToken(u'#', input->type, input->text, channelFilter);
  if (h.m_bInCommand) {
    // The member picker filters on the command's argument until a member was picked.
    if (!h.m_aMentions.empty()) {
      RaiseFollowUp(InputEvent::Close, input->type, input->text);
      return;
    }
    h.m_sCommandArgument.TrimLeft();
    h.m_sMentionFilter = h.m_sCommandArgument;
    const Vrel::CStringW argument = h.m_sCommandArgument;
    const bool isCall = h.m_bIsCall;
    if (AskDelegate([&argument, isCall](auto& d) {
          return d.OnCommandMemberFilter(argument, isCall);
        }) != 0)
      return;
    CloseMentionList();
    RaiseFollowUp(InputEvent::Close, input->type, input->text);
    return;
  }
  if (!atToken && !hashToken) {
    RaiseFollowUp(InputEvent::Close, input->type, input->text);
    return;
  }
  h.m_bMentionListOpen = true;
  h.m_sMentionFilter = mentionFilter;
  h.m_sChannelFilter = channelFilter;
  if (!h.m_pDelegate) return;
  int answer = 0;
  if (atToken) answer = h.m_pDelegate->OnMentionFilter(h.m_sMentionFilter);
  if (hashToken && answer == 0) answer = h.m_pDelegate->OnChannelFilter(h.m_sChannelFilter);
  if (answer != 0) return;
  CloseMentionList();
  // Nothing matches the token: what was just typed decides what comes next.
  if (input->text == u":") {
    RaiseFollowUp(InputEvent::EmojiStart, input->type, input->text);
  } else if (input->text == u"@" || input->text == u"#") {
    RaiseFollowUp(InputEvent::Reopen, input->type, input->text);
  } else {
    RaiseFollowUp(InputEvent::Close, input->type, input->text);
  }
}

template <class THandler>
void StateMachine<THandler>::OnInsertingMention(STEvent* event) {
  RestIn(kInputStateListClosed);
  const InputHandlerEvent* input = AsInput(event);
  if (!input) {
    CloseMentionList();
  } else if (input->picked) {
    InsertPickedMention(*input);
  } else if (input->inserted) {
    InsertGivenMention(*input);
  } else {
    ClearFilters();
    CloseMentionList();
  }
}

template <class THandler>
void StateMachine<THandler>::InsertPickedMention(const InputHandlerEvent& event) {
  THandler& h = *m_owner;
  if (event.id.IsEmpty() || !h.m_pEdit) return;
  const bool channel = event.kind == 3;
  const Vrel::CStringW typed = channel ? h.m_sChannelFilter : h.m_sMentionFilter;
  long selStart = 0;
  long selEnd = 0;
  h.m_pEdit->GetSel(selStart, selEnd);
  const int caret = int(selEnd);
  h.m_nPrevSelEnd = caret;
  // The typed filter gives way to the shown text; the trigger before it stays and starts the
  // mention.
  const int from = caret - typed.GetLength();
  if (!event.pickedText.IsEmpty() && from >= 1 && caret <= h.m_sCurText.GetLength()) {
    h.m_sCurText = h.m_sCurText.Left(from) + event.pickedText + h.m_sCurText.Mid(caret);
    const int start = from - 1;
    const int end = start + event.pickedText.GetLength() + 1;
    // The shift moves the mentions after the caret by what the pick added.
    h.m_nCurSelEnd = end;
    h.ShiftRanges(kInputChangeInsertion);
    h.UpdateStylesOnChange(kInputChangeInsertion, true);
    const Vrel::CStringW prefix = channel ? u"#" : u"@";
    h.m_aMentions.push_back({event.id, prefix + event.pickedText, start, end, event.kind});
    h.ReplaceWithDefaultColor(from, caret, event.pickedText, true, false);
  }
  CloseMentionList();
}

template <class THandler>
void StateMachine<THandler>::InsertGivenMention(const InputHandlerEvent& event) {
  THandler& h = *m_owner;
  if (event.id.IsEmpty() || !h.m_pEdit) return;
  CloseMentionList();
  // A mention nobody could see would be an empty range in the list.
  if (event.insertedText.IsEmpty()) return;
  if (!h.m_pEdit->IsFocused()) {
    const long length = h.m_pEdit->GetTextLength();
    h.m_pEdit->SetSel(length, length);
  }
  long selStart = 0;
  long selEnd = 0;
  h.m_pEdit->GetSel(selStart, selEnd);
  const int caret = int(selEnd);
  h.m_nPrevSelEnd = caret;
  if (caret < 0 || caret > h.m_sCurText.GetLength()) return;
  const bool afterMention = std::any_of(h.m_aMentions.begin(), h.m_aMentions.end(),
                                        [caret](const auto& m) { return m.end == caret; });
  const Vrel::CStringW insert = afterMention ? u" " + event.insertedText : event.insertedText;
  h.m_sCurText = h.m_sCurText.Left(caret) + insert + h.m_sCurText.Mid(caret);
  const int start = afterMention ? caret + 1 : caret;
  const int end = start + event.insertedText.GetLength();
  h.m_nCurSelEnd = end;
  h.ShiftRanges(kInputChangeInsertion);
  h.UpdateStylesOnChange(kInputChangeInsertion, true);
  h.m_aMentions.push_back({event.id, event.insertedText, start, end, event.kind});
  h.ReplaceWithDefaultColor(caret, caret, insert, false, false);
  CloseMentionList();
}

template <class THandler>
void StateMachine<THandler>::OnClosingList(STEvent*) {
  CloseMentionList();
  ClearFilters();
  RestIn(kInputStateListClosed);
}

template <class THandler>
void StateMachine<THandler>::OnListClosed(STEvent*) {
  m_owner->m_bInCommand = false;
  CloseMentionList();
  ClearFilters();
}

template <class THandler>
void StateMachine<THandler>::OnEmojiTriggered(STEvent* event) {
  const InputHandlerEvent* input = AsInput(event);
  if (!input) {
    RestIn(kInputStateDone);
  } else if (input->type == kInputChangeInsertion) {
    CloseMentionList();
  }
}

template <class THandler>
void StateMachine<THandler>::OnEmojiTyping(STEvent* event) {
  const InputHandlerEvent* input = AsInput(event);
  if (!input) {
    RestIn(kInputStateDone);
    return;
  }
  if (input->type == kInputChangeInsertion) m_owner->ConvertInsertedRange();
  // While a code is open the completion waits for more. A space that closes a known code
  // replaces it; otherwise the completion ends, with the provider when a space closed it.
  const bool singleSpace = input->type == kInputChangeInsertion && input->text == u" ";
  if (singleSpace && m_owner->HasEmojiMatchAtCaret()) {
    RaiseEmojiEvent(InputEvent::EmojiMatch, m_owner->GetEmojiSearchProvider());
    return;
  }
  if (IsEmojiCodeOpen()) return;
  RaiseEmojiEvent(InputEvent::EmojiNoMatch,
                  singleSpace ? m_owner->GetEmojiSearchProvider() : nullptr);
}

template <class THandler>
void StateMachine<THandler>::OnEmojiConvertAll(STEvent*) {
  RestIn(kInputStateDone);
  m_owner->ConvertAllEmojiCodes();
}

template <class THandler>
void StateMachine<THandler>::OnEmojiMatched(STEvent* event) {
  RestIn(kInputStateDone);
  const auto* match = dynamic_cast<const EmojiMatchEvent*>(event);
  if (match && match->provider) m_owner->ReplaceMatchedEmojiCodes(match->provider);
}

template <class THandler>
void StateMachine<THandler>::OnEmojiUnmatched(STEvent* event) {
  RestIn(kInputStateDone);
  const auto* match = dynamic_cast<const EmojiMatchEvent*>(event);
  if (match && match->provider) m_owner->ForgetEmojiMatches(match->provider);
}

template <class THandler>
void StateMachine<THandler>::OnDone(STEvent*) {}

// ---- helpers ----

template <class THandler>
void StateMachine<THandler>::RaiseFollowUp(InputEvent event, int32_t type,
                                           const Vrel::CStringW& text) {
  auto record = std::make_unique<InputHandlerEvent>();
  record->type = type;
  record->text = text;
  RaiseEvent(event, std::move(record));
}

template <class THandler>
void StateMachine<THandler>::RaiseEmojiEvent(InputEvent event, CSearchEmojiProvider* provider) {
  auto record = std::make_unique<EmojiMatchEvent>();
  record->provider = provider;
  RaiseEvent(event, std::move(record));
}

template <class THandler>
void StateMachine<THandler>::CloseMentionList() {
  THandler& h = *m_owner;
  h.m_bMentionListOpen = false;
  if (h.m_pDelegate) h.m_pDelegate->SetMentionListVisible(false);
}

template <class THandler>
void StateMachine<THandler>::CloseSlashList() {
  THandler& h = *m_owner;
  h.m_bSlashListOpen = false;
  if (h.m_pDelegate) h.m_pDelegate->SetSlashListVisible(false);
}

template <class THandler>
void StateMachine<THandler>::ClearFilters() {
  m_owner->m_sMentionFilter.Empty();
  m_owner->m_sChannelFilter.Empty();
}

template <class THandler>
template <class Ask>
int StateMachine<THandler>::AskDelegate(Ask ask) const {
  return m_owner->m_pDelegate ? int(ask(*m_owner->m_pDelegate)) : 1;
}
