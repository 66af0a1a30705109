#pragma once
// The built resource library, served to the DirectUI builder of these tests.

namespace skarn_test {

// Loads "kWinRes.dll" of the build (once), starts the resource runtime on it and makes it
// the library layouts come from; false with a test failure when it cannot.
bool UseResourceLibrary();

}  // namespace skarn_test
