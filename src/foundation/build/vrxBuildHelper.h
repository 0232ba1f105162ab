#pragma once

#include <string>
#include <string_view>

// Answers questions about the build, and fills its version into texts such as download addresses.
class vrxBuildHelper {
public:
    static constexpr std::string_view BUILD_LOCATION_VERSION_REPLACE = "$v";
    static constexpr std::string_view BUILD_LOCATION_FULL_VERSION_REPLACE = "$fv";
    static constexpr std::string_view BUILD_LOCATION_PLATFORM_REPLACE = "$p";
    static constexpr std::string_view BUILD_LOCATION_ANDROID_BUNDLE_VERSION_CODE_REPLACE = "$abvc";
    static constexpr std::string_view BUILD_LOCATION_REVISION_REPLACE = "$r";

    // These put a fixed word in place of the value.
    static inline bool SkipVersionReplaceString = false;
    static inline bool SkipPlatformReplaceString = false;
    static inline bool SkipAndroidBundleVersionCodeReplaceString = false;
    // For build tools.
    static inline bool IgnoreBuildErrors = false;

    static std::string ReplaceStringWithVersionAndPlatform(std::string a_SourceString);
    static std::string ReplaceStringWithVersionAndPlatform(std::string a_SourceString, std::string_view a_VersionString,
                                                           std::string_view a_FullVersionString,
                                                           std::string_view a_PlatformString,
                                                           std::string_view a_AndroidBundleVersionCodeString,
                                                           std::string_view a_RevisionString);

    static bool HasDefine(std::string_view a_Define);
    static bool HasSceneInBuild(std::string_view a_SceneName) { return BuildIndexOf(a_SceneName) >= 0; }
    // -1 for a scene outside the list.
    static int BuildIndexOf(std::string_view a_SceneName);
};
