/*
 * Builds the path step by step and leaves the output empty when there is no app, profile or data
 * directory, or when the folder name is rejected.
 */
#include "mainframe/home/UpcomingMeetingHeaderFolder.h"

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "vadorar/FileName.h"

void GetUpcomingMeetingHeaderFolder(Vrel::CStringW& folder) {
  folder.Empty();
  IYLPTAppAPI* app = GetPTAppAPI();
  IUserProfile* profile = app ? app->GetUserProfile() : nullptr;
  if (!profile) return;
  Vrel::CStringW name(profile->GetUserId() ? profile->GetUserId() : u"");
  if (ns_kavo_messager::IKavoMessenger* messenger = app->GetMessenger())
    if (ns_kavo_messager::IMessengerBuddy* myself = messenger->GetMyself()) name = myself->GetJid();
  // Tested after the JID may have replaced the user id, so the name checked is the one that enters
  // the path.
  if (!IsSafeConfigFolderName(name)) return;
  const Vrel::CStringW dir = Vrel::CFileName::GetSpecialDirectory(kClientDataFolder, true);
  if (dir.IsEmpty()) return;
  folder = dir + u"\\" + name + u"\\UpcomingMeetingHeader\\";
}
