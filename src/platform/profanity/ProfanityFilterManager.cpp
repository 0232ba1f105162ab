/*
 * Filters a text by looking in a cache first and then offering the request to the modules in turn
 * until one takes it. Results come back through FireCallback, which can also add them to the
 * cache. The cache is static, so it is shared by all instances, while the queue of functions for
 * the next update belongs to one manager.
 */
#include "platform/profanity/ProfanityFilterManager.h"

#include "platform/managers/callNextFrame.h"

void ProfanityRequestItem::FireCallback(bool a_WasFiltered, bool a_FullyFiltered,
                                        const std::optional<std::string>& a_FilteredString,
                                        bool a_ShouldCacheResult) const
{
    // Cached before the callback runs, so a callback that asks for the same text again finds the
    // row.
    if (a_ShouldCacheResult)
        ProfanityFilterManager::AddCachedItem(m_Message, a_FilteredString, a_WasFiltered, a_FullyFiltered);
    if (m_Callback)
        m_Callback(a_WasFiltered, a_FullyFiltered, a_FilteredString, m_Context);
}

bool EditorProfanityFilterModule::DetectProfanityAsync(const ProfanityRequestItem& a_ProfanityRequestItem)
{
    // The lambda holds its own copy of the request, as it runs after this call has returned.
    m_ProfanityFilter->start(callNextFrame(
        [request = a_ProfanityRequestItem] { request.FireCallback(false, true, request.m_Message, false); }));
    return true;
}

void ProfanityFilterManager::DetectProfanityAsync(std::string a_Message, ProfanityFilteredDelegate a_Callback,
                                                  std::any a_Context, bool a_SkipComprehensiveFiltering)
{
    Initialise();
    const ProfanityRequestItem request{std::move(a_Message), std::move(a_Callback), std::move(a_Context),
                                       a_SkipComprehensiveFiltering};
    // A cached answer also waits for the next frame, so the callback does not run inside this
    // call. The last argument is false because the row is already in the cache.
    if (const auto row = GetCachedItem(request.m_Message))
        start(callNextFrame(
            [=] { request.FireCallback(row->m_WasFiltered, row->m_FullyFiltered, row->m_OutputMessage, false); }));
    else if (std::ranges::none_of(m_ModulesList, [&](const auto& each) { return each->DetectProfanityAsync(request); }))
        Log::error("None of the Profanity Filter Modules were able to filter this message!");
}

void ProfanityFilterManager::RegisterFunctionCallOnNextUpdate(std::function<void()> a_FunctionToCall)
{
    if (a_FunctionToCall)
        CallNextUpdate.add(std::move(a_FunctionToCall));
}

std::optional<ProfanityFilterManager::ProfanityRequestItemCached>
ProfanityFilterManager::GetCachedItem(std::string_view a_InputMessage)
{
    // The search starts at the front, so of two rows for one text the newer wins.
    for (const ProfanityRequestItemCached& row : m_CachedProfanityRequestItems)
        if (row.m_InputMessage == a_InputMessage)
            return row;
    return std::nullopt;
}

void ProfanityFilterManager::AddCachedItem(std::string a_InputMessage,
                                           const std::optional<std::string>& a_OutputMessage, bool a_WasFiltered,
                                           bool a_FullyFiltered)
{
    m_CachedProfanityRequestItems.push_front(
        {std::move(a_InputMessage), a_WasFiltered ? a_OutputMessage : std::nullopt, a_WasFiltered, a_FullyFiltered});
    // With 250 rows kept, the 251st goes in at the front and the oldest drops off the back.
    if (countOf(m_CachedProfanityRequestItems) > MAX_NUM_CACHED_ITEMS)
        m_CachedProfanityRequestItems.pop_back();
}

void ProfanityFilterManager::Initialise()
{
    // Added while m_IsInitialised is still false, so RegisterNewModule logs no error for it.
    if (!m_IsInitialised)
        RegisterNewModule(std::make_unique<EditorProfanityFilterModule>());
    ModularManagerBase::Initialise();
}

void ProfanityFilterManager::RegisterNewModule(std::unique_ptr<IProfanityFilterModule> a_ModuleToRegister)
{
    ModularManagerBase::RegisterNewModule(std::move(a_ModuleToRegister));
    if (m_IsInitialised)
        Log::error("Registering a new Profanity filter after it has initialised is not advised. "
                   "Get in before the Profanity filter initialises!");
}

void ProfanityFilterManager::update()
{
    // The queue is swapped for an empty one before it runs, so each function is called once and
    // may queue another meanwhile.
    std::exchange(CallNextUpdate, {})();
}
