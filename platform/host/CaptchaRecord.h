#pragma once
// The captcha the app module asks the user to solve (IYLPTAppSink::ShowCaptcha), valid
// during the call only: the picture it wrote to disk, the sound of the same characters and
// whether the previous answer was wrong.

#include "vadorar/StringT.h"

struct tagCaptchaRecord {
  // The path of the picture file.
  Vrel::CStringW image;
  // The path of the sound file.
  Vrel::CStringW audio;
  // Nonzero when the previous answer did not match.
  int error = 0;
};
