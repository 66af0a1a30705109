#pragma once
// The simulated app module's single-sign-on domain: the suffixes offered, the stored sign-in
// domain with its kind (company and suffix split by the suffix list), whether the user may
// choose, and the domain service that hears the chosen kind.

#include <string>
#include <vector>

#include "host/IDomainService.h"
#include "sim/DataSet.h"
#include "vadorar/StringT.h"

namespace sim {

class SimSsoDomain : public IDomainService {
 public:
  explicit SimSsoDomain(const SimSsoData& data);

  void SetDomainKind(int kind) override { domainKinds.push_back(kind); }

  void Get(Vrel::CStringW* address, int* kind, Vrel::CStringW* company, Vrel::CStringW* suffix,
           int* fixed) const;
  // Stores the domain and its kind; the company and suffix are split by the suffix list
  // (no listed suffix at the end: the whole text is the company, the suffix empty).
  void Set(const WCHAR* domain, int kind);
  const std::u16string& StoredAddress() const { return address_; }
  const std::vector<std::u16string>& Suffixes() const { return data_.suffixes; }
  const std::vector<SimSsoCompany>& Companies() const { return data_.companies; }
  // Replaces the offered suffixes (benchmarks offer many).
  void SetSuffixes(std::vector<std::u16string> suffixes) { data_.suffixes = std::move(suffixes); }

  bool choiceOffered = false;
  bool domainFixed = false;
  // The kinds the domain service was given, and each stored domain as "domain,kind", in order.
  std::vector<int> domainKinds;
  std::vector<std::string> stores;

 private:
  SimSsoData data_;
  std::u16string address_;
  std::u16string company_;
  std::u16string suffix_;
  int kind_ = -1;
};

}  // namespace sim
