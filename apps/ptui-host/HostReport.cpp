/*
 * Prints the state of the simulated desktop and backend as plain text and saves windows as PNG
 * files. The text reports read the testing layer's records and the SimHost's logs and turn UTF-16
 * into UTF-8 just before printing. The picture functions share one path: list the top-level
 * windows, force a repaint, take a snapshot, then let WritePicture encode and store it.
 * PrintDesktopState ends by calling PrintChatServiceRequests, so calling both prints that part
 * twice. The shortcut report is the one that reads a file, the user settings, and parses it as
 * JSON.
 */
#include "HostReport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <json/json.h>

#include <memory>
#include <sstream>
#include <string>

#include "host/IMessengerSession.h"
#include "sim/SimHost.h"
#include "testing/Keyboard.h"
#include "testing/Policies.h"
#include "testing/CrashReport.h"
#include "testing/Drawing.h"
#include "testing/DrawMenus.h"
#include "testing/Process.h"
#include "testing/Shell.h"
#include "win32/gdi/Image.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {
namespace {

struct WindowInfo {
  HWND hwnd;
  std::string className;
  std::string title;
  bool visible;
  RECT rect;
};

// Takes a snapshot of the list, hidden windows included; callers filter on `visible` themselves. A
// handle in it may go stale if its window is destroyed afterwards.
std::vector<WindowInfo> TopLevelWindows() {
  std::vector<WindowInfo> windows;
  EnumWindows(
      [](HWND hwnd, LPARAM param) -> BOOL {
        // The buffers start zeroed, so a failed or empty read gives an empty string. Names and
        // titles beyond the buffer are cut.
        WCHAR cls[256] = {};
        WCHAR title[256] = {};
        GetClassNameW(hwnd, cls, 255);
        GetWindowTextW(hwnd, title, 255);
        WindowInfo info{
            hwnd, pt::Utf16ToUtf8(cls), pt::Utf16ToUtf8(title), IsWindowVisible(hwnd) != FALSE, {}};
        GetWindowRect(hwnd, &info.rect);
        // The callback must convert to a plain function pointer and so cannot capture; the
        // vector's address travels through LPARAM instead.
        reinterpret_cast<std::vector<WindowInfo>*>(param)->push_back(info);
        // Returning FALSE would end the enumeration at this window.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// Makes a class name usable as a file name: "#32770" becomes "_32770". It works on bytes, so a
// character of several UTF-8 bytes is replaced byte by byte.
std::string SafeName(std::string name) {
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// Writes the image as a PNG at `path`; a window without pixels (no width or no height)
// leaves no file, nor does a write that fails part way, and no picture of an earlier run
// stays under the name. The reason is told as text.
bool WritePicture(const pt::Image& image, const std::string& path, const std::string& name) {
  bool written = false;
  if (image.Empty()) {
    std::printf("picture %s not written: it has no pixels (%dx%d)\n", name.c_str(), image.Width(),
                image.Height());
  } else {
    const std::vector<uint8_t> png = pt::EncodePng(image);
    // An empty result means the encoder gave nothing. No file is opened then, and `written` stays
    // false.
    if (!png.empty()) {
      std::ofstream out(path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(png.data()),
                static_cast<std::streamsize>(png.size()));
      // Flushing before the check pushes buffered bytes out, so a full disk shows up here and not
      // unnoticed in the destructor. A failed open also ends as false, as the stream's error state
      // stays set.
      written = static_cast<bool>(out.flush());
    }
    if (!written)
      std::fprintf(stderr, "ptui-host: the picture %s could not be written\n", path.c_str());
  }
  // The stream has been closed by the end of its block, which matters because Windows does not
  // normally delete a file that is still open. The error_code overload keeps a missing file from
  // throwing.
  if (!written) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  return written;
}

}  // namespace

void PrintWindows(const char* heading) {
  std::printf("%s\n", heading);
  for (const WindowInfo& w : TopLevelWindows())
    std::printf("  %-8s %-44s \"%s\" at (%d,%d) %dx%d\n", w.visible ? "shown" : "hidden",
                w.className.c_str(), w.title.c_str(), w.rect.left, w.rect.top,
                w.rect.right - w.rect.left, w.rect.bottom - w.rect.top);
}

// Asks the messenger for the ids first and looks up a session for each; an id without a session is
// still listed, with 0 unread.
void PrintChatList(sim::SimHost& sim) {
  ns_kavo_messager::IdList ids;
  sim.Messenger().AppendChatListIds(ids);
  std::printf("chat list: %zu session(s)\n", ids.size());
  for (const std::u16string& id : ids) {
    ns_kavo_messager::IMessengerSession* session = sim.Messenger().GetSessionById(id.c_str());
    std::printf("  %-40s unread %d\n", pt::Utf16ToUtf8(id).c_str(),
                session ? session->GetUnreadCount() : 0);
  }
}

void PrintDesktopState(sim::SimHost& sim) {
  std::printf("tray icons:\n");
  for (const auto& icon : pt::testing::NotifyIcons())
    std::printf("  icon with tip \"%s\"\n", pt::Utf16ToUtf8(icon.tip).c_str());
  std::printf("jump lists:\n");
  for (const auto& list : pt::testing::JumpLists()) {
    std::printf("  %s\n", pt::Utf16ToUtf8(list.appId).c_str());
    for (const auto& task : list.userTasks)
      std::printf("    task \"%s\" %s\n", pt::Utf16ToUtf8(task.title).c_str(),
                  pt::Utf16ToUtf8(task.arguments).c_str());
  }
  std::printf("app user model id: %s\n", pt::Utf16ToUtf8(pt::testing::AppUserModelId()).c_str());
  std::printf("language told to the app module: %s\n",
              pt::Utf16ToUtf8(sim.App().Language()).c_str());
  for (const auto& page : sim.App().OpenedPages())
    std::printf("shell request: open page %d %s\n", page.first,
                pt::Utf16ToUtf8(page.second).c_str());
  for (const auto& action : sim.App().UserActions())
    std::printf("user action reported: %d %s\n", action.first,
                pt::Utf16ToUtf8(action.second).c_str());
  for (const auto& answer : sim.App().ConsentAnswers())
    std::printf("privacy notice answered: type %d, %s\n", answer.first,
                answer.second ? "accepted" : "declined");
  for (const std::string& answer : sim.App().DisclaimerAnswers())
    std::printf("disclaimer answered: %s\n", answer.c_str());
  for (const auto& feedback : sim.App().FeedbackSent()) {
    // The quality answer first, as the user gave it, then the other fields by name.
    std::string line = "feedback sent: kind " + std::to_string(feedback.kind);
    // Looked up apart so that it can lead the line, then skipped by name in the loop below so that
    // it is not printed twice. Feedback without this field simply goes without it.
    auto quality = feedback.fields.find("quality");
    if (quality != feedback.fields.end())
      line += ", quality \"" + pt::Utf16ToUtf8(quality->second) + "\"";
    for (const auto& field : feedback.fields)
      if (field.first != "quality")
        line += ", " + field.first + " \"" + pt::Utf16ToUtf8(field.second) + "\"";
    std::printf("%s\n", line.c_str());
  }
  // Tells that a comment was given but not what it says.
  for (const auto& reply : sim.App().CrashReplies())
    std::printf("crash report prompt answered: send %d, remembered %d%s\n", reply.send,
                reply.rememberedChoice, reply.comment.empty() ? "" : ", with a comment");
  for (const auto& answer : sim.App().ProxyAnswers()) {
    // The password only as empty or not: its text never reaches the backend's records.
    std::printf("proxy credentials answered: %s:%d, user \"%s\", password %s, %s\n",
                pt::Utf16ToUtf8(answer.host).c_str(), answer.port,
                pt::Utf16ToUtf8(answer.user).c_str(), answer.passwordLength ? "given" : "empty",
                answer.cancelled ? "cancelled" : "accepted");
  }
  // The backend holds a mere count here, so each decline gives the same line.
  for (int i = 0; i < sim.App().JoinOptionCancels(); ++i) std::printf("join option declined\n");
  std::printf("backend events delivered to the module:\n");
  for (const std::string& call : sim::SimHost::SinkCalls()) std::printf("  %s\n", call.c_str());
  PrintChatServiceRequests(sim);
}

// Filters several call logs by how their lines begin. Order holds within one group of lines;
// groups come one after another, so a line printed later may stand for an earlier call.
void PrintChatServiceRequests(sim::SimHost& sim) {
  // What the chat services asked of the messenger and of the notification settings, as the
  // backend logged it: the flagged entry's text, chat-list and star marks, sends, the notices
  // stored in chats, bot cards' requests, settings.
  static const char* const kMessengerRequests[] = {
      "SetListEntryText(",      "SetInChatList(",       "SetStarMark(",     "SetActiveTime(",
      "SetSessionValue(",       "SetValuePair(",        "SendChatMessage(", "SendGifChatMessage(",
      "AddLocalSystemMessage(", "StartSessionMeeting(", "EditMessage(",     "SendRobotCommand(",
      "SendHttpGet(",           "SendHttpPost(",
  };
  std::printf("chat service requests the backend heard:\n");
  // The outer loop runs over the log, which keeps the messenger's own order. The prefixes differ
  // and each ends at the opening bracket, so a line matches one at most and is not doubled. The
  // bracket also pins the full name: "EditMessage(" would not match a call named
  // "EditMessageText(".
  for (const std::string& line : sim.Messenger().Calls().Lines())
    for (const char* prefix : kMessengerRequests)
      if (line.rfind(prefix, 0) == 0) std::printf("  messenger %s\n", line.c_str());
  // The presence list's batches of the people on screen.
  for (const std::string& line : sim.Messenger().Calls().Lines())
    if (line.rfind("SubmitPresenceModes(", 0) == 0) std::printf("  messenger %s\n", line.c_str());
  // This prefix ends in a dot and not a bracket, so it takes in a whole family of calls; a new one
  // beginning with "notify." is reported without a change here.
  for (const std::string& line : sim.App().Calls().Lines())
    if (line.rfind("notify.", 0) == 0) std::printf("  notification settings %s\n", line.c_str());
  // What the user's answers to meeting reminders asked of the app module.
  for (const std::string& line : sim.App().Calls().Lines())
    if (line.rfind("meeting.", 0) == 0) std::printf("  %s\n", line.c_str());
  // What the user answered in the incoming-call windows, as the app module heard it.
  for (const std::string& line : sim.App().Calls().Lines())
    if (line.rfind("call.", 0) == 0) std::printf("  app %s\n", line.c_str());
  // The user's reactions added and taken away.
  for (const std::string& line : sim.Messenger().Threads().Calls().Lines())
    if (line.rfind("AddEmojiReaction(", 0) == 0 || line.rfind("RemoveEmojiReaction(", 0) == 0)
      std::printf("  threads %s\n", line.c_str());
  // Without a bracket this matches any template call whose name begins with "Edit".
  for (const std::string& line : sim.App().Templates().Calls().Lines())
    if (line.rfind("Edit", 0) == 0) std::printf("  templates %s\n", line.c_str());
  // Each settings text the conference process was sent, in order.
  for (const auto& message : sim.App().ConfMessages())
    if (message.number == 20008)
      std::printf("  conference message 20008: %s\n",
                  std::string(message.bytes.begin(), message.bytes.end()).c_str());
}

// Derives the file name from the class name and hands over to the overload below, which then
// recognises that name and prints the shorter message.
bool WriteWindowPicture(HWND hwnd, const std::string& folder) {
  WCHAR cls[256] = {};
  GetClassNameW(hwnd, cls, 255);
  return WriteWindowPicture(hwnd, folder, SafeName(pt::Utf16ToUtf8(cls)));
}

bool WriteWindowPicture(HWND hwnd, const std::string& folder, const std::string& name) {
  WCHAR cls[256] = {};
  GetClassNameW(hwnd, cls, 255);
  const std::string className = pt::Utf16ToUtf8(cls);
  std::error_code ec;
  // The error is left unread: if the folder cannot be made, the write into it fails and
  // WritePicture reports that.
  std::filesystem::create_directories(folder, ec);
  // RDW_UPDATENOW has the window paint before the call returns. With invalidation alone the paint
  // would wait for the message loop and the snapshot could show old pixels.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  const std::string path = folder + "/" + name + ".png";
  // The window as a user sees it: its frame, its client area and its child windows.
  const pt::Image image = pt::testing::WindowSnapshot(hwnd);
  if (!WritePicture(image, path, "of " + className)) return false;
  // A caller passing exactly the cleaned class name gets the same wording as the overload without
  // a name.
  if (name == SafeName(className))
    std::printf("picture of %s: %s\n", className.c_str(), path.c_str());
  else
    std::printf("picture %s of the window %s: %s\n", name.c_str(), className.c_str(), path.c_str());
  return true;
}

// One failed picture does not stop the others; it is just not counted.
int WriteSnapshots(const std::string& folder) {
  int written = 0;
  for (const WindowInfo& w : TopLevelWindows())
    if (w.visible && WriteWindowPicture(w.hwnd, folder)) ++written;
  return written;
}

// Repaints the visible windows while joining their rectangles, then takes the snapshot once over
// the joined area, so overlapping windows appear together in one picture.
bool WriteDesktopPicture(const std::string& folder, const std::string& name) {
  RECT bounds{};
  bool any = false;
  for (const WindowInfo& w : TopLevelWindows()) {
    if (!w.visible) continue;
    RedrawWindow(w.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The first visible window sets the area and later ones widen it. (0,0)-(800,600) joined with
    // (700,500)-(1000,900) gives (0,0)-(1000,900), a picture of 1000x900.
    if (!any) bounds = w.rect;
    else UnionRect(&bounds, &bounds, &w.rect);
    any = true;
  }
  // A draw menu that is up shows over the windows, also where it reaches past them.
  if (any)
    for (const RECT& menu : pt::testing::ShownDrawMenuRects()) UnionRect(&bounds, &bounds, &menu);
  // Visible windows can still cover no area, for instance when their sizes are all zero, so the
  // joined rectangle is tested as well as the flag.
  if (!any || IsRectEmpty(&bounds)) {
    std::printf("picture %s: no window is shown\n", name.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = folder + "/" + name + ".png";
  if (!WritePicture(pt::testing::DesktopSnapshot(bounds), path, name)) return false;
  std::printf("picture %s of the shown windows at (%d,%d) %dx%d: %s\n", name.c_str(), bounds.left,
              bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, path.c_str());
  return true;
}

namespace {

// "Ctrl+Shift+A" for accelerator flags (Shift 4, Ctrl 8, Alt 16) and a virtual key.
std::string KeysText(int fVirt, int key) {
  // The flags are tested bit by bit and others are ignored. fVirt 12 is 8 + 4, so key 65 reads
  // "Ctrl+Shift+A". Virtual keys of letters and digits equal their ASCII codes and can be printed
  // as characters; others come out as a number, as in "key 112".
  std::string text;
  if (fVirt & 8) text += "Ctrl+";
  if (fVirt & 16) text += "Alt+";
  if (fVirt & 4) text += "Shift+";
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return text + char(key);
  return text + "key " + std::to_string(key);
}

}  // namespace

// Reads JSON in two layers: the settings file is an object, and a shortcut is a string member
// whose text is itself a JSON object. Entries that do not have the expected shape are passed over
// silently, since the same file holds other settings too.
void PrintShortcuts() {
  std::ifstream in(pt::testing::UserSettingsPath(), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  // A file that is missing or cannot be opened leaves this empty, and the report then says "none".
  const std::string document = buffer.str();
  Json::Value settings;
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  int shown = 0;
  std::printf("keyboard shortcuts stored after sign-in:\n");
  if (!document.empty() &&
      reader->parse(document.data(), document.data() + document.size(), &settings, &errors) &&
      settings.isObject()) {
    for (const std::string& id : settings.getMemberNames()) {
      const Json::Value& value = settings[id];
      if (!value.isString()) continue;
      Json::Value shortcut;
      const std::string text = value.asString();
      // The type tests run left to right on purpose: looking up a member by name is an error in
      // JsonCpp on a value that is neither an object nor null, so isObject must come before the
      // lookup.
      if (!reader->parse(text.data(), text.data() + text.size(), &shortcut, &errors) ||
          !shortcut.isObject() || !shortcut["shortcuts"].isObject())
        continue;
      const Json::Value& keys = shortcut["shortcuts"];
      const Json::Value& accel = keys["accel"];
      // Both numbers are checked before asInt, which throws on a value it cannot convert. An
      // absent member reads as null and fails the check.
      if (!accel.isObject() || !accel["fVirt"].isInt() || !accel["key"].isInt()) continue;
      std::printf("  %s: %s, %s, register result %s\n", id.c_str(),
                  KeysText(accel["fVirt"].asInt(), accel["key"].asInt()).c_str(),
                  keys["global"].asBool() ? "hot key" : "accelerator",
                  shortcut["register_result"].asBool() ? "true" : "false");
      ++shown;
    }
  }
  if (shown == 0) std::printf("  none\n");
  // These come from the registered hot keys and not from the settings, so comparing the two lists
  // shows whether a stored shortcut was really installed.
  const auto hotKeys = pt::testing::HotKeys();
  std::printf("hot keys registered: %zu\n", hotKeys.size());
  for (const auto& hotKey : hotKeys)
    std::printf("  id %d, modifiers %u, key %u\n", hotKey.id, hotKey.modifiers, hotKey.vk);
}

void PrintQuitReport(sim::SimHost& sim) {
  const auto properties = pt::testing::CrashReportProperties();
  std::printf("crash-report properties: %zu\n", properties.size());
  for (const auto& p : properties)
    std::printf("  %s = %s (%d)\n", pt::Utf16ToUtf8(p.name).c_str(),
                pt::Utf16ToUtf8(p.value).c_str(), p.flags);
  const auto launches = pt::testing::ShellLaunches();
  std::printf("shell launches: %zu\n", launches.size());
  for (const auto& l : launches) {
    // Two ways are tested by name; any other value falls through to the last text, so a way added
    // to the enum would be printed as that.
    const char* way = l.way == pt::LaunchWay::kPlain        ? "plain"
                      : l.way == pt::LaunchWay::kUnelevated ? "unelevated"
                                                            : "through the desktop";
    std::printf("  %s: %s \"%s\" \"%s\"\n", way, pt::Utf16ToUtf8(l.verb).c_str(),
                pt::Utf16ToUtf8(l.file).c_str(), pt::Utf16ToUtf8(l.parameters).c_str());
  }
  std::printf("restart requests: %zu\n", sim.App().Restarts().size());
  for (const auto& [reason, arguments] : sim.App().Restarts())
    std::printf("  reason %d, arguments \"%s\"\n", reason, pt::Utf16ToUtf8(arguments).c_str());
}

}  // namespace host
