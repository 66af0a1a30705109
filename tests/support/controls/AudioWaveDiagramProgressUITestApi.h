#pragma once
// Reads back what the voice-recording wave stored from its attributes.

#include "controls/AudioWaveDiagramProgressUI.h"

class CAudioWaveDiagramProgressUITestApi {
 public:
  static DWORD GetMiddleBarColor(const CAudioWaveDiagramProgressUI& wave) {
    return wave.GetMiddleBarColor();
  }
  static int GetMaxSample(const CAudioWaveDiagramProgressUI& wave) { return wave.GetMaxSample(); }
  static LPCTSTR GetWaveBarImage(const CAudioWaveDiagramProgressUI& wave) {
    return wave.GetWaveBarImage();
  }
};
