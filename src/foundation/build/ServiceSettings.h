#pragma once

#include <string>

// What a distributor may change without compiling: content/services.yaml.
struct ServiceSettings {
    std::string encryptionKey;
    std::string assetBundleUrl;
    float assetBundleTimeout = 0;
    std::string storePage;

    // Read on first use, and again once the content has changed.
    static const ServiceSettings& get();
};
