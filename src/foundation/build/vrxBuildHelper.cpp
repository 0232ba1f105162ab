/*
 * Fills placeholders in a text with the build's values, and looks up defines and scenes in the
 * build's constant lists. The short overload passes this build's constants to the long one, which
 * does the replacing.
 */
#include "foundation/build/vrxBuildHelper.h"

#include "foundation/build/vrxBuildInfo.h"
#include "game.h"

using namespace vrxBuildInfo;

std::string vrxBuildHelper::ReplaceStringWithVersionAndPlatform(std::string a_SourceString)
{
    return ReplaceStringWithVersionAndPlatform(std::move(a_SourceString), fmt::format("v{}", BUNDLE_VERSION),
                                               FULL_BUILD_VERSION, BUILD_TARGET_GROUP_STRING,
                                               ANDROID_BUNDLE_VERSION_CODE, VERSION_CONTROL_REVISION);
}

std::string vrxBuildHelper::ReplaceStringWithVersionAndPlatform(std::string a_SourceString,
                                                                std::string_view a_VersionString,
                                                                std::string_view a_FullVersionString,
                                                                std::string_view a_PlatformString,
                                                                std::string_view a_AndroidBundleVersionCodeString,
                                                                std::string_view a_RevisionString)
{
    // One flag governs both version placeholders, and the revision has none. "game-$v-$p" gives
    // "game-v1.0.1-XboxOne", or "game-version-XboxOne" with SkipVersionReplaceString set.
    const std::pair<std::string_view, std::string_view> fillings[] = {
        {BUILD_LOCATION_VERSION_REPLACE, SkipVersionReplaceString ? "version" : a_VersionString},
        {BUILD_LOCATION_FULL_VERSION_REPLACE, SkipVersionReplaceString ? "fullversion" : a_FullVersionString},
        {BUILD_LOCATION_PLATFORM_REPLACE, SkipPlatformReplaceString ? "platform" : a_PlatformString},
        {BUILD_LOCATION_ANDROID_BUNDLE_VERSION_CODE_REPLACE,
         SkipAndroidBundleVersionCodeReplaceString ? "AndroidBundleVersionCode" : a_AndroidBundleVersionCodeString},
        {BUILD_LOCATION_REVISION_REPLACE, a_RevisionString}};
    // Runs in table order on the growing result, so a value that contains a later placeholder has
    // that filled too. No placeholder is part of another: "$v" does not match inside "$fv".
    for (const auto& [placeholder, value] : fillings)
        a_SourceString = replaceAll(std::move(a_SourceString), placeholder, value);
    return a_SourceString;
}

bool vrxBuildHelper::HasDefine(std::string_view a_Define)
{
    return std::ranges::find(OTHER_DEFINES, a_Define) != OTHER_DEFINES.end();
}

int vrxBuildHelper::BuildIndexOf(std::string_view a_SceneName)
{
    // The position is the index: "loader" gives 0 and "starmap" 2.
    const auto found = std::ranges::find(SCENES_IN_BUILD, a_SceneName);
    return found == SCENES_IN_BUILD.end() ? -1 : static_cast<int>(found - SCENES_IN_BUILD.begin());
}
