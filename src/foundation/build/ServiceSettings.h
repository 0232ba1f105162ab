#pragma once

#include <string>

// What a distributor may change without compiling: content/services.yaml.
struct ServiceSettings {
    std::string encryptionKey;
    std::string assetBundleUrl;
    float assetBundleTimeout = 0;
    std::string storePage;

    // Read on first use.
    static const ServiceSettings& get();
};
