#pragma once

// Waits the service tests share, in milliseconds.

// A service process to start and report its port, or to end after SIGTERM.
inline constexpr int zpServiceStartMs = 30000;
inline constexpr int zpServiceStopMs = 15000;
// One request and its answer over loopback, however large the test's upload.
inline constexpr int zpAnswerMs = 30000;
