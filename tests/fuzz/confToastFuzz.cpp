// The conference process's toast messages as the toaster reads them: a show request (its
// record) and a removal (ids and group). Nothing throws, a refused text fills nothing, and a
// read record's launch text survives being wrapped for the click report.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "notifications/toasts/ToastLaunchParams.h"
#include "notifications/toasts/ToasterMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  tagToastData record;
  if (CToasterMgr::ParseShowToastJson(text, size, record)) {
    PTUI_FUZZ_CHECK(size <= 64 * 1024, "a message above the bound is refused");
    PTUI_FUZZ_CHECK(record.scenario >= 0 && record.scenario <= 3, "a known scenario");
    const LaunchParamMap wrapped = ParseLaunchParams(JoinLaunchParams(
        {{u"From", u"Conf"}, {u"LaunchParam", record.launchParam}, {u"ToastID", record.id}}));
    PTUI_FUZZ_CHECK(LaunchParamValue(wrapped, u"LaunchParam") == record.launchParam,
                    "the conference's own text comes back unchanged");
  } else {
    PTUI_FUZZ_CHECK(record.id.IsEmpty() && record.title.IsEmpty(), "a refusal fills nothing");
  }
  std::vector<Vrel::CStringW> ids;
  Vrel::CStringW group;
  if (!CToasterMgr::ParseRemoveToastJson(text, size, ids, group))
    PTUI_FUZZ_CHECK(ids.empty() && group.IsEmpty(), "a refusal fills nothing");
  pt::fuzz::EndInput();
  return 0;
}
