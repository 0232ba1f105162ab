/*
 * Reads the service settings from content and keeps them in one static object, rebuilt when the
 * content version changes.
 */
#include "foundation/build/ServiceSettings.h"

#include "engine/content/Content.h"
#include "game.h"

const ServiceSettings& ServiceSettings::get()
{
    static std::optional<ServiceSettings> settings;
    static unsigned readFrom = 0;
    // The empty check forces the first read even if the version is 0, which readFrom starts with.
    if (!settings || readFrom != Content::version()) {
        const Node file = Content::optionalFile("services");
        file.allowKeys({"encryptionKey", "assetBundleUrl", "assetBundleTimeout", "storePage"});
        settings = {file.require("encryptionKey").text(), file.require("assetBundleUrl").text(),
                    file.require("assetBundleTimeout").as<float>(), file.require("storePage").text()};
        readFrom = Content::version();
    }
    return *settings;
}
