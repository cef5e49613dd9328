#pragma once

// Values that belong to the build (cmake/BuildConfig.cmake). Each executable links one set:
// the product's, or the end-to-end tests' that point at a loopback server.
namespace BuildConfig {
extern const char *const apiBaseUrl;
extern const char *const eventsUrl;
extern const char *const beastsUrl;
extern const char *const wikiBaseUrl;
extern const char *const accountSiteUrl;
extern const char *const videoSearchBaseUrl;
extern const char *const webSearchBaseUrl;
extern const char *const feedbackBaseUrl;
extern const char *const defaultFeedbackToken; // the default of the feedback token setting
extern const char *const makerAccount;
extern const char *const makerWallet;
extern const char *const gfdlUrl;
} // namespace BuildConfig
