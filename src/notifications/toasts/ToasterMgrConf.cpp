// The toasts the conference process asks for (message 20025 shows one, 20026 removes some)
// and the report of a click on one of them sent back (20027). The messages are JSON objects
// in UTF-8 from another process: they are bounded before they are parsed, every member is
// tested for its type before it is read, and nothing the parser does escapes as an exception.

#include <cstring>
#include <string_view>

#include "host/IYLPTAppAPI.h"
#include "module/JsonText.h"
#include "module/ModuleAccessors.h"
#include "notifications/toasts/ToastImages.h"
#include "notifications/toasts/ToastLaunchParams.h"
#include "notifications/toasts/ToasterMgr.h"
#include "skarn/KPImage.h"
#include "vadorar/Convert.h"

namespace {

// The limit is inclusive: a text of exactly 65536 bytes is still parsed.
constexpr size_t kConfToastMaxBytes = 64 * 1024;
constexpr int kConfToastMaxDepth = 16;
constexpr int kConfToastActivatedMessage = 20027;
constexpr const WCHAR* kConfToastDefaultLogo = u"icon_toast_kavo.png";

// One pass over the text: the deepest nesting of objects and arrays outside strings.
bool ConfToastDepthWithin(std::string_view text, int limit) {
  // Only brackets outside strings count, so {"a":"[["} has depth 1. The scan uses a loop and a
  // counter, no recursion, so deep input costs no stack here.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and a doubled backslash is taken as a pair.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '{' || c == '[') {
      // The depth is raised before the test: with a limit of 16 the sixteenth nested bracket
      // passes and the seventeenth ends the scan.
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

// A bounded JSON object, or false.
bool ParseConfToastObject(const char* data, size_t length, Json::Value& root) {
  // Null and length are tested before the view is made, and the depth before the parser runs, so
  // the cheap checks spare the parser oversized or deeply nested text.
  if (!data || length > kConfToastMaxBytes) return false;
  const std::string_view text(data, length);
  if (!ConfToastDepthWithin(text, kConfToastMaxDepth)) return false;
  // The root must be an object because the callers look members up by name, which the JSON library
  // refuses on an array or a plain value.
  return ParseJsonText(text, root, false) && root.isObject();
}

// A member that is missing or of another type reads as empty, false or 0.
Vrel::CStringW ConfText(const Json::Value& object, const char* key) {
  // The type is tested first because find accepts only an object or null; any other value would
  // raise an exception.
  const Json::Value* value = object.isObject() ? object.find(key, key + std::strlen(key)) : nullptr;
  std::u16string text;
  if (!value || !JsonTextWithoutNul(*value, text)) return {};
  return Vrel::CStringW(text.c_str());
}

UINT ConfUnsigned(const Json::Value& object, const char* key) {
  // Unlike ConfText this does not test the type, so the caller must pass an object.
  const Json::Value* value = object.find(key, key + std::strlen(key));
  // A negative number, a fraction or a value above 4294967295 is no UInt and reads as 0.
  return value && value->isUInt() ? value->asUInt() : 0;
}

bool ConfBool(const Json::Value& object, const char* key) {
  // The object must be one already, as for ConfUnsigned. A number is not taken for a flag: 1 reads
  // as false here.
  const Json::Value* value = object.find(key, key + std::strlen(key));
  return value && value->isBool() && value->asBool();
}

int ConfScenario(const Vrel::CStringW& text) {
  // Any text that matches none of the three names, the empty text of a missing member included,
  // gives the default scenario.
  if (text == u"alarm") return kToastScenarioAlarm;
  if (text == u"reminder") return kToastScenarioReminder;
  if (text == u"incomingCall") return kToastScenarioIncomingCall;
  return kToastScenarioDefault;
}

// An existing picture file the image layer decodes within its budget.
bool IsUsableConfLogo(const Vrel::CStringW& path) {
  if (path.IsEmpty()) return false;
  Skarn::CKPImage image;
  return image.Load(path.GetString()) && !image.IsNull();
}

std::string ConfUtf8(const Vrel::CStringW& text) {
  const Vrel::CStringA bytes = Vrel::W2A_UTF8(text);
  return std::string(bytes.GetString(), static_cast<size_t>(bytes.GetLength()));
}

}  // namespace

// A false return leaves the record as it was. After true, members absent from the JSON have become
// empty or 0, while fields the message has no name for, such as dismissParam and sound, keep the
// values the caller gave them.
bool CToasterMgr::ParseShowToastJson(const char* data, size_t length, tagToastData& record) {
  Json::Value root;
  if (!ParseConfToastObject(data, length, root)) return false;
  record.id = ConfText(root, "toast_id");
  record.group = ConfText(root, "group");
  record.onlyUpdate = ConfUnsigned(root, "only_update") != 0;
  record.scenario = ConfScenario(ConfText(root, "scenario"));
  record.title = ConfText(root, "title");
  record.firstLine = ConfText(root, "first_line_message");
  record.secondLine = ConfText(root, "second_line_message");
  // On a missing member this operator adds a null to root and returns it, so the type test below
  // covers both a missing logo and one of the wrong type. In either case logoPath and cropCircle
  // stay as the caller set them.
  const Json::Value& logo = root["logo_image"];
  if (logo.isObject()) {
    record.logoPath = ConfText(logo, "path");
    record.cropCircle = ConfBool(logo, "crop_circle");
  }
  record.launchParam = ConfText(root, "launch_param");
  record.expiration = ConfUnsigned(root, "expiration");
  const Json::Value& buttons = root["buttons"];
  if (buttons.isArray()) {
    // Buttons are matched by position: if the first element is no object, the second still fills
    // button 2. Elements after the second are ignored.
    if (buttons.size() > 0 && buttons[0].isObject()) {
      record.button1Text = ConfText(buttons[0], "text");
      record.button1Param = ConfText(buttons[0], "param");
    }
    if (buttons.size() > 1 && buttons[1].isObject()) {
      record.button2Text = ConfText(buttons[1], "text");
      record.button2Param = ConfText(buttons[1], "param");
    }
  }
  return true;
}

// Ids are appended to what the vector already holds, while the group is overwritten. When the text
// is refused, neither changes.
bool CToasterMgr::ParseRemoveToastJson(const char* data, size_t length,
                                       std::vector<Vrel::CStringW>& ids, Vrel::CStringW& group) {
  Json::Value root;
  if (!ParseConfToastObject(data, length, root)) return false;
  const Vrel::CStringW first = ConfText(root, "toast_id");
  if (!first.IsEmpty()) ids.push_back(first);
  group = ConfText(root, "group");
  const Json::Value& more = root["toast_id_array"];
  if (more.isArray()) {
    // The single id and the array add up: "toast_id" "a" with an array of "b" and "c" gives three
    // ids. Elements that yield no text are skipped, and duplicates are kept.
    for (const Json::Value& element : more) {
      std::u16string id;
      if (JsonTextWithoutNul(element, id)) ids.emplace_back(id.c_str());
    }
  }
  return true;
}

void CToasterMgr::RemoveConfToasts(const std::vector<Vrel::CStringW>& ids,
                                   const Vrel::CStringW& group) {
  // The group is required. Without ids the whole group goes; with ids only those toasts do, and a
  // list that holds nothing but empty ids removes nothing rather than the group.
  if (group.IsEmpty()) return;
  if (ids.empty()) {
    RemoveToastGroup(group);
    return;
  }
  if (!m_notifier) return;
  for (const Vrel::CStringW& id : ids)
    if (!id.IsEmpty()) m_notifier->RemoveToast(id, group);
}

// The record is taken by value because its logo and parameters are rewritten before it goes to the
// notifier.
void CToasterMgr::ShowConfToast(tagToastData record) {
  if (!m_notifier) return;
  if (!IsUsableConfLogo(record.logoPath)) {
    // A logo that is missing or cannot be decoded is replaced by the default picture, or by none
    // if that has no file either. The crop flag belonged to the picture asked for, so it is
    // dropped with it.
    if (!GetResourceImageFile(kConfToastDefaultLogo, record.logoPath)) record.logoPath.Empty();
    record.cropCircle = false;
  }
  // The sender's parameter is wrapped together with the origin and the toast's id, so that a click
  // carries both. An empty launch parameter stays empty.
  if (!record.launchParam.IsEmpty())
    record.launchParam = JoinLaunchParams(
        {{u"From", u"Conf"}, {u"LaunchParam", record.launchParam}, {u"ToastID", record.id}});
  // Here the button's text decides, not its parameter: a button shown without a parameter still
  // gets the origin and the id.
  if (!record.button1Text.IsEmpty())
    record.button1Param = JoinLaunchParams(
        {{u"ButtonParam", record.button1Param}, {u"From", u"Conf"}, {u"ToastID", record.id}});
  if (!record.button2Text.IsEmpty())
    record.button2Param = JoinLaunchParams(
        {{u"ButtonParam", record.button2Param}, {u"From", u"Conf"}, {u"ToastID", record.id}});
  m_notifier->ShowToast(record);
}

// Without the app interface the click is dropped. The toast's id is sent in every report, even
// when it is empty.
void CToasterMgr::SendToastActivation(const Vrel::CStringW& toastId,
                                      const Vrel::CStringW& launchParam,
                                      const Vrel::CStringW& buttonParam) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  Json::Value root(Json::objectValue);
  root["toast_id"] = ConfUtf8(toastId);
  // The inner object is added only when it has something to hold. Toast "7" with button parameter
  // "ok" gives {"activate_param":{"button_param":"ok"},"toast_id":"7"}, and with both parameters
  // empty just {"toast_id":"7"}.
  if (!launchParam.IsEmpty() || !buttonParam.IsEmpty()) {
    Json::Value activate(Json::objectValue);
    if (!launchParam.IsEmpty()) activate["launch_param"] = ConfUtf8(launchParam);
    if (!buttonParam.IsEmpty()) activate["button_param"] = ConfUtf8(buttonParam);
    root["activate_param"] = activate;
  }
  // The compact form the conference process reads: sorted keys, no spaces, a line feed.
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  const std::string text = Json::writeString(writer, root) + "\n";
  // The length counts the line feed but not the terminating null.
  app->SendConfMessage(kConfToastActivatedMessage, text.data(), static_cast<int>(text.size()));
}
