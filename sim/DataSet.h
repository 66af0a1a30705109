#pragma once
// The simulated backend's data set: a JSON file under sim/data. The app module reads the
// "user" and "app" objects; the messenger reads "buddies", "sessions" and "messages" from
// Root(). A file that does not parse or has a wrong type gives an error naming the file
// and the place (line and column, or the key path), never a crash.

#include <string>
#include <string_view>

#include <json/json.h>

namespace sim {

struct SimUser {
  std::u16string id;
  std::u16string email;
  std::u16string displayName;
  std::u16string jid;
  std::u16string meetingTopic;
  bool externalLinkNotice = false;
};

struct SimAppSettings {
  std::u16string clientVersion;
  std::u16string ssoDomain;
  bool chatEnabled = true;
  int editionFlag = 0;
};

class DataSet {
 public:
  // The sample data set shipped with the sim.
  static std::string DefaultPath();

  bool LoadFile(const std::string& path, std::string* error);
  // `source` names the text in errors (a file name for a file).
  bool LoadText(std::string_view text, const std::string& source, std::string* error);

  const SimUser& User() const { return user_; }
  const SimAppSettings& App() const { return app_; }
  const Json::Value& Root() const { return root_; }

 private:
  Json::Value root_;
  SimUser user_;
  SimAppSettings app_;
};

}  // namespace sim
