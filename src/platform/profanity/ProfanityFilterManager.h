#pragma once

#include "platform/managers/ModularManagerBase.h"

#include <any>
#include <deque>

// The text is the one to use if it was filtered; otherwise it may be none. The context is the caller's own.
using ProfanityFilteredDelegate =
    std::function<void(bool a_WasFiltered, bool a_FullyFiltered, const std::optional<std::string>& a_FilteredString,
                       const std::any& a_Context)>;

// One request to filter a text.
struct ProfanityRequestItem {
    std::string m_Message;
    ProfanityFilteredDelegate m_Callback;
    std::any m_Context;
    // The caller accepts a quicker, less thorough check.
    bool m_SkipComprehensiveFiltering = false;

    void FireCallback(bool a_WasFiltered, bool a_FullyFiltered, const std::optional<std::string>& a_FilteredString,
                      bool a_ShouldCacheResult) const;
};

class IProfanityFilterModule : public IModularModuleBase {
public:
    // True when the module takes the request and will answer it through FireCallback.
    virtual bool DetectProfanityAsync(const ProfanityRequestItem& a_ProfanityRequestItem) = 0;
};

// Gives every text back unchanged, one frame later.
class EditorProfanityFilterModule : public IProfanityFilterModule {
public:
    bool DetectProfanityAsync(const ProfanityRequestItem& a_ProfanityRequestItem) override;
    void Initialise(Component& a_Manager) override { m_ProfanityFilter = a_Manager; }

private:
    Ref<Component> m_ProfanityFilter;
};

// Passes text that a player wrote to the platform's filter, and remembers the latest results.
class ProfanityFilterManager : public ModularManagerBase<ProfanityFilterManager, IProfanityFilterModule> {
public:
    using ProfanityFilteredDelegate = ::ProfanityFilteredDelegate;
    using ProfanityRequestItem = ::ProfanityRequestItem;

    struct ProfanityRequestItemCached {
        std::string m_InputMessage;
        // None when the text was not filtered.
        std::optional<std::string> m_OutputMessage;
        bool m_WasFiltered = false;
        bool m_FullyFiltered = false;
    };

    static constexpr int MAX_NUM_CACHED_ITEMS = 250;

    void DetectProfanityAsync(std::string a_Message, ProfanityFilteredDelegate a_Callback, std::any a_Context,
                              bool a_SkipComprehensiveFiltering);
    // One that is queued while the queue runs waits for the next frame.
    void RegisterFunctionCallOnNextUpdate(std::function<void()> a_FunctionToCall);

    static std::optional<ProfanityRequestItemCached> GetCachedItem(std::string_view a_InputMessage);
    static void AddCachedItem(std::string a_InputMessage, const std::optional<std::string>& a_OutputMessage,
                              bool a_WasFiltered, bool a_FullyFiltered);

    void Initialise() override;
    void RegisterNewModule(std::unique_ptr<IProfanityFilterModule> a_ModuleToRegister) override;

private:
    void update() override;

    Event<> CallNextUpdate;
    // Newest first.
    static inline std::deque<ProfanityRequestItemCached> m_CachedProfanityRequestItems;
};
