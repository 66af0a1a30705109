/*
 * Edits two PolicyStore instances, the policies and the user settings, through one set of helpers.
 * Typed setters wrap their value as JSON and reach Change by way of Set; whole documents go
 * through Replace. Both paths run the edit inside ChangePolicyStores, so a new setter should use
 * these helpers and not call the store directly.
 */
#include "testing/Policies.h"

#include <json/value.h>

#include "vadorar/PolicyProvider.h"
#include "vadorar/PolicyStore.h"
#include "win32/Utf.h"

namespace pt::testing {

namespace {

// Changes one id of a store as someone outside the module would: every observer is told.
void Change(PolicyStore& store, int id, const Json::Value* value) {
  // A null value removes the id, which is how RemovePolicy and RemoveUserSetting work.
  ChangePolicyStores([&] { return store.Store(id, value); }, true, nullptr);
}

void Set(PolicyStore& store, int id, const Json::Value& value) { Change(store, id, &value); }

void Replace(PolicyStore& store, std::string_view text) {
  ChangePolicyStores([&] { return store.ReplaceText(text); }, true, nullptr);
}

// JSON strings hold UTF-8, so the UTF-16 text is converted first.
Json::Value Text(std::u16string_view value) { return Json::Value(pt::Utf16ToUtf8(value)); }

}  // namespace

void SetBooleanPolicy(int id, bool value) { Set(PolicyStore::Get(), id, Json::Value(value)); }

void SetStringPolicy(int id, std::u16string_view value) {
  Set(PolicyStore::Get(), id, Text(value));
}

void RemovePolicy(int id) { Change(PolicyStore::Get(), id, nullptr); }

void WritePolicyDocument(std::string_view text) { Replace(PolicyStore::Get(), text); }

std::string PolicyDocumentError() { return PolicyStore::Get().Error(); }

void SetInt32Policy(int id, int value) { Set(PolicyStore::Get(), id, Json::Value(value)); }

void SetBooleanUserSetting(int id, bool value) {
  Set(PolicyStore::UserSettings(), id, Json::Value(value));
}

void SetStringUserSetting(int id, std::u16string_view value) {
  Set(PolicyStore::UserSettings(), id, Text(value));
}

void SetInt32UserSetting(int id, int value) {
  Set(PolicyStore::UserSettings(), id, Json::Value(value));
}

void RemoveUserSetting(int id) { Change(PolicyStore::UserSettings(), id, nullptr); }

void WriteUserSettingsDocument(std::string_view text) {
  Replace(PolicyStore::UserSettings(), text);
}

std::string UserSettingsDocumentError() { return PolicyStore::UserSettings().Error(); }

std::string UserSettingsPath() { return PolicyStore::UserSettings().Path(); }

// The pt:: prefix is needed: without it the name would find this very function and recurse without
// end. ObservedPolicyIds below needs it too.
size_t PolicyObserverCount() { return pt::PolicyObserverCount(); }

std::vector<int> ObservedPolicyIds(const kpref::IPolicyUpdateObserver* observer) {
  return pt::ObservedPolicyIds(observer);
}

}  // namespace pt::testing
