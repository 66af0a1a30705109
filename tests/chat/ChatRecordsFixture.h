#pragma once
// The running module on the sample data set, with what a test adds to it, after a sign-in;
// the session service is reached as the chat views reach it.

#include <initializer_list>
#include <string>

#include <json/json.h>

#include "chat/services/ChatSessionService.h"
#include "module/ModuleAccessors.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/StringPrinters.h"
#include "win32/Utf.h"

namespace pt::test {

class ChatRecordsFixture : public ModuleFixture {
 protected:
  static constexpr const char16_t* kMyJid = u"ada.quill@sim.local";
  static constexpr const char16_t* kAlex = u"alex@sim.local";
  static constexpr const char16_t* kDesignTeam = u"design-team@groups.sim.local";

  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
  }

  // What the test adds to the sample data.
  virtual void AddData(Json::Value& /*root*/) {}
  bool EditDataSet(Json::Value& root) override {
    AddData(root);
    return true;
  }

  CChatSessionService* Service() { return GetChatSessionService(); }

  // A message of the data set: session, id, sender, body and times (the server time one
  // second after the local one unless set).
  static Json::Value& AddMessage(Json::Value& root, const char* session, const char* id,
                                 const char* sender, const char* body = "",
                                 Json::Int64 time = 1700001000000000) {
    Json::Value message(Json::objectValue);
    message["session"] = session;
    message["id"] = id;
    message["sender"] = sender;
    message["body"] = body;
    message["time"] = time;
    return root["messages"].append(message);
  }

  static Json::Value Ints(std::initializer_list<int> values) {
    Json::Value list(Json::arrayValue);
    for (int v : values) list.append(v);
    return list;
  }
  static Json::Value Texts(std::initializer_list<const char*> values) {
    Json::Value list(Json::arrayValue);
    for (const char* v : values) list.append(v);
    return list;
  }

  static std::string U8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }
  static std::string U8(const std::u16string& text) { return pt::Utf16ToUtf8(text); }
};

}  // namespace pt::test
