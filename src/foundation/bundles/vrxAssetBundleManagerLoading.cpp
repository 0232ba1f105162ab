#include "foundation/bundles/vrxAssetBundleManager.h"

#include "engine/content/Content.h"
#include "foundation/application/VRXApplication.h"
#include "foundation/build/ServiceSettings.h"
#include "foundation/build/vrxBuildHelper.h"
#include "foundation/bundles/vrxResources.h"
#include "foundation/files/LocalStorage.h"

namespace {

using Manager = vrxAssetBundleManager;

std::string label(const vrxAssetBundleData& row)
{
    return fmt::format("[{}] - [{}]", row.m_BundleID, row.m_BundleName);
}

std::string cacheFile(const vrxAssetBundleData& row)
{
    return LocalStorage::GetFullPath(
        fmt::format("{}/{}", Manager::ASSET_BUNDLE_LOCAL_CACHING_FOLDER, row.m_BundleName));
}

// Empty when the game ships no such file.
std::string shippedFile(std::string_view name)
{
    return Content::text(fmt::format("{}/{}/{}", VRXApplication::streamingFolder,
                                     Manager::ASSET_BUNDLE_STREAMING_ASSETS_DIRECTORY, name))
        .value_or("");
}

std::optional<AssetBundleManifest> manifestIn(std::string_view bundleFile)
{
    const auto bundle = vrxAssetBundle::parse(bundleFile);
    const auto text = bundle ? bundle->LoadAsset(std::string(Manager::ASSET_BUNDLE_MANIFEST_FILENAME)) : std::nullopt;
    return text ? AssetBundleManifest::parse(*text) : std::nullopt;
}

void fail(vrxAssetBundleData& row, const std::string& message)
{
    Log::error("{}", message);
    row.m_BundleDownloadedWithError = true;
    Manager::OnAssetBundleDownloadError(row);
}

// Also without a bundle, after a download that went wrong.
void AssetBundleLoaded(vrxAssetBundleData& row, const std::shared_ptr<const vrxAssetBundle>& bundle)
{
    Log::info("!!! Finished loading asset bundle [{}].", row.m_BundleName);
    row.m_DownloadedAssetBundle = bundle;
    if (bundle && !bundle->GetAllAssetNames().empty())
        vrxResources::AddResourceAssetBundle(bundle, row);
}

// The bundle serves this run even if it cannot be kept for the next.
void keepInCache(const vrxAssetBundleData& row, std::string_view file)
{
    try {
        LocalStorage::SaveString(cacheFile(row), file);
    } catch (const std::system_error& failure) {
        Log::error("Cannot cache asset bundle {}: {}", label(row), failure.what());
    }
}

void loadFromDisk(vrxAssetBundleData& row)
{
    const bool cached = LocalStorage::HasFileAtPath(cacheFile(row));
    std::shared_ptr<const vrxAssetBundle> bundle;
    try {
        bundle =
            vrxAssetBundle::parse(cached ? LocalStorage::ReadString(cacheFile(row)) : shippedFile(row.m_BundleName));
    } catch (const std::system_error& failure) {
        Log::error("{}", failure.what());
    }
    if (bundle)
        AssetBundleLoaded(row, bundle);
    else
        fail(row, fmt::format("!!! Failure! Grabbed file from [{}], but the asset bundle is null!",
                              cached ? cacheFile(row) : row.LocalDiskFileLocation()));
}

} // namespace

Routine vrxAssetBundleManager::fetch(std::string url, const vrxAssetBundleData* row, Fetched& result)
{
    const auto download = m_ActiveWWWCalls.insert(m_ActiveWWWCalls.end(),
                                                  {HttpRequest(url, ServiceSettings::get().assetBundleTimeout), row});
    do
        co_await nextFrame();
    while (!download->request.isDone());
    result = {download->request.text(), download->request.error()};
    m_ActiveWWWCalls.erase(download);
}

Routine vrxAssetBundleManager::LoadAssetBundleManifest()
{
    m_LoadingAssetBundleManifest = true;
    m_FinishedLoadingAssetBundleManifest = false;
    m_LocalAssetBundleManifest = manifestIn(shippedFile(ASSET_BUNDLE_STREAMING_ASSETS_MANIFEST_FILENAME));

    const std::string url =
        vrxBuildHelper::ReplaceStringWithVersionAndPlatform(vrxAssetBundleInfo::ASSET_BUNDLE_MANIFEST_URL());
    Log::info("Downloading Asset Bundle Manifest from [{}]...", url);
    Fetched fetched;
    co_await fetch(url, nullptr, fetched);
    m_FinishedLoadingAssetBundleManifest = true;

    m_ServerAssetBundleManifest = fetched.error.empty() ? manifestIn(fetched.file) : std::nullopt;
    if (m_ServerAssetBundleManifest) {
        Log::info("Got Asset Bundle Manifest!");
        co_return;
    }
    if (fetched.error.empty())
        Log::error("Manifest Asset Bundle is null for URL [{}].", url);
    else
        Log::error("Got error downloading manifest from [{}]. Error was [{}].", url, fetched.error);
    OnAssetBundleManifestError();
    m_ServerAssetBundleManifest = m_LocalAssetBundleManifest;
}

void vrxAssetBundleManager::StartLoadingAssetBundle(vrxAssetBundleData& a_AssetBundle)
{
    start(loadBundle(a_AssetBundle));
}

Routine vrxAssetBundleManager::loadBundle(vrxAssetBundleData& row)
{
    Log::info("!!! Going to get asset bundle {}...", label(row));
    if (!m_LoadingAssetBundleManifest)
        start(LoadAssetBundleManifest());
    // At least one frame, so that no request completes inside the call that makes it.
    do
        co_await nextFrame();
    while (!m_FinishedLoadingAssetBundleManifest);

    if (isUpToDate(row)) {
        Log::info("Server hash is the same as local hash, just loading bundle from local disk caching");
        loadFromDisk(row);
    } else {
        Log::info("Server has is different from local hash, going to download the asset bundle from the server now...");
        co_await downloadBundle(row);
    }
    CheckForAssetBundleCallbackCompletion();
}

// With neither manifest the hashes match, so whatever is on the disk is tried.
bool vrxAssetBundleManager::isUpToDate(const vrxAssetBundleData& row) const
{
    const std::string local = m_LocalAssetBundleManifest.value_or(AssetBundleManifest()).hashOf(row.m_BundleName);
    const std::string server = m_ServerAssetBundleManifest.value_or(AssetBundleManifest()).hashOf(row.m_BundleName);
    Log::error("For AB [{}], got hash match [{}].\nLocal: {}, Server: {}", row.m_BundleName,
               local == server ? "True" : "False", local, server);
    return local == server;
}

Routine vrxAssetBundleManager::downloadBundle(vrxAssetBundleData& row)
{
    const std::string url = row.RemoteServerFileURL();
    Fetched fetched;
    co_await fetch(url, &row, fetched);

    const std::string source = fmt::format("asset bundle {} from url [{}]", label(row), url);
    if (!fetched.error.empty()) {
        fail(row, fmt::format("!!! Error downloading {}! Error was:\n{}", source, fetched.error));
        AssetBundleLoaded(row, nullptr);
    } else if (const auto bundle = vrxAssetBundle::parse(fetched.file)) {
        Log::info("!!! SUCCESS! Finished download {}!", source);
        keepInCache(row, fetched.file);
        AssetBundleLoaded(row, bundle);
    } else {
        fail(row, fmt::format("!!! Failure! Finished downloading {}, but there was no asset bundle!", source));
    }
}
