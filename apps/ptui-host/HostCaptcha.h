#pragma once
// The captcha the app module asks for after the wrong password: the demo host pictures the
// window, plays its sound and types the characters the sim's captcha shows.

#include <string>

namespace sim {
class SimHost;
}

namespace host {

// True when the captcha was answered (or none was asked); `snapshots` is the folder of the
// pictures (none when empty).
bool AnswerCaptcha(sim::SimHost& backend, const std::string& snapshots);

}  // namespace host
