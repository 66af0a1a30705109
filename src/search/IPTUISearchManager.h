#pragma once
// The search manager: the contact and chat-session searches of the messenger and of the
// backend search manager, as plain ordered lists of ids, and the answer of the last
// asynchronous contact search until a view fetches it.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IPTUISearchManager {
 public:
  virtual ~IPTUISearchManager() = default;
  // The contacts the messenger suggests, in its display order (with onlyOneToOne only the
  // one-to-one chats among them, by session id); the messenger's answer, 0 without a
  // signed-in user.
  virtual int GetSuggestedContacts(bool onlyOneToOne, std::vector<Vrel::CStringW>& results) = 0;
  // People for the key: with an empty group id the messenger's people search (at most 500
  // JIDs), with a group id the group's loaded members but the user (every one for an empty
  // key; a group without loaded members starts their load), in the messenger's display
  // order. True when anything was found; the list stays untouched otherwise.
  virtual bool SearchBuddies(const WCHAR* key, const WCHAR* groupId,
                             std::vector<Vrel::CStringW>& results) = 0;
  // The known sessions and contacts for the key, at once, in display order; with
  // withContactRequests the contact requests' id joins at `position` when the key is part of
  // their name. True when the list is not empty.
  virtual bool SearchSessionsLocal(const WCHAR* key, std::vector<Vrel::CStringW>& results,
                                   bool withContactRequests, int position) = 0;
  // Starts the backend's contact search. When the backend refuses, the request id becomes
  // "default_local_req" and kNotifySearchBuddyResult is posted, so the caller's handler runs later
  // as after a real answer. The backend's answer.
  virtual bool StartBuddySearch(Vrel::CStringW& requestId, const WCHAR* key, int option1,
                                int option2) = 0;
  // The stored answer of the request (exact id): processed by the backend, or as delivered,
  // with the contact requests' entry as in SearchSessionsLocal. False for another request.
  virtual bool GetBuddySearchResult(const WCHAR* requestId, const WCHAR* key,
                                    std::vector<Vrel::CStringW>& results, bool withContactRequests,
                                    int position, bool process) = 0;
  // Keeps the backend's answer of a request in place of the previous one.
  virtual bool SetBuddySearchResult(const WCHAR* requestId,
                                    const std::vector<Vrel::CStringW>& results) = 0;
  // Everyone a picker offers: with allBuddies every buddy.
  virtual bool GetPickerContacts(bool allBuddies, std::vector<Vrel::CStringW>& results) = 0;
};
