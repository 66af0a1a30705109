/*
 * Prints the chat info panel and the posting permission window from the live UI.
 * ShownChatInfoFacts finds the panel again on each call, so no pointer to it is kept;
 * PrintChatInfoPanel then prints the section list and hands expanded sections to
 * PrintExpandedSection. PrintChatInfoSnapshot chooses by picture name what to print and adds
 * certain messenger requests logged since it last read the log. That log position is the one state
 * kept between calls.
 */
#include "HostChatInfo.h"

#include <cstdio>
#include <string>
#include <vector>

#include "HostUi.h"
#include "chat/info/ChatInfoPanelFacts.h"
#include "sim/SimHost.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr const char16_t* kInfoMainWindowClass = u"TKPTMainFrmWndClassEx";
constexpr const char16_t* kPostPermissionClass = u"TKManagePostPermissionWndClass";

// The facts of the shown panel around the shown info list; null while none shows.
IChatInfoPanelFacts* ShownChatInfoFacts() {
  HWND main = ShownWindow(kInfoMainWindowClass);
  DuiLib::CControlUI* control = main ? FindShownNamed(main, u"list_chat_msg_info") : nullptr;
  // Starts at the list and climbs its parents until one answers to the facts interface, so the
  // panel may sit any number of levels above the list.
  for (; control; control = control->GetParent())
    if (auto* facts = static_cast<IChatInfoPanelFacts*>(control->GetInterface(kChatInfoPanelFacts)))
      return facts;
  return nullptr;
}

std::string Quoted(const std::u16string& text) { return "\"" + pt::Utf16ToUtf8(text) + "\""; }

std::string JoinInfoLines(const std::vector<std::string>& parts) {
  std::string line;
  for (const std::string& part : parts) line += (line.empty() ? "" : ", ") + part;
  // No parts at all give "none", so the printed field is not left blank.
  return line.empty() ? "none" : line;
}

void PrintExpandedSection(const IChatInfoPanelFacts& facts, const std::string& session,
                          int section) {
  std::vector<std::string> parts;
  // The section numbers come from GetInfoSections; a number without a case prints no detail line
  // even when expanded.
  switch (section) {
    case 2:
      for (const auto& field : facts.GetInfoProfile())
        parts.push_back(Quoted(field.tag) + " " + Quoted(field.value));
      std::printf("chat info %s profile: %s\n", session.c_str(), JoinInfoLines(parts).c_str());
      break;
    case 3: {
      const auto description = facts.GetInfoDescription();
      if (!description.shown) std::printf("chat info %s description: none\n", session.c_str());
      else
        std::printf("chat info %s description: %s %s\n", session.c_str(),
                    Quoted(description.text).c_str(),
                    description.editable ? "editable" : "read-only");
      break;
    }
    case 4:
      for (const auto& member : facts.GetInfoMembers())
        parts.push_back(Quoted(member.name) + (member.tag.empty() ? "" : " " + Quoted(member.tag)));
      std::printf("chat info %s members: %s\n", session.c_str(), JoinInfoLines(parts).c_str());
      break;
    case 11:
      for (const auto& option : facts.GetInfoOptions())
        parts.push_back(std::to_string(option.option) + " " + Quoted(option.text) +
                        (option.enabled ? " enabled" : " disabled"));
      std::printf("chat info %s more options: %s\n", session.c_str(), JoinInfoLines(parts).c_str());
      break;
    default: break;
  }
}

}  // namespace

void PrintChatInfoPanel(const std::u16string& sessionId) {
  const std::string wanted = pt::Utf16ToUtf8(sessionId);
  IChatInfoPanelFacts* facts = ShownChatInfoFacts();
  // An empty session id accepts whichever panel is shown; a given one must match, so another
  // chat's panel counts as not shown.
  if (!facts || (!sessionId.empty() && facts->GetInfoSessionId() != sessionId)) {
    std::printf("chat info %s: not shown\n", wanted.empty() ? "panel" : wanted.c_str());
    return;
  }
  const std::string session = pt::Utf16ToUtf8(facts->GetInfoSessionId());
  const auto sections = facts->GetInfoSections();
  std::vector<std::string> parts;
  for (const auto& section : sections)
    parts.push_back(std::to_string(section.section) + " " + Quoted(section.title) +
                    (section.expanded ? " expanded " : " collapsed ") +
                    std::to_string(section.entries));
  std::printf("chat info %s: header %s, sections %s\n", session.c_str(),
              Quoted(facts->GetInfoHeaderText()).c_str(), JoinInfoLines(parts).c_str());
  for (const auto& section : sections)
    if (section.expanded) PrintExpandedSection(*facts, session, section.section);
}

void PrintPostPermissionWindow(const std::u16string& channelId) {
  HWND window = ShownWindow(kPostPermissionClass);
  const std::string channel = pt::Utf16ToUtf8(channelId);
  if (!window) {
    std::printf("posting permission %s: not shown\n", channel.c_str());
    return;
  }
  // The options in the order of the modes they stand for.
  const char16_t* const modes[] = {u"opt_permission_everyone", u"opt_permission_Admin",
                                   u"opt_permission_Admin_plus_others"};
  // Stays -1 when no option is found selected. Otherwise it is the index in modes, for example 1
  // for opt_permission_Admin.
  int mode = -1;
  for (int i = 0; i < 3; ++i) {
    auto* option = dynamic_cast<DuiLib::COptionUI*>(FindNamed(window, modes[i]));
    if (option && option->IsSelected()) mode = i;
  }
  std::vector<std::string> tokens;
  auto* box = dynamic_cast<DuiLib::CContainerUI*>(FindNamed(window, u"permission_member_box"));
  // A hidden or missing box gives no tokens, printed as "none"; hidden tokens and children without
  // a name label are left out.
  for (int i = 0; box && box->IsVisible() && i < box->GetCount(); ++i) {
    auto* token = dynamic_cast<DuiLib::CContainerUI*>(box->GetItemAt(i));
    DuiLib::CControlUI* name = token ? token->FindSubControl(u"lb_token_name") : nullptr;
    if (name && token->IsVisible()) tokens.push_back("\"" + ControlText(name) + "\"");
  }
  std::printf("posting permission %s: mode %d, tokens %s, save %s\n", channel.c_str(), mode,
              JoinInfoLines(tokens).c_str(), NamedEnabled(window, u"button_save"));
}

void PrintChatInfoSnapshot(sim::SimHost& sim, const std::string& snapshot) {
  const bool permission = snapshot == "post-permission";
  // Returning here leaves the log position alone, so requests logged around other pictures are
  // still printed at the next chat info picture. Searching with rfind from position 0 is a prefix
  // test: "chat-info-members" passes.
  if (snapshot.rfind("chat-info", 0) != 0 && !permission) return;
  PrintChatInfoPanel(std::u16string());
  if (permission) {
    // The window is labelled with the panel's session; with no panel shown the label is empty.
    IChatInfoPanelFacts* facts = ShownChatInfoFacts();
    PrintPostPermissionWindow(facts ? facts->GetInfoSessionId() : std::u16string());
  }
  // The requests behind the pictures: the posting mode the window saved and the presence the
  // members' rows asked for, once each.
  static size_t reported = 0;
  const auto& lines = sim.Messenger().Calls().Lines();
  // A log shorter than the position has shrunk since, so reading restarts at 0. With 5 lines
  // already seen and 8 in the log, indexes 5 to 7 are looked at.
  if (reported > lines.size()) reported = 0;
  for (size_t i = reported; i < lines.size(); ++i)
    if (lines[i].rfind("ModifyGroupProperty(", 0) == 0 ||
        lines[i].rfind("SubscribePresence(", 0) == 0)
      std::printf("    messenger %s\n", lines[i].c_str());
  // Moves past the requests that were not printed too, so they are not looked at again.
  reported = lines.size();
}

}  // namespace host
