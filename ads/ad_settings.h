// Ad settings: the network's published test ad units, and what the requests ask for.
#pragma once

#include <string_view>

namespace ads {

inline constexpr std::string_view kNetwork = "AdMob";
inline constexpr std::string_view kAndroidPlatform = "Android";

inline constexpr std::string_view kBannerUnitIos = "ca-app-pub-3940256099942544/2934735716";
inline constexpr std::string_view kBannerUnitAndroid = "ca-app-pub-3940256099942544/6300978111";
inline constexpr std::string_view kInterstitialUnitIos = "ca-app-pub-3940256099942544/4411468910";
inline constexpr std::string_view kInterstitialUnitAndroid =
    "ca-app-pub-3940256099942544/1033173712";

// The app is for young children: ads are child-directed and rated for general audiences.
inline constexpr bool kChildDirected = true;
inline constexpr bool kUnderAgeOfConsent = false;
inline constexpr std::string_view kMaxAdContentRating = "G";

enum class AdKind { banner, interstitial };

}  // namespace ads
