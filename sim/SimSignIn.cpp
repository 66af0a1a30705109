#include "sim/SimSignIn.h"

#include <openssl/evp.h>

#include <cstring>

#include "win32/Utf.h"

namespace sim {

namespace {

bool SameNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

void WipeSimBytes(void* p, size_t n) {
  volatile unsigned char* bytes = static_cast<volatile unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) bytes[i] = 0;
}

void WipeSimText(std::u16string& text) {
  WipeSimBytes(text.data(), text.capacity() * sizeof(char16_t));
  text.clear();
}

void SimLoginEventReporter::ReportEvent(int event, const WCHAR* text) {
  events.emplace_back(event, text ? std::u16string(text) : std::u16string());
}

SimSignIn::SimSignIn(const DataSet& data)
    : email_(data.User().email),
      salt_(data.App().passwordSalt),
      digest_(data.App().passwordSha256),
      phone_(data.User().phone) {
  options_.allowedDomains = data.App().allowedDomains;
}

SimSignIn::~SimSignIn() {
  WipeSimText(pendingPassword_);
  ForgetKept();
}

void SimSignIn::ForgetKept() {
  WipeSimText(keptPassword_);
  keptUser_.clear();
}

bool SimSignIn::PasswordMatches(const char* password) const {
  if (digest_.empty() || !password) return false;
  unsigned char md[EVP_MAX_MD_SIZE] = {};
  unsigned int mdLength = 0;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
            EVP_DigestUpdate(ctx, salt_.data(), salt_.size()) == 1 &&
            EVP_DigestUpdate(ctx, password, std::strlen(password)) == 1 &&
            EVP_DigestFinal_ex(ctx, md, &mdLength) == 1;
  EVP_MD_CTX_free(ctx);
  if (!ok) return false;
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < mdLength; ++i) {
    hex += kHex[md[i] >> 4];
    hex += kHex[md[i] & 15];
  }
  WipeSimBytes(md, sizeof md);
  return hex == digest_;
}

int SimSignIn::Begin(const WCHAR* email, const char* password, int remember) {
  const std::u16string address = email ? email : u"";
  requests.push_back(address);
  if (const int refusal = TakeRefusal()) return refusal;
  if (!options_.allowedDomains.empty()) {
    const size_t at = address.rfind(u'@');
    const std::u16string domain = at == std::u16string::npos ? u"" : address.substr(at + 1);
    bool allowed = false;
    const std::u16string& list = options_.allowedDomains;
    size_t start = 0;
    while (start <= list.size()) {
      size_t end = list.find(u'&', start);
      if (end == std::u16string::npos) end = list.size();
      if (!domain.empty() && SameNoCase(list.substr(start, end - start), domain)) allowed = true;
      start = end + 1;
    }
    if (!allowed) return kResultDomainNotAllowed;
  }
  const bool match = SameNoCase(address, email_) && PasswordMatches(password);
  hasLast_ = true;
  lastUser_ = address;
  lastRemember_ = remember != 0;
  lastVerdict_ = match ? 0 : kResultWrongCredentials;
  StartPending(lastVerdict_, address, remember != 0);
  if (pendingResult_ == 0 && pendingRemember_ && password) {
    std::u16string wide = pt::Utf8ToUtf16(password);
    pendingPassword_.reserve(wide.size());
    pendingPassword_.assign(wide);
    WipeSimText(wide);
  }
  return 0;
}

int SimSignIn::TakeRefusal() {
  const int code = nextRefusal_;
  nextRefusal_ = 0;
  return code;
}

int SimSignIn::StartPending(int verdict, const std::u16string& user, bool remember) {
  pendingResult_ = nextResult_ >= 0 ? nextResult_ : verdict;
  nextResult_ = -1;
  pendingRemember_ = remember;
  pendingUser_ = user;
  WipeSimText(pendingPassword_);
  pending_ = nextTicket_++;
  return 0;
}

int SimSignIn::Retry() {
  requests.push_back(lastUser_);
  if (const int refusal = TakeRefusal()) return refusal;
  if (!hasLast_) return kResultNothingToRetry;
  return StartPending(lastVerdict_, lastUser_, lastRemember_);
}

int SimSignIn::BeginWithKept() {
  requests.push_back(keptUser_);
  if (const int refusal = TakeRefusal()) return refusal;
  if (keptUser_.empty()) return kResultWrongCredentials;
  return StartPending(0, keptUser_, false);
}

int SimSignIn::Finish(unsigned ticket) {
  if (ticket == 0 || ticket != pending_) return -1;
  pending_ = 0;
  const int result = pendingResult_;
  // A repeated request brings no password; the pair kept before stays.
  if (result == 0 && pendingRemember_ && !pendingPassword_.empty()) {
    ForgetKept();
    keptUser_ = pendingUser_;
    keptPassword_.reserve(pendingPassword_.size());
    keptPassword_.assign(pendingPassword_);
  }
  WipeSimText(pendingPassword_);
  return result;
}

bool SimSignIn::CopyKept(WCHAR* userName, int userNameSize, WCHAR* password,
                         int passwordSize) const {
  auto copy = [](const std::u16string& from, WCHAR* to, int size) {
    if (!to || size <= 0) return;
    const size_t n =
        from.size() < static_cast<size_t>(size - 1) ? from.size() : static_cast<size_t>(size - 1);
    for (size_t i = 0; i < n; ++i) to[i] = from[i];
    to[n] = 0;
  };
  if (keptUser_.empty()) {
    copy(std::u16string(), userName, userNameSize);
    copy(std::u16string(), password, passwordSize);
    return false;
  }
  copy(keptUser_, userName, userNameSize);
  copy(keptPassword_, password, passwordSize);
  return true;
}

}  // namespace sim
