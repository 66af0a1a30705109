/*
 * Keeps the simulated app module's state, logs what the client asks of it, and answers through the
 * registered sink. Calls change or record state directly, but answers to the sink go through
 * PostToSink, which defers them to a later turn of the UI thread and drops them if that
 * registration has ended. The sign-in routes (e-mail, phone, company page, second factor, date of
 * birth) share signInState_, which is set inside the posted call just before the sink is told.
 * Where a sign-in needs two reports, the second is posted from within the first, so their order
 * holds across turns. Records and texts handed to the sink live for that call alone.
 */
#include "sim/SimAppModule.h"

#include <cstring>
#include <map>
#include <string_view>

#include "host/AppEventRecords.h"
#include "host/IAppIncomingRequest.h"
#include "host/ConferenceMessageRecord.h"
#include "host/IVrelMessageQueueService.h"
#include "sim/DataSet.h"
#include "sim/SimComponents.h"
#include "sim/SimDiskFiles.h"
#include "sim/SimHost.h"
#include "sim/UiPoster.h"
#include "vadorar/AppPropData.h"
#include "vadorar/FileName.h"
#include "vadorar/Version.h"
#include "win32/WinBase.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"
#include "win32/WinCore.h"

namespace sim {

// The initializer list builds members straight from the data set, and the body configures those
// that need a hook, a default or another member. The hooks capture this and look up
// host_.Messenger() when they are called, not while the constructor runs, so the module must stay
// at the same address for as long as its helpers live.
SimAppModule::SimAppModule(SimHost& host, const DataSet& data)
    : host_(host),
      profile_(data.User()),
      editionFlag_(data.App().editionFlag),
      editionMenuFlag_(data.App().editionMenuFlag),
      editionNoticeText_(data.App().editionNoticeText),
      robotLink_(data.App().robotLink),
      search_(data.Messenger()),
      groupMembers_(data.Messenger()),
      fileRestrictions_(data.App().fileRestrictions),
      meetings_(data.Meetings()),
      files_(data.Files(), data.App().contentOption, data.App().allFilesEnabled),
      chatEnabled_(data.App().chatEnabled),
      autoAcceptOption_(data.App().autoAcceptOption),
      ssoDomain_(data.App().ssoDomain),
      ssoState_(data.App().sso),
      notificationSettings_(data.NotificationSettings(), calls_),
      clientId_(data.App().clientId) {
  secondFactor_.Configure(data.User().secondFactor);
  groupMembers_.SetLoadedHook(
      [this](const std::u16string& groupId) { host_.Messenger().LoadGroupMembers(groupId); });
  // One optional bool becomes two flags: a data set that says nothing gives present=false and
  // on=false, while an explicit false gives present=true and on=false. The client can therefore
  // tell a missing masker from one that is switched off.
  masker_.present = data.App().emailMasking.has_value();
  masker_.on = data.App().emailMasking.value_or(false);
  appValueC_ = data.App().appValueC;
  header_.flagA0 = data.App().accountFlagA0;
  header_.flagA1 = data.App().accountFlagA1;
  header_.flagB = data.App().accountFlagB;
  header_.badgeFlag = data.App().badgeFlag;
  header_.chatModeration = data.App().chatModeration;
  header_.vanityAddress = data.App().vanityAddress;
  canHostMeeting_ = data.App().canHostMeeting;
  roomSystemCall_ = data.App().roomSystemCall;
  queues_.SetFlags(data.App().queueFlags);
  queues_.SetAll(data.App().queues);
  webAddresses_ = data.App().webAddresses;
  minimumAge_ = data.App().minimumAge;
  openSourceNotices_ = data.App().openSourceNotices;
  crawler_ = std::make_unique<SimCrawler>(data.Root());
  stickers_.Configure(data.Root());
  unsupported_ =
      std::make_unique<SimUnsupportService>([this](const std::u16string& sessionId, LONGLONG time) {
        return host_.Messenger().FindMessageIdByServerTime(sessionId, time);
      });
  signIn_ = std::make_unique<SimSignIn>(data);
  meetings_.SetRequestLog(&calls_);
  // An activation in the web login signs in at the company whose address is stored. A stored
  // address that matches no company of the data set does nothing.
  webLogin_.onActivated = [this] {
    if (const SimSsoCompany* company = SsoCompanyOfAddress(ssoState_.StoredAddress()))
      SignInAtCompany(*company);
  };
  for (const std::string& provider : data.User().linkedAccounts) linkedProviders_.insert(provider);
  captchas_ = data.App().captchas;
  captchaAfterFailures_ = data.App().captchaAfterFailures;
  // The entries go through SetFileTypePolicy instead of being copied as a map, because
  // GetFileTypePolicy looks them up by lower-cased extension. A key kept as "DOCX" would not be
  // found.
  for (const auto& [extension, policy] : data.App().fileTypePolicy)
    SetFileTypePolicy(extension, policy);
  privateStickerRestricted_ = data.App().privateStickerRestricted;
  // The code editor's package is served where the build packed it, unless the data set
  // names another address.
  std::map<int, std::u16string> componentUrls = data.App().componentUrls;
  // The data set's own address wins. When the build gives no address either, the kind stays absent
  // from the map instead of being entered with an empty address.
  if (!componentUrls.count(kCodeEditorComponentKind)) {
    const std::u16string address = CodeEditorPackageAddress();
    if (!address.empty()) componentUrls[kCodeEditorComponentKind] = address;
  }
  utility_ = std::make_unique<SimAppUtility>(
      data.App().environment, componentUrls,
      [this](int kind, std::u16string address, std::u16string requestId, int result) {
        // The address and the request id are captured by value, since the posted call runs after
        // this callback's parameters are gone. The pointers given to the sink point into those
        // copies.
        PostToSink("IYLPTAppSink::OnDownloadFinished",
                   [this, kind, address, requestId, result](IYLPTAppSink* sink) {
                     sinkAnswers_.Add("OnDownloadFinished",
                                      sink->OnDownloadFinished(kind, address.c_str(), 0,
                                                               requestId.c_str(), result));
                   });
      });
  utility_->SetWebServerAddress(data.App().webServerAddress);
  templateService_.SetCards(data.Cards());
  linkService_ = std::make_unique<SimLinkService>(
      data.LinkPreviews(), [this](const ns_kavo_messager::LinkUnfurlRequest& request) {
        // A card link's card message carries its card, as the card manager hands it out.
        return host_.Messenger().UnfurlLinks(
            request, [this](const std::u16string& sessionId, const std::u16string& messageId,
                            const std::u16string& cardId) {
              templateService_.AttachCard(sessionId, messageId, cardId);
            });
      });
  blockedExtensions_ = data.App().blockedExtensions;
  if (const auto& settings = data.App().editionSettings) {
    editionSettings_.present = true;
    editionSettings_.value = settings->value;
    editionSettings_.type = settings->type;
  }
  ApplyEntrySettings(data);
  SetClientVersion(data.App().clientVersion);
  updateVersionText_ = data.App().updateVersionText;
  requiredVersion_ = data.App().requiredVersion;
  latestVersion_ = requiredVersion_;
  displayName_ = data.User().displayName;
  scheduleForHosts_ = data.App().scheduleForHosts;
  // The property is written when the data set names a value, 0 included. Without one, whatever the
  // property store already holds is left alone.
  if (const std::optional<int>& share = data.App().shareAfterConvert) {
    if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData())
      props->SetIntProperty(u"com.kavo.record.shareafterconvert", *share, u"KavoChat");
  }
}

const char* SimAppModule::GetModuleId() { return kModuleId_PTApp; }

// The list is cleared first, so the caller ends up with one address or none, whatever it passed
// in.
void SimAppModule::GetVanityAddress(std::vector<std::u16string>& addresses) {
  addresses.clear();
  if (!header_.vanityAddress.empty()) addresses.push_back(header_.vanityAddress);
}

// A null address becomes an empty text. A text without "@", or one that starts with it, has no
// local part to mask and comes back unchanged.
std::u16string SimAppModule::EmailMasker::GetMaskedEmail(const WCHAR* address) {
  const std::u16string text = address ? address : u"";
  const size_t at = text.find(u'@');
  if (at == std::u16string::npos || at == 0) return text;
  // The first character whole, a surrogate pair included.
  const size_t first = text[0] >= 0xD800 && text[0] < 0xDC00 && at > 1 ? 2 : 1;
  return text.substr(0, first) + u"***" + text.substr(at);
}

// The id is compared by its characters, so the caller need not pass the same pointer. The cast to
// IYLPTAppAPI comes before the conversion to void*, because the caller casts the result back to
// that interface and must get the address of that base, not of the whole object.
void* SimAppModule::QueryClass(const char* classId) {
  if (classId && std::strcmp(classId, kClassId_IYLPTAppAPI) == 0)
    return static_cast<IYLPTAppAPI*>(this);
  return nullptr;
}

ns_kavo_messager::IKavoMessenger* SimAppModule::GetMessenger() {
  return messengerMissing_ ? nullptr : &host_.Messenger();
}

// The whole text is compared without regard to case, so a leading dot counts: a blocked list
// written without dots does not match a question asked with one. An extension not on the list is
// allowed.
int SimAppModule::IsFileExtensionAllowed(const WCHAR* extension) {
  const std::u16string asked = pt::WideString(extension);
  calls_.Add("IsFileExtensionAllowed", asked);
  for (const std::u16string& blocked : blockedExtensions_)
    if (_wcsicmp(blocked.c_str(), asked.c_str()) == 0) return 0;
  return 1;
}

IYLPTAppMeetingAPI* SimAppModule::GetMeetingAPI() { return host_.MeetingAPI(); }

WTL::CMessageLoop* SimAppModule::GetMessageLoop() { return host_.MessageLoop(); }

void SimAppModule::SetLanguage(const WCHAR* language) {
  language_ = std::u16string(pt::WideView(language));
}

void SimAppModule::RequestRestart(int reason, const WCHAR* arguments) {
  restarts_.emplace_back(reason, std::u16string(pt::WideView(arguments)));
}

// Sets the state at once and tells the sink nothing, unlike SignOut and PostSignedOut. The pair is
// also kept in stateChanges_ as a record of what was asked.
void SimAppModule::SetSignInState(int state, int reason) {
  stateChanges_.emplace_back(state, reason);
  signInState_ = state;
}

void SimAppModule::SetAccountText(const WCHAR* text) {
  accountTexts_.emplace_back(pt::WideView(text));
}

void SimAppModule::HandleRequest(const WCHAR* text) { calls_.Add("HandleRequest", text); }

void SimAppModule::Proceed() { calls_.Add("Proceed"); }

void SimAppModule::DeferNotice(const WCHAR* text, int flag) {
  calls_.Add("DeferNotice", text, flag);
}

void SimAppModule::TakeMeetingOptions(const tagMeetingOptionRecord& options, int start,
                                      int confirmed) {
  meetingOptions_ = options;
  calls_.Add("TakeMeetingOptions", std::u16string(options.texts[0].GetString()), options.value,
             start, confirmed);
}

// Each page is recorded first, then a page of kind 5 is offered to HandOffProviderPage, and when
// that declines it, to the company sign-on. The return value is the configured openWebPageResult_
// and does not tell whether either of them took the page.
int SimAppModule::OpenWebPage(int kind, const WCHAR* address) {
  pages_.emplace_back(kind, std::u16string(pt::WideView(address)));
  if (kind == 5 && !HandOffProviderPage(pages_.back().second))
    OnSsoPageOpened(pages_.back().second);
  return openWebPageResult_;
}

// The index is recorded even when no address is known for it. The pointer returned belongs to the
// stored text and holds until that entry changes; an unknown index gives an empty text, not null.
const WCHAR* SimAppModule::GetWebAddress(int index) {
  askedWebAddresses_.push_back(index);
  auto found = webAddresses_.find(index);
  return found == webAddresses_.end() ? u"" : found->second.c_str();
}

void SimAppModule::ShowOwnedDialog(HWND owner, WPARAM a, LPARAM b) {
  ownedWindowRequests_.push_back(owner);
  ownedDialogValues_.emplace_back(a, b);
}

// The folder is made on the first call that succeeds, and its path is cached. A failure returns an
// empty text and caches nothing, so the next call tries again.
const WCHAR* SimAppModule::GetTrayFolderPath() {
  if (trayFolder_.empty()) {
    Vrel::CStringW folder = Vrel::CFileName::GetSpecialDirectory(5, true);
    if (folder.IsEmpty()) return u"";
    folder += u"\\Logs";
    // A folder left from an earlier run makes CreateDirectoryW fail with ERROR_ALREADY_EXISTS,
    // which counts as success here; another error does not.
    if (!CreateDirectoryW(folder.GetString(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      return u"";
    trayFolder_ = folder.GetString();
  }
  return trayFolder_.c_str();
}

void SimAppModule::ReportUserAction(int code, const WCHAR* text) {
  actions_.emplace_back(code, std::u16string(pt::WideView(text)));
}

// Copies the bytes, so the caller may reuse its buffer after the call. A length of 0 with null
// data is accepted and stores an empty message; a negative length, or a positive one with null
// data, is refused with 0.
int SimAppModule::SendConfMessage(int number, const void* data, int length) {
  if (length < 0 || (length > 0 && !data)) {
    OutputDebugStringA("sim: conference message refused, its data is missing\n");
    return 0;
  }
  const auto* bytes = static_cast<const unsigned char*>(data);
  confMessages_.push_back({number, std::vector<unsigned char>(bytes, bytes + length)});
  return 1;
}

// Every deferred answer to the sink passes through here. The callable is copied into a lambda that
// is not mutable, so its captures are const when it runs; callbacks that hand out a writable
// record, or overwrite it afterwards, therefore make a local copy first. The name in op is kept as
// a bare pointer, so it must outlive the post, as a string literal does. With no sink registered
// the answer is discarded, not queued for a later one.
template <class F>
void SimAppModule::PostToSink(const char* op, F call) {
  IYLPTAppSink* sink = sink_.Get();
  // The generation is taken together with the pointer because a new sink may be registered at the
  // address of an old one. The pointer alone would then look current and the new sink would get an
  // answer meant for its predecessor.
  uint64_t generation = sink_.Generation();
  if (!sink) {
    OutputDebugStringA("sim: app request answered with no sink registered\n");
    return;
  }
  PostToUiThread([this, sink, generation, op, call]() {
    // Checked when the post runs, since the sink may have been unregistered between the request
    // and this turn.
    if (!sink_.IsCurrent(sink, generation)) {
      OutputDebugStringA("sim: app answer dropped, the sink was unregistered\n");
      return;
    }
    sink_.Invoke(sink, op, call);
  });
}

void SimAppModule::SignIn() {
  // The prepared result is used once: reading it resets it to 0. With 5 prepared, this sign-in
  // reports 5 and the next one succeeds.
  int result = nextSignInResult_;
  nextSignInResult_ = 0;
  PostToSink("IYLPTAppSink::OnSignInResult", [this, result](IYLPTAppSink* sink) {
    // The state changes as the result is reported, so getters agree with what the sink
    // was told.
    if (result == 0) signInState_ = kStateSignedIn;
    ReportSignInProgress(sink);
    sink->OnSignInResult(result);
  });
}

// Both arguments are recorded for inspection and do not affect the outcome: the sink is told
// kSignedOutByUser whatever the reason.
void SimAppModule::SignOut(int complete, int reason) {
  signOuts_.emplace_back(complete, reason);
  // The module's own request takes effect at once, so its next signed-in test already
  // answers no; the sink hears of it on the next pump, as of a sign-out from elsewhere.
  signInState_ = kStateSignedOut;
  PostSignedOut(kSignedOutByUser);
}

void SimAppModule::PostSignedOut(int value) {
  PostToSink("IYLPTAppSink::OnSignedOut", [this, value](IYLPTAppSink* sink) {
    // The state is set again here although SignOut has already set it. A sign-in result queued
    // earlier may have run in between and put the state back to signed in, and the getters must
    // agree with what the sink hears now.
    signInState_ = kStateSignedOut;
    sink->OnSignedOut(value);
  });
}

void SimAppModule::PostAppRequest(int code, LPARAM value) {
  PostToSink("IYLPTAppSink::OnAppRequest",
             [code, value](IYLPTAppSink* sink) { sink->OnAppRequest(code, value, nullptr); });
}

void SimAppModule::PostInvitationRequest(LPARAM value, std::u16string text, int value1, int value2,
                                         int code) {
  PostToSink("IYLPTAppSink::OnAppRequest",
             [value, text = std::move(text), value1, value2, code](IYLPTAppSink* sink) {
               // The record is the app module's and lives for the call only.
               tagInvitationRequestData data;
               data.text = text.c_str();
               data.value1 = value1;
               data.value2 = value2;
               data.code = code;
               sink->OnAppRequest(0, value, &data);
             });
}

void SimAppModule::PostUpdateText(std::u16string text) {
  PostToSink("IYLPTAppSink::OnUpdateText",
             [text = std::move(text)](IYLPTAppSink* sink) { sink->OnUpdateText(0, text.c_str()); });
}

// The WPARAM value reaches the sink for notice 0 alone; the other two carry just b. A number other
// than 0 or 1 falls through to OnEditionNoticeB.
void SimAppModule::PostEditionNotice(int which, WPARAM a, LPARAM b) {
  switch (which) {
    case 0:
      PostToSink("IYLPTAppSink::OnEditionNotice",
                 [a, b](IYLPTAppSink* sink) { sink->OnEditionNotice(a, b); });
      break;
    case 1:
      PostToSink("IYLPTAppSink::OnEditionNoticeA",
                 [b](IYLPTAppSink* sink) { sink->OnEditionNoticeA(b); });
      break;
    default:
      PostToSink("IYLPTAppSink::OnEditionNoticeB",
                 [b](IYLPTAppSink* sink) { sink->OnEditionNoticeB(b); });
      break;
  }
}

void SimAppModule::PostItemListUpdated(WPARAM a, LPARAM b, AppItemList list) {
  PostToSink("IYLPTAppSink::OnItemListUpdated",
             [this, a, b, list = std::move(list)](IYLPTAppSink* sink) {
               // The list is the app module's: it goes as soon as the call returns.
               AppItemList own = list;
               // The sink works on a copy that is cleared straight after the call, so a sink that
               // kept a reference to the list cannot go on using its entries. The answer is taken
               // before the clearing and recorded after it.
               LRESULT result = sink->OnItemListUpdated(0, a, b, own);
               own.clear();
               sinkAnswers_.Add("OnItemListUpdated", static_cast<long long>(result));
             });
}

void SimAppModule::PostRecordingItemId(LONGLONG id) {
  PostToSink("IYLPTAppSink::OnRecordingItemId",
             [id](IYLPTAppSink* sink) { sink->OnRecordingItemId(0, id); });
}

void SimAppModule::PostOpenFolder(std::u16string path) {
  PostToSink("IYLPTAppSink::OnOpenFolder", [path = std::move(path)](IYLPTAppSink* sink) {
    std::u16string own = path;
    sink->OnOpenFolder(own.c_str());
    // Assigning the same number of characters writes into the existing buffer, so the very memory
    // the sink was given is overwritten: a path of 6 characters becomes "xxxxxx". A longer text
    // could move to a new buffer and leave the old one readable.
    own.assign(own.size(), u'x');
  });
}

void SimAppModule::PostAppTripleEvent(LPARAM value, int a, int b, int c) {
  PostToSink("IYLPTAppSink::OnAppTripleEvent",
             [value, a, b, c](IYLPTAppSink* sink) { sink->OnAppTripleEvent(value, a, b, c); });
}

void SimAppModule::PostProxyAuthRequired(std::u16string first, LPARAM value,
                                         std::u16string second) {
  PostToSink("IYLPTAppSink::OnProxyAuthRequired", [this, first = std::move(first), value,
                                                   second = std::move(second)](IYLPTAppSink* sink) {
    std::u16string ownFirst = first;
    std::u16string ownSecond = second;
    int result = sink->OnProxyAuthRequired(ownFirst.c_str(), value, ownSecond.c_str());
    ownFirst.assign(ownFirst.size(), u'x');
    ownSecond.assign(ownSecond.size(), u'x');
    sinkAnswers_.Add("OnProxyAuthRequired", result);
  });
}

void SimAppModule::PostAccountNotice(LPARAM value) {
  PostToSink("IYLPTAppSink::OnAccountNotice",
             [value](IYLPTAppSink* sink) { sink->OnAccountNotice(value); });
}

void SimAppModule::PostAppStatePost(LPARAM value) {
  PostToSink("IYLPTAppSink::OnAppStatePost",
             [value](IYLPTAppSink* sink) { sink->OnAppStatePost(value); });
}

// ---- the entry results, the sign-in window's steps and the account dialog ----

void SimAppModule::ApplyEntrySettings(const DataSet& data) {
  // A setting that is missing or of the wrong type is skipped, so the member or property keeps the
  // value it had. Without an "app" object nothing is applied.
  const Json::Value& app = data.Root()["app"];
  if (!app.isObject()) return;
  if (app["accountReady"].isBool()) accountReady_ = app["accountReady"].asBool() ? TRUE : FALSE;
  const Json::Value& domain = app["governmentDomain"];
  if (domain.isString())
    if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData())
      props->SetProperty(u"com.kavo.client.governmentDomain",
                         pt::Utf8ToUtf16(domain.asString()).c_str(), u"KavoChat", 0);
}

namespace {

// What the app module does with its records once the sink returns: they are gone, so a
// sink that kept an address reads rubbish instead of the old text.
void Scrub(Vrel::CStringW& text) { text = Vrel::CStringW(std::u16string(text.GetLength(), u'x')); }

}  // namespace

void SimAppModule::PostEntryResult(int code, tagEntryResultRecord record) {
  PostToSink("IYLPTAppSink::OnEntryResult", [code, record](IYLPTAppSink* sink) {
    tagEntryResultRecord own = record;
    sink->OnEntryResult(code, &own);
    for (Vrel::CStringW* text : {&own.first, &own.second, &own.third, &own.fourth}) Scrub(*text);
  });
}

void SimAppModule::PostLoginDisclaimer(tagLoginDisclaimerRecord record) {
  PostToSink("IYLPTAppSink::ShowLoginDisclaimer", [record](IYLPTAppSink* sink) {
    tagLoginDisclaimerRecord own = record;
    sink->ShowLoginDisclaimer(&own);
  });
}

void SimAppModule::PostShowSignInPage() {
  PostToSink("IYLPTAppSink::ShowSignInPage", [](IYLPTAppSink* sink) { sink->ShowSignInPage(); });
}

void SimAppModule::PostSignInRecord(tagMfaRecord record) {
  PostToSink("IYLPTAppSink::OnSignInRecord", [record](IYLPTAppSink* sink) {
    tagMfaRecord own = record;
    sink->OnSignInRecord(&own);
  });
}

// Answers true when it has taken over the sign-in; the caller must then post no result of its own.
// A false answer means no second factor is required and nothing was posted. The login type goes to
// secondFactor_, where VerifyMfaCode finds it again once the code is right.
bool SimAppModule::HoldForSecondFactor(unsigned ticket, int loginType) {
  if (!secondFactor_.IsRequired()) return false;
  PostToSink("IYLPTAppSink::OnSignInRecord", [this, ticket, loginType](IYLPTAppSink* sink) {
    // A nonzero answer means the sign-in was cancelled before this turn, so no second-factor
    // record may be shown for it.
    if (signIn_->Finish(ticket) != 0) return;
    tagMfaRecord record = secondFactor_.Begin(loginType);
    sink->OnSignInRecord(&record);
  });
  return true;
}

// There are two separate answers. A request refused outright returns its code at once and posts
// nothing; an accepted one returns 0, and the outcome of the sending follows as event 84.
int SimAppModule::SendMfaCode(const WCHAR* requestToken, int method) {
  int result = 0;
  if (const int refused = secondFactor_.Send(requestToken, method, &result)) return refused;
  PostToSink("IYLPTAppSink::OnAppEvent",
             [result](IYLPTAppSink* sink) { sink->OnAppEvent(84, result); });
  return 0;
}

// A refusal is returned directly, while the verdict on the code is posted to the sink. A return of
// 0 therefore means that the code was looked at, not that it was right.
int SimAppModule::VerifyMfaCode(const tagMfaRecord* record) {
  int verdict = 0;
  if (const int refused = secondFactor_.Verify(record, &verdict)) return refused;
  // Read now and captured, since another sign-in could begin in secondFactor_ before the posted
  // call runs.
  const int loginType = secondFactor_.PendingLoginType();
  PostToSink("IYLPTAppSink::OnSignInResult", [this, verdict, loginType](IYLPTAppSink* sink) {
    if (verdict != 0) {
      sink->OnSignInResult(verdict);
      return;
    }
    // The company's session becomes resumable at this point, because ResumeSsoSession compares
    // completedSsoAddress_ with the stored address. Setting it when the password step ended would
    // let a resume go round the code.
    if (loginType == kLoginTypeSso) completedSsoAddress_ = pendingSsoAddress_;
    signInState_ = loginType;
    sink->OnAppEvent(7, 0);
    // The result is posted from inside the callback, so it reaches the sink one turn after event
    // 7. It also goes through the registration check again, so it is dropped if the sink
    // unregisters while handling the event.
    PostToSink("IYLPTAppSink::OnSignInResult", [](IYLPTAppSink* next) { next->OnSignInResult(0); });
  });
  return 0;
}

void SimAppModule::PostAccountPage(std::u16string name) {
  PostToSink("IYLPTAppSink::OnAccountPage", [name = std::move(name)](IYLPTAppSink* sink) {
    // The LPARAM is the address of the captured text, which dies with the posted call. The sink
    // has to copy the text before it returns.
    sink->OnAccountPage(reinterpret_cast<LPARAM>(name.c_str()));
  });
}

void SimAppModule::PostSignInPageValue(std::u16string address) {
  PostToSink("IYLPTAppSink::OnSignInPageValue", [address = std::move(address)](IYLPTAppSink* sink) {
    sink->OnSignInPageValue(reinterpret_cast<LPARAM>(address.c_str()));
  });
}

void SimAppModule::PostPrivacyNotice(std::u16string first, std::u16string second) {
  PostToSink("IYLPTAppSink::ShowPrivacyNotice", [first, second](IYLPTAppSink* sink) {
    sink->ShowPrivacyNotice(reinterpret_cast<WPARAM>(first.c_str()),
                            reinterpret_cast<LPARAM>(second.c_str()));
  });
}

void SimAppModule::Confirmer::OnGDPRConfirmed(int msgType, bool accepted) {
  answers.emplace_back(msgType, accepted);
  app_.AfterConsentAnswer(accepted);
}

// Declining in state kStateSignedIn ends the session: the state drops at once, then the sink hears
// OnSignedOut and after it event 65. In the other cases, accepted or not, the client goes on with
// event 38.
void SimAppModule::AfterConsentAnswer(bool accepted) {
  if (!accepted && signInState_ == kStateSignedIn) {
    signInState_ = kStateSignedOut;
    PostSignedOut(kSignedOutByUser);
    // The session it ended is gone: event 65 has the client show its sign-in window.
    PostToSink("IYLPTAppSink::OnAppEvent", [](IYLPTAppSink* sink) { sink->OnAppEvent(65, 0); });
    return;
  }
  PostToSink("IYLPTAppSink::OnAppEvent", [](IYLPTAppSink* sink) { sink->OnAppEvent(38, 0); });
}

void SimAppModule::PostDomainChoice(tagDomainChoiceRecord record) {
  PostToSink("IYLPTAppSink::OnDomainChoice", [record](IYLPTAppSink* sink) {
    tagDomainChoiceRecord own = record;
    sink->OnDomainChoice(&own);
    for (Vrel::CStringW* text : {&own.first, &own.second, &own.third, &own.domain, &own.fallback})
      Scrub(*text);
  });
}

void SimAppModule::PostOpenLocalRecordingFolder(std::u16string computerName,
                                                std::u16string folderPath) {
  PostToSink("IYLPTAppSink::OpenLocalRecordingFolder",
             [computerName = std::move(computerName),
              folderPath = std::move(folderPath)](IYLPTAppSink* sink) {
               std::u16string ownComputer = computerName;
               std::u16string ownFolder = folderPath;
               OpenLocalRecordingFolderParam_s param;
               param.computerName = ownComputer.c_str();
               param.folderPath = ownFolder.c_str();
               sink->OpenLocalRecordingFolder(param);
               ownComputer.assign(ownComputer.size(), u'x');
               ownFolder.assign(ownFolder.size(), u'x');
             });
}

void SimAppModule::PostPendingMeetingResult(tagPendingMeetingRecord record) {
  PostToSink("IYLPTAppSink::OnPendingMeetingResult", [record](IYLPTAppSink* sink) {
    tagPendingMeetingRecord own = record;
    sink->OnPendingMeetingResult(&own);
    for (Vrel::CStringW* text : {&own.meetingId, &own.name, &own.trailing1, &own.trailing2})
      Scrub(*text);
  });
}

void SimAppModule::PostShowAccountDialog() {
  PostToSink("IYLPTAppSink::ShowAccountDialog",
             [](IYLPTAppSink* sink) { sink->ShowAccountDialog(); });
}

// The sign-in window's events, numbered messages, update state, downloads and relays.
void SimAppModule::RaiseSinkOperation(const char* op, std::function<void(IYLPTAppSink*)> call) {
  PostToSink(op, std::move(call));
}

void SimAppModule::PostResetAccountSignIn() {
  PostToSink("IYLPTAppSink::ResetAccountSignIn",
             [](IYLPTAppSink* sink) { sink->ResetAccountSignIn(); });
}

// ---- the general and data events ----

namespace {

// The incoming-request object of data event 4: the app module's, for the call only.
class SimIncomingRequest final : public IAppIncomingRequest {
 public:
  // The texts are copied into the object, so the pointers its getters return hold as long as it
  // does. The states are a reference to the module's list, so that what the sink sets is still
  // there after the object is gone.
  SimIncomingRequest(const std::u16string& first, const std::u16string& second,
                     const std::u16string& text, std::vector<int>& states)
      : first_(first), second_(second), text_(text), states_(states) {}
  const WCHAR* GetFirstName() override { return first_.c_str(); }
  const WCHAR* GetSecondName() override { return second_.c_str(); }
  const WCHAR* GetRequestText() override { return text_.c_str(); }
  void SetState(int state) override { states_.push_back(state); }

 private:
  std::u16string first_;
  std::u16string second_;
  std::u16string text_;
  std::vector<int>& states_;
};

}  // namespace

// The account is the one the messenger signs in as: the user's contact id.
const WCHAR* SimAppModule::GetAccountId() { return host_.Messenger().SelfJid().c_str(); }

// The posted value decides whether the state moves: (0, 0) signs in, while a failure such as (0,
// 5) is passed on and leaves the state as it was. Code 1 signs out whatever its value.
void SimAppModule::PostAppEvent(int code, LPARAM value) {
  PostToSink("IYLPTAppSink::OnAppEvent", [this, code, value](IYLPTAppSink* sink) {
    // Events 0 and 1 report a sign-in result and a sign-out: the state changes as they are
    // reported, as with the sim's own sign-in and sign-out.
    if (code == 0 && value == 0) signInState_ = kStateSignedIn;
    if (code == 1) signInState_ = kStateSignedOut;
    sink->OnAppEvent(code, value);
  });
}

void SimAppModule::PostAppEventNotice(int data, int kind) {
  PostToSink("IYLPTAppSink::OnAppEvent", [data, kind](IYLPTAppSink* sink) {
    tagAppEventNoticeRecord record;
    record.data = data;
    record.kind = kind;
    sink->OnAppEvent(33, reinterpret_cast<LPARAM>(&record));
    // The LPARAM of event 33 is the address of this local record. Overwriting both fields shows up
    // a sink that reads it after the call instead of copying it.
    record = {-1, -1};
  });
}

void SimAppModule::PostAppEventText(std::u16string text) {
  PostToSink("IYLPTAppSink::OnAppEvent", [text = std::move(text)](IYLPTAppSink* sink) {
    std::u16string own = text;
    sink->OnAppEvent(51, reinterpret_cast<LPARAM>(own.c_str()));
    own.assign(own.size(), u'x');
  });
}

// A missing text and an empty one differ: without a text the sink gets null data, with an empty
// one it gets a pointer to an empty string. Codes 5, 9 and 24 wrap a given text in the record the
// sink expects for them; the other codes pass the characters themselves.
void SimAppModule::PostAppDataEvent(int code, std::optional<std::u16string> text) {
  PostToSink("IYLPTAppSink::OnAppDataEvent", [code, text = std::move(text)](IYLPTAppSink* sink) {
    // The module passes these records on unread; a text stands in for their content.
    std::u16string own = text.value_or(u"");
    if (code == 5 && text) {
      // The session-value event carries its record: the text is the session id.
      tagSessionValueEvent event;
      event.sessionId = own.c_str();
      sink->OnAppDataEvent(code, 0, &event);
      return;
    }
    if (code == 9 && text) {
      // An incoming call carries its record: the text is the caller's JID, with no call key.
      IncomingCallInfo call;
      call.callerJid = own;
      sink->OnAppDataEvent(code, 0, &call);
      return;
    }
    if (code == 24 && text) {
      // A notice toast the backend asks for carries its record: the text is its text.
      tagNoticeToastRecord record;
      record.id = u"sim-toast";
      record.text = own.c_str();
      sink->OnAppDataEvent(code, 0, &record);
      return;
    }
    sink->OnAppDataEvent(code, 0, text ? own.data() : nullptr);
    own.assign(own.size(), u'x');
  });
}

void SimAppModule::PostToastRecord(int state) {
  PostToSink("IYLPTAppSink::OnAppDataEvent", [state](IYLPTAppSink* sink) {
    tagNoticeToastRecord record;
    record.id = u"sim-toast";
    record.title = u"Sim notice";
    record.text = u"A notice of the backend";
    record.state = state;
    sink->OnAppDataEvent(24, 0, &record);
    record.state = -1;
  });
}

void SimAppModule::PostIncomingCall(IncomingCallInfo call) {
  PostToSink("IYLPTAppSink::OnAppDataEvent", [call = std::move(call)](IYLPTAppSink* sink) {
    // The record is the app module's: scribbled over after the call, so a module that kept
    // its address would show it.
    IncomingCallInfo record = call;
    sink->OnAppDataEvent(9, 0, &record);
    record.callerJid.assign(record.callerJid.size(), u'x');
    record.callKey = ~0ull;
  });
}

void SimAppModule::PostMeetingReminder(tagNoticeToastRecord record) {
  PostToSink("IYLPTAppSink::OnAppDataEvent", [record](IYLPTAppSink* sink) {
    // The record is the app module's and lives for the call only.
    tagNoticeToastRecord own = record;
    sink->OnAppDataEvent(24, 0, &own);
    own.minutesLeft = -1;
    own.state = -1;
  });
}

void SimAppModule::PostAccountEvent(std::u16string contactId, std::u16string textA,
                                    std::u16string textB, LONGLONG value) {
  PostToSink("IYLPTAppSink::OnAppDataEvent",
             [contactId = std::move(contactId), textA = std::move(textA), textB = std::move(textB),
              value](IYLPTAppSink* sink) {
               tagAccountEventRecord record;
               record.contactId = contactId.c_str();
               record.textA = textA.c_str();
               record.textB = textB.c_str();
               record.value = value;
               sink->OnAppDataEvent(10, 0, &record);
               record.value = -1;
             });
}

void SimAppModule::PostOutlookRequest(tagOutlookRequestRecord record) {
  PostToSink("IYLPTAppSink::OnAppDataEvent", [record](IYLPTAppSink* sink) {
    tagOutlookRequestRecord copy = record;
    sink->OnAppDataEvent(25, 0, &copy);
    copy.kind = -1;
  });
}

void SimAppModule::PostIncomingRequest(std::u16string first, std::u16string second,
                                       std::u16string text) {
  PostToSink("IYLPTAppSink::OnAppDataEvent",
             [this, first = std::move(first), second = std::move(second),
              text = std::move(text)](IYLPTAppSink* sink) {
               SimIncomingRequest request(first, second, text, requestStates_);
               // The cast to the interface comes before the pointer loses its type, so the
               // receiver can cast it back to IAppIncomingRequest. The object is a local of this
               // callback and must not be kept.
               sink->OnAppDataEvent(4, 0, static_cast<IAppIncomingRequest*>(&request));
             });
}

void SimAppModule::PostAppNotify(int code, LPARAM param, std::optional<std::u16string> text) {
  // Notice 27's data is the invitation record: a text in its place would be read as one.
  if (code == 27 && text) {
    OutputDebugStringA("sim: notice 27 refused, its data is the invitation record\n");
    return;
  }
  PostToSink("IYLPTAppSink::OnAppNotify",
             [code, param, text = std::move(text)](IYLPTAppSink* sink) {
               if (!text) {
                 sink->OnAppNotify(code, param, nullptr);
                 return;
               }
               // A notice's data is the address of a string object, not of its characters as in
               // OnAppEvent. Without a text it is null, so the sink has to test it before use.
               Vrel::CStringW own(*text);
               sink->OnAppNotify(code, param, &own);
               own = Vrel::CStringW(std::u16string(own.GetLength(), u'x'));
             });
}

void SimAppModule::PostInvitationDialogNotice(LPARAM param, tagInvitationDialogRecord record) {
  PostToSink("IYLPTAppSink::OnAppNotify", [param, record = std::move(record)](IYLPTAppSink* sink) {
    tagInvitationDialogRecord own = record;
    sink->OnAppNotify(27, param, &own);
    own.details.meetingId = Vrel::CStringW(u"gone");
    own.details.meetingNumber = -1;
  });
}

void SimAppModule::PostConferenceMessage(std::u16string key, std::u16string value) {
  PostToSink("IYLPTAppSink::OnAppRequest",
             [key = std::move(key), value = std::move(value)](IYLPTAppSink* sink) {
               tagConferenceMessageRecord record;
               record.key = Vrel::CStringW(key);
               record.value = Vrel::CStringW(value);
               sink->OnAppRequest(11, 0, &record);
             });
}

void SimAppModule::PostConfirmationRequest(int code, UINT flags) {
  // The address of the stored element is captured and used a turn later, so confirmations_ has to
  // keep its elements in place when more are added. What the sink writes into the request stays in
  // the list and can be read there afterwards.
  confirmations_.push_back(tagConfirmationRequest{flags});
  tagConfirmationRequest* question = &confirmations_.back();
  PostToSink("IYLPTAppSink::OnAppRequest",
             [code, question](IYLPTAppSink* sink) { sink->OnAppRequest(code, 0, question); });
}

// ---- the meeting results ----

void SimAppModule::PostMeetingResult(tagMeetingResultRecord record) {
  PostToSink("IYLPTAppSink::OnAppRequest", [record](IYLPTAppSink* sink) {
    tagMeetingResultRecord own = record;
    sink->OnAppRequest(9, 0, &own);
  });
}

// The index is checked against the count before use. On FALSE the caller's record is left
// untouched.
BOOL SimAppModule::GetScheduleForHost(int index, tagScheduleForHostInfo& info) {
  if (index < 0 || index >= GetScheduleForHostCount()) return FALSE;
  info = scheduleForHosts_[index];
  return TRUE;
}

void SimAppModule::PostConvertRecording(std::string path, LONGLONG ownerId) {
  PostToSink("IYLPTAppSink::OnConvertRecording",
             [path = std::move(path), ownerId](IYLPTAppSink* sink) {
               std::string own = path;
               sink->OnConvertRecording(own.c_str(), ownerId);
               own.assign(own.size(), 'x');
             });
}

// ---- the account's devices ----

int SimAppModule::SignMeOutOfAllDevices() {
  // The request is counted even when it is about to be refused, so a refused attempt can be seen
  // too.
  ++signOutAllRequests_;
  if (refuseSignOutAll_) return 0;
  // The server answers a round later than the request, after the caller's own reply.
  PostToUiThread([this] {
    // The device list shrinks in this turn and the sink is told in the next, because PostToSink
    // defers once more. By the time the client hears the result, a fresh query already shows the
    // current device alone.
    host_.Messenger().KeepOnlyCurrentDevice();
    PostToSink("IYLPTAppSink::OnSignOutAllDevicesResult", [](IYLPTAppSink* sink) {
      sink->OnSignOutAllDevicesResult(u"signed out of all other devices", 0);
    });
  });
  return 1;
}

// ---- e-mail sign-in ---------------------------------------------------------------------

int SimAppModule::LoginWithEmail(const WCHAR* email, const char* password, int remember) {
  // The password is not even looked at while the captcha is unanswered.
  if (captchaAsked_) return kResultCaptchaAsked;
  return ReportStarted(signIn_->Begin(email, password, remember));
}

// The common end of the e-mail and phone sign-ins. A nonzero answer from the start is returned as
// it is and nothing is posted. Otherwise 0 is returned and one route reports later: a failure, the
// age check, the second factor or a plain success.
int SimAppModule::ReportStarted(int answer) {
  // The login type is taken and reset before the early return below. Without that, a phone sign-in
  // refused at once would leave its type behind, and the next e-mail sign-in would be reported as
  // one by phone.
  const int loginType = startedLoginType_;
  startedLoginType_ = kStateSignedIn;
  if (answer != 0) return answer;
  // The ticket names this one attempt. Each posted callback hands it to Finish, which tells
  // whether the attempt still stands, so a cancelled sign-in reports nothing.
  const unsigned ticket = signIn_->Pending();
  if (signIn_->PendingResult() != 0) {
    PostToSink("IYLPTAppSink::OnSignInResult", [this, ticket](IYLPTAppSink* sink) {
      const int result = signIn_->Finish(ticket);
      if (result > 0) sink->OnSignInResult(result);  // below 0: cancelled meanwhile
      // The count of wrong passwords is updated after the sink has been told, because it may bring
      // up a captcha, and the client should hear of the wrong password before that.
      if (result > 0) NoteSignInVerdict(result);
    });
    return 0;
  }
  // The holds are tried in this order, and the first to answer true takes the sign-in over. Both
  // stand before the plain success, which would otherwise set the state while the client is still
  // waiting for the user.
  if (HoldForAgeCheck(ticket)) return 0;
  if (HoldForSecondFactor(ticket, loginType)) return 0;
  PostToSink("IYLPTAppSink::OnAppEvent", [this, ticket, loginType](IYLPTAppSink* sink) {
    if (signIn_->Finish(ticket) != 0) return;
    NoteSignInVerdict(0);
    // Signed in: the login type of the request (100 by e-mail, 11 by phone number), as
    // GetSignInState answers.
    signInState_ = loginType;
    sink->OnAppEvent(7, 0);
    PostToSink("IYLPTAppSink::OnSignInResult", [](IYLPTAppSink* next) { next->OnSignInResult(0); });
  });
  return 0;
}

// The app module reports its progress (event 10) just before each sign-in result, as it
// signs in: the module's toast delay runs from there.
void SimAppModule::ReportSignInProgress(IYLPTAppSink* sink) { sink->OnAppEvent(10, 0); }

// Sends event 7 and the result in either order, one turn apart. Both lambdas set the state, so the
// getters are right whichever runs first. They are captured by value, as these locals are gone
// when the posts run.
void SimAppModule::PostSignedIn(bool resultFirst) {
  auto event = [this](IYLPTAppSink* sink) {
    signInState_ = kStateSignedIn;
    sink->OnAppEvent(7, 0);
  };
  auto result = [this](IYLPTAppSink* sink) {
    signInState_ = kStateSignedIn;
    ReportSignInProgress(sink);
    sink->OnSignInResult(0);
  };
  if (resultFirst) {
    PostToSink("IYLPTAppSink::OnSignInResult", [this, result, event](IYLPTAppSink* sink) {
      result(sink);
      PostToSink("IYLPTAppSink::OnAppEvent", event);
    });
  } else {
    PostToSink("IYLPTAppSink::OnAppEvent", [this, result, event](IYLPTAppSink* sink) {
      event(sink);
      PostToSink("IYLPTAppSink::OnSignInResult", result);
    });
  }
}

// Answers 0 or 1: whatever meeting state is not 0 counts as one running meeting.
int SimAppModule::GetRunningMeetingCount() { return host_.Conf().GetMeetingState() != 0 ? 1 : 0; }

// ---- the client update ----

void SimAppModule::IsUpdatePending(int kind, BOOL* pending) {
  // Kind 0 only asks whether the package is there; any other kind asks for the update.
  if (kind != 0) calls_.Add("StartUpdate", kind);
  // The answer describes the moment of the call and is given before a download may start below. A
  // null pointer is allowed for a caller that does not want it.
  if (pending) *pending = updatePending_ ? TRUE : FALSE;
  if (updatePending_) return;
  // A newer version the app module knows of is an update on offer.
  const bool offered = updateState_ == SimUpdateState::kOffered ||
                       (updateState_ == SimUpdateState::kNone && !updateVersionText_.empty());
  // A failed download starts again from 0, the same way as a first one. While a download is
  // running neither condition holds, so asking repeatedly does not reset the percentage or post
  // event 26 again.
  if (offered || updateState_ == SimUpdateState::kFailed) {
    updateState_ = SimUpdateState::kDownloading;
    updatePercent_ = 0;
    updatePaused_ = false;
    PostAppEvent(26, 0);
  }
}

void SimAppModule::SetClientVersion(std::u16string version) {
  // The display version is set first, because the move on the next line leaves the parameter
  // without a dependable value.
  Vrel::SetDisplayVersion(version.c_str());
  clientVersion_ = std::move(version);
}

void SimAppModule::PostForceUpdate(ForceUpdateInfo info) {
  // A required update names the version the backend requires, unless the script names one.
  if (info.version.IsEmpty()) info.version = requiredVersion_.c_str();
  PostToSink("IYLPTAppSink::ShowForceUpdate", [info = std::move(info)](IYLPTAppSink* sink) {
    ForceUpdateInfo own = info;
    sink->ShowForceUpdate(&own);
  });
}

void SimAppModule::RequestRequiredUpdate(const ForceUpdateInfo& info) {
  auto text = [](const Vrel::CStringW& value) { return std::u16string(value.GetString()); };
  calls_.Add("RequestRequiredUpdate", info.value1, info.value2, info.value3, info.value4,
             text(info.webAddress), text(info.version), text(info.spareText), text(info.title),
             text(info.extraDescription), text(info.linkAddress), info.value5,
             text(info.spareText2));
}

// A progress report puts the state to downloading even if no download was started here, so a
// script can begin in the middle. The percentage is passed on as given, without a range check.
void SimAppModule::ReportUpdateProgress(int percent) {
  updateState_ = SimUpdateState::kDownloading;
  updatePercent_ = percent;
  PostAppEvent(27, percent);
}

void SimAppModule::ReportUpdateDownloaded(int mandatory) {
  updateState_ = SimUpdateState::kReady;
  updatePercent_ = 100;
  updatePaused_ = false;
  // This flag makes IsUpdatePending answer TRUE and return early, so a finished package is not
  // downloaded a second time.
  updatePending_ = true;
  PostAppEvent(25, mandatory);
}

void SimAppModule::ReportUpdateDownloadFailed() {
  // The download can be started again; the update is still offered.
  updateState_ = SimUpdateState::kFailed;
  updatePercent_ = 0;
  updatePaused_ = false;
  PostAppEvent(28, 0);
}

// No download event stands for "nothing found": the app module only forgets its update.
void SimAppModule::ReportNoUpdateFound() {
  updateState_ = SimUpdateState::kNone;
  updatePercent_ = 0;
  updatePaused_ = false;
  updatePending_ = false;
}

void SimAppModule::ReportUpdatePaused(bool paused) {
  // A pause or resume makes sense while a download is running; in another state it is ignored and
  // no event is posted. Event 31 tells of a pause, 32 of a resume.
  if (updateState_ != SimUpdateState::kDownloading) return;
  updatePaused_ = paused;
  PostAppEvent(paused ? 31 : 32, 0);
}

}  // namespace sim

namespace sim {

int SimAppModule::SubmitProblemReport(const ProblemReportInfo& report, Vrel::CStringW& answer) {
  problemReports_.push_back(report);
  calls_.Add("SubmitProblemReport", report.featureId, report.problemId,
             static_cast<long long>(report.problemTime),
             std::u16string(report.description.GetString()),
             std::u16string(report.ticketNumber.GetString()),
             std::u16string(report.sourceText.GetString()), report.includeInformation);
  // The number is the count after this report was added, so the first report answers "report-1".
  // Copying char by char into UTF-16 works because the reference is plain ASCII.
  const std::string reference = "report-" + std::to_string(problemReports_.size());
  answer = Vrel::CStringW(std::u16string(reference.begin(), reference.end()).c_str());
  return 1;
}

void SimAppModule::PostShowReportProblem(int kind, std::u16string text) {
  PostToSink("IYLPTAppSink::ShowReportProblem",
             [kind, text](IYLPTAppSink* sink) { sink->ShowReportProblem(kind, text.c_str()); });
}

void SimAppModule::SendFeedback(const Vrel::CStringW& text, int kind,
                                const std::map<std::string, Vrel::CStringW>& fields) {
  Feedback feedback;
  feedback.text = text.GetString();
  feedback.kind = kind;
  for (const auto& field : fields) feedback.fields[field.first] = field.second.GetString();
  calls_.Add("SendFeedback", kind, feedback.text);
  feedback_.push_back(std::move(feedback));
}

void SimAppModule::SetProxyCredentials(const WCHAR* host, int port, const WCHAR* user,
                                       const WCHAR* password, BOOL cancelled) {
  ProxyAnswer answer;
  answer.host = std::u16string(pt::WideView(host));
  answer.port = port;
  answer.user = std::u16string(pt::WideView(user));
  // The password's length alone goes into the stored answer and the call log, so a run can be
  // checked without the text appearing in its account.
  answer.passwordLength = pt::WideView(password).size();
  answer.cancelled = cancelled != FALSE;
  calls_.Add("SetProxyCredentials", answer.host, port, answer.user,
             static_cast<int>(answer.passwordLength), answer.cancelled ? 1 : 0);
  proxyAnswers_.push_back(std::move(answer));
}

void SimAppModule::CancelJoinOption() {
  ++joinOptionCancels_;
  calls_.Add("CancelJoinOption");
}

void SimAppModule::PostShowJoinOption(std::u16string data, int flag, std::u16string name,
                                      std::u16string detail) {
  PostToSink("IYLPTAppSink::ShowJoinOption", [data = std::move(data), flag, name = std::move(name),
                                              detail = std::move(detail)](IYLPTAppSink* sink) {
    sink->ShowJoinOption(data.c_str(), flag, name.c_str(), detail.c_str());
  });
}

}  // namespace sim

// ---- the age check: the date of birth a held sign-in waits for ----

namespace sim {

namespace {

// Accepts ASCII digits alone: no sign, no space, no empty text. The result is written on success
// and left alone otherwise. There is no overflow check, which is enough for SimAgeParseDate, whose
// longest piece is four digits.
bool SimAgeReadNumber(std::u16string_view text, int* out) {
  if (text.empty()) return false;
  int value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + (c - u'0');
  }
  *out = value;
  return true;
}

// The month must already be 1 to 12, since it indexes the table. February has 28 days in 1900,
// which divides by 100 but not by 400, and 29 in 2000.
int SimAgeDaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// "YYYY-MM-DD" of a real day (a four-digit year, two-digit month and day).
bool SimAgeParseDate(std::u16string_view text, int* year, int* month, int* day) {
  // The fixed length and the two hyphens are checked first, so the substr calls below stay in
  // range: year at 0, month at 5, day at 8. "2024-6-1" fails here for its length.
  if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return false;
  if (!SimAgeReadNumber(text.substr(0, 4), year) || !SimAgeReadNumber(text.substr(5, 2), month) ||
      !SimAgeReadNumber(text.substr(8, 2), day))
    return false;
  // The month has to be ruled valid before SimAgeDaysInMonth uses it as an index. "2023-02-29"
  // passes this line and fails on the next, as 2023 gives 28 days. On a false answer the outputs
  // may already hold numbers read so far.
  if (*year < 1 || *month < 1 || *month > 12) return false;
  return *day >= 1 && *day <= SimAgeDaysInMonth(*year, *month);
}

}  // namespace

bool SimAppModule::HoldForAgeCheck(unsigned ticket) {
  if (!ageCheckRequired_) return false;
  PostToSink("IYLPTAppSink::ShowSignInPage", [this, ticket](IYLPTAppSink* sink) {
    // The credentials are settled here, but signInState_ is not touched: the user counts as signed
    // in once SubmitBirthDate accepts the date. The pending flag is set together with the page, so
    // a date sent before the page was shown is refused.
    if (signIn_->Finish(ticket) != 0) return;
    ageCheckPending_ = true;
    sink->ShowSignInPage();
  });
  return true;
}

// A direct refusal keeps the hold, so the user can correct the date and send it again. An accepted
// answer returns 0, and the sink hears later whether the sign-in went through. Cancelling skips
// the reading of the date and ends like an age below the minimum. The login type is recorded and
// not used further.
int SimAppModule::SubmitBirthDate(int cancelled, int loginType, const WCHAR* birthDate) {
  if (!ageCheckPending_) return kResultAgeAnswerRefused;
  const std::u16string_view text = birthDate ? std::u16string_view(birthDate) : u"";
  int year = 0, month = 0, day = 0;
  if (!cancelled && !SimAgeParseDate(text, &year, &month, &day)) return kResultAgeAnswerRefused;
  if (!cancelled && nextBirthDateRefusal_ != 0) {
    const int code = nextBirthDateRefusal_;
    // The prepared refusal works once. The pending flag is still set on this return, so the same
    // date sent again goes through the normal check.
    nextBirthDateRefusal_ = 0;
    return code;
  }
  // From here on the answer is final: the hold ends whether the user cancelled, is too young or
  // passes.
  ageCheckPending_ = false;
  birthDateAnswers_.push_back({cancelled, loginType, std::u16string(text)});
  bool oldEnough = false;
  if (!cancelled) {
    SYSTEMTIME today{};
    ::GetLocalTime(&today);
    int age = today.wYear - year;
    // The year difference counts one too many until this year's birthday. Born 2010-06-15 and
    // asked on 2024-06-14: 2024 - 2010 = 14, the month is equal and 14 < 15, so the age is 13. A
    // day later it is 14.
    if (today.wMonth < month || (today.wMonth == month && today.wDay < day)) --age;
    oldEnough = age >= minimumAge_;
  }
  if (!oldEnough) {
    PostToSink("IYLPTAppSink::OnSignInResult",
               [](IYLPTAppSink* sink) { sink->OnSignInResult(kResultTooYoung); });
    return 0;
  }
  PostToSink("IYLPTAppSink::OnAppEvent", [this](IYLPTAppSink* sink) {
    signInState_ = kStateSignedIn;
    sink->OnAppEvent(7, 0);
    PostToSink("IYLPTAppSink::OnSignInResult", [](IYLPTAppSink* next) { next->OnSignInResult(0); });
  });
  return 0;
}

}  // namespace sim

namespace sim {

void SimAppModule::GetOpenSourceNoticeUrl(Vrel::CStringW& address, int index,
                                          const Vrel::CStringW& /*text*/) {
  calls_.Add("GetOpenSourceNoticeUrl", index);
  auto found = openSourceNotices_.find(index);
  address = found == openSourceNotices_.end() ? u"" : found->second.c_str();
}

void SimAppModule::ReplyCrashReportPrompt(const CrashReportReply& reply, Vrel::CStringW& text) {
  CrashReply taken;
  taken.send = reply.send;
  taken.rememberedChoice = reply.rememberedChoice;
  taken.comment = reply.comment.GetString();
  calls_.Add("ReplyCrashReportPrompt", taken.send, taken.rememberedChoice, taken.comment);
  crashReplies_.push_back(std::move(taken));
  // There is no answer text to give, so the caller's string is emptied instead of keeping what it
  // held.
  text.Empty();
}

void SimAppModule::PostShowReportCrash() {
  PostToSink("IYLPTAppSink::ShowReportCrash", [](IYLPTAppSink* sink) { sink->ShowReportCrash(); });
}

// ---- phone-number sign-in ---------------------------------------------------------------

int SimAppModule::LoginWithPhoneNumber(const PhoneLoginRequest& request) {
  // The code and the password appear in the log as 1 or 0, for given or not, and their texts are
  // left out.
  calls_.Add("LoginWithPhoneNumber", std::u16string(request.phoneNumber.GetString()),
             std::u16string(request.countryCode.GetString()), request.code.empty() ? 0 : 1,
             request.password.empty() ? 0 : 1);
  // Must come before ReportStarted, which takes this value as the state to set on success and
  // resets it for the next sign-in.
  startedLoginType_ = kLoginTypePhone;
  return ReportStarted(signIn_->BeginPhone(request.phoneNumber, request.code.c_str(),
                                           request.password.c_str(), request.rememberMe));
}

int SimAppModule::RequestPhoneVerificationCode(const WCHAR* countryCode, const WCHAR* number) {
  int result = 0;
  // The return value says whether the request was accepted and result how the sending ended. A
  // refusal is returned at once without an event; otherwise event 78 carries the result later.
  const int answer = signIn_->RequestCode(countryCode, number, &result);
  if (answer != 0) return answer;
  PostToSink("IYLPTAppSink::OnAppEvent",
             [result](IYLPTAppSink* sink) { sink->OnAppEvent(78, result); });
  return 0;
}

// ---- single sign-on ----------------------------------------------------------------------

namespace {

// Only the ASCII letters are folded, so accented letters must match exactly. The lengths are
// compared first, which lets one index serve both texts.
bool SsoEqualsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i];
    char16_t y = b[i];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y - u'A' + u'a');
    if (x != y) return false;
  }
  return true;
}

// The host of an address: without a leading scheme, up to the first "/" or "?".
std::u16string_view SsoHostOf(std::u16string_view address) {
  for (std::u16string_view scheme :
       {std::u16string_view(u"https://"), std::u16string_view(u"http://")})
    if (address.size() >= scheme.size() &&
        SsoEqualsNoCase(address.substr(0, scheme.size()), scheme)) {
      address.remove_prefix(scheme.size());
      break;
    }
  const size_t end = address.find_first_of(u"/?");
  return end == std::u16string_view::npos ? address : address.substr(0, end);
}

}  // namespace

const SimSsoCompany* SimAppModule::SsoCompanyOfAddress(std::u16string_view address) const {
  const std::u16string_view host = SsoHostOf(address);
  // An empty host is turned away first, so that an address without one cannot match a company
  // whose address was left empty in the data set. The pointer returned otherwise belongs to
  // ssoState_'s list.
  if (host.empty()) return nullptr;
  for (const SimSsoCompany& company : ssoState_.Companies())
    if (SsoEqualsNoCase(host, company.address)) return &company;
  return nullptr;
}

// Stricter than SsoCompanyOfAddress: the address must be https, and the sign-on page with its "?"
// must follow the host directly. Scheme and host ignore case, while the page's path has to match
// exactly.
const SimSsoCompany* SimAppModule::SsoCompanyOfPage(std::u16string_view address) const {
  static constexpr std::u16string_view kSecure = u"https://";
  if (address.size() < kSecure.size() ||
      !SsoEqualsNoCase(address.substr(0, kSecure.size()), kSecure))
    return nullptr;
  const SimSsoCompany* company = SsoCompanyOfAddress(address);
  if (!company) return nullptr;
  const std::u16string_view rest = address.substr(kSecure.size() + company->address.size());
  static constexpr std::u16string_view kPage = u"/saml/login?";
  return rest.substr(0, kPage.size()) == kPage ? company : nullptr;
}

int SimAppModule::QuerySsoVanityUrl(const WCHAR* email, Vrel::CStringW& requestId, int kind) {
  const std::u16string address(pt::WideView(email));
  calls_.Add("QuerySsoVanityUrl", address, kind);
  ssoLookups_.push_back(address);
  // The id goes back to the caller at once and comes again with the posted notice, so the client
  // can tell which lookup was answered. The counter is shared with the sign-on tokens, so the
  // numbers of lookups may have gaps.
  const std::u16string id = u"sso-lookup-" + pt::Utf8ToUtf16(std::to_string(nextSsoId_++));
  requestId = id.c_str();
  std::u16string company;
  int result = kResultNoCompany;
  // The last "@" marks the domain. An address without one, or with nothing before it, is looked up
  // no further and reports kResultNoCompany with an empty company address.
  const size_t at = address.rfind(u'@');
  if (at != std::u16string::npos && at > 0) {
    const std::u16string_view domain = std::u16string_view(address).substr(at + 1);
    // The search does not stop at a match, so if two companies list the same mail domain, the
    // later one is reported.
    for (const SimSsoCompany& candidate : ssoState_.Companies())
      for (const std::u16string& known : candidate.emailDomains)
        if (SsoEqualsNoCase(domain, known)) {
          company = candidate.address;
          result = 0;
        }
  }
  PostToSink("IYLPTAppSink::OnSignInNotice", [id, result, company](IYLPTAppSink* sink) {
    // The sink's first text is the request id, the second the company's address.
    sink->OnSignInNotice(id.c_str(), result, company.c_str());
  });
  return 0;
}

void SimAppModule::OnSsoPageOpened(std::u16string_view address) {
  if (const SimSsoCompany* company = SsoCompanyOfPage(address)) SignInAtCompany(*company);
}

// Signs in the company's first user; a company without users does nothing. The new token replaces
// the one before it, so a hand-off still under way from an earlier page is refused when the client
// completes it.
void SimAppModule::SignInAtCompany(const SimSsoCompany& company) {
  if (company.users.empty()) return;
  issuedSsoToken_ = u"sso-token-" + pt::Utf8ToUtf16(std::to_string(nextSsoId_++));
  ssoCompany_ = company.address;
  ssoUser_ = company.users.front();
  // With the browser held, the token, company and user stay in the members, and HandOffSsoBrowser
  // sends them later. Its flag is cleared as it does so, and a second call sends nothing.
  if (holdSsoBrowser_) {
    ssoHandOffHeld_ = true;
    return;
  }
  PostSsoHandOff();
}

void SimAppModule::HandOffSsoBrowser() {
  if (!ssoHandOffHeld_) return;
  ssoHandOffHeld_ = false;
  PostSsoHandOff();
}

void SimAppModule::PostSsoHandOff() {
  // The three texts are copied into the post, because CompleteSsoSignIn clears the token and a
  // further sign-in replaces all three.
  PostToSink("IYLPTAppSink::OnSignInIds",
             [token = issuedSsoToken_, company = ssoCompany_, user = ssoUser_](IYLPTAppSink* sink) {
               sink->OnSignInIds(token.c_str(), company.c_str(), user.c_str());
             });
}

int SimAppModule::CompleteSsoSignIn(const WCHAR* first, const WCHAR* second, const WCHAR* third,
                                    const WCHAR* fourth) {
  const std::u16string token(pt::WideView(second));
  calls_.Add("CompleteSsoSignIn", std::u16string(pt::WideView(third)),
             std::u16string(pt::WideView(fourth)));
  (void)first;
  // The test for an empty token comes first: before a token is issued, or after it is spent, an
  // empty argument would otherwise compare equal and sign the user in.
  if (issuedSsoToken_.empty() || token != issuedSsoToken_) return kResultSsoRefused;
  // A token is good for one use, and repeating the call with it is refused.
  issuedSsoToken_.clear();
  // The stored address is preferred over the company's own, because ResumeSsoSession compares the
  // completed address with the stored one and the two have to be the same text to match.
  const std::u16string address =
      ssoState_.StoredAddress().empty() ? ssoCompany_ : ssoState_.StoredAddress();
  const SimSsoCompany* company = SsoCompanyOfAddress(ssoCompany_);
  if (company && SimSecondFactor::Asks(company->secondFactor)) {
    // The session is the company's only once the second factor is given: until then a
    // resume has nothing to resume.
    pendingSsoAddress_ = address;
    // The company's second-factor settings are copied into the post, since the pointer to the
    // company is a local of this call. VerifyMfaCode finishes the sign-in from here and moves the
    // pending address to the completed one.
    PostToSink("IYLPTAppSink::OnSignInRecord",
               [this, config = company->secondFactor](IYLPTAppSink* sink) {
                 tagMfaRecord record = secondFactor_.Begin(kLoginTypeSso, config);
                 sink->OnSignInRecord(&record);
               });
    return 0;
  }
  completedSsoAddress_ = address;
  PostSsoSignedIn();
  return 0;
}

int SimAppModule::ResumeSsoSession() {
  calls_.Add("ResumeSsoSession");
  // A resume needs a sign-in completed earlier and a stored address that has not changed since.
  // The empty test matters because two empty addresses would compare equal.
  if (completedSsoAddress_.empty() || completedSsoAddress_ != ssoState_.StoredAddress())
    return kResultSsoRefused;
  PostSsoSignedIn();
  return 0;
}

void SimAppModule::PostSsoSignedIn() {
  PostToSink("IYLPTAppSink::OnAppEvent", [this](IYLPTAppSink* sink) {
    signInState_ = kLoginTypeSso;
    sink->OnAppEvent(7, 0);
    PostToSink("IYLPTAppSink::OnSignInResult", [](IYLPTAppSink* next) { next->OnSignInResult(0); });
  });
}

}  // namespace sim

namespace sim {

void SimAppModule::PostSinkCall(const char* op, std::function<void(IYLPTAppSink*)> call) {
  PostToSink(op, std::move(call));
}

}  // namespace sim

namespace sim {

// ---- the captcha ------------------------------------------------------------------------

void SimAppModule::NoteSignInVerdict(int result) {
  // A success starts the count over. Of the failures, wrong credentials alone are counted; the
  // others leave the count as it is.
  if (result == 0) {
    wrongPasswords_ = 0;
    return;
  }
  if (result != SimSignIn::kResultWrongCredentials) return;
  ++wrongPasswords_;
  // With a limit of 3, the third wrong password brings up the captcha. A limit of 0 turns it off,
  // and a captcha already asked for is not replaced by further failures.
  if (captchaAfterFailures_ > 0 && wrongPasswords_ >= captchaAfterFailures_ && !captchaAsked_)
    AskCaptcha(0);
}

// The error is shown with the captcha: 0 for a first one or a refresh, 1 after a wrong answer.
// Until it is answered, LoginWithEmail returns kResultCaptchaAsked.
void SimAppModule::AskCaptcha(int error) {
  captchaAsked_ = true;
  if (captchas_.empty()) return;
  // Takes the captchas in turn and wraps round: with two of them the indexes run 0, 1, 0. The
  // return above for an empty list also keeps this from dividing by zero.
  captchaCurrent_ = captchaNext_ % captchas_.size();
  captchaNext_ = captchaCurrent_ + 1;
  const SimCaptcha& captcha = captchas_[captchaCurrent_];
  // The app module writes the picture where the module can read it, as a real one does.
  captchaPicture_ = StageDataFile(captcha.picture);
  captchaSound_ = StageDataFile(captcha.sound);
  tagCaptchaRecord record;
  record.image = captchaPicture_.c_str();
  record.audio = captchaSound_.c_str();
  record.error = error;
  calls_.Add("ShowCaptcha", captcha.picture, error);
  // The answer that asked for it (a refresh, a wrong submission) closes its window first:
  // the next captcha comes a round later, as a server's does.
  PostToUiThread([this, record] {
    PostToSink("IYLPTAppSink::ShowCaptcha",
               [record](IYLPTAppSink* sink) { sink->ShowCaptcha(&record); });
  });
}

std::u16string SimAppModule::CaptchaExpected() const {
  if (!captchaAsked_ || captchas_.empty()) return std::u16string();
  return captchas_[captchaCurrent_].answer;
}

void SimAppModule::RefreshCaptcha() {
  ++captchaRefreshes_;
  calls_.Add("RefreshCaptcha");
  // The refresh is counted in either case, but a new captcha appears just while one is being
  // asked. It moves on to the next picture without an error.
  if (captchaAsked_) AskCaptcha(0);
}

void SimAppModule::SubmitCaptcha(const WCHAR* text, int cancelled) {
  CaptchaAnswer answer;
  answer.text = text ? text : u"";
  answer.cancelled = cancelled;
  captchaAnswers_.push_back(answer);
  calls_.Add("SubmitCaptcha", cancelled);
  // Cancelling closes the matter without an answer: captchaAsked_ stays set, so the next e-mail
  // sign-in is still turned away.
  if (!captchaAsked_ || cancelled) return;
  const std::u16string expected = CaptchaExpected();
  auto upper = [](std::u16string value) {
    for (char16_t& c : value)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    return value;
  };
  // Upper and lower case ASCII letters count as equal; "aB3x" answers "AB3X". An empty expected
  // answer matches nothing, otherwise an empty submission would pass.
  if (!expected.empty() && upper(answer.text) == upper(expected)) {
    // The captcha is settled and the count of wrong passwords begins again, so the user gets the
    // full number of attempts before the next one. The sign-in itself is not resumed; the client
    // has to start it again.
    captchaAsked_ = false;
    wrongPasswords_ = 0;
    return;
  }
  AskCaptcha(1);
}

// Shows the record the script gives, posted directly instead of with the extra turn AskCaptcha
// takes. It blocks e-mail sign-ins in the same way until the captcha is answered.
void SimAppModule::ScriptShowCaptcha(const tagCaptchaRecord& record) {
  captchaAsked_ = true;
  calls_.Add("ShowCaptcha", std::u16string(record.image.GetString()), record.error);
  PostToSink("IYLPTAppSink::ShowCaptcha",
             [record](IYLPTAppSink* sink) { sink->ShowCaptcha(&record); });
}

}  // namespace sim

namespace sim {

// The extension is logged as asked and then lower-cased for the lookup, so "PDF" finds the policy
// kept under "pdf". One without an entry answers 1. The sender is logged and does not affect the
// answer.
int SimAppModule::GetFileTypePolicy(const WCHAR* extension, const WCHAR* senderId) {
  std::u16string key = extension ? extension : u"";
  calls_.Add("GetFileTypePolicy", key, std::u16string(senderId ? senderId : u""));
  for (char16_t& c : key)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  const auto it = fileTypePolicy_.find(key);
  return it == fileTypePolicy_.end() ? 1 : it->second;
}

// Folds the key just as GetFileTypePolicy does; the two must stay alike or entries are no longer
// found. Setting "DOCX" after "docx" replaces the first policy.
void SimAppModule::SetFileTypePolicy(const std::u16string& extension, int policy) {
  std::u16string key = extension;
  for (char16_t& c : key)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  fileTypePolicy_[key] = policy;
}

}  // namespace sim
