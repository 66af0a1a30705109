#pragma once
// Test access to the checksum thread: whether its owner has asked it to stop, so that a test
// can let a held read go only once the stop is seen.

#include "module/FileValidateCheckSumThread.h"

class CFileValidateCheckSumThreadTestApi {
 public:
  static bool IsRunning(const CFileValidateCheckSumThread& thread) { return thread.IsRunning(); }
  static bool IsStopRequested(const CFileValidateCheckSumThread& thread) {
    return thread.m_stop.load() != 0;
  }
};
