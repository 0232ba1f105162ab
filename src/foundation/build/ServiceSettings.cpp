#include "foundation/build/ServiceSettings.h"

#include "engine/content/Content.h"
#include "game.h"

const ServiceSettings& ServiceSettings::get()
{
    static const ServiceSettings settings = [] {
        const Node file = Content::optionalFile("services");
        file.allowKeys({"encryptionKey", "assetBundleUrl", "assetBundleTimeout", "storePage"});
        return ServiceSettings{file.require("encryptionKey").text(), file.require("assetBundleUrl").text(),
                               file.require("assetBundleTimeout").as<float>(), file.require("storePage").text()};
    }();
    return settings;
}
