#pragma once
// The administrator's side of the policies, and the user's settings as the client's own
// settings pages would change them: tests and the demo host set what the module reads
// through the Query*PolicyValueFromMemory functions. Each setter rewrites its document
// ("policies.json" or "user_settings.json" under the current data root), the store reads it
// at once, and the observers of every id whose answer changed are told at the next pump.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kpref {
class IPolicyUpdateObserver;
}

namespace pt::testing {

void SetBooleanPolicy(int id, bool value);
void SetStringPolicy(int id, std::u16string_view value);
void RemovePolicy(int id);
// Replaces the whole document with any text (also one that is not JSON).
void WritePolicyDocument(std::string_view text);
// Why the document or some of its members were refused; empty when all was read.
std::string PolicyDocumentError();

// An integer policy.
void SetInt32Policy(int id, int value);

// The user's settings; a write after a document that was no JSON object keeps that file as
// "user_settings.json.bad".
void SetBooleanUserSetting(int id, bool value);
void SetStringUserSetting(int id, std::u16string_view value);
void SetInt32UserSetting(int id, int value);
void RemoveUserSetting(int id);
// Replaces the whole settings document with any text (also one that is not JSON).
void WriteUserSettingsDocument(std::string_view text);
// Why the settings document or some of its members were refused; empty when all was read.
std::string UserSettingsDocumentError();
// The settings document's file, as a native path.
std::string UserSettingsPath();

// Observers registered with the policy provider now (none may outlive the module), and
// the ids one of them observes, in ascending order.
size_t PolicyObserverCount();
std::vector<int> ObservedPolicyIds(const kpref::IPolicyUpdateObserver* observer);

}  // namespace pt::testing
