#pragma once
// Chats for the unread marks and the unread arrows on the signed-in sim: "few" fits its list
// (three messages "f-0"…, one of them the user's own and one a bot's), "many" needs scrolling
// (eighty read messages "y-0"…), "ment" is as long ("t-0"…) and three of its old messages are
// unread mentions (the user twice, then everyone: "t-2", "t-4", "t-6"). Every message has a second
// id ("k" and its id), so the session keeps marks of it.

#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <string>

#include "MessagePanelFixture.h"
#include "chat/items/MessageItemBase.h"
#include "controls/ListUIEx.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"

namespace pt::test {

constexpr WCHAR kUnrFew[] = u"few@sim.local";
constexpr WCHAR kUnrMany[] = u"many@sim.local";
constexpr WCHAR kUnrMent[] = u"ment@sim.local";
constexpr WCHAR kUnrSelf[] = u"ada.quill@sim.local";
constexpr long long kUnrBaseUs = 1700300000000000;
constexpr int kUnrLongCount = 80;

class MessagePanelUnreadFixture : public MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    for (const char* jid : {"few@sim.local", "many@sim.local", "ment@sim.local"}) {
      Json::Value buddy;
      buddy["jid"] = jid;
      buddy["name"] = std::string("Reader ") + jid[0];
      root["buddies"].append(buddy);
      Json::Value session;
      session["id"] = jid;
      root["sessions"].append(session);
    }
    const char* fewSenders[] = {"few@sim.local", "ada.quill@sim.local", "poll-bot@sim.local"};
    for (int i = 0; i < 3; ++i)
      Add(root, "few@sim.local", "f-" + std::to_string(i), fewSenders[i], i);
    for (int i = 0; i < kUnrLongCount; ++i)
      Add(root, "many@sim.local", "y-" + std::to_string(i), "many@sim.local", i);
    for (int i = 0; i < kUnrLongCount; ++i)
      Add(root, "ment@sim.local", "t-" + std::to_string(i), "ment@sim.local", i);
    // The mentions lie among the oldest messages, above the first page.
    const struct {
      int index;
      const char* jid;
      int type;
    } mentions[] = {
        {2, "ada.quill@sim.local", 1}, {4, "ada.quill@sim.local", 1}, {6, "ment@sim.local", 2}};
    for (const auto& mention : mentions) {
      Json::Value& m = root["messages"][root["messages"].size() - kUnrLongCount + mention.index];
      m["read"] = false;
      m["mentions"][0]["jid"] = mention.jid;
      m["mentions"][0]["start"] = 0;
      m["mentions"][0]["end"] = 4;
      m["mentions"][0]["type"] = mention.type;
    }
    return true;
  }
  static void Add(Json::Value& root, const std::string& session, const std::string& id,
                  const std::string& sender, int index) {
    Json::Value m;
    m["session"] = session;
    m["id"] = id;
    m["linkedId"] = "k" + id;
    m["sender"] = sender;
    m["body"] = "note " + id;
    m["time"] = Json::Int64(kUnrBaseUs + index * 60000000LL);
    m["read"] = true;
    root["messages"].append(m);
  }

  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    // A tall window, so that the short chat fits its list with room to spare.
    ::SetWindowPos(CYLWndContainer::GetInstance()->GetMainFrameHwnd(), nullptr, 0, 0, 1600, 1000,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
  }
  // The chat's page, its list laid out at its bottom.
  CChatMsgController* OpenLaidOut(const WCHAR* sessionId) {
    CChatMsgController* page = OpenPage(sessionId);
    if (!page || !page->GetPanel()) return nullptr;
    LayOut(page->GetPanel());
    return page;
  }
  static void LayOut(CChatMsgPanel* panel) {
    CListUIEx* list = panel->GetMessageList();
    list->SetPos(list->GetPos());
  }
  static void ScrollTo(CChatMsgPanel* panel, bool top) {
    CListUIEx* list = panel->GetMessageList();
    list->SetScrollPos({0, top ? 0 : list->GetScrollRange().cy});
    LayOut(panel);
  }
  sim::SimMessenger& Messenger() { return Host().Messenger(); }
  sim::SimSession* Session(const WCHAR* id) {
    return dynamic_cast<sim::SimSession*>(Messenger().GetSessionById(id));
  }
  size_t CallsNamed(const std::string& call) {
    const auto& lines = Messenger().Calls().Lines();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), call));
  }
  // Whether the row shows its unread mark.
  static bool MarkShown(CMessageItemBase* item) {
    DuiLib::CControlUI* label = item ? item->FindSubControl(u"lb_mark_unread") : nullptr;
    return label && label->IsVisible();
  }
  static std::u16string Text(DuiLib::CControlUI* control) {
    return std::u16string(control->GetText().GetData());
  }
  static std::u16string AccName(DuiLib::CControlUI* control) {
    DuiLib::CAccProxyObject* acc = control->GetAccProxyObject();
    return acc ? std::u16string(acc->GetDisplayName().GetData()) : std::u16string();
  }
};

}  // namespace pt::test
