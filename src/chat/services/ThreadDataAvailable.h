#pragma once
// Whether the messenger's thread data is ready: until it is, the UI acknowledges no thread.

bool IsThreadDataAvailable();
