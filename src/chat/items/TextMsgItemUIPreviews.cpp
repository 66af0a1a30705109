// The link previews under a text row: which links get a card, one card per link in a list
// (the earlier message keeps it within an hour), the backend's preview data and the
// download manager's parts, and the cards' order, which follows the links whatever order
// their data arrives in.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/items/LinkUnfurlingPreviewItemUI.h"
#include "chat/items/MeetingLinkSettings.h"
#include "chat/items/TextMsgItemListContext.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/items/TextMsgLinkPreviewUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileTransferManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "duilib/ListUI.h"
#include "duilib/OptionUI.h"
#include "host/IAppUtility.h"
#include "host/IKavoMessenger.h"
#include "host/ILinkService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"

namespace {

constexpr int kMaxPreviewLinks = 4;
constexpr int64_t kClaimKeepSeconds = 3600;
constexpr int kMicrosPerSecond = 1000000;

// The rows that may still hear from the download manager: a callback whose row is not here
// any more is dropped before it is read.
std::unordered_set<const void*>& PreviewWaitingRows() {
  static std::unordered_set<const void*> rows;
  return rows;
}

CLinkPreviewDownloadMgr* PreviewDownloads() {
  CChatFileTransferManager* transfers = GetChatFileTransferManager();
  return transfers ? &transfers->GetLinkPreviewDownloads() : nullptr;
}

ILinkService* PreviewLinkService() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetLinkService() : nullptr;
}

bool SameLink(const Vrel::CStringW& a, const Vrel::CStringW& b) {
  return CTextMsgItemUI::NormaliseLinkForCompare(a).CompareNoCase(
             CTextMsgItemUI::NormaliseLinkForCompare(b)) == 0;
}

bool RequestUnfurl(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                   const Vrel::CStringW& link) {
  ILinkService* service = PreviewLinkService();
  if (!service) return false;
  ns_kavo_messager::LinkUnfurlRequest request;
  request.sessionId = std::u16string(sessionId.View());
  request.messageId = std::u16string(messageId.View());
  request.links.push_back(std::u16string(link.View()));
  std::u16string answer;
  service->RequestUnfurl(request, answer);
  return true;
}

// A row's time for claims: its edited time when it was edited, else its sent time.
int64_t ClaimTime(const CTextMsgItemUI& row) {
  const int64_t edited = row.GetEditedTime();
  return edited != 0 && edited != -1 ? edited : row.GetTime();
}

}  // namespace

Vrel::CStringW CTextMsgItemUI::AddHttpScheme(const Vrel::CStringW& link) {
  std::u16string form(link.View());
  while (!form.empty() && form.back() == u'/') form.pop_back();
  // A scheme in capitals is one too: it must not get a second scheme before it.
  if (form.size() < 4 || Vrel::CStringW(form.substr(0, 4)).CompareNoCase(u"http") != 0)
    form.insert(0, u"http://");
  return Vrel::CStringW(form);
}

Vrel::CStringW CTextMsgItemUI::NormaliseLinkForCompare(const Vrel::CStringW& link) {
  // Built in one piece: every claim and release of a row makes this form.
  std::u16string_view view = link.View();
  constexpr std::u16string_view kSecure = u"https";
  bool secure = view.size() >= kSecure.size();
  for (size_t i = 0; secure && i < kSecure.size(); ++i)
    secure = (view[i] >= u'A' && view[i] <= u'Z' ? view[i] + 32 : view[i]) == kSecure[i];
  if (!view.empty() && view.back() == u'/') view.remove_suffix(1);
  std::u16string form;
  if (secure && view.size() >= kSecure.size()) {
    form.reserve(view.size() - 1);
    form.append(view.substr(0, 4));
    form.append(view.substr(5));
  } else {
    form.assign(view);
  }
  return Vrel::CStringW(std::move(form));
}

bool CTextMsgItemUI::AcceptsLinkPreviews() const {
  // Pin-history lists are not part of the client yet: only a chat's own list previews.
  auto* helper = dynamic_cast<CChatMessageListHelper*>(GetContextMenuSink());
  return helper && helper->GetListKind() != 2;
}

bool CTextMsgItemUI::ArePreviewsAllowed() const {
  CChatDataManager* data = GetChatDataManager();
  return data && data->IsLinkPreviewEnabled() && AcceptsLinkPreviews();
}

void CTextMsgItemUI::RequestLinkPreviews(bool firstRender) {
  if (GetRestrictionCode() != 0 || IsComment() || m_linksFound.empty()) return;
  std::set<Vrel::CStringW> seen;
  for (const Vrel::CStringW& found : m_linksFound) {
    const Vrel::CStringW link = AddHttpScheme(found);
    if (seen.insert(link).second) m_previewLinks.push_back(link);
  }
  if (m_previewLinks.empty() || m_previewLinks.size() > kMaxPreviewLinks) return;
  const std::vector<Vrel::CStringW> links = m_previewLinks;
  for (const Vrel::CStringW& link : links)
    if (!TryShowCardLink(link, firstRender)) RequestLinkPreview(link);
}

bool CTextMsgItemUI::TryShowCardLink(Vrel::CStringW link, bool firstRender) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return false;
  if (!firstRender) {
    ShowCachedCardLinks(link);
    return false;
  }
  if (messenger->IsCardLink(link.GetString()))
    return RequestUnfurl(GetSessionId(), GetMessageId(), link);
  return ShowCachedCardLinks(link);
}

bool CTextMsgItemUI::ShowCachedCardLinks(const Vrel::CStringW& link) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(GetSessionId().GetString()) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(GetMessageId().GetString()) : nullptr;
  if (!message || !service) return false;
  ns_kavo_messager::IdList ids;
  message->GetCardMessageIds(ids);
  bool matched = false;
  for (const std::u16string& id : ids) {
    ns_kavo_messager::IMessengerMessage* card = session->GetMessageById(id.c_str());
    if (!card || Vrel::CStringW(card->GetCardLink()).CompareNoCase(link) != 0) continue;
    ChatMessageInfo record;
    service->FillMessageRecord(record, card);
    UpdateLinkPreviews(record, card);
    matched = true;
  }
  return matched;
}

void CTextMsgItemUI::RequestLinkPreview(Vrel::CStringW link) {
  CLinkPreviewDownloadMgr* downloads = PreviewDownloads();
  if (!downloads || link.IsEmpty()) return;
  if (IsMeetingLink(link)) {
    RequestUnfurl(GetSessionId(), GetSecondaryMessageId(), link);
    return;
  }
  if (!ClaimLink(link)) return;
  BOOL inProgress = FALSE;
  if (m_sentByMe) {
    ns_kavo_messager::IMessengerMessage* message = BackendMessage();
    inProgress = message && message->IsSending() ? TRUE : FALSE;
  }
  ns_im_crawler::CrawlerLinkRecord crawled;
  crawled.address = std::u16string(link.View());
  const int result =
      downloads->RequestLinkPreview(GetSessionId(), GetSecondaryMessageId(), link, crawled,
                                    m_sentByMe ? TRUE : FALSE, inProgress, this);
  if (result == 0) {
    ShowLinkPreview(link);
  } else if (result == 1) {
    m_pendingPreviewLinks.push_back(link);
    PreviewWaitingRows().insert(this);
  }
}

void CTextMsgItemUI::OnLinkPreviewDownloaded(const WCHAR* link, int, void* row, BOOL complete) {
  if (!complete || !row || !PreviewWaitingRows().count(row)) return;
  auto* self = static_cast<CTextMsgItemUI*>(row);
  const Vrel::CStringW arrived = link ? AddHttpScheme(Vrel::CStringW(link)) : Vrel::CStringW();
  for (const Vrel::CStringW& pending : self->m_pendingPreviewLinks) {
    if (!SameLink(pending, arrived)) continue;
    const Vrel::CStringW taken = pending;
    if (!IsMeetingLink(taken)) self->ShowLinkPreview(taken);
    self->RemovePendingLink(taken);
    break;
  }
}

void CTextMsgItemUI::RemovePendingLink(const Vrel::CStringW& link) {
  auto it = std::find_if(m_pendingPreviewLinks.begin(), m_pendingPreviewLinks.end(),
                         [&](const Vrel::CStringW& pending) { return SameLink(pending, link); });
  if (it != m_pendingPreviewLinks.end()) m_pendingPreviewLinks.erase(it);
}

CTextMsgLinkPreviewUI* CTextMsgItemUI::FindPreviewCard(const Vrel::CStringW& link) const {
  for (CTextMsgLinkPreviewUI* card : m_previewCards)
    if (card->GetLink().CompareNoCase(link) == 0) return card;
  return nullptr;
}

void CTextMsgItemUI::ShowLinkPreview(const Vrel::CStringW& link) {
  if (!ArePreviewsAllowed()) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (messenger && messenger->IsCardLink(link.GetString())) {
    ns_kavo_messager::IMessengerSession* session =
        messenger->GetSessionById(GetSessionId().GetString());
    if (!session) return;
    if (ShowCachedCardLinks(link)) return;
    RequestUnfurl(GetSessionId(), GetMessageId(), link);
    return;
  }
  ILinkService* service = PreviewLinkService();
  ns_kavo_messager::LinkPreviewData data;
  if (!service || !service->GetPreviewData(link.GetString(), data)) return;
  const bool hasText4 =
      !data.text4.empty() && Vrel::CStringW(data.text4).CompareNoCase(u"NULL") != 0;
  if (data.description.empty() && !hasText4) return;
  if (FindPreviewCard(link) || !m_pPreviewContainer) return;
  auto* card = new CTextMsgLinkPreviewUI(m_pPaintManager, this, false);
  card->SetLink(link);
  card->SetPadding({0, 4, 0, 0});
  PlacePreviewCard(card);
  card->SetPreviewData(data);
  AfterPreviewPlaced();
}

void CTextMsgItemUI::PlacePreviewCard(CTextMsgLinkPreviewUI* card) {
  const int at = PreviewInsertIndex(card->GetLink());
  m_previewCards.push_back(card);
  if (m_pHidePreviews) m_pHidePreviews->SetVisible(true);
  m_pPreviewContainer->SetVisible(m_previewsShown && !m_editing);
  if (m_pPreviewContainer->GetCount() == 0) RefreshBodyStyle();
  m_pPreviewContainer->AddAt(card, at);
}

void CTextMsgItemUI::AfterPreviewPlaced() {
  UpdateLayout();
  // A row with a card stands apart from its neighbours.
  if (IsMergedWithPrevious()) ResetMergedWithPrevious();
  auto* list = dynamic_cast<DuiLib::CContainerUI*>(GetParent());
  const int index = GetIndex();
  if (!list || index < 0) return;
  if (auto* next = dynamic_cast<CTextMsgItemUI*>(list->GetItemAt(index + 1)))
    if (next->IsMergedWithPrevious()) next->ResetMergedWithPrevious();
}

int CTextMsgItemUI::PreviewInsertIndex(const Vrel::CStringW& link) const {
  int index = 0;
  for (const Vrel::CStringW& before : m_previewLinks) {
    if (before.CompareNoCase(link) == 0) break;
    if (FindPreviewCard(before)) ++index;
  }
  return index;
}

void CTextMsgItemUI::UpdateLinkPreviews(const ChatMessageInfo& record,
                                        ns_kavo_messager::IMessengerMessage* card) {
  if (!card || !ArePreviewsAllowed()) return;
  const Vrel::CStringW link(card->GetCardLink());
  if (link.IsEmpty() || !m_linksFound.count(link)) return;
  if (CLinkPreviewDownloadMgr* downloads = PreviewDownloads())
    downloads->RemoveCallback(link, this);
  RemovePendingLink(link);
  if (CTextMsgLinkPreviewUI* shown = FindPreviewCard(link)) {
    if (auto* item = dynamic_cast<CLinkUnfurlingPreviewItemUI*>(shown->GetItemAt(0)))
      FillUnfurlCard(item, record);
    return;
  }
  if (!m_pPreviewContainer) return;
  auto* wrapper = new CTextMsgLinkPreviewUI(m_pPaintManager, this, true);
  auto* item = new CLinkUnfurlingPreviewItemUI(m_pPaintManager, m_pBuilderCallback);
  wrapper->SetLink(link);
  wrapper->Add(item);
  wrapper->SetPadding({-4, 4, 0, 0});
  PlacePreviewCard(wrapper);
  AfterPreviewPlaced();
  FillUnfurlCard(item, record);
}

void CTextMsgItemUI::FillUnfurlCard(CLinkUnfurlingPreviewItemUI* item,
                                    const ChatMessageInfo& record) {
  item->SetSenderJid(record.senderJid);
  item->SetSecondaryMessageId(record.linkedId);
  item->SetSessionId(record.sessionId);
  item->ClearCard();
  if (DuiLib::CControlUI* body = item->FindSubControl(u"template_message_body")) {
    Vrel::CStringW background;
    background.Format(u"res='%s' restype='TKIMGRES' corner='16,16,16,16'",
                      chat_res::kImageUnfurlBodyBackground);
    body->SetBkImage(background.GetString());
  }
  if (!item->UpdateCard(record.messageId, record.bodyText)) return;
  item->SetTimes(record.sendTime, record.sortTime);
  item->SetEditedTime(record.auxTime > 0 ? record.auxTime / kMicrosPerSecond : -1);
  item->RefreshHeader();
  item->SetThreadKeyboardEnabled(false);
}

bool CTextMsgItemUI::ClaimLink(const Vrel::CStringW& link) {
  Vrel::CStringW key = NormaliseLinkForCompare(link);
  CTextMsgItemListContext* context = CTextMsgItemListContext::GetListContext(GetOwnerList());
  if (!context) return false;
  // Every claim of a row goes to the list it is in now.
  if (m_pClaimContext && m_pClaimContext != context) ReleaseLinkClaims();
  m_pClaimContext = context;
  bool added = false;
  CTextMsgItemUI*& entry = context->Entry(std::move(key), this, added);
  if (added) return true;
  CTextMsgItemUI* holder = entry;
  if (!holder) return false;
  if (holder == this) return true;
  const int64_t mine = ClaimTime(*this), theirs = ClaimTime(*holder);
  if (mine < theirs) return false;
  if (mine - theirs > kClaimKeepSeconds ||
      GetSecondaryMessageId().CompareNoCase(holder->GetSecondaryMessageId()) == 0) {
    entry = this;
    return true;
  }
  return false;
}

void CTextMsgItemUI::ReleaseLinkClaims() {
  // The context the claims went to, not the owner's: a row may be let go of while the row
  // that hosts its list is being destroyed.
  CTextMsgItemListContext* context = m_pClaimContext;
  m_pClaimContext = nullptr;
  if (!context) return;
  // A row claims only its preview links, so these are all its entries: no walk of the
  // whole list's claims per rendering.
  for (const Vrel::CStringW& link : m_previewLinks)
    context->Release(NormaliseLinkForCompare(link), this);
}

void CTextMsgItemUI::CancelPendingLinkDownloads() {
  if (CLinkPreviewDownloadMgr* downloads = PreviewDownloads())
    for (const Vrel::CStringW& link : m_pendingPreviewLinks) downloads->RemoveCallback(link, this);
  m_pendingPreviewLinks.clear();
  PreviewWaitingRows().erase(this);
}

void CTextMsgItemUI::ClearPreviewCards() {
  if (!m_previewCards.empty() && m_pPreviewContainer) {
    m_pPreviewContainer->RemoveAll();
    m_pPreviewContainer->SetVisible(false);
    if (m_pHidePreviews) m_pHidePreviews->SetVisible(false);
  }
  m_previewCards.clear();
  m_previewLinks.clear();
  m_linksFound.clear();
}

void CTextMsgItemUI::SetPreviewsShown(bool shown) {
  m_previewsShown = shown ? 1 : 0;
  if (m_pPreviewContainer) m_pPreviewContainer->SetVisible(shown);
  UpdateLayout();
  RefreshBodyStyle();
  if (m_pHidePreviews) m_pHidePreviews->Selected(!shown);
}

int CTextMsgItemUI::MeasurePreviewCards() const {
  if (!m_pPreviewContainer || !m_pBodyArea) return 0;
  int sum = 0;
  if (!m_previewCards.empty() && m_previewsShown && !m_editing) {
    const RECT inset = ToPixel(m_pBodyArea->GetInset());
    const int room = m_pBodyArea->GetWidth() - inset.left - inset.right;
    for (CTextMsgLinkPreviewUI* card : m_previewCards) {
      SIZE size{0, 0};
      card->GetPreviewSize(size, room);
      sum += size.cy;
    }
  }
  m_pPreviewContainer->SetFixedHeight(sum, true);
  return sum;
}

namespace {

bool IsAsciiAlnum(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

char16_t PreviewLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

bool PreviewStartsWithNoCase(std::u16string_view text, size_t at, std::u16string_view word) {
  if (at > text.size() || text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (PreviewLower(text[at + i]) != word[i]) return false;
  return true;
}

// At least ten digits from `at`, the first not 0: a meeting number (the rest may follow).
bool IsMeetingNumberAt(std::u16string_view text, size_t at) {
  if (at >= text.size() || text[at] < u'1' || text[at] > u'9') return false;
  size_t digits = 0;
  while (at + digits < text.size() && digits < 10 && text[at + digits] >= u'0' &&
         text[at + digits] <= u'9')
    ++digits;
  return digits >= 10;
}

// The path after the host's "/": "j/", "w/" or "s/" and a number; "j/v2/" or "s/v2/" and a
// number; "my/" and a letter, digit or dot.
bool IsMeetingPathAt(std::u16string_view text, size_t at) {
  if (at >= text.size()) return false;
  const char16_t kind = PreviewLower(text[at]);
  if ((kind == u'j' || kind == u'w' || kind == u's') &&
      PreviewStartsWithNoCase(text, at + 1, u"/") && IsMeetingNumberAt(text, at + 2))
    return true;
  if ((kind == u'j' || kind == u's') && PreviewStartsWithNoCase(text, at + 1, u"/v2/") &&
      IsMeetingNumberAt(text, at + 5))
    return true;
  return PreviewStartsWithNoCase(text, at, u"my/") && at + 3 < text.size() &&
         (IsAsciiAlnum(text[at + 3]) || text[at + 3] == u'.');
}

// Whether the host is made of at most `maxParts` host parts in a row, each any number of
// "label." then the domain, "." and an ending. One pass: parts(i) is the fewest parts that
// make host[0, i), reach(p) the fewest for any start from which host[start, p) is labels.
// A part's domain and ending span a few units only, so a small ring of the last values is
// all the pass keeps.
bool IsMeetingHost(std::u16string_view host, const meeting_links::DomainSet& domains,
                   int maxParts) {
  const int none = maxParts + 1;
  const size_t n = host.size();
  if (n == 0) return true;
  const std::u16string_view domain = domains.domain;
  size_t longest = 0;
  for (std::u16string_view ending : domains.endings)
    longest = std::max(longest, domain.size() + 1 + ending.size());
  // What each unit may be, looked up once per unit: a letter or digit, a dot, and whether it
  // is the last letter of an ending (any other unit ends no host part). 0: not in a host.
  constexpr unsigned char kAlnum = 1, kDot = 2, kEndsPart = 4;
  unsigned char kinds[128] = {};
  for (char16_t c = 0; c < 128; ++c) kinds[c] = IsAsciiAlnum(c) ? kAlnum : c == u'.' ? kDot : 0;
  for (std::u16string_view ending : domains.endings)
    if (!ending.empty() && ending.back() < 128) {
      const char16_t e = ending.back();
      kinds[e] |= kEndsPart;
      kinds[e >= u'a' && e <= u'z' ? e - 32 : e] |= kEndsPart;
    }
  size_t ring = 1;
  while (ring < longest + 2) ring <<= 1;
  const size_t mask = ring - 1;
  std::vector<int> parts(ring, none), reach(ring, none);
  // The head before the first unit that may end a part holds no part: it must be labels
  // from the start, and after each of its dots reach is 0. It is checked in a plain walk and
  // the pass starts after its last dot far enough back for the endings' look back.
  size_t head = 0;
  bool afterDot = true;  // a dot at the start or after a dot breaks the labels
  for (; head < n; ++head) {
    const char16_t c = host[head];
    const unsigned char kind = c < 128 ? kinds[c] : 0;
    if (kind == 0 || ((kind & kDot) && afterDot)) return false;
    if (kind & kEndsPart) break;
    afterDot = (kind & kDot) != 0;
  }
  if (head == n) return false;  // no unit ends a part, so no part ends the host
  size_t start = 0;
  for (size_t j = head > longest ? head - longest - 1 : 0; j > 0; --j)
    if (host[j - 1] == u'.') {
      start = j;
      break;
    }
  int run = none;  // the fewest over the label run that ends here
  bool prevAlnum = false;
  // parts(k - 1) and reach(k - 1) kept at hand: read back from the ring, every unit would wait
  // for the store of the one before.
  int prevMade = none, prevReached = none;
  if (start > 0) {
    parts[start & mask] = none;
    reach[start & mask] = 0;
    prevReached = 0;
  }
  for (size_t k = start == 0 ? 0 : start + 1; k <= n; ++k) {
    int made = k == 0 ? 0 : none;
    const char16_t unit = k > 0 ? host[k - 1] : u'\0';
    const unsigned char kind = unit < 128 ? kinds[unit] : 0;
    // Most units end no host part: the endings are looked at only after one that may.
    const bool mayEnd = (kind & kEndsPart) != 0;
    const char16_t last = mayEnd ? PreviewLower(unit) : unit;
    for (size_t e = 0; mayEnd && e < domains.endings.size(); ++e) {
      const std::u16string_view ending = domains.endings[e];
      const size_t tail = domain.size() + 1 + ending.size();
      if (tail > k || last != ending.back()) continue;
      const size_t p = k - tail;
      if (!PreviewStartsWithNoCase(host, p + domain.size() + 1, ending) ||
          host[p + domain.size()] != u'.' || !PreviewStartsWithNoCase(host, p, domain))
        continue;
      if (reach[p & mask] < none) made = std::min(made, reach[p & mask] + 1);
    }
    int reached = made;
    if (k > 0) {
      if (kind & kAlnum) {
        run = prevAlnum ? std::min(run, prevMade) : prevReached;
        prevAlnum = true;
      } else if (kind & kDot) {
        if (prevAlnum) reached = std::min(reached, run);
        run = none;
        prevAlnum = false;
      } else {
        return false;
      }
    }
    parts[k & mask] = made;
    reach[k & mask] = reached;
    prevMade = made;
    prevReached = reached;
  }
  return parts[n & mask] <= maxParts;
}

}  // namespace

bool CTextMsgItemUI::IsMeetingLink(const Vrel::CStringW& link) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppUtility* utility = app ? app->GetAppUtility() : nullptr;
  if (!utility) return false;
  const WCHAR* environment = utility->GetEnvironmentText(0);
  const meeting_links::DomainSet& domains = environment && *environment
                                                ? meeting_links::kProductionDomains
                                                : meeting_links::kDevelopmentDomains;
  return meeting_links::IsMeetingAddress(link.View(), domains);
}

bool meeting_links::IsMeetingAddress(std::u16string_view link, const DomainSet& domains) {
  constexpr std::u16string_view kScheme = u"https://";
  if (!PreviewStartsWithNoCase(link, 0, kScheme)) return false;
  const size_t slash = link.find(u'/', kScheme.size());
  if (slash == std::u16string_view::npos) return false;
  return IsMeetingHost(link.substr(kScheme.size(), slash - kScheme.size()), domains,
                       kMaxHostParts) &&
         IsMeetingPathAt(link, slash + 1);
}
