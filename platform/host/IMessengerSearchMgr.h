#pragma once

// The messenger's search manager, reached through IYLPTAppAPI::GetSearchMgr. Its search
// requests arrive with the Parts that search; here only its callback.

namespace ns_kavo_messager {

class SearchMgrUICallBack;

class IMessengerSearchMgr {
public:
    // Null unregisters; the manager calls nobody afterwards.
    virtual void SetUICallback(SearchMgrUICallBack* callback) = 0;

protected:
    ~IMessengerSearchMgr() = default;
};

}  // namespace ns_kavo_messager
