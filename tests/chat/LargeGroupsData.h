#pragma once
// Two groups of the data set on either side of the size at which a mention of everybody asks
// first: the user with 999 buddies (1,000 members), and the user with 998 (999 members).

#include <json/json.h>

#include <string>

namespace pt::test {

inline void AddGroupsAroundMentionLimit(Json::Value& root, const std::string& crowdId,
                                        const std::string& nearCrowdId, const std::string& self) {
  Json::Value crowd;
  crowd["id"] = crowdId;
  crowd["group"] = true;
  crowd["name"] = "Crowd";
  crowd["members"].append(self);
  Json::Value nearCrowd = crowd;
  nearCrowd["id"] = nearCrowdId;
  for (int i = 1; i < 1000; ++i) {
    const std::string jid = "member" + std::to_string(i) + "@sim.local";
    Json::Value member;
    member["jid"] = jid;
    member["name"] = "Member " + std::to_string(i);
    root["buddies"].append(member);
    crowd["members"].append(jid);
    if (i < 999) nearCrowd["members"].append(jid);
  }
  root["sessions"].append(crowd);
  root["sessions"].append(nearCrowd);
}

}  // namespace pt::test
