// The simulated card manager and the interface tree over one card message's copy of a card.

#include "sim/SimTemplateMgr.h"

#include <vector>

#include "host/IMessageTemplate.h"
#include "host/IMessageTemplateAttachments.h"
#include "host/IMessageTemplateAction.h"
#include "host/IMessageTemplateActions.h"
#include "host/IMessageTemplateBody.h"
#include "host/IMessageTemplateField.h"
#include "host/IMessageTemplateFields.h"
#include "host/IMessageTemplateFileInfo.h"
#include "host/IMessageTemplateHead.h"
#include "host/IMessageTemplateMessage.h"
#include "host/IMessageTemplateSelect.h"
#include "host/IMessageTemplateSideBar.h"
#include "host/IMessageTemplateStyle.h"
#include "host/IMessageTemplateSubBody.h"
#include "host/IMessageTemplateSubHead.h"
#include "host/IMessageTemplateFileInfo.h"
#include "host/IMessageTemplateText.h"
#include "sim/SinkSlot.h"
#include "sim/UiPoster.h"
#include "win32/Utf.h"

namespace sim {

using namespace ns_kavo_messager;

namespace {

// Holds a reference and reads through it at each call, as the other interface classes here do with
// their data. The struct it was given must stay in place and outlive it.
class CardStyle final : public IMessageTemplateStyle {
 public:
  explicit CardStyle(const SimCardStyle& style) : style_(style) {}
  void GetColor(std::u16string& color) override { color = style_.color; }
  void GetBold(int& bold) override { bold = style_.bold; }
  void GetItalic(int& italic) override { italic = style_.italic; }

 private:
  const SimCardStyle& style_;
};

// The parts of a card's head and sub-head lines.
template <class Interface>
class CardLine : public Interface {
 public:
  // The style object is built even when the line has no style; GetStyle asks the present flag at
  // each call and answers null in that case. The pointer it gives out belongs to this line.
  explicit CardLine(const SimCardText& line) : line_(line), style_(line.style) {}
  bool GetText(std::u16string& text) override {
    text = line_.text;
    return true;
  }
  IMessageTemplateStyle* GetStyle() override { return line_.style.present ? &style_ : nullptr; }
  // Overwrites the caller's list in either case. False means there are no pieces, which leaves the
  // plain text of GetText as the line's form.
  bool GetStyledSegments(std::vector<TemplateStyledSegment>& segments) override {
    segments = line_.segments;
    return !segments.empty();
  }
  void GetFallbackText(std::u16string& text) override { text = line_.fallback; }
  bool IsSupported() override { return line_.supported; }

 private:
  const SimCardText& line_;
  CardStyle style_;
};

using CardSubHead = CardLine<IMessageTemplateSubHead>;

// The sub-head is reached through the head alone. A card with a sub-head but no head gives the
// module neither, because SimCardInstance::GetHead answers null.
class CardHead final : public CardLine<IMessageTemplateHead> {
 public:
  CardHead(const SimCardText& head, const SimCardText& subHead)
      : CardLine(head), subHead_(subHead), hasSubHead_(subHead.present) {}
  IMessageTemplateSubHead* GetSubHead() override { return hasSubHead_ ? &subHead_ : nullptr; }

 private:
  CardSubHead subHead_;
  bool hasSubHead_;
};

class CardSideBar final : public IMessageTemplateSideBar {
 public:
  explicit CardSideBar(const SimCardData& card) : card_(card) {}
  int GetSectionMode() override { return card_.sectionMode; }
  void GetColor(std::u16string& color) override { color = card_.sideBarColor; }

 private:
  const SimCardData& card_;
};

// What every element answers.
template <class Interface>
class CardElement : public Interface {
 public:
  // The derived classes read through this reference at each call. A value written by
  // SetElementValue or by an answered select therefore shows at the next read, even through an
  // interface pointer handed out earlier.
  explicit CardElement(const SimCardElement& element) : element_(element) {}
  int GetType() override { return element_.type; }
  void GetFallbackText(std::u16string& text) override { text = element_.fallback; }
  bool IsSupported() override { return element_.supported; }

 protected:
  const SimCardElement& element_;
};

using CardOtherElement = CardElement<IMessageTemplateBase>;

class CardMessage final : public CardElement<IMessageTemplateMessage> {
 public:
  explicit CardMessage(const SimCardElement& element)
      : CardElement(element), style_(element.style) {}
  bool GetId(std::u16string& id) override {
    id = element_.id;
    return true;
  }
  bool GetText(std::u16string& text) override {
    text = element_.text;
    return true;
  }
  bool GetStyledSegments(std::vector<TemplateStyledSegment>& segments) override {
    segments = element_.segments;
    return !segments.empty();
  }
  IMessageTemplateStyle* GetStyle() override { return element_.style.present ? &style_ : nullptr; }
  // This is the data's flag as given. An edit is accepted on a narrower rule, in
  // SimCardInstance::Value, which also wants the link to be empty.
  bool IsEditable() override { return element_.editable; }
  // An empty link counts as none: the output is still overwritten, and the answer is false.
  bool GetLinkUrl(std::u16string& url) override {
    url = element_.link;
    return !url.empty();
  }

 private:
  CardStyle style_;
};

class CardField final : public IMessageTemplateField {
 public:
  explicit CardField(const SimCardField& field) : field_(field), style_(field.style) {}
  int IsShort() override { return field_.isShort ? 1 : 0; }
  bool GetKey(std::u16string& key) override {
    key = field_.key;
    return true;
  }
  bool GetValue(std::u16string& value) override {
    value = field_.value;
    return true;
  }
  bool GetStyledSegments(std::vector<TemplateStyledSegment>& segments) override {
    segments = field_.segments;
    return !segments.empty();
  }
  IMessageTemplateStyle* GetStyle() override { return field_.style.present ? &style_ : nullptr; }
  bool IsEditable() override { return field_.editable; }
  bool GetLinkUrl(std::u16string& url) override {
    url = field_.link;
    return !url.empty();
  }
  bool GetHighlightIfMine(int& highlight) override {
    highlight = field_.highlightIfMine ? 1 : 0;
    return true;
  }

 private:
  const SimCardField& field_;
  CardStyle style_;
};

class CardFields final : public CardElement<IMessageTemplateFields> {
 public:
  // Absent fields are wrapped too, so that fields_ and element_.fields have the same length and
  // order. GetFields uses one index for both and would pair the wrong entries if a field were
  // skipped here.
  explicit CardFields(const SimCardElement& element) : CardElement(element) {
    for (const SimCardField& field : element.fields)
      fields_.push_back(std::make_unique<CardField>(field));
  }
  bool GetId(std::u16string& id) override {
    id = element_.id;
    return true;
  }
  // Fields A, null, B come out as A, a null pointer, B, so positions match the data. The pointers
  // belong to this object and the caller must not delete them.
  bool GetFields(std::vector<IMessageTemplateField*>& fields) override {
    fields.clear();
    for (size_t i = 0; i < fields_.size(); ++i)
      fields.push_back(element_.fields[i].absent ? nullptr : fields_[i].get());
    return true;
  }

 private:
  std::vector<std::unique_ptr<CardField>> fields_;
};

// An attachment's title or description.
class CardFileText final : public IMessageTemplateText {
 public:
  explicit CardFileText(const SimCardText& text) : text_(text), style_(text.style) {}
  bool GetText(std::u16string& text) override {
    text = text_.text;
    return true;
  }
  IMessageTemplateStyle* GetStyle() override { return text_.style.present ? &style_ : nullptr; }

 private:
  const SimCardText& text_;
  CardStyle style_;
};

class CardFileInfo final : public IMessageTemplateFileInfo {
 public:
  // Both texts are wrapped whether or not the data has them; the getters look at the present flag
  // and answer null for a missing one.
  explicit CardFileInfo(const SimCardElement& element)
      : element_(element), title_(element.fileTitle), description_(element.fileDescription) {}
  IMessageTemplateText* GetTitle() override {
    return element_.fileTitle.present ? &title_ : nullptr;
  }
  IMessageTemplateText* GetDescription() override {
    return element_.fileDescription.present ? &description_ : nullptr;
  }

 private:
  const SimCardElement& element_;
  CardFileText title_;
  CardFileText description_;
};

class CardAttachment final : public CardElement<IMessageTemplateAttachments> {
 public:
  explicit CardAttachment(const SimCardElement& element) : CardElement(element), file_(element) {}
  IMessageTemplateFileInfo* GetFileInfo() override { return element_.hasFile ? &file_ : nullptr; }
  bool GetFileExtension(std::u16string& extension) override {
    extension = element_.extension;
    return true;
  }
  // Without a size in the data, the output is left untouched and the answer is false. The cast
  // keeps the bits of a negative number, so -1 would come out as 18446744073709551615.
  bool GetFileSize(ULONGLONG& size) override {
    if (!element_.hasSize) return false;
    size = static_cast<ULONGLONG>(element_.size);
    return true;
  }
  bool GetLinkUrl(std::u16string& url) override {
    url = element_.link;
    return !url.empty();
  }
  bool GetPreviewUrl(std::u16string& url) override {
    url = element_.preview;
    return !url.empty();
  }

 private:
  CardFileInfo file_;
};

// Declared ahead because CardSection's constructor calls it for the children, and it makes
// CardSection objects in turn.
std::unique_ptr<IMessageTemplateBase> MakeElement(const SimCardElement& element);

class CardSection final : public CardElement<IMessageTemplateSubBody> {
 public:
  // Builds the whole subtree at once, one nested call per level, so the depth limit in
  // ReadSimCards bounds this recursion as well. A null child leaves a null pointer in its place,
  // which GetElements passes on.
  explicit CardSection(const SimCardElement& element) : CardElement(element) {
    for (const SimCardElement& child : element.elements) elements_.push_back(MakeElement(child));
  }
  void GetSideBarColor(std::u16string& color) override { color = element_.sideBarColor; }
  void GetFooterText(std::u16string& text) override { text = element_.footerText; }
  void GetFooterIconUrl(std::u16string& url) override { url = element_.footerIcon; }
  void GetFooterTime(LONGLONG& time) override { time = element_.footerTime; }
  void GetElements(std::vector<IMessageTemplateBase*>& elements) override {
    elements.clear();
    for (const auto& element : elements_) elements.push_back(element.get());
  }
  bool GetFooterStyledSegments(std::vector<TemplateStyledSegment>& segments) override {
    segments = element_.footerSegments;
    return !segments.empty();
  }
  // The data has no fallback or support flag for a footer, so these two answers are fixed: an
  // empty text and supported.
  void GetFooterFallbackText(std::u16string& text) override { text.clear(); }
  int IsFooterSupported() override { return 1; }

 private:
  std::vector<std::unique_ptr<IMessageTemplateBase>> elements_;
};

class CardAction final : public IMessageTemplateAction {
 public:
  explicit CardAction(const SimCardAction& action) : action_(action) {}
  bool GetText(std::u16string& text) override {
    text = action_.text;
    return true;
  }
  bool GetValue(std::u16string& value) override {
    value = action_.value;
    return true;
  }
  int GetStyle() override { return action_.style; }

 private:
  const SimCardAction& action_;
};

class CardActions final : public CardElement<IMessageTemplateActions> {
 public:
  // An absent action is stored as a null pointer, so the list itself carries the gap and
  // GetActions can copy it as it stands. CardFields does it the other way, with a wrapper for the
  // absent entry and a look at the data.
  explicit CardActions(const SimCardElement& element) : CardElement(element) {
    for (const SimCardAction& action : element.actions)
      actions_.push_back(action.absent ? nullptr : std::make_unique<CardAction>(action));
  }
  bool GetId(std::u16string& id) override {
    id = element_.id;
    return true;
  }
  // The output is untouched when no limit was given. A negative limit wraps in the cast: -1
  // becomes 4294967295 with a 32-bit unsigned int.
  bool GetLimit(unsigned int& limit) override {
    if (!element_.hasLimit) return false;
    limit = static_cast<unsigned int>(element_.limit);
    return true;
  }
  bool GetActions(std::vector<IMessageTemplateAction*>& actions) override {
    actions.clear();
    for (const auto& action : actions_) actions.push_back(action.get());
    return true;
  }

 private:
  std::vector<std::unique_ptr<CardAction>> actions_;
};

// Keeps the order, and gives an empty list for an empty one. The braces fill the host's option by
// position, text first and value second.
std::vector<TemplateSelectOption> ToOptions(const std::vector<SimCardOption>& options) {
  std::vector<TemplateSelectOption> out;
  for (const SimCardOption& option : options) out.push_back({option.text, option.value});
  return out;
}

// Reads the element's choice at each call: an answered choice shows at the next read.
class CardSelect final : public CardElement<IMessageTemplateSelect> {
 public:
  explicit CardSelect(const SimCardElement& element)
      : CardElement(element), style_(element.style) {}
  bool GetId(std::u16string& id) override {
    id = element_.id;
    return true;
  }
  bool GetText(std::u16string& label) override {
    label = element_.text;
    return true;
  }
  IMessageTemplateStyle* GetStyle() override { return element_.style.present ? &style_ : nullptr; }
  bool GetSelectedOptions(std::vector<TemplateSelectOption>& options) override {
    options = ToOptions(element_.selected);
    return true;
  }
  // Without a source the caller's struct is left as it was. Otherwise its groups are cleared
  // first, so a struct used for an earlier call does not gather groups twice.
  bool GetOptionSource(TemplateOptionSource& source) override {
    if (!element_.hasSource) return false;
    source.type = element_.sourceType;
    source.groups.clear();
    for (const SimCardOptionGroup& group : element_.groups)
      source.groups.push_back({group.label, ToOptions(group.options)});
    return true;
  }

 private:
  CardStyle style_;
};

// The order of the tests matters. Absent comes first, since such an element has type 0 and would
// otherwise end as a CardOtherElement. Section comes before the types, so an element with
// "elements" and type 1 is a section. A type with no match still gives an object, which answers
// its type number, fallback text and support flag.
std::unique_ptr<IMessageTemplateBase> MakeElement(const SimCardElement& element) {
  if (element.absent) return nullptr;
  if (element.section) return std::make_unique<CardSection>(element);
  if (element.type == TemplateElement_Message) return std::make_unique<CardMessage>(element);
  if (element.type == TemplateElement_Fields) return std::make_unique<CardFields>(element);
  if (element.type == TemplateElement_Attachments) return std::make_unique<CardAttachment>(element);
  if (element.type == TemplateElement_Actions) return std::make_unique<CardActions>(element);
  if (element.type == TemplateElement_Select) return std::make_unique<CardSelect>(element);
  return std::make_unique<CardOtherElement>(element);
}

class CardBody final : public IMessageTemplateBody {
 public:
  // A null element keeps its place as a null pointer, so the module sees as many entries as the
  // data has.
  explicit CardBody(const std::vector<SimCardElement>& body) {
    for (const SimCardElement& element : body) elements_.push_back(MakeElement(element));
  }
  bool GetElements(std::vector<IMessageTemplateBase*>& elements) override {
    elements.clear();
    for (const auto& element : elements_) elements.push_back(element.get());
    return true;
  }

 private:
  std::vector<std::unique_ptr<IMessageTemplateBase>> elements_;
};

// The element of the id among the elements and their sections, or null.
SimCardElement* FindElement(std::vector<SimCardElement>& elements, const std::u16string& id) {
  // Walks in the data's order and searches a section to its end before going on to the next
  // neighbour, so the first match wins when an id occurs twice.
  for (SimCardElement& element : elements) {
    if (element.absent) continue;
    // A section is not matched by its own id, though its children are searched below. Elements
    // without an id hold an empty one, so an empty id finds the first of those.
    if (!element.section && element.id == id) return &element;
    if (SimCardElement* inner = FindElement(element.elements, id)) return inner;
  }
  return nullptr;
}

}  // namespace

// One message's copy of a card with the interfaces over it; the data is built first and
// never resized afterwards, so the interfaces' references stay valid.
class SimCardInstance final : public IMessageTemplate {
 public:
  // Copies the card, so edits, choices and pressed buttons stay with this message and the card in
  // the set remains as it was read. The interfaces are built over the member data_ and not over
  // the parameter, because the parameter need not live as long as they do.
  SimCardInstance(std::u16string cardId, const SimCardData& data)
      : cardId_(std::move(cardId)),
        data_(data),
        head_(data_.head, data_.subHead),
        sideBar_(data_),
        body_(data_.body) {}
  IMessageTemplateHead* GetHead() override { return data_.head.present ? &head_ : nullptr; }
  IMessageTemplateBody* GetBody() override { return data_.hasBody ? &body_ : nullptr; }
  IMessageTemplateSideBar* GetSideBar() override { return data_.hasSideBar ? &sideBar_ : nullptr; }

  const std::u16string& CardId() const { return cardId_; }
  // The element of the id (sections searched too), or null.
  SimCardElement* Element(const std::u16string& elementId) {
    // The pointer leads into data_ and is good for as long as this instance lives; AttachCard ends
    // that when it gives the message a new card.
    return FindElement(data_.body, elementId);
  }
  // The text (empty key) or field value of the element; null when there is none such.
  std::u16string* Value(const std::u16string& elementId, const std::u16string& key, bool* editable,
                        SimCardSegments** segments = nullptr) {
    // One lookup serves the manager's reading, testing and writing of a value, so the three agree
    // on what exists. When the answer is null, editable and segments are left as they were, which
    // is why callers start them at false and null.
    SimCardElement* element = FindElement(data_.body, elementId);
    if (!element) return nullptr;
    // The key and the element's type must agree: an empty key wants a message element, any other
    // key a fields element. Other pairings give null. A text or field with a link is not editable,
    // whatever its flag says.
    if (key.empty()) {
      if (element->type != TemplateElement_Message) return nullptr;
      *editable = element->editable && element->link.empty();
      if (segments) *segments = &element->segments;
      return &element->text;
    }
    if (element->type != TemplateElement_Fields) return nullptr;
    // The first field with the key wins if the key occurs twice. Absent fields are passed over,
    // since their empty key and value stand for no data.
    for (SimCardField& field : element->fields) {
      if (field.absent || field.key != key) continue;
      *editable = field.editable && field.link.empty();
      if (segments) *segments = &field.segments;
      return &field.value;
    }
    return nullptr;
  }

 private:
  std::u16string cardId_;
  // Must stay above head_, sideBar_ and body_. Members are built in the order of their
  // declaration, and those three take references into data_, while body_ also walks its elements
  // as it is built.
  SimCardData data_;
  CardHead head_;
  CardSideBar sideBar_;
  CardBody body_;
};

// Constructor and destructor are defined after SimCardInstance because deleting one through its
// unique_ptr needs the complete class.
SimTemplateMgr::SimTemplateMgr() = default;
SimTemplateMgr::~SimTemplateMgr() = default;

bool SimTemplateMgr::AttachCard(const std::u16string& sessionId, const std::u16string& messageId,
                                const std::u16string& cardId) {
  // Looked up before messages_ is touched, so an unknown card id changes nothing and leaves no
  // empty entry behind.
  auto card = cards_.find(cardId);
  if (card == cards_.end()) return false;
  auto& held = messages_[{sessionId, messageId}];
  // A null pointer here means that operator[] has just made the entry, so a message joins
  // delivered_ once. Attaching to messages A, B and then A again keeps the order A, B.
  if (!held) delivered_.push_back({sessionId, messageId});
  // Replacing the instance destroys the old one, and interface pointers obtained from it through
  // GetTemplateMessage end with it. The new copy starts from the set's card, without earlier
  // edits, choices or pressed buttons.
  held = std::make_unique<SimCardInstance>(cardId, card->second);
  return true;
}

// Goes through delivered_ and not messages_, so the ids come in the order in which the messages
// first got a card.
std::vector<std::u16string> SimTemplateMgr::CardMessages(const std::u16string& sessionId) const {
  std::vector<std::u16string> ids;
  for (const Key& key : delivered_)
    if (key.first == sessionId) ids.push_back(key.second);
  return ids;
}

// Gives out a changeable instance although the method is const, because the map holds a pointer;
// SetElementValue and the two actions write through it. The manager keeps ownership. Null means
// that the message has no card.
SimCardInstance* SimTemplateMgr::Find(const std::u16string& sessionId,
                                      const std::u16string& messageId) const {
  auto it = messages_.find({sessionId, messageId});
  return it == messages_.end() ? nullptr : it->second.get();
}

std::u16string SimTemplateMgr::CardOf(const std::u16string& sessionId,
                                      const std::u16string& messageId) const {
  SimCardInstance* card = Find(sessionId, messageId);
  return card ? card->CardId() : std::u16string();
}

// On false the output is left as it was. SimTemplateEdits uses that answer to fall back to the
// edit's old text.
bool SimTemplateMgr::GetElementValue(const std::u16string& sessionId,
                                     const std::u16string& messageId,
                                     const std::u16string& elementId, const std::u16string& key,
                                     std::u16string* value) const {
  SimCardInstance* card = Find(sessionId, messageId);
  bool editable = false;
  std::u16string* held = card ? card->Value(elementId, key, &editable) : nullptr;
  if (!held) return false;
  *value = *held;
  return true;
}

bool SimTemplateMgr::IsElementEditable(const std::u16string& sessionId,
                                       const std::u16string& messageId,
                                       const std::u16string& elementId,
                                       const std::u16string& key) const {
  SimCardInstance* card = Find(sessionId, messageId);
  bool editable = false;
  // Value fills in editable, so it has to stand to the left of the test of that flag; && evaluates
  // the two in this order.
  return card && card->Value(elementId, key, &editable) && editable;
}

// Writes without asking whether the value may be edited; SimTemplateEdits asks IsElementEditable
// when it accepts the edit. False means that the message, element or field is not there at the
// time of the answer. Once the pieces are cleared, GetStyledSegments answers false and the new
// plain value is what remains.
bool SimTemplateMgr::SetElementValue(const std::u16string& sessionId,
                                     const std::u16string& messageId,
                                     const std::u16string& elementId, const std::u16string& key,
                                     const std::u16string& value) {
  SimCardInstance* card = Find(sessionId, messageId);
  bool editable = false;
  SimCardSegments* segments = nullptr;
  std::u16string* held = card ? card->Value(elementId, key, &editable, &segments) : nullptr;
  if (!held) return false;
  // The new value is plain text: its styled form goes.
  *held = value;
  if (segments) segments->clear();
  return true;
}

// Null ids are answered with null before they are turned into strings. The result belongs to the
// manager and is good until AttachCard replaces this message's card.
IMessageTemplate* SimTemplateMgr::GetTemplateMessage(const WCHAR* sessionId,
                                                     const WCHAR* messageId) {
  if (!sessionId || !messageId) return nullptr;
  return Find(pt::WideString(sessionId), pt::WideString(messageId));
}

// A choice for a select of a card the manager holds is accepted with a new request id; its
// answer reaches the callback registered now on the next pump. A successful answer has
// changed the element's choice as the backend would; "templates.FailNextSelect" makes the
// next answer a failure that leaves it as it was.
bool SimTemplateMgr::SendSelectAction(TemplateSelectRequest& request) {
  // Logged before the checks, so refused requests are in the list too.
  calls_.Add("SendSelectAction", request.sessionId, request.messageId, request.elementId);
  SimCardInstance* card = Find(request.sessionId, request.messageId);
  SimCardElement* element = card ? card->Element(request.elementId) : nullptr;
  if (!element || element->type != TemplateElement_Select) return false;
  // Written into the caller's request before the task below takes its copy, so the module and the
  // later answer carry the same id. The counter moves for accepted requests alone.
  request.requestId = u"select-" + pt::Utf8ToUtf16(std::to_string(++selectRequests_));
  const bool success = !failNextSelect_;
  // Reached by accepted requests alone, so a refused one leaves the requested failure for the
  // next.
  failNextSelect_ = false;
  CommonAppUICallback* callback = callback_;
  const bool posted = PostToUiThread([this, callback, request, success] {
    // With no callback, or another one registered since, the task ends here: no answer is given
    // and the choice stays as it was.
    if (!callback || callback != callback_) return;
    // Looked up again and not captured from above, because AttachCard may have replaced the
    // instance before the task runs, and the earlier element pointer would then lead to freed
    // memory.
    SimCardInstance* now = Find(request.sessionId, request.messageId);
    SimCardElement* select = now ? now->Element(request.elementId) : nullptr;
    const bool done = success && select;
    if (done) {
      // The request's options replace the whole choice and are not added to it; a request with no
      // options leaves nothing selected.
      select->selected.clear();
      for (const TemplateSelectOption& option : request.options)
        select->selected.push_back({option.text, option.value});
    }
    AppCardSelectResult result;
    result.sessionId = request.sessionId.c_str();
    result.messageId = request.messageId.c_str();
    result.elementId = request.elementId.c_str();
    result.requestId = request.requestId.c_str();
    // The options go out as one flat list, text and value by turns: choices (A, 1) and (B, 2) give
    // A, 1, B, 2. The list is read from the card after any change, so a failure reports the choice
    // that still stands. It stays empty when the element is gone.
    if (select)
      for (const SimCardOption& option : select->selected) {
        result.options.push_back(option.text.c_str());
        result.options.push_back(option.value.c_str());
      }
    RecordSinkCall("CommonAppUICallback::OnSelectResult");
    // Lives to the end of the task, so the callback below runs inside this scope.
    SinkCallScope inside;
    callback->OnSelectResult(done ? 1 : 0, &result);
  });
  return posted;
}

// The app hears the button; what it answers replaces the card's message, which the module
// hears on the next pump.
bool SimTemplateMgr::SendButtonAction(const TemplateActionRequest& request) {
  calls_.Add("SendButtonAction", request.sessionId, request.messageId, request.elementId,
             request.actionValue);
  SimCardInstance* card = Find(request.sessionId, request.messageId);
  SimCardElement* element = card ? card->Element(request.elementId) : nullptr;
  if (!element || element->type != TemplateElement_Actions) return false;
  // Stored at once and not in the task, so the press is kept even if the callback changes before
  // the pump.
  element->pressed.push_back(request.actionValue);
  CommonAppUICallback* callback = callback_;
  return PostToUiThread([this, callback, request] {
    // The card is looked up again at the time of the task, and a message that has none by then
    // gets no notice. This task does not alter the card; it just names the session and message.
    if (!callback || callback != callback_ || !Find(request.sessionId, request.messageId)) return;
    tagStringTriple message;
    message.first = request.sessionId;
    message.second = request.messageId;
    RecordSinkCall("CommonAppUICallback::OnCardReplaced");
    SinkCallScope inside;
    callback->OnCardReplaced(&message);
  });
}

// With no answerer set the result is 0, the same as for a refused edit, and the call is logged
// either way. EditFieldValue follows the same path.
int SimTemplateMgr::EditMessageText(const TemplateMessageEdit& edit) {
  calls_.Add("EditMessageText", edit.sessionId, edit.messageId, edit.elementId, edit.oldText,
             edit.newText);
  return editAnswers_ ? editAnswers_->EditMessageText(*this, edit) : 0;
}

int SimTemplateMgr::EditFieldValue(const TemplateFieldEdit& edit) {
  calls_.Add("EditFieldValue", edit.sessionId, edit.messageId, edit.elementId, edit.fieldKey,
             edit.oldValue, edit.newValue);
  return editAnswers_ ? editAnswers_->EditFieldValue(*this, edit) : 0;
}

// Looks the pair up in a collection of its own, so the answer does not depend on whether the
// message has a card here. Null ids answer false.
bool SimTemplateMgr::IsCardUnsupported(const WCHAR* sessionId, const WCHAR* messageId) {
  if (!sessionId || !messageId) return false;
  return unsupported.count({pt::WideString(sessionId), pt::WideString(messageId)}) > 0;
}

// Posted answers compare the pointer they took with the one held here. Clearing or changing it
// before the pump silences them, while setting the same pointer again in time lets them through.
void SimTemplateMgr::SetUICallback(CommonAppUICallback* callback) {
  calls_.Add("SetUICallback", std::string(callback ? "set" : "cleared"));
  callback_ = callback;
}

}  // namespace sim
