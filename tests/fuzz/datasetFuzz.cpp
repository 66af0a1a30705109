// The simulated backend's data-set loader over any text. A text loads or is refused with an
// error that names the file; a refused text leaves the data set as it was.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "sim/DataSet.h"

namespace {

constexpr char kKnown[] =
    R"({"user": {"id": "u-known", "email": "k@sim.local", "displayName": "Known",
  "jid": "known@sim.local", "meetingTopic": "", "externalLinkNotice": false},
  "app": {"clientVersion": "1.0", "ssoDomain": "", "chatEnabled": true, "editionFlag": 0},
  "buddies": [{"jid": "known@sim.local", "name": "Known", "email": "k@sim.local", "presence": 1}],
  "sessions": [], "messages": []})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  sim::DataSet set;
  std::string error;
  PTUI_FUZZ_CHECK(set.LoadText(kKnown, "known.json", &error), error);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  error.clear();
  if (!set.LoadText(text, "fuzz.json", &error)) {
    PTUI_FUZZ_CHECK(error.find("fuzz.json") != std::string::npos,
                    "the error names the file: " + error);
    PTUI_FUZZ_CHECK(set.User().id == u"u-known", "a refused text leaves the data set as it was");
  }
  pt::fuzz::EndInput();
  return 0;
}
