#pragma once
// The meeting service's addresses that a text message's link is recognised by: the domain
// and its accepted endings, one set for production and one for development clients.

#include <string_view>
#include <vector>

namespace meeting_links {

struct DomainSet {
  std::u16string_view domain;
  std::vector<std::u16string_view> endings;
};

inline const DomainSet kProductionDomains{u"kavo", {u"com", u"us", u"sim.local"}};
inline const DomainSet kDevelopmentDomains{u"kavodev", {u"com", u"us"}};

// A host part may repeat this often before the path.
constexpr int kMaxHostParts = 255;

// Whether the link starts with a meeting address of the set: "https://", up to 255 host
// parts (labels, the domain, "." and an ending), then "/" and a meeting path; what follows
// does not matter. Letters compare without case; linear in the link's length.
bool IsMeetingAddress(std::u16string_view link, const DomainSet& domains);

}  // namespace meeting_links
