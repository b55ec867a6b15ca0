#pragma once

// Whether this test program is built with the address sanitizer. Its shadow memory and the
// quarantine of freed blocks multiply what a process takes, so figures of memory use hold for
// ordinary builds only; everything else is checked the same.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool zpAddressSanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool zpAddressSanitizerBuild = true;
#else
inline constexpr bool zpAddressSanitizerBuild = false;
#endif
#else
inline constexpr bool zpAddressSanitizerBuild = false;
#endif
