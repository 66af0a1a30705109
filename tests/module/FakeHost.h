/*
 * These fakes let the registry and settings code run without a host: they answer fixed neutral
 * values, except where a test sets a public field or reads a record of the calls. A test wires the
 * objects by hand, for example a messenger and a profile into the app API, and modules into the
 * message-queue service. The web service plays module, API, factory and request in one object, so
 * a walk from QueryModule through QueryClass, GetRequestFactory and CreateRequest to SendRequest
 * leaves its lines in one log, in call order. The pointers between the fakes are raw and nothing
 * here deletes them, so the test must keep each object alive while it can be reached.
 */
#pragma once
// Small fakes of the host's objects for the registry and settings tests: an app module
// whose profile and messenger a test sets, and a web service that records what a request
// is given.

#include <string>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IUserProfile.h"
#include "host/IVrelMessageQueueService.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLWebServiceAPI.h"
#include "support/platform/StringPrinters.h"

namespace ptui_test {

class FakeBuddy : public ns_kavo_messager::IMessengerBuddy {
 public:
  // Inside the initializer the parameter hides the member of the same name, so the move takes from
  // the parameter.
  explicit FakeBuddy(std::u16string jid) : jid(std::move(jid)) {}
  // The pointer leads into the public string, so assigning to jid or destroying the buddy ends its
  // validity.
  const WCHAR* GetJid() const override { return jid.c_str(); }
  const WCHAR* GetScreenName() const override { return u""; }
  const WCHAR* GetSecondName() const override { return u""; }
  const WCHAR* GetThirdName() const override { return u""; }
  const WCHAR* GetEmail() const override { return u""; }
  bool HasPicture() const override { return false; }
  const WCHAR* GetLocalPicturePath() const override { return u""; }
  int GetAccountStatus() const override { return 0; }
  int GetPresenceState() const override { return 0; }
  std::u16string jid;
};

class FakeMessenger : public ns_kavo_messager::IKavoMessenger {
 public:
  // One recorded call of GetBuddyWithJid, with the id copied so that it outlives the caller's
  // buffer.
  struct Lookup {
    std::u16string jid;
    int flag;
    int includeNonContacts;
  };
  // The sink is dropped, so this messenger never calls back into the code under test.
  void SetUISink(ns_kavo_messager::IKavoMessengerUI*) override {}
  ns_kavo_messager::IMessengerBuddy* GetMyself() override { return myself; }
  // The answer is the same buddy whatever id is asked for, so a test has to check the requested id
  // and both numbers in lookups.
  ns_kavo_messager::IMessengerBuddy* GetBuddyWithJid(const WCHAR* jid, int flag,
                                                     int include) override {
    // A null id is recorded as an empty string, because building a std::u16string from null is
    // undefined. The log therefore does not tell null from empty.
    lookups.push_back({jid ? jid : u"", flag, include});
    return buddy;
  }
  ns_kavo_messager::IMessengerSession* GetSessionById(const WCHAR*) override { return nullptr; }
  // The result object is left untouched; the return value alone reports the refusal.
  int SendChatMessage(const ns_kavo_messager::SendMessageRequest&,
                      ns_kavo_messager::SendMessageResult&) override {
    return ns_kavo_messager::SendChat_NotConnected;
  }
  bool RefreshBuddyInfo(const WCHAR*, int) override { return false; }
  ns_kavo_messager::IThreadDataService* GetThreadDataService() override { return nullptr; }
  ns_kavo_messager::IKavoPublicRoomSearch* GetPublicRoomSearch() override { return nullptr; }
  bool GetAlertWatchList(ns_kavo_messager::IdSet&) override { return false; }
  bool IsConnected() override { return false; }
  ns_kavo_messager::IMessengerGroup* GetGroupById(const WCHAR*) override { return nullptr; }
  bool LeaveSession(const WCHAR*, int) override { return false; }
  bool RemoveSession(const WCHAR*) override { return false; }
  bool IsSessionStarred(const WCHAR*) override { return false; }
  bool CheckGroup(const WCHAR*, std::u16string&) override { return false; }
  bool JoinGroup(const WCHAR*, int, int) override { return false; }
  // Unlike the bool operations around it, which answer false, this one returns a nonzero int.
  int UpdateGroup(const WCHAR*, const WCHAR*, const ns_kavo_messager::IdList&, ULONGLONG) override {
    return 1;
  }
  bool IsBuddyAvailable(const WCHAR*) override { return false; }
  bool AddContact(const WCHAR*, int) override { return false; }
  bool RemoveSessions(const ns_kavo_messager::IdList&) override { return false; }
  bool ForwardMessage(const WCHAR*, const WCHAR*, std::u16string&) override { return false; }
  bool ResendMessage(const WCHAR*, std::u16string&) override { return false; }
  bool RemoveGroupMembers(const WCHAR*, const ns_kavo_messager::IdList&) override { return false; }
  int GetMessengerState() override { return 1; }

  // Both stay null until a test sets them, which makes "no buddy" the default case.
  ns_kavo_messager::IMessengerBuddy* myself = nullptr;
  ns_kavo_messager::IMessengerBuddy* buddy = nullptr;
  std::vector<Lookup> lookups;
};

class FakeUserProfile : public IUserProfile {
 public:
  explicit FakeUserProfile(std::u16string userId) : userId(std::move(userId)) {}
  // The pointer is valid only while userId is neither changed nor destroyed.
  const WCHAR* GetUserId() override { return userId.c_str(); }
  const WCHAR* GetEmail() override { return u""; }
  const WCHAR* GetDisplayName() override { return u""; }
  const WCHAR* GetMeetingTopic() override { return u""; }
  BOOL IsExternalLinkNoticeEnabled() override { return FALSE; }
  std::u16string userId;
};

// Only the getters the accessors use answer anything; the other services are identified by
// address and never called through.
class FakeAppAPI : public IYLPTAppAPI {
 public:
  IMeetingItemMgr* GetMeetingItemMgr() override { return meetingItemMgr; }
  // Reads the field at each call, so a test can swap or clear the messenger between two calls on
  // the same object.
  ns_kavo_messager::IKavoMessenger* GetMessenger() override { return messenger; }
  IFileContentMgr* GetFileContentMgr() override { return fileContentMgr; }
  IFileRestrictionService* GetFilePolicyMgr() override { return nullptr; }
  IStickerMgr* GetStickerMgr() override { return nullptr; }
  void* GetChatEventService() override { return nullptr; }
  IPTSearchMgr* GetSearchMgr() override { return searchMgr; }
  IUserProfile* GetUserProfile() override { return profile; }
  INotificationSettingMgr* GetNotificationSettingMgr() override { return nullptr; }
  void* GetChatItemService() override { return nullptr; }
  void* GetChatRegistrationService() override { return nullptr; }
  IGroupMemberReader* GetGroupMemberReader() override { return nullptr; }
  IYLPTAppAPIExt* GetAppAPIExt() override { return nullptr; }
  IYLPTAppMeetingAPI* GetMeetingAPI() override { return nullptr; }
  IAppRegion* GetRegionObject() override { return nullptr; }
  IAppPhoneObject* GetPhoneObject() override { return nullptr; }
  IAppNoticeObject* GetNoticeObject() override { return nullptr; }
  IAppClientState* GetClientState() override { return nullptr; }
  void* GetContactsIntegration() override { return nullptr; }
  void* GetPhoneNumberService() override { return nullptr; }
  void SetSink(IYLPTAppSink*) override {}
  void SetLanguage(const WCHAR*) override {}
  WTL::CMessageLoop* GetMessageLoop() override { return nullptr; }
  void RequestRestart(int, const WCHAR*) override {}
  void SignIn() override {}
  void SignOut(int, int) override {}
  BOOL IsSignedIn() override { return FALSE; }
  IAppAccountObject* GetAccountObject() override { return nullptr; }
  int GetSignInState() override { return 0; }
  void SetSignInState(int, int) override {}
  BOOL HasPendingStatus() override { return FALSE; }
  int GetPendingStatusCode() override { return 0; }
  const WCHAR* GetStoredSSODomain() override { return u""; }
  int GetEditionMenuFlag() override { return 0; }
  const WCHAR* GetEditionNoticeText() override { return u""; }
  // Chat is enabled although IsSignedIn answers FALSE; the fixed answers are independent and do
  // not add up to one session state.
  BOOL IsChatEnabled() override { return TRUE; }
  int OpenWebPage(int, const WCHAR*) override { return 0; }
  const WCHAR* GetWebAddress(int) override { return u""; }
  const WCHAR* GetSupportAddress() override { return u""; }
  void ShowOwnedDialog(HWND, WPARAM, LPARAM) override {}
  void ReportUserAction(int, const WCHAR*) override {}
  int SendConfMessage(int, const void*, int) override { return 0; }
  BOOL IsUIHidden() override { return FALSE; }
  BOOL IsTrayIconHidden() override { return FALSE; }
  BOOL CanShowSignInWindow() override { return TRUE; }
  BOOL CanShowOnActivate() override { return TRUE; }
  BOOL CanHideSignInWindow() override { return TRUE; }
  BOOL IsQuitIdle() override { return TRUE; }
  BOOL IsQuitAllowed() override { return TRUE; }
  BOOL IsQuitBlocked() override { return FALSE; }
  IAppContactRequest* GetContactRequestObject() override { return nullptr; }
  IYLPTAppThirdAPI* GetThirdAPI() override { return nullptr; }
  void DeferNotice(const WCHAR*, int) override {}
  void TakeMeetingOptions(const tagMeetingOptionRecord&, int, int) override {}

  // The single-sign-on page's client identifier.
  const WCHAR* GetClientIdentifier() override { return u""; }

  // The five settable answers start as null, so a fresh object shows how an accessor copes when
  // the host has no such service.
  IMeetingItemMgr* meetingItemMgr = nullptr;
  ns_kavo_messager::IKavoMessenger* messenger = nullptr;
  IFileContentMgr* fileContentMgr = nullptr;
  IPTSearchMgr* searchMgr = nullptr;
  IUserProfile* profile = nullptr;

  // The account dialog's question.
  BOOL IsAccountReady() override { return TRUE; }
  // The sign-in window's events.
  void RefreshSipCallState() override {}
  // The client update.
  const WCHAR* GetReleaseNotes(int) override { return u""; }
  // The answer goes through the pointer, so it has to be written even for "no"; otherwise the
  // caller would read whatever its variable held before. A null pointer is skipped.
  void IsUpdatePending(int, BOOL* pending) override {
    if (pending) *pending = FALSE;
  }
  const WCHAR* GetClientVersion() override { return u""; }
};

// The web service as one recorder: the API, its factory and its requests write one line
// each into `log`.
class RecordingWebService : public Vrel::IVrelModule,
                            public IYLWebServiceAPI,
                            public IYLWebServiceRequestFactory,
                            public IYLWebServiceRequest {
 public:
  // This is the id that FakeMessageQueueService::QueryModule compares with the one asked for.
  const char* GetModuleId() override { return kModuleId_WebService; }
  void* QueryClass(const char* classId) override {
    // The cast has to come before the conversion to void*. The object has four interface bases at
    // different addresses, and the caller can only cast the void* back to the exact type it was
    // made from. The ids are compared by their text, and classId must not be null.
    return std::string(classId) == kClassId_IYLWebServiceAPI ? static_cast<IYLWebServiceAPI*>(this)
                                                             : nullptr;
  }
  IYLWebServiceRequestFactory* GetRequestFactory() override {
    // Clearing hasFactory plays an API without a factory. This step writes no log line, so an
    // empty log means that CreateRequest was not reached.
    return hasFactory ? static_cast<IYLWebServiceRequestFactory*>(this) : nullptr;
  }
  IYLWebServiceRequest* CreateRequest() override {
    // Logged before makesRequests is looked at, so a refused creation also leaves its "create"
    // line.
    log.push_back("create");
    return makesRequests ? static_cast<IYLWebServiceRequest*>(this) : nullptr;
  }
  int SendRequest(IYLWebServiceRequest* request, int flags) override {
    // A pointer handed out by CreateRequest compares equal to this object and gives, with flags 3,
    // "send request 3". Another pointer, null included, gives "send other 3".
    log.push_back("send " + std::string(request == this ? "request" : "other") + " " +
                  std::to_string(flags));
    return 1;
  }
  void SetHeader(int a, int b, int c, int d) override {
    log.push_back("header " + std::to_string(a) + " " + std::to_string(b) + " " +
                  std::to_string(c) + " " + std::to_string(d));
  }
  void AddParam(int key, const WCHAR* value) override {
    std::string text;
    // Each UTF-16 unit is cut down to one char, so only ASCII values are readable in the log. A
    // null value counts as empty: key 5 then gives "param 5 " with the trailing space.
    for (const WCHAR* p = value; p && *p; ++p) text += static_cast<char>(*p);
    log.push_back("param " + std::to_string(key) + " " + text);
  }

  // Both switches start on, so the whole path works unless a test breaks one step of it.
  bool hasFactory = true;
  bool makesRequests = true;
  std::vector<std::string> log;
};

// The host's message-queue service with the modules a test hands it.
class FakeMessageQueueService : public Vrel::IVrelMessageQueueService {
 public:
  Vrel::IVrelModule* QueryModule(const char* moduleId) override {
    if (!moduleId) return nullptr;
    // The first module with an equal id wins, so the order of the list matters when an id occurs
    // twice. The entries are called without a check and must not be null.
    for (Vrel::IVrelModule* module : modules)
      if (std::string(module->GetModuleId()) == moduleId) return module;
    return nullptr;
  }
  std::vector<Vrel::IVrelModule*> modules;
};

}  // namespace ptui_test
