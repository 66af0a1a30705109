#pragma once
// A file of the sim's file store for the data sets of the shared-file tests: in the store's
// sessions, with one share record at its own time.

#include <json/json.h>

#include <string>

namespace pt::test {

// Shared to `sharedTo` (a session, or the user's own id for a file a peer sent the user);
// the store's session list names `session`, else `sharedTo`.
inline Json::Value SharedFileEntry(const std::string& id, const std::string& name,
                                   const std::string& owner, long long time,
                                   const std::string& sharedTo = "design-team@groups.sim.local",
                                   const std::string& session = "") {
  Json::Value file;
  file["id"] = id;
  file["path"] = "C:\\Users\\Public\\Shared\\" + id;
  file["name"] = name;
  file["owner"] = owner;
  file["time"] = Json::Int64(time);
  file["sessions"].append(session.empty() ? sharedTo : session);
  Json::Value share;
  share["session"] = sharedTo;
  share["time"] = Json::Int64(time);
  file["shares"].append(share);
  return file;
}

}  // namespace pt::test
