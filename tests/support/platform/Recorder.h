#pragma once
// Records the messages windows receive, with whether each was sent or came out of the
// queue, and compares them with a table of what must happen:
//
//   EXPECT_MESSAGES(rec, {{WM_KILLFOCUS, sent, (WPARAM)b}, {WM_SETFOCUS, sent}});
//
// A mismatch is reported at the file and line of the EXPECT_MESSAGES, with both sequences.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "win32/WinUser.h"

namespace pt::testing {

enum class Kind { Sent, Posted };
inline constexpr Kind sent = Kind::Sent;
inline constexpr Kind posted = Kind::Posted;

struct Recorded {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  Kind kind;
};

// Unset parameters and a null hwnd match anything.
struct Expected {
  UINT message;
  Kind kind;
  std::optional<WPARAM> wParam = std::nullopt;
  std::optional<LPARAM> lParam = std::nullopt;
  HWND hwnd = nullptr;
};

class Recorder {
 public:
  // Answers a message instead of DefWindowProcW when it returns a value.
  using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

  Recorder();
  ~Recorder();  // destroys the windows it created that still exist
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // A window whose procedure records into this recorder.
  HWND Create(DWORD style = WS_OVERLAPPEDWINDOW, DWORD exStyle = 0, HWND parent = nullptr,
              RECT rect = {100, 100, 500, 400}, LPCWSTR title = u"", HMENU menuOrId = nullptr);
  void OnMessage(Handler handler) { handler_ = std::move(handler); }

  // By default the frame bookkeeping (WM_NCCALCSIZE, WM_WINDOWPOS*, WM_STYLE*, WM_GETTEXT*)
  // is left out. Only() starts a fresh recording of nothing but the given messages;
  // RecordAll() records everything from now on.
  void Only(std::initializer_list<UINT> messages);
  void Ignore(std::initializer_list<UINT> messages);
  void RecordAll();

  void Record(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void Clear() { messages_.clear(); }
  const std::vector<Recorded>& Messages() const { return messages_; }
  std::vector<UINT> MessageIds() const;

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

 private:
  bool Wanted(UINT msg) const;

  std::vector<Recorded> messages_;
  std::vector<HWND> windows_;
  std::set<UINT> only_;
  std::set<UINT> ignored_;
  Handler handler_;
};

std::string MessageName(UINT msg);
void ExpectSequence(const std::vector<Recorded>& actual, const std::vector<Expected>& expected,
                    const char* file, int line);

}  // namespace pt::testing

#define EXPECT_MESSAGES(recorder, ...) \
  ::pt::testing::ExpectSequence((recorder).Messages(), __VA_ARGS__, __FILE__, __LINE__)
