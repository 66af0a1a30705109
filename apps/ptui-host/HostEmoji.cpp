#include "HostEmoji.h"

#include <cstdio>
#include <string>

#include "emoji/EmojiCatalogueFacts.h"
#include "host/IVrelMessageQueueClient.h"
#include "sim/SimHost.h"
#include "win32/Utf.h"

namespace host {

namespace {

// The address of the last pack download the messenger was asked for; empty when none.
std::string LastEmojiPackAddress(sim::SimHost& backend) {
  const std::string call = "DownloadFileByUrl(";
  const auto& lines = backend.Messenger().Calls().Lines();
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->rfind(call, 0) != 0) continue;
    const std::string address = line->substr(call.size(), line->find(',') - call.size());
    if (address.find("/emoji/") != std::string::npos) return address;
  }
  return {};
}

}  // namespace

void PrintEmojiCatalogue(Vrel::IVrelMessageQueueClient* module, sim::SimHost& backend) {
  auto* facts = dynamic_cast<IEmojiCatalogueFacts*>(module);
  const IEmojiCatalogueFacts::Catalogue catalogue =
      facts ? facts->GetEmojiCatalogue() : IEmojiCatalogueFacts::Catalogue();
  if (!catalogue.present) {
    std::printf("emoji catalogue: none\n");
    return;
  }
  std::string pack = "pack \"" + pt::Utf16ToUtf8(catalogue.packVersion) + "\"";
  if (!catalogue.packNeeded) {
    pack += " installed";
    const std::string address = LastEmojiPackAddress(backend);
    if (!address.empty()) pack += " from " + address;
  } else {
    pack += " needed";
    if (catalogue.downloading) pack += ", downloading";
    if (catalogue.failure) pack += ", failure " + std::to_string(catalogue.failure);
  }
  std::string recent;
  for (const std::u16string& name : catalogue.recent)
    recent += (recent.empty() ? "" : " ") + pt::Utf16ToUtf8(name);
  std::printf(
      "emoji catalogue: loaded %d, %s, emoji %d, categories %d, cached images %d, recent %s, "
      "skin tone %s\n",
      catalogue.loaded, pack.c_str(), catalogue.emoji, catalogue.categories, catalogue.cachedImages,
      recent.empty() ? "(none)" : recent.c_str(),
      catalogue.skinTone.empty() ? "(none)"
                                 : ("\"" + pt::Utf16ToUtf8(catalogue.skinTone) + "\"").c_str());
}

}  // namespace host
