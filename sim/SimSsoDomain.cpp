#include "sim/SimSsoDomain.h"

#include <string>

#include "win32/Utf.h"

namespace sim {

SimSsoDomain::SimSsoDomain(const SimSsoData& data)
    : choiceOffered(data.choiceOffered), domainFixed(data.domainFixed), data_(data) {}

void SimSsoDomain::Get(Vrel::CStringW* address, int* kind, Vrel::CStringW* company,
                       Vrel::CStringW* suffix, int* fixed) const {
  if (address) *address = address_.c_str();
  if (kind) *kind = kind_;
  if (company) *company = company_.c_str();
  if (suffix) *suffix = suffix_.c_str();
  if (fixed) *fixed = domainFixed ? 1 : 0;
}

void SimSsoDomain::Set(const WCHAR* domain, int kind) {
  address_ = domain ? domain : u"";
  kind_ = kind;
  stores.push_back(pt::Utf16ToUtf8(address_) + "," + std::to_string(kind));
  company_ = address_;
  suffix_.clear();
  // The longest listed suffix that ends the domain wins, so ".gov" lists do not cut short.
  for (const std::u16string& s : data_.suffixes) {
    if (s.empty() || s.size() > address_.size() || s.size() <= suffix_.size()) continue;
    if (address_.compare(address_.size() - s.size(), s.size(), s) == 0) {
      suffix_ = s;
      company_ = address_.substr(0, address_.size() - s.size());
    }
  }
}

}  // namespace sim
