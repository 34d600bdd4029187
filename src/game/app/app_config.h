#pragma once

#include "base/records/record.h"
#include "base/time/version.h"

#include <string>

namespace brackwold {

struct PlatformSettings {
    float StoreCommissionFee = 0.15f;
    RECORD(PlatformSettings, StoreCommissionFee);
};

/// The game's identity and links.
struct AppConfig {
    std::string ProductName;
    Version AppVersion;
    int BundleVersion = 0;
    std::string SupportEmail;
    bool LoginEnabled = false;
    bool RealtimeDatabaseEnabled = false;
    int JoinCommunityGemReward = 0;
    int DaysUntilAccountTermination = 0;
    PlatformSettings IosSettings;
    PlatformSettings AndroidSettings;
    std::string CompanyWebsiteUrl;
    std::string PrivacyPolicyUrl;
    std::string CommunityServer;
    std::string FaqSite;
    /// A link with places for the guild's id, its escaped name and its tag.
    std::string GuildInvitation;
    std::string LuckyDrawProbabilitiesSite;
    std::string LuckyWheelProbabilitiesSite;
    std::string MegaLuckyWheelProbabilitiesSite;
    RECORD(AppConfig, ProductName, AppVersion, BundleVersion, SupportEmail, LoginEnabled, RealtimeDatabaseEnabled,
           JoinCommunityGemReward, DaysUntilAccountTermination, IosSettings, AndroidSettings, CompanyWebsiteUrl,
           PrivacyPolicyUrl, CommunityServer, FaqSite, GuildInvitation, LuckyDrawProbabilitiesSite,
           LuckyWheelProbabilitiesSite, MegaLuckyWheelProbabilitiesSite);

    std::string GetVersion() const { return "v" + AppVersion.ToString() + " (" + std::to_string(BundleVersion) + ")"; }

    /// Where new versions are found. On the desktop that is the web site.
    const std::string& GetPlatformStoreUrl() const { return CompanyWebsiteUrl; }
};

using IAppConfig = AppConfig;

} // namespace brackwold
