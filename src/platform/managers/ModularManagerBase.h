#pragma once

#include "foundation/singletons/ComponentSingletonPersistent.h"
#include "platform/managers/IModularModuleBase.h"

class RootConsoleManager;

// A manager as the root manager sees it.
class IModularManagerInitialisable {
public:
    virtual ~IModularManagerInitialisable() = default;

    virtual void Initialise() = 0;
    virtual void AutomaticallyRegisterModules() = 0;

protected:
    void registerWithRoot();
};

// The base of the manager T1 of one platform service, which forwards to its modules of the interface T2. It is made
// on first use and signs up with the root manager, which gives it the platform's module and initialises it.
template <class T1, class T2>
class ModularManagerBase : public ComponentSingletonPersistent<T1>, public IModularManagerInitialisable {
public:
    static constexpr SupportedModulePlatforms CurrentPlatform() { return SupportedModulePlatforms::Unknown; }

    void Initialise() override
    {
        if (std::exchange(m_IsInitialised, true))
            return;
        Log::info("Initialising Modular Manager [{}]. Have a total of {} modules.", className(typeid(T1)),
                  m_ModulesList.size());
        // A module may register another, which is then initialised at once.
        for (std::size_t i = 0, count = m_ModulesList.size(); i < count; ++i)
            m_ModulesList[i]->Initialise(*this);
        std::exchange(OnInitialised_Private, {})();
    }

    void AutomaticallyRegisterModules() override
    {
        if (std::unique_ptr<T2> module = GetModuleForPlatform(CurrentPlatform()))
            RegisterNewModule(std::move(module));
        else
            Log::warning("Module to register for platform [{}] is null for manager [{}].", enumName(CurrentPlatform()),
                         className(typeid(T1)));
    }

    virtual void RegisterNewModule(std::unique_ptr<T2> a_ModuleToRegister)
    {
        T2& added = *m_ModulesList.emplace_back(std::move(a_ModuleToRegister));
        if (m_IsInitialised)
            added.Initialise(*this);
    }

    virtual std::unique_ptr<T2> GetModuleForPlatform(SupportedModulePlatforms /*a_Platform*/) { return nullptr; }

    void FireOnInitialisedOrNow(std::function<void()> a_Action)
    {
        if (!a_Action)
            return;
        if (m_IsInitialised)
            a_Action();
        else
            OnInitialised_Private.add(std::move(a_Action));
    }

    // The first of that class, or null.
    template <class T>
    T* GetModuleOfType() const
    {
        for (const std::unique_ptr<T2>& each : m_ModulesList)
            if (T* found = dynamic_cast<T*>(each.get()))
                return found;
        return nullptr;
    }

protected:
    void RegisterInstance() override
    {
        ComponentSingletonPersistent<T1>::RegisterInstance();
        if constexpr (!std::is_same_v<T1, RootConsoleManager>)
            registerWithRoot();
    }

    void onDestroy() override
    {
        for (const std::unique_ptr<T2>& each : m_ModulesList)
            each->Shutdown();
    }

    // Null without a module. Modules are never removed, so it stays the same.
    T2* firstModule() const { return m_ModulesList.empty() ? nullptr : m_ModulesList.front().get(); }

    bool m_IsInitialised = false;
    std::vector<std::unique_ptr<T2>> m_ModulesList;

private:
    Event<> OnInitialised_Private;
};
