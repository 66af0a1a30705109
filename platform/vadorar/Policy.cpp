/*
 * Answers typed queries for policy values and writes the user's settings. Each typed query fetches
 * the effective value into a local one, checks its kind and only then fills the caller's variable.
 * Each update wraps its value as JSON and goes through one helper, which changes the user's store
 * inside ChangePolicyStores so that observers can hear of it.
 */
#include "vadorar/Policy.h"

#include <json/value.h>

#include "vadorar/PolicyProvider.h"
#include "vadorar/PolicyStore.h"
#include "win32/Utf.h"

namespace {

BOOL StoreUserSetting(int id, const Json::Value& value, int notify,
                      const kpref::IPolicyUpdateObserver* source) {
  // The store is written inside the callback because the answers before and after it are compared
  // to find what changed.
  const bool stored = pt::ChangePolicyStores(
      [&] { return pt::PolicyStore::UserSettings().Store(id, &value); }, notify != 0, source);
  return stored ? TRUE : FALSE;
}

}  // namespace

BOOL QueryBooleanPolicyValueFromMemory(int id, bool& out) {
  Json::Value value;
  // A value of the wrong kind ends here with `out` untouched: an id holding the text "true" is no
  // boolean.
  if (!pt::EffectivePolicyValue(id, value) || !value.isBool()) return FALSE;
  out = value.asBool();
  return TRUE;
}

BOOL QueryStringPolicyValueFromMemory(int id, Vrel::CStringW& text, void*, void*) {
  Json::Value value;
  if (!pt::EffectivePolicyValue(id, value) || !value.isString()) return FALSE;
  text = Vrel::CStringW(pt::Utf8ToUtf16(value.asString()));
  return TRUE;
}

BOOL QueryInt32PolicyValueFromMemory(int id, int& out, void*, void*) {
  Json::Value value;
  if (!pt::EffectivePolicyValue(id, value) || !value.isInt() || value.isBool()) return FALSE;
  out = value.asInt();
  return TRUE;
}

BOOL QueryBooleanPolicyValueFromMemory(int id, bool& out, bool& isFixed) {
  Json::Value value;
  // isFixed is filled before the kind is checked, so it holds even when the query answers FALSE.
  const bool found = pt::EffectivePolicyValue(id, value, &isFixed);
  if (!found || !value.isBool()) return FALSE;
  out = value.asBool();
  return TRUE;
}

BOOL IsPolicyValueFixed(int id) {
  Json::Value value;
  return pt::PolicyStore::Get().Find(id, value) ? TRUE : FALSE;
}

namespace Vrel {

BOOL UpdateUserSettingAsString(int id, const WCHAR* text, int notify,
                               kpref::IPolicyUpdateObserver* source) {
  // Null is refused, but an empty text is a value like others and is stored.
  if (!text) return FALSE;
  return StoreUserSetting(id, Json::Value(pt::Utf16ToUtf8(pt::WideView(text))), notify, source);
}

BOOL UpdateUserSettingAsBoolean(int id, bool value, int notify,
                                kpref::IPolicyUpdateObserver* source) {
  return StoreUserSetting(id, Json::Value(value), notify, source);
}

BOOL UpdateUserSettingAsInt32(int id, int value, int notify, kpref::IPolicyUpdateObserver* source) {
  return StoreUserSetting(id, Json::Value(value), notify, source);
}

}  // namespace Vrel
