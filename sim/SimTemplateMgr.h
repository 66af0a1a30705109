#pragma once
// The simulated app module's card manager. A card message ("messenger.DeliverCard") carries
// a copy of one of the data set's cards (SimTemplateCards.h); the manager hands the module a
// tree of interfaces over that copy, which reads its values at each call, so a value the
// manager changes (SetElementValue) shows at the next read. Every request is logged in
// Calls(); the callback the module registers is kept (UICallback).
//
// The edit requests are answered by the edit answers the host installs (SetEditAnswers);
// without them every edit is refused (0), as a manager that cannot edit would.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/CommonAppUICallback.h"
#include "host/IMessageTemplateMgr.h"
#include "sim/CallLog.h"
#include "sim/SimTemplateCards.h"

namespace sim {

class SimTemplateMgr;
class SimCardInstance;

// The answers to EditMessageText and EditFieldValue (a result code, non-zero accepted).
class SimTemplateEditAnswers {
 public:
  virtual ~SimTemplateEditAnswers() = default;
  virtual int EditMessageText(SimTemplateMgr& mgr,
                              const ns_kavo_messager::TemplateMessageEdit& edit) = 0;
  virtual int EditFieldValue(SimTemplateMgr& mgr,
                             const ns_kavo_messager::TemplateFieldEdit& edit) = 0;
};

class SimTemplateMgr final : public ns_kavo_messager::IMessageTemplateMgr {
 public:
  SimTemplateMgr();
  ~SimTemplateMgr();

  void SetCards(SimCardSet cards) { cards_ = std::move(cards); }
  // The card of the id, or null.
  const SimCardData* Card(const std::u16string& cardId) const {
    auto it = cards_.find(cardId);
    return it == cards_.end() ? nullptr : &it->second;
  }
  // The message now carries a copy of the card; false for a card the data set lacks.
  bool AttachCard(const std::u16string& sessionId, const std::u16string& messageId,
                  const std::u16string& cardId);
  // The messages of the session that carry a card, in the order delivered.
  std::vector<std::u16string> CardMessages(const std::u16string& sessionId) const;
  // The card id a message carries; empty when none.
  std::u16string CardOf(const std::u16string& sessionId, const std::u16string& messageId) const;

  // The text of a message element (empty key) or the value of the field of the key in a
  // fields element, of the card a message carries; false when there is none such.
  bool GetElementValue(const std::u16string& sessionId, const std::u16string& messageId,
                       const std::u16string& elementId, const std::u16string& key,
                       std::u16string* value) const;
  // Whether that element (or field) exists and the user may edit it.
  bool IsElementEditable(const std::u16string& sessionId, const std::u16string& messageId,
                         const std::u16string& elementId, const std::u16string& key) const;
  // Changes it as the backend does once an edit went through; false when there is none.
  bool SetElementValue(const std::u16string& sessionId, const std::u16string& messageId,
                       const std::u16string& elementId, const std::u16string& key,
                       const std::u16string& value);

  void SetEditAnswers(std::unique_ptr<SimTemplateEditAnswers> answers) {
    editAnswers_ = std::move(answers);
  }
  ns_kavo_messager::CommonAppUICallback* UICallback() const { return callback_; }
  // The next answer to a choice fails ("templates.FailNextSelect").
  void FailNextSelect() { failNextSelect_ = true; }
  CallLog& Calls() { return calls_; }
  const CallLog& Calls() const { return calls_; }

  // The script's unsupported-card test ("app.SetCardUnsupported").
  std::set<std::pair<std::u16string, std::u16string>> unsupported;  // session, message

  ns_kavo_messager::IMessageTemplate* GetTemplateMessage(const WCHAR* sessionId,
                                                         const WCHAR* messageId) override;
  bool SendSelectAction(ns_kavo_messager::TemplateSelectRequest& request) override;
  bool SendButtonAction(const ns_kavo_messager::TemplateActionRequest& request) override;
  int EditMessageText(const ns_kavo_messager::TemplateMessageEdit& edit) override;
  int EditFieldValue(const ns_kavo_messager::TemplateFieldEdit& edit) override;
  bool IsCardUnsupported(const WCHAR* sessionId, const WCHAR* messageId) override;
  void SetUICallback(ns_kavo_messager::CommonAppUICallback* callback) override;

 private:
  using Key = std::pair<std::u16string, std::u16string>;  // session, message
  SimCardInstance* Find(const std::u16string& sessionId, const std::u16string& messageId) const;

  SimCardSet cards_;
  std::map<Key, std::unique_ptr<SimCardInstance>> messages_;
  std::vector<Key> delivered_;
  std::unique_ptr<SimTemplateEditAnswers> editAnswers_;
  ns_kavo_messager::CommonAppUICallback* callback_ = nullptr;
  CallLog calls_;
  int selectRequests_ = 0;
  bool failNextSelect_ = false;
};

}  // namespace sim
