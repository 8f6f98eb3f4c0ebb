// The outbound links of the end screen: the app store's page of an app.
#pragma once

#include <string>
#include <string_view>

namespace screens {

inline constexpr std::string_view kStoreWebAddress = "https://play.google.com";
inline constexpr std::string_view kStoreDetailsPath = "/store/apps/details";
inline constexpr std::string_view kOwnAppStoreId = "io.github.littlecolours.colouringbook";
inline constexpr std::string_view kPromotedAppStoreId = "io.github.littlecolours.puzzles";
inline constexpr std::string_view kLinkTarget = "_blank";

// The store page of an app, its identifier percent-encoded as a query value.
std::string storeLink(std::string_view appId);
std::string percentEncode(std::string_view text);

}  // namespace screens
