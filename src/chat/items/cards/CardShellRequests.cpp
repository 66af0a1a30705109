/*
 * Passes a card row's text to a listener through an asynchronous notification that carries only
 * the text's address. The pending list owns the text in between. Taking compares the address with
 * the kept pointers without reading through it, so an unknown or already taken address gives null.
 */
#include "chat/items/cards/CardShellRequests.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const WCHAR* kCardShellExecute = u"asyncop_shellexecute";

std::vector<std::unique_ptr<Vrel::CStringW>>& PendingCardShellTexts() {
  static std::vector<std::unique_ptr<Vrel::CStringW>> pending;
  return pending;
}

}  // namespace

void SendCardShellRequest(DuiLib::CPaintManagerUI* manager, const Vrel::CStringW& text,
                          LPARAM mode) {
  if (!manager || !manager->GetPaintWindow()) return;
  auto& pending = PendingCardShellTexts();
  // Each string has its own heap allocation, so the address sent stays valid when the vector grows
  // or erases another entry.
  pending.push_back(std::make_unique<Vrel::CStringW>(text));
  manager->SendNotify(nullptr, kCardShellExecute, reinterpret_cast<WPARAM>(pending.back().get()),
                      mode, true);
}

std::unique_ptr<Vrel::CStringW> TakeCardShellRequest(WPARAM address) {
  auto& pending = PendingCardShellTexts();
  auto it = std::find_if(pending.begin(), pending.end(), [address](const auto& text) {
    return reinterpret_cast<WPARAM>(text.get()) == address;
  });
  if (it == pending.end()) return nullptr;
  std::unique_ptr<Vrel::CStringW> text = std::move(*it);
  pending.erase(it);
  return text;
}
