#pragma once
// The all-files page's people and chat filters: the session filter (the chat a file was
// shared in) and the sender filter (who shared it). The page's controller owns one of these
// and forwards the view's typed texts, the validity and text questions of the filters' data
// provider and the hub's session-search and contact-fetch answers to it; it builds the
// filters' choice lists from what the search manager, the backend search manager and the
// messenger answer and hands them to the view.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct tagStringQuad;

// One entry of a filter's drop-down list: what it shows and the id it stands for (empty for
// the leading all-chats and anyone entries).
struct AllFilesFilterChoice {
  Vrel::CStringW text;
  Vrel::CStringW id;
};

// What the filter choices need of the page's view.
class IAllFilesChoiceView {
 public:
  // Replaces the session filter's choices and selects its current session again, or the
  // first choice when that session is no longer offered or none was chosen. True when the
  // selected id changed.
  virtual bool SetSessionChoices(const std::vector<AllFilesFilterChoice>& choices) = 0;
  // The same for the sender filter and its current sender.
  virtual void SetSenderChoices(const std::vector<AllFilesFilterChoice>& choices) = 0;
  // The selected choice's id; empty for the leading entry or no selection.
  virtual Vrel::CStringW GetSessionValue() = 0;
  virtual Vrel::CStringW GetSenderValue() = 0;
  // The sender filter's drop-down notice line that some matches are hidden from chat.
  virtual void SetSenderNoticeShown(bool shown) = 0;
  virtual bool IsSenderDropDownOpen() = 0;
  // Whether the filters report their selection changes to the controller; the previous
  // setting is answered so that a caller can put it back.
  virtual bool SetFilterEventsEnabled(bool enabled) = 0;

 protected:
  ~IAllFilesChoiceView() = default;
};

class CChatAllFilesFilterChoices {
 public:
  // The session id the starred-messages entry stands for.
  static constexpr const WCHAR* kStarredSessionId = u"special_session_starred_msgs";

  CChatAllFilesFilterChoices();
  ~CChatAllFilesFilterChoices();

  CChatAllFilesFilterChoices(const CChatAllFilesFilterChoices&) = delete;
  CChatAllFilesFilterChoices& operator=(const CChatAllFilesFilterChoices&) = delete;

  // The view the choices go to; null while the page has none.
  void SetView(IAllFilesChoiceView* view) { m_pView = view; }

  // Text typed into the search box of the session filter (sessionFilter true) or of the
  // sender filter; an empty text asks for the filter's default candidates.
  void OnFilterSearchTextChanged(const WCHAR* text, bool sessionFilter);
  // Whether a session or contact id may be offered by a filter.
  bool IsFilterItemValid(const WCHAR* id);
  // The text a filter item of the id shows: false, with `text` untouched, when there is
  // none (an unknown id, a hidden buddy, an empty name).
  bool GetFilterItemText(const WCHAR* id, Vrel::CStringW& text);
  // Builds a filter's choices from candidate ids for the typed text and hands them to the
  // view: the fixed leading entries, then each candidate that may be offered.
  void BuildFilterChoices(const std::vector<Vrel::CStringW>& candidates, const WCHAR* text,
                          bool sessionFilter);

  // Hub answers the controller forwards: a session search was answered (the request id; may
  // be null), and the messenger finished a contact fetch (its record; may be null).
  void OnSessionSearchAnswered(const WCHAR* requestId);
  void OnContactFetchDone(const tagStringQuad* record);
  // The signed-in user changed: the cached own id is read again when next needed.
  void ForgetOwnId() { m_ownId.Empty(); }

 private:
  friend class AllFilesFilterChoicesTestApi;

  // The signed-in user's JID, read once; empty without a messenger or user.
  const Vrel::CStringW& OwnId();
  void GatherSenderCandidates(const Vrel::CStringW& text, const Vrel::CStringW& sessionId);
  // The fixed self entry is offered for the text.
  bool SelfEntryMatches(const Vrel::CStringW& text, bool sessionFilter);
  // The ids of the contacts the messenger's last fetch found that `into` lacks, appended.
  void AddFetchedContacts(std::vector<Vrel::CStringW>& into);

  IAllFilesChoiceView* m_pView = nullptr;
  std::vector<Vrel::CStringW> m_sessionCandidates;
  std::vector<Vrel::CStringW> m_senderCandidates;
  // The running session search: its request id and text.
  Vrel::CStringW m_sessionSearchRequestId;
  Vrel::CStringW m_sessionSearchText;
  // Texts for which the messenger started a contact fetch, from the session filter and from
  // the sender filter.
  Vrel::CStringW m_pendingGroupMemberId;
  Vrel::CStringW m_pendingContactSearchText;
  Vrel::CStringW m_ownId;
};
