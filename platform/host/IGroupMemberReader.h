#pragma once

// Reads group members asynchronously; reached through IYLPTAppAPI::GetGroupMemberReader.

namespace ns_kavo_messager {

class AsynReadGroupMemberUICallback;

class IGroupMemberReader {
public:
    // Null unregisters.
    virtual void SetUICallback(AsynReadGroupMemberUICallback* callback) = 0;

protected:
    ~IGroupMemberReader() = default;
};

}  // namespace ns_kavo_messager
