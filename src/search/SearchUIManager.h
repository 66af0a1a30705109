#pragma once
// The search manager; owned by the manager registry.

#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "search/IPTUISearchManager.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CSearchUIManager : public IPTUISearchManager {
 public:
  // The request id a refused backend search leaves with its caller.
  static constexpr const WCHAR* kDefaultLocalRequestId = u"default_local_req";
  // The contact requests' entry in result lists.
  static constexpr const WCHAR* kContactRequestId = u"ContactRequestSessionID";

  CSearchUIManager();
  ~CSearchUIManager() override;

  CSearchUIManager(const CSearchUIManager&) = delete;
  CSearchUIManager& operator=(const CSearchUIManager&) = delete;

  int GetSuggestedContacts(bool onlyOneToOne, std::vector<Vrel::CStringW>& results) override;
  bool SearchBuddies(const WCHAR* key, const WCHAR* groupId,
                     std::vector<Vrel::CStringW>& results) override;
  bool SearchSessionsLocal(const WCHAR* key, std::vector<Vrel::CStringW>& results,
                           bool withContactRequests, int position) override;
  bool StartBuddySearch(Vrel::CStringW& requestId, const WCHAR* key, int option1,
                        int option2) override;
  bool GetBuddySearchResult(const WCHAR* requestId, const WCHAR* key,
                            std::vector<Vrel::CStringW>& results, bool withContactRequests,
                            int position, bool process) override;
  bool SetBuddySearchResult(const WCHAR* requestId,
                            const std::vector<Vrel::CStringW>& results) override;
  bool GetPickerContacts(bool allBuddies, std::vector<Vrel::CStringW>& results) override;

 private:
  // The loaded members of the group matching the key, the user left out; false when the
  // group or what the search needs is missing.
  static bool FindGroupMembers(const WCHAR* key, const WCHAR* groupId,
                               ns_kavo_messager::IdSet& found);
  static void AddContactRequestEntry(const WCHAR* key, std::vector<Vrel::CStringW>& results,
                                     int position);
  // The signed-in user's screen name followed by the text the user's own chat is known by.
  static Vrel::CStringW UserLabel();

  // Kept as the backend's own list, which its processing takes as it is.
  std::vector<std::u16string> m_results;
  Vrel::CStringW m_requestId;
};
